/*
 * Turns the city's troop counts into rows of figures. Start schedules updateTroops, which takes a
 * filtered list of the troop records and runs UpdateFormation for the four kinds one after
 * another. UpdateFormation adds up one kind and calls Show when the sum differs from the one last
 * built; Show adds or removes figures at the end of the group and plays their effects. The list in
 * troops and the four preCount fields are the state these timed steps share.
 */
#include "game/troops/DrillgroundsTroops.h"
#include "engine/ReferenceMap.h"
#include "engine/Routine.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenPosition.h"
#include "game/city/CityProxy.h"
#include <algorithm>

using engine::SceneObject;

// A formation names its template, group and last count by pointers to members, so one set of
// functions serves the four kinds. The position table must hold perRow times rowMax entries, here
// 3 times 6 for 18, because Show indexes it without a check.
const DrillgroundsTroops::Formation DrillgroundsTroops::ARMORED { TroopTypeConstants::BARRACKS, 3, ARMORED_ROW_MAX, ARMORED_POS,
    &DrillgroundsTroops::armoredTemplate, &DrillgroundsTroops::armoredGroup, &DrillgroundsTroops::armoredPreCount };
const DrillgroundsTroops::Formation DrillgroundsTroops::ARCHER { TroopTypeConstants::RANGE, 3, ARCHER_ROW_MAX, ARCHER_POS,
    &DrillgroundsTroops::archerTemplate, &DrillgroundsTroops::archerGroup, &DrillgroundsTroops::archerPreCount };
const DrillgroundsTroops::Formation DrillgroundsTroops::CAVALRY { TroopTypeConstants::STABLES, 3, CAVALRY_ROW_MAX, CAVALRY_POS,
    &DrillgroundsTroops::cavalryTemplate, &DrillgroundsTroops::cavalryGroup, &DrillgroundsTroops::cavalryPreCount };
const DrillgroundsTroops::Formation DrillgroundsTroops::CHARIOT { TroopTypeConstants::CHARIOT, 1, CHARIOT_ROW_MAX, CHARIOT_POS,
    &DrillgroundsTroops::chariotTemplate, &DrillgroundsTroops::chariotGroup, &DrillgroundsTroops::chariotPreCount };

const engine::MethodTable& DrillgroundsTroops::Methods() const
{
    static const engine::MethodTable table = engine::MethodTable::Of<DrillgroundsTroops>(Component::Methods(),
        { { "updateTroops", &DrillgroundsTroops::updateTroops }, { "updateArmored", &DrillgroundsTroops::updateArmored },
            { "updateArcher", &DrillgroundsTroops::updateArcher }, { "updateCavalry", &DrillgroundsTroops::updateCavalry },
            { "updateChariot", &DrillgroundsTroops::updateChariot } });
    return table;
}

void DrillgroundsTroops::RemapReferences(const engine::ReferenceMap& map)
{
    for (auto* ref : { &armoredTemplate, &archerTemplate, &cavalryTemplate, &chariotTemplate, &armoredGroup, &archerGroup, &cavalryGroup, &chariotGroup })
        map.Remap(*ref);
}

void DrillgroundsTroops::Start() { delayUpdateTroops(); }

// Drops the named calls still waiting, so none of the delayed updates reaches a destroyed
// component.
void DrillgroundsTroops::OnDestroy() { CancelInvoke(); }

// Counted from Start, the armoured figures are due at 0.88 s and the chariots, 0.9 s after them,
// at 1.78 s.
void DrillgroundsTroops::delayUpdateTroops() { Invoke("updateTroops", UPDATE_DELAY); }

void DrillgroundsTroops::updateTroops()
{
    // Clearing comes first, so without a city the list stays empty and the formations shrink to
    // nothing. The delayed formations read this list and do not ask the city again.
    troops.clear();
    if (auto city = CityProxy::Instance())
        std::copy_if(city->City.troops.begin(), city->City.troops.end(), std::back_inserter(troops), [](const auto& t) { return t && t->count > 0; });
    updateArmored();
    Invoke("updateArcher", ARCHER_DELAY);
    Invoke("updateCavalry", CAVALRY_DELAY);
    Invoke("updateChariot", CHARIOT_DELAY);
}

void DrillgroundsTroops::updateArmored() { UpdateFormation(ARMORED); }
void DrillgroundsTroops::updateArcher() { UpdateFormation(ARCHER); }
void DrillgroundsTroops::updateCavalry() { UpdateFormation(CAVALRY); }
void DrillgroundsTroops::updateChariot() { UpdateFormation(CHARIOT); }

void DrillgroundsTroops::UpdateFormation(const Formation& formation)
{
    // Summed in 64 bits and then capped: two records of 1,500,000,000 make 3,000,000,000, which
    // would overflow int32_t and is stored as 2,147,483,647.
    int64_t sum = 0;
    for (const auto& troop : troops)
        if (troop && troop->TroopType() == formation.type)
            sum += troop->count;
    const auto count = static_cast<int32_t>(std::min<int64_t>(sum, INT32_MAX));
    // Stands before the comparison, so trails left showing are hidden even when the count is
    // unchanged and nothing is rebuilt.
    if (auto group = (this->*formation.group).Get())
        resetGroup(*group);
    int32_t& previous = this->*formation.preCount;
    if (count == previous)
        return;
    Show(formation, count);
    previous = count;
}

// These four build for a given count and leave preCount alone; the next update still compares with
// the count UpdateFormation stored.
void DrillgroundsTroops::showArmoreds(int32_t count) { Show(ARMORED, count); }
void DrillgroundsTroops::showArchers(int32_t count) { Show(ARCHER, count); }
void DrillgroundsTroops::showCavalrys(int32_t count) { Show(CAVALRY, count); }
void DrillgroundsTroops::showChariots(int32_t count) { Show(CHARIOT, count); }

