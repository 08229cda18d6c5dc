#pragma once
#include "core/mvc/Proxy.h"
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Component;
class Texture;
}

// The equipment model (game/equip) as the reward display (core/reward) shows it. Its
// proxy implements it and is found through the facade under its registration name.
class IEquipDisplay {
public:
    static constexpr std::string_view NAME = "EquipProxy";
    virtual ~IEquipDisplay() = default;

    // EquipProxy.getNewEquipVO: a fresh equipment record of the class id, and its name.
    struct EquipInfo {
        std::any record;
        std::string name;
    };
    virtual EquipInfo getNewEquipVO(int32_t id) = 0;
    // Loads the icon of an equipment record (as getNewEquipVO gives it; empty for none).
    virtual void loadEquipIconTexture2D(const std::any& equip, std::function<void(std::shared_ptr<engine::Texture>)> callback, engine::Component* owner) = 0;

    static std::shared_ptr<IEquipDisplay> Instance() { return ZR::MVC::Proxy::FindRegistered<IEquipDisplay>(NAME); }
};
