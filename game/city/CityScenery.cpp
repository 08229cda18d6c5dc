/*
 * Makes the scenery around the city's slots as a tree of scene objects under the city's object.
 * Build runs its steps in turn: each creates objects through the small helpers, fills a view's
 * fields, attaches the view and, for all but the walkers, stores the result on the city. The
 * background step reads the city's camera and building layer, so both have to be set before Build
 * is called. Effects that wait for an event are made here as well, but inactive or with their
 * tweens disabled. Every call adds a full new set, so it is for one call per city.
 */
#include "game/city/CityScenery.h"
#include "core/mvc/__RegisterMediator.h"
#include "engine/SceneObject.h"
#include "engine/input/Collider.h"
#include "engine/render/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenRotation.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/city/BGLayer.h"
#include "game/city/BigShip.h"
#include "game/city/BuildingGoddess.h"
#include "game/city/BuildingLayer.h"
#include "game/city/CityBlockArea.h"
#include "game/city/City.h"
#include "game/city/CityWalkerManager.h"
#include "game/city/DragonBuilding.h"
#include "game/city/DragonChest.h"
#include "game/city/DragonPoint.h"
#include "game/city/HoleBuilding.h"
#include "game/city/MerchantBuilding.h"
#include "game/city/SkyLayer.h"
#include "game/city/TouchCamera.h"
#include "game/city/WindmillBuilding.h"
#include "game/events/activity/ActivityBuilding.h"
#include "game/events/wheel/WheelGameBuilding.h"
#include "game/events/wishtree/CityWishTree.h"
#include "game/hud/effects/PathMoving2D.h"
#include "game/hud/effects/PathMoving3D.h"
#include "game/quest/TutorialHighlightTargetMarker.h"
#include <array>
#include <cmath>
#include <string>
#include <type_traits>
#include <vector>

