/*
 * Turns a quest's mission type and target into an action that leads the player there. City goals
 * end in a slot notification that moves the camera or opens the building's menu, map goals ask the
 * server for a matching object and jump to it, and several others open a window or the store.
 * taskGoto is the entry: it picks the case, and the case decides how the target number is read.
 * City goals without a building to show fall back to GetTargetSlot, which chooses a slot from the
 * two tables below.
 */
#include "content/GDSManager.h"
#include "content/tables/BuildingConstants.h"
#include "content/tables/CostRecords.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/Facade.h"
#include "core/reward/AllianceButton.h"
#include "core/utils/Translate.h"
#include "game/city/BaseBuilding.h"
#include "game/city/BuildingWorker.h"
#include "game/city/City.h"
#include "game/city/CityProxy.h"
#include "game/city/GotoSlotNotication.h"
#include "game/city/MoveSlotNotication.h"
#include "game/city/Slot.h"
#include "game/catalogue/NetProxy.h"
#include "game/events/wishtree/WishingTreeNotifaction.h"
#include "game/items/ItemProxy.h"
#include "game/map/MapTypeConstants.h"
#include "game/mainscene/MainGame.h"
#include "game/mainscene/SceneProxy.h"
#include "game/quest/TaskNotification.h"
#include "game/quest/TaskProxy.h"
#include "game/quest/TaskType.h"
#include "ui/alert/AlertVO.h"
#include "ui/alert/ZRAlert.h"
#include "core/services/IQuickWindow.h"
#include "core/services/Service.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/WindowStyle.h"
#include "ui/frame/ZRFrameManager.h"
#include <algorithm>
#include <array>
#include <string_view>

