/*
 * Flies icons from where something was collected to the place in the HUD or city that receives it.
 * Apart from collectionLove, which sends a single icon at once, the collection methods pick or
 * receive a sprite and a target and start one coroutine per icon. The coroutines wait for their
 * turn and then call collectResTween, which returns the icon that some of them restyle afterwards.
 * Flight time comes from getDuration, and most waits are shares of it, so longer flights are
 * spread further apart. Targets are fixed before the wait; only building icons take their start
 * again after it.
 */
#include "game/hud/effects/CollectionEffect.h"
#include "content/tables/BuildingConstants.h"
#include "core/utils/RoundToInt.h"
#include "core/widgets/WidgetHelpers.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/TrailRenderer.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/city/BuildingVO.h"
#include "game/city/BaseBuilding.h"
#include "game/city/City.h"
#include "game/city/CityProxy.h"
#include "game/city/Slot.h"
#include "game/city/TouchCamera.h"
#include "game/hud/Bottom.h"
#include "game/hud/Chrome.h"
#include "game/hud/MenuListItem.h"
#include "game/hud/ZRAvatar.h"
#include "game/hud/ZRGold.h"
#include "game/hud/ZRResource.h"
#include "game/hud/effects/FlyIcon.h"
#include "game/mainscene/MainGame.h"
#include "game/map/Map.h"
#include <algorithm>

namespace {

// A share of the flight time per icon, not seconds: on a 1 second flight, icon 3 leaves after
// 0.384 seconds.
constexpr float BUILDING_STAGGER = 0.128f;
// TROOP_TIME scales the flight time and TROOP_STAGGER works on the scaled value: a getDuration of
// 1 gives 0.7 seconds, and icon 2 leaves after 0.35.
constexpr float TROOP_TIME = 0.7f, TROOP_STAGGER = 0.25f;
constexpr float EXP_POWER_TIME = 0.2f;
constexpr float RESES_SIZE = 10, LOVE_SIZE = 10, EXP_POWER_SIZE = 14.122149f;
constexpr int32_t RESES_COUNT = 9, TROOP_COUNT = 3;
constexpr int64_t EXPLORE_UNIT = 300;
constexpr int32_t EXPLORE_MAX = 10;

// Holds a pointer to the label member rather than a label, so the table can be constexpr and the
// label is looked up in the live bar when needed.
struct Counter {
    engine::Weak<engine::UILabel> ZRResource::*label;
    const char* sprite;
    const char* sound;
};

// By building type FARM .. MINE, and by resource kind FOOD .. ORE.
constexpr Counter COUNTERS[] = {
    { &ZRResource::lblFood, "ico_food", "sfx_food" },
    { &ZRResource::lblWood, "ico_wood", "sfx_wood" },
    { &ZRResource::lblStone, "ico_stone", "sfx_stone" },
    { &ZRResource::lblOre, "ico_ore", "sfx_ore" },
};
// Gold is outside COUNTERS because its icon belongs to ZRGold; a kind of 5 matches neither and
// flies nothing.
constexpr int64_t GOLD_KIND = 6;

// The "ico" beside a counter of the resource bar.
std::shared_ptr<engine::SceneObject> CounterIcon(engine::Weak<engine::UILabel> ZRResource::*label)
{
    const auto hud = FlyEffect::HUD();
    const auto bar = hud ? hud->resource.Get() : nullptr;
    const auto counter = bar ? (bar.get()->*label).Get() : nullptr;
    // The icon sits beside the label, so the search starts at the label's parent.
    engine::SceneObject* parent = counter ? counter->Object()->Parent() : nullptr;
    return parent ? parent->Find("ico") : nullptr;
}

std::shared_ptr<engine::Camera> MapCamera()
{
    const auto game = MainGame::Instance();
    const auto map = game ? game->map.Get() : nullptr;
    return map ? map->mapCamera.Get() : nullptr;
}

// Returns a shared pointer, since collectBuildingTween holds the slot across its wait; null when
// there is no city or no slot has the id.
std::shared_ptr<engine::SceneObject> SlotOf(int32_t id)
{
    const auto game = MainGame::Instance();
    const auto city = game ? game->city.Get() : nullptr;
    if (!city)
        return nullptr;
    for (const auto& slot : city->SlotViews())
        if (slot && slot->Id() == id)
            return slot->ObjectPtr();
    return nullptr;
}

float CityCameraSize()
{
    const auto camera = TouchCamera::cachedCamera.Get();
    return camera ? camera->OrthographicSize() : 10.0f;
}

}

