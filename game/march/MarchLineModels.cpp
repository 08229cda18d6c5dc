/*
 * Picks the figures that walk a route and later restages them as a fight. CreateTroops chooses a
 * walker from the march type, builds the soldier column if needed, shows the matching group and
 * then sets heading, height, tilt and draw order. ShowAttack stops the movement at the target,
 * fills the fighting formation or moves the hero there, and schedules AttackEnd, which runs the
 * caller's callback once. The list soldiers holds whole rows while walking and receives single
 * models for the fight. The dragon's model arrives through a callback that follows the state at
 * that moment.
 */
#include "core/utils/IdText.h"
#include "engine/Layers.h"
#include "engine/Rotations.h"
#include "engine/Template.h"
#include "engine/input/Collider.h"
#include "engine/render/Animator.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"
#include "game/catalogue/ServerProxy.h"
#include "game/catalogue/ServerVO.h"
#include "game/dragon/DragonProxy.h"
#include "game/map/MapTypeConstants.h"
#include "game/march/MarchLine.h"
#include "game/march/MarchLineVO.h"
#include "game/march/MarchSubType.h"
#include "game/player/PlayerProxy.h"
#include "game/troops/TroopProxy.h"
#include "game/troops/TroopVO.h"
#include <algorithm>
#include <array>
#include <cmath>

namespace {

using Obj = std::shared_ptr<engine::SceneObject>;

// Cancels WALKING_MODEL_HEIGHT: a model at local height 2 in an unscaled row at -2 stands at
// height 0 of the row's parent.
constexpr float ROW_Y = -2;
constexpr float WALKING_MODEL_HEIGHT = 2;
constexpr float FIGURE_HEIGHT = 1.3f;
constexpr float GATHERER_HEIGHT = 2.4f;
constexpr float DRAGON_HEIGHT = 4;
constexpr float TILT_DEGREES = 45;
constexpr float DRAGON_SCALE = 0.5f;

void SetActive(const engine::Weak<engine::SceneObject>& weak, bool on)
{
    if (auto o = weak.Get())
        o->SetActive(on);
}

void Trigger(const Obj& object, const std::string& name)
{
    if (!object)
        return;
    for (const auto& animator : object->GetComponentsInChildren<engine::Animator>(true))
        animator->SetTrigger(name);
}

std::shared_ptr<engine::Animator> AnimatorOf(const Obj& object)
{
    return object ? object->GetComponentInChildren<engine::Animator>(true) : nullptr;
}

float RowHeight(const std::string& name)
{
    if (name == MarchLine::TROOP_NAME_HORSE)
        return MarchLine::HORSEMAN_HEIGHT;
    if (name == MarchLine::TROOP_NAME_CHARIOT)
        return MarchLine::CHARIOT_HEIGHT;
    return MarchLine::NORMAL_TROOP_HEIGHT;
}

// Row names are numeric text and double as the sort key; a missing row or a name that doesn't
// parse counts as 0 and sorts first.
int32_t RowNumber(const Obj& row) { return row ? ParseIdText(row->Name()).value_or(0) : 0; }

// Relies on the order of the constants: whatever lies between FOOD and GOLD counts as a resource.
bool IsResource(int32_t type) { return type >= static_cast<int32_t>(MapTypeConstants::FOOD) && type <= static_cast<int32_t>(MapTypeConstants::GOLD); }

}

std::vector<std::shared_ptr<engine::SceneObject>> MarchLine::RowModels(const std::shared_ptr<engine::SceneObject>& row) const
{
    return row ? row->Children() : std::vector<Obj> {};
}

