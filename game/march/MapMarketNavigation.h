#pragma once
#include "engine/SceneObject.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include "ui/pages/ZRPageViewContainer.h"
#include <cstdint>
#include <string_view>

class MapMarketItemListView;
class TabPanel;

// The merchant's page of the shop: a column of shop tabs over one goods list.
class MapMarketNavigation final : public ZRContent {
public:
    static constexpr std::string_view LIST_CONTENT_ID = "map_market_item_list";
    static constexpr int TOGGLE_GROUP = 2;
    static constexpr int TAB_HEIGHT = 78, TAB_WIDTH = 190;

    int32_t type { -1 };
    engine::Weak<TabPanel> tabPage;
    engine::Weak<MapMarketItemListView> mapMarketItems;
    int32_t currentIndex { -1 };

    // The tabs again from the current merchant's goods of this page's type.
    void initData();
    void Tab_ToggleSelected(int index, const ZRPageViewContainer::PageId& id);

    std::string_view TypeName() const override { return "MapMarketNavigation"; }
    bool WantsUpdate() const override { return false; }
    void OnDisable() override;
    void OnDestroy() override;

private:
    int m_toggleToken { 0 };
};

// Rebuilds the page when shown; a status change reopens the whole shop unless closed.
class MapMarketNavigationMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "MapMarketNavigationMediator";
    explicit MapMarketNavigationMediator(const std::shared_ptr<MapMarketNavigation>& view) : ZRContentMediator(NAME, view), m_view(view) { }

    void OnCreate(const std::any& data) override;
    ZR::MVC::NotificationInterests ListNotificationInterests() override;
    static void ReopenShop();

private:
    engine::Weak<MapMarketNavigation> m_view;
};
