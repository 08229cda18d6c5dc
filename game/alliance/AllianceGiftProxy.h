#pragma once
#include "core/mvc/Proxy.h"
#include "game/alliance/AllianceGiftVO.h"
#include <array>
#include <boost/json/fwd.hpp>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ZRServer {
struct ReceiveOpenAllianceGiftVO;
}
struct NetIndicatorVO;

// The alliance gift requests; it holds no state, the gift dialog keeps the list.
class AllianceGiftProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "AllianceGiftProxy";
    AllianceGiftProxy() : Proxy(NAME) { }
    static std::shared_ptr<AllianceGiftProxy> Instance() { return FindRegistered<AllianceGiftProxy>(NAME); }

    using Gifts = std::vector<ZRView::AllianceGiftVO::GiftItem>;
    using Ids = std::vector<int64_t>;
    using Busy = std::shared_ptr<NetIndicatorVO>;
    // [resource kind, rise] of each resource that rose.
    using ResourceBack = std::function<void(const std::vector<std::array<int64_t, 2>>&)>;

    // 16100: one entry a gift; none for an absent or empty list.
    void GetAllianceGift(std::function<void(const Gifts&)> callback, Busy busy = {});
    // 16101.
    void OpenAllianceGift(int64_t id, std::function<void(const ZRServer::ReceiveOpenAllianceGiftVO&)> callback, ResourceBack resourceBack = {}, Busy busy = {});
    // 16102: the ids removed.
    void ClearAllianceGift(int64_t id, std::function<void(const Ids&)> callback, Busy busy = {});
    // 16103: the ids removed.
    void ClearAllAllianceGift(std::function<void(const Ids&)> callback, Busy busy = {});
    void OpenAllAllianceGift(std::function<void(const std::map<std::string, int32_t>&)> callback, ResourceBack resourceBack = {}, Busy busy = {});

    // del_list as a list of ids; anything else, or an entry that is not a whole number, empty.
    static Ids ClearedIds(const boost::json::value& list);
    // The first array of del_list when it is an array of arrays; otherwise empty.
    static Ids AllClearedIds(const boost::json::value& list);
};
