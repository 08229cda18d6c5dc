/*
 * Turns a monster toward its attacker by picking an animator trigger from the two cells and
 * flipping the model's x scale when the attacker is on the left.
 */
#include "game/march/Monster.h"
#include "engine/ReferenceMap.h"
#include "engine/render/Animator.h"
#include <string>

namespace {

struct Attack {
    const char* trigger;
    bool mirrored;
};

Attack AttackFrom(int32_t startX, int32_t startY, int32_t x, int32_t y)
{
    // Attacker (3, 5) and monster (4, 5) give "attack" mirrored; attacker (5, 4) gives "attack_tr"
    // unmirrored.
    if (startX != x)
        return { startY < y ? "attack_tr" : "attack", startX < x };
    // In one column the rows alternate their offset, so the parity picks the side.
    const bool even = (int64_t { y } - startY) % 2 == 0;
    if (startY < y)
        return { even ? "attack_t" : "attack_tr", false };
    // Identical cells end here too: a difference of 0 is even, which gives "attack_b".
    return { even ? "attack_b" : "attack", false };
}

}

void Monster::ShowState(int32_t startX, int32_t startY, int32_t x, int32_t y, int32_t state)
{
    auto* object = Object();
    // Undoes the flip an earlier attack may have left, also on the way to idle.
    if (object)
        object->SetLocalScale({ 1, 1, 1 });
    auto anim = animator.Get();
    if (state == 0) {
        if (anim)
            anim->SetTrigger("idle");
        return;
    }
    const auto attack = AttackFrom(startX, startY, x, y);
    if (attack.mirrored && object)
        object->SetLocalScale({ -1, 1, 1 });
    if (anim)
        anim->SetTrigger(attack.trigger);
}

void Monster::RemapReferences(const engine::ReferenceMap& map) { map.Remap(animator); }
