#pragma once
#include "core/mvc/Proxy.h"
#include <boost/json/value.hpp>
#include <memory>
#include <string>
#include <string_view>

// What the transport calls of the toast model (the dialog frames, above the transport):
// a server notice that comes with a reply becomes a toast. The toast proxy implements it
// and is found through the facade under its registration name.
class IToasterProxy {
public:
    static constexpr std::string_view NAME = "ToasterProxy";
    virtual ~IToasterProxy() = default;

    // The notice's key and its named arguments (an object, or null).
    virtual void ParseToaster(const std::string& id, const boost::json::value& args) = 0;

    static std::shared_ptr<IToasterProxy> Instance() { return ZR::MVC::Proxy::FindRegistered<IToasterProxy>(NAME); }
};
