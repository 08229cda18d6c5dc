#pragma once
#include "engine/SceneObject.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include "ui/pages/TabPanel.h"
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// The buff dialog ("player_buff"): the buff grid and the dragon talent page as two tabs.
class HelperNavigation final : public ZRContent {
public:
    static constexpr int BUFF_PAGE_ID = 1;
    static constexpr int DRAGON_TALENT_PAGE_ID = 2;

    engine::Weak<TabPanel> tabPage;
    // The two pages' templates, by resource path.
    std::string buffListTemplate;
    std::string dragonTalentTemplate;
    engine::Weak<engine::SceneObject> buffList;
    engine::Weak<engine::SceneObject> dragonTalentView;
    int32_t currentIndex { -1 };

    // The tabs and both pages, once.
    void initTabs();
    void Tab_ToggleSelected(int index, const TabPanel::PageId& id);

    std::string_view TypeName() const override { return "HelperNavigation"; }
    bool WantsUpdate() const override { return false; }
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::shared_ptr<engine::SceneObject> AddPage(const std::string& path, int id, const std::string& title);
    int m_toggleToken { 0 };
};

class HelperNavigationMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "HelperNavigationMediator";
    explicit HelperNavigationMediator(const std::shared_ptr<HelperNavigation>& view) : ZRContentMediator(NAME, view) { }
    void OnCreate(const std::any& data) override;
};
