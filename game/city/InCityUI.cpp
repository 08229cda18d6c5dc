/*
 * Puts collection, help and free-finish flags over city slots and takes them down again. A Show
 * call looks for a live flag under the job or building id, checks the pending list, has PlaceFlag
 * copy a template from the holder, then files the copy in its map. A plain Remove destroys the
 * flag and pends the id, so later Show calls place nothing until a Final call lifts it. One
 * pending list serves all three kinds of flag, while each kind has its own map. Collection flags
 * other than the castle's are also fed their building's resource fraction by a repeating refresh.
 */
#include "game/city/InCityUI.h"
#include "content/GDSManager.h"
#include "content/tables/BuildingConstants.h"
#include "content/tables/EquipTables.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/DefaultNotication.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/input/Collider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "game/city/BaseBuilding.h"
#include "game/city/City.h"
#include "game/city/CityFlag.h"
#include "game/city/CityProxy.h"
#include "game/city/CollectionFlag.h"
#include "game/city/Slot.h"
#include "game/equip/EquipProxy.h"
#include "game/hud/CityWorkerBar.h"
#include "game/troops/TroopCollectAnimation.h"
#include <algorithm>
#include <exception>

namespace {

constexpr int32_t CASTLE = static_cast<int32_t>(BuildingConstants::CASTLE);

// A map entry whose flag is still in the scene.
std::shared_ptr<CollectionFlag> Live(const std::map<int64_t, std::shared_ptr<CollectionFlag>>& flags, int64_t id)
{
    // An entry can outlive its flag's scene object. Such an entry counts as missing here, so a
    // later Show call can place a new flag and overwrite it.
    const auto it = flags.find(id);
    return it == flags.end() || engine::IsNull(it->second) || !it->second->Object() ? nullptr : it->second;
}

// The entry goes even when its flag was already destroyed elsewhere; an unknown id changes
// nothing.
void DestroyFlag(std::map<int64_t, std::shared_ptr<CollectionFlag>>& flags, int64_t id)
{
    const auto it = flags.find(id);
    if (it == flags.end())
        return;
    if (it->second && !it->second->IsDestroyed())
        engine::SceneObject::Destroy(it->second->ObjectPtr());
    flags.erase(it);
}

void DestroyAll(std::map<int64_t, std::shared_ptr<CollectionFlag>>& flags)
{
    for (auto& [id, f] : flags)
        if (f && !f->IsDestroyed())
            engine::SceneObject::Destroy(f->ObjectPtr());
    flags.clear();
}

// Job types outside these four get no help flag.
bool HelpType(WorkerType type)
{
    return type == WorkerType::BUILDING || type == WorkerType::RESEARCH || type == WorkerType::HOSPITAL || type == WorkerType::CASTLE_FIRE;
}

}

// Only the template and widget references are copied. The maps, the pending ids and the OnCollect
// subscribers start empty, so the copy holds no flag that the original would also destroy.
InCityUI::InCityUI(const InCityUI& other)
    : Cloneable(other), circleMenu(other.circleMenu), flag(other.flag), TroopCollectingAni(other.TroopCollectingAni),
      workeBarPrefab(other.workeBarPrefab), BlacksmithWorkingAni(other.BlacksmithWorkingAni), buildingSleepAni(other.buildingSleepAni),
      resourceUpAni(other.resourceUpAni), buildingUpgradeEffect(other.buildingUpgradeEffect), castleUpgradeEffect(other.castleUpgradeEffect),
      wheelGameTitle(other.wheelGameTitle)
{
}

const engine::MethodTable& InCityUI::Methods() const
{
    // updateResource, updateCastleFire and hideBuildingUpgradeEffect are started by these names
    // through InvokeRepeating and Invoke, so the key and the caller's string must stay the same.
    static const engine::MethodTable table = engine::MethodTable::Of<InCityUI>(
        Component::Methods(), { { "OnCollectionClick", &InCityUI::OnCollectionClick },
                                { "updateResource", &InCityUI::updateResource },
                                { "updateCastleFire", &InCityUI::updateCastleFire },
                                { "hideBuildingUpgradeEffect", &InCityUI::hideBuildingUpgradeEffect } });
    return table;
}

void InCityUI::Awake()
{
    // The holder carries the templates and is not shown itself. PlaceFlag hangs the copies under
    // its parent, where the holder's inactive state does not reach them.
    if (auto holder = flag.Get(); holder && holder->Object())
        holder->Object()->SetActive(false);
    if (auto title = wheelGameTitle.Get())
        title->SetText(ZR::Translate("wheelgame.name"));
}

