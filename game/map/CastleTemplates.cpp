/*
 * Builds the map's castle, throne castle and throne tower objects in code and registers a builder
 * for each under the map's template root. Each builder adds the main component to the root, hangs
 * pictures, labels and effects below it, and stores them in the component's fields. Many of these
 * parts start switched off. The castle's level pictures are shared: CastlePieces makes a wall or
 * keep once and lists it for the levels that use it.
 */
#include "game/map/CastleTemplates.h"
#include "engine/Layers.h"
#include "engine/Resources.h"
#include "engine/input/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/alliance/AllianceBadge.h"
#include "game/map/CastleSlot.h"
#include "game/map/HexLayerTemplates.h"
#include "game/map/MapCache.h"
#include "game/map/MapCastleObj.h"
#include "game/map/MapKingCastleObj.h"
#include "game/map/MapKingSafetyEffect.h"
#include "game/map/MapPictures.h"
#include "game/map/MapThroneTowerObj.h"
#include "game/war/ThroneTitleIco.h"
#include "ui/frame/TemplateParts.h"
#include <array>
#include <map>

namespace {

using Root = std::shared_ptr<engine::SceneObject>;
using Object = std::shared_ptr<engine::SceneObject>;

using TemplateParts::Label;

Object Child(const Object& parent, const std::string& name, engine::Vector3 at = {}, bool active = true)
{
    auto o = TemplateParts::Child(parent, name, at);
    o->SetActive(active);
    return o;
}

// A renderer of kind T under parent, on or off.
template <typename T>
std::shared_ptr<T> Drawn(const Object& parent, const std::string& name, engine::Vector3 size, bool active)
{
    auto renderer = DrawnPicture<T>(parent, name, size);
    renderer->Object()->SetActive(active);
    return renderer;
}

// A flat picture, on or off.
std::shared_ptr<engine::Renderer> Drawing(const Object& parent, const std::string& name, engine::Vector3 size, bool active = true)
{
    auto renderer = FlatPicture(parent, name, size);
    renderer->Object()->SetActive(active);
    return renderer;
}

std::shared_ptr<AllianceBadge> Badge(const Object& parent, engine::Vector3 at)
{
    auto badge = AllianceBadge::Build(parent);
    badge->Object()->SetLocalPosition(at);
    badge->Object()->SetActive(false);
    return badge;
}

// The castle picture: a keep that grows every five levels on a wall of the level's texture
// range, each piece a sprite the levels name.
constexpr std::array<int32_t, 4> WALL_FROM { 1, 7, 19, 31 };
constexpr int32_t KEEP_STEP = 5;

// WALL_FROM must stay ascending, as the search stops at the first start above the level. Level 18
// passes 7 but not 19 and gets wall2; level 19 gets wall3.
std::string WallOf(int32_t level)
{
    size_t wall = 0;
    while (wall + 1 < WALL_FROM.size() && level >= WALL_FROM[wall + 1])
        ++wall;
    return "wall" + std::to_string(wall + 1);
}

// Subtracting 1 first makes the steps begin at 1, 6, 11 and so on: level 5 gives 4 / 5 + 1 =
// keep1, level 6 gives keep2, level 40 gives 39 / 5 + 1 = keep8.
std::string KeepOf(int32_t level) { return "keep" + std::to_string((level - 1) / KEEP_STEP + 1); }

// Forty levels share twelve sprites, four walls and eight keeps: levels 7 to 10 list wall2 and
// keep2, levels 11 to 15 wall2 and keep3. CastleSlot finds pieces by object name, so the names
// must stay distinct within the body.
void CastlePieces(const Object& body, CastleSlot& slot)
{
    std::map<std::string, std::shared_ptr<engine::SpriteRenderer>> pieces;
    auto piece = [&](const std::string& name) {
        auto& p = pieces[name];
        // The object stays active because CastleSlot switches the renderer, which would not show
        // under an inactive object.
        if (!p)
            p = Drawn<engine::SpriteRenderer>(body, name, { 1, 1, 1 }, true);
        return p;
    };
    for (int32_t level = 1; level <= CastleSlot::MAX_LEVEL; ++level) {
        auto& list = slot.levels[static_cast<size_t>(level - 1)];
        list.emplace_back(piece(WallOf(level)));
        list.emplace_back(piece(KeepOf(level)));
    }
}

// Animations named by the castle levels they serve.
std::vector<engine::Weak<engine::SceneObject>> Animations(const Object& body, const std::string& group, std::initializer_list<const char*> ranges)
{
    // The holder is active and its children are not, so turning on one child is enough to show it.
    // The result keeps the order of ranges.
    auto holder = Child(body, group);
    std::vector<engine::Weak<engine::SceneObject>> out;
    for (const char* range : ranges)
        out.emplace_back(Child(holder, range, {}, false));
    return out;
}

// The castle drops in from above its cell after a teleport.
constexpr engine::Vector3 TELEPORT_FROM { 0, 0, 300 };
constexpr float TELEPORT_TIME = 0.5f;

void Castle(const Root& root)
{
    auto obj = root->AddComponent<MapCastleObj>();
    auto body = Child(root, "castle");
    auto slot = body->AddComponent<CastleSlot>();
    CastlePieces(body, *slot);
    obj->castle = slot;
    obj->skin = Drawing(body, "skin", { 173, 1, 200 }, false);
    obj->fire = Child(body, "fire", {}, false);
    obj->fire.Get()->AddComponent<engine::ParticleSystem>();
    obj->flagAnis = Animations(body, "flags", { "1-6", "7-18", "19-30", "31-40" });
    obj->waterAnis = Animations(body, "water", { "1-18", "19-40" });
    obj->effets = Animations(body, "effects", { "19-30", "31-40" });
    // The trail's object stays active with the component off, while fire and smoke are switched
    // off as whole objects.
    auto trail = Child(body, "trail")->AddComponent<engine::TrailRenderer>();
    trail->SetEnabled(false);
    obj->trailRenderer = trail;
    auto smoke = Child(body, "smoke", {}, false);
    smoke->AddComponent<engine::ParticleSystem>();
    obj->partical = smoke;
    // The tween moves the whole body, so picture, skin and effects drop together while the labels
    // under the root stay in place. It starts disabled and runs z from 300 to 0 in half a second.
    auto tween = body->AddComponent<engine::TweenPosition>();
    tween->From = TELEPORT_FROM;
    tween->To = {};
    tween->Duration = TELEPORT_TIME;
    tween->SetEnabled(false);
    // The handler is bound by its name, so a rename in MapCastleObj has to be repeated here.
    tween->AddOnFinished(obj, "onCityTweenFinished");
    obj->tweenPosition = tween;

    auto group = Child(root, "lblGroup", {}, false);
    obj->levelBG = Child(group, "Sprite")->AddComponent<engine::UISprite>();
    obj->lblLevel = Label(group, "lblLevel", {});
    obj->lblGroup = group;
    obj->safeMask = Drawing(root, "safeMask", { 1, 1, 1 }, false);
    auto name = Label(root, "lblName", { 0, 3, -90 });
    name->Object()->SetActive(false);
    name->SetEffectStyle(engine::UILabel::Effect::Outline);
    obj->lblName = name;
    // The flag hangs below the name label and so is hidden and shown with it.
    obj->flag = Child(name->ObjectPtr(), "flag", { -20, 0, 0 })->AddComponent<engine::UISprite>();
    obj->badge = Badge(root, { -60, 3, -90 });
    auto titles = Child(root, "titleGroup", {}, false);
    auto titleIcon = Child(titles, "title");
    auto title = titleIcon->AddComponent<ThroneTitleIco>();
    title->icon = titleIcon->AddComponent<engine::UISprite>();
    obj->title = title;
    obj->titleGroup = titles;
    obj->kvkTag = Child(root, "kvkTag", {}, false);
    obj->kingSafetyEffect = Child(root, "kingSafetyEffect", {}, false);
}

// The state group of a throne object with its labels.
Object StateGroup(const Root& root)
{
    // Labels placed in this group are unseen until it is switched on; the king's name hangs on the
    // root and does not depend on it.
    return Child(root, "peace", { 0, 3, -60 }, false);
}

void ThroneTower(const Root& root)
{
    auto obj = root->AddComponent<MapThroneTowerObj>();
    obj->tile = Drawing(root, "tile", { 173, 1, 200 });
    obj->safeMask = Drawing(root, "safeMask", { 1, 1, 1 }, false);
    auto peace = StateGroup(root);
    obj->peace = peace;
    obj->lblTime = Label(peace, "lblTime", {});
    obj->lblKingName = Label(root, "lblKingName", { 0, 3, -100 });
    obj->badge = Badge(root, { -60, 3, -100 });
}

// The throne's castle: its colliders sit under a child named "king", so a tap anywhere on
// it finds the middle cell.
void King(const Root& root)
{
    auto obj = root->AddComponent<MapKingCastleObj>();
    // 519 by 600 is three times the tower's tile of 173 by 200 in each direction, and the collider
    // below covers the same area.
    obj->tile = Drawing(root, "tile", { 519, 1, 600 });
    auto king = Child(root, std::string(MapKingCastleObj::NAME));
    auto hit = Child(king, "body");
    hit->SetLayer(engine::Layers::NameToLayer(HexLayerTemplates::CELL_LAYER));
    hit->AddComponent<engine::BoxCollider>()->SetSize({ 519, 10, 600 });
    obj->safeMask = Drawing(root, "safeMask", { 1, 1, 1 }, false);
    auto peace = StateGroup(root);
    obj->peace = peace;
    obj->tip = Child(peace, "tip");
    obj->lblDesc = Label(peace, "lblDesc", {});
    obj->lblTime = Label(peace, "lblTime", { 0, 0, -30 });
    obj->lblKingName = Label(root, "lblKingName", { 0, 3, -130 });
    obj->badge = Badge(root, { -60, 3, -130 });
    auto effect = Drawing(root, "kingSafetyEffect", { 700, 1, 700 }, false);
    effect->Object()->AddComponent<MapKingSafetyEffect>()->renderer = effect;
    obj->kingSafetyEffect = effect->ObjectPtr();
}

// The full key is the map's template root followed by name, so a lookup has to use the same root
// and spelling: Castle has a capital, king and thronetower do not.
void Register(std::string_view name, engine::Resources::Builder build)
{
    engine::Resources::RegisterTemplate(std::string(MapCache::TEMPLATE_ROOT) + std::string(name), std::move(build));
}

}

// The leading :: picks the file's helper; inside this member a plain Register would find the
// member itself, which takes no arguments.
void CastleTemplates::Register()
{
    ::Register("Castle", Castle);
    ::Register("king", King);
    ::Register("thronetower", ThroneTower);
}