// A return is judged by last_march_type, because its own type says only that it is coming back.
// Attacks look at the target in both directions, so an attack on a monster shows the hero on the
// way out and on the way home.
MarchLine::Walker MarchLine::ChooseWalker() const
{
    using S = MarchSubType;
    const auto& r = *marchline;
    auto byTarget = [&] {
        if (IsResource(r.target_objtype))
            return Walker::GATHER;
        if (r.target_objtype == static_cast<int32_t>(MapTypeConstants::MONSTER))
            return Walker::HERO;
        return Walker::SOLDIER;
    };
    switch (static_cast<S>(r.march_type)) {
    case S::ATTACK:
        return byTarget();
    case S::BACK:
        switch (static_cast<S>(r.last_march_type)) {
        case S::ATTACK:
            return byTarget();
        case S::SPY:
        case S::BUILD_FOG_TOWER:
            return Walker::SPY;
        case S::RALLY_JOIN:
        case S::RALLY_ATTACK_MASTER:
        case S::RALLY_RESIDE:
        case S::RALLY_ATTACK_SLAVE:
        case S::RALLY_ATTACK_DONE:
            return Walker::SOLDIER;
        case S::GATHER:
            return Walker::GATHER;
        case S::RESOURCEHELP:
            return Walker::TRADE;
        default:
            // A return of another kind has only its troops to go by: with none listed, the hero
            // walks alone.
            return r.troops.empty() ? Walker::HERO : Walker::SOLDIER;
        }
    case S::REINFORCE:
    case S::RESIDE:
    case S::RALLY_JOIN:
    case S::RALLY_ATTACK_MASTER:
    case S::RALLY_ATTACK_SLAVE:
    case S::RALLY_ATTACK_DONE:
        return Walker::SOLDIER;
    case S::RESOURCEHELP:
        return Walker::TRADE;
    case S::SPY:
    case S::BUILD_FOG_TOWER:
        return Walker::SPY;
    case S::GATHER:
        return Walker::GATHER;
    default:
        return Walker::NONE;
    }
}

void MarchLine::CreateTroops()
{
    if (!marchline)
        return;
    // Done once per view. The template's own rows are hidden because they serve only as sources
    // for BuildColumn, and the list is emptied of anything copied along with the template.
    if (!m_modelsBuilt) {
        for (const auto* row : { &soldiersArmoreds, &soldiersHorses, &soldiersArchers, &soldiersChariots })
            SetActive(*row, false);
        soldiers.clear();
        m_modelsBuilt = true;
    }
    m_walker = ChooseWalker();
    // A repeated call keeps the rows it already has, so a later change in the record's troops does
    // not alter the column.
    if (m_walker == Walker::SOLDIER && soldiers.empty())
        BuildColumn();
    ShowWalker(m_walker);
    // The heading must be set before the tilt below. Tilt turns about the world's x axis, and
    // turning the parent afterwards would swing that axis round with the route.
    if (auto models = obj3d.Get()) {
        const engine::Vector3 along = end - start;
        // A route that starts and ends at the same point has no direction to look in, so it keeps
        // the rotation it has.
        if (along.Magnitude() > 0)
            models->SetLocalRotation(models->LocalRotation() * engine::Rotations::LookRotation(along));
    }
    // Heights, tilt and draw order of what walks.
    switch (m_walker) {
    case Walker::SOLDIER:
        for (const auto& weak : soldiers)
            for (const auto& model : RowModels(weak.Get())) {
                SetDrawOrder(model);
                Tilt(model, WALKING_MODEL_HEIGHT);
            }
        break;
    case Walker::HERO:
        // Only the figure that ShowWalker left active is treated, so this has to follow it.
        for (const auto& figure : heroWalkingGroup.Get() ? heroWalkingGroup.Get()->Children() : std::vector<Obj> {})
            if (figure->ActiveSelf()) {
                SetDrawOrder(figure);
                Tilt(figure, FIGURE_HEIGHT);
            }
        break;
    case Walker::SPY:
    case Walker::TRADE:
        SetDrawOrder((m_walker == Walker::SPY ? spyWalkingGroup : tradeWalkingGroup).Get());
        Tilt((m_walker == Walker::SPY ? spyWalkingGroup : tradeWalkingGroup).Get(), FIGURE_HEIGHT);
        break;
    case Walker::GATHER:
        SetDrawOrder(gatherWalkingGroup.Get());
        Tilt(gatherWalkingGroup.Get(), GATHERER_HEIGHT);
        break;
    case Walker::NONE:
        break;
    }
    if (auto holder = dragonWalkingGroup.Get(); holder && holder->ActiveSelf())
        Tilt(holder, DRAGON_HEIGHT);
}

