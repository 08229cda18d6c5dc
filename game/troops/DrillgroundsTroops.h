#pragma once
#include "content/tables/TroopTypeConstants.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "game/troops/TroopVO.h"
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

// The city's troops standing in formation on the drill grounds: one group of figures a
// kind, a row more for every started 200 troops of the kind, up to the formation's size.
// New figures march in with a fade, a short move and a trail; the others fade again.
class DrillgroundsTroops final : public engine::Cloneable<DrillgroundsTroops> {
public:
    struct Pos {
        float x, z;
    };

    static constexpr int32_t ARMORED_ROW_MAX = 6, ARCHER_ROW_MAX = 9, CAVALRY_ROW_MAX = 6, CHARIOT_ROW_MAX = 3;
    static constexpr int32_t TROOPS_PER_ROW = 200;
    static constexpr float UPDATE_DELAY = 0.88f;
    static constexpr float ARCHER_DELAY = 0.3f, CAVALRY_DELAY = 0.6f, CHARIOT_DELAY = 0.9f;
    static constexpr float TRAIL_DELAY = 0.6f;
    static constexpr std::string_view TRAIL = "trail";

    // Figure i of a formation stands at row i of its table; rows of three (chariots one)
    // run in the table's order.
    static constexpr std::array<Pos, 18> ARMORED_POS { { { 7.6f, -5.5f }, { -15.8f, -15 }, { -39.2f, -24.5f }, { 39.9f, -22.6f },
        { 16.5f, -32.1f }, { -6.9f, -41.6f }, { 71.9f, -38.4f }, { 48.5f, -47.9f }, { 25.1f, -57.4f }, { 134.1f, -70 },
        { 111.1f, -79.5f }, { 87.1f, -89 }, { 166.4f, -87 }, { 142.4f, -96.5f }, { 119.4f, -106 }, { 199.1f, -102 },
        { 175.1f, -111.5f }, { 152.1f, -121 } } };
    static constexpr std::array<Pos, 27> ARCHER_POS { { { 202, -91 }, { 177, -103 }, { 152, -116 }, { 231, -104 }, { 206, -116 },
        { 181, -129 }, { 258, -119 }, { 233, -131 }, { 208, -143 }, { 317, -148 }, { 292, -160 }, { 267, -173 }, { 346, -161 },
        { 321, -173 }, { 296, -186 }, { 373, -176 }, { 348, -188 }, { 323, -200 }, { 88, -155 }, { 63, -167 }, { 38, -179 },
        { 116, -168 }, { 91, -180 }, { 66, -192 }, { 144, -182 }, { 119, -195 }, { 94, -207 } } };
    static constexpr std::array<Pos, 18> CAVALRY_POS { { { -9.5f, -4.4f }, { -43.2f, -21.8f }, { -76.9f, -39.2f }, { 43.1f, -30.3f },
        { 9.4f, -47.7f }, { -24.3f, -65.1f }, { 95.7f, -56.4f }, { 62, -73.8f }, { 28.3f, -91.2f }, { -146.9f, -73.5f },
        { -180.6f, -90.9f }, { -214.3f, -108.3f }, { -94.3f, -99.4f }, { -128, -116.8f }, { -161.7f, -134.2f }, { -41.7f, -125.5f },
        { -75.4f, -142.9f }, { -109.1f, -160.3f } } };
    static constexpr std::array<Pos, 3> CHARIOT_POS { { { -11.4f, -5.7f }, { -93.15f, -46.7f }, { -174.9f, -87.7f } } };

    // One figure of each kind; copied under the kind's group.
    engine::Weak<engine::SceneObject> armoredTemplate, archerTemplate, cavalryTemplate, chariotTemplate;
    // The figures of each kind, in creation order.
    engine::Weak<engine::SceneObject> armoredGroup, archerGroup, cavalryGroup, chariotGroup;
    // The troop count each formation was last built for.
    int32_t armoredPreCount { 0 }, archerPreCount { 0 }, cavalryPreCount { 0 }, chariotPreCount { 0 };
    // The city's troop records with a count above 0, as the last update took them.
    std::vector<ZRClient::TroopPtr> troops;

    // updateTroops after UPDATE_DELAY.
    void delayUpdateTroops();
    // Takes the city's troops, then builds the armoured formation at once and the archers,
    // cavalry and chariots 0.3, 0.6 and 0.9 s later.
    void updateTroops();
    void updateArmored();
    void updateArcher();
    void updateCavalry();
    void updateChariot();
    void showArmoreds(int32_t count);
    void showArchers(int32_t count);
    void showCavalrys(int32_t count);
    void showChariots(int32_t count);
    // A new figure of the kind under its group: transform reset, active.
    std::shared_ptr<engine::SceneObject> getArmored();
    std::shared_ptr<engine::SceneObject> getArcher();
    std::shared_ptr<engine::SceneObject> getCavalry();
    std::shared_ptr<engine::SceneObject> getChariot();
    // Hides the trails of the group's figures.
    void resetGroup(const engine::SceneObject& group);
    void resetChildren(const engine::SceneObject& figure);
    // The entry: fade and move from the start, the trail 0.6 s later.
    void playEffect1(const engine::SceneObject& figure);
    // The fade from the start.
    void playEffect(const engine::SceneObject& figure);

    std::string_view TypeName() const override { return "DrillgroundsTroops"; }
    const engine::MethodTable& Methods() const override;
    bool WantsUpdate() const override { return false; }
    void RemapReferences(const engine::ReferenceMap& map) override;
    void Start() override;
    void OnDestroy() override;

private:
    struct Formation {
        TroopTypeConstants type;
        int32_t perRow, rowMax;
        std::span<const Pos> positions;
        engine::Weak<engine::SceneObject> DrillgroundsTroops::*templ;
        engine::Weak<engine::SceneObject> DrillgroundsTroops::*group;
        int32_t DrillgroundsTroops::*preCount;
    };
    static const Formation ARMORED, ARCHER, CAVALRY, CHARIOT;

    void UpdateFormation(const Formation& formation);
    void Show(const Formation& formation, int32_t count);
    std::shared_ptr<engine::SceneObject> Get(const Formation& formation);
};

// On each figure template: hides the figure's trail a moment after its move ends.
class DrillgroundsTroop final : public engine::Cloneable<DrillgroundsTroop> {
public:
    static constexpr float TRAIL_HIDE_DELAY = 0.2f;

    // While the figure is active in the hierarchy, gameObject goes off 0.2 s later.
    void onPositionTweenFinished(std::shared_ptr<engine::SceneObject> gameObject);

    std::string_view TypeName() const override { return "DrillgroundsTroop"; }
    bool WantsUpdate() const override { return false; }
};
