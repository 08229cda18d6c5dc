#pragma once
#include "engine/SceneObject.h"
#include "net/records/PlayerRecords.h"
#include <array>
#include <memory>
#include <string_view>

namespace engine {
class BoxCollider;
class UILabel;
}
class ZRListViewShadow;

// The profile's numbers: the power breakdown (own player) and the combat statistics.
class PlayerDescView final : public engine::Cloneable<PlayerDescView> {
public:
    static constexpr std::array<std::string_view, 9> POWER_CAPTIONS { "common.power", "player.desc.totalpower", "player.desc.lordpower",
        "player.desc.trooppower", "player.desc.buildingpower", "player.desc.sciencepower", "player.desc.trappower",
        "player.desc.equipmentpower", "player.desc.dragonpower" };
    static constexpr std::array<std::string_view, 16> COMBAT_CAPTIONS { "player.desc.combatstats", "player.desc.battleswon",
        "player.desc.battleslost", "player.desc.attackswon", "player.desc.attackslost", "player.desc.defenseswon", "player.desc.defenseslost",
        "player.desc.victoryrate", "player.desc.scoutcount", "player.desc.troopskilled", "player.desc.troopslost", "player.desc.trapsdestroyed",
        "player.desc.trapslost", "player.desc.healedtroops", "player.desc.monsterskilled", "player.desc.campsitelevel" };

    engine::Weak<engine::SceneObject> Desc_power_panel, Desc_combat_panel, content;
    // The panel titles first, then a caption per value.
    std::array<engine::Weak<engine::UILabel>, 9> powerCaptions;
    std::array<engine::Weak<engine::UILabel>, 8> powerValues;
    std::array<engine::Weak<engine::UILabel>, 16> combatCaptions;
    std::array<engine::Weak<engine::UILabel>, 15> combatValues;
    engine::Weak<engine::BoxCollider> contentBox;
    engine::Weak<ZRListViewShadow> shadow;
    engine::Vector3 powerPanelAt {}, combatPanelAt {};
    bool isInitLocal { false };

    void SetOwn(bool own);
    void SetData(const ZRServer::ApiPlayerInfoVO& info, bool own);

    std::string_view TypeName() const override { return "PlayerDescView"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override { InitLocal(); }

private:
    void InitLocal();
    void MeasureShadow();
};
