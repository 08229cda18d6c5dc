#pragma once
#include "engine/SceneObject.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include <any>
#include <array>
#include <functional>
#include <memory>
#include <string_view>

namespace engine {
class UILabel;
class UIToggle;
}
class KingListContent;
class ThroneHelpContent;
class ThroneInfoContent;

// The throne information window: the throne's state, the past kings and the contest's
// help, one tab each.
class ThroneInfo final : public ZRContent {
public:
    static constexpr std::string_view CONTENT_ID = ContentID::THRONE_INFO_CONTENT;
    enum Tab : int { THRONE = 0, KINGS = 1, HELP = 2, NONE = -1 };
    // The tabs' radio group.
    static constexpr int TAB_GROUP = 17000;

    std::array<engine::Weak<engine::UIToggle>, 3> tabs;
    std::array<engine::Weak<engine::UILabel>, 3> tabLabels;
    engine::Weak<ThroneInfoContent> info;
    engine::Weak<KingListContent> kings;
    engine::Weak<ThroneHelpContent> help;

    std::function<void()> OnClickThroneHandler, OnClickKingsHandler, OnClickThroneHelpHandler;
    // Raised by no tab.
    std::function<void()> OnClickTowerHandler;

    // Shows the tab's page, hides the others and raises the tab's event.
    void SelectTab(Tab tab);
    Tab CurrentTab() const { return m_current; }
    // The tabs' taps.
    void OnClickThrone() { OnTabChanged(THRONE); }
    void OnClickKings() { OnTabChanged(KINGS); }
    void OnClickHelp() { OnTabChanged(HELP); }

    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "ThroneInfo"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;

private:
    void OnTabChanged(Tab tab);
    engine::SceneObject* PageOf(Tab tab) const;
    Tab m_current { NONE };
};

// Reads the viewed kingdom's throne for the page shown, each time a tab is chosen or the
// map data changes.
class ThroneInfoMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "ThroneInfoMediator";
    explicit ThroneInfoMediator(const std::shared_ptr<ThroneInfo>& view) : ZRContentMediator(NAME, view), m_view(view) { }

    ZR::MVC::NotificationInterests ListNotificationInterests() override;
    void OnRegister() override;
    void OnRemove() override;
    void OnCreate(const std::any& data) override;

    void OnClickThrone();
    void OnClickKings();
    void OnClickHelp();

private:
    engine::Weak<ThroneInfo> m_view;
};
