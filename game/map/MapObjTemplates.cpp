/*
 * Builds the scene objects that map cells are drawn with and registers each builder under a
 * template name. A builder adds the component to the root, creates the child objects and stores
 * them in the component's fields, which the map classes later fill. Monsters, towers and merchants
 * share the plate made by MonsterPlate. Positions and sizes are starting values, and some are
 * replaced once the object is in use. Register has to run before a template is asked for by name.
 */
#include "game/map/MapObjTemplates.h"
#include "game/map/MapPictures.h"
#include "engine/Resources.h"
#include "engine/render/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UIProgressBar.h"
#include "game/alliance/AllianceBadge.h"
#include "game/city/AnimElement.h"
#include "game/map/MapBuildingObj.h"
#include "game/map/MapCache.h"
#include "game/map/MapCampsiteObj.h"
#include "game/map/MapMerchantObj.h"
#include "game/map/MapMonsterObj.h"
#include "game/map/MapResObj.h"
#include "game/map/MapResourceInfoTemplate.h"
#include "game/map/MapTowerObj.h"
#include "game/march/Monster.h"
#include "game/march/MonsterProxy.h"
#include "ui/frame/TemplateParts.h"

namespace {

using Root = std::shared_ptr<engine::SceneObject>;
using TemplateParts::Child;
using TemplateParts::Label;
using TemplateParts::Picture;
using TemplateParts::Sprite;


// An animation in its three sizes, off until a status plays it.
std::shared_ptr<AnimElement> Anim(const Root& parent, const std::string& name)
{
    // The three sizes hang under one parent, so switching that parent off hides them together.
    auto o = Child(parent, name);
    auto anim = o->AddComponent<AnimElement>();
    anim->big = Child(o, "big");
    anim->middle = Child(o, "middle");
    anim->normal = Child(o, "normal");
    o->SetActive(false);
    return anim;
}

void ResTile(const Root& root)
{
    auto res = DrawnMapObject<MapResObj>(root);
    auto levelgroup = Child(root, "levelgroup", { 0, 3, 40 });
    res->levelgroup = levelgroup;
    auto group = Child(levelgroup, "lblGroup");
    Sprite(group, "Sprite", {}, 40, 48);
    res->lblLevel = Label(group, "lblLevel");
    res->lblGroup = group;
    // The level label starts hidden, as does the alliance animation group below; the four resource
    // animations under that group are covered by its one switch.
    group->SetActive(false);
    res->flagSprite = Sprite(root, "flag", { 40, 3, -40 }, 32, 40);
    res->safeMask = FlatPicture(root, "safeMask", { 220, 1, 220 });
    res->dragon = Picture(root, "dragon", { -40, 3, -40 }, 40);
    res->alliance_tag = Child(root, "alliance_tag", { 0, 3, -60 });
    auto ani = Child(root, "alliance_ani_root", { 0, 2, 0 });
    res->alliance_ani_root = ani;
    res->ani_farm = Child(ani, "ani_farm");
    res->ani_sawmill = Child(ani, "ani_sawmill");
    res->ani_quarry = Child(ani, "ani_quarry");
    res->ani_mine = Child(ani, "ani_mine");
    ani->SetActive(false);
}

void BuildingTile(const Root& root)
{
    auto building = DrawnMapObject<MapBuildingObj>(root);
    building->animBuilding = Anim(root, "animBuilding");
    building->animRepairing = Anim(root, "animRepairing");
    // The name starts at the z that MapBuildingObj defines for its hidden state, so both places
    // have to use the same constant.
    building->lblName = Label(root, "lblName", { 0, 3, MapBuildingObj::NAME_Z_HIDDEN });
    building->lblStatusName = Label(root, "lblStatusName", { 0, 3, -80 });
    building->icoFlag = Sprite(root, "icoFlag", { -60, 3, -100 }, 30, 30);
    building->badge = AllianceBadge::Build(root);
    building->flagSprite = Sprite(root, "flagSprite", { 60, 3, -100 }, 30, 30);
    building->towerSickle = Picture(root, "towerSickle", { 0, 3, 60 }, 48);
    building->sideEffect = Child(root, "sideEffect", { 0, 1, 0 });
    building->flags = Child(root, "flags", { 0, 2, 0 });
}

void Campsite(const Root& root)
{
    auto camp = DrawnMapObject<MapCampsiteObj>(root);
    // Background, name, level and flag all start at the same spot.
    camp->monsterNameBg = Sprite(root, "monsterNameBg", { 0, 3, -80 }, 100, 40);
    camp->name = Label(root, "name", { 0, 3, -80 });
    camp->level = Label(root, "level", { 0, 3, -80 });
    camp->flag = Sprite(root, "flag", { 0, 3, -80 }, 30, 30);
}

// The plate above a monster: name, level, relation dot, health and countdown, and the
// placeholder shown until its model arrives.
template <typename T>
std::shared_ptr<T> MonsterPlate(const Root& root)
{
    // Works for any type with the fields of MapMonsterObj, so subclasses get the same plate and
    // add their own parts to the object it returns.
    auto obj = root->AddComponent<T>();
    // The width of 120 is provisional, because ShowUI sets it from the name. The x of -60 given to
    // level and dot below is likewise replaced, for the dot when it is active.
    obj->monsterNameBg = Sprite(root, "monsterNameBg", { 0, 3, -90 }, 120, 40);
    obj->monsterName = Label(root, "monsterName", { 0, 3, -90 });
    obj->lblMonsterLevel = Label(root, "lblMonsterLevel", { -60, 3, -90 });
    obj->flag = Sprite(root, "flag", { -60, 3, -90 }, 20, 20);
    // Awake lowers this height from 12 to 8 and the bar's from 8 to 4.
    obj->monsterHPBg = Sprite(root, "monsterHPBg", { 0, 3, -60 }, 100, 12);
    auto bar = Child(root, "monsterHP", { 0, 3, -60 })->AddComponent<engine::UIProgressBar>();
    // The bar is a child of the progress bar's object, so it moves along when ShowUI places that
    // object.
    bar->Foreground = std::shared_ptr<engine::UIWidget>(Sprite(bar->Object()->shared_from_this(), "foreground", {}, 94, 8));
    obj->monsterHP = bar;
    obj->monsterCountDown = Label(root, "monsterCountDown", { 0, 3, -40 });
    // The picture sits in a holder object; MapMonsterObj switches the holder, and the picture goes
    // with it.
    auto placeholder = Child(root, "proxy");
    FlatPicture(placeholder, "placeholder", { 120, 1, 120 });
    obj->proxy = placeholder;
    return obj;
}

void Merchant(const Root& root)
{
    // The plate comes first because it creates the component that the merchant's parts are stored
    // in.
    auto merchant = MonsterPlate<MapMerchantObj>(root);
    merchant->merchantStatus = Sprite(root, "merchantStatus", { 0, 3, 50 }, 60, 30);
    merchant->lblAllianceName = Label(root, "lblAllianceName", { 0, 3, -120 });
    // Kept in a field so that ShowUI can give it the alliance's icon; unlike the label, the badge
    // is not switched on or off there.
    merchant->badge = AllianceBadge::Build(root);
}

// The model every avatar without its own falls back to.
void DefaultMonsterModel(const Root& root)
{
    // Map objects find a model's record and animator through this component. A model lacking it
    // could take no record, and would play neither states nor the click.
    auto monster = root->AddComponent<Monster>();
    monster->animator = root->AddComponent<engine::Animator>();
    FlatPicture(root, "body", { 120, 1, 120 });
}

void Add(std::string_view name, engine::Resources::Builder build)
{
    // Both parts are turned into strings because a string and a string view cannot simply be
    // joined with a plus.
    engine::Resources::RegisterTemplate(std::string(MapCache::TEMPLATE_ROOT) + std::string(name), std::move(build));
}

}

void MapObjTemplates::Register()
{
    Add("resTile", ResTile);
    Add("buildingTile", BuildingTile);
    Add("campsite", Campsite);
    // Wrapped in a lambda because a builder returns nothing, while MonsterPlate returns the
    // component.
    Add("monster", [](const Root& r) { MonsterPlate<MapMonsterObj>(r); });
    Add("tower", [](const Root& r) { MonsterPlate<MapTowerObj>(r); });
    Add("merchant", Merchant);
    // Registered directly and not through Add, since this name is used as it stands, without the
    // map cache's prefix.
    engine::Resources::RegisterTemplate(std::string(MonsterProxy::DEFAULT_MODEL), DefaultMonsterModel);
    MapResourceInfoTemplate::Register();
}
