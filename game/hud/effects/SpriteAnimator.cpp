/*
 * Plays a sprite list as an endless coroutine that shows one sprite, waits and moves on. Play
 * replaces the running coroutine, so at most one chain drives the renderer.
 */
#include "game/hud/effects/SpriteAnimator.h"
#include "engine/ReferenceMap.h"

namespace ZR::Anim {

void SpriteAnimator::RemapReferences(const engine::ReferenceMap& map) { map.Remap(spriteRenderer); }

void SpriteAnimator::Start()
{
    if (auto* self = Object())
        spriteRenderer = self->GetComponent<engine::SpriteRenderer>();
    if (bPlayOnStart)
        Play(iPlayOnStartIndex);
}

void SpriteAnimator::Play(int32_t i)
{
    StopAllCoroutines();
    // On an inactive object nothing is started, and the old chain has already been stopped.
    if (Object() && Object()->ActiveInHierarchy())
        StartCoroutine(Steps(i));
}

void SpriteAnimator::Stop() { StopAllCoroutines(); }

std::shared_ptr<engine::Sprite> SpriteAnimator::Playing() const
{
    // Still gives the last sprite after Stop; the upper check covers a list that has become
    // shorter since.
    return iLastAnimation >= 0 && static_cast<size_t>(iLastAnimation) < animList.size() ? animList[static_cast<size_t>(iLastAnimation)] : nullptr;
}

engine::Routine SpriteAnimator::Steps(int32_t i)
{
    // A rate of 0 or below shows the sprite and never steps.
    for (;;) {
        // Does the wrapping: with three sprites index 3 becomes 0, and so does a negative start
        // index.
        if (i < 0 || static_cast<size_t>(i) >= animList.size())
            i = 0;
        if (!animList.empty()) {
            if (auto renderer = spriteRenderer.Get())
                renderer->SetSprite(animList[static_cast<size_t>(i)]);
            iLastAnimation = i;
        }
        if (fps <= 0)
            co_return;
        // The rate is read anew for each step, so a change applies from the next wait; 20 gives
        // 0.05 seconds per sprite.
        co_await engine::WaitSeconds(1.f / static_cast<float>(fps));
        ++i;
    }
}

}
