#pragma once
#include "core/time/RetryDelay.h"
#include "engine/SceneObject.h"
#include "net/records/ItemRecords.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

namespace engine {
class UIButton;
class UIGrid;
class UILabel;
}
class CityWhiteMarketItem;
class ZRListView;

// The travelling peddler's page of the city market: eight goods, the countdown to the
// server's next renewal, and an early renewal for gold that costs 25 more each time.
class CityWhiteMarket final : public ZRContent {
public:
    static constexpr std::string_view CONTENT_ID = "city_white_market_content";
    static constexpr std::string_view WINDOW_ID = "city_white_market_dialog";
    static constexpr int32_t CELL_COUNT = 8;
    static constexpr int32_t REFRESH_PRICE_STEP = 25;
    // After the countdown reaches 0, the server is asked for the new offer this much later;
    // while its answers still say 0 the wait doubles, up to the cap.
    static constexpr double REFRESH_DELAY = 1.5;
    static constexpr double MAX_REFRESH_DELAY = 48;

    int32_t type { 0 };
    int32_t tab { 1 };
    engine::Weak<engine::UILabel> lblBusinessTime, lblRefresh, lblRefreshGold;
    engine::Weak<ZRListView> listView;
    engine::Weak<engine::UIGrid> grid;
    engine::Weak<CityWhiteMarketItem> itemTemplate;
    engine::Weak<engine::SceneObject> empty;
    std::array<engine::Weak<CityWhiteMarketItem>, CELL_COUNT> itmes;
    std::shared_ptr<ZRServer::GetPeddlerItemsVO> vo;
    engine::Weak<engine::UIButton> refreshButton;
    engine::Weak<engine::SceneObject> indicator;

    // The renewal button hidden, the eight cells made once, the empty view until data.
    void initUI();
    // Nothing for no record or one without an offer; with keep the record becomes the page's.
    void SetData(const std::shared_ptr<ZRServer::GetPeddlerItemsVO>& record, bool keep);
    void OnClickRefreshButton();
    void UpdateTime();
    void RefreshItemList();
    void RefreshPeddlerItemList(std::shared_ptr<ZRServer::TimeLimitShop> shop);
    // 25 for the first early renewal, 50 for the second, ...
    static int64_t RefreshPrice(int32_t goldRefreshCount);

    std::string_view TypeName() const override { return "CityWhiteMarket"; }
    const engine::MethodTable& Methods() const override;
    bool WantsUpdate() const override { return false; }
    void Awake() override;
    void OnDestroy() override;

private:
    void Spin(bool on);
    void Answered(bool renewed);
    bool m_cellsMade { false };
    // One renewal request at a time, and the wait before the next.
    bool m_asking { false };
    RetryDelay m_refreshDelay { REFRESH_DELAY, MAX_REFRESH_DELAY };
};

class CityWhiteMarketMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "CityWhiteMarketMediator";
    explicit CityWhiteMarketMediator(const std::shared_ptr<CityWhiteMarket>& page) : ZRContentMediator(NAME, page) { }

    // Each time the page is shown: the offer is asked for again, with the busy indicator.
    void OnCreate(const std::any& data) override;
};
