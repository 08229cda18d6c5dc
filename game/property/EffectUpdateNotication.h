#pragma once
#include "content/tables/PropertyConstants.h"
#include "core/mvc/Notification.h"
#include <string_view>

// Bonuses may have changed; listeners recompute what they derive from them.
class EffectUpdateNotication final : public ZR::MVC::Notification {
public:
    static constexpr std::string_view EFFECT_UPDATE = "effect_update";

    explicit EffectUpdateNotication(PropertyConstants changed = static_cast<PropertyConstants>(-1)) : Notification(EFFECT_UPDATE), property(changed) { }

    PropertyConstants property;
};
