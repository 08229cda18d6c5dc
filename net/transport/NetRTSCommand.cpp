#include "net/transport/NetRTSCommand.h"
#include "core/time/Settings.h"
#include "core/mvc/Facade.h"
#include "core/services/IZRAlert.h"
#include "net/transport/NetAPI.h"
#include "net/transport/NetErrorNotication.h"
#include "net/transport/NetIndicatorManager.h"
#include "net/transport/NetRTS.h"
#include "net/transport/SocketProxy.h"
#include "net/transport/ZRWebSocket.h"
#include <map>

using ZR::Net::ZRWebSocketErrors;

namespace {

void HideLoadingAlertAndRestart()
{
    ZR::MVC::Facade::Instance().SendNotification(std::make_shared<NetErrorNotication>(NetErrorNotication::HIDE_START_UP_NET_ERROR));
    NetRTS::RestartGame();
}

// ERROR_MSG: by the error's kind. 1 is an ordinary result code, 4 demands an upgrade;
// other kinds were for the request's own error callback.
void LoadingErrorMsg(const NetErrorNotication& n)
{
    if (!n.error)
        return;
    if (n.error->error_type == 4)
        NetRTS::ShowForceUpgrade(false);
    else if (n.error->error_type == 1)
        NetRTS::HandleLoadingSvrCode(n.error->error_no, n.error->errStr());
}

void InGameErrorMsg(const NetErrorNotication& n)
{
    NetRTS::CloseOpenAlert();
    if (!n.error)
        return;
    if (n.error->error_type == 4)
        NetRTS::ShowForceUpgrade(true);
    else if (n.error->error_type == 1)
        NetRTS::HandleSvrCode(n.error->error_no, n.error->errStr());
}

void InGameTryConnect(const NetErrorNotication&)
{
    SocketProxy::ShowScreenIndicator(false, true);
}

// A download failure or a failed sign-in carries no socket: only the indicator then.
void InGameReconnect(const NetErrorNotication& n)
{
    SocketProxy::ShowScreenIndicator(false, true);
    if (n.socket)
        n.socket->TryToReconnect();
}

void LoadingConnectFailed(const NetErrorNotication&)
{
    NetRTS::ShowLoadingAlert(NetRTS::Tr("common.warning"), NetRTS::Tr("net.error.connect"), 6, NetRTS::Tr("common.contact"), NetRTS::Contact,
        HideLoadingAlertAndRestart, NetRTS::Tr("common.try.again"));
}

void LoadingReconnectFailed(const NetErrorNotication&)
{
    NetRTS::ShowLoadingAlert(NetRTS::Tr("common.warning"), NetRTS::Tr("net.error.connect"), 6, NetRTS::Tr("common.contact"), NetRTS::Contact,
        HideLoadingAlertAndRestart, NetRTS::Tr("common.restart"));
}

// The game server hung up while the login chain waits on it: nothing else would ever move
// the loading screen on, so it offers the restart as for a failed reconnection. Other
// sockets (the line server may close after its reply) still cause nothing.
void LoadingServerClosed(const NetErrorNotication& n)
{
    if (n.socket && n.socket->Uri() == NetAPI::GAME_SERVER)
        LoadingReconnectFailed(n);
}

void InGameReconnectFailed(const NetErrorNotication&)
{
    NetIndicatorManager::Instance().Clear();
    // Blocks the full-screen indicator until a counted hide.
    SocketProxy::ReStartScreenIndicator(-999);
    NetRTS::ShowAlert("net.error.connect", "common.warning", IZRAlert::ERROR, 6, "common.contact", NetRTS::Contact, NetRTS::RestartGame, "common.restart");
}

void LoadingReconnectSuccess(const NetErrorNotication&)
{
    NetRTS::CloseOpenAlert();
    NetRTS::RestartGame();
}

void InGameReconnectSuccess(const NetErrorNotication& n)
{
    NetRTS::CloseOpenAlert();
    InGameReconnectFailed(n);
}

using Reaction = void (*)(const NetErrorNotication&);
struct Reactions {
    Reaction loading;
    Reaction inGame;
};

// By state, before start-up has finished and in game; null is no reaction.
const std::map<ZRWebSocketErrors, Reactions>& ReactionTable()
{
    static const std::map<ZRWebSocketErrors, Reactions> table {
        { ZRWebSocketErrors::ERROR_MSG, { LoadingErrorMsg, InGameErrorMsg } },
        { ZRWebSocketErrors::TRY_CONNECT, { nullptr, InGameTryConnect } },
        { ZRWebSocketErrors::SERVER_CLOSED, { LoadingServerClosed, nullptr } },
        { ZRWebSocketErrors::PING_PONG, { nullptr, InGameReconnect } },
        { ZRWebSocketErrors::CONNECT_FAILED, { LoadingConnectFailed, InGameReconnect } },
        { ZRWebSocketErrors::RECONNECT_FAILED, { LoadingReconnectFailed, InGameReconnectFailed } },
        { ZRWebSocketErrors::RECONNECT_SUCCESS, { LoadingReconnectSuccess, InGameReconnectSuccess } },
    };
    return table;
}

void ServerMaintance()
{
    NetRTS::ShowLoadingAlert(NetRTS::Tr("common.warning"), NetRTS::Tr("common.svr.close"), 2, NetRTS::Tr("common.contact"), NetRTS::Contact, {}, "");
}

void ForbidLogin(int32_t endTime)
{
    NetRTS::ShowLoadingAlert(NetRTS::Tr("common.warning"), NetRTS::Tr("common.ban.msg", { { "time", NetRTS::LocalDateTime(endTime) } }), 2,
        NetRTS::Tr("common.contact"), NetRTS::Contact, {}, "");
}

}

void NetRTSCommand::Execute(const ZR::MVC::NotificationPtr& notification)
{
    if (!notification)
        return;
    auto n = std::dynamic_pointer_cast<NetErrorNotication>(notification);
    const std::string& name = notification->Name();
    if (name == NetErrorNotication::NET_ERROR) {
        if (n)
            ExcuteNetError(*n);
    } else if (name == NetErrorNotication::SERVER_MAINTANCE) {
        ServerMaintance();
    } else if (name == NetErrorNotication::FORBID_LOGIN) {
        ForbidLogin(n ? n->time : 0);
    }
}

void NetRTSCommand::ExcuteNetError(const NetErrorNotication& notification)
{
    const auto& table = ReactionTable();
    auto it = table.find(notification.state);
    if (it == table.end())
        return;
    if (Reaction react = InGame() ? it->second.inGame : it->second.loading)
        react(notification);
}

bool NetRTSCommand::InGame()
{
    return Settings::InitDone;
}