void MarchLine::ShowWalker(Walker walker)
{
    // With no walker the groups keep whatever state they had; only the dragon is brought up to
    // date.
    if (walker == Walker::NONE) {
        DragonStep();
        return;
    }
    SetActive(soldierWalkingGroup, walker == Walker::SOLDIER);
    SetActive(heroWalkingGroup, walker == Walker::HERO);
    SetActive(spyWalkingGroup, walker == Walker::SPY);
    SetActive(gatherWalkingGroup, walker == Walker::GATHER);
    SetActive(tradeWalkingGroup, walker == Walker::TRADE);
    const bool escorted = walker == Walker::SOLDIER || walker == Walker::GATHER;
    // Only soldiers and gatherers are escorted, and a negative dragon type means that there is no
    // dragon.
    SetActive(dragonWalkingGroup, escorted && marchline->dragon_type() >= 0);
    if (walker == Walker::HERO) {
        int32_t avatar = marchline->avatar;
        // An avatar of 0 is replaced by the current player's, if that player is loaded.
        if (avatar == 0)
            if (auto player = PlayerProxy::Instance(); player && player->playerVO)
                avatar = player->Avatar();
        // Avatars below 5 and number 10 are male: 3 and 10 show the male figure, 7 the female one.
        const bool male = avatar == 10 || avatar < 5;
        if (auto hero = heroWalkingGroup.Get()) {
            if (auto figure = hero->Find("male"))
                figure->SetActive(male);
            if (auto figure = hero->Find("female"))
                figure->SetActive(!male);
        }
    }
    switch (walker) {
    case Walker::HERO:
        StartWalking(false);
        break;
    case Walker::SPY:
        Trigger(spyWalkingGroup.Get(), "walking");
        break;
    case Walker::GATHER:
        Trigger(gatherWalkingGroup.Get(), "walking");
        break;
    case Walker::TRADE:
        Trigger(tradeWalkingGroup.Get(), "walking");
        break;
    // Only soldiers get here, since NONE returned above.
    default:
        for (const auto& row : soldiers)
            Trigger(row.Get(), "walking");
        break;
    }
    // Comes after the groups are switched, because DragonStep asks whether the dragon's holder is
    // active.
    DragonStep();
}

void MarchLine::StartWalking(bool soldier)
{
    // The hero's animator is steered by two lasting flags, so both are set; the other figures use
    // one-shot triggers.
    if (!soldier) {
        if (auto hero = heroWalkingGroup.Get())
            for (const auto& animator : hero->GetComponentsInChildren<engine::Animator>(true)) {
                animator->SetBool("walking", true);
                animator->SetBool("attacking", false);
            }
        return;
    }
    for (const auto& row : soldiers)
        Trigger(row.Get(), "walking");
    if (auto holder = dragon.Get(); holder && marchline && marchline->dragon_type() >= 0)
        if (auto animator = AnimatorOf(holder->GetChild(0)))
            animator->SetTrigger("Fly_Around");
}