engine::Vector3 CollectionEffect::getCityBuildingResPos(const engine::SceneObject& slot)
{
    engine::Vector3 position = slot.Position();
    // The offset is added in world space, so it has to come before the conversion to UI
    // coordinates; slot ids below 100 take the city offset, 100 and up the field one.
    position.z += City::SlotId(slot) < 100 ? CITY_BUILDING_POS_OFFSET : FIELD_BUILDING_POS_OFFSET;
    const auto camera = TouchCamera::cachedCamera.Get();
    return camera ? Utils::convert3D2NGUIPosition(position, *camera) : position;
}

int32_t CollectionEffect::BuildingIconCount(const ZRClient::BuildingVO& buildingVO)
{
    // Widened to 64 bits before the multiplication so that a large level can't overflow it. A
    // share of 0.05 at level 3 gives 5 * 3 = 15, before the limits COUNT_MIN and COUNT_MAX.
    const int64_t n = int64_t { ZR::RoundToInt(buildingVO.resourcePercent() * 100.0) } * buildingVO.level;
    if (n <= COUNT_MIN)
        return COUNT_MIN;
    return n >= COUNT_MAX + 1 ? COUNT_MAX : static_cast<int32_t>(n);
}

int32_t CollectionEffect::ExploreIconCount(int64_t amount)
{
    // 1500 gives 5 icons; 299 gives 0 and is raised to 1; 9000 gives 30 and is cut to 10.
    return static_cast<int32_t>(std::clamp<int64_t>(amount / EXPLORE_UNIT, 1, EXPLORE_MAX));
}

void CollectionEffect::collectionResource(const ZRClient::BuildingVO& buildingVO)
{
    // Relies on the four type ids being consecutive in the order of COUNTERS; other types end here
    // without a sound or an icon.
    const int32_t index = buildingVO.type_id - static_cast<int32_t>(BuildingConstants::FARM);
    if (index < 0 || index >= static_cast<int32_t>(std::size(COUNTERS)))
        return;
    const auto slot = SlotOf(buildingVO.slot);
    if (!slot)
        return;
    const Counter& counter = COUNTERS[index];
    const engine::Vector3 target = WorldPosition(CounterIcon(counter.label).get());
    PlaySound(counter.sound);
    const int32_t count = BuildingIconCount(buildingVO);
    for (int32_t i = 0; i < count; ++i)
        StartCoroutine(collectBuildingTween(slot, target, counter.sprite, CityCameraSize(), i));
}

void CollectionEffect::collectionExplore(engine::Vector3 res, Gain resources)
{
    const auto camera = MapCamera();
    collectionExplore(res, resources, camera ? camera->OrthographicSize() : 10.0f);
}

void CollectionEffect::collectionExplore(engine::Vector3 res, Gain resources, float orthographicSize)
{
    // resources[0] is the kind and resources[1] the amount. Kinds 1 to 4 index COUNTERS shifted by
    // one, so 3 is stone.
    const int64_t kind = resources[0];
    std::string sprite;
    engine::Vector3 target;
    if (kind >= 1 && kind <= static_cast<int64_t>(std::size(COUNTERS))) {
        const Counter& counter = COUNTERS[kind - 1];
        sprite = counter.sprite;
        target = WorldPosition(CounterIcon(counter.label).get());
        PlaySound(counter.sound);
    } else if (kind == GOLD_KIND) {
        sprite = "ico_gold";
        const auto hud = HUD();
        const auto gold = hud ? hud->gold.Get() : nullptr;
        const auto ico = gold ? gold->goldico.Get() : nullptr;
        target = WorldPosition(ico ? ico->Object() : nullptr);
    } else {
        return;
    }
    const int32_t count = ExploreIconCount(resources[1]);
    for (int32_t i = 0; i < count; ++i)
        StartCoroutine(collectMapResTween(res, target, sprite, orthographicSize, i));
}

