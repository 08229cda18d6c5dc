// The overlay's job bars, working and boost animations, level-up particles and special flags.
#include "content/resources/ResourceManager.h"
#include "content/sound/SoundManager.h"
#include "content/tables/BuildingConstants.h"
#include "core/utils/ExtraMethods.h"
#include "engine/Resources.h"
#include "engine/input/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "game/city/BaseBuilding.h"
#include "game/city/BigShip.h"
#include "game/city/HoleBuilding.h"
#include "game/city/MerchantBuilding.h"
#include "game/city/City.h"
#include "game/city/CityFlag.h"
#include "game/city/CollectionFlag.h"
#include "game/city/InCityUI.h"
#include "game/city/CityProxy.h"
#include "game/city/Slot.h"
#include "game/city/TrainingBuilding.h"
#include "game/hud/CityWorkerBar.h"
#include "game/quest/TutorialHighlightTargetMarker.h"
#include "game/troops/TroopCollectAnimation.h"
#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>

namespace {

using B = BuildingConstants;

// An empty or missing slot reads as GROUND, which is in none of the type sets below, so a null
// slot may be passed where only the type is asked.
int32_t TypeOf(const std::shared_ptr<Slot>& slot)
{
    auto view = slot ? slot->Building() : nullptr;
    return view ? view->type_id : static_cast<int32_t>(B::GROUND);
}

bool OneOf(int32_t type, std::initializer_list<B> types)
{
    return std::any_of(types.begin(), types.end(), [type](B t) { return static_cast<int32_t>(t) == type; });
}

// These buildings sleep while no job bar is over them: ShowProgressBar takes the animation off and
// RemoveProgressBar puts it back.
bool SleepType(int32_t type) { return OneOf(type, { B::BARRACKS, B::STABLES, B::RANGE, B::CHARIOT, B::COLLEGE, B::BLACKSMITH }); }
// Narrower than the sleeping set: CHARIOT, COLLEGE and BLACKSMITH get no training animation.
bool TrainType(int32_t type) { return OneOf(type, { B::BARRACKS, B::STABLES, B::RANGE }); }
constexpr int32_t BLACKSMITH = static_cast<int32_t>(B::BLACKSMITH);

// An expired reference is passed over, so it does not matter whether the object has already gone.
void DestroyObject(const engine::Weak<engine::SceneObject>& weak)
{
    if (auto object = weak.Get())
        engine::SceneObject::Destroy(object);
}

// The production boost's tint by resource building.
struct BoostTint {
    B type;
    engine::Color color;
};
// Looked up by building type; a type that is not listed keeps the template's colour.
constexpr std::array<BoostTint, 4> BOOST_TINTS { {
    { B::FARM, { 0.5f, 0.99f, 0.5f, 1 } },
    { B::LOGGINGCAMP, { 0.99f, 0.99f, 0, 1 } },
    { B::QUARRY, { 0, 0.99f, 0.99f, 1 } },
    { B::MINE, { 0.5f, 0.5f, 0.99f, 1 } },
} };

}

// Copies a template under the overlay with one scale on all axes and moves it onto the slot.
// Without a slot object it stays where ResetTransform put it. The copy is not activated here, so
// callers can finish it first.
std::shared_ptr<engine::SceneObject> InCityUI::MakeUnder(const engine::SceneObject& tmpl, float scale, const std::shared_ptr<Slot>& slot)
{
    auto object = engine::SceneObject::Instantiate(tmpl, ObjectPtr());
    object->ResetTransform();
    object->SetLocalScale({ scale, scale, scale });
    if (auto* at = slot ? slot->Object() : nullptr)
        object->SetPosition(at->Position());
    return object;
}

