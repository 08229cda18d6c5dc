/*
 * Decides when a quest hint may start and which script it runs. Two paths meet in
 * CheckIfStartTutorial: the monitor's inactivity event, which takes the recommended task, and a
 * task's go-to notification, which takes the task it carries. After the interface and city checks
 * pass, the task's mission type selects a factory and the tutorial model starts the result. The
 * chosen row stays in m_CurrentTaskGDS, from which later slot-marker notifications find the slot
 * to mark.
 */
#include "game/quest/QuestTutorialMonitorMediator.h"
#include "content/tables/BuildingConstants.h"
#include "game/city/BaseBuilding.h"
#include "game/city/City.h"
#include "game/city/CityProxy.h"
#include "game/city/InCityUI.h"
#include "game/city/Slot.h"
#include "game/city/Worker.h"
#include "game/city/WorkerType.h"
#include "game/hud/Bottom.h"
#include "game/hud/Chrome.h"
#include "game/hud/MenuList.h"
#include "game/mainscene/MainGame.h"
#include "game/quest/BuildingQuestTutorialTask.h"
#include "game/quest/ResearchQuestTutorialTask.h"
#include "game/quest/TaskNotification.h"
#include "game/quest/TaskProxy.h"
#include "game/quest/TaskType.h"
#include "game/quest/TaskVO.h"
#include "game/quest/TroopQuestTutorialTask.h"
#include "game/quest/TutorialDefaultHighlight.h"
#include "game/quest/TutorialProxy.h"
#include "game/quest/TutorialSlotTargetMarker.h"
#include "ui/frame/ZRFrame.h"
#include <algorithm>

namespace {

// Gives each script type the same factory signature, so T must be constructible from a task row
// and the skip flag.
template <typename T>
QuestTutorialMonitorMediator::TaskFactory Make()
{
    return [](const TaskGDS& row, bool skip) { return std::make_shared<T>(row, skip); };
}

constexpr int32_t Type(BuildingConstants c) { return static_cast<int32_t>(c); }

// Null entries count as idle, and so does an empty list.
bool AnyBusy(const std::vector<ZRClient::WorkerPtr>& jobs)
{
    return std::any_of(jobs.begin(), jobs.end(), [](const ZRClient::WorkerPtr& job) { return job && job->isBusy(); });
}

// The button counts as hidden if any link from the main object down to it is missing.
bool QuestButtonShown(const MainGame& game)
{
    auto chrome = game.chrome.Get();
    auto bottom = chrome ? chrome->bottom.Get() : nullptr;
    auto quest = bottom ? bottom->quest.Get() : nullptr;
    return quest && quest->ActiveInHierarchy();
}

// A troop type id's training job: id / 100 of 1 to 4 below 500, else the barracks.
WorkerType TrainingType(int32_t troopType)
{
    // For example, 305 / 100 is 3 and gives the stables, while 150 gives 1 and falls through to
    // the barracks.
    if (troopType >= 0 && troopType < 500)
        switch (troopType / 100) {
        case 2:
            return WorkerType::RANGE;
        case 3:
            return WorkerType::STABLES;
        case 4:
            return WorkerType::CHAIOT;
        default:
            break;
        }
    return WorkerType::BARRACKS;
}

// Tents and resource fields need a place: an upgrade a building of the type, a new one
// empty ground among the field slots.
bool NoPlace(const ZRClient::CityVO& city, const City* view, const TaskGDS& row)
{
    // A count of 2 therefore needs an existing building of the type, while a count of 1 goes on to
    // look for free ground.
    if (row.count > 1)
        return city.FindBuildingsByType(row.type_target).empty();
    // Without the city view no ground can be found, so the answer is that there is no place.
    if (!view)
        return true;
    for (const auto& slot : view->SlotViews())
        if (slot && slot->Id() >= City::FIELD_SLOT_AT && slot->isGround())
            return false;
    return true;
}

}

QuestTutorialMonitorMediator::QuestTutorialMonitorMediator(const std::shared_ptr<QuestTutorialMonitor>& monitor)
    : Mediator(NAME, monitor), m_monitor(monitor)
{
}