namespace {

using ZRClient::BuildingPtr;

constexpr float GLIDE_TIME = 1.0f;
// The two bounds split the slot ids: up to 99 lies inside the walls, from 100 on are the fields.
constexpr int32_t FIRST_FIELD_SLOT = 100, LAST_INNER_SLOT = 99;
constexpr int32_t TRAP_TARGETS_FROM = 500;

struct SlotRecommendation {
    std::string_view name;
    int32_t first, last; // both -1 for none
};
// Where each building is recommended to stand, by group: the city inside the walls, then
// the fields outside.
constexpr std::array<SlotRecommendation, 16> INNER_SLOTS { {
    { "castle", 0, 0 }, { "walls", 1, 1 }, { "watchtower", 2, 2 }, { "drillgrounds", 3, 3 }, { "chariot", 4, 4 }, { "range", 5, 5 },
    { "barracks", 6, 6 }, { "market", 7, 7 }, { "blacksmith", 8, 8 }, { "depot", 9, 9 }, { "college", 10, 10 }, { "hospital", 11, 11 },
    { "stables", 12, 12 }, { "embassy", 13, 13 }, { "hallofwar", 14, 14 }, { "miracle", 15, 15 },
} };
// The -1 ranges match no slot in Recommends, so quarry and mine take the first free field slot
// that GetTargetSlot finds.
constexpr std::array<SlotRecommendation, 6> OUTER_SLOTS { {
    { "farm", 100, 104 }, { "loggingcamp", 110, 114 }, { "quarry", -1, -1 }, { "mine", -1, -1 }, { "militarytent", 105, 109 },
    { "medicaltent", 115, 119 },
} };

// The result points into a table with static storage, so it stays valid after the call; an
// unlisted name gives null.
template <size_t N>
const SlotRecommendation* Find(const std::array<SlotRecommendation, N>& group, std::string_view name)
{
    auto it = std::find_if(group.begin(), group.end(), [&](const SlotRecommendation& r) { return r.name == name; });
    return it == group.end() ? nullptr : &*it;
}

// Both ends count: loggingcamp takes 110 through 114. The test for first >= 0 keeps a -1 range
// from matching slot -1.
bool Recommends(const SlotRecommendation& r, int32_t slot) { return r.first >= 0 && slot >= r.first && slot <= r.last; }

// The building's lower-case type name; "ground" (in no slot group) without its row.
std::string BuildingName(int32_t buildingType)
{
    auto gds = GDSManager::Instance();
    if (!gds)
        return {};
    try {
        return gds->FindBuildingType(buildingType);
    } catch (const std::exception& e) {
        // A failed lookup becomes an empty name, which matches no slot group, so GetTargetSlot
        // returns null and the exception goes no further.
        ZRLog::PrintfError(std::string("TaskProxy: building type ") + std::to_string(buildingType) + ": " + e.what());
        return {};
    }
}

BuildingPtr FirstOfType(BuildingConstants type)
{
    auto city = CityProxy::Instance();
    return city ? city->City.FindOneBuildingByType(static_cast<int32_t>(type)) : nullptr;
}

// Without a building of the type, gotoBuilding looks for a free slot and showMenu no longer
// matters.
void GotoType(BuildingConstants type, bool showMenu) { TaskProxy::gotoBuilding(FirstOfType(type), static_cast<int32_t>(type), showMenu); }

// A building goal: the highest building of the type, else a busy job raising one, else a
// free slot for it.
void GotoBuildingGoal(int32_t type)
{
    auto city = CityProxy::Instance();
    if (!city)
        return;
    BuildingPtr highest;
    // The strict comparison keeps the first of equals: levels 3, 7, 7 give the first 7. Null
    // entries are skipped.
    for (const auto& b : city->City.FindBuildingsByType(type))
        if (b && (!highest || b->level > highest->level))
            highest = b;
    if (highest) {
        TaskProxy::gotoBuilding(highest, type, highest->level > 0);
        return;
    }
    // Reached only when the city returned no building of the type; the first busy job for it wins.
    for (const auto& job : city->GetWorkers(WorkerType::BUILDING))
        if (job && job->isBusy() && job->buildingWorker && job->buildingWorker->b_type == type) {
            TaskProxy::taskGotoBuilding(job->buildingWorker->slot, true);
            return;
        }
    TaskProxy::gotoBuilding(nullptr, type, false);
}

void GotoTroopGoal(int32_t target)
{
    if (target >= TRAP_TARGETS_FROM) {
        GotoType(BuildingConstants::WALLS, true);
        return;
    }
    // The hundreds pick the building: 203 / 100 is 2, the range. A target below 100 gives 0 and
    // goes nowhere.
    switch (target / 100) {
    case 1: GotoType(BuildingConstants::BARRACKS, true); break;
    case 2: GotoType(BuildingConstants::RANGE, true); break;
    case 3: GotoType(BuildingConstants::STABLES, true); break;
    case 4: GotoType(BuildingConstants::CHARIOT, true); break;
    default: break;
    }
}

void ChangeScene(SceneState state)
{
    if (auto scenes = SceneProxy::Instance())
        scenes->ChangeScene(state);
}

constexpr int32_t NOT_FOUND = -999;

// The nearest map object of the kind: the map jumps to it with its menu, or simply opens
// when the server found none.
void SearchMap(MapTypeConstants type, int32_t level)
{
    auto net = NetProxy::Instance();
    if (!net)
        return;
    // The callback captures nothing and fetches the scene proxy when it runs, so it doesn't depend
    // on objects from this call still being alive.
    net->FindEntityCell(
        [](const std::array<int32_t, 2>& at) {
            if (at[0] == NOT_FOUND || at[1] == NOT_FOUND) {
                ChangeScene(SceneState::MAP);
                return;
            }
            if (auto scenes = SceneProxy::Instance())
                scenes->GoToMap(at[0], at[1], -1, true, nullptr);
        },
        static_cast<int32_t>(type), level);
}

// The gold store on the tab of the item's first store row; without a row the store opens
// on its first tab.
void OpenStoreFor(int32_t item)
{
    auto gds = GDSManager::Instance();
    std::any tab;
    try {
        if (gds)
            for (const auto& row : gds->storeGDS())
                if (row && row->ID == item) {
                    // The first matching row wins. If reading the rows throws, tab stays empty and
                    // the store still opens.
                    tab = row->TAB;
                    break;
                }
    } catch (const std::exception& e) {
        ZRLog::PrintfError(std::string("TaskProxy: store rows: ") + e.what());
    }
    if (!tab.has_value())
        ZRLog::PrintfWarning("TaskProxy: item " + std::to_string(item) + " has no store row; the store opens on its first tab");
    ZRFrameManager::Open(WindowID::ITEM_NAVIGATION_DIALOG, ContentID::ITEM_NAVIGATION, std::move(tab), WindowStyle::BIG_TAB_WINDOW);
}

bool Holds(int32_t item)
{
    auto items = ItemProxy::Instance();
    auto held = items ? items->getPlayerItemVO(item) : nullptr;
    return held && held->count > 0;
}

}

