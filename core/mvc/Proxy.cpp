/*
 * Keeps the facade lookup out of the header, whose template only casts the result.
 */
#include "core/mvc/Proxy.h"
#include "core/mvc/Facade.h"

namespace ZR::MVC {

ProxyPtr Proxy::Retrieve(std::string_view name)
{
    return ZR::MVC::Facade::Instance().RetrieveProxy(name);
}

}
