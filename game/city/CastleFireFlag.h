#pragma once
#include "game/city/CollectionFlag.h"
#include <array>
#include <cstdint>
#include <string_view>

namespace engine {
class UISprite;
class UIWidget;
}

// The flag over a burning castle: up to seven fires that grow and brighten as the
// castle's durability falls; its button opens the durability dialog.
class CastleFireFlag final : public engine::Cloneable<CastleFireFlag, CollectionFlag> {
public:
    static constexpr int32_t FIRE_COUNT = 7;

    engine::Weak<engine::UIWidget> fire;
    std::array<engine::Weak<engine::UISprite>, FIRE_COUNT> fires;
    std::array<int, FIRE_COUNT> sizes {};
    int32_t preCount { -1 };

    // The base progress; then fires 0 to n, n = (1 - p) x 100 x 0.06667 to the nearest
    // (halves to even), never past the last of the seven.
    void SetPrecent(float percent) override;
    void OnClickCastleFire();

    std::string_view TypeName() const override { return "CastleFireFlag"; }
    const engine::MethodTable& Methods() const override;
    void Awake() override;
    void RemapReferences(const engine::ReferenceMap& map) override;
};
