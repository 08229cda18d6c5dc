/*
 * Sends a wish's resource icons from the dialog to the HUD's resource bar. collectionWish turns
 * the resource type into a sprite, a sound and a target, and Play spawns the icons in groups of
 * three, one per anchor. From there each icon runs on its own through a chain of tweens: a drop,
 * then a flight or a fade, then its own destruction. The tween callbacks hold weak references, so
 * an icon that is gone early simply ends its chain.
 */
#include "game/events/wishtree/WishingFlyEffect.h"
#include "content/sound/SoundManager.h"
#include "content/tables/CostRecords.h"
#include "engine/ReferenceMap.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "game/hud/Chrome.h"
#include "game/hud/ZRResource.h"
#include <algorithm>

namespace {

// How one resource type is shown when it is collected.
struct Destination {
    const char* sprite;
    const char* sound;
    // False makes the icon fade where it dropped, in which case the target position goes unused.
    bool fly;
    // Pointer to the ZRResource member that holds the resource's label, or null when the type has
    // no place on the bar.
    engine::Weak<engine::UILabel> ZRResource::*label;
};

// By resource type 1-5; other types fly to the world origin with no sprite.
Destination DestinationOf(int32_t type)
{
    switch (static_cast<ResourceConstants>(type)) {
    case ResourceConstants::FOOD: return { "ico_food", "sfx_food", true, &ZRResource::lblFood };
    case ResourceConstants::WOOD: return { "ico_wood", "sfx_wood", true, &ZRResource::lblWood };
    case ResourceConstants::STONE: return { "ico_stone", "sfx_stone", true, &ZRResource::lblStone };
    case ResourceConstants::ORE: return { "ico_ore", "sfx_ore", true, &ZRResource::lblOre };
    case ResourceConstants::SLIVER: return { "ico_sliver", "", false, nullptr };
    default: return { "", "", true, nullptr };
    }
}

// The bar entry is the "ico" beside the resource's label.
engine::Vector3 BarEntry(engine::SceneObject* hud, engine::Weak<engine::UILabel> ZRResource::*member)
{
    // Each link may be missing, and member must be checked before it is dereferenced. Any gap
    // yields the world origin.
    auto chrome = hud && member ? hud->GetComponent<Chrome>() : nullptr;
    auto bar = chrome ? chrome->resource.Get() : nullptr;
    auto label = bar ? ((*bar).*member).Get() : nullptr;
    auto* parent = label && label->Object() ? label->Object()->Parent() : nullptr;
    auto ico = parent ? parent->Find("ico") : nullptr;
    return ico ? ico->Position() : engine::Vector3 {};
}

}

// Starts the chain; endpos and isFly are stored because the later steps read them from callbacks.
void WishingFlyIcon::Move(engine::Vector3 start, engine::Vector3 end, bool fly)
{
    auto* object = Object();
    if (!object)
        return;
    object->SetPosition(start);
    endpos = end;
    isFly = fly;
    // The local position is read after the world position is set, so the drop is measured from the
    // new start. A local y of 20 becomes -30, and z is set to 1.
    const auto at = object->LocalPosition();
    movepos = { at.x, at.y - DROP, 1 };
    VerticalMove();
}

void WishingFlyIcon::VerticalMove()
{
    auto* object = Object();
    if (!object)
        return;
    // A weak reference keeps the tween from prolonging the icon's life.
    engine::Weak<WishingFlyIcon> self(std::static_pointer_cast<WishingFlyIcon>(shared_from_this()));
    engine::Tweens::LocalMove(object->shared_from_this(), movepos, STEP_SECONDS)->SetEase(engine::Ease::OutCirc).OnComplete([self] {
        if (auto icon = self.Get())
            icon->isFly ? icon->PlayFly() : icon->PlayAlpha();
    });
}

