/*
 * Drives the icon from the state of its translator. RefreshUI is the entry point: it hides the
 * icon, starts the spin or stops it, depending on what the translator reports. Two named timers
 * run during a translation, one turning the ring and one giving up, and both resolve through the
 * method table.
 */
#include "game/social/chat/TranslationIcon.h"
#include "core/utils/ExtraMethods.h"
#include "engine/ReferenceMap.h"

namespace {

// FFADB2.
constexpr engine::Color SHOWN { 255 / 255.0f, 173 / 255.0f, 178 / 255.0f, 1 };

}

const engine::MethodTable& TranslationIcon::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<TranslationIcon>(Component::Methods(), {
        { "LoopAnimation", &TranslationIcon::LoopAnimation },
        { "TranslationTimeOut", &TranslationIcon::TranslationTimeOut },
        { "OnClickSelf", &TranslationIcon::OnClickSelf },
    });
    return t;
}

void TranslationIcon::RemapReferences(const engine::ReferenceMap& map)
{
    map.Remap(circle);
    map.Remap(ico_state);
}

void TranslationIcon::RefreshUI()
{
    auto* o = Object();
    if (!o)
        return;
    if (!Itranslator || !Itranslator->canTranslation()) {
        if (o->ActiveSelf())
            o->SetActive(false);
        return;
    }
    if (!o->ActiveSelf())
        o->SetActive(true);
    // Coloured before the branch below, because the translating case returns early.
    UpdateTranslationState();
    if (Itranslator->isTranslating()) {
        PlayAnimation();
        return;
    }
    if (IsInvoking("LoopAnimation"))
        CancelInvoke("LoopAnimation");
    CancelInvoke("TranslationTimeOut");
    if (auto ring = circle.Get())
        ExtraMethods::Reset(ring->Object());
}

void TranslationIcon::UpdateTranslationState()
{
    if (auto glyph = ico_state.Get())
        glyph->SetColor(Itranslator && Itranslator->isShowTranslation() ? SHOWN : engine::Color::White());
}

void TranslationIcon::PlayAnimation()
{
    // Cancelled before starting, so repeated refreshes during one translation do not stack timers.
    // Each refresh also starts the TIME_OUT wait afresh.
    if (IsInvoking("LoopAnimation"))
        CancelInvoke("LoopAnimation");
    InvokeRepeating("LoopAnimation", LOOP_DELAY, LOOP_PERIOD);
    CancelInvoke("TranslationTimeOut");
    Invoke("TranslationTimeOut", TIME_OUT);
}

void TranslationIcon::TranslationTimeOut()
{
    // Cleared before RefreshUI, which would otherwise still see a translation under way and start
    // both timers again.
    if (Itranslator)
        Itranslator->isTranslating(false);
    RefreshUI();
}

void TranslationIcon::LoopAnimation()
{
    auto ring = circle.Get();
    if (!ring || !ring->Object())
        return;
    auto* o = ring->Object();
    // Each call adds -4.5 degrees, so 80 calls at 0.025 seconds make a full turn in 2 seconds.
    o->SetLocalRotation(o->LocalRotation() * engine::Quaternion::Euler(0, 0, LOOP_STEP));
}
