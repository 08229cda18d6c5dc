/*
 * Sends the alliance gift requests through NetProxy and shapes the replies for the callbacks. The
 * gift list becomes GiftItem objects and the two clear replies become id lists through ClearedIds
 * and AllClearedIds, while both open requests hand their callbacks on unchanged. Without a
 * NetProxy instance a request is dropped and its callback does not run.
 */
#include "game/alliance/AllianceGiftProxy.h"
#include "game/catalogue/NetProxy.h"
#include "net/records/AllianceServiceRecords.h"
#include <boost/json.hpp>
#include <utility>

void AllianceGiftProxy::GetAllianceGift(std::function<void(const Gifts&)> callback, Busy busy)
{
    auto net = NetProxy::Instance();
    if (!net)
        return;
    net->OnGetAllianceGiftList([callback = std::move(callback)](const std::vector<ZRServer::ApiAllianceGiftVO>& list) {
        Gifts gifts;
        gifts.reserve(list.size());
        for (const auto& gift : list)
            gifts.emplace_back(gift);
        // The callback is tested only when the reply is in, so the request goes out even without
        // one.
        if (callback)
            callback(gifts);
    }, std::move(busy));
}

void AllianceGiftProxy::OpenAllianceGift(int64_t id, std::function<void(const ZRServer::ReceiveOpenAllianceGiftVO&)> callback, ResourceBack resourceBack, Busy busy)
{
    if (auto net = NetProxy::Instance())
        net->OnOpenAllianceGift(id, std::move(callback), std::move(resourceBack), std::move(busy));
}

void AllianceGiftProxy::ClearAllianceGift(int64_t id, std::function<void(const Ids&)> callback, Busy busy)
{
    if (auto net = NetProxy::Instance())
        net->OnClearAllianceGift(id, [callback = std::move(callback)](const boost::json::value& list) {
            if (callback)
                callback(ClearedIds(list));
        }, std::move(busy));
}

void AllianceGiftProxy::ClearAllAllianceGift(std::function<void(const Ids&)> callback, Busy busy)
{
    if (auto net = NetProxy::Instance())
        net->OnClearAllAllianceGift([callback = std::move(callback)](const boost::json::value& list) {
            if (callback)
                callback(AllClearedIds(list));
        }, std::move(busy));
}

void AllianceGiftProxy::OpenAllAllianceGift(std::function<void(const std::map<std::string, int32_t>&)> callback, ResourceBack resourceBack, Busy busy)
{
    if (auto net = NetProxy::Instance())
        net->OnOpenAllAllianceGift(std::move(callback), std::move(resourceBack), std::move(busy));
}

AllianceGiftProxy::Ids AllianceGiftProxy::ClearedIds(const boost::json::value& list)
{
    const auto* array = list.if_array();
    if (!array)
        return {};
    // The list is taken whole or not at all: [7, 8] gives 7 and 8, but [7, "x"] gives an empty
    // list, not 7 alone.
    Ids ids;
    ids.reserve(array->size());
    for (const auto& entry : *array) {
        // A JSON integer may be held as signed or unsigned, so both are read; an unsigned one
        // above INT64_MAX would turn negative in the cast and is refused.
        if (entry.is_int64())
            ids.push_back(entry.get_int64());
        else if (entry.is_uint64() && entry.get_uint64() <= static_cast<uint64_t>(INT64_MAX))
            ids.push_back(static_cast<int64_t>(entry.get_uint64()));
        else
            return {};
    }
    return ids;
}

AllianceGiftProxy::Ids AllianceGiftProxy::AllClearedIds(const boost::json::value& list)
{
    const auto* array = list.if_array();
    if (!array || array->empty())
        return {};
    // Every entry must be an array although only the first is read: [[7, 8], [9]] gives 7 and 8,
    // [[7, 8], 9] gives nothing.
    for (const auto& entry : *array)
        if (!entry.is_array())
            return {};
    return ClearedIds(array->front());
}
