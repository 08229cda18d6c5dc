#pragma once
#include "engine/SceneObject.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include "ui/pages/ZRPageViewContainer.h"
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class CityBlackMarket;
class CityWhiteMarket;
class TabPanel;

// The travelling merchant's market in the city: the peddler's page and the elite shop
// under two tabs.
class CityMarket final : public ZRContent {
public:
    static constexpr std::string_view WINDOW_ID = "city_market_dialog";
    static constexpr std::string_view CONTENT_ID = "city_market_content";
    static constexpr std::string_view WINDOW_STYLE = "popbigtabwindow";
    static constexpr int TOGGLE_GROUP = 5;
    static constexpr int COLOR_TYPE = 2;
    // The elite shop lists the merchant goods of this type.
    static constexpr int32_t ELITE_SHOP_TYPE = 5;

    engine::Weak<TabPanel> tabPage;
    // The page templates, by content id.
    std::string whiteMarketPrefab { "city_white_market_content" };
    std::string blackMarketPrefab { "city_black_market_content" };
    engine::Weak<CityWhiteMarket> whiteMarket;
    engine::Weak<CityBlackMarket> blackMarket;
    int32_t currentIndex { -1 };

    // The two pages, made once; the peddler's opens.
    void initData();
    // Opens a page only for another index.
    void Tab_ToggleSelected(int index, const ZRPageViewContainer::PageId& id);
    void switchToWhiteMarket();

    std::string_view TypeName() const override { return "CityMarket"; }
    const engine::MethodTable& Methods() const override;
    bool WantsUpdate() const override { return false; }
    void OnDestroy() override;

private:
    std::shared_ptr<engine::SceneObject> MakePage(const std::string& path, const std::string& id, const std::string& title);
    std::optional<int> m_toggleToken;
};

class CityMarketMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "CityMarketMediator";
    explicit CityMarketMediator(const std::shared_ptr<CityMarket>& page) : ZRContentMediator(NAME, page) { }

    // The pages, then the merchant's flag over the city taken down.
    void OnCreate(const std::any& data) override;
};
