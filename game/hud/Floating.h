#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include <array>
#include <cstdint>
#include <string_view>

namespace engine {
class UISprite;
}
class MiniMapView;
class PlayerLevelupView;
class ResQuickGetListView;

// The HUD's floating layer: the resource quick-get panel, the level-up panel, the mini
// map, and eight arrows toward the nearest live view point of the fog while no displayed
// cell is in view. GotoFogViewPoint (bound to a control) jumps the map there.
class Floating final : public engine::Component {
public:
    static constexpr int32_t FOG_TOP_LEFT = 0;
    static constexpr int32_t FOG_TOP = 1;
    static constexpr int32_t FOG_TOP_RIGHT = 2;
    static constexpr int32_t FOG_LEFT = 3;
    static constexpr int32_t FOG_RIGHT = 4;
    static constexpr int32_t FOG_BOTTOM_LEFT = 5;
    static constexpr int32_t FOG_BOTTOM = 6;
    static constexpr int32_t FOG_BOTTOM_RIGHT = 7;
    static constexpr int32_t ARROW_COUNT = 8;
    static constexpr int32_t NOT_FOUND = -1;

    engine::Weak<ResQuickGetListView> resQuickGet;
    engine::Weak<PlayerLevelupView> playerLevelup;
    engine::Weak<MiniMapView> miniMapView;
    std::array<engine::Weak<engine::UISprite>, ARROW_COUNT> fogArrows;
    engine::Weak<engine::SceneObject> fogArrowContent;
    // The view point the arrow leads to, local to the player's kingdom.
    int32_t localX { NOT_FOUND };
    int32_t localY { NOT_FOUND };

    // The map centre (world cell) moved with the last drag at angle degrees: the arrow of
    // that direction shows when a view point lies the other way.
    void ShowFogArrow(int32_t wX, int32_t wY, float angle);
    // Whether a live view point lies within the direction window seen from (wX, wY); the
    // nearest becomes the jump target. Arrow FOG_LEFT's window wraps round ±180°.
    bool FindViewPoint(int32_t index, int32_t wX, int32_t wY, float minAngle, float maxAngle);
    void ShowFogArrow();
    void HideFogArrow();
    void HideFogArrowList();
    void GotoFogViewPoint();

    // The arrow and search window of a drag angle.
    struct Direction {
        int32_t arrow;
        float minAngle, maxAngle;
    };
    static Direction DirectionOf(float angle);
    // The arrow as drawn in a right-to-left language.
    static int32_t Mirrored(int32_t arrow);

    std::string_view TypeName() const override { return "Floating"; }
    const engine::MethodTable& Methods() const override;
    bool WantsUpdate() const override { return false; }
    void Start() override;
};
