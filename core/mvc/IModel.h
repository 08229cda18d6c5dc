/*
 * Interface of a registry that stores proxies under their names, so that callers need not know the
 * class that holds them.
 */
#pragma once
#include "core/mvc/IProxy.h"
#include <string_view>

namespace ZR::MVC {

class IModel {
public:
    virtual ~IModel() = default;
    virtual void RegisterProxy(ProxyPtr proxy) = 0;
    virtual ProxyPtr RetrieveProxy(std::string_view proxyName) const = 0;
    virtual ProxyPtr RemoveProxy(std::string_view proxyName) = 0;
    virtual bool HasProxy(std::string_view proxyName) const = 0;
    virtual void Clear() = 0;
};

}
