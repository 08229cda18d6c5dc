#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include <cstdint>
#include <memory>
#include <string_view>

namespace engine {
class Animator;
}
namespace ZRClient {
struct MonsterVO;
}

// The component on a monster model: its record and its animator, turned toward an attack.
class Monster final : public engine::Cloneable<Monster> {
public:
    std::shared_ptr<ZRClient::MonsterVO> monsterVO;
    engine::Weak<engine::Animator> animator;

    // Scale one, then "idle" for state 0, else the attack trigger for the direction from
    // the monster's cell (x, y) to the attacker's (startX, startY), mirrored from the left.
    void ShowState(int32_t startX, int32_t startY, int32_t x, int32_t y, int32_t state);

    std::string_view TypeName() const override { return "Monster"; }
    void RemapReferences(const engine::ReferenceMap& map) override;
    bool WantsUpdate() const override { return false; }
};
