#include "game/map/MapSelectAnim.h"
#include "engine/SceneObject.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"

void MapSelectAnim::OnEnable()
{
    auto* object = Object();
    if (!object)
        return;
    auto self = object->shared_from_this();
    // A pulse left from the last time it was shown would fight the new one.
    engine::Tweens::Kill(self);
    engine::Tweens::Scale(self, { scale, scale, scale }, time)->SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Restart);
    if (auto renderer = object->GetComponent<engine::Renderer>())
        if (auto material = renderer->Material()) {
            engine::Tweens::Kill(material);
            engine::Tweens::MaterialColor(material, { 1, 1, 1, alpha }, time)->SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Restart);
        }
}
