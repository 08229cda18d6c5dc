#include "app/startup/ModelCommand.h"
#include "content/GDSManager.h"
#include "content/bundles/AssetBundleProxy.h"
#include "core/SimpleTimerInvokeProxy.h"
#include "core/mvc/Facade.h"
#include "game/city/CityProxy.h"
#include "game/player/AccountProxy.h"
#include "game/player/PlayerProxy.h"
#include "game/troops/HospitalProxy.h"
#include "game/war/CrossKVKProxy.h"
#include "net/catalogue/NetProxy.h"
#include "net/transport/SocketProxy.h"
#include "ui/toast/ToasterProxy.h"
#include <functional>
#include <memory>

void ModelCommand::Execute(const ZR::MVC::NotificationPtr&)
{
    // The order is part of the contract: later proxies may read earlier ones when
    // registered. The subsystems not built yet join at their place in this list.
    const std::function<ZR::MVC::ProxyPtr()> proxies[] = {
        [] { return std::make_shared<NetProxy>(); },
        [] { return std::make_shared<GDSManager>(); },
        [] { return std::make_shared<PlayerProxy>(); },
        [] { return std::make_shared<CityProxy>(); },
        [] { return std::make_shared<SimpleTimerInvokeProxy>(); },
        [] { return std::make_shared<HospitalProxy>(); },
        [] { return std::make_shared<ToasterProxy>(); },
        [] { return std::make_shared<SocketProxy>(); },
        [] { return std::make_shared<AssetBundleProxy>(); },
        [] { return std::make_shared<AccountProxy>(); },
        [] { return std::make_shared<CrossKVKProxy>(); },
    };
    for (const auto& make : proxies)
        ZR::MVC::Facade::Instance().RegisterProxy(make());
}