// Plays one animation per troop type that grew. With 100 before and 130 now it shows 30; a type
// not counted before shows its full count; an equal or smaller count shows nothing. The copies go
// into no map, so the overlay does not take them down later.
void InCityUI::ShowTroopCollectAni(const std::shared_ptr<Slot>& slot, const std::map<int32_t, int32_t>* resTroops,
                                   const std::vector<ZRClient::TroopPtr>* curTroops)
{
    auto tmpl = TroopCollectingAni.Get();
    if (!resTroops || !curTroops || !tmpl || !tmpl->Object() || !slot)
        return;
    int index = 0;
    for (const auto& troop : *curTroops) {
        if (!troop)
            continue;
        int64_t amount = troop->count;
        if (const auto before = resTroops->find(troop->type_id); before != resTroops->end()) {
            if (before->second >= troop->count)
                continue;
            // Widened to 64 bits before the subtraction, so the difference is not worked out in
            // the narrower type.
            amount = static_cast<int64_t>(troop->count) - before->second;
        }
        auto object = MakeUnder(*tmpl->Object(), ANIMATION_SCALE, slot);
        auto animation = object->GetComponent<TroopCollectAnimation>();
        if (!animation) {
            // Nothing would ever remove it.
            engine::SceneObject::DestroyImmediate(object);
            continue;
        }
        object->SetActive(true);
        if (auto texture = animation->troopTex.Get())
            texture->SetMainTexture(CityProxy::loadTroopIcoTexture(troop->type_id));
        if (auto label = animation->troopCount.Get())
            label->SetText(troop->name() + " x " + ExtraMethods::FormatWithComma(amount));
        // Delays go by the number shown, not by the place in the list: if the second of three
        // troops did not grow, the other two start at 0 and 1.
        const float delay = static_cast<float>(index);
        if (auto rise = animation->tweenPosition.Get())
            rise->Delay = delay;
        if (auto fade = animation->tweenAlpha.Get())
            fade->Delay = delay;
        ++index;
    }
}

// Makes the slot's bar on the first call and afterwards updates its fraction and time, so it can
// be called again and again as a job advances. The icon is set once, when the bar is made; a
// different icon on a later call is not applied.
void InCityUI::ShowProgressBar(const std::shared_ptr<Slot>& slot, float fraction, const std::string& time, const std::string& icon)
{
    auto tmpl = workeBarPrefab.Get();
    if (!slot)
        return;
    const int64_t id = slot->Id();
    // A bar destroyed elsewhere counts as none, and a new one then takes over its entry.
    auto bar = workerBarDic.contains(id) && !engine::IsNull(workerBarDic[id]) ? workerBarDic[id] : nullptr;
    if (!bar && tmpl && tmpl->Object()) {
        auto object = MakeUnder(*tmpl->Object(), FLAG_SCALE, slot);
        auto local = object->LocalPosition();
        // The two steps add up to 1.66, so a bar at local height 2 ends at 0.34.
        local.y -= BAR_LOWER_1;
        local.y -= BAR_LOWER_2;
        object->SetLocalPosition(local);
        object->SetActive(true);
        bar = object->GetComponent<CityWorkerBar>();
        if (bar) {
            if (auto sprite = bar->ico.Get())
                sprite->SetSpriteName(icon);
            workerBarDic[id] = bar;
        }
    }
    if (bar) {
        if (auto slider = bar->slider.Get())
            slider->SetValue(fraction);
        if (auto label = bar->lblTime.Get())
            label->SetText(time);
    }
    // These run on every update, even when no bar could be made, and rely on each of the three
    // returning early once its work is done.
    RemoveBuildingSleepAni(slot);
    showTrainBuildingWorkingAni(slot);
    ShowBlacksmithWorkingAni(slot);
}

void InCityUI::RemoveProgressBar(const std::shared_ptr<Slot>& slot)
{
    if (!slot)
        return;
    if (const auto it = workerBarDic.find(slot->Id()); it != workerBarDic.end()) {
        if (!engine::IsNull(it->second))
            engine::SceneObject::Destroy(it->second->ObjectPtr());
        workerBarDic.erase(it);
    }
    // The reverse of the end of ShowProgressBar: an idle building sleeps again and its working
    // animations stop. This runs even if the slot had no bar.
    ShowBuildingSleepAni(slot);
    hideTrainBuildingWorkingAni(slot);
    RemoveBlacksmithWorkingAni(slot);
}

void InCityUI::ShowBuildingSleepAni(const std::shared_ptr<Slot>& slot)
{
    auto tmpl = buildingSleepAni.Get();
    // The type is checked before the map is indexed, so a building that does not sleep leaves no
    // empty entry.
    if (!slot || !tmpl || !SleepType(TypeOf(slot)) || buildingSleepAniDic[slot->Id()].Get())
        return;
    auto object = MakeUnder(*tmpl, ANIMATION_SCALE, slot);
    object->SetActive(true);
    buildingSleepAniDic[slot->Id()] = object;
}