std::shared_ptr<ZRClient::TaskVO> TaskProxy::getPlayerRecommendedTask() const
{
    // List order decides when several tasks are recommended; null entries are passed over.
    auto it = std::find_if(m_taskList.begin(), m_taskList.end(), [](const auto& task) { return task && task->isRecommend(); });
    return it == m_taskList.end() ? nullptr : *it;
}

void TaskProxy::taskGoto(const std::shared_ptr<ZRClient::TaskVO>& task)
{
    if (!task)
        return;
    SendNotification(std::make_shared<TaskNotification>(task));
    if (task->TaskGDS)
        taskGoto(task->TaskGDS->mission_type, task->TaskGDS->type_target);
}

void TaskProxy::taskGoto(int32_t missionType, int32_t targetType)
{
    // The target number means something different from case to case: a building type for BUILDING,
    // a troop number for TROOP, an item id for BUY_ITEM, a level for KILL_MONSTER. A mission
    // number without a case reaches the alert.
    switch (static_cast<TaskType>(missionType)) {
    case TaskType::BUILDING: GotoBuildingGoal(targetType); break;
    case TaskType::TROOP:
    case TaskType::IMMEDIATELY_TROOP: GotoTroopGoal(targetType); break;
    case TaskType::RESEARCH:
    case TaskType::IMMEDIATELY_RESEARCH: GotoType(BuildingConstants::COLLEGE, true); break;
    // Having their own cases keeps these two goals out of the default alert; they lead nowhere.
    case TaskType::HERO_LEVEL:
    case TaskType::SPEED_UP_TIME: break;
    case TaskType::KILL_ENEMY:
    case TaskType::CASTLE_VICTORY:
    case TaskType::SCOUT_TIMES: ChangeScene(SceneState::MAP); break;
    case TaskType::JOIN_ALLIANCE: Utils::PressAllianceButton(true); break;
    case TaskType::RESOURCE_PRODUCTION:
        // Shows an existing producer of the resource without its menu; with none, or for an
        // unlisted resource, the camera goes to slot 100.
        if (auto b = GetBuildingVObyResrouceType(targetType))
            gotoBuilding(b, b->type_id, false);
        else
            gotoSlot(FIRST_FIELD_SLOT);
        break;
    case TaskType::WALL_DEFENSE: GotoType(BuildingConstants::WALLS, false); break;
    // The null building skips the search for existing ones, so the player is led to a slot even if
    // the city already has one.
    case TaskType::BUILD_BUILDING: gotoBuilding(nullptr, targetType, false); break;
    case TaskType::KILL_MONSTER:
    case TaskType::ATTACK_MONSTER: taskGotoMonster(targetType); break;
    case TaskType::RESOURCE_COLLECT: taskGotoResource(targetType); break;
    case TaskType::CAMP: taskGotoCamp(targetType); break;
    case TaskType::ALLIANCE_CAMP: taskGotoAllianceCamp(targetType); break;
    case TaskType::BUY_ITEM: OpenStoreFor(targetType); break;
    case TaskType::USE_BUFF:
        if (auto quick = Service<IQuickWindow>::Get())
            quick->Show(std::string(ContentID::PLAYER_BUFF_SUB), targetType);
        break;
    case TaskType::WISH: SendNotification(std::make_shared<WishingTreeNotifaction>(WishingTreeNotifaction::MOVE_TO_WISHTREE)); break;
    case TaskType::USE_ITEM:
        // A held item opens the window without a tab argument; otherwise it opens on the tab where
        // the item is sold.
        if (Holds(targetType))
            ZRFrameManager::Open(WindowID::ITEM_NAVIGATION_DIALOG, ContentID::ITEM_NAVIGATION, {}, WindowStyle::BIG_TAB_WINDOW);
        else
            OpenStoreFor(targetType);
        break;
    default:
        ZRAlert::Show(ZR::Translate("alert.notice.task.no.type"), ZR::Translate("common.notice"), ZRClient::ALERT_LEVEL::NOTICE,
            ZRClient::AlertVO::CONFIRM_BIT, "", nullptr, nullptr, "", ZRAlert::ALIGN_CENTER);
        break;
    }
}

void TaskProxy::gotoBuilding(const BuildingPtr& building, int32_t type, bool showMenu)
{
    if (building) {
        taskGotoBuilding(building->slot, showMenu);
        return;
    }
    // Asks for a place to build, not to upgrade; if no slot qualifies, nothing moves.
    if (auto slot = GetTargetSlot(type, false))
        gotoSlot(slot->Id());
}

