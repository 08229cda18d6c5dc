#pragma once
#include "engine/SceneObject.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include "ui/pages/TabPanel.h"
#include <memory>
#include <string>
#include <string_view>

// The search ("settings_search_content"): a tab panel with the player and the alliance
// search pages, each built from its content's template.
class SettingsSearchView final : public engine::Cloneable<SettingsSearchView, ZRContent> {
public:
    engine::Weak<TabPanel> tabPage;

    // Builds the content's page and adds it to the tab panel under its id.
    void CreateTab(std::string_view contentID, const std::string& title);

    void Start() override;
    void OnDisable() override;
    std::string_view TypeName() const override { return "SettingsSearchView"; }
    bool WantsUpdate() const override { return false; }
};

class SettingsSearchMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "SettingsSearchMediator";
    explicit SettingsSearchMediator(const std::shared_ptr<SettingsSearchView>& view) : ZRContentMediator(NAME, view) { }
    void OnCreate(const std::any& data) override;
};
