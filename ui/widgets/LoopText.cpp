/*
 * Scrolls a label by chaining tweens: Play measures the label and starts the first pass, and each
 * pass, on completing, jumps the label to the restart point and starts the next. Stop breaks the
 * chain by killing the tween.
 */
#include "ui/widgets/LoopText.h"
#include "engine/ReferenceMap.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UILabel.h"

const engine::MethodTable& LoopText::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<LoopText>(Component::Methods(), {
        { "Play", &LoopText::Play },
        { "Stop", &LoopText::Stop },
    });
    return t;
}

void LoopText::Play()
{
    auto text = label.Get();
    if (!text)
        return;
    auto* o = text->Object();
    // One scroll at a time, should Play come twice.
    engine::Tweens::Kill(static_cast<const void*>(o));
    // The width is measured here once and carried through the later passes.
    const float w = static_cast<float>(text->Width());
    const auto start = o->LocalPosition();
    pos = { -w, start.y, start.z };
    const engine::Vector3 restart { tail + offset, start.y, start.z };
    // Distance over speed: from x 100 with width 200 the label travels 300 units in 5 s.
    duration = (start.x + w) / SPEED;
    Pass(restart, w);
}

void LoopText::Pass(engine::Vector3 restart, float width)
{
    auto text = label.Get();
    if (!text)
        return;
    auto object = text->ObjectPtr();
    auto move = engine::Tweens::LocalMove(object, pos, duration);
    move->SetEase(engine::Ease::Linear);
    // Weak references keep the endless chain from holding a destroyed label or component alive.
    std::weak_ptr<LoopText> self = std::static_pointer_cast<LoopText>(shared_from_this());
    engine::Weak<engine::SceneObject> moved(object);
    move->OnComplete([self, moved, restart, width] {
        auto loop = self.lock();
        auto o = moved.Get();
        if (!loop || loop->IsDestroyed() || !o)
            return;
        o->SetLocalPosition(restart);
        // Later passes start from restart.x, so the time is worked out again: width 200 and
        // restart.x 5 give 205 / 60, about 3.4 s.
        loop->duration = (width + restart.x) / SPEED;
        loop->Pass(restart, width);
    });
}

void LoopText::Stop()
{
    auto text = label.Get();
    if (!text)
        return;
    auto* o = text->Object();
    o->SetLocalPosition({ 0, 0, 0 });
    engine::Tweens::Kill(static_cast<const void*>(o));
}

void LoopText::RemapReferences(const engine::ReferenceMap& map) { map.Remap(label); }