// Covers the same ten references that the copy constructor copies; a new template field belongs in
// both places.
void InCityUI::RemapReferences(const engine::ReferenceMap& map)
{
    map.Remap(circleMenu);
    map.Remap(flag);
    map.Remap(TroopCollectingAni);
    map.Remap(workeBarPrefab);
    map.Remap(BlacksmithWorkingAni);
    map.Remap(buildingSleepAni);
    map.Remap(resourceUpAni);
    map.Remap(buildingUpgradeEffect);
    map.Remap(castleUpgradeEffect);
    map.Remap(wheelGameTitle);
}

// Pending does not count: two removals of one id are undone by a single Unpend.
void InCityUI::Pend(int64_t id)
{
    if (!isRemoveCollectContains(id))
        removeCollectFlags.push_back(id);
}

void InCityUI::Unpend(int64_t id) { std::erase(removeCollectFlags, id); }

bool InCityUI::isRemoveCollectContains(int64_t id) const
{
    return std::find(removeCollectFlags.begin(), removeCollectFlags.end(), id) != removeCollectFlags.end();
}

// Copies a template over a slot and returns its flag, or null when the holder, the template or the
// slot has no scene object. The caller fills in the flag's data and files it in a map; until then
// nothing here tracks the copy.
std::shared_ptr<CollectionFlag> InCityUI::PlaceFlag(const std::shared_ptr<CollectionFlag>& tmpl, const std::shared_ptr<Slot>& slot, bool overCastle)
{
    auto holder = flag.Get();
    auto* original = tmpl ? tmpl->Object() : nullptr;
    auto* at = slot ? slot->Object() : nullptr;
    if (!holder || !holder->Object() || !original || !at)
        return nullptr;
    auto object = engine::SceneObject::Instantiate(*original, holder->Object()->ParentPtr());
    object->SetLocalRotation({});
    object->SetLocalScale({ FLAG_SCALE, FLAG_SCALE, FLAG_SCALE });
    // The slot gives the position; the raise is then added in the parent's local space, so a flag
    // at local height 2 ends at 3.5.
    object->SetPosition(at->Position());
    auto local = object->LocalPosition();
    local.y += FLAG_RAISE;
    object->SetLocalPosition(local);
    if (auto collider = object->GetComponentInChildren<engine::BoxCollider>(true)) {
        // Offsets are in the flag's own scale: 108 times 0.03 puts the castle's tap area 3.24
        // parent units up, 10 times 0.03 puts the others 0.3 up.
        const auto centre = overCastle ? CASTLE_COLLIDER_CENTER : COLLIDER_CENTER;
        collider->SetCenter(centre);
        collider->SetSize(FLAG_COLLIDER_SIZE);
        // What the flag draws stands on its tap area, which is raised over the tall castle:
        // a player taps the flag where it is seen.
        if (collider->Object() == object.get())
            for (const auto& child : object->Children())
                child->SetLocalPosition(child->LocalPosition() + centre);
    }
    object->SetActive(true);
    auto placed = object->GetComponent<CollectionFlag>();
    // A copy without the flag component could be neither filed nor removed later, so it is
    // destroyed here and the caller gets null.
    if (!placed)
        engine::SceneObject::Destroy(object);
    return placed;
}

void InCityUI::ShowHelp(const std::shared_ptr<Slot>& slot, const ZRClient::WorkerPtr& job)
{
    if (!job)
        return;
    const auto& building = job->buildingWorker;
    // A castle being built to level 3 gets no help flag; a job to level 4 does, if no other check
    // stops it.
    if (job->type == WorkerType::BUILDING && building && building->b_type == CASTLE && building->to_level == 3)
        return;
    if (Live(collectionHelpFlag, job->id) || isRemoveCollectContains(job->id) || !HelpType(job->type))
        return;
    auto holder = flag.Get();
    // The raised tap area serves both a castle fire and construction of the castle itself.
    const bool overCastle = job->type == WorkerType::CASTLE_FIRE || (job->type == WorkerType::BUILDING && building && building->b_type == CASTLE);
    auto placed = holder ? PlaceFlag(holder->helpFlag.Get(), slot, overCastle) : nullptr;
    if (!placed)
        return;
    placed->worker = job;
    placed->currentSlot = slot->ObjectPtr();
    collectionHelpFlag[job->id] = placed;
}

// Destroying and pending go together: without the pending id, the next ShowHelp for the same job
// would put the flag straight back.
void InCityUI::RemoveHelp(int64_t jobId)
{
    DestroyFlag(collectionHelpFlag, jobId);
    Pend(jobId);
}

// Places no flag by itself; it lets the next ShowHelp do so.
void InCityUI::ShowHelpFinal(int64_t jobId) { Unpend(jobId); }

// Pends and unpends in one go, so the flag is gone and the id is free even if an earlier
// RemoveHelp had left it pending.
void InCityUI::RemoveHelpFinal(int64_t jobId)
{
    RemoveHelp(jobId);
    Unpend(jobId);
}

