/*
 * Builds the alliance store's lists by joining the store table with the server's stock counts, and
 * turns a chosen item into a purchase. The lists take their rows from StoreRows, match them to
 * stock by item ID and drop what the castle level leaves locked. For a purchase,
 * BuyAllianceStoreItem shows the record made by BuyItemRecord; that record carries the handler
 * that sends the request, with the caller's callback and the toast to follow. Other proxies are
 * looked up when needed and checked for null.
 */
#include "game/alliance/AllianceStoreProxy.h"
#include "content/GDSManager.h"
#include "core/logging/ZRLog.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/Translate.h"
#include "game/alliance/AllianceProxy.h"
#include "game/catalogue/NetProxy.h"
#include "game/city/CityProxy.h"
#include "game/items/BuyItemVO.h"
#include "game/items/ItemProxy.h"
#include "game/player/PlayerProxy.h"
#include "net/records/AllianceServiceRecords.h"
#include "ui/frame/ContentID.h"
#include "ui/popup/QuickWindow.h"
#include "ui/toast/ToasterProxy.h"
#include <algorithm>
#include <exception>
#include <limits>
#include <map>
#include <string>

namespace {

// The rows in table order; none when the table does not build.
std::vector<std::shared_ptr<AllianceStoreGDS>> StoreRows()
{
    std::vector<std::shared_ptr<AllianceStoreGDS>> rows;
    auto gds = GDSManager::Instance();
    if (!gds)
        return rows;
    try {
        // Null rows are dropped here, so the callers dereference every row without a test.
        for (const auto& row : gds->allianceStoreGDS())
            if (row)
                rows.push_back(row);
    } catch (const std::exception& e) {
        ZRLog::PrintfError("AllianceStoreProxy: the store table: " + std::string(e.what()));
    }
    return rows;
}

// Gives 0 without a player; the requests below still go out with that ID.
int64_t AllianceID()
{
    auto player = PlayerProxy::Instance();
    return player ? player->allianceID() : 0;
}

}

int32_t AllianceStoreProxy::CastleLevel()
{
    if (auto city = CityProxy::Instance())
        if (auto castle = city->City.getCastleBuilding())
            return castle->level;
    // At level 0 KeepUnlocked leaves only the items that unlock at 0 or below.
    return 0;
}

// Edits the section in place and drops null entries too. An item that unlocks at exactly the
// castle's level stays: at castle level 10, one unlocking at 10 is kept and one at 11 goes.
void AllianceStoreProxy::KeepUnlocked(AllianceStoreVO& section, int32_t castleLevel)
{
    std::erase_if(section.storeItems, [castleLevel](const AllianceStoreItemPtr& item) { return !item || item->UnlockLevel() > castleLevel; });
}

// Works in two stages: the always-on-sale section is complete before the request, the stocked one
// is built in the reply. Without a net proxy the callback is not run.
void AllianceStoreProxy::GetStoreList(std::function<void(const Sections&)> callback)
{
    const int32_t castleLevel = CastleLevel();
    auto always = std::make_shared<AllianceStoreVO>(ALWAYS_ON_SALE);
    const auto rows = StoreRows();
    for (const auto& row : rows)
        if (row->CATALOG_TAB == ALWAYS_ON_SALE)
            always->storeItems.push_back(std::make_shared<AllianceStoreItemVO>(*row, ALWAYS_ON_SALE));
    KeepUnlocked(*always, castleLevel);

    auto net = NetProxy::Instance();
    if (!net)
        return;
    // The lambda shares ownership of the section and the table rows, so both live on until the
    // reply, and it does not capture the proxy.
    net->GetAllianceStoreList(AllianceID(), [always, rows, castleLevel, callback = std::move(callback)](const std::vector<ZRServer::ApiShopItemVO>& list) {
        // This section goes in even when it is empty, so the callback gets one or two sections.
        Sections result { always };
        auto stocked = std::make_shared<AllianceStoreVO>(STOCKED);
        for (const auto& stock : list) {
            if (stock.count < 1)
                continue;
            // Stock for an item the table lacks is skipped, as there is no row to build it from.
            auto row = std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r->ID == stock.item_id; });
            if (row == rows.end())
                continue;
            auto item = std::make_shared<AllianceStoreItemVO>(**row, STOCKED);
            item->number = stock.count;
            stocked->storeItems.push_back(std::move(item));
        }
        KeepUnlocked(*stocked, castleLevel);
        if (!stocked->storeItems.empty())
            result.push_back(stocked);
        if (callback)
            callback(result);
    });
}

