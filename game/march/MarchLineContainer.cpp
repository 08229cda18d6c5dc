/*
 * Reconciles the views with the map model's route table and stages the fight that closes an
 * attack. UpdateMarchLine adds, refreshes or removes views; RemoveMarch either destroys a view or
 * starts its fight, whose callback leads to FightEnded. The two directions of a march meet in
 * fightingMarch: RemoveMarch lists the target cell, AddMarchLine hides a return starting there,
 * and FightEnded unlists the cell and wakes one hidden return.
 */
#include "game/march/MarchLineContainer.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "game/hud/CircleMenuProxy.h"
#include "game/map/MapProxy.h"
#include "game/map/MapTypeConstants.h"
#include "game/march/MarchLine.h"
#include "game/march/MarchLineVO.h"
#include "game/march/MarchSubType.h"
#include "game/player/PlayerProxy.h"
#include <algorithm>
#include <vector>

namespace {

// A city, a monster, a camp or an alliance camp: where a march's arrival ends in a fight.
bool IsFightTarget(int32_t type)
{
    using T = MapTypeConstants;
    return type == static_cast<int32_t>(T::CITY) || type == static_cast<int32_t>(T::MONSTER) || type == static_cast<int32_t>(T::CAMPSITE)
        || type == static_cast<int32_t>(T::ALLIANCE_CAMPSITE);
}

bool IsMonster(int32_t type) { return type == static_cast<int32_t>(MapTypeConstants::MONSTER); }

// WorldStart of a return is compared by == with WorldEnd of the attack, so both must convert their
// coordinates in the same way.
engine::Vector2 WorldStart(const ZRClient::MarchLineVO& r) { return { static_cast<float>(r.startWorldX()), static_cast<float>(r.startWorldY()) }; }
engine::Vector2 WorldEnd(const ZRClient::MarchLineVO& r) { return { static_cast<float>(r.endWorldX()), static_cast<float>(r.endWorldY()) }; }

bool Shown(const MarchLine& view) { return view.Object() && view.Object()->ActiveInHierarchy(); }

}

bool MarchLineContainer::LoadTemplate()
{
    // Loaded on first need and then kept; after a failed load the pointer is still null, so the
    // next call tries again.
    if (!marchLinePrefab)
        marchLinePrefab = engine::Resources::LoadTemplate(std::string(TEMPLATE));
    return marchLinePrefab != nullptr;
}

std::shared_ptr<MarchLine> MarchLineContainer::MakeView()
{
    if (!LoadTemplate())
        return nullptr;
    auto object = engine::SceneObject::Instantiate(*marchLinePrefab, ObjectPtr());
    object->ResetTransform();
    return object->GetComponent<MarchLine>();
}

void MarchLineContainer::UpdateMarchLine()
{
    auto map = MapProxy::Instance();
    if (!map)
        return;
    rmIdSet.clear();
    // Views are added and removed while the table is walked: walk a copy of its order.
    std::vector<std::pair<int64_t, std::shared_ptr<ZRClient::MarchLineVO>>> routes(map->marchLineLib.begin(), map->marchLineLib.end());
    for (const auto& [id, record] : routes) {
        if (!record)
            continue;
        const auto found = marchLineViewLib.find(record->obj_id);
        auto view = found == marchLineViewLib.end() ? nullptr : found->second.Get();
        // The view's object is gone although its route still runs: dropping the dead entry lets
        // the branches below treat the route as one without a view.
        if (found != marchLineViewLib.end() && !view)
            marchLineViewLib.erase(found);
        if (view) {
            if (record->IsComplete()) {
                RemoveMarch(record->obj_id);
                rmIdSet.insert(id);
            } else {
                view->marchline = record;
            }
        } else if (record->IsComplete()) {
            // The route ended before it ever had a view, so it leaves the table without a fight.
            rmIdSet.insert(id);
        } else {
            AddMarchLine(record);
        }
    }
    for (int64_t id : rmIdSet)
        map->marchLineLib.erase(id);
    // The set now changes its meaning, from finished routes to views whose route is no longer in
    // the table. With routes 1 and 2 and views 1, 2 and 3, it holds 3. The ids are collected first
    // because RemoveMarch erases from the map being walked here.
    rmIdSet.clear();
    for (const auto& [id, view] : marchLineViewLib)
        if (!map->marchLineLib.count(id))
            rmIdSet.insert(id);
    for (int64_t id : rmIdSet)
        RemoveMarch(id);
}

void MarchLineContainer::AddMarchLine(const std::shared_ptr<ZRClient::MarchLineVO>& marchline)
{
    if (!marchline)
        return;
    auto view = MakeView();
    if (!view)
        return;
    marchLineViewLib[marchline->obj_id] = view;
    view->Create(marchline);
    view->ObjectPtr()->SetActive(true);
    const auto& r = *marchline;
    const bool returnFromAttack = MarchKinds::Is(r.last_march_type, MarchSubType::ATTACK) && MarchKinds::Is(r.march_type, MarchSubType::BACK);
    // Being inactive is the mark by which FightEnded recognises a waiting return, so this must
    // come after the SetActive(true) above.
    if (returnFromAttack && IsFightTarget(r.target_objtype)
        && std::find(fightingMarch.begin(), fightingMarch.end(), WorldStart(r)) != fightingMarch.end())
        view->ObjectPtr()->SetActive(false);
    HideMenu(r.obj_id, r.startX, r.startY);
}