// Turns the troop table into a few representative rows, not one per unit, then sorts them, spaces
// them along z and fits the tap collider. Rows of all troops of one kind share one limit.
void MarchLine::BuildColumn()
{
    using K = TroopTypeConstants;
    // Rows made so far, indexed by troop kind, so the kinds handled below must have values under
    // 5.
    std::array<int32_t, 5> rows {};
    float length = 0;
    for (const auto& [key, count] : marchline->troops) {
        const auto id = ParseIdText(key);
        auto troop = id ? TroopProxy::GetTroopVOById(*id) : nullptr;
        // Troops that are unknown or have no data are left out of the column.
        if (!troop || !troop->unitGDS())
            continue;
        const K kind = troop->TroopType();
        engine::Weak<engine::SceneObject> tmpl;
        const char* name = nullptr;
        float each = 0;
        int32_t wanted = 0;
        switch (kind) {
        case K::BARRACKS:
        case K::RANGE:
            tmpl = kind == K::BARRACKS ? soldiersArmoreds : soldiersArchers;
            name = kind == K::BARRACKS ? TROOP_NAME_ARMOREDS : TROOP_NAME_ARCHERS;
            each = 1;
            // More than 10000 units ask for two rows, and the kind as a whole is held to two.
            // 15000 of one infantry troop give 2 rows, and 3000 of another then get min(1, 2 - 2)
            // = 0.
            wanted = std::min(count > TROOP_NUMBER_BOUND ? 2 : 1, 2 - rows[static_cast<size_t>(kind)]);
            break;
        case K::STABLES:
        case K::CHARIOT:
            tmpl = kind == K::STABLES ? soldiersHorses : soldiersChariots;
            name = kind == K::STABLES ? TROOP_NAME_HORSE : TROOP_NAME_CHARIOT;
            each = kind == K::STABLES ? 2.0f : CHARIOT_HEIGHT;
            // Riders and chariots get one row per kind, however many units there are.
            wanted = 1 - rows[static_cast<size_t>(kind)];
            break;
        default:
            continue;
        }
        auto source = tmpl.Get();
        // A chariot row goes beside the archers.
        auto beside = kind == K::CHARIOT ? soldiersArchers.Get() : source;
        auto* parentObject = beside ? beside->Parent() : nullptr;
        if (!source || !parentObject)
            continue;
        const auto parent = parentObject->shared_from_this();
        for (int32_t i = 0; i < wanted; ++i) {
            auto row = engine::SceneObject::Instantiate(*source, parent);
            row->SetName(name);
            row->ResetTransform();
            row->SetActive(false);
            soldiers.emplace_back(row);
            ++rows[static_cast<size_t>(kind)];
            length += each;
        }
    }
    // Needs the finished rows, since it looks for the effect in each row's models.
    SetThroneEffects();
    // The troop table's order doesn't matter after this: armoreds lead, then horses, archers and
    // chariots. Rows of the same kind keep the order in which they were made.
    std::stable_sort(soldiers.begin(), soldiers.end(), [](const auto& a, const auto& b) { return RowNumber(a.Get()) < RowNumber(b.Get()); });
    float z = 0;
    std::string previous;
    std::vector<float> zs;
    for (const auto& weak : soldiers) {
        auto row = weak.Get();
        if (!row)
            continue;
        // The gap grows with the heights of both neighbours. For rows 1, 1, 2 the first stays at
        // 0, the second goes to -1.2 * 0.5 * (1 + 1) = -1.2, and the third a further 1.2 * 0.5 *
        // (1 + 2) = 1.8 back, to -3.
        if (!previous.empty())
            z -= TROOP_LINE_SPACE * scale * (RowHeight(previous) + RowHeight(row->Name()));
        auto p = row->LocalPosition();
        row->SetLocalPosition({ p.x, ROW_Y, z });
        previous = row->Name();
        zs.push_back(z);
    }
    // Shorter columns keep the template's collider. Rows 1, 1, 2 have length 1 + 1 + 2 = 4 and
    // pass.
    if (length > 3 && !zs.empty()) {
        auto models = obj3d.Get();
        auto collider = models ? models->GetComponent<engine::BoxCollider>() : nullptr;
        auto column = soldierWalkingGroup.Get();
        auto* columnParent = column ? column->Parent() : nullptr;
        if (collider) {
            const float zScale = columnParent ? columnParent->LocalScale().z : 1.0f;
            auto size = collider->Size();
            // z runs backwards, so taking off 0.5 before the absolute value lengthens the box:
            // from 0 to -3 at scale 1 gives |-3 - 0.5| = 3.5.
            collider->SetSize({ size.x, size.y, std::fabs((zs.back() - zs.front()) * zScale - 0.5f) });
        }
    }
}

bool MarchLine::IsKingRoute() const
{
    const auto servers = ServerProxy::Instance();
    const auto kingdom = servers ? servers->GetCurrentServerVO() : nullptr;
    // HasKing is asked first, so the player ids are compared only while there is a king.
    return kingdom && kingdom->HasKing() && kingdom->king_player_id == marchline->player_id;
}

void MarchLine::SetThroneEffects()
{
    const bool king = IsKingRoute();
    for (const auto& weak : soldiers)
        for (const auto& model : RowModels(weak.Get()))
            if (auto effect = model->Find("throne_troop_effect"))
                effect->SetActive(king);
}

void MarchLine::SetDrawOrder(const std::shared_ptr<engine::SceneObject>& model) const
{
    if (!model)
        return;
    auto renderer = line.Get();
    auto material = renderer ? renderer->SharedMaterial() : nullptr;
    // One step above the line's queue, so the models are drawn over the line. Without a material
    // to ask, this is 4000 + 101 + 1 = 4102.
    const int32_t queue = (material ? material->RenderQueue() : RenderQueueOffset + LineRenderQueue) + 1;
    for (const auto& r : model->GetComponentsInChildren<engine::Renderer>(true)) {
        // Renderers of other kinds, such as particle effects, keep their own queue.
        if (r->TypeName() != "MeshRenderer" && r->TypeName() != "SkinnedMeshRenderer")
            continue;
        for (const auto& m : r->Materials())
            if (m)
                m->SetRenderQueue(queue);
    }
}

// The height is absolute, but the tilt is multiplied onto the present world rotation, so it adds
// up over calls. Reset a copied model that was already tilted before calling this.
void MarchLine::Tilt(const std::shared_ptr<engine::SceneObject>& object, float height)
{
    if (!object)
        return;
    auto p = object->LocalPosition();
    object->SetLocalPosition({ p.x, height, p.z });
    object->SetRotation(engine::Quaternion::AngleAxis(TILT_DEGREES, { 1, 0, 0 }) * object->Rotation());
}

