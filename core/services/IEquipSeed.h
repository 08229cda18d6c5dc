#pragma once
#include "core/mvc/Proxy.h"
#include <memory>
#include <string_view>
#include <vector>

// The reply records live in net/, above core: named here, never included.
namespace ZRServer {
struct PlayerEqupment;
}

// What other features hand to the equipment model (subsystem 17): the equipment of a
// reward block. Its proxy implements it and is found through the facade under its name.
class IEquipSeed {
public:
    static constexpr std::string_view NAME = "EquipProxy";
    virtual ~IEquipSeed() = default;

    // Seeds the pieces and sends "player_equip_change".
    virtual void ChangePlayerEquip(const std::vector<ZRServer::PlayerEqupment>& list) = 0;

    static std::shared_ptr<IEquipSeed> Instance() { return ZR::MVC::Proxy::FindRegistered<IEquipSeed>(NAME); }
};