// Uses a world-space move, unlike the drop, because endpos is a world position taken from the bar.
void WishingFlyIcon::PlayFly()
{
    auto* object = Object();
    if (!object)
        return;
    engine::Weak<WishingFlyIcon> self(std::static_pointer_cast<WishingFlyIcon>(shared_from_this()));
    engine::Tweens::Move(object->shared_from_this(), endpos, STEP_SECONDS)->SetEase(engine::Ease::OutCirc).OnComplete([self] {
        if (auto icon = self.Get())
            icon->Finish();
    });
}

void WishingFlyIcon::PlayAlpha()
{
    auto layer = panel.Get();
    // Without a panel there is nothing to fade, so the icon is removed at once instead of staying
    // on the HUD.
    if (!layer) {
        Finish();
        return;
    }
    engine::Weak<engine::UIPanel> weakPanel(layer);
    engine::Weak<WishingFlyIcon> self(std::static_pointer_cast<WishingFlyIcon>(shared_from_this()));
    auto fade = engine::Tweens::To<float>([weakPanel] { auto p = weakPanel.Get(); return p ? p->Alpha() : 0.f; },
        [weakPanel](float a) { if (auto p = weakPanel.Get()) p->SetAlpha(a); }, 0.f, STEP_SECONDS);
    fade->SetTarget(layer.get());
    fade->SetEase(engine::Ease::Linear).OnComplete([self] {
        if (auto icon = self.Get())
            icon->Finish();
    });
}

// The end of both branches; it does nothing if the object is already gone.
void WishingFlyIcon::Finish()
{
    if (auto* object = Object())
        engine::SceneObject::Destroy(object->shared_from_this());
}

void WishingFlyIcon::RemapReferences(const engine::ReferenceMap& map)
{
    map.Remap(panel);
    map.Remap(icon);
}

// Here count is the reward rate, not the amount of resource gained; it decides how many groups
// fly.
void WishingFlyEffect::collectionWish(const std::vector<engine::Weak<engine::SceneObject>>& arr, int32_t type, int32_t count)
{
    const auto d = DestinationOf(type);
    const auto des = BarEntry(Object(), d.label);
    auto* sounds = *d.sound ? SoundManager::Find() : nullptr;
    if (sounds)
        sounds->PlaySound(d.sound);
    Play(arr, des, d.sprite, count, d.fly);
}

void WishingFlyEffect::Play(const std::vector<engine::Weak<engine::SceneObject>>& arr, engine::Vector3 des, const std::string& spriteName, int32_t count, bool isFly)
{
    // Rejecting counts below 1 must come first, since a negative count cast to size_t would become
    // huge.
    if (count < 1 || arr.size() < GROUP)
        return;
    // With 15 anchors, a count of 2 uses anchors 0 to 5 for 6 icons, and a count of 8 is capped at
    // 5 groups, or 15 icons.
    const size_t groups = std::min(static_cast<size_t>(count), arr.size() / GROUP);
    for (size_t i = 0; i < groups * GROUP; ++i) {
        auto anchor = arr[i].Get();
        auto icon = anchor ? Create() : nullptr;
        // A lost anchor or a failed copy costs only that icon; the others still fly.
        if (!icon)
            continue;
        if (auto sprite = icon->icon.Get())
            sprite->SetSpriteName(spriteName);
        if (auto layer = icon->panel.Get())
            layer->SetDepth(ICON_DEPTH);
        icon->Move(anchor->Position(), des, isFly);
    }
}

// Returns null when the template or HUD is missing or the copy fails, which Play handles per icon.
std::shared_ptr<WishingFlyIcon> WishingFlyEffect::Create()
{
    auto* hud = Object();
    if (!flyIconPrefab || !hud)
        return nullptr;
    auto object = engine::SceneObject::Instantiate(*flyIconPrefab, hud->shared_from_this());
    if (!object)
        return nullptr;
    object->ResetTransform();
    object->SetActive(true);
    return object->GetComponent<WishingFlyIcon>();
}
