#pragma once
#include "core/mvc/Proxy.h"
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// What the shared helpers read of the property calculator (subsystem 6). Its proxy
// implements it and is found through the facade under its registration name.
class IPropertyNames {
public:
    static constexpr std::string_view NAME = "PropertyProxy";
    virtual ~IPropertyNames() = default;

    // The PropertyConstants name (as declared) of the property an effect id stands for
    // (PropertyProxy.GetProperyEnum).
    virtual std::string GetProperyEnumName(int32_t effectId) = 0;

    static std::shared_ptr<IPropertyNames> Instance() { return ZR::MVC::Proxy::FindRegistered<IPropertyNames>(NAME); }
};