void MarchLine::DragonStep()
{
    auto holder = dragonWalkingGroup.Get();
    const int32_t type = marchline->dragon_type();
    // Same type and still shown: the loaded model is kept and only restarted. If it has not
    // arrived yet, the request already made will deliver it.
    if (holder && holder->ActiveSelf() && preDragonType == type) {
        if (auto model = dragon.Get() ? dragon.Get()->GetChild(0) : nullptr) {
            if (auto animator = AnimatorOf(model))
                animator->SetTrigger("Fly_Around");
            SetDrawOrder(model);
        }
        return;
    }
    // Removed immediately because the model is always looked up as child 0; one that lingered
    // would be taken for its successor.
    if (auto model = dragon.Get() ? dragon.Get()->GetChild(0) : nullptr)
        engine::SceneObject::DestroyImmediate(model);
    isDragonWalking = true;
    // Both fields are set before the request: RequestDragon reads the type, and OnDragonModel
    // reads the walking flag.
    preDragonType = type;
    RequestDragon();
}

void MarchLine::RequestDragon()
{
    auto self = std::static_pointer_cast<MarchLine>(shared_from_this());
    engine::Weak<MarchLine> weak(self);
    // The callback holds the view weakly and does nothing if the view is gone when the model
    // arrives.
    DragonProxy::loadDragonPrefab(preDragonType, self, [weak](std::shared_ptr<engine::Template> model) {
        if (auto view = weak.Get())
            view->OnDragonModel(model);
    });
}

void MarchLine::OnDragonModel(const std::shared_ptr<engine::Template>& model)
{
    // The flag is read on arrival, not when the model was requested, so one that was requested on
    // the walk but comes during the fight starts by breathing fire.
    auto holder = (isDragonWalking ? dragonWalkingGroup : dragonAttackingGroup).Get();
    auto into = dragon.Get();
    if (!model || !holder || !into)
        return;
    auto copy = engine::SceneObject::Instantiate(*model, into);
    copy->SetActive(true);
    copy->SetLayerRecursively(engine::Layers::NameToLayer("InMapUI"));
    copy->ResetTransform();
    // Scale and the half turn come after ResetTransform, which would otherwise wipe them out.
    copy->SetLocalScale({ DRAGON_SCALE, DRAGON_SCALE, DRAGON_SCALE });
    copy->SetLocalRotation(engine::Quaternion::Euler(0, 180, 0));
    if (auto animator = AnimatorOf(copy))
        animator->SetTrigger(isDragonWalking ? "Fly_Around" : "Breathe_Fire");
    SetDrawOrder(copy);
}

void MarchLine::DragonJoinsFight()
{
    auto walking = dragonWalkingGroup.Get();
    // An inactive walking holder means that the march has no dragon, so none joins.
    if (!walking || !walking->ActiveSelf())
        return;
    const int32_t type = marchline->dragon_type();
    auto model = dragon.Get() ? dragon.Get()->GetChild(0) : nullptr;
    if (!model) {
        // The model is still on its way. Clearing the flag makes it arrive in fighting pose, and a
        // new request is needed only if the type has changed.
        isDragonWalking = false;
        if (preDragonType != type) {
            preDragonType = type;
            RequestDragon();
        }
    } else {
        if (auto animator = AnimatorOf(model))
            animator->SetTrigger("Breathe_Fire");
        SetDrawOrder(model);
    }
    auto fighting = dragonAttackingGroup.Get();
    if (!fighting)
        return;
    fighting->SetActive(true);
    // The node that receives the model is moved, not the model itself, so one that loads later
    // also lands in the fighting group.
    if (auto holder = dragon.Get()) {
        holder->SetParent(fighting, false);
        holder->ResetTransform();
    }
    Tilt(fighting, DRAGON_HEIGHT);
}

void MarchLine::StartFightSound()
{
    if (auto* sounds = SoundManager::Find()) {
        // currentSound is the only handle that AttackEnd can stop, so an earlier sound must be
        // ended before the handle is overwritten.
        if (currentSound)
            sounds->StopSound(currentSound);
        currentSound = sounds->PlaySound("sfx_fighting", {}, 0, true);
    }
}