void CollectionEffect::collectionReses(engine::Vector3 resPos, engine::Vector3 desPos, const std::string& spriteName)
{
    for (int32_t i = 0; i < RESES_COUNT; ++i)
        StartCoroutine(collectMapResTween(resPos, desPos, spriteName, RESES_SIZE, i));
}

void CollectionEffect::collectionLove(engine::Vector3 resPos, engine::Vector3 desPos, const std::string& spriteName)
{
    collectResTween(resPos, desPos, getDuration(resPos, desPos), spriteName, nullptr, LOVE_SIZE, 0, false, true, false, 0);
}

void CollectionEffect::collectionTroop(const ZRClient::BuildingVO& buildingVO)
{
    const auto city = CityProxy::Instance();
    const auto drill = city ? city->City.FindDrillGroundsBuilding() : nullptr;
    const auto from = SlotOf(buildingVO.slot);
    const auto to = drill ? SlotOf(drill->slot) : nullptr;
    if (!from || !to)
        return;
    const std::string sprite = buildingVO.type_id == static_cast<int32_t>(BuildingConstants::WALLS) ? "ico_trap_collect" : "ico_troop_collect";
    // Both ends are fixed before the waits, so the three icons get the same start and target even
    // if the camera moves.
    const engine::Vector3 start = getCityBuildingResPos(*from), target = getCityBuildingResPos(*to);
    for (int32_t i = 0; i < TROOP_COUNT; ++i)
        StartCoroutine(collectTroopTween(start, target, sprite, CityCameraSize(), i));
}

void CollectionEffect::collectionBookMark(const MenuListItem& menuItem)
{
    const auto camera = MapCamera();
    const auto hud = HUD();
    const auto bottom = hud ? hud->bottom.Get() : nullptr;
    const auto bookmark = bottom ? bottom->bookmark.Get() : nullptr;
    const auto button = bookmark ? bookmark->GetComponentInChildren<engine::UIButton>(true) : nullptr;
    if (!button || !menuItem.Object())
        return;
    engine::Vector3 start = menuItem.Object()->Position();
    if (camera)
        start = Utils::convert3D2NGUIPosition(start, *camera);
    // Index 0 makes the wait 0, so the one icon leaves without a stagger.
    StartCoroutine(collectTroopTween(start, WorldPosition(button->Object()), "ico_bookmark", camera ? camera->OrthographicSize() : 10.0f, 0));
}

void CollectionEffect::collectionExpPower(const std::string& spriteName, engine::Vector3 resPos)
{
    const auto hud = HUD();
    engine::Vector3 target;
    // Any name other than ico_xp is treated as power and flies to the sword.
    if (spriteName == "ico_xp") {
        const auto avatar = hud ? hud->avatar.Get() : nullptr;
        const auto ico = avatar ? avatar->avatarIco.Get() : nullptr;
        target = WorldPosition(ico ? ico->Object() : nullptr);
        PlaySound("sfx_food");
    } else {
        const auto bar = hud ? hud->resource.Get() : nullptr;
        const auto sword = bar ? bar->imgSword.Get() : nullptr;
        target = WorldPosition(sword ? sword->Object() : nullptr);
        PlaySound("sfx_ore");
    }
    StartCoroutine(collectExpPowerTween(resPos, target, spriteName, EXP_POWER_SIZE, 0));
}

