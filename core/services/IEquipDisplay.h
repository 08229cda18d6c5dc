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

// The equipment model (game/equip) as the reward display (core/reward) and the reward row
// (ui/widgets: icon, quality frame, gem level) show it. Its proxy implements it and is
// found through the facade under its registration name.
class IEquipDisplay {
public:
    static constexpr std::string_view NAME = "EquipProxy";
    virtual ~IEquipDisplay() = default;

    // A template equipment record of the equipment id (EquipProxy.getNewEquipVO), and its name.
    struct EquipInfo {
        std::any record;
        std::string name;
    };
    virtual EquipInfo NewEquipRecord(int32_t id) = 0;
    // Loads the icon of an equipment record (as NewEquipRecord gives it; empty for none).
    virtual void loadEquipIconTexture2D(const std::any& equip, std::function<void(std::shared_ptr<engine::Texture>)> callback, engine::Component* owner) = 0;

    // The equipment icon background texture.
    virtual std::shared_ptr<engine::Texture> loadIcoBGTexture() = 0;
    // EQUIP_QUALITY of the record's equipment row; 0 without one.
    virtual int32_t equipQuality(const std::any& equip) = 0;
    // The id is the gem id of a gem row; that row's level (0 for no gem).
    virtual bool isGem(int32_t itemId) = 0;
    virtual int32_t getGemLevel(int32_t itemId) = 0;

    static std::shared_ptr<IEquipDisplay> Instance() { return ZR::MVC::Proxy::FindRegistered<IEquipDisplay>(NAME); }
};
