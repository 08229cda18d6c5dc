#include "app/startup/SDKCommand.h"
#include "core/ZRLog.h"
#include "core/mvc/Facade.h"
#include "core/mvc/Notification.h"
#include "net/catalogue/NetProxy.h"
#include "net/transport/NetAPI.h"
#include <memory>

void SDKCommand::Execute(const ZR::MVC::NotificationPtr& notification)
{
    auto& facade = ZR::MVC::Facade::Instance();
    if (notification && notification->Name() == SDK_LOGIN_SUCCESS) {
        if (auto net = NetProxy::Instance())
            net->ConnectServer(NetAPI::LINE_SERVER);
        return;
    }
    ZRLog::Printf("app open");
    facade.RegisterCommand(SDK_LOGIN_SUCCESS, [] { return std::make_shared<SDKCommand>(); });
    facade.SendNotification(std::make_shared<ZR::MVC::Notification>(SDK_LOGIN_SUCCESS));
}