void InCityUI::RemoveHelpFinalBySlot(const std::shared_ptr<Slot>& slot)
{
    auto* at = slot ? slot->Object() : nullptr;
    // The map is keyed by job, so a slot is found by searching the flags, and the first match ends
    // the search. Returning at once matters: RemoveHelpFinal erases the entry the loop stands on.
    for (const auto& [id, f] : collectionHelpFlag)
        if (at && f && f->currentSlot.Get().get() == at) {
            RemoveHelpFinal(id);
            return;
        }
}

bool InCityUI::HaveHelpFlag(const ZRClient::WorkerPtr& job) const { return job && Live(collectionHelpFlag, job->id); }

// Unlike ShowHelp, a repeated call still notifies and refreshes the live flag. The two callbacks
// are taken only when the flag is made; those passed on later calls are dropped.
void InCityUI::ShowFree(const std::shared_ptr<Slot>& slot, const ZRClient::WorkerPtr& job, std::function<void()> showHelp, std::function<void()> removeHelp)
{
    if (!job || !job->buildingWorker || job->buildingWorker->b_id == 0)
        return;
    auto placed = Live(collectionFreeFlag, job->id);
    if (!placed) {
        if (isRemoveCollectContains(job->id))
            return;
        auto holder = flag.Get();
        placed = holder ? PlaceFlag(holder->freeFlag.Get(), slot, job->buildingWorker->b_type == CASTLE) : nullptr;
        if (!placed)
            return;
        placed->showHelpCallBack = std::move(showHelp);
        placed->removeHelpCallBack = std::move(removeHelp);
        placed->currentSlot = slot->ObjectPtr();
        placed->worker = job;
        collectionFreeFlag[job->id] = placed;
    }
    DefaultNotication::Send("show_free_noti");
    // FreeCollection does not read this fraction; the call makes the flag go by the job's time
    // left again.
    placed->SetPrecent(0);
}

// The pending list is shared with help flags, so a new help flag for the same job is also held
// back until the id is unpended.
void InCityUI::RemoveFree(int64_t jobId)
{
    DestroyFlag(collectionFreeFlag, jobId);
    Pend(jobId);
}

void InCityUI::ShowFreeFinal(int64_t jobId) { Unpend(jobId); }

void InCityUI::RemoveFreeFinal(int64_t jobId)
{
    RemoveFree(jobId);
    Unpend(jobId);
}

void InCityUI::RemoveFreeFinalBySlot(const std::shared_ptr<Slot>& slot)
{
    auto* at = slot ? slot->Object() : nullptr;
    for (const auto& [id, f] : collectionFreeFlag)
        if (at && f && f->currentSlot.Get().get() == at) {
            RemoveFreeFinal(id);
            return;
        }
}

// Stricter than HaveHelpFlag: a flag that is switched off, or one whose job is not construction,
// counts as absent.
bool InCityUI::HaveFreeFlag(const ZRClient::WorkerPtr& job) const
{
    auto placed = job ? Live(collectionFreeFlag, job->id) : nullptr;
    return placed && placed->worker && placed->worker->type == WorkerType::BUILDING && placed->Object()->ActiveSelf();
}

// Gives null for a type with no collection flag; PlaceFlag passes that on, so ShowResource places
// nothing.
std::shared_ptr<CollectionFlag> InCityUI::ResourceTemplate(int32_t type) const
{
    auto holder = flag.Get();
    if (!holder)
        return nullptr;
    switch (static_cast<BuildingConstants>(type)) {
    case BuildingConstants::CASTLE:
        return holder->castleFireFlag.Get();
    case BuildingConstants::WALLS:
        return holder->trapFlag.Get();
    case BuildingConstants::BARRACKS:
    case BuildingConstants::STABLES:
    case BuildingConstants::RANGE:
    case BuildingConstants::CHARIOT:
        return holder->troopFlag.Get();
    case BuildingConstants::BLACKSMITH:
        return holder->equipFlag.Get();
    case BuildingConstants::HOSPITAL:
        return holder->hospitalFlag.Get();
    case BuildingConstants::FARM:
        return holder->foodPrefab.Get();
    case BuildingConstants::LOGGINGCAMP:
        return holder->woodPrefab.Get();
    case BuildingConstants::QUARRY:
        return holder->stonePrefab.Get();
    case BuildingConstants::MINE:
        return holder->oreFlag.Get();
    default:
        return nullptr;
    }
}