// Goes by slot id alone, not by building type, so the animation can still be removed after the
// building on the slot has changed.
void InCityUI::RemoveBuildingSleepAni(const std::shared_ptr<Slot>& slot)
{
    if (!slot)
        return;
    if (const auto it = buildingSleepAniDic.find(slot->Id()); it != buildingSleepAniDic.end()) {
        DestroyObject(it->second);
        buildingSleepAniDic.erase(it);
    }
}

void InCityUI::showTrainBuildingWorkingAni(const std::shared_ptr<Slot>& slot)
{
    if (!slot || !TrainType(TypeOf(slot)) || trainbuildingWorkingAniDic.contains(slot->Id()))
        return;
    auto view = std::dynamic_pointer_cast<TrainingBuilding>(slot->Building());
    if (!view)
        return;
    // The entry is made only once the animator has been started; from then on it keeps further
    // progress updates from starting it again.
    view->showTrainAnimator();
    trainbuildingWorkingAniDic[slot->Id()] = slot;
}

void InCityUI::hideTrainBuildingWorkingAni(const std::shared_ptr<Slot>& slot)
{
    if (!slot)
        return;
    const auto it = trainbuildingWorkingAniDic.find(slot->Id());
    if (it == trainbuildingWorkingAniDic.end())
        return;
    // The building is asked for afresh through the remembered slot. If the slot is gone or now
    // holds another kind of building, only the entry is dropped.
    if (auto remembered = it->second.Get())
        if (auto view = std::dynamic_pointer_cast<TrainingBuilding>(remembered->Building()))
            view->hideTrainAnimator();
    trainbuildingWorkingAniDic.erase(it);
}

void InCityUI::ShowBlacksmithWorkingAni(const std::shared_ptr<Slot>& slot)
{
    auto tmpl = BlacksmithWorkingAni.Get();
    // The type check also turns away a null slot, which TypeOf reports as GROUND.
    if (!tmpl || TypeOf(slot) != BLACKSMITH || blacksmithWorkingAniDic.Get())
        return;
    auto object = MakeUnder(*tmpl, ANIMATION_SCALE, slot);
    object->SetActive(true);
    blacksmithWorkingAniDic = object;
}

void InCityUI::RemoveBlacksmithWorkingAni(const std::shared_ptr<Slot>& slot)
{
    // Keeps RemoveProgressBar on any other slot from ending the blacksmith's animation, since the
    // reference does not say which slot it belongs to.
    if (TypeOf(slot) != BLACKSMITH)
        return;
    DestroyObject(blacksmithWorkingAniDic);
    blacksmithWorkingAniDic.Reset();
}

void InCityUI::ShowResourceUpAni(const std::shared_ptr<Slot>& slot)
{
    auto tmpl = resourceUpAni.Get();
    if (!slot || !tmpl || resourceUpAniDic[slot->Id()].Get())
        return;
    auto object = MakeUnder(*tmpl, ANIMATION_SCALE, slot);
    const int32_t type = TypeOf(slot);
    const auto tint = std::find_if(BOOST_TINTS.begin(), BOOST_TINTS.end(), [type](const BoostTint& t) { return static_cast<int32_t>(t.type) == type; });
    // The tint goes to a texture at or below the child called rotation. Without that child the
    // animation is still shown, in the template's colours.
    auto rotation = object->Find("rotation");
    auto texture = rotation ? rotation->GetComponentInChildren<engine::UITexture>(true) : nullptr;
    if (texture && tint != BOOST_TINTS.end())
        texture->SetColor(tint->color);
    object->SetActive(true);
    resourceUpAniDic[slot->Id()] = object;
}

void InCityUI::RemoveResourceUpAni(const std::shared_ptr<Slot>& slot)
{
    if (!slot)
        return;
    if (const auto it = resourceUpAniDic.find(slot->Id()); it != resourceUpAniDic.end()) {
        DestroyObject(it->second);
        resourceUpAniDic.erase(it);
    }
}

