/*
 * Connects typed requests and push listeners to the sockets held by the socket manager. A socket
 * is registered there when it opens, and later requests find it by url and guest flag. SendRequest
 * wraps the caller's callbacks in one reply handler, which sorts each reply into error, notice or
 * body; the templates in the header turn the body into a typed record. Failures that no caller
 * takes over go out as notifications through the facade.
 */
#include "net/transport/ZRNet.h"
#include "net/transport/NoticeReplies.h"
#include "core/json/JsonUtil.h"
#include "core/time/Settings.h"
#include "core/time/SimpleTimerInvokeProxy.h"
#include "core/logging/ZRLog.h"
#include "core/constants/ZRVersion.h"
#include "core/mvc/Facade.h"
#include "core/mvc/TypeName.h"
#include "core/services/IToasterProxy.h"
#include "net/transport/NetAPI.h"
#include "net/transport/NetErrorNotication.h"
#include "net/transport/NetIndicatorManager.h"
#include "net/transport/TimeSycVO.h"
#include "net/transport/ZRWebSocketManager.h"
#include <utility>

namespace ZR::Net {

namespace {
void SendNetError(std::shared_ptr<ZRWebSocket> socket, ZRWebSocketErrors state, std::optional<ServerPacket::Error> error = std::nullopt)
{
    MVC::Facade::Instance().SendNotification(std::make_shared<NetErrorNotication>(std::move(socket), state, std::move(error)));
}

// A heartbeat reply sets the server clock; one without a readable time leaves it alone.
void OnServerTime(const ZRPacket& packet)
{
    // Read checks nothing about the packet's kind, so a missing body, a non-object and an absent
    // field are all ruled out first.
    if (!packet.payload || !packet.payload->is_object() || !packet.payload->get_object().contains("server_time"))
        return;
    ZRServer::TimeSycVO time;
    Json::ReadContext ctx;
    Json::Read(*packet.payload, time, ctx);
    if (ctx.Failed()) {
        ZRLog::PrintfWarning("ZRNet: heartbeat reply without a usable server_time, " + ctx.Error());
        return;
    }
    Settings::SetServerTime(time.server_time);
}
}

ZRNet::ZRNet()
{
    // Passed as a function, so IsProd is evaluated when the source is called, not once at
    // construction.
    ZRVersion::SetProdEnvSource([] { return NetAPI::IsProd(); });
}

ServerPacket::Error ZRNet::SocketNotOpenError() { return { -1, "socket not open", 1 }; }

std::optional<boost::json::value> ZRNet::ParseText(std::string_view text) { return JsonUtil::Parse(text, "ZRNet"); }

void ZRNet::ReportDecodeProblem(const std::type_info& type, const std::string& error)
{
    ZRLog::PrintfWarning("ZRNet: cannot read " + MVC::DemangledName(type) + " " + error);
}

void ZRNet::OpenSocket(const std::string& url, bool isGuest, std::function<void()> onFirstOpen, std::function<void()> onFailedFirst)
{
    auto socket = ZRWebSocket::Create(url, isGuest);
    std::weak_ptr<ZRWebSocket> weak = socket;
    // Emptied once the socket opened or the failure was told.
    auto failedFirst = std::make_shared<std::function<void()>>(std::move(onFailedFirst));
    // Runs on a reconnection too, which is why isReConnect picks between the notification and the
    // first-open callback. The socket owns this handler, so it captures the socket weakly; a
    // shared pointer here would form a cycle and keep it alive for good.
    socket->OnOpenHandler = [weak, failedFirst, onFirstOpen = std::move(onFirstOpen)](const std::string&) {
        auto self = weak.lock();
        if (!self)
            return;
        *failedFirst = nullptr;
        ZRWebSocketManager::Instance().InsertSocket(self);
        if (self->isReConnect())
            SendNetError(self, ZRWebSocketErrors::RECONNECT_SUCCESS);
        else if (onFirstOpen)
            onFirstOpen();
        self->OnPingHandler = OnServerTime;
    };
    // Shares failedFirst with the open handler: whichever runs first empties it, so a failure
    // after a successful open goes out as a notification. The same happens from the start when no
    // failure callback was given.
    socket->OnNetErrorHandler = [weak, failedFirst](ZRWebSocketErrors code) {
        // An opener that hears of the failure decides: the socket is not reconnected behind
        // it (a reconnection would end in the restart offered for the game's own socket).
        if (auto failed = std::exchange(*failedFirst, nullptr)) {
            // Closed before the callback runs, so an opener that tries again at once does not do
            // so beside the old socket.
            if (auto self = weak.lock())
                self->Close(true);
            failed();
            return;
        }
        SendNetError(weak.lock(), code);
    };
    // Comes last, so both handlers are in place before the connection can succeed or fail.
    socket->Open();
}

void ZRNet::SendRequest(const std::string& url, int32_t cmd, boost::json::value body, bool isGuest, BodyHandler onBody, ErrorCallback onError,
    std::optional<Send1Errors> send1)
{
    auto& manager = ZRWebSocketManager::Instance();
    auto socket = manager.FindSocket(url, isGuest);
    if (!socket) {
        // Decides who hears of the miss: with no active socket the manager's report is the answer
        // and the request's own error callbacks stay unused; with others active, those callbacks
        // get the error directly.
        const bool others = manager.IsActiveSocket();
        // Logs the miss, or reports RECONNECT_FAILED when there is no socket at all.
        manager.GetSocket(url, [this] { ErrorCall(); }, isGuest);
        if (!others)
            return;
        // The request cannot go out: its caller hears so at once rather than never.
        NetIndicatorManager::Instance().HideIndicator(cmd);
        const ServerPacket::Error error = SocketNotOpenError();
        if (send1) {
            if (send1->onError)
                send1->onError();
            if (send1->onError1)
                send1->onError1(error.error_no);
        } else if (onError) {
            onError(error);
        }
        return;
    }

    // Owns its callbacks, since the reply arrives after SendRequest has returned. The order of the
    // tests matters: an error comes first, then a notice, and a packet with neither counts as a
    // success.
    auto handler = [onBody = std::move(onBody), onError = std::move(onError), send1 = std::move(send1)](
                       const std::shared_ptr<ZRWebSocket>& from, const ZRPacket& packet) {
        NetIndicatorManager::Instance().HideIndicator(packet.cmd);
        if (packet.errorResponse()) {
            // An engaged send1 replaces onError even if both of its callbacks are empty, and its
            // errors are always followed by the notification.
            if (send1) {
                if (send1->onError)
                    send1->onError();
                if (send1->onError1)
                    send1->onError1(packet.error->error_no);
            } else if (onError) {
                onError(*packet.error);
                // An error of type 1 is left to the caller alone. With onError set, type 1 ends
                // here, while type 2 reaches onError and is then also sent as a notification;
                // without onError, both types are sent.
                if (packet.error->error_type == 1)
                    return;
            }
            SendNetError(from, ZRWebSocketErrors::ERROR_MSG, packet.error);
            return;
        }
        // A notice takes the place of the body: the toast is shown and the cmd announced, but
        // onBody is not called, even if the packet has a payload.
        if (packet.noticeResponse()) {
            if (auto toaster = IToasterProxy::Instance())
                toaster->ParseToaster(packet.notice->id, packet.notice->args);
            NoticeReplies::Notify(packet.cmd);
            return;
        }
        // The payload may be null here; ReplyHandler then passes on a default-constructed record.
        onBody(packet.payload);
    };
    socket->Send(cmd, std::make_shared<const boost::json::value>(std::move(body)), std::move(handler), std::string(ZRVersion::GAME_VERSION()));
}

void ZRNet::Listen(const std::string& url, int32_t cmd, BodyHandler onBody)
{
    auto socket = ZRWebSocketManager::Instance().GetSocket(url, nullptr, false);
    // Pushes answer no request, so they are registered under number 0 and as lasting rather than
    // once-only.
    socket->Subscribe(cmd, [onBody = std::move(onBody)](const std::shared_ptr<ZRWebSocket>& from, const ZRPacket& packet) {
        // The handler made by Reveive dereferences the body without a test, so a push without one
        // must not reach it.
        if (packet.payload)
            onBody(packet.payload);
        else if (packet.errorResponse())
            SendNetError(from, ZRWebSocketErrors::ERROR_MSG, packet.error);
    }, false, 0);
}

void ZRNet::Close(const std::string& url, bool isGuest, bool isAbort) { ZRWebSocketManager::Instance().Close(url, isGuest, isAbort); }

void ZRNet::DelayClose(const std::string& url, std::function<void()> callback)
{
    // The socket url has now: a newer one under the same url is not this close's business.
    std::weak_ptr<ZRWebSocket> socket = ZRWebSocketManager::Instance().FindSocket(url, false);
    // The weak pointer lets the socket go away during the wait. Only the close is skipped then;
    // the callback still runs.
    auto fire = [socket, callback = std::move(callback)] {
        if (auto s = socket.lock())
            ZRWebSocketManager::Instance().Close(s, true);
        if (callback)
            callback();
    };
    if (auto timer = SimpleTimerInvokeProxy::Instance()) {
        timer->AddTimerTask(5, std::move(fire));
        return;
    }
    ZRLog::PrintfWarning("ZRNet.DelayClose: no timer proxy, " + url + " closes at once");
    fire();
}

void ZRNet::CloseAll() { ZRWebSocketManager::Instance().CloseAll(); }
bool ZRNet::SocketRunning() const { return ZRWebSocketManager::Instance().SocketRunning(); }
bool ZRNet::SocketActive() const { return ZRWebSocketManager::Instance().IsActiveSocket(); }
void ZRNet::AppRestore(bool flag) { ZRWebSocketManager::Instance().SwitchAppStage(flag); }
// Without a socket to name, receivers get a null one with this notification.
void ZRNet::ErrorCall() { SendNetError(nullptr, ZRWebSocketErrors::RECONNECT_FAILED); }

}
