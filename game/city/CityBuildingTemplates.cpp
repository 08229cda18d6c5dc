/*
 * Assembles the city's building views in code and publishes them as resource templates. One list
 * of names and types feeds the names, the registration and the prefab library, so the three agree
 * on what exists. Registration ties each path to a callback that builds the view on the root
 * object it is handed. A view with parts to point at is created first, has its references filled
 * in and is attached to the root last.
 */
#include "game/city/CityBuildingTemplates.h"
#include "content/resources/PrefabLib.h"
#include "content/tables/BuildingConstants.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/input/Collider.h"
#include "engine/render/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/city/AnimElement.h"
#include "game/city/BaseBuilding.h"
#include "game/city/BuildingElement.h"
#include "game/city/DepotBuilding.h"
#include "game/city/FarmAnim.h"
#include "game/city/GroundElement.h"
#include "game/city/TrainingBuilding.h"
#include "game/city/WallElement.h"
#include "game/troops/DrillgroundsTroops.h"
#include "game/troops/HospitalBuilding.h"
#include <boost/describe/enumerators.hpp>
#include <boost/describe/enum.hpp>
#include <boost/mp11/algorithm.hpp>
#include <algorithm>
#include <cctype>

namespace {

using Obj = std::shared_ptr<engine::SceneObject>;
using B = BuildingConstants;

// The stages are numbered from 1 up to and including this count, so 4 gives "walls_1" to
// "walls_4".
constexpr int32_t WALL_STAGES = 4;
constexpr const char* WALLS = "walls";
// A slot's ground square, which a tap must hit.
constexpr engine::Vector3 TAP_BOX { 3.6f, 1, 3.6f };

std::string Lower(std::string text)
{
    // The character goes in as unsigned because std::tolower is undefined for negative values,
    // which a plain char may hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The position is local to the parent, so offsets of nested children add up.
Obj Child(const Obj& parent, const std::string& name, engine::Vector3 at = {})
{
    auto o = engine::SceneObject::Create(name, parent);
    o->SetLocalPosition(at);
    return o;
}

std::shared_ptr<engine::SpriteRenderer> Sprite(const Obj& parent, const std::string& name, engine::Vector3 at = {})
{
    auto renderer = Child(parent, name, at)->AddComponent<engine::SpriteRenderer>();
    renderer->SetSharedMaterial(engine::Material::Create("Sprites/Default"));
    return renderer;
}

// The picture the base view textures by type, with the box that taps hit: on the picture,
// or on the view itself where the view rescales its picture.
void Picture(const Obj& root, bool tapOnPicture = true)
{
    auto slot = Child(root, "Slot");
    // A quarter turn about the x axis lays the picture flat on the ground plane.
    slot->SetLocalEulerAngles({ 90, 0, 0 });
    auto renderer = slot->AddComponent<engine::MeshRenderer>();
    auto material = engine::Material::Create("Unlit/Transparent");
    material->SetName(root->Name());
    renderer->SetSharedMaterial(material);
    slot->AddComponent<engine::MeshFilter>();
    (tapOnPicture ? slot : root)->AddComponent<engine::BoxCollider>()->SetSize(TAP_BOX);
}

// Night lights, two of them, and a flag; both sets start as the base view leaves them.
void LightsAndFlags(const Obj& root)
{
    // The lift is given once, on the parent: light0 at (-0.6, 0, 0.4) ends up at (-0.6, 0.2, 0.4)
    // from the root.
    auto lights = Child(root, "lights", { 0, 0.2f, 0 });
    Sprite(lights, "light0", { -0.6f, 0, 0.4f });
    Sprite(lights, "light1", { 0.7f, 0, 0.2f });
    Sprite(Child(root, "flags", { 0, 0.3f, 1.2f }), "flag");
}

// The label hangs under the background sprite, so moving or hiding the background takes the name
// with it. It takes the base view type, which lets the walls use it as well as the views made by
// Element.
void Name(BaseBuilding& view, const Obj& root)
{
    auto bg = Child(root, "nameBg", { 0, 0.5f, -1.6f })->AddComponent<engine::UISprite>();
    bg->SetSpriteName("building_name_bg");
    bg->SetDimensions(160, 36);
    view.bgBuildName = bg;
    auto label = Child(bg->ObjectPtr(), "name")->AddComponent<engine::UILabel>();
    label->SetFontSize(20);
    view.lblBuildName = label;
}

// The level badge: the level under the badge sprite's object, as the view styles it.
template <typename V>
void LevelAndUpgrade(V& view, const Obj& root)
{
    auto level = Child(root, "level", { 1.2f, 0.5f, -1.2f });
    auto badge = Child(level, "Sprite")->AddComponent<engine::UISprite>();
    badge->SetSpriteName("ico_buildlevelbg");
    badge->SetDimensions(34, 32);
    auto label = Child(level, "lblLevel")->AddComponent<engine::UILabel>();
    label->SetFontSize(18);
    view.lblLevel = label;
    auto upgrade = Child(root, "upgradeIco", { -1.2f, 0.5f, 1.2f });
    upgrade->AddComponent<engine::UISprite>()->SetSpriteName("ico_upgrade");
    view.upgradeIco = upgrade;
}

// Builds the parts that the ordinary buildings share and returns the view still unattached. The
// caller adds the parts of its own kind and must then attach the view to the root itself, or the
// object stays a picture without behaviour.
template <typename V>
std::shared_ptr<V> Element(const Obj& root)
{
    Picture(root);
    LightsAndFlags(root);
    auto view = std::make_shared<V>();
    Name(*view, root);
    LevelAndUpgrade(*view, root);
    return view;
}

// One figure of a drill-ground formation: it fades in while its body marches a little,
// its trail following.
Obj Figure(const Obj& templates, const std::string& name)
{
    auto figure = Child(templates, name);
    figure->AddComponent<DrillgroundsTroop>();
    auto fade = figure->AddComponent<engine::TweenAlpha>();
    fade->From = 0;
    fade->Duration = 0.5f;
    // Both tweens are left off, so a figure does not start to play by itself; whoever brings it on
    // must enable them.
    fade->SetEnabled(false);
    auto body = Child(figure, "body");
    Sprite(body, "figure");
    auto move = body->AddComponent<engine::TweenPosition>();
    move->From = { 0, 0, -1 };
    // The fade lasts 0.5 against 1 for the move, so when both start together the figure has
    // finished fading in halfway through its walk.
    move->Duration = 1;
    move->SetEnabled(false);
    // The trail is a child of the body and so moves with it. Its name comes from the troops class,
    // which keeps the two in step if the name changes.
    Child(body, std::string(DrillgroundsTroops::TRAIL))->SetActive(false);
    return figure;
}

void DrillTroops(const Obj& root)
{
    auto object = Child(root, "drillgrounds");
    auto troops = object->AddComponent<DrillgroundsTroops>();
    auto templates = Child(object, "templates");
    // Turning the parent off hides all four figures at once, as they serve as models to copy. The
    // group objects are hung beside this parent and not under it, because there they would be
    // hidden too.
    templates->SetActive(false);
    troops->armoredTemplate = Figure(templates, "armored");
    troops->archerTemplate = Figure(templates, "archer");
    troops->cavalryTemplate = Figure(templates, "cavalry");
    troops->chariotTemplate = Figure(templates, "chariot");
    troops->armoredGroup = Child(object, "armoredGroup");
    troops->archerGroup = Child(object, "archerGroup");
    troops->cavalryGroup = Child(object, "cavalryGroup");
    troops->chariotGroup = Child(object, "chariotGroup");
}

void Workers(const Obj& root, FarmAnim::AnimState state)
{
    auto o = Child(root, "workers", { 0.8f, 0.1f, -0.8f });
    Sprite(o, "worker");
    // The component is made by hand and not with AddComponent, so that its state and animator are
    // already set when it is attached.
    auto anim = std::make_shared<FarmAnim>();
    anim->state = state;
    anim->animator = o->AddComponent<engine::Animator>();
    o->Attach(anim);
}

// Kinds with a view class of their own finish inside their case and return. The rest break out to
// the common ending, so whichever way is taken the root gets a single building view.
void Build(const Obj& root, B type)
{
    switch (type) {
    case B::GROUND: {
        // The plot's cut flattens its picture to nothing a tap could hit.
        Picture(root, false);
        // The ground view has no references to fill in, so it can be added directly.
        root->AddComponent<GroundElement>();
        return;
    }
    case B::WALLS: {
        auto walls = Child(root, "Walls");
        // The pieces stand at x = -3, 0 and 3. Each box is 3.6 wide, so neighbours overlap by 0.6
        // and a tap between two pieces still hits the wall.
        for (int i = 0; i < 3; ++i)
            Sprite(walls, "wall" + std::to_string(i), { -3.f + 3.f * static_cast<float>(i), 0, 0 })->Object()->AddComponent<engine::BoxCollider>()->SetSize(TAP_BOX);
        LightsAndFlags(root);
        // The wall has three pieces in place of the single picture, so it cannot go through
        // Element and repeats the remaining steps here.
        auto view = std::make_shared<WallElement>();
        Name(*view, root);
        LevelAndUpgrade(*view, root);
        root->Attach(view);
        return;
    }
    case B::DEPOT: {
        auto view = Element<DepotBuilding>(root);
        auto shield = Child(root, "safetyEffect");
        shield->AddComponent<engine::UITexture>();
        view->safetyEffect = shield;
        root->Attach(view);
        return;
    }
    // The four troop-training buildings share one view class and differ by the type their template
    // is registered under.
    case B::BARRACKS:
    case B::STABLES:
    case B::RANGE:
    case B::CHARIOT: {
        auto view = Element<TrainingBuilding>(root);
        auto training = Child(root, "trainAnimator", { 0, 0.1f, -1 });
        Sprite(training, "trainee");
        view->trainAnimator = training;
        root->Attach(view);
        return;
    }
    case B::HOSPITAL: {
        auto view = Element<HospitalBuilding>(root);
        auto blue = Child(root, "blueLights");
        Sprite(blue, "blue");
        auto red = Child(root, "redLights");
        Sprite(red, "red");
        view->blueLights = blue;
        view->redLights = red;
        root->Attach(view);
        return;
    }
    default:
        break;
    }
    // The extra parts below hang on the root alone; the plain view holds no reference to them.
    auto view = Element<BuildingElement>(root);
    if (type == B::DRILLGROUNDS)
        DrillTroops(root);
    if (type == B::FARM)
        Workers(root, FarmAnim::AnimState::idle);
    if (type == B::LOGGINGCAMP)
        Workers(root, FarmAnim::AnimState::cutting);
    if (type == B::QUARRY || type == B::MINE)
        Workers(root, FarmAnim::AnimState::mining);
    root->Attach(view);
}

// Each building type with the name the building table's type text gives it.
std::vector<std::pair<std::string, B>> Types()
{
    std::vector<std::pair<std::string, B>> types;
    // The list comes from the enum's own description at compile time, so a building type added
    // there gets a name, a template and a library entry without a change here.
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<B>>([&](auto e) {
        // NONE is no building, and the walls are entered below once for each stage.
        if (e.value == B::NONE || e.value == B::WALLS)
            return;
        // LOGGINGCAMP becomes "loggingcamp", for example, and its template path
        // "Prefabs/City/Building/loggingcamp".
        types.emplace_back(Lower(e.name), e.value);
    });
    for (int stage = 1; stage <= WALL_STAGES; ++stage)
        types.emplace_back(std::string(WALLS) + "_" + std::to_string(stage), B::WALLS);
    return types;
}

}

// The scaffolding template is not among these names, although it is registered and listed in the
// library too.
std::vector<std::string> CityBuildingTemplates::Names()
{
    std::vector<std::string> names;
    for (const auto& [name, type] : Types())
        names.push_back(name);
    return names;
}

void CityBuildingTemplates::Register()
{
    // The callback keeps its own copy of the type, because the loop's bindings are gone when the
    // iteration ends.
    for (const auto& [name, type] : Types())
        engine::Resources::RegisterTemplate(PathOf(name), [type = type](const Obj& root) { Build(root, type); });
    // The scaffolding over a building being built, in its three sizes.
    engine::Resources::RegisterTemplate(PathOf(BaseBuilding::CONSTRUCTION_TEMPLATE), [](const Obj& root) {
        auto anim = std::make_shared<AnimElement>();
        anim->normal = Sprite(root, "normal")->ObjectPtr();
        anim->middle = Sprite(root, "middle")->ObjectPtr();
        anim->big = Sprite(root, "big")->ObjectPtr();
        root->Attach(anim);
    });
}

// Entries are appended without a look at what the library already holds, so a second call on the
// same library would list every building twice.
void CityBuildingTemplates::AddTo(PrefabLib& lib)
{
    // The walls' stages are found by the walls' path and the stage.
    for (const auto& [name, type] : Types())
        if (type != B::WALLS)
            lib.buildings.push_back({ name, PathOf(name) });
    // This path has no template of its own: a stage such as "_2" must be appended to reach a
    // registered one.
    lib.buildings.push_back({ WALLS, PathOf(WALLS) });
    lib.buildings.push_back({ std::string(BaseBuilding::CONSTRUCTION_TEMPLATE), PathOf(BaseBuilding::CONSTRUCTION_TEMPLATE) });
}
