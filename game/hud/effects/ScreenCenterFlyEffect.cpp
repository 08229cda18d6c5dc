/*
 * Shows experience and power changes as lines on one icon, then sends particles from each gained
 * line to its place in the HUD. expPowerFly starts a coroutine that waits, creates the icon, fills
 * its lines and starts one further coroutine per gain. That one waits again, spawns the particles
 * and tweens them to their target. The object's name carries the kind of gain to the finish
 * handler, which picks the notification by it and destroys the object.
 */
#include "game/hud/effects/ScreenCenterFlyEffect.h"
#include "ui/widgets/ViewEvents.h"
#include "core/mvc/DefaultNotication.h"
#include "core/utils/Translate.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/hud/Chrome.h"
#include "game/hud/ZRAvatar.h"
#include "game/hud/ZRResource.h"
#include "game/hud/effects/ExpPowerFlyIcon.h"
#include "game/items/ItemProxy.h"
#include <string>

namespace {

constexpr float PARTICLE_WAIT = 1, PARTICLE_STAGGER = 0.1f;
constexpr float PARTICLE_TIME_PER_UNIT = 0.5f;
constexpr int VALUE_GAP = 8;

// One line: caption, signed amount in the gain or loss colour.
void FillLine(engine::UILabel* caption, engine::UILabel* value, std::string_view key, int64_t change)
{
    if (caption)
        caption->SetText(ZR::Translate(key));
    if (!value)
        return;
    // to_string already writes the minus sign, so only a gain needs one added: 5 becomes "+5", -5
    // stays "-5".
    value->SetText(change > 0 ? "+" + std::to_string(change) : std::to_string(change));
    if (auto items = ItemProxy::Instance())
        change > 0 ? items->setAddTextColor(*value) : items->setSubTextColor(*value);
}

// The amount right of its caption.
void PlaceValue(engine::UILabel* caption, engine::UILabel* value)
{
    if (!caption || !value)
        return;
    const engine::Vector3 at = caption->Object()->LocalPosition();
    // Positions are taken as widget centres, so half of each width is added. A caption at -20 with
    // width 40 and a value of width 30 give -20 + 20 + 15 + 8 = 23: the value begins at 8, a gap
    // of 8 after the caption's end at 0.
    const int x = static_cast<int>(at.x) + caption->Width() / 2 + value->Width() / 2 + VALUE_GAP;
    value->Object()->SetLocalPosition({ static_cast<float>(x), value->Object()->LocalPosition().y, 0 });
}

}

void ScreenCenterFlyEffect::expPowerFly(int64_t diffExp, int64_t diffPower)
{
    if (diffExp == 0 && diffPower == 0)
        return;
    // The last argument is the number of lines shown; a single line is placed in the middle.
    StartCoroutine(expPowerFlying(diffExp, diffPower, diffExp != 0 && diffPower != 0 ? 2 : 1));
}

std::shared_ptr<FlyIcon> ScreenCenterFlyEffect::flyTween(engine::Vector3 resPos, engine::Vector3 desPos, const std::string& sprite)
{
    return collectResTween(resPos, desPos, duration, sprite, nullptr, ICON_SIZE, 0, false, false, false, 0);
}

engine::Routine ScreenCenterFlyEffect::expPowerFlying(int64_t diffExp, int64_t diffPower, int32_t count)
{
    co_await engine::WaitSeconds(SHOW_DELAY);
    // Both positions are equal, so the icon stays in place. The cast gives null if no icon came
    // back or it is of another type, and then nothing is filled in.
    const auto icon = std::dynamic_pointer_cast<ExpPowerFlyIcon>(collectResTween(FROM_POS, TO_POS, duration, {}, nullptr, ICON_SIZE, 0, false, false, false, 0));
    if (!icon)
        co_return;
    const auto exp = icon->exp.Get();
    const auto power = icon->power.Get();
    bool particle = false;
    if (diffPower != 0) {
        FillLine(icon->powerLabel.Get().get(), icon->powerValue.Get().get(), "common.power", diffPower);
        ViewEvents::SetActive(power.get(), true);
        if (power)
            power->SetLocalPosition(count == 1 ? MIDDLE_LOCAL_POS : POWER_LOCAL_POS);
        // Only one of the two values changed, so the other line is hidden.
        if (count == 1)
            ViewEvents::SetActive(exp.get(), false);
        // Only a gain sends particles; a loss just shows its line. The sprite's name and world
        // position are passed on now, so the later flight does not depend on the icon still
        // existing.
        if (const auto sprite = icon->powerSprite.Get(); diffPower > 0 && sprite) {
            StartCoroutine(collectionExpPower(sprite->SpriteName(), sprite->Object()->Position(), 0));
            particle = true;
        }
    }
    if (diffExp != 0) {
        FillLine(icon->expLabel.Get().get(), icon->expValue.Get().get(), "common.xp", diffExp);
        ViewEvents::SetActive(exp.get(), true);
        if (exp)
            exp->SetLocalPosition(count == 1 ? MIDDLE_LOCAL_POS : EXP_LOCAL_POS);
        if (count == 1)
            ViewEvents::SetActive(power.get(), false);
        // If power particles are on their way too, these start 0.1 seconds later, after 1.1
        // seconds instead of 1.
        if (const auto sprite = icon->expSprite.Get(); diffExp > 0 && sprite)
            StartCoroutine(collectionExpPower(sprite->SpriteName(), sprite->Object()->Position(), particle ? 1 : 0));
    }
    // Comes after both lines are filled, so that widths which follow the text are up to date.
    PlaceValue(icon->expLabel.Get().get(), icon->expValue.Get().get());
    PlaceValue(icon->powerLabel.Get().get(), icon->powerValue.Get().get());
    if (auto fade = icon->alpha.Get()) {
        fade->Duration = duration;
        fade->PlayForward();
    }
}

