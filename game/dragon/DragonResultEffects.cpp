/*
 * Runs the shared opening of the result dialogs: tweens are rewound and replayed, and coroutines
 * on the calling view hide the title and the glow later.
 */
#include "game/dragon/DragonResultEffects.h"
#include "engine/Component.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenColor.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/UITweener.h"
#include "engine/ui/UILabel.h"

namespace DragonResultEffects {

void Replay(engine::UITweener* tween)
{
    if (!tween)
        return;
    tween->ResetToBeginning();
    tween->PlayForward();
}

// The handle is taken by value because the body resumes after the caller has returned. Being weak,
// it lets the object die during the wait, and then nothing is hidden.
engine::Routine HideAfter(engine::Weak<engine::SceneObject> object, float seconds)
{
    co_await engine::WaitSeconds(seconds);
    if (auto o = object.Get())
        o->SetActive(false);
}

void PlayOpening(engine::Component& view, const engine::Weak<engine::TweenColor>& title, const engine::Weak<engine::SceneObject>& back)
{
    if (auto t = title.Get()) {
        t->ObjectPtr()->SetActive(true);
        Replay(t.get());
        view.StartCoroutine(HideAfter(t->ObjectPtr(), 1.0f));
    }
    if (auto b = back.Get())
        b->SetActive(true);
    view.StartCoroutine(HideAfter(back, 2.5f));
}

void PopValue(const engine::Weak<engine::UILabel>& value, const std::string& text)
{
    if (auto label = value.Get()) {
        const auto object = label->ObjectPtr();
        object->SetActive(true);
        label->SetText(text);
        // A label without one of these tweens still shows its text, since Replay accepts null.
        Replay(object->GetComponent<engine::TweenPosition>().get());
        Replay(object->GetComponent<engine::TweenAlpha>().get());
    }
}

}
