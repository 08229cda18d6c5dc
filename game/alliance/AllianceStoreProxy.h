#pragma once
#include "core/mvc/Proxy.h"
#include "game/alliance/AllianceStoreVO.h"
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

struct BuyItemVO;

namespace ZRServer {
struct ApiShopItemVO;
struct ApiAllianceShopVO;
struct ApiAllianceShopBuyVO;
}

// The alliance store: members buy with their loyalty what is always on sale or in stock;
// R4 and R5 stock it from the catalogue with the alliance's funds. It holds nothing:
// every list is built again from the store table and the server's stock.
class AllianceStoreProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "AllianceStoreProxy";
    // The lowest catalogue section.
    static constexpr int32_t CATALOG = 20;
    static constexpr int32_t ALWAYS_ON_SALE = 10, STOCKED = 0;
    AllianceStoreProxy() : Proxy(NAME) { }
    static std::shared_ptr<AllianceStoreProxy> Instance() { return FindRegistered<AllianceStoreProxy>(NAME); }

    using Sections = std::vector<AllianceStorePtr>;

    // The always-on-sale section, then (16080) the stocked one when it has items; locked
    // items left out by the castle level at the call.
    void GetStoreList(std::function<void(const Sections&)> callback);
    // The catalogue's sections by number, each item with its stock count (0 without).
    static Sections GetCataLogList(const std::vector<ZRServer::ApiShopItemVO>* stock);
    // side 0: the store, priced in loyalty; any other: the catalogue, in alliance funds.
    // Opens the buy window; a confirmed purchase is sent, then callback, then the toast.
    void BuyAllianceStoreItem(int32_t itemId, int32_t side, int32_t price, int32_t number, std::function<void()> callback);
    // The buy window's record of that purchase.
    static std::shared_ptr<BuyItemVO> BuyItemRecord(int32_t itemId, int32_t side, int32_t price, int32_t number, std::function<void()> callback);
    static void ShowToaster(int32_t itemId, int32_t count);
    // 16083; nothing on a failure.
    void GetTotalHistory(std::function<void(const std::vector<ZRServer::ApiAllianceShopVO>*)> callback);
    // 16084.
    void GetBuyHistory(std::function<void(const std::vector<ZRServer::ApiAllianceShopBuyVO>&)> callback);
    void SeedAllianceStoreItem(const ZRServer::ApiShopItemVO&) { }

    // The castle's level; 0 without a castle.
    static int32_t CastleLevel();
    // Keeps the items unlocked at that castle level.
    static void KeepUnlocked(AllianceStoreVO& section, int32_t castleLevel);
};