// Also acts as the filter for supported missions: a type without an entry gets no hint.
// CityNotReady treats whatever is neither a building nor a troop mission as research, so a new
// kind of mission here needs its own branch there.
const std::map<int32_t, QuestTutorialMonitorMediator::TaskFactory>& QuestTutorialMonitorMediator::m_QuestTutorialTaskClassMap()
{
    static const std::map<int32_t, TaskFactory> map {
        { static_cast<int32_t>(TaskType::BUILDING), Make<BuildingQuestTutorialTask>() },
        { static_cast<int32_t>(TaskType::TROOP), Make<TroopQuestTutorialTask>() },
        { static_cast<int32_t>(TaskType::RESEARCH), Make<ResearchQuestTutorialTask>() },
        { static_cast<int32_t>(TaskType::BUILD_BUILDING), Make<BuildingQuestTutorialTask>() },
        { static_cast<int32_t>(TaskType::IMMEDIATELY_TROOP), Make<TroopQuestTutorialTask>() },
        { static_cast<int32_t>(TaskType::IMMEDIATELY_RESEARCH), Make<ResearchQuestTutorialTask>() },
    };
    return map;
}

ZR::MVC::NotificationInterests QuestTutorialMonitorMediator::ListNotificationInterests()
{
    return {
        { "initBuildSlotMarker", [this](const ZR::MVC::NotificationPtr&) { OnInitBuildingSlotMarker(false); } },
        { "initUpgradeSlotMarker", [this](const ZR::MVC::NotificationPtr&) { OnInitBuildingSlotMarker(true); } },
        { TaskNotification::TASK_GOTO,
            [this](const ZR::MVC::NotificationPtr& n) {
                auto task = std::dynamic_pointer_cast<TaskNotification>(n);
                // A notification of another class clears the task, and the check below then stops
                // without starting a hint.
                m_CurrentTaskVO = task ? task->taskVO : nullptr;
                CheckIfStartTutorial(true);
            } },
    };
}

void QuestTutorialMonitorMediator::OnRegister()
{
    // The handler captures this, so the subscription must not outlive the mediator; the id is kept
    // for OnRemove to end it.
    if (auto monitor = m_monitor.Get())
        m_subscription = monitor->SubscribeInactivity([this] { CheckIfStartTutorial(false); });
}

void QuestTutorialMonitorMediator::OnRemove()
{
    if (auto monitor = m_monitor.Get(); monitor && m_subscription)
        monitor->UnsubscribeInactivity(*m_subscription);
    m_subscription.reset();
}

// Tells whether the quest's action is blocked right now, by a busy queue, a missing place or a
// waiting collection. True means no hint starts; a missing city model counts as blocked.
bool QuestTutorialMonitorMediator::CityNotReady(const TaskGDS& row)
{
    const auto cities = CityProxy::Instance();
    if (!cities)
        return true;
    const auto& city = cities->City;
    const auto type = static_cast<TaskType>(row.mission_type);
    if (type == TaskType::BUILDING || type == TaskType::BUILD_BUILDING) {
        // A running construction job blocks both kinds of building mission, whatever their target.
        if (AnyBusy(cities->GetWorkers(WorkerType::BUILDING)))
            return true;
        auto game = MainGame::Instance();
        auto view = game ? game->city.Get() : nullptr;
        const int32_t target = row.type_target;
        // Each of these buildings is also blocked by its own work: the walls by trap jobs, the
        // troop buildings by their training and the college by research.
        if (target == Type(BuildingConstants::WALLS))
            return AnyBusy(cities->GetWorkers(WorkerType::TRAP));
        if (target == Type(BuildingConstants::BARRACKS))
            return AnyBusy(cities->GetWorkers(WorkerType::BARRACKS));
        if (target == Type(BuildingConstants::STABLES))
            return AnyBusy(cities->GetWorkers(WorkerType::STABLES));
        if (target == Type(BuildingConstants::RANGE))
            return AnyBusy(cities->GetWorkers(WorkerType::RANGE));
        if (target == Type(BuildingConstants::CHARIOT))
            return AnyBusy(cities->GetWorkers(WorkerType::CHAIOT));
        if (target == Type(BuildingConstants::COLLEGE)) {
            const auto research = cities->GetResearchWorker();
            return research && research->isBusy();
        }
        // Relies on the resource buildings having consecutive values from FARM to MINE.
        if (target >= Type(BuildingConstants::FARM) && target <= Type(BuildingConstants::MINE)) {
            if (type == TaskType::BUILDING) {
                const auto buildings = city.FindBuildingsByType(target);
                // Null entries rank as level -1, below real buildings. With levels 3, 7 and 5, the
                // level 7 building is the one checked for a collect flag.
                const auto highest = std::max_element(buildings.begin(), buildings.end(),
                    [](const ZRClient::BuildingPtr& a, const ZRClient::BuildingPtr& b) { return (a ? a->level : -1) < (b ? b->level : -1); });
                auto ui = view ? view->cityUI.Get() : nullptr;
                if (highest != buildings.end() && *highest && ui && ui->HaveCollectFlag(*highest))
                    return true;
            }
            return NoPlace(city, view.get(), row);
        }
        if (target == Type(BuildingConstants::MILITARYTENT) || target == Type(BuildingConstants::MEDICALTENT))
            return NoPlace(city, view.get(), row);
        return false;
    }
    if (type == TaskType::TROOP || type == TaskType::IMMEDIATELY_TROOP) {
        const WorkerType kind = TrainingType(row.type_target);
        const auto jobs = cities->GetTrainWorkers();
        // Only a busy job of the matching kind blocks: training at the range does not hold back a
        // stables quest.
        return std::any_of(jobs.begin(), jobs.end(), [kind](const ZRClient::WorkerPtr& job) { return job && job->isBusy() && job->type == kind; });
    }
    return AnyBusy(cities->GetWorkers(WorkerType::RESEARCH));
}