// Plays the level-up particles over a slot. The overlay keeps one effect for the castle and one
// for other buildings, each found by its name, so a second level-up moves the effect that is still
// there instead of adding another.
void InCityUI::showBuildingUpgradeEffect(const std::shared_ptr<Slot>& slot)
{
    auto* self = Object();
    auto* at = slot ? slot->Object() : nullptr;
    if (!self || !at)
        return;
    const int32_t type = TypeOf(slot);
    const bool castle = type == static_cast<int32_t>(B::CASTLE);
    const std::string name(castle ? CASTLE_EFFECT_NAME : BUILDING_EFFECT_NAME);
    auto effect = self->Find(name);
    if (!effect) {
        auto tmpl = (castle ? castleUpgradeEffect : buildingUpgradeEffect).Get();
        if (!tmpl)
            return;
        effect = engine::SceneObject::Instantiate(*tmpl, ObjectPtr());
        // Found again by this name while it lives.
        effect->SetName(name);
        effect->ResetTransform();
        effect->SetLocalEulerAngles({ -90, 0, 0 });
    }
    const bool walls = type == static_cast<int32_t>(B::WALLS);
    if (!castle) {
        // Walls take 2 wherever they stand; otherwise a slot below FIELD_SLOT_AT takes 1.5 and a
        // field slot 1. The scale is set on every use because one effect serves all these
        // buildings in turn.
        const float scale = walls ? 2.f : slot->Id() < City::FIELD_SLOT_AT ? 1.5f : 1.f;
        effect->SetLocalScale({ scale, scale, scale });
    }
    effect->SetPosition(at->Position());
    effect->SetActive(true);
    // Activating the parent does not switch on children that are off themselves, so each particle
    // object is switched on here. On the walls the spikes are passed over.
    for (const auto& system : effect->GetComponentsInChildren<engine::ParticleSystem>(true)) {
        auto* object = system->Object();
        if (!object || object->ActiveSelf() || (walls && object->Name() == WALL_SPIKES))
            continue;
        object->SetActive(true);
    }
    Invoke("hideBuildingUpgradeEffect", UPGRADE_EFFECT_TIME);
    if (auto* sounds = SoundManager::Find())
        sounds->PlaySound("building_levelup");
}

// Looks for both names and destroys whichever effects it finds, so the next level-up starts from a
// new copy.
void InCityUI::hideBuildingUpgradeEffect()
{
    auto* self = Object();
    if (!self)
        return;
    for (auto name : { CASTLE_EFFECT_NAME, BUILDING_EFFECT_NAME })
        if (auto effect = self->Find(name))
            engine::SceneObject::Destroy(effect);
}

// Copies the small game's or the peddlers' template under the overlay and names it. Position,
// activation and keeping the reference are left to the caller. Returns null when the holder or the
// template is missing.
std::shared_ptr<engine::SceneObject> InCityUI::SpecialFlag(std::string_view name)
{
    auto holder = flag.Get();
    auto tmpl = holder ? (name == SMALL_GAME_FLAG ? holder->freeFlag : holder->peddlerFlag).Get() : nullptr;
    if (!tmpl || !tmpl->Object())
        return nullptr;
    auto object = engine::SceneObject::Instantiate(*tmpl->Object(), ObjectPtr());
    object->SetName(std::string(name));
    object->SetLocalScale({ FLAG_SCALE, FLAG_SCALE, FLAG_SCALE });
    return object;
}

void InCityUI::ShowSmallGameFreeFlag()
{
    auto city = City::Of(Object());
    auto hole = city ? city->holeBuilding.Get() : nullptr;
    // The flag needs the cave's object for its position, and a live reference ends the call so
    // that a second flag is not placed.
    if (smallGameFreeFlag.Get() || !hole || !hole->Object())
        return;
    auto object = SpecialFlag(SMALL_GAME_FLAG);
    if (!object)
        return;
    object->SetLocalRotation({});
    object->SetPosition(hole->Object()->Position());
    auto local = object->LocalPosition();
    // Shifted from the cave in the overlay's local space: a cave at (3, 2, 0) puts the flag at
    // (3.5, 3.2, 0).
    object->SetLocalPosition({ local.x + 0.5f, local.y + 1.2f, local.z });
    if (auto collider = object->GetComponentInChildren<engine::BoxCollider>(true)) {
        collider->SetCenter(COLLIDER_CENTER);
        collider->SetSize({ 0, 0, 0 });
    }
    // Reuses a marker that the copied template already carries, so the flag does not end up with
    // two.
    object->GetOrAddComponent<TutorialHighlightTargetMarker>()->ID = "FreeSmallGame";
    object->SetActive(true);
    smallGameFreeFlag = object->GetComponent<CollectionFlag>();
}

