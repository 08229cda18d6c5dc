/*
 * Fades the dimmer in by playing one alpha tween forward, and out by playing the same 0 to 0.5
 * range in reverse.
 */
#include "ui/frame/ZRFrameMask.h"

namespace {
void Prepare(const std::shared_ptr<engine::TweenAlpha>& t)
{
    t->Duration = ZRFrameMask::DURATION;
    t->From = 0;
    t->To = ZRFrameMask::SHOWN_ALPHA;
}
}

void ZRFrameMask::Show()
{
    if (auto o = Object())
        o->SetActive(true);
    if (auto t = tween.Get()) {
        Prepare(t);
        t->PlayForward();
    }
}

void ZRFrameMask::Hide()
{
    if (auto t = tween.Get()) {
        Prepare(t);
        t->PlayReverse();
    }
}
