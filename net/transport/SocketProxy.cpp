/*
 * Compares the device's reachability and the socket manager's state with the indicator on screen,
 * and sends notifications where they disagree. The indicator is never touched directly: the three
 * static helpers post requests through the facade, and the counter behind the screen may still
 * refuse them.
 */
#include "net/transport/SocketProxy.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/Facade.h"
#include "core/services/IZRScreen.h"
#include "core/services/Service.h"
#include "engine/Application.h"
#include "engine/platform/SystemServices.h"
#include "net/transport/NetErrorNotication.h"
#include "net/transport/ScreenIndicatorNotification.h"
#include "net/transport/ZRNet.h"
#include <cmath>

void SocketProxy::CheckNetSignal()
{
    auto screen = Service<IZRScreen>::Get();
    const bool showing = screen && screen->isShowFullIndicator();
    auto& net = ZR::Net::ZRNet::Instance();
    if (engine::SystemServices::Reachability() != engine::NetworkReachability::NotReachable) {
        // Reachability alone is not enough: the indicator stays until a socket runs. The uncounted
        // hide has no effect while counted shows are outstanding.
        if (showing && net.SocketRunning())
            HideScreenIndicator(false);
    } else if (!showing) {
        // Uncounted and marked as network, so it resets the count to 0, which lets the uncounted
        // hide above take effect later.
        ShowScreenIndicator(false, true);
    }

    const float now = engine::Time::TimeSinceStart();
    // The stamp starts at 0, so the first report comes only after more than 5 seconds of engine
    // time. Stamping before sending spaces out the next one.
    if (!net.SocketActive() && std::fabs(now - _lastHeartBeat) > REPORT_INTERVAL) {
        _lastHeartBeat = now;
        ZRLog::PrintfWarning("CheckNetSignal: Socket Empty !!!!");
        SendNotification(std::make_shared<NetErrorNotication>(nullptr, ZR::Net::ZRWebSocketErrors::RECONNECT_FAILED));
    }
}

void SocketProxy::ShowScreenIndicator(bool isCount, bool isNet)
{
    ZR::MVC::Facade::Instance().SendNotification(
        std::make_shared<ScreenIndicatorNotification>(ScreenIndicatorNotification::SHOW_SCREEN_INDICATOR, isCount, isNet));
}

void SocketProxy::HideScreenIndicator(bool isCount)
{
    ZR::MVC::Facade::Instance().SendNotification(
        std::make_shared<ScreenIndicatorNotification>(ScreenIndicatorNotification::HIDE_SCREEN_INDICATOR, isCount, false));
}

void SocketProxy::ReStartScreenIndicator(int32_t count)
{
    ZR::MVC::Facade::Instance().SendNotification(
        std::make_shared<ScreenIndicatorNotification>(ScreenIndicatorNotification::RESTART_SCREEN_INDICATOR, count));
}
