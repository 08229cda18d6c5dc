#pragma once
#include "core/json/Json.h"
#include "core/utils/Singleton.h"
#include "net/transport/ZRArgs.h"
#include "net/transport/ZRPacket.h"
#include "net/transport/ZRWebSocket.h"
#include "net/transport/ZRWebSocketErrors.h"
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

namespace ZR::Net {

// The transport facade every request and push listener uses: opens sockets, sends requests
// with a typed reply callback and an error callback, listens for pushes, and turns
// transport and server failures into "netErrorNotification". Main thread.
class ZRNet final : public Singleton<ZRNet> {
public:
    using ErrorCallback = std::function<void(const ServerPacket::Error&)>;

    ZRNet();

    // Opens a new socket to url. It enters the socket manager when it opens; the callback
    // then receives {"ok":"success"} read as T, or, when the socket had dropped and came
    // back, "netErrorNotification" with RECONNECT_SUCCESS goes out instead. With onFailed, a
    // failure before the socket ever opened closes it and runs onFailed, once, instead of
    // going out as "netErrorNotification".
    template <typename T>
    void Open(const std::string& url, std::function<void(const T&)> callback, bool isGuest = false, std::function<void()> onFailed = {})
    {
        OpenSocket(url, isGuest, [callback = std::move(callback)] {
            T record {};
            DecodeText(R"({"ok":"success"})", record);
            if (callback)
                callback(record);
        }, std::move(onFailed));
    }

    // A request on the socket of url. The reply hides the busy indicator of cmd, then goes
    // to onReceive (read as T), to onError, or, with a notice, to a toast.
    template <typename T>
    void Send(const std::string& url, int32_t cmd, ZRArgs args, std::function<void(const T&)> onReceive, ErrorCallback onError = {},
        bool isGuest = false)
    {
        SendRequest(url, cmd, std::move(args), isGuest, ReplyHandler<T>(std::move(onReceive)), std::move(onError), {});
    }

    // As Send on the regular socket, with no argument map at all: the body goes as null.
    template <typename T>
    void SendWithoutArgs(const std::string& url, int32_t cmd, std::function<void(const T&)> onReceive, ErrorCallback onError = {})
    {
        SendRequest(url, cmd, boost::json::value(), false, ReplyHandler<T>(std::move(onReceive)), std::move(onError), {});
    }

    // As Send on the regular socket, with plain error callbacks: onError(), onError1(error_no),
    // and "netErrorNotification" with ERROR_MSG always follows a failed reply.
    template <typename T>
    void Send1(const std::string& url, int32_t cmd, ZRArgs args, std::function<void(const T&)> onReceive,
        std::function<void()> onError = {}, std::function<void(int32_t)> onError1 = {})
    {
        Send1Errors errors { std::move(onError), std::move(onError1) };
        SendRequest(url, cmd, std::move(args), false, ReplyHandler<T>(std::move(onReceive)), {}, std::move(errors));
    }

    // Send on the guest socket of url.
    template <typename T>
    void GuestSend(const std::string& url, int32_t cmd, ZRArgs args, std::function<void(const T&)> onReceive, ErrorCallback onError = {})
    {
        Send<T>(url, cmd, std::move(args), std::move(onReceive), std::move(onError), true);
    }

    // Every push of cmd on the socket of url, for the socket's life.
    template <typename T>
    void Reveive(const std::string& url, int32_t cmd, std::function<void(const T&)> onReceive)
    {
        Listen(url, cmd, [onReceive = std::move(onReceive)](const std::shared_ptr<const boost::json::value>& body) {
            T record {};
            Decode(*body, record, body);
            if (onReceive)
                onReceive(record);
        });
    }

    void Close(const std::string& url, bool isGuest, bool isAbort);
    // Closes the socket url has now, five timer ticks later (aborted), then calls back.
    void DelayClose(const std::string& url, std::function<void()> callback = {});
    void CloseAll();
    bool SocketRunning() const;
    bool SocketActive() const;
    // false: to the background; true: back in the foreground without a restart.
    void AppRestore(bool flag);
    // "netErrorNotification" with RECONNECT_FAILED and no socket.
    void ErrorCall();

    // What a send to a url with no registered socket hands its error callback while other
    // sockets are registered.
    static ServerPacket::Error SocketNotOpenError();

private:
    struct Send1Errors {
        std::function<void()> onError;
        std::function<void(int32_t)> onError1;
    };
    // The reply body inside its packet's parsed text (null when the reply has none).
    using BodyHandler = std::function<void(const std::shared_ptr<const boost::json::value>& body)>;

    template <typename T>
    static BodyHandler ReplyHandler(std::function<void(const T&)> onReceive)
    {
        return [onReceive = std::move(onReceive)](const std::shared_ptr<const boost::json::value>& body) {
            T record {};
            if (body)
                Decode(*body, record, body);
            if (onReceive)
                onReceive(record);
        };
    }

    // document: the parsed text body lies in, for the parts of the record that keep it.
    template <typename T>
    static void Decode(const boost::json::value& body, T& record, std::shared_ptr<const void> document = {})
    {
        Json::ReadContext ctx;
        ctx.ShareDocument(std::move(document));
        Json::Read(body, record, ctx);
        if (ctx.Failed())
            ReportDecodeProblem(typeid(T), ctx.Error());
    }
    template <typename T>
    static void DecodeText(std::string_view text, T& record)
    {
        if (auto value = ParseText(text))
            Decode(*value, record);
    }
    static std::optional<boost::json::value> ParseText(std::string_view text);
    static void ReportDecodeProblem(const std::type_info& type, const std::string& error);

    void OpenSocket(const std::string& url, bool isGuest, std::function<void()> onFirstOpen, std::function<void()> onFailedFirst);
    // body: the argument map, or null for a request sent without one.
    void SendRequest(const std::string& url, int32_t cmd, boost::json::value body, bool isGuest, BodyHandler onBody, ErrorCallback onError,
        std::optional<Send1Errors> send1);
    void Listen(const std::string& url, int32_t cmd, BodyHandler onBody);
};

}
