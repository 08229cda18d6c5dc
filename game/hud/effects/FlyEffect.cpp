/*
 * Creates one icon under the HUD root and launches its flight by configuring the tweens the icon's
 * template carries. collectResTween picks the picture, gives the main tween its path, duration and
 * delay, and fits the bend, spin and shrink into that same duration. Callers launch a group by
 * calling it with a rising index i, which staggers the starts and alternates bend and spin.
 * getDuration offers a duration that grows with distance.
 */
#include "game/hud/effects/FlyEffect.h"
#include "content/LanguageManager.h"
#include "content/sound/SoundManager.h"
#include "core/services/IChrome.h"
#include "core/services/Service.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/TweenRotation.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/hud/Chrome.h"
#include "game/hud/effects/FlyIcon.h"
#include <cmath>

namespace {

// The scale an icon starts at: normal size at orthographic size 10. A camera without a
// usable size starts it at normal size.
float StartScale(float orthographicSize)
{
    // Size 5 gives 2 and size 20 gives 0.5; a zero, negative or NaN size fails the test below and
    // yields 1.
    const float k = 10.0f / orthographicSize;
    return orthographicSize > 0 && std::isfinite(k) ? k : 1.0f;
}

}

float FlyEffect::getDuration(engine::Vector3 resPos, engine::Vector3 desPos)
{
    const float d = (desPos - resPos).Magnitude();
    // Linear between the two lengths: a distance of 1.6 lies halfway from 0.2 to 3, so it takes
    // 1.1 seconds. Results outside 0.6 to 1.6 seconds are clamped below.
    const float t = DURATION_TIME_MIN
        + (d - DURATION_LENGTH_MIN) / (DURATION_LENGTH_MAX - DURATION_LENGTH_MIN) * (DURATION_TIME_MAX - DURATION_TIME_MIN);
    if (t > DURATION_TIME_MAX)
        return DURATION_TIME_MAX;
    return t < DURATION_TIME_MIN ? DURATION_TIME_MIN : t;
}

std::shared_ptr<Chrome> FlyEffect::HUD() { return std::dynamic_pointer_cast<Chrome>(Service<IChrome>::Get()); }

engine::Vector3 FlyEffect::WorldPosition(const engine::SceneObject* object) { return object ? object->Position() : engine::Vector3 {}; }

void FlyEffect::PlaySound(std::string_view name)
{
    if (auto* sounds = SoundManager::Find())
        sounds->PlaySound(name);
}

std::shared_ptr<FlyIcon> FlyEffect::collectResTween(engine::Vector3 resPos, engine::Vector3 desPos, float duration, const std::string& spriteName,
    const std::shared_ptr<engine::Texture>& texture, float orthographicSize, int32_t i, bool isRotation, bool isBezier, bool isDelay, float delaySpace)
{
    const auto hud = HUD();
    engine::SceneObject* root = hud ? hud->Object() : nullptr;
    if (!flyIcon || !root)
        return nullptr;
    // Sideways: the flight crossed with the flight lifted along z, zero when both points
    // share x and y.
    const engine::Vector3 flight = desPos - resPos;
    // Only the z lift survives the cross product, so a flight along +x gives (0, -1, 0).
    const engine::Vector3 n = engine::Vector3::Cross(flight, desPos + engine::Vector3 { 0, 0, 10 } - resPos).Normalized();

    auto object = engine::SceneObject::Instantiate(*flyIcon, root->shared_from_this());
    auto icon = object ? object->GetComponent<FlyIcon>() : nullptr;
    if (!icon)
        return nullptr;
    object->SetLocalPosition({});
    object->SetLocalRotation(engine::Quaternion::Identity());
    object->SetLocalScale(engine::Vector3::One());

    const bool rtl = LanguageManager::isGameLangRTL();
    const auto sprite = icon->sprite.Get();
    const auto picture = icon->texture.Get();
    engine::SceneObject* visual = nullptr;
    bool mirrored = false;
    // A sprite name wins over a texture; with neither, visual stays null and the icon flies
    // without spin or shrink.
    if (!spriteName.empty()) {
        if (picture)
            picture->Object()->SetActive(false);
        if (sprite) {
            sprite->Object()->SetActive(true);
            sprite->SetSpriteName(spriteName);
            visual = sprite->Object();
        }
    } else if (texture) {
        if (picture) {
            picture->Object()->SetActive(true);
            picture->SetMainTexture(texture);
            visual = picture->Object();
            if (rtl) {
                picture->Object()->SetLocalScale({ -1, 1, 1 });
                // The shrink tween below sets the whole scale, so it has to carry this flip or it
                // would undo it.
                mirrored = true;
            }
        }
        if (sprite)
            sprite->Object()->SetActive(false);
    }

    const auto main = icon->tweenPositionMain.Get();
    if (main) {
        main->WorldSpace = true;
        main->Duration = duration;
        main->From = resPos;
        main->To = desPos;
        // Icon 0 already waits one step: with a spacing of 0.1, icon 2 starts after 0.3 seconds.
        if (isDelay)
            main->Delay = static_cast<float>(i + 1) * delaySpace;
    }
    if (auto panel = icon->panel.Get())
        panel->SetDepth(DEPTH);
    // Puts the icon at its start before it shows, since the main tween may still have a delay to
    // wait out.
    object->SetPosition(resPos);
    object->SetActive(true);

    const float mainDuration = main ? main->Duration : duration;
    if (auto side = icon->tweenPositionPerpendicular.Get()) {
        if (isBezier) {
            // The template's bend tween ping-pongs, so half of the time left after its delay goes
            // out and half comes back: 1.1 seconds with a delay of 0.1 makes two legs of 0.5.
            side->Duration = (mainDuration - side->Delay) * 0.5f;
            side->WorldSpace = false;
            int32_t s = engine::Random::Range(PERPENDICULAR_MIN, PERPENDICULAR_MAX);
            // Odd icons flip the offset, which ranges from -40 to 79 before the flip and from -79
            // to 40 after it.
            if (i % 2 != 0)
                s = -s;
            side->To = n * static_cast<float>(s);
            side->PlayForward();
        } else {
            side->To = side->From;
        }
    }
    if (visual) {
        if (auto spin = visual->GetComponent<engine::TweenRotation>(); spin && isRotation) {
            spin->To = { 0, 0, i % 2 == 0 ? 360.0f : -360.0f };
            spin->Duration = mainDuration - spin->Delay;
            spin->PlayForward();
        }
        if (auto shrink = visual->GetComponent<engine::TweenScale>()) {
            const float k = StartScale(orthographicSize);
            const float x = mirrored ? -1.0f : 1.0f;
            shrink->From = { x * k, k, k };
            shrink->To = { x, 1, 1 };
            shrink->Duration = mainDuration - shrink->Delay;
            shrink->PlayForward();
        }
    }
    if (main)
        main->PlayForward();
    return icon;
}
