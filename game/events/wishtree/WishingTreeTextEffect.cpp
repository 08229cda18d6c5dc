/*
 * Animates the text of a wish's yield as a chain of tweens. Play grows the amount, then either
 * fades straight away or first shows the critical rate through ShowCrit. PlayOff fades the whole
 * panel, and Dispose stops the tweens and destroys the object.
 */
#include "game/events/wishtree/WishingTreeTextEffect.h"
#include "content/LanguageManager.h"
#include "core/utils/ExtraMethods.h"
#include "engine/ReferenceMap.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include <string>

namespace {

// Right-to-left languages get a negative x scale, so a scale of 3 becomes (-3, 3, 3).
engine::Vector3 Grown(float scale)
{
    return { LanguageManager::isGameLangRTL() ? -scale : scale, scale, scale };
}

}

void WishingTreeTextEffect::Play(int32_t Obtain, int32_t Crit)
{
    auto label = lblObtain.Get();
    auto* object = label ? label->Object() : nullptr;
    if (!object)
        return;
    label->SetText(ExtraMethods::FormatWithComma(Obtain));
    engine::Weak<WishingTreeTextEffect> self(std::static_pointer_cast<WishingTreeTextEffect>(shared_from_this()));
    engine::Tweens::Scale(object->shared_from_this(), Grown(OBTAIN_SCALE), GROW_SECONDS)->SetEase(engine::Ease::OutCirc).OnComplete([self, Crit] {
        auto effect = self.Get();
        if (!effect)
            return;
        // A rate below 2 multiplies nothing and goes straight to the fade, while 2 shows "x2"
        // first.
        if (Crit < 2)
            effect->PlayOff();
        else
            effect->ShowCrit(Crit);
    });
    object->SetActive(true);
}

void WishingTreeTextEffect::ShowCrit(int32_t Crit)
{
    auto label = lblCrit.Get();
    auto* object = label ? label->Object() : nullptr;
    // A missing rate label must not break the chain, or the yield would never fade.
    if (!object) {
        PlayOff();
        return;
    }
    label->SetText("x" + std::to_string(Crit));
    auto o = object->shared_from_this();
    engine::Weak<WishingTreeTextEffect> self(std::static_pointer_cast<WishingTreeTextEffect>(shared_from_this()));
    // Growth and movement run together for the same time, so only the movement carries the
    // callback; on both, the fade would start twice.
    engine::Tweens::Scale(o, Grown(CRIT_SCALE), GROW_SECONDS)->SetEase(engine::Ease::OutCirc);
    engine::Tweens::LocalMove(o, CRIT_AT, GROW_SECONDS)->SetEase(engine::Ease::OutCirc).OnComplete([self] {
        if (auto effect = self.Get())
            effect->PlayOff();
    });
    object->SetActive(true);
}

void WishingTreeTextEffect::PlayOff()
{
    auto layer = panel.Get();
    if (!layer) {
        Dispose();
        return;
    }
    engine::Weak<engine::UIPanel> weakPanel(layer);
    engine::Weak<WishingTreeTextEffect> self(std::static_pointer_cast<WishingTreeTextEffect>(shared_from_this()));
    auto fade = engine::Tweens::To<float>([weakPanel] { auto p = weakPanel.Get(); return p ? p->Alpha() : 0.f; },
        [weakPanel](float a) { if (auto p = weakPanel.Get()) p->SetAlpha(a); }, 0.f, FADE_SECONDS);
    // Naming the panel as the target lets Dispose find this fade and kill it.
    fade->SetTarget(layer.get());
    fade->SetEase(engine::Ease::Linear).OnComplete([self] {
        if (auto effect = self.Get())
            effect->Dispose();
    });
}

// Tweens on the labels and the panel are killed before the object goes, so none keeps running on a
// destroyed target. Lost labels are skipped.
void WishingTreeTextEffect::Dispose()
{
    for (engine::SceneObject* o : { lblCrit.Get() ? lblCrit.Get()->Object() : nullptr, lblObtain.Get() ? lblObtain.Get()->Object() : nullptr })
        if (o)
            engine::Tweens::Kill(o);
    if (auto layer = panel.Get())
        engine::Tweens::Kill(layer.get());
    if (auto* object = Object())
        engine::SceneObject::Destroy(object->shared_from_this());
}

void WishingTreeTextEffect::RemapReferences(const engine::ReferenceMap& map)
{
    map.Remap(panel);
    map.Remap(lblCrit);
    map.Remap(lblObtain);
}
