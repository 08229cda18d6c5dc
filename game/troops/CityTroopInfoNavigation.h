/*
 * Declares the content that holds the troop and trap pages, and its mediator. The panel and pages
 * are weak references, so they are looked up and tested at each use. currentIndex and the route
 * token carry the state between calls: the first filters repeated tab presses, the second lets
 * OnDestroy undo what initData set up.
 */
#pragma once
#include "engine/SceneObject.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include "ui/pages/ZRPageViewContainer.h"
#include <cstdint>
#include <string_view>

class CityTrapInfoView;
class CityTroopInfoView;
class TabPanel;

// The drill grounds' overview: a troop page and a trap page under one tab bar.
class CityTroopInfoNavigation final : public ZRContent {
public:
    static constexpr std::string_view WINDOW_ID = "city_troopnavigationdialog";
    static constexpr std::string_view CONTENT_ID = "city_troop_navigation";
    static constexpr std::string_view WINDOW_STYLE = "popwindow";

    // The pages' templates are the contents of their own dialogs.
    static constexpr std::string_view troopInfoPrefab = "city_troop_info_view";
    static constexpr std::string_view trapInfoPrefab = "city_trap_info_view";

    engine::Weak<TabPanel> tabPage;
    engine::Weak<CityTroopInfoView> troopInfo;
    engine::Weak<CityTrapInfoView> trapInfo;
    // The tab last opened, counted from 0, or -1 before a selection; the page ids "1" and "2" are
    // a separate numbering.
    int32_t currentIndex { -1 };

    void initData();
    void Tab_ToggleSelected(int index, const ZRPageViewContainer::PageId& id);

    std::string_view TypeName() const override { return "CityTroopInfoNavigation"; }
    bool WantsUpdate() const override { return false; }
    void OnDisable() override;
    void OnDestroy() override;

private:
    // 0 means that no route is held, as before initData and after OnDestroy.
    int m_toggleToken { 0 };
};

class CityTroopInfoNavigationMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "CityTroopInfoNavigationMediator";
    explicit CityTroopInfoNavigationMediator(const std::shared_ptr<CityTroopInfoNavigation>& view) : ZRContentMediator(NAME, view), m_view(view) { }

    void OnCreate(const std::any& data) override;

private:
    std::weak_ptr<CityTroopInfoNavigation> m_view;
};
