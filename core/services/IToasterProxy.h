#pragma once
#include "core/mvc/Proxy.h"
#include <memory>
#include <string>
#include <string_view>

namespace boost::json {
class value;
}

// The toast queue (ui/toast) as the layers below the dialog frames call it: the shared
// helpers (core/text) and resource paths (content/resources) queue toasts, the transport
// (net/transport/ZRNet) turns a server notice that comes with a reply into one. The toast
// proxy implements it and is found through the facade under its name.
class IToasterProxy {
public:
    static constexpr std::string_view NAME = "ToasterProxy";
    virtual ~IToasterProxy() = default;

    // Queues a toast (nothing before the first-time tutorial is complete).
    virtual void ShowToaster(const std::string& message, const std::string& icon, float delay) = 0;
    // A notice's key and its named arguments (an object, or null).
    virtual void ParseToaster(const std::string& id, const boost::json::value& args) = 0;

    static std::shared_ptr<IToasterProxy> Instance() { return ZR::MVC::Proxy::FindRegistered<IToasterProxy>(NAME); }
};
