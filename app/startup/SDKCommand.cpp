/*
 * One command class serves two moments, told apart by the notification's name. Run for anything
 * but the sign-in success, it sets up the platform and registers itself for that success; run for
 * the success, it connects the network proxy and takes the registration back. The login call
 * therefore leads back into Execute through the facade.
 */
#include "app/startup/SDKCommand.h"
#include "core/json/JsonUtil.h"
#include "core/constants/ZRVersion.h"
#include "core/mvc/Facade.h"
#include "game/catalogue/NetProxy.h"
#include "net/transport/NetAPI.h"
#include "net/transport/NetErrorNotication.h"
#include "platform/facade/SDKTrackerCallbacks.h"
#include "platform/native/ZRHuawei.h"
#include "platform/facade/ZRPlatform.h"
#include <memory>

void SDKCommand::Execute(const ZR::MVC::NotificationPtr& notification)
{
    auto& facade = ZR::MVC::Facade::Instance();
    if (notification && notification->Name() == SDK_LOGIN_SUCCESS) {
        auto sdk = std::dynamic_pointer_cast<SDKNotification>(notification);
        if (!sdk || !sdk->result) {
            // The command stays: a later successful sign-in still opens the line server.
            facade.SendNotification(std::make_shared<NetErrorNotication>(nullptr, ZR::Net::ZRWebSocketErrors::CONNECT_FAILED));
            return;
        }
        if (auto net = NetProxy::Instance())
            net->ConnectServer(ZRVersion::IsDev() ? NetAPI::LINE_TEST_SERVER : NetAPI::LINE_SERVER);
        // One success is enough: left registered, a repeated one would connect again.
        facade.RemoveCommand(SDK_LOGIN_SUCCESS);
        ZRHuawei::closeFloatView();
        return;
    }
    auto& platform = *ZRPlatform::Instance();
    platform.RegisterPlatform();
    platform.TrackAppOpenEvent();
    // Must stand before Login, whose answer can arrive inside that call and would otherwise find
    // no command.
    facade.RegisterCommand(SDK_LOGIN_SUCCESS, [] { return std::make_shared<SDKCommand>(); });
    // The maker's platform answers at once: the line server is opening when this returns.
    SDKTrackerCallbacks::Login();
    JsonUtil::InitJsonConfig();
}