void MarchLineContainer::HideMenu(int64_t id, int32_t localX, int32_t localY)
{
    auto map = MapProxy::Instance();
    if (!map || !PlayerProxy::FTEComplete())
        return;
    if (map->IsSameMapMenu(localX, localY) || map->IsSameMapMarchLineMenu(id))
        if (auto menus = CircleMenuProxy::Instance())
            menus->HideMenu(CircleMenuProxy::ANY_SLOT);
}

// An id without a view is ignored, so a repeated call does nothing.
void MarchLineContainer::RemoveMarch(int64_t id)
{
    const auto found = marchLineViewLib.find(id);
    if (found == marchLineViewLib.end())
        return;
    auto view = found->second.Get();
    // From here on UpdateMarchLine can't find the view, so a fight in progress is neither
    // refreshed nor removed a second time.
    marchLineViewLib.erase(found);
    if (!view)
        return;
    if (currentMarchLine.Get() == view)
        currentMarchLine.Reset();
    const auto record = view->marchline;
    if (record)
        HideMenu(id, record->endX, record->endY);
    using S = MarchSubType;
    // A march that leaves the table before it is complete, or whose view is hidden, goes at once
    // without a fight.
    const bool fights = record && Shown(*view) && record->IsComplete()
        && (MarchKinds::Is(record->march_type, S::ATTACK) || MarchKinds::Is(record->march_type, S::RALLY_ATTACK_MASTER)
            || MarchKinds::Is(record->march_type, S::RALLY_ATTACK_DONE))
        && IsFightTarget(record->target_objtype);
    if (!fights) {
        engine::SceneObject::Destroy(view->ObjectPtr());
        return;
    }
    const engine::Vector2 target = WorldEnd(*record);
    const bool monster = IsMonster(record->target_objtype);
    // Listed before the fight starts, so that a return added while it plays finds the cell.
    fightingMarch.push_back(target);
    if (monster)
        ShowMonsterAttack(record->startX, record->startY, record->endX, record->endY);
    // The callback runs only when the fight's time is up, so it holds the container and the view
    // weakly; the record is shared and stays readable for the monster's coordinates.
    engine::Weak<MarchLineContainer> self(std::static_pointer_cast<MarchLineContainer>(shared_from_this()));
    engine::Weak<MarchLine> weakView(view);
    view->ShowAttack(
        [self, weakView, target, monster, record] {
            auto container = self.Get();
            if (!container)
                return;
            if (monster)
                container->ShowMonsterIdle(record->startX, record->startY, record->endX, record->endY);
            container->FightEnded(weakView.Get(), target, monster);
        },
        !monster);
}

void MarchLineContainer::FightEnded(const std::shared_ptr<MarchLine>& view, engine::Vector2 target, bool monster)
{
    // The view may already be gone; the cell must still be unlisted and the waiting return woken.
    if (view)
        engine::SceneObject::Destroy(view->ObjectPtr());
    // Removes a single entry, so another fight on the same cell keeps its own.
    if (const auto at = std::find(fightingMarch.begin(), fightingMarch.end(), target); at != fightingMarch.end())
        fightingMarch.erase(at);
    // Wakes one return per fight, the lowest id first. If 7 and 9 both wait for a cell fought over
    // twice, 7 leaves after the first fight and 9 after the second.
    for (const auto& [id, weak] : marchLineViewLib) {
        auto waiting = weak.Get();
        if (!waiting || waiting == view || !waiting->marchline || waiting->ObjectPtr()->ActiveSelf())
            continue;
        if (WorldStart(*waiting->marchline) == target) {
            waiting->ObjectPtr()->SetActive(true);
            // A return from a monster is shown as the hero, the others here as soldiers, which is
            // the same split ChooseWalker makes.
            waiting->StartWalking(!monster);
            break;
        }
    }
}

void MarchLineContainer::ShowMonsterAttack(int32_t startX, int32_t startY, int32_t x, int32_t y)
{
    if (AttackMonsterHandler)
        AttackMonsterHandler(startX, startY, x, y, 1);
}

void MarchLineContainer::ShowMonsterIdle(int32_t startX, int32_t startY, int32_t x, int32_t y)
{
    if (AttackMonsterHandler)
        AttackMonsterHandler(startX, startY, x, y, 0);
}

// The spare view is made on the first call and reused afterwards. It is not entered in
// marchLineViewLib, so UpdateMarchLine never touches it.
void MarchLineContainer::ShowLine(const std::shared_ptr<ZRClient::MarchLineVO>&)
{
    auto view = marchLine.Get();
    if (!view) {
        view = MakeView();
        if (!view)
            return;
        marchLine = view;
    }
    view->ObjectPtr()->SetActive(true);
}

void MarchLineContainer::HideLine()
{
    if (auto view = marchLine.Get())
        view->ObjectPtr()->SetActive(false);
}
