/*
 * Holds the state of the merchant's shop window and the mediator that starts it. The links to the
 * panel and the navigation page are weak, so they do not keep those alive and must be tested
 * before each use.
 */
#pragma once
#include "engine/SceneObject.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include "ui/pages/ZRPageViewContainer.h"
#include <cstdint>
#include <string_view>

class MapMarketNavigation;
class TabPanel;

// The travelling merchant's shop window: the merchant's page and a personal shop to come.
class MapMarket final : public ZRContent {
public:
    static constexpr std::string_view NAVIGATION_CONTENT_ID = "map_market_navigation";
    static constexpr int TOGGLE_GROUP = 1;
    static constexpr int COLOR_TYPE = 2;
    // The merchant page lists the goods of this shop type.
    static constexpr int32_t SHOP_TYPE = 3;

    engine::Weak<TabPanel> tabPage;
    // Empty until initData has added the merchant page; once set, it makes further initData calls
    // return at once.
    engine::Weak<MapMarketNavigation> marketNavigation;
    // Stays -1 until initData has built the pages, then holds the index of the open one.
    int32_t currentIndex { -1 };

    void initData();
    void Tab_ToggleSelected(int index, const ZRPageViewContainer::PageId& id);

    std::string_view TypeName() const override { return "MapMarket"; }
    bool WantsUpdate() const override { return false; }
    void OnDestroy() override;

private:
    // Identifies the toggle route that initData set up, for OnDestroy to drop.
    int m_toggleToken { 0 };
};

class MapMarketViewMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "MapMarketViewMediator";
    explicit MapMarketViewMediator(const std::shared_ptr<MapMarket>& view) : ZRContentMediator(NAME, view), m_view(view) { }

    void OnCreate(const std::any& data) override;

private:
    engine::Weak<MapMarket> m_view;
};
