#pragma once
#include "core/mvc/Proxy.h"
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// The property calculator (game/property) as the display lookups (core/reward) name its
// properties. Its proxy implements it and is found through the facade under its name.
class IPropertyNames {
public:
    static constexpr std::string_view NAME = "PropertyProxy";
    virtual ~IPropertyNames() = default;

    // The PropertyConstants name (as declared) of the property an effect id stands for
    // (PropertyProxy.GetProperyEnum).
    virtual std::string GetProperyEnumName(int32_t effectId) = 0;

    static std::shared_ptr<IPropertyNames> Instance() { return ZR::MVC::Proxy::FindRegistered<IPropertyNames>(NAME); }
};
