/*
 * Turns a row of the merchant table into a good and works out its limits and sale times. The
 * constructor reads the reward and price cells once, and Seed later adds the sold count and
 * purchase state from the server. Times are not stored: each call reads the proxy's current
 * merchant, so they follow a status or time update at once.
 */
#include "game/march/MapMerchantItemVO.h"
#include "content/csv/ListCell.h"
#include "content/resources/ResourceManager.h"
#include "content/tables/GDSError.h"
#include "core/logging/ZRLog.h"
#include "core/time/Settings.h"
#include "game/march/MapMerchantProxy.h"
#include "net/records/LoginChestRecords.h"
#include <algorithm>
#include <memory>

namespace {

// A cell that cannot be read is logged with its row and comes back empty, so one bad cell does not
// stop the other from being used.
IntArrays Triples(const std::string& cell, std::string_view column, int32_t row)
{
    try {
        return csv::ReadIntArrays(cell, column, 3);
    } catch (const GDSError& e) {
        ZRLog::PrintfError("merchant row " + std::to_string(row) + ": " + e.what());
        return {};
    }
}

std::shared_ptr<MapMerchantVO> Current()
{
    auto proxy = MapMerchantProxy::Instance();
    return proxy ? proxy->currentMerchant : nullptr;
}

}

MapMerchantItemVO::MapMerchantItemVO(const MerchantGDS& row)
    : gds(row)
{
    const auto reward = Triples(gds.REWARD_ID, "REWARD_ID", gds.PID);
    // Of the reward triples the first alone counts, and it must begin with 1 to become an item.
    if (!reward.empty() && reward[0][0] == 1)
        item = std::make_shared<ZRClient::ItemVO>(reward[0][1], reward[0][2]);
    const auto price = Triples(gds.STORE_PRICE, "STORE_PRICE", gds.PID);
    // The coin type decides how the price is read: items take every triple, gold and resources the
    // first. For RES, a triple ending in 4, 200 gives resType 4 and resCount 200.
    switch (static_cast<CoinType>(gds.EXCHANGE_TYPE)) {
    case CoinType::ITEM:
        for (const auto& p : price)
            buyItems.push_back(std::make_shared<ZRClient::ItemVO>(p[1], p[2]));
        break;
    case CoinType::GOLD:
        if (!price.empty())
            _price = price[0][2];
        break;
    case CoinType::RES:
        if (!price.empty()) {
            resType = price[0][1];
            resCount = price[0][2];
        }
        break;
    }
}

// A good the list does not mention keeps its previous sold count and purchase state.
void MapMerchantItemVO::Seed(const std::vector<ZRServer::ApiMerchantItemVO>& items)
{
    auto it = std::find_if(items.begin(), items.end(), [this](const auto& e) { return e.id == gds.PID; });
    if (it == items.end())
        return;
    hasSale = it->c;
    // The server's s is 0 for a good that has been purchased.
    HasPurchase = it->s == 0;
}

std::string MapMerchantItemVO::itemName() const { return item ? item->name() : std::string(); }
std::string MapMerchantItemVO::desc() const { return item ? item->desc() : std::string(); }
std::string MapMerchantItemVO::itemIco() const { return item ? item->getIcoPath() : std::string(); }

std::string MapMerchantItemVO::ResName() const { return ResourceManager::Instance().GetResourceIco(resType); }
std::string MapMerchantItemVO::exchangeIco() const { return buyItems.empty() || !buyItems[0] ? std::string() : buyItems[0]->getIcoPath(); }
int32_t MapMerchantItemVO::exchangeItemCount() const { return buyItems.empty() || !buyItems[0] ? 0 : buyItems[0]->count; }

int32_t MapMerchantItemVO::startSaleTime() const
{
    auto merchant = Current();
    return merchant ? merchant->startTime : 0;
}

int32_t MapMerchantItemVO::endSaleTime() const
{
    auto merchant = Current();
    return merchant ? merchant->endTime : 0;
}

namespace {
// What is left under a limit; a negative sold count from the server cannot push it past the int range.
int32_t Left(int32_t limit, int32_t sold) { return static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(limit) - sold, 0, INT32_MAX)); }
}

int32_t MapMerchantItemVO::limitCount() const { return HasLimit() ? Left(gds.LIMIT, hasSale) : UNLIMITED; }

int32_t MapMerchantItemVO::personlimitCount() const { return HasLimit() ? UNLIMITED : Left(gds.PERSON_LIMIT, hasSale); }

int32_t MapMerchantItemVO::LeftTime() const
{
    auto merchant = Current();
    const int64_t start = merchant ? merchant->startTime : 0;
    // Summed in 64 bits, so large offsets cannot overflow before the clamp. Start 1000, offsets 60
    // and 120 and server time 1100 leave 80 seconds.
    const int64_t left = start + gds.START_DATE_VIEW + gds.START_DATE_SALE - Settings::ServerTime();
    return static_cast<int32_t>(std::clamp<int64_t>(left, INT32_MIN, INT32_MAX));
}

// Tells whether the good is still hidden. An open merchant compares the server time with the
// good's viewing time; while it prepares, any good with a viewing delay counts as hidden.
bool MapMerchantItemVO::NoStart() const
{
    auto merchant = Current();
    if (!merchant)
        return false;
    switch (merchant->status) {
    case MapMerchantStatus::OPEN:
        return Settings::ServerTime() < static_cast<int64_t>(merchant->startTime) + gds.START_DATE_VIEW;
    case MapMerchantStatus::PREPARE:
        return gds.START_DATE_VIEW > 0;
    case MapMerchantStatus::CLOSE:
        return false;
    }
    return false;
}