namespace CityScenery {

namespace {

using Obj = std::shared_ptr<engine::SceneObject>;

// The position is local, counted from the parent, so moving a parent carries its whole branch
// along. Left out, it puts the child on the parent's own origin.
Obj Child(const Obj& parent, const std::string& name, engine::Vector3 at = {})
{
    auto o = engine::SceneObject::Create(name, parent);
    o->SetLocalPosition(at);
    return o;
}

// R can be any renderer component that takes a shared material; mesh and sprite renderers are used
// here. The caller gets the renderer, and reaches the new object through it when needed.
template <typename R>
std::shared_ptr<R> Drawn(const Obj& parent, const std::string& name, engine::Vector3 at = {}, float alpha = 1)
{
    auto renderer = Child(parent, name, at)->AddComponent<R>();
    // Create is called once per part and the material is named like its object, so tinting or
    // fading one part is not meant to touch its neighbours in a row.
    auto material = engine::Material::Create("Unlit/Transparent Colored");
    material->SetName(name);
    material->SetColor({ 1, 1, 1, alpha });
    renderer->SetSharedMaterial(material);
    return renderer;
}

// Puts part i at from + step * i and names it stem0, stem1 and so on. The four grounds start at x
// -60 with a step of 40 and so stand at -60, -20, 20 and 60. The row holds weak references,
// because the renderers belong to their scene objects and go with them. A count of 0 gives an
// empty row.
template <typename R>
std::vector<engine::Weak<R>> DrawnRow(const Obj& parent, const std::string& stem, int count, engine::Vector3 from, engine::Vector3 step, float alpha = 1)
{
    std::vector<engine::Weak<R>> row;
    for (int i = 0; i < count; ++i) {
        const float k = static_cast<float>(i);
        row.emplace_back(Drawn<R>(parent, stem + std::to_string(i), { from.x + step.x * k, from.y + step.y * k, from.z + step.z * k }, alpha));
    }
    return row;
}

void Background(City& city, const Obj& parent)
{
    // Half a unit below the city's origin, so the heights of all its children count from there:
    // pubu at 0.1 ends up at -0.4 seen from the city's object.
    auto o = Child(parent, "bg", { 0, -0.5f, 0 });
    auto bg = std::make_shared<BGLayer>();
    // Taken from the city at this moment; a camera set on the city later would not reach the
    // layer.
    bg->touchCamera = city.cityCamera;
    bg->bgRenders = DrawnRow<engine::MeshRenderer>(o, "ground", 4, { -60, 0, -30 }, { 40, 0, 0 });
    bg->pubu = Drawn<engine::MeshRenderer>(o, "pubu", { -48, 0.1f, 20 });
    bg->hean = Drawn<engine::MeshRenderer>(o, "hean", { 30, 0.1f, -40 });
    bg->hediRenders = DrawnRow<engine::SpriteRenderer>(o, "hedi", 3, { -40, 0.1f, -44 }, { 30, 0, 0 });
    // Each scenery layer has an object of its own, so that it can be moved as one while its pieces
    // keep their distances.
    auto near = Child(o, "layer0");
    bg->layer0 = near;
    bg->nearbgs = DrawnRow<engine::SpriteRenderer>(near, "nearbg", 3, { -50, 0.2f, 40 }, { 50, 0, 0 });
    auto far = Child(o, "layer1");
    bg->layer1 = far;
    bg->farbgs = DrawnRow<engine::MeshRenderer>(far, "farbg", 3, { -60, 0, 60 }, { 60, 0, 0 });
    // Two pieces with a step of 160 stand at x -80 and 80, evenly on both sides of the middle.
    bg->sees = DrawnRow<engine::MeshRenderer>(o, "sea", 2, { -80, -0.1f, -60 }, { 160, 0, 0 });
    // Clouds are half transparent and keep it through the day's tint.
    bg->cloudMeshRenderers = DrawnRow<engine::MeshRenderer>(o, "cloud", 4, { -45, 8, 30 }, { 30, 0, -6 }, 0.6f);
    // The covers of the locked field areas take the tint with the ground.
    if (auto layer = city.buildings.Get())
        for (const auto& block : layer->blockAreas)
            if (auto cover = block.Get())
                bg->blockRender.emplace_back(cover->Object()->GetComponent<engine::SpriteRenderer>());
    // Attached once the lists are full, so the component has its renderers from its first call on.
    o->Attach(bg);
    city.bg = bg;
}

std::shared_ptr<engine::ParticleSystem> Particles(const Obj& parent, const std::string& name)
{
    // With play on awake off, the weather does not begin just because the scene appears; it has to
    // be started.
    auto o = Child(parent, name);
    auto particles = o->AddComponent<engine::ParticleSystem>();
    particles->SetPlayOnAwake(false);
    return particles;
}

void Sky(City& city, const Obj& parent)
{
    auto o = Child(parent, "sky", { 0, 20, 0 });
    auto sky = std::make_shared<SkyLayer>();
    sky->snow = Particles(o, "snow");
    sky->rain = Particles(o, "rain");
    // The three bolts and two flashes share this parent, so one object switches all of them.
    auto electricity = Child(o, "electricity");
    sky->electricity = electricity;
    for (int i = 0; i < 3; ++i)
        sky->electricityBolts.emplace_back(Particles(electricity, "bolt" + std::to_string(i)));
    for (int i = 0; i < 2; ++i)
        sky->electricityMeshs.emplace_back(Particles(electricity, "flash" + std::to_string(i)));
    o->Attach(sky);
    city.sky = sky;
}

// A walker template: its path of nodes around where it starts, and the figure that walks it.
template <typename W>
Obj Walker(const Obj& holder, const std::string& name, float reach)
{
    // Path and figure are siblings on purpose: the nodes stay where they are while the figure
    // moves. Nodes hung under the figure would travel with it.
    auto o = Child(holder, name);
    auto path = Child(o, "path");
    // Three sides of a square with the edge length reach: with 6 the nodes are (0,0,0), (6,0,0),
    // (6,0,6) and (0,0,6). The start is not repeated as a last node, unlike in the dragon's path.
    const std::array<engine::Vector3, 4> nodes { { { 0, 0, 0 }, { reach, 0, 0 }, { reach, 0, reach }, { 0, 0, reach } } };
    for (size_t i = 0; i < nodes.size(); ++i)
        Child(path, "node" + std::to_string(i), nodes[i]);
    auto figure = Child(o, "figure");
    auto walker = std::make_shared<W>();
    walker->path = path;
    walker->moveObject = figure;
    walker->speed = 1;
    // Decided at compile time, so a walker type without an animator field still compiles. The 2D
    // walker gets a body between figure and sprite, which keeps the animation apart from the
    // figure that is moved along the path.
    if constexpr (std::is_same_v<W, PathMoving2D>) {
        auto body = Child(figure, "body");
        Drawn<engine::SpriteRenderer>(body, "sprite");
        walker->animator = body->AddComponent<engine::Animator>();
    } else {
        Drawn<engine::MeshRenderer>(figure, "body");
    }
    o->Attach(walker);
    return o;
}

void Walkers(const Obj& parent)
{
    auto o = Child(parent, "walkers");
    auto manager = std::make_shared<CityWalkerManager>();
    // Templates only: the manager shows copies of them.
    auto templates = Child(o, "templates");
    templates->SetActive(false);
    // The manager's position lists set how many templates are made, so template i belongs to
    // position i, and a new position needs no change here. Names count from 1: index 0 becomes
    // walker_3d_moving1.
    for (size_t i = 0; i < manager->PosMoving3Ds.size(); ++i)
        manager->PathMoving3Ds.emplace_back(Walker<PathMoving3D>(templates, "walker_3d_moving" + std::to_string(i + 1), 6));
    for (size_t i = 0; i < manager->PosMoving2Ds.size(); ++i)
        manager->PathMoving2Ds.emplace_back(Walker<PathMoving2D>(templates, "walker_2d_moving" + std::to_string(i + 1), 4));
    // Here the number stands inside the name, as in walker_guard_group1_moving, while the other
    // three kinds carry it at the end.
    for (size_t i = 0; i < manager->PosGuardGroups.size(); ++i)
        manager->GuardGroups.emplace_back(Walker<PathMoving2D>(templates, "walker_guard_group" + std::to_string(i + 1) + "_moving", 3));
    for (size_t i = 0; i < manager->PosSoldierGroups.size(); ++i)
        manager->SoldierGroups.emplace_back(Walker<PathMoving2D>(templates, "walker_soldier_group_moving" + std::to_string(i + 1), 5));
    // The manager goes onto its object last, when all four template lists are complete.
    o->Attach(manager);
}

// A special building's picture with its tap box, its lights and a name.
template <typename V>
struct Placed {
    // Until the caller attaches it, the view is held by this pair alone and is not yet a component
    // of the object.
    Obj object;
    std::shared_ptr<V> view;
};

// Attached by the caller once its own parts are set.
template <typename V>
Placed<V> Special(const Obj& parent, const std::string& name, engine::Vector3 at)
{
    auto o = Child(parent, name, at);
    auto slot = Child(o, "Slot");
    // The quarter turn about x lays the slot's own x-y plane flat into the x-z plane, in which the
    // city is spread out.
    slot->SetLocalEulerAngles({ 90, 0, 0 });
    auto renderer = slot->AddComponent<engine::MeshRenderer>();
    auto material = engine::Material::Create("Unlit/Transparent");
    material->SetName(name);
    renderer->SetSharedMaterial(material);
    slot->AddComponent<engine::MeshFilter>();
    slot->AddComponent<engine::BoxCollider>()->SetSize({ 4, 1, 4 });
    auto lights = Child(o, "lights");
    Drawn<engine::SpriteRenderer>(lights, "light0");
    auto view = std::make_shared<V>();
    auto bg = Child(o, "nameBg", { 0, 0.5f, -2 })->AddComponent<engine::UISprite>();
    bg->SetDimensions(160, 36);
    view->bgBuildName = bg;
    // The name hangs on its plate, so moving or hiding the plate takes the text with it.
    view->lblBuildName = Child(bg->ObjectPtr(), "name")->AddComponent<engine::UILabel>();
    return { o, view };
}

// Returns a weak reference: the label lives as long as its object does, and the view that stores
// it does not prolong that.
engine::Weak<engine::UILabel> Label(const Obj& parent, const std::string& name, engine::Vector3 at = {})
{
    auto label = Child(parent, name, at)->AddComponent<engine::UILabel>();
    label->SetFontSize(18);
    return label;
}

engine::Weak<engine::UISprite> SpriteWidget(const Obj& parent, const std::string& name, engine::Vector3 at = {})
{
    return Child(parent, name, at)->AddComponent<engine::UISprite>();
}

// The event centre with its name, "new" mark, light panel and speech bubble.
void ActivityCentre(City& city, const Obj& parent)
{
    auto centre = Special<ActivityBuilding>(parent, "activity", { 8, 0, -28 });
    auto& view = *centre.view;
    auto ui = Child(centre.object, "ui", { 0, 1, -2 });
    view.lightPanel = Child(centre.object, "lightPanel")->AddComponent<engine::UIPanel>();
    view.lblName = Label(ui, "lblName");
    view.sprite = SpriteWidget(ui, "sprite", { 0, 0.5f, 0 });
    auto tip = SpriteWidget(ui, "tip", { 1.2f, 1.2f, 0 });
    // The helper returned a weak reference, hence the Get. The sprite is alive here because its
    // object under ui holds it.
    tip.Get()->SetSpriteName("common_new");
    view.tip = tip;
    auto effect = Child(centre.object, "effect");
    effect->SetActive(false);
    view.effect = effect;
    // The four points lie 3 units to each side of the centre's middle, in the order left and right
    // at z -3, then left and right at z 3. The index in objArray follows this order.
    const std::array<engine::Vector3, 4> corners { { { -3, 0, -3 }, { 3, 0, -3 }, { -3, 0, 3 }, { 3, 0, 3 } } };
    for (size_t i = 0; i < corners.size(); ++i)
        view.objArray[i] = Child(centre.object, "corner" + std::to_string(i), corners[i]);
    auto bubble = Child(ui, "tipObj", { 0, 2, 0 });
    view.tipBG = SpriteWidget(bubble, "tipBG");
    view.lblTips = Label(bubble, "lblTips");
    view.arrow = Child(bubble, "arrow");
    // The bubble grows and fades in over the same 0.2 seconds, so both tweens end together. They
    // stay disabled and the bubble hidden until a tip is shown.
    auto scale = bubble->AddComponent<engine::TweenScale>();
    scale->From = { 0.1f, 0.1f, 0.1f };
    scale->To = { 1, 1, 1 };
    scale->Duration = 0.2f;
    scale->SetEnabled(false);
    auto alpha = bubble->AddComponent<engine::TweenAlpha>();
    alpha->From = 0;
    alpha->To = 1;
    alpha->Duration = 0.2f;
    alpha->SetEnabled(false);
    bubble->SetActive(false);
    view.tipObj = bubble;
    centre.object->Attach(centre.view);
    // Just one of the two tweens reports its end, so a single showing does not call the view
    // twice. The method is given as a string: renaming TweenComplete in the view needs the same
    // change here, and the compiler will not point it out.
    scale->AddOnFinished(centre.view, "TweenComplete");
    // Its mediator refreshes the mark when the events' seen state changes.
    centre.object->AddComponent<__RegisterMediator>();
    city.activityBuilding = centre.view;
}

void SpecialBuildings(City& city, const Obj& parent)
{
    // Every building goes through the same order: Special creates object and view, the building's
    // own parts are set, the view is attached, a mediator is added where there is one, and the
    // city gets the view. A new part belongs before Attach, so that the view never runs with the
    // field unset.
    auto o = Child(parent, "special");

    auto windmill = Special<WindmillBuilding>(o, "windmill", { -30, 0, 14 });
    windmill.object->Attach(windmill.view);
    city.windmillBuilding = windmill.view;

    auto hole = Special<HoleBuilding>(o, "hole", { 26, 0, 18 });
    hole.object->Attach(hole.view);
    // The mini-game tutorial points at the building by its number.
    TutorialHighlightTargetMarker::Place(*hole.object, "5176235");
    city.holeBuilding = hole.view;

    ActivityCentre(city, o);

    auto tree = Special<CityWishTree>(o, "wishTree", { -6, 0, 22 });
    // This level label is separate from the name plate that Special has already put on the view.
    tree.view->lblLevel = Label(tree.object, "lblLevel", { 0, 0.3f, -2 });
    tree.object->Attach(tree.view);
    TutorialHighlightTargetMarker::Place(*tree.object, "WishTree");
    // Its mediator asks for the tree's state and keeps the label on it.
    tree.object->AddComponent<__RegisterMediator>();
    city.wishTreeBuilding = tree.view;

    auto wheel = Special<WheelGameBuilding>(o, "wheelGame", { 8, 0, 24 });
    // The field takes the renderer that Drawn returns, not the material itself; the material is
    // reached through it.
    wheel.view->wheelMaterial = Drawn<engine::MeshRenderer>(wheel.object, "wheel", { 0, 0.2f, 0 });
    wheel.object->Attach(wheel.view);
    city.wheelGameBuilding = wheel.view;

    // Right of the fields, above the HUD's bottom edge where the camera stops.
    auto [stall, merchant] = Special<MerchantBuilding>(o, "merchant", { 30, 0, -14 });
    // Name, plate and countdown share this group and can be hidden together. The flag and the
    // status sprite hang on the stall directly and are not affected by it.
    auto nameGroup = Child(stall, "nameGroup", { 0, 0.6f, -2.4f });
    merchant->monsterNameBg = SpriteWidget(nameGroup, "nameBg");
    merchant->monsterName = Label(nameGroup, "monsterName");
    merchant->monsterCountDown = Label(nameGroup, "monsterCountDown", { 0, -0.5f, 0 });
    merchant->flag = SpriteWidget(stall, "flag", { 0, 1, 0 });
    merchant->merchantStatus = SpriteWidget(stall, "merchantStatus", { 1.4f, 0.6f, -2.4f });
    stall->Attach(merchant);
    city.merchantBuilding = merchant;

    auto ship = Special<BigShip>(o, "bigShip", { -36, 0, -22 });
    auto glow = Child(ship.object, "effectGO");
    glow->SetActive(false);
    ship.view->effectGO = glow;
    ship.object->Attach(ship.view);
    // Its mediator shows the glow and the peddler flag when something is claimable.
    ship.object->AddComponent<__RegisterMediator>();
    city.bigShip = ship.view;

    auto goddess = Special<BuildingGoddess>(o, "goddess", { 34, 0, 4 });
    // While this object is inactive, the rings and rune slots built under it stay hidden too,
    // whatever their own state.
    auto circling = Child(goddess.object, "effect", { 0, 2, 0 });
    circling->SetActive(false);
    goddess.view->effect = circling;
    // Ring 1 holds three places, ring 2 four; each place carries one rune icon.
    const std::array<size_t, 2> places { 3, 4 };
    // Child i of a ring is named by its plain number, starting again at 0 in each ring, so a place
    // is identified by ring and number together.
    for (size_t r = 0; r < places.size(); ++r) {
        auto ring = Child(circling, "effectRotation" + std::to_string(r + 1));
        for (size_t i = 0; i < places[r]; ++i) {
            // Spreads the places evenly over a full turn of 2 pi. With three places the angles are
            // 0, 120 and 240 degrees, with four they are 0, 90, 180 and 270. At radius 3 the
            // second of four lands at about (0, 3).
            const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(places[r]);
            Child(ring, std::to_string(i), { 3 * std::cos(angle), 3 * std::sin(angle), 0 });
        }
        (r == 0 ? goddess.view->effectRotation1 : goddess.view->effectRotation2) = ring;
    }
    // The slots start under the effect object, outside the rings, and each is inactive by itself.
    // Turning the effect on therefore shows no rune until its slot is turned on as well.
    for (size_t i = 0; i < 4; ++i) {
        auto slot = Child(circling, "icoRune" + std::to_string(i));
        goddess.view->icoRunes.push_back(slot->AddComponent<engine::UITexture>());
        Child(slot, "glow")->AddComponent<engine::UISprite>();
        slot->SetActive(false);
    }
    goddess.object->Attach(goddess.view);
    // Its mediator redraws the runes and ends the highlight when the menu closes.
    goddess.object->AddComponent<__RegisterMediator>();
    city.goddess = goddess.view;
}

void Dragon(City& city, const Obj& parent)
{
    // The pair is unpacked into object and view; the view is still unattached here, as with the
    // other buildings.
    auto [o, lair] = Special<DragonBuilding>(parent, "dragonLair", { -24, 0, 26 });
    auto egg = Child(o, "egg");
    Drawn<engine::MeshRenderer>(egg, "shell");
    // The egg has a tap box of its own in addition to the one on the slot from Special.
    egg->AddComponent<engine::BoxCollider>()->SetSize({ 2, 3, 2 });
    // Runs from opaque to transparent, so it makes the egg disappear; disabled, it leaves the egg
    // visible until it is started.
    auto fade = egg->AddComponent<engine::TweenAlpha>();
    fade->From = 1;
    fade->To = 0;
    fade->SetEnabled(false);
    lair->mesh = egg;
    auto countdown = Child(o, "countDownGroup", { 0, 0.6f, -2.4f });
    lair->countDownGroup = countdown;
    lair->lblCountDown = Label(countdown, "lblCountDown");
    lair->lblLevel = Label(o, "lblLevel", { 1.4f, 0.6f, -1.6f });
    auto hand = Child(o, "hand", { 0, 1.2f, 0 });
    hand->SetActive(false);
    lair->hand = hand;
    // Glow and birth effect keep the particle system's default for play on awake, unlike the
    // weather and the smoke, which turn it off. Here the inactive object is what holds them back.
    auto glow = Child(o, "eggGlowEffect");
    glow->AddComponent<engine::ParticleSystem>();
    glow->SetActive(false);
    lair->eggGlowEffect = glow;
    auto birth = Child(o, "dragonBirthEffect");
    birth->AddComponent<engine::ParticleSystem>();
    birth->SetActive(false);
    lair->dragonBirthEffect = birth;
    o->Attach(lair);
    o->AddComponent<__RegisterMediator>();
    city.dragonBuilding = lair;

    auto chest = Special<DragonChest>(parent, "dragonChest", { -20, 0, 24 });
    chest.object->Attach(chest.view);
    chest.object->AddComponent<__RegisterMediator>();
    city.dragonChest = chest.view;

    // The perch: the tap collider, the shadow and the path the dragon flies around the
    // city, its moving object carrying the model.
    auto point = Child(parent, "dragonPoint", { -24, 4, 28 });
    // The growing acts on the perch's object, so the slot, the shadow and the moving object under
    // it grow along.
    auto grow = point->AddComponent<engine::TweenScale>();
    grow->From = { 0.1f, 0.1f, 0.1f };
    grow->To = { 1, 1, 1 };
    grow->SetEnabled(false);
    auto perch = std::make_shared<DragonPoint>();
    auto slot = Child(point, "Slot");
    slot->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(engine::Material::Create("Unlit/Transparent"));
    slot->AddComponent<engine::BoxCollider>()->SetSize({ 4, 3, 4 });
    perch->dragonSlot = slot;
    // The perch stands at height 4, so -3.9 brings the shadow to 0.1, just above the city's zero
    // height. Changing the perch's height means changing this offset too.
    auto shadow = Drawn<engine::SpriteRenderer>(point, "dragonShadow", { 0, -3.9f, 0 }, 0.5f);
    perch->dragonShadow = shadow->ObjectPtr();
    // Hung beside the perch and not under it, so the perch's scale tween leaves the nodes in
    // place. Their positions count from the city's object.
    auto path = Child(parent, "dragonPath");
    // The first and last node equal the perch's position, which makes the flight a closed round.
    // If the perch is moved, both have to move with it.
    const std::array<engine::Vector3, 6> nodes { { { -24, 4, 28 }, { -10, 8, 20 }, { 10, 10, 10 }, { 20, 9, -10 }, { -5, 8, -5 }, { -24, 4, 28 } } };
    for (size_t i = 0; i < nodes.size(); ++i)
        Child(path, std::to_string(i), nodes[i]);
    auto walker = Child(point, "dragonMoving");
    walker->AddComponent<engine::TweenRotation>()->SetEnabled(false);
    // The flight is set to run once and not by itself, so it has to be started each time. It moves
    // the dragonMoving object; the perch with slot and shadow stays behind.
    auto mover = point->AddComponent<PathMoving3D>();
    mover->path = path;
    mover->moveObject = walker;
    mover->moveType = PathMoveType::ONCE;
    mover->isSendUpdateMessage = true;
    mover->isEnableAutoPlay = false;
    perch->dragonMoving = mover;
    point->Attach(perch);
    // The city gets the perch's object here, not the view as for the lair and the chest.
    city.dragonPoint = point;
}

}

void Build(City& city, const std::shared_ptr<engine::SceneObject>& cityObject)
{
    Background(city, cityObject);
    Sky(city, cityObject);
    Walkers(cityObject);
    SpecialBuildings(city, cityObject);
    Dragon(city, cityObject);
    // Both smokes are held back twice, by the inactive object and by play on awake being off, so
    // showing them takes activating the object and playing the particles.
    auto smoke = Child(cityObject, "wallsSmoke", { 0, 1, 6 });
    smoke->AddComponent<engine::ParticleSystem>()->SetPlayOnAwake(false);
    smoke->SetActive(false);
    city.wallsSmokeEffect = smoke;
    auto castleSmoke = Child(cityObject, "castleSmoke", { -16, 1, 8 });
    castleSmoke->AddComponent<engine::ParticleSystem>()->SetPlayOnAwake(false);
    castleSmoke->SetActive(false);
    city.castleSmokeEffect = castleSmoke;
}

}
