#pragma once
#include "core/mvc/Notification.h"
#include "core/mvc/Proxy.h"
#include "game/march/MapMerchantVO.h"
#include "net/transport/ServerPacket.h"
#include <array>
#include <string>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

struct NetIndicatorVO;
namespace ZRClient {
class MapCellVO;
}

namespace ZRServer {
struct ApiMerchantInCityVO;
struct ApiMerchantItemVO;
}

// The travelling merchant shown or hidden (the record may be absent).
class UpdateMerchantNotication final : public ZR::MVC::Notification {
public:
    static constexpr std::string_view NAME = "UpdateMerchantNotication";
    explicit UpdateMerchantNotication(std::shared_ptr<MapMerchantVO> vo) : Notification(NAME), merchant(std::move(vo)) { }
    std::shared_ptr<MapMerchantVO> merchant;
};

// The travelling merchant the player deals with and its goods.
class MapMerchantProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "MapMerchantProxy";
    static constexpr std::string_view UPDATE_MARCHANT_ITEMS = "update_merchant_items";
    static constexpr std::string_view REFRESH_MARCHANT_DATA = "update_merchant_data";
    MapMerchantProxy() : Proxy(NAME) { }
    static std::shared_ptr<MapMerchantProxy> Instance() { return FindRegistered<MapMerchantProxy>(NAME); }

    // Empty until the first load.
    std::shared_ptr<MapMerchantVO> currentMerchant = std::make_shared<MapMerchantVO>();

    const std::shared_ptr<MapMerchantVO>& CurrentMerchant() const { return currentMerchant; }
    // The goods of the merchant on the cell (13700); callBack on the reply.
    void GetMerchantItemList(const std::shared_ptr<ZRClient::MapCellVO>& cell, std::function<void()> callBack,
        std::function<void(const ZR::Net::ServerPacket::Error&)> error = {}, bool init = false, std::shared_ptr<NetIndicatorVO> indicator = {});
    // 13700 with the current merchant's object id: the sold counts again.
    void RefreshMerchantItemList(std::function<void()> callBack);
    // 13701; the item, name, count and position only serve the success effect and toast.
    void ExchangeMerchantItem(int64_t monsterId, int32_t id, int32_t itemId, const std::string& itemName, int32_t count, std::array<float, 3> position);

    // A copy of merchant (when given, without its goods) becomes the current one; its
    // goods are seeded as a first load, without a notification.
    void SeedMerchant(const std::shared_ptr<MapMerchantVO>& merchant, const std::vector<ZRServer::ApiMerchantItemVO>& list);
    // Into the current merchant's goods; a refresh (sendNoti) keeps their order, then
    // "update_merchant_items".
    void SeedMerchantItems(const std::vector<ZRServer::ApiMerchantItemVO>& list, bool sendNoti);
    // A merchant's status and times, as a map cell shows them, into the current one when it
    // is that merchant (the same obj_id); nothing otherwise.
    void SeedMerchantVO(const std::shared_ptr<MapMerchantVO>& vo);
    // Asks for the goods of the merchant visiting the city (object id -1); init marks the
    // start-up's load. The callbacks and indicator may be empty.
    void GetMerchantItemListInCity(bool init, std::function<void()> callback = {}, std::function<void(const ZR::Net::ServerPacket::Error&)> error = {},
        std::shared_ptr<NetIndicatorVO> indicator = {});
    // The merchant visiting the city (object id -1), announced; nothing for none.
    void SeedMerchantVOInCity(const ZRServer::ApiMerchantInCityVO* inCity);

    // The title of a shop's tab.
    static std::string GetTabNames(int32_t type, int32_t tab);
    // Every item to hand over is held in the asked amount (true for none).
    static bool HasEnoughBuyItems(const MapMerchantItemVO& good);
    static bool HasEnoughRes(const MapMerchantItemVO& good);
};