void MarchLine::ShowAttack(std::function<void()> callback, bool isSoldier)
{
    StartFightSound();
    // The fight plays at normal speed, whatever speed the animators had on the way.
    if (auto models = obj3d.Get())
        for (const auto& animator : models->GetComponentsInChildren<engine::Animator>(true))
            animator->SetSpeed(1);
    animationCallback = std::move(callback);
    // A tween left running would carry on moving the group after it is placed at the target below.
    if (m_tween)
        m_tween->Kill();
    m_tween.reset();
    if (auto group = imageGroup.Get()) {
        engine::Tweens::Kill(group);
        group->SetLocalPosition({ end.x, GROUP_HEIGHT, end.z });
        // Kept equal to the group's new place because the map reads currentPos.
        currentPos = { end.x, GROUP_HEIGHT, end.z };
    }
    if (auto renderer = line.Get())
        renderer->ObjectPtr()->SetActive(false);
    auto models = obj3d.Get();
    auto army = models ? models->Find("army") : nullptr;
    auto attackArmy = models ? models->Find("attackArmy") : nullptr;
    if (isSoldier) {
        DragonJoinsFight();
        std::vector<engine::Weak<engine::SceneObject>> fighting;
        auto formation = soldierAttackingGroup.Get();
        for (const char* name : { TROOP_NAME_ARMOREDS, TROOP_NAME_HORSE, TROOP_NAME_ARCHERS, TROOP_NAME_CHARIOT }) {
            std::vector<Obj> rows;
            // Takes the rows of this kind out of the list; their objects are not destroyed here.
            std::erase_if(soldiers, [&](const auto& weak) {
                auto row = weak.Get();
                if (!row || row->Name() != name)
                    return false;
                rows.push_back(row);
                return true;
            });
            // The first model of the first row stands for the whole kind. It is copied once per
            // slot, so the formation, not the number of rows or troops, decides how many fight.
            auto model = rows.empty() ? nullptr : rows.front()->GetChild(0);
            auto slots = formation ? formation->Find(name) : nullptr;
            if (!model || !slots)
                continue;
            for (const auto& slot : slots->Children()) {
                auto copy = engine::SceneObject::Instantiate(*model, slot);
                copy->SetActive(true);
                Trigger(copy, "attacking");
                // Clears the height and tilt copied from the walking model; otherwise Tilt below
                // would add its 45 degrees to the 45 already there.
                copy->ResetTransform();
                fighting.emplace_back(copy);
            }
        }
        for (const auto& weak : fighting)
            if (auto soldier = weak.Get()) {
                SetDrawOrder(soldier);
                Tilt(soldier, FIGURE_HEIGHT);
            }
        soldiers.insert(soldiers.end(), fighting.begin(), fighting.end());
        if (army)
            army->SetActive(false);
        if (attackArmy)
            attackArmy->SetActive(true);
    } else {
        auto hero = heroWalkingGroup.Get();
        if (hero) {
            for (const auto& animator : hero->GetComponentsInChildren<engine::Animator>(true)) {
                animator->SetBool("walking", false);
                animator->SetBool("attacking", true);
            }
            if (auto stand = heroAttackingGroup.Get()) {
                // The hero is moved, not copied, and the reset places it exactly on the stand.
                hero->SetParent(stand, false);
                hero->ResetTransform();
            }
        }
        if (attackArmy)
            attackArmy->SetActive(true);
        if (army)
            army->SetActive(false);
        if (hero)
            for (const auto& figure : hero->Children())
                if (figure->ActiveSelf()) {
                    SetDrawOrder(figure);
                    Tilt(figure, FIGURE_HEIGHT);
                }
    }
    if (isShowAttack)
        isCompleted = true;
    else
        isInited = false;
    // The effect belongs to soldier fights only; the hero's fight has none.
    if (isSoldier)
        if (auto prefab = attackEffectPrefab.Get()) {
            auto effect = engine::SceneObject::Instantiate(*prefab, ObjectPtr());
            effect->SetActive(true);
            effect->SetLocalPosition(end);
            attackEffect = effect;
        }
    // Leaves a single call pending, so one from an earlier fight can't cut this one short.
    CancelInvoke("AttackEnd");
    Invoke("AttackEnd", ATTACK_TIME);
}

void MarchLine::AttackEnd()
{
    // Already run when the view went inactive during the fight.
    if (!animationCallback)
        return;
    auto done = std::move(animationCallback);
    // Cleared before the call, because the callback may destroy this view and lead back here; the
    // second entry then stops at the test above. A moved-from std::function is not guaranteed to
    // be empty, hence the explicit null.
    animationCallback = nullptr;
    done();
    if (auto* sounds = SoundManager::Find(); sounds && currentSound)
        sounds->StopSound(currentSound);
    currentSound.reset();
}
