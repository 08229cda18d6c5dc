#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace engine {
class SpriteRenderer;
}

// The castle picture of a level, put together from sprite pieces: a level shows the
// pieces its list names (matched by object name) with the texture of its level range.
class CastleSlot final : public engine::Component {
public:
    static constexpr int32_t MAX_LEVEL = 40;
    using Pieces = std::vector<engine::Weak<engine::SpriteRenderer>>;

    // level1 to level40: levels[n - 1] holds the pieces of castle level n (set in the template).
    std::array<Pieces, MAX_LEVEL> levels;
    // Every sprite renderer below the slot, inactive ones included; collected when created.
    std::vector<engine::Weak<engine::SpriteRenderer>> rendererList;
    // Castle level 1 to 40 to its pieces; built when created.
    std::map<int32_t, const Pieces*> dic;

    void ShowLevel(int32_t level);
    void HideLevel();
    void UpdateColor(engine::Color color);
    // The texture folder of a level's pieces; empty outside 1 to 40.
    static std::string GetPathByLevel(int32_t level);

    void Awake() override;
    std::string_view TypeName() const override { return "CastleSlot"; }
    bool WantsUpdate() const override { return false; }

private:
    bool created { false };
};
