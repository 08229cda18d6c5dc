#pragma once
#include "engine/SceneObject.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include "ui/pages/ZRPageViewContainer.h"
#include <cstdint>
#include <string_view>

class MapTowerList;
class TabPanel;

// The fog tower dialog (content "maptower_navigation_content"): tabs of the player's and
// the allies' towers over one list page.
class MapTowerNavigation final : public ZRContent {
public:
    static constexpr std::string_view INDICATOR = "MAPTOWER_INDICATOR";

    engine::Weak<TabPanel> tabPage;
    engine::Weak<MapTowerList> towerList;
    engine::Weak<engine::SceneObject> indicator;
    int32_t currentIndex { -1 };

    // Once: nothing when the list exists.
    void initData(int32_t mainType);
    void Tab_ToggleSelected(int index, const ZRPageViewContainer::PageId& id);

    std::string_view TypeName() const override { return "MapTowerNavigation"; }
    bool WantsUpdate() const override { return false; }
    void OnDisable() override;
    void OnDestroy() override;

private:
    int m_toggleToken { 0 };
};

// Asks the server for the nearest towers (their view points reach the fog model), then
// builds the tabs while the dialog still stands, also after a failure.
class MapTowerNavigationMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "MapTowerNavigationMediator";
    explicit MapTowerNavigationMediator(const std::shared_ptr<MapTowerNavigation>& view) : ZRContentMediator(NAME, view), m_view(view) { }

    void OnCreate(const std::any& data) override;

private:
    engine::Weak<MapTowerNavigation> m_view;
};
