/*
 * Turns a dragon model by dragging and plays a random greeting on a tap. OnClick starts the
 * greeting and sets isAnimationPlaying, which blocks further taps; a delayed call by name to
 * playDragonIdle, timed by the clip's length, returns the model to idle and clears the flag.
 */
#include "game/dragon/SpinWithMouse.h"
#include "core/widgets/SceneUtilities.h"
#include "engine/Random.h"
#include "engine/render/Animator.h"
#include "engine/ui/UICamera.h"
#include <iterator>
#include <string>

namespace DragonGreeting {

namespace {
std::shared_ptr<engine::Animator> AnimatorOf(engine::SceneObject* model)
{
    if (!model)
        return nullptr;
    // An animator on the model itself wins over one among its children.
    auto animator = model->GetComponent<engine::Animator>();
    return animator ? animator : model->GetComponentInChildren<engine::Animator>(true);
}
}

float Play(engine::SceneObject* model)
{
    auto animator = AnimatorOf(model);
    if (!animator)
        return 0;
    const int pick = engine::Random::Range(0, static_cast<int>(std::size(TRIGGERS)));
    animator->SetTrigger(TRIGGERS[pick]);
    return Utils::GetClipLength(animator.get(), TRIGGERS[pick]);
}

void Idle(engine::SceneObject* model)
{
    if (auto animator = AnimatorOf(model))
        animator->SetTrigger(IDLE);
}

}

const engine::MethodTable& SpinWithMouse::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<SpinWithMouse>(Component::Methods(),
        { { "OnDrag", &SpinWithMouse::OnDrag }, { "OnClick", &SpinWithMouse::OnClick }, { "playDragonIdle", &SpinWithMouse::playDragonIdle } });
    return t;
}

void SpinWithMouse::Awake()
{
    if (auto* own = Object())
        m_own = own->shared_from_this();
}

void SpinWithMouse::OnDrag(engine::Vector2 delta)
{
    // Keeps the end of a drag from also counting as a tap.
    engine::UICamera::CancelPendingClick();
    auto turned = target.Get();
    if (!turned)
        turned = m_own.Get();
    if (!turned)
        return;
    // A drag of 40 to the right at speed 1 turns the model by -20 degrees.
    turned->SetLocalRotation(engine::Quaternion::Euler(0, delta.x * -0.5f * speed, 0) * turned->LocalRotation());
}

void SpinWithMouse::OnClick()
{
    if (isAnimationPlaying || !target.Get())
        return;
    playDragonAnimation();
}

void SpinWithMouse::playDragonAnimation()
{
    auto model = target.Get();
    if (!model)
        return;
    isAnimationPlaying = true;
    // Without an animator the delay is 0, so the flag is still cleared.
    Invoke("playDragonIdle", DragonGreeting::Play(model.get()));
}

void SpinWithMouse::playDragonIdle()
{
    DragonGreeting::Idle(target.Get().get());
    isAnimationPlaying = false;
}