void DrillgroundsTroops::Show(const Formation& formation, int32_t count)
{
    auto group = (this->*formation.group).Get();
    if (!group)
        return;
    // 450 troops give 450 / 200 + 1 = 3 rows, so 9 figures in rows of three, and exactly 200
    // already give 2 rows. From 1000 troops on, the armoured formation stays at its 6 rows.
    const int32_t rows = count <= 0 ? 0 : std::min(count / TROOPS_PER_ROW + 1, formation.rowMax);
    const int32_t target = rows * formation.perRow;
    const int32_t existing = group->ChildCount();
    for (int32_t i = existing; i < target; ++i) {
        auto figure = Get(formation);
        if (!figure)
            break;
        // The child index doubles as the table index. That holds because figures are added at the
        // end and also removed from the end, so those that stay keep their places.
        const Pos at = formation.positions[static_cast<size_t>(i)];
        figure->SetLocalPosition({ at.x, 0, at.z });
        playEffect1(*figure);
    }
    if (target < existing) {
        // The loop reads ChildCount again after each removal, so the figure has to leave the group
        // at once; with a deferred destroy the loop would not end.
        while (group->ChildCount() > target)
            SceneObject::DestroyImmediate(group->GetChild(group->ChildCount() - 1));
        return;
    }
    // Reached when the formation grew or kept its size. It covers the figures that stood here
    // before, as the new ones have already played their entry.
    for (int32_t i = 0; i < existing; ++i)
        if (auto figure = group->GetChild(i))
            playEffect(*figure);
}

std::shared_ptr<SceneObject> DrillgroundsTroops::getArmored() { return Get(ARMORED); }
std::shared_ptr<SceneObject> DrillgroundsTroops::getArcher() { return Get(ARCHER); }
std::shared_ptr<SceneObject> DrillgroundsTroops::getCavalry() { return Get(CAVALRY); }
std::shared_ptr<SceneObject> DrillgroundsTroops::getChariot() { return Get(CHARIOT); }

namespace {

// The trail is looked up below the node that carries the position tween, not below the figure's
// root; the result is null when either is absent.
std::shared_ptr<SceneObject> TrailOf(const SceneObject& figure)
{
    auto move = figure.GetComponentInChildren<engine::TweenPosition>();
    auto node = move ? move->ObjectPtr() : nullptr;
    return node ? node->Find(DrillgroundsTroops::TRAIL) : nullptr;
}

// The weak pointer, held by value in the coroutine, lets the figure be destroyed during the wait;
// the lock then fails and nothing happens.
engine::Routine ShowTrail(std::weak_ptr<SceneObject> node)
{
    co_await engine::WaitSeconds(DrillgroundsTroops::TRAIL_DELAY);
    if (auto held = node.lock())
        if (auto trail = held->Find(DrillgroundsTroops::TRAIL))
            trail->SetActive(true);
}

engine::Routine HideAfter(std::weak_ptr<SceneObject> object)
{
    co_await engine::WaitSeconds(DrillgroundsTroop::TRAIL_HIDE_DELAY);
    if (auto held = object.lock())
        held->SetActive(false);
}

}

std::shared_ptr<SceneObject> DrillgroundsTroops::Get(const Formation& formation)
{
    auto templ = (this->*formation.templ).Get();
    auto group = (this->*formation.group).Get();
    if (!templ || !group)
        return nullptr;
    auto figure = SceneObject::Instantiate(*templ, group);
    figure->ResetTransform();
    figure->SetActive(true);
    // The end of the figure's move hides its trail again.
    auto troop = figure->GetComponent<DrillgroundsTroop>();
    // The callback is stored in the figure's own tween, so it captures weak pointers; strong ones
    // would let the figure keep itself alive.
    auto move = figure->GetComponentInChildren<engine::TweenPosition>(true);
    if (troop && move)
        move->AddOnFinished([weakTroop = std::weak_ptr(troop), trail = std::weak_ptr(TrailOf(*figure))] {
            if (auto held = weakTroop.lock())
                held->onPositionTweenFinished(trail.lock());
        });
    return figure;
}

void DrillgroundsTroops::resetGroup(const SceneObject& group)
{
    for (const auto& figure : group.Children())
        if (figure)
            resetChildren(*figure);
}

void DrillgroundsTroops::resetChildren(const SceneObject& figure)
{
    if (auto trail = TrailOf(figure); trail && trail->ActiveSelf())
        trail->SetActive(false);
}

void DrillgroundsTroops::playEffect1(const SceneObject& figure)
{
    if (auto fade = figure.GetComponentInChildren<engine::TweenAlpha>()) {
        fade->ResetToBeginning();
        fade->PlayForward();
    }
    // A figure without a position tween still fades in but gets no trail, since the trail's timing
    // and its place both come from the tween.
    auto move = figure.GetComponentInChildren<engine::TweenPosition>();
    if (!move)
        return;
    move->ResetToBeginning();
    move->PlayForward();
    const auto* self = Object();
    if (self && self->ActiveInHierarchy())
        move->StartCoroutine(ShowTrail(move->ObjectPtr()));
}

void DrillgroundsTroops::playEffect(const SceneObject& figure)
{
    if (auto fade = figure.GetComponentInChildren<engine::TweenAlpha>()) {
        fade->ResetToBeginning();
        fade->PlayForward();
    }
}

void DrillgroundsTroop::onPositionTweenFinished(std::shared_ptr<SceneObject> gameObject)
{
    const auto* figure = Object();
    // A null gameObject means that the figure had no trail or that it is already gone, so there is
    // nothing to hide.
    if (!gameObject || !figure || !figure->ActiveInHierarchy())
        return;
    StartCoroutine(HideAfter(gameObject));
}
