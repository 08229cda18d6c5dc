/*
 * Builds the store catalogue from the store table and looks up prices and hot ranks by item.
 * storeMap seeds the catalogue on the first read and keeps it; after a failed seeding it stays
 * unset, so the next read tries again. The lookups go to the table rows and do not need the
 * catalogue. Seeding sorts those shared rows in place, though, so it can change which row
 * getStoreGds finds first for an item with several rows.
 */
#include "game/items/StoreProxy.h"
#include "content/GDSManager.h"
#include "content/tables/ItemConstants.h"
#include "content/tables/ItemTables.h"
#include "core/logging/ZRLog.h"
#include "core/utils/Translate.h"
#include <algorithm>
#include <boost/describe/enum_to_string.hpp>
#include <cctype>
#include <exception>

namespace ZRClient {

int32_t StoreVO::storePrice() const { return _storeGds ? _storeGds->STORE_PRICE : 0; }
int32_t StoreVO::hotNum() const { return _storeGds ? _storeGds->HOT_NUM : 0; }

}

namespace {

ZRClient::StorePtr Offer(const std::shared_ptr<StoreGDS>& row)
{
    auto offer = std::make_shared<ZRClient::StoreVO>();
    offer->Seed(row);
    return offer;
}

}

const StoreProxy::Catalogue& StoreProxy::storeMap()
{
    // Static, so the returned reference stays valid when no catalogue could be built.
    static const Catalogue none;
    if (!_stores)
        SeedStore();
    return _stores ? *_stores : none;
}

void StoreProxy::SeedStore()
{
    _stores.reset();
    auto gds = GDSManager::Instance();
    if (!gds)
        return;
    try {
        auto& rows = gds->storeGDS();
        // Null rows have to go before the sort, whose comparison reads both rows unchecked.
        std::erase(rows, nullptr);
        // The stable sort keeps rows with the same tab and order in their previous sequence.
        std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->TAB != b->TAB ? a->TAB < b->TAB : a->ORDER < b->ORDER; });

        // Filled locally and moved into the member only at the end, so an exception halfway leaves
        // no partial catalogue behind.
        Catalogue stores;
        std::vector<ZRClient::StorePtr> hot;
        // Only ranks above 0 count as hot: ranks 3, 0 and 1 give a hot list of 1, then 3.
        for (const auto& row : rows)
            if (auto offer = Offer(row); offer->hotNum() > 0)
                hot.push_back(std::move(offer));
        if (!hot.empty()) {
            std::stable_sort(hot.begin(), hot.end(), [](const auto& a, const auto& b) { return a->hotNum() < b->hotNum(); });
            stores.emplace(HOT_TAB, std::move(hot));
        }
        const bool hasHot = stores.count(HOT_TAB) != 0;
        for (const auto& row : rows) {
            // The hot list takes over tab 0 completely, so rows placed on that tab are left out,
            // even those with no hot rank. Without hot items, tab 0 is filled from its rows like
            // the others.
            if (hasHot && row->TAB == HOT_TAB) {
                ZRLog::PrintfWarning("StoreProxy: item " + std::to_string(row->ID) + " on tab 0 left off: the hot list holds it");
                continue;
            }
            stores[row->TAB].push_back(Offer(row));
        }
        _stores = std::move(stores);
    } catch (const std::exception& e) {
        // Tried again on the next read.
        ZRLog::PrintfError(std::string("StoreProxy: the store table: ") + e.what());
    }
}

std::shared_ptr<StoreGDS> StoreProxy::getStoreGds(int32_t id)
{
    auto gds = GDSManager::Instance();
    if (!gds)
        return nullptr;
    // A table that fails to load is logged and then looks like an item that is not sold: null
    // here, 0 from the price and rank lookups.
    try {
        for (const auto& row : gds->storeGDS())
            if (row && row->ID == id)
                return row;
    } catch (const std::exception& e) {
        ZRLog::PrintfError(std::string("StoreProxy: the store table: ") + e.what());
    }
    return nullptr;
}

int32_t StoreProxy::getStorePrice(int32_t id)
{
    const auto row = getStoreGds(id);
    return row ? row->STORE_PRICE : 0;
}

int32_t StoreProxy::getHotNum(int32_t id)
{
    const auto row = getStoreGds(id);
    return row ? row->HOT_NUM : 0;
}

std::string StoreProxy::getTabName(int32_t tab)
{
    // Gives null for a value that is no member of the enum, which leads to the digits. RESOURCE
    // becomes the key "common.resource".
    const char* member = boost::describe::enum_to_string(static_cast<StoreTabConstants>(tab), nullptr);
    std::string name = member ? member : std::to_string(tab);
    // The character is taken as unsigned because tolower is undefined for negative values other
    // than EOF.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ZR::Translate("common." + name);
}