// The parameters are taken by value because the coroutine outlives the call that started it: a
// reference could dangle after the wait.
engine::Routine CollectionEffect::collectBuildingTween(std::shared_ptr<engine::SceneObject> slot, engine::Vector3 desPos, std::string spriteName,
    float orthographicSize, int32_t i)
{
    const float duration = getDuration(getCityBuildingResPos(*slot), desPos);
    co_await engine::WaitSeconds(duration * static_cast<float>(i) * BUILDING_STAGGER);
    // The shared pointer keeps the object's memory but not its place in the scene, so it may have
    // been destroyed during the wait.
    if (slot->IsDestroyed())
        co_return;
    // From where the slot is now: the city camera may have moved meanwhile.
    collectResTween(getCityBuildingResPos(*slot), desPos, duration, spriteName, nullptr, orthographicSize, i, true, true, false, 0);
}

engine::Routine CollectionEffect::collectMapResTween(engine::Vector3 res, engine::Vector3 desPos, std::string spriteName, float orthographicSize, int32_t i)
{
    const float duration = getDuration(res, desPos);
    co_await engine::WaitSeconds(duration * static_cast<float>(i) * BUILDING_STAGGER);
    collectResTween(res, desPos, duration, spriteName, nullptr, orthographicSize, i, true, true, false, 0);
}

engine::Routine CollectionEffect::collectTroopTween(engine::Vector3 resPos, engine::Vector3 desPos, std::string spriteName, float orthographicSize, int32_t i)
{
    const float duration = TROOP_TIME * getDuration(resPos, desPos);
    co_await engine::WaitSeconds(duration * static_cast<float>(i) * TROOP_STAGGER);
    const auto icon = collectResTween(resPos, desPos, duration, spriteName, nullptr, orthographicSize, i, false, false, false, 0);
    // The size is set afterwards because the icon is only at hand once collectResTween returns it;
    // without an icon there is nothing to restyle.
    if (auto sprite = icon ? icon->sprite.Get() : nullptr)
        sprite->SetDimensions(78, 76);
}

engine::Routine CollectionEffect::collectExpPowerTween(engine::Vector3 resPos, engine::Vector3 desPos, std::string spriteName, float orthographicSize,
    float waitTime)
{
    // The flight time is cut to a fifth, and the wait is in plain seconds rather than a share of
    // the flight.
    const float duration = EXP_POWER_TIME * getDuration(resPos, desPos);
    co_await engine::WaitSeconds(waitTime);
    const auto icon = collectResTween(resPos, desPos, duration, spriteName, nullptr, orthographicSize, 0, false, false, false, 0);
    const auto sprite = icon ? icon->sprite.Get() : nullptr;
    if (!sprite)
        co_return;
    // At the size of 14.122149 that collectionExpPower passes, this is about 0.71.
    sprite->SetAlpha(10.0f / orthographicSize);
    if (spriteName == "ico_xp") {
        sprite->SetDimensions(44, 35);
        sprite->Object()->SetLocalRotation(engine::Quaternion::Euler(0, 0, 60));
    } else {
        sprite->SetDimensions(35, 34);
    }
    // A linear curve replaces the tween's own, so the icon moves at an even speed.
    if (auto main = icon->tweenPositionMain.Get())
        main->AnimationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    // Equal ends let the scale tween run without changing the size.
    if (auto shrink = sprite->Object()->GetComponent<engine::TweenScale>())
        shrink->To = shrink->From;
    auto trail = sprite->Object()->AddComponent<engine::TrailRenderer>();
    trail->SetShadowCastingMode(engine::ShadowCastingMode::Off);
    trail->SetReceiveShadows(false);
    trail->SetMaterial(engine::Material::Create("Particles/Additive (Soft)"));
    trail->SetAlignment(engine::LineAlignment::TransformZ);
    trail->SetTime(0.5f);
    trail->SetMinVertexDistance(0.3f);
    // Read after SetDimensions, so the trail matches the final width: 44 * 10 / 14.122149 is about
    // 31 for ico_xp, narrowing to 1.
    trail->SetStartWidth(static_cast<float>(sprite->Width()) * 10.0f / orthographicSize);
    trail->SetEndWidth(1);
    trail->SetStartColor({ 1, 1, 1, 0.5f });
    // The same white at alpha 0, so the tail fades out from 0.5 without a change of colour.
    trail->SetEndColor({ 1, 1, 1, 0 });
}
