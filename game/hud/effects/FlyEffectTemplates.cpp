/*
 * Builds in code the object trees that the HUD's flying effects instantiate, and hands them out in
 * two ways. Each template function pairs a name with a builder that fills an empty root with
 * components, idle tweens and child objects. Register publishes the builders by path through the
 * engine's resources, while Attach puts the effect components on the HUD object, gives them their
 * templates and stores them in the Chrome. The icon builders share BuildIcon, whose tree must
 * match what collectResTween looks for.
 */
#include "game/hud/effects/FlyEffectTemplates.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/TweenRotation.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/UIPanel.h"
#include "game/hud/Chrome.h"
#include "game/hud/LevelUpCollectEffect.h"
#include "game/hud/effects/CollectionEffect.h"
#include "game/hud/effects/ExpPowerFlyIcon.h"
#include "game/hud/effects/MapExploreEffect.h"
#include "game/hud/effects/MapFlyEffect.h"
#include "game/hud/effects/MapFlyText.h"
#include "game/hud/effects/ScreenCenterFlyEffect.h"
#include "ui/frame/TemplateParts.h"
#include <cmath>
#include <string>

namespace FlyEffectTemplates {

namespace {

using TemplateParts::Obj;
constexpr int ICON_SIZE = 60;
constexpr float TEXT_RISE = 60, TEXT_TIME = 1.2f;

// Waits for the effect to play it.
template <typename T>
std::shared_ptr<T> Idle(const Obj& object)
{
    auto tween = object->AddComponent<T>();
    // collectResTween sets a flight's ends and durations first and then calls PlayForward, so its
    // tweens must not run from creation.
    tween->SetEnabled(false);
    return tween;
}

// The spin and the shrink of a visual, and the marks the dialog cells leave on it.
void Visual(const Obj& object)
{
    // collectResTween looks both tweens up on the visual's own object, so they belong here and not
    // on a parent.
    Idle<engine::TweenRotation>(object);
    Idle<engine::TweenScale>(object);
    TemplateParts::Picture(object, "item_bg", {}, ICON_SIZE)->Object()->SetActive(false);
    TemplateParts::Picture(object, "equip_quality", {}, ICON_SIZE)->Object()->SetActive(false);
    TemplateParts::Sprite(object, "outside", {}, ICON_SIZE, ICON_SIZE);
    TemplateParts::Sprite(object, "number_bg", { 0, -20, 0 }, 40, 24)->Object()->SetActive(false);
    TemplateParts::Label(object, "number", { 0, -20, 0 })->Object()->SetActive(false);
}

// Three nested levels keep the tweens apart: the root moves, the perpendicular child bends, and
// the picture spins and scales, so none overwrites another's transform.
void BuildIcon(const Obj& root, FlyIcon& icon)
{
    icon.panel = root->AddComponent<engine::UIPanel>();
    auto main = Idle<engine::TweenPosition>(root);
    // The icon must already be held by a shared_ptr, as shared_from_this requires; both icon
    // templates create it with make_shared.
    main->AddOnFinished(std::static_pointer_cast<engine::Component>(icon.shared_from_this()), "OnTweenFinish");
    icon.tweenPositionMain = main;
    auto bend = TemplateParts::Child(root, "perpendicular");
    // Out and back within the flight.
    Idle<engine::TweenPosition>(bend)->TweenStyle = engine::UITweener::Style::PingPong;
    icon.tweenPositionPerpendicular = bend->GetComponent<engine::TweenPosition>();
    // Hidden until a flight picks its picture.
    auto sprite = TemplateParts::Sprite(bend, "sprite", {}, ICON_SIZE, ICON_SIZE);
    Visual(sprite->ObjectPtr());
    sprite->Object()->SetActive(false);
    icon.sprite = sprite;
    auto texture = TemplateParts::Picture(bend, "texture", {}, ICON_SIZE);
    Visual(texture->ObjectPtr());
    texture->Object()->SetActive(false);
    icon.texture = texture;
}

// Builds one line and points the caller's weak references at its parts. The name prefixes the
// children, so "exp" gets expSprite, expLabel and expValue. The line starts hidden, and whoever
// plays the icon has to activate the group.
void BuildLine(const Obj& root, const std::string& name, engine::Weak<engine::SceneObject>& group, engine::Weak<engine::UISprite>& sprite,
    engine::Weak<engine::UILabel>& label, engine::Weak<engine::UILabel>& value, const std::string& spriteName)
{
    auto line = TemplateParts::Child(root, name);
    line->SetActive(false);
    group = line;
    auto icon = TemplateParts::Sprite(line, name + "Sprite", { -60, 0, 0 });
    icon->SetSpriteName(spriteName);
    sprite = icon;
    label = TemplateParts::Label(line, name + "Label");
    value = TemplateParts::Label(line, name + "Value");
}

}

std::shared_ptr<engine::Template> FlyIconTemplate()
{
    return std::make_shared<engine::Template>(engine::Template { "FlyIcon", [](const Obj& root) {
        auto icon = std::make_shared<FlyIcon>();
        // collectResTween finds the icon by its component on the root and gives up with null when
        // there is none.
        root->Attach(icon);
        BuildIcon(root, *icon);
    } });
}

std::shared_ptr<engine::Template> ExpPowerFlyIconTemplate()
{
    return std::make_shared<engine::Template>(engine::Template { "ExpPowerFlyIcon", [](const Obj& root) {
        auto icon = std::make_shared<ExpPowerFlyIcon>();
        root->Attach(icon);
        // This icon is a complete fly icon first, with the same panel, main tween, bend and
        // pictures; the two text lines are added beside them under the root.
        BuildIcon(root, *icon);
        BuildLine(root, "exp", icon->exp, icon->expSprite, icon->expLabel, icon->expValue, "ico_xp");
        BuildLine(root, "power", icon->power, icon->powerSprite, icon->powerLabel, icon->powerValue, "ico_power");
        // Sits on the root so that one tween covers both lines. No duration is set here, unlike in
        // the fly text below.
        auto fade = Idle<engine::TweenAlpha>(root);
        fade->From = 1;
        fade->To = 0;
        icon->alpha = fade;
    } });
}

std::shared_ptr<engine::Template> FlyTextTemplate()
{
    return std::make_shared<engine::Template>(engine::Template { "MapFlyText", [](const Obj& root) {
        auto text = std::make_shared<MapFlyText>();
        root->Attach(text);
        text->panel = root->AddComponent<engine::UIPanel>();
        auto label = TemplateParts::Label(root, "lblNum");
        text->lblNum = label;
        auto rise = Idle<engine::TweenPosition>(label->ObjectPtr());
        rise->To = { 0, TEXT_RISE, 0 };
        rise->Duration = TEXT_TIME;
        auto fade = Idle<engine::TweenAlpha>(label->ObjectPtr());
        fade->From = 1;
        fade->To = 0;
        fade->Duration = TEXT_TIME;
        // Rise and fade both last TEXT_TIME, so a single callback on the fade marks the end of
        // both. Changing only one duration would let the text finish early or hang still.
        fade->AddOnFinished(text, "OnTweenFinish");
        // The sprite and the item picture share one spot left of the number, so showing both at
        // once would overlap them.
        text->sprite = TemplateParts::Sprite(root, "sprite", { -40, 0, 0 });
        text->item = TemplateParts::Picture(root, "item", { -40, 0, 0 }, 40);
    } });
}

std::shared_ptr<engine::Template> CollectParticleTemplate()
{
    return std::make_shared<engine::Template>(engine::Template { "CollectParticle", [](const Obj& root) {
        root->AddComponent<engine::ParticleSystem>()->SetStartColor({ 1, 1, 1, 1 });
        TemplateParts::Child(root, "glow")->AddComponent<engine::ParticleSystem>()->SetStartColor({ 1, 1, 1, 0.5f });
    } });
}

std::shared_ptr<engine::Template> ExploreEffectTemplate()
{
    return std::make_shared<engine::Template>(engine::Template { "explore_effect", [](const Obj& root) {
        auto effect = std::make_shared<MapExploreEffect>();
        root->Attach(effect);
        auto shown = TemplateParts::Child(root, "effect");
        shown->SetActive(false);
        effect->exploreEffect = shown;
        for (int i = 0; i < EXPLORE_MARKERS; ++i) {
            // Spaces the markers evenly on a circle in the xz plane: i = 0 lands at
            // (EXPLORE_RADIUS, 0, 0) and is named "1", and the last one stops a step short of the
            // full turn, so no two coincide.
            const float angle = 2 * 3.14159265f * static_cast<float>(i) / EXPLORE_MARKERS;
            effect->watpoints.emplace_back(
                TemplateParts::Child(root, std::to_string(i + 1), { EXPLORE_RADIUS * std::cos(angle), 0, EXPLORE_RADIUS * std::sin(angle) }));
        }
    } });
}

void Register()
{
    // The braced list needs pairs of one type, so a new entry must use the same path type and a
    // function with the same signature. Only each template's build function is registered, under
    // its path.
    for (const auto& [path, make] : { std::pair { FLY_ICON, &FlyIconTemplate }, std::pair { EXP_POWER_ICON, &ExpPowerFlyIconTemplate }, std::pair { FLY_TEXT, &FlyTextTemplate },
             std::pair { COLLECT_PARTICLE, &CollectParticleTemplate }, std::pair { MapExploreEffect::TEMPLATE, &ExploreEffectTemplate } })
        engine::Resources::RegisterTemplate(std::string(path), make()->build);
}

void Attach(Chrome& chrome)
{
    engine::SceneObject* hud = chrome.Object();
    // Without a HUD object the chrome's effect fields stay as they were.
    if (!hud)
        return;
    // GetOrAddComponent lets a repeated call reuse the components and just replace their
    // templates. The templates are made directly and not looked up by path, so this doesn't depend
    // on Register having run.
    auto items = hud->GetOrAddComponent<LevelUpCollectEffect>();
    items->flyIcon = FlyIconTemplate();
    chrome.levelUpCollectEffect = items;
    auto resources = hud->GetOrAddComponent<CollectionEffect>();
    resources->flyIcon = FlyIconTemplate();
    chrome.resourceCollectEffect = resources;
    auto texts = hud->GetOrAddComponent<MapFlyEffect>();
    texts->flyText = FlyTextTemplate();
    chrome.mapExploreEffect = texts;
    auto centre = hud->GetOrAddComponent<ScreenCenterFlyEffect>();
    centre->flyIcon = ExpPowerFlyIconTemplate();
    centre->collectParticle = CollectParticleTemplate();
    chrome.expPowerFly = centre;
}

}