void TaskProxy::taskGotoBuilding(int32_t slot, bool showMenu)
{
    if (showMenu)
        ZR::MVC::Facade::Instance().SendNotification(std::make_shared<GotoSlotNotication>(slot));
    else
        gotoSlot(slot);
}

void TaskProxy::gotoSlot(int32_t slot)
{
    ZR::MVC::Facade::Instance().SendNotification(std::make_shared<MoveSlotNotication>(slot, GLIDE_TIME, [] { }));
}

BuildingPtr TaskProxy::GetBuildingVObyResrouceType(int32_t resourceType)
{
    switch (static_cast<ResourceConstants>(resourceType)) {
    case ResourceConstants::FOOD: return FirstOfType(BuildingConstants::FARM);
    case ResourceConstants::WOOD: return FirstOfType(BuildingConstants::LOGGINGCAMP);
    case ResourceConstants::STONE: return FirstOfType(BuildingConstants::QUARRY);
    case ResourceConstants::ORE: return FirstOfType(BuildingConstants::MINE);
    case ResourceConstants::ANY:
        // Any resource will do, so the types are tried in this order and the first one standing in
        // the city is taken; the mine is the last resort.
        for (auto type : { BuildingConstants::LOGGINGCAMP, BuildingConstants::FARM, BuildingConstants::QUARRY })
            if (auto b = FirstOfType(type))
                return b;
        return FirstOfType(BuildingConstants::MINE);
    default: return nullptr;
    }
}

// Searches in two passes. For a farm to be built, the first takes a ground slot from 100 to 104;
// if there is none, the second takes the first free slot from 100 on. For the market the passes
// are slot 7, then the first free slot up to 99.
std::shared_ptr<Slot> TaskProxy::GetTargetSlot(int32_t buildingType, bool isUpgrade)
{
    auto game = MainGame::Instance();
    auto city = game ? game->city.Get() : nullptr;
    if (!city)
        return nullptr;
    const std::string name = BuildingName(buildingType);
    const auto* inner = Find(INNER_SLOTS, name);
    const auto* outer = inner ? nullptr : Find(OUTER_SLOTS, name);
    if (!inner && !outer)
        return nullptr;
    const SlotRecommendation& own = inner ? *inner : *outer;
    const int32_t searched = isUpgrade ? buildingType : static_cast<int32_t>(BuildingConstants::GROUND);
    const auto slots = city->SlotViews();
    for (const auto& slot : slots) {
        const int32_t id = slot ? slot->Id() : Slot::NO_ID;
        auto view = slot ? slot->Building() : nullptr;
        if (id == Slot::NO_ID || !view || view->type_id != searched)
            continue;
        if (Recommends(own, id))
            return slot;
    }
    // This pass ignores the recommended range and the searched type but keeps to the same side of
    // the walls, so a field building isn't led inside the city.
    for (const auto& slot : slots) {
        // A null slot becomes NO_ID, so the next condition stops before calling isGround on it.
        const int32_t id = slot ? slot->Id() : Slot::NO_ID;
        if (id == Slot::NO_ID || !slot->isGround())
            continue;
        if (inner ? id <= LAST_INNER_SLOT : id >= FIRST_FIELD_SLOT)
            return slot;
    }
    return nullptr;
}

void TaskProxy::taskGotoMonster(int32_t target) { SearchMap(MapTypeConstants::MONSTER, target); }

void TaskProxy::taskGotoResource(int32_t target)
{
    MapTypeConstants type = MapTypeConstants::NONE;
    switch (static_cast<ResourceConstants>(target)) {
    case ResourceConstants::FOOD: type = MapTypeConstants::FOOD; break;
    case ResourceConstants::WOOD: type = MapTypeConstants::WOOD; break;
    case ResourceConstants::STONE: type = MapTypeConstants::STONE; break;
    case ResourceConstants::ORE: type = MapTypeConstants::ORE; break;
    case ResourceConstants::GOLD: type = MapTypeConstants::GOLD; break;
    default: break;
    }
    // The target is spent on choosing the kind, so the level is 0, unlike the monster and camp
    // goals, where the target is the level.
    SearchMap(type, 0);
}

void TaskProxy::taskGotoCamp(int32_t target) { SearchMap(MapTypeConstants::CAMPSITE, target); }

void TaskProxy::taskGotoAllianceCamp(int32_t target) { SearchMap(MapTypeConstants::ALLIANCE_CAMPSITE, target); }
