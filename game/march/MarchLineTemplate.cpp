/*
 * Builds, in code, the object trees for two templates: the march line view and the model a dragon
 * falls back to. Register hands one builder per template to engine::Resources, and each builder
 * fills the root object it is given. Build makes the MarchLine view first, points its fields at
 * the children as they are created, and attaches it to the root last. Figure and Row supply the
 * drawn soldiers, which share animator controllers kept in function statics.
 */
#include "game/march/MarchLineTemplate.h"
#include "engine/Resources.h"
#include "engine/input/Collider.h"
#include "engine/render/Animator.h"
#include "engine/tween/TweenRotation.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/EventDelegate.h"
#include "engine/ui/UIButton.h"
#include "game/dragon/DragonProxy.h"
#include "game/march/MarchLine.h"
#include "game/march/MarchLineContainer.h"
#include "game/march/MarchLineTroop.h"
#include "ui/frame/TemplateParts.h"
#include <string>

namespace {

using Obj = std::shared_ptr<engine::SceneObject>;
using TemplateParts::Child;

// Row puts model i at x = i - 1, so three models stand at -1, 0 and 1. That offset is written for
// three: another count would leave the row off centre.
constexpr int SOLDIERS_A_ROW = 3;
// Slot i stands at x = i - 1.5, giving -1.5, -0.5, 0.5 and 1.5. The 1.5 must change together with
// this count to keep a rank centred.
constexpr int FORMATION_SLOTS = 4;

// Gives the controller an "idle" state first, then one clip, one state and one transition per
// listed name. The transition's first field is left empty and the other two both hold the state's
// name. "idle" itself gets no transition here.
std::shared_ptr<engine::AnimatorController> Controller(const std::string& name, std::initializer_list<const char*> states)
{
    auto controller = std::make_shared<engine::AnimatorController>(name);
    controller->AddClip({ "idle", 1, true });
    controller->AddState({ "idle", "idle", {} });
    for (const char* state : states) {
        controller->AddClip({ state, 1, true });
        controller->AddState({ state, state, {} });
        controller->AddTransition({ {}, state, state });
    }
    return controller;
}

// Built on the first call and then shared by every figure, so a state added to it reaches all
// walkers at once.
const std::shared_ptr<engine::AnimatorController>& Walkers()
{
    static const auto controller = Controller("walker", { "walking", "attacking" });
    return controller;
}

// A drawn figure with its animator, mesh and ground shadow.
Obj Figure(const Obj& parent, const std::string& name)
{
    auto figure = Child(parent, name);
    figure->AddComponent<engine::Animator>()->SetController(Walkers());
    figure->AddComponent<engine::SkinnedMeshRenderer>()->SetSharedMaterial(engine::Material::Create("Unlit/Texture"));
    Child(figure, "shadow")->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(engine::Material::Create("Unlit/Transparent"));
    return figure;
}

// A soldier row: its models, each with the throne troops' glow (off unless the king marches).
Obj Row(const Obj& parent, const std::string& name)
{
    // One controller serves the effects of all rows, as it is created only on the first call.
    static const auto glow = Controller("throne_troop_effect", { "motion" });
    auto row = Child(parent, name);
    for (int i = 0; i < SOLDIERS_A_ROW; ++i) {
        auto model = Figure(row, "model" + std::to_string(i + 1));
        model->SetLocalPosition({ static_cast<float>(i - 1), 0, 0 });
        auto effect = Child(model, "throne_troop_effect");
        effect->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(engine::Material::Create("Particles/Additive"));
        effect->AddComponent<engine::Animator>()->SetController(glow);
        effect->SetActive(false);
    }
    return row;
}

void Build(const Obj& root)
{
    // Created before any child, so that each object can be stored in its field as soon as it
    // exists.
    auto view = std::make_shared<MarchLine>();
    auto lineObject = Child(root, "line");
    auto line = lineObject->AddComponent<engine::LineRenderer>();
    auto lineMaterial = engine::Material::Create("Particles/Alpha Blended");
    lineMaterial->SetRenderQueue(MarchLine::RenderQueueOffset + MarchLine::LineRenderQueue);
    line->SetSharedMaterial(lineMaterial);
    view->line = line;

    auto group = Child(root, "imageGroup");
    view->imageGroup = group;
    auto obj3d = Child(group, "obj3d");
    view->obj3d = obj3d;
    obj3d->AddComponent<engine::BoxCollider>()->SetSize({ 2, 2, 3 });
    // The handler is bound by its name as text, so renaming OnClick in MarchLine must be repeated
    // here; the compiler will not notice a mismatch.
    engine::EventDelegate::Add(obj3d->AddComponent<engine::UIButton>()->OnClick, { view, "OnClick" });

    auto army = Child(obj3d, "army");
    auto soldiers = Child(army, "soldierWalkingGroup");
    view->soldierWalkingGroup = soldiers;
    view->soldiersArmoreds = Row(soldiers, "soldiersArmoreds");
    view->soldiersHorses = Row(soldiers, "soldiersHorses");
    view->soldiersArchers = Row(soldiers, "soldiersArchers");
    view->soldiersChariots = Row(soldiers, "soldiersChariots");
    auto hero = Child(army, "heroWalkingGroup");
    view->heroWalkingGroup = hero;
    // The two hero figures are not stored in fields of the view; under this group only their names
    // tell them apart.
    Figure(hero, "male");
    Figure(hero, "female");
    view->spyWalkingGroup = Figure(army, "spyWalkingGroup");
    view->gatherWalkingGroup = Figure(army, "gatherWalkingGroup");
    view->tradeWalkingGroup = Figure(army, "tradeWalkingGroup");
    auto dragonWalking = Child(army, "dragonWalkingGroup");
    view->dragonWalkingGroup = dragonWalking;
    view->dragon = Child(dragonWalking, "dragon");

    auto attackArmy = Child(obj3d, "attackArmy");
    auto formation = Child(attackArmy, "soldierAttackingGroup");
    view->soldierAttackingGroup = formation;
    // The ranks are named by MarchLine's own constants, so both sides agree on the names. The
    // slots are bare positions: unlike the walking rows, they get no figures here.
    for (const char* name : { MarchLine::TROOP_NAME_ARMOREDS, MarchLine::TROOP_NAME_HORSE, MarchLine::TROOP_NAME_ARCHERS, MarchLine::TROOP_NAME_CHARIOT }) {
        auto rank = Child(formation, name);
        for (int i = 0; i < FORMATION_SLOTS; ++i)
            Child(rank, "slot" + std::to_string(i + 1), { static_cast<float>(i) - 1.5f, 0, 0 });
    }
    view->heroAttackingGroup = Child(attackArmy, "heroAttackingGroup");
    auto dragonAttacking = Child(attackArmy, "dragonAttackingGroup");
    view->dragonAttackingGroup = dragonAttacking;
    // The dragon group is switched off separately from attackArmy, so activating attackArmy alone
    // leaves the group's own flag off.
    dragonAttacking->SetActive(false);
    attackArmy->SetActive(false);

    auto effect = Child(root, "attackEffect");
    effect->AddComponent<engine::ParticleSystem>();
    effect->SetActive(false);
    view->attackEffectPrefab = effect;

    // The component receives the same objects as the view. Its RemapReferences lists each field by
    // hand, so a field added there needs its own Remap call.
    auto troop = group->AddComponent<MarchLineTroop>();
    troop->soldierWalkingGroup = soldiers;
    troop->heroWalkingGroup = hero;
    troop->soldierAttackingGroup = formation;
    troop->heroAttackingGroup = view->heroAttackingGroup;
    // Attached after the fields above are set, so that nothing started by attaching can meet a
    // half-wired view.
    root->Attach(view);
}

void DefaultDragon(const Obj& root)
{
    // Nine names are listed, and Controller adds "idle" to them. "Idle" and "idle" differ in case
    // and are separate states, which makes ten.
    root->AddComponent<engine::Animator>()->SetController(Controller("dragon", { "Fly_Around", "Breathe_Fire", "Casual_1", "Shake_Hands", "Casual_2", "Head_Pat", "Idle", "Fly_start", "Fly_down" }));
    // The city's perch turns the model through its own rotation tween.
    root->AddComponent<engine::TweenRotation>()->SetEnabled(false);
    root->AddComponent<engine::SkinnedMeshRenderer>()->SetSharedMaterial(engine::Material::Create("Unlit/Texture"));
}

}

// Passes the builders on without calling them; until this has run, neither name has a builder from
// here.
void MarchLineTemplate::Register()
{
    engine::Resources::RegisterTemplate(std::string(MarchLineContainer::TEMPLATE), Build);
    engine::Resources::RegisterTemplate(std::string(DragonProxy::DEFAULT_DRAGON_MODEL), DefaultDragon);
}
