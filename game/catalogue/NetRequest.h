#pragma once
#include "net/transport/NetAPI.h"
#include "net/transport/NetIndicatorVO.h"
#include "net/transport/ServerPacket.h"
#include "net/transport/ZRArgs.h"
#include "net/transport/ZRNet.h"
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <utility>

// The road every request method of the catalogue takes, in this order: capture the
// caller's callbacks, build a fresh argument map key by key, check local preconditions
// (gold), show the busy indicator named after the code, send with the reply record type.
//
//   void NetProxy::OnSomething(int64_t id, int32_t gold, std::function<void(const Reply&)> callback, NetRequest::Indicator vo)
//   {
//       ZRArgs args;
//       args["id"] = id;
//       args["gold"] = gold;
//       if (!NetRequest::HasEnoughGold(gold))
//           return;
//       NetRequest::Send<Reply>(CODE, std::move(args), [callback](const Reply& reply) {
//           // seed the owning proxies from the parts present, send the notifications...
//           NetRequest::Call(callback, reply);
//       }, {}, vo);
//   }
//
// The transport hides the indicator when the reply comes, sends failures down the error
// road, and turns a reply that carries a notice into a toast. Main thread.
class NetRequest final {
public:
    NetRequest() = delete;

    using Error = ZR::Net::ServerPacket::Error;
    using ErrorCallback = std::function<void(const Error&)>;
    using Indicator = std::shared_ptr<NetIndicatorVO>;

    // A count the server may leave out starts here in its record; a handler passes it on
    // to a model to mean "not sent, keep the stored value".
    static constexpr int32_t NOT_SENT = std::numeric_limits<int32_t>::min();
    static constexpr bool IsSent(int32_t value) { return value != NOT_SENT; }

    // PlayerProxy.HasEnoughGold(gold, true): when the gold is short the player is told
    // and the purchase view opens; the request must then send nothing and call nothing
    // back (unless its entry says otherwise). Without a player model nothing is sent.
    static bool HasEnoughGold(int32_t gold);

    // Shows the caller's indicator under the mutex name of code; nothing without one.
    static void ShowIndicator(int32_t code, const Indicator& vo);

    template <typename T>
    static void Send(int32_t code, ZR::Net::ZRArgs args, std::function<void(const T&)> onReply, ErrorCallback onError = {},
        const Indicator& vo = {})
    {
        ShowIndicator(code, vo);
        ZR::Net::ZRNet::Instance().Send<T>(NetAPI::GAME_SERVER, code, std::move(args), std::move(onReply), std::move(onError));
    }

    // With no argument map at all (the body goes as null).
    template <typename T>
    static void SendWithoutArgs(int32_t code, std::function<void(const T&)> onReply, ErrorCallback onError = {}, const Indicator& vo = {})
    {
        ShowIndicator(code, vo);
        ZR::Net::ZRNet::Instance().SendWithoutArgs<T>(NetAPI::GAME_SERVER, code, std::move(onReply), std::move(onError));
    }

    template <typename T>
    static void Send1(int32_t code, ZR::Net::ZRArgs args, std::function<void(const T&)> onReply, std::function<void()> onError = {},
        std::function<void(int32_t)> onError1 = {}, const Indicator& vo = {})
    {
        ShowIndicator(code, vo);
        ZR::Net::ZRNet::Instance().Send1<T>(NetAPI::GAME_SERVER, code, std::move(args), std::move(onReply), std::move(onError), std::move(onError1));
    }

    // On another kingdom's guest socket (a kingdom viewed that is not the player's own).
    template <typename T>
    static void GuestSend(const std::string& url, int32_t code, ZR::Net::ZRArgs args, std::function<void(const T&)> onReply,
        ErrorCallback onError = {}, const Indicator& vo = {})
    {
        ShowIndicator(code, vo);
        ZR::Net::ZRNet::Instance().GuestSend<T>(url, code, std::move(args), std::move(onReply), std::move(onError));
    }

    // A caller's callback is optional: one left out is skipped.
    template <typename F, typename... A>
    static void Call(const F& callback, A&&... args)
    {
        if (callback)
            callback(std::forward<A>(args)...);
    }

    // A typed argument as the wire wants it: enums by name, int-keyed maps as objects
    // keyed by decimal text, arrays as arrays, records by field.
    template <typename T>
    static boost::json::value Arg(const T& value)
    {
        return ZR::Net::ArgValue(value);
    }
};
