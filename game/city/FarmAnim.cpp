/*
 * Alternates a field worker's animation between the set work state and idle. Each spell ends in a
 * delayed UpdateState, which flips currentState, plans the next call and fires the matching
 * trigger.
 */
#include "game/city/FarmAnim.h"
#include "engine/Random.h"
#include "engine/ReferenceMap.h"
#include "engine/render/Animator.h"
#include <string>

const engine::MethodTable& FarmAnim::Methods() const
{
    static const engine::MethodTable table = engine::MethodTable::Of<FarmAnim>(Component::Methods(), { { "UpdateState", &FarmAnim::UpdateState } });
    return table;
}

std::string_view FarmAnim::TriggerOf(AnimState s)
{
    switch (s) {
    case AnimState::mining:
        return "mining";
    case AnimState::cutting:
        return "cutting";
    default:
        return "idle";
    }
}

void FarmAnim::Fire()
{
    if (auto a = animator.Get())
        a->SetTrigger(std::string(TriggerOf(currentState)));
}

void FarmAnim::Begin()
{
    if (auto a = animator.Get())
        a->SetEnabled(true);
    currentState = state;
    Fire();
    // Start and OnEnable both come here, so a pending call is kept rather than doubled. The first
    // spell lasts walkTime with no random part.
    if (!IsInvoking("UpdateState"))
        Invoke("UpdateState", walkTime);
}

void FarmAnim::Start() { Begin(); }

void FarmAnim::OnEnable() { Begin(); }

void FarmAnim::OnDisable()
{
    if (auto a = animator.Get())
        a->SetEnabled(false);
    CancelInvoke("UpdateState");
}

void FarmAnim::UpdateState()
{
    CancelInvoke("UpdateState");
    if (currentState != AnimState::idle) {
        currentState = AnimState::idle;
        // With idleTime 5 and a draw of 3 the pause lasts 8 seconds.
        Invoke("UpdateState", idleTime + static_cast<float>(engine::Random::Range(1, 5)));
    } else {
        // If state is idle, currentState stays idle and this branch runs every time.
        currentState = state;
        Invoke("UpdateState", walkTime + static_cast<float>(engine::Random::Range(1, 10)));
    }
    Fire();
}

void FarmAnim::RemapReferences(const engine::ReferenceMap& map) { map.Remap(animator); }