// The name and position are taken by value because the coroutine uses them after its wait, when a
// reference to the caller's data could be dangling.
engine::Routine ScreenCenterFlyEffect::collectionExpPower(std::string spriteName, engine::Vector3 position, int32_t i)
{
    co_await engine::WaitSeconds(PARTICLE_WAIT + PARTICLE_STAGGER * static_cast<float>(i));
    // Looked up after the wait, as the HUD may have changed or gone in the meantime.
    const auto hud = HUD();
    engine::SceneObject* root = hud ? hud->Object() : nullptr;
    if (!collectParticle || !root)
        co_return;
    auto object = engine::SceneObject::Instantiate(*collectParticle, root->shared_from_this());
    if (!object)
        co_return;
    object->SetLocalPosition({});
    object->SetLocalRotation(engine::Quaternion::Identity());
    object->SetLocalScale(engine::Vector3::One());

    // The sprite name alone decides the kind: "ico_xp" means experience, any other name is treated
    // as power. Tint, object name and target all follow from it.
    const bool xp = spriteName == "ico_xp";
    object->SetName(std::string(xp ? XP_PARTICLES : POWER_PARTICLES));
    const engine::Color tint = xp ? engine::Color { 164 / 255.0f, 134 / 255.0f, 1, 1 } : engine::Color { 0, 199 / 255.0f, 1, 1 };
    for (const auto& emitter : object->GetComponentsInChildren<engine::ParticleSystem>(true)) {
        engine::Color colour = tint;
        // Only the colour is replaced; each emitter keeps the transparency set in the template.
        colour.a = emitter->StartColor().a;
        emitter->SetStartColor(colour);
    }
    engine::SceneObject* target = nullptr;
    if (xp) {
        const auto avatar = hud->avatar.Get();
        const auto ico = avatar ? avatar->avatarIco.Get() : nullptr;
        target = ico ? ico->Object() : nullptr;
    } else {
        const auto bar = hud->resource.Get();
        const auto label = bar ? bar->lblPower.Get() : nullptr;
        target = label ? label->Object() : nullptr;
    }
    const engine::Vector3 to = WorldPosition(target);
    // The time grows with the distance, half a second per unit: a flight of 4 units takes 2
    // seconds.
    auto move = engine::UITweener::Begin<engine::TweenPosition>(object, PARTICLE_TIME_PER_UNIT * (to - position).Magnitude());
    // At half of the time only 15 percent of the way is covered, so the particles set off slowly
    // and speed up toward the target.
    move->AnimationCurve.AddKey(0.5f, 0.15f);
    for (int k = 0; k < static_cast<int>(move->AnimationCurve.Keys().size()); ++k)
        move->AnimationCurve.SmoothTangents(k, 0.5f);
    // Both ends are world positions, while the object hangs under the HUD root.
    move->WorldSpace = true;
    move->From = position;
    move->To = to;
    // Weak handles, so the callback stored on the tween keeps neither the particles nor this
    // effect alive; if one of them is gone on arrival, it does nothing.
    const engine::Weak<engine::SceneObject> particles(object);
    const engine::Weak<ScreenCenterFlyEffect> self(std::static_pointer_cast<ScreenCenterFlyEffect>(shared_from_this()));
    move->AddOnFinished([particles, self] {
        if (auto effect = self.Get(); effect && particles.Get())
            effect->ScreenCenterEffectTweenFinished(particles.Get());
    });
    move->PlayForward();
}

void ScreenCenterFlyEffect::ScreenCenterEffectTweenFinished(const std::shared_ptr<engine::SceneObject>& ob)
{
    if (!ob)
        return;
    // Has to compare against the same name that collectionExpPower gave the object; any other name
    // counts as power.
    DefaultNotication::Send(ob->Name() == XP_PARTICLES ? DefaultNotication::COLLECT_XP_EFFECT : DefaultNotication::COLLECT_POWER_EFFECT);
    engine::SceneObject::Destroy(ob);
}