// Groups the rows by tab as it meets them. The ordered map then yields the sections by ascending
// tab whatever the table's order, while items within a section keep the table's order.
AllianceStoreProxy::Sections AllianceStoreProxy::GetCataLogList(const std::vector<ZRServer::ApiShopItemVO>* stock)
{
    const int32_t castleLevel = CastleLevel();
    std::map<int32_t, AllianceStorePtr> sections;
    for (const auto& row : StoreRows()) {
        if (row->CATALOG_TAB < CATALOG)
            continue;
        // The lookup adds a null pointer for a tab not seen before, which the next lines replace
        // with a new section.
        auto& section = sections[row->CATALOG_TAB];
        if (!section)
            section = std::make_shared<AllianceStoreVO>(row->CATALOG_TAB);
        auto item = std::make_shared<AllianceStoreItemVO>(*row, row->CATALOG_TAB);
        item->number = 0;
        if (stock)
            if (auto held = std::find_if(stock->begin(), stock->end(), [&](const auto& s) { return s.item_id == row->ID; }); held != stock->end())
                item->number = held->count;
        section->storeItems.push_back(std::move(item));
    }
    Sections result;
    for (auto& [number, section] : sections) {
        // A section whose items are all locked stays in the result with an empty list, unlike the
        // stocked section of GetStoreList.
        KeepUnlocked(*section, castleLevel);
        result.push_back(section);
    }
    return result;
}

// Finds the largest count to offer from the balance that pays for this side. In the store, a
// balance of 1000 at a price of 300 gives 3, and a stock of 2 lowers that to 2; in the catalogue
// only the funds limit it.
std::shared_ptr<BuyItemVO> AllianceStoreProxy::BuyItemRecord(int32_t itemId, int32_t side, int32_t price, int32_t number, std::function<void()> callback)
{
    const bool catalogue = side != 0;
    int32_t balance = 0;
    if (catalogue) {
        if (auto alliance = AllianceProxy::Instance())
            balance = alliance->AllianceFunds();
    } else if (auto player = PlayerProxy::Instance()) {
        balance = player->Loyalty();
    }
    auto vo = std::make_shared<BuyItemVO>();
    vo->itemId = itemId;
    vo->use = 0;
    vo->price = price;
    if (price > 0) {
        vo->total = balance / price;
    } else {
        // The table's prices are positive; a bad row offers the window's minimum.
        ZRLog::PrintfError("AllianceStoreProxy: item " + std::to_string(itemId) + " has the price " + std::to_string(price));
        vo->total = 0;
    }
    // A number of -1 means that no stock count applies: it neither caps the total nor shows in the
    // warning.
    if (!catalogue && number != -1)
        vo->total = std::min(vo->total, number);
    vo->totalCoin = balance;
    vo->icoSign = catalogue ? "common_gold" : "common_sliver";
    vo->warning = number == -1 ? std::string() : ZR::Translate("common.alliancestoreitemown") + ": " + std::to_string(number);
    vo->BuyItemHandler = [catalogue, price, callback = std::move(callback)](int32_t id, int32_t count) {
        auto net = NetProxy::Instance();
        if (!net)
            return;
        // Multiplied in 64 bits so that the range test sees the true product: 50000 times 50000 is
        // 2500000000, above the int32 limit of 2147483647. Such an order is logged and dropped,
        // with no request and no callback.
        const int64_t point = static_cast<int64_t>(price) * count;
        if (point > std::numeric_limits<int32_t>::max() || point < std::numeric_limits<int32_t>::min()) {
            ZRLog::PrintfError("AllianceStoreProxy: the price of " + std::to_string(count) + " of item " + std::to_string(id) + " is out of range");
            return;
        }
        // The callback is copied, not moved, so the handler keeps its own and can run again.
        auto done = [callback, id, count] {
            if (callback)
                callback();
            ShowToaster(id, count);
        };
        if (catalogue)
            net->BuyCatalogToAllianceShop(AllianceID(), id, count, static_cast<int32_t>(point), std::move(done));
        else
            net->BuyAllianceShopItem(AllianceID(), id, count, static_cast<int32_t>(point), std::move(done));
    };
    return vo;
}

// Without a quick window the record is discarded together with the callback, which then never
// runs.
void AllianceStoreProxy::BuyAllianceStoreItem(int32_t itemId, int32_t side, int32_t price, int32_t number, std::function<void()> callback)
{
    auto vo = BuyItemRecord(itemId, side, price, number, std::move(callback));
    auto quick = QuickWindow::instance.Get();
    if (!quick) {
        ZRLog::PrintfWarning("AllianceStoreProxy: no quick window for the buy window");
        return;
    }
    quick->TopWindow::Show(std::string(ContentID::BUYITEM_WINDOW_CONTENT), BuyItemPtr(vo));
}

// Being static, it can be called from the purchase handler without keeping the proxy.
void AllianceStoreProxy::ShowToaster(int32_t itemId, int32_t count)
{
    auto items = ItemProxy::Instance();
    auto toaster = ToasterProxy::Instance();
    if (!items || !toaster)
        return;
    const auto info = items->getGdsItemVO(itemId);
    toaster->ShowToaster(ZR::Translate("toaster.item.purchase.successfully", { { "itemname", info.name }, { "count", std::to_string(count) } }), info.icon, 0);
}

void AllianceStoreProxy::GetTotalHistory(std::function<void(const std::vector<ZRServer::ApiAllianceShopVO>*)> callback)
{
    if (auto net = NetProxy::Instance())
        net->GetAllianceStoreTotalHistoryList(AllianceID(), std::move(callback));
}

void AllianceStoreProxy::GetBuyHistory(std::function<void(const std::vector<ZRServer::ApiAllianceShopBuyVO>&)> callback)
{
    if (auto net = NetProxy::Instance())
        net->GetAllianceStoreBuyHistoryList(AllianceID(), std::move(callback));
}