void InCityUI::ShowMerchantPeddlerFlag()
{
    auto city = City::Of(Object());
    auto merchant = city ? city->merchantBuilding.Get() : nullptr;
    if (merchantPeddlerFlag.Get() || !merchant || !merchant->Object())
        return;
    auto object = SpecialFlag(MERCHANT_FLAG);
    if (!object)
        return;
    object->SetLocalRotation({});
    object->SetPosition(merchant->Object()->Position());
    // The flag ends at this fixed point in the overlay's local space; the merchant only has to be
    // in the scene.
    object->SetLocalPosition({ 25.14f, 4.22f, 4.9f });
    object->SetActive(true);
    merchantPeddlerFlag = object->GetComponent<CollectionFlag>();
}

void InCityUI::ShowBigshipPeddlerFlag()
{
    auto city = City::Of(Object());
    auto ship = city ? city->bigShip.Get() : nullptr;
    if (bigshipPeddlerFlag.Get() || !ship || !ship->Object())
        return;
    auto object = SpecialFlag(BIGSHIP_FLAG);
    if (!object)
        return;
    // The reset comes before the scale, as in MakeUnder; the other way round it would undo the
    // scale.
    object->ResetTransform();
    object->SetLocalScale({ FLAG_SCALE, FLAG_SCALE, FLAG_SCALE });
    object->SetPosition(ship->Object()->Position());
    object->SetLocalPosition({ 10.93f, 11.47f, 4.9f });
    object->SetActive(true);
    bigshipPeddlerFlag = object->GetComponent<CollectionFlag>();
}

namespace {

// Resetting the reference lets the matching Show call place a new flag. Dropping a flag that is
// not shown does nothing.
void DropFlag(engine::Weak<CollectionFlag>& weak)
{
    if (auto f = weak.Get())
        engine::SceneObject::DestroyImmediate(f->ObjectPtr());
    weak.Reset();
}

}

void InCityUI::RemoveSmallGameFreeFlag() { DropFlag(smallGameFreeFlag); }
void InCityUI::RemoveMerchantPeddlerFlag() { DropFlag(merchantPeddlerFlag); }
void InCityUI::RemoveBigshipPeddlerFlag() { DropFlag(bigshipPeddlerFlag); }

void InCityUI::RemoveAllProgressBar()
{
    // Destroys the bars alone: unlike RemoveProgressBar, this neither brings the sleep animations
    // back nor stops the working ones.
    for (auto& [id, bar] : workerBarDic)
        if (!engine::IsNull(bar))
            engine::SceneObject::Destroy(bar->ObjectPtr());
    workerBarDic.clear();
}

void InCityUI::RemoveAllResourceUpAni()
{
    for (auto& [id, object] : resourceUpAniDic)
        DestroyObject(object);
    // Empty entries left behind by lookups are cleared along with the real ones.
    resourceUpAniDic.clear();
}

void InCityUI::RemoveAllBuildingWorkingAni()
{
    // The entries are walked directly and cleared afterwards. Calling hideTrainBuildingWorkingAni
    // here would erase from the map in the middle of the loop.
    for (auto& [id, weak] : trainbuildingWorkingAniDic)
        if (auto slot = weak.Get())
            if (auto view = std::dynamic_pointer_cast<TrainingBuilding>(slot->Building()))
                view->hideTrainAnimator();
    trainbuildingWorkingAniDic.clear();
    // No slot or type is needed here, so the blacksmith's animation goes even if its building can
    // no longer be read.
    DestroyObject(blacksmithWorkingAniDic);
    blacksmithWorkingAniDic.Reset();
}

void InCityUI::RemoveAllBuildingSleepAni()
{
    for (auto& [id, object] : buildingSleepAniDic)
        DestroyObject(object);
    buildingSleepAniDic.clear();
}