namespace {

// The icon of the first equipment row of the class goes to the flag's first texture widget.
void LoadEquipIcon(const std::shared_ptr<CollectionFlag>& placed, int32_t equipClass)
{
    auto gds = GDSManager::Instance();
    auto equips = EquipProxy::Instance();
    if (!gds || !equips)
        return;
    int32_t equipId = 0;
    // A failed table read is logged and costs only the icon: the flag itself stays placed.
    try {
        for (const auto& row : gds->equipmentBuffGDS())
            if (row && row->EQUIP_CLASS == equipClass) {
                equipId = row->EQUIP_ID;
                break;
            }
    } catch (const std::exception& e) {
        ZRLog::PrintfError("InCityUI: equipment class " + std::to_string(equipClass) + ": " + e.what());
        return;
    }
    // The load may end after the flag is gone. The callback therefore holds it weakly and does
    // nothing in that case; a strong reference would keep the flag alive.
    engine::Weak<CollectionFlag> weak(placed);
    equips->loadEquipIconTexture2D(equipId, [weak](std::shared_ptr<engine::Texture> texture) {
        auto f = weak.Get();
        auto* object = f ? f->Object() : nullptr;
        if (auto widget = object ? object->GetComponentInChildren<engine::UITexture>(true) : nullptr)
            widget->SetMainTexture(std::move(texture));
    }, placed.get());
}

}

// The first call for a building places the flag; later calls only notify and keep the refresh
// running. The id is read just for a blacksmith, at placement.
void InCityUI::ShowResource(const std::shared_ptr<Slot>& slot, const ZRClient::BuildingPtr& building, int32_t id)
{
    if (!building)
        return;
    const bool castle = building->type_id == CASTLE;
    auto placed = Live(collectionFlag, building->id);
    if (!placed) {
        if (isRemoveCollectContains(building->id))
            return;
        placed = PlaceFlag(ResourceTemplate(building->type_id), slot, castle);
        if (!placed)
            return;
        if (building->type_id == static_cast<int32_t>(BuildingConstants::BLACKSMITH))
            LoadEquipIcon(placed, id);
        placed->buildVO = building;
        placed->currentSlot = slot->ObjectPtr();
        collectionFlag[building->id] = placed;
        // The castle's flag is filed but left hidden unless the proxy says the fire is to be
        // shown. Hidden, it still counts as live, so later calls do not place a second one.
        if (auto proxy = CityProxy::Instance(); castle && !(proxy && proxy->isShowCastleFire))
            placed->Object()->SetActive(false);
    }
    DefaultNotication::Send("show_flag_noti");
    const std::string refresh = castle ? "updateCastleFire" : "updateResource";
    // One timer serves all flags of its kind; the check keeps each further flag from adding
    // another.
    if (!IsInvoking(refresh))
        InvokeRepeating(refresh, REFRESH_PERIOD, REFRESH_PERIOD);
}

void InCityUI::RemoveResource(const ZRClient::BuildingPtr& building)
{
    if (!building)
        return;
    DestroyFlag(collectionFlag, building->id);
    Pend(building->id);
}

void InCityUI::ShowResourceFinal(const ZRClient::BuildingPtr& building)
{
    if (building)
        Unpend(building->id);
}

void InCityUI::RemoveResourceFinal(const ZRClient::BuildingPtr& building)
{
    if (!building)
        return;
    RemoveResource(building);
    Unpend(building->id);
}

// The castle is left out because its entry in this map is a fire flag, made from castleFireFlag.
bool InCityUI::HaveCollectFlag(const ZRClient::BuildingPtr& building) const
{
    return building && building->type_id != CASTLE && Live(collectionFlag, building->id);
}

void InCityUI::updateResource()
{
    auto proxy = CityProxy::Instance();
    if (!proxy)
        return;
    const int64_t castle = proxy->City.CastleID;
    // Passes over the castle's flag, flags tied to a job and flags without a building; the others
    // get their building's current fraction.
    for (const auto& [id, f] : collectionFlag)
        if (id != castle && f && !f->IsDestroyed() && !f->worker && f->buildVO)
            f->SetPrecent(f->buildVO->resourcePercent());
}

void InCityUI::RemoveAllCollectionFlags()
{
    DestroyAll(collectionHelpFlag);
    DestroyAll(collectionFreeFlag);
    DestroyAll(collectionFlag);
    // The pending ids go with the flags, so a request still running no longer holds back a new
    // flag.
    removeCollectFlags.clear();
    auto proxy = CityProxy::Instance();
    if (!proxy)
        return;
    // The range goes by enum value from FARM to MINE, so a type numbered between them is included
    // as well.
    for (const auto& building : proxy->City.buildings)
        if (building && building->type_id >= static_cast<int32_t>(BuildingConstants::FARM)
            && building->type_id <= static_cast<int32_t>(BuildingConstants::MINE))
            building->HideCollectResource();
}

void InCityUI::removeAllAnimation()
{
    RemoveAllCollectionFlags();
    RemoveAllProgressBar();
    RemoveAllResourceUpAni();
    RemoveAllBuildingWorkingAni();
}