// Runs on each inactivity event and each go-to, so it returns quietly at the first condition that
// fails. The flag both selects the source of the task and is handed to the script.
void QuestTutorialMonitorMediator::CheckIfStartTutorial(bool skipQuestHUDHightlight)
{
    const auto game = MainGame::Instance();
    const auto cities = CityProxy::Instance();
    const auto tutorial = TutorialProxy::Instance();
    const auto tasks = TaskProxy::Instance();
    if (!game || !cities || !tutorial || !tasks)
        return;
    // Hints are for early play: they stop once the castle is above MAX_CASTLE_LEVEL.
    const auto castle = cities->City.getCastleBuilding();
    if (!castle || castle->level > MAX_CASTLE_LEVEL)
        return;
    if (!QuestButtonShown(*game))
        return;
    // An open window or a visible menu list means the player is already busy, so no hint
    // interrupts.
    if (auto frame = game->frame.Get(); frame && frame->HaveOpenWindows())
        return;
    if (auto menu = game->currentMenuList.Get(); menu && menu->Visible())
        return;
    // A running tutorial is not replaced by a hint.
    if (tutorial->CurrentTask())
        return;
    const auto quest = skipQuestHUDHightlight ? m_CurrentTaskVO : tasks->getPlayerRecommendedTask();
    if (!quest || quest->isTaskCompleted() || !quest->TaskGDS)
        return;
    // Stored before the last two checks, so slot markers follow this row even when no hint starts
    // for it.
    m_CurrentTaskGDS = *quest->TaskGDS;
    const auto& classes = m_QuestTutorialTaskClassMap();
    const auto hint = classes.find(m_CurrentTaskGDS->mission_type);
    if (hint == classes.end())
        return;
    if (CityNotReady(*m_CurrentTaskGDS))
        return;
    MakeDefaultHighlight("AbordableDefault");
    // The row goes to the factory found above, which builds a new script for each start.
    tutorial->StartTask(hint->second(*m_CurrentTaskGDS, skipQuestHUDHightlight), true);
}

void QuestTutorialMonitorMediator::OnInitBuildingSlotMarker(bool isUpgrade)
{
    // Destroyed at once, before a new marker is added, so two markers with the same ID do not
    // exist side by side.
    if (auto old = m_CurrentMarker.Get())
        engine::SceneObject::DestroyImmediate(std::static_pointer_cast<engine::Component>(old));
    // Reset before the early returns, so a request without a task or slot leaves no marker behind.
    m_CurrentMarker = {};
    if (!m_CurrentTaskGDS)
        return;
    // The upgrade flag comes from the notification's name and lets the lookup tell a slot to build
    // on from one to upgrade.
    const auto slot = TaskProxy::GetTargetSlot(m_CurrentTaskGDS->type_target, isUpgrade);
    auto* object = slot ? slot->Object() : nullptr;
    if (!object)
        return;
    auto marker = object->AddComponent<TutorialSlotTargetMarker>();
    marker->ID = std::string(SLOT_MARKER_ID);
    m_CurrentMarker = marker;
}
