/*
 * Tests a table of tutorials against the city on each monitor tick and on certain notifications,
 * and starts at most one per check. A check passes the guards on scene, open windows and current
 * task, then takes the first row whose done key is absent and whose condition holds.
 * PassesPreemption decides whether a running quest hint may be displaced and records that in
 * m_preempt. Mark reads the flag, stores the key and stops the hint, so it must run after
 * PassesPreemption and before the new task starts. The other handlers answer requests for menus,
 * effects and markers.
 */
#include "game/quest/SmallFTEMonitorMediator.h"
#include "content/GameConfigGDS.h"
#include "content/GameConfigValue.h"
#include "content/tables/BuildingConstants.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/Facade.h"
#include "core/time/Settings.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/city/BuildingGoddess.h"
#include "game/city/City.h"
#include "game/city/CityProxy.h"
#include "game/city/GotoSlotNotication.h"
#include "game/city/Slot.h"
#include "game/hud/MenuList.h"
#include "game/mainscene/MainGame.h"
#include "game/player/PlayerProxy.h"
#include "game/purchase/VIPProxy.h"
#include "game/quest/BuildingTutorialTask.h"
#include "game/quest/CollegeTutorialTask.h"
#include "game/quest/DragonSmallTutorialTask.h"
#include "game/quest/ForgeTutorialTask.h"
#include "game/quest/HospitalTutorialTask.h"
#include "game/quest/LeaderboardTutorialTask.h"
#include "game/quest/QuestTutorialTask.h"
#include "game/quest/RuneTutorialTask.h"
#include "game/quest/SkillTutorialTask.h"
#include "game/quest/SpeedupTutorialTask.h"
#include "game/quest/TaskProxy.h"
#include "game/quest/TentTutorialTask.h"
#include "game/quest/TutorialDefaultHighlight.h"
#include "game/quest/TutorialProxy.h"
#include "game/quest/TutorialSlotTargetMarker.h"
#include "game/quest/TutorialView.h"
#include "game/quest/VipTutorialTask.h"
#include "game/quest/WishTreeTutorialTask.h"
#include "ui/frame/ZRFrame.h"
#include <any>
#include <string>

namespace {

using Keys = SmallFTEMonitorMediator::Keys;
constexpr std::string_view READER = "SmallFTEMonitorMediator";

// Takes the config getter rather than its value, so the setting is read when a condition runs and
// not when ROWS is built.
int32_t Level(int32_t (*read)(), int32_t fallback, std::string_view what) { return GameConfigOr(read, fallback, READER, what); }

// The castle level is copied but the city is only referred to, so this must not outlive the check
// that built it.
struct Facts {
    int32_t castle;
    const ZRClient::CityVO& city;
};

constexpr int32_t Type(BuildingConstants c) { return static_cast<int32_t>(c); }
bool Has(const Facts& f, BuildingConstants type) { return f.city.FindBuildingByType(Type(type)); }
// A missing building matches no level, not even 0, so the two tent rows are due only for a
// building that was found.
bool AtLevel(const ZRClient::BuildingPtr& building, int32_t level) { return building && building->level == level; }

template <typename Task>
void Start(TutorialProxy& tutorial, bool abortable)
{
    tutorial.StartTask(std::make_shared<Task>(), abortable);
}

// For tutorials started as not abortable: swaps the "AbordableDefault" highlight that the check
// made a moment earlier for "Default" before the task starts.
template <typename Task>
void StartWithDefault(TutorialProxy& tutorial)
{
    MakeDefaultHighlight("Default");
    tutorial.StartTask(std::make_shared<Task>(), false);
}

// A building's tutorial points at the slot the building should go to: without one it
// waits for a check that finds one.
bool HasTargetSlot(BuildingConstants type) { return TaskProxy::GetTargetSlot(Type(type), false) != nullptr; }

void StartBuilding(TutorialProxy& tutorial, BuildingConstants type)
{
    tutorial.StartTask(std::make_shared<BuildingTutorialTask>(Type(type)), true);
}

// In order of precedence: a check starts the first row that is due, the others wait for
// later checks.
struct Row {
    std::string_view suffix;
    bool (*condition)(const Facts&);
    void (*start)(TutorialProxy&);
};

// Order decides ties. With the fallback levels, a castle at 4 can make the wish tree, market,
// blacksmith and embassy rows due together; the wish tree starts first, and its stored key lets
// the next row through on a later check.
const Row ROWS[] = {
    { Keys::WISH_TREE, [](const Facts& f) { return f.castle == Level(&GameConfigGDS::wishtree_fte_level, 4, "wishtree_fte_level"); },
        [](TutorialProxy& t) { Start<WishTreeTutorialTask>(t, true); } },
    { Keys::MARKET,
        [](const Facts& f) {
            // The level must match exactly: with the fallback 4, a castle at 5 is no longer due.
            // The slot search comes last, so it runs only when the level fits and no market
            // exists.
            return f.castle == Level(&GameConfigGDS::market_fte_level, 4, "market_fte_level") && !Has(f, BuildingConstants::MARKET)
                && HasTargetSlot(BuildingConstants::MARKET);
        },
        [](TutorialProxy& t) { StartBuilding(t, BuildingConstants::MARKET); } },
    { Keys::BLACKSMITH,
        [](const Facts& f) {
            return f.castle == Level(&GameConfigGDS::blacksmith_fte_level, 4, "blacksmith_fte_level") && !Has(f, BuildingConstants::BLACKSMITH)
                && HasTargetSlot(BuildingConstants::BLACKSMITH);
        },
        [](TutorialProxy& t) { StartBuilding(t, BuildingConstants::BLACKSMITH); } },
    { Keys::HALL_OF_WAR,
        [](const Facts& f) {
            // Goes by the embassy's level, not the castle's, so a city without an embassy fails at
            // this first test.
            return AtLevel(f.city.FindEmbassyBuilding(), Level(&GameConfigGDS::hallofwar_fte_level, 4, "hallofwar_fte_level"))
                && !Has(f, BuildingConstants::HALLOFWAR) && HasTargetSlot(BuildingConstants::HALLOFWAR);
        },
        [](TutorialProxy& t) { StartBuilding(t, BuildingConstants::HALLOFWAR); } },
    { Keys::EMBASSY,
        [](const Facts& f) {
            return f.castle == Level(&GameConfigGDS::embassy_fte_level, 4, "embassy_fte_level") && !Has(f, BuildingConstants::EMBASSY)
                && HasTargetSlot(BuildingConstants::EMBASSY);
        },
        [](TutorialProxy& t) { StartBuilding(t, BuildingConstants::EMBASSY); } },
    { Keys::LEADERBOARD, [](const Facts& f) { return f.castle == Level(&GameConfigGDS::leaderboard_fte_level, 6, "leaderboard_fte_level"); },
        [](TutorialProxy& t) { Start<LeaderboardTutorialTask>(t, true); } },
    { Keys::VIP,
        [](const Facts&) {
            const auto vip = VIPProxy::Instance();
            return vip && vip->sfte_vip_active == 1;
        },
        [](TutorialProxy& t) { StartWithDefault<VipTutorialTask>(t); } },
    { Keys::HOSPITAL, [](const Facts& f) { return AtLevel(f.city.FindHospitalBuilding(), 1); },
        [](TutorialProxy& t) { Start<HospitalTutorialTask>(t, true); } },
    { Keys::TENT, [](const Facts& f) { return AtLevel(f.city.FindOneBuildingByType(Type(BuildingConstants::MILITARYTENT)), 0); },
        [](TutorialProxy& t) { Start<TentTutorialTask>(t, true); } },
    { Keys::MEDICAL_TENT, [](const Facts& f) { return AtLevel(f.city.FindOneBuildingByType(Type(BuildingConstants::MEDICALTENT)), 0); },
        [](TutorialProxy& t) { Start<TentTutorialTask>(t, true); } },
    { Keys::COLLEGE, [](const Facts& f) { return AtLevel(f.city.FindOneBuildingByType(Type(BuildingConstants::COLLEGE)), 1); },
        [](TutorialProxy& t) { Start<CollegeTutorialTask>(t, true); } },
    { Keys::SKILL, [](const Facts&) { return SkillTutorialTask::run; }, [](TutorialProxy& t) { StartWithDefault<SkillTutorialTask>(t); } },
    { Keys::FORGE, [](const Facts& f) { return AtLevel(f.city.FindBlackSmithBuilding(), 1); },
        [](TutorialProxy& t) { Start<ForgeTutorialTask>(t, true); } },
    { Keys::RUNE, [](const Facts& f) { return f.castle == Level(&GameConfigGDS::rune_unlock_level, 20, "rune_unlock_level"); },
        [](TutorialProxy& t) { Start<RuneTutorialTask>(t, true); } },
    { Keys::SPEEDUP, [](const Facts&) { return SpeedupTutorialTask::run; }, [](TutorialProxy& t) { Start<SpeedupTutorialTask>(t, true); } },
};

void SendSlot(int32_t slot) { ZR::MVC::Facade::Instance().SendNotification(std::make_shared<GotoSlotNotication>(slot)); }

}

SmallFTEMonitorMediator::SmallFTEMonitorMediator(const std::shared_ptr<SmallFTEMonitor>& monitor)
    : Mediator(NAME, monitor), m_monitor(monitor)
{
}

std::string SmallFTEMonitorMediator::Key(std::string_view suffix)
{
    // Player 501 with "_runeFte" gives "501_runeFte", so players sharing a device keep separate
    // records. The methods that start tutorials check for a player first, so they do not store the
    // empty key.
    const auto player = PlayerProxy::Instance();
    return player ? std::to_string(player->playerId()) + std::string(suffix) : std::string();
}

ZR::MVC::NotificationInterests SmallFTEMonitorMediator::ListNotificationInterests()
{
    const auto check = [this](const ZR::MVC::NotificationPtr&) { CheckIfStartTutorial(); };
    return {
        { BuildingTutorialTask::NotificationNames::INIT_BUILD_SLOT_MARKER_NAME,
            [this](const ZR::MVC::NotificationPtr& n) {
                // The pointer form of any_cast gives null for an absent or differently typed
                // payload instead of throwing, so only an exact int32_t gets through.
                const auto* type = n ? std::any_cast<int32_t>(&n->Obj()) : nullptr;
                if (!type) {
                    ZRLog::PrintfWarning(std::string(READER) + ": a slot marker request without a building type");
                    return;
                }
                OnInitBuildingSlotMarker(*type);
            } },
        { VipTutorialTask::NotificationNames::SMALL_FTE_VIP_START, check },
        { SkillTutorialTask::NotificationNames::SKILL_FTE_START, check },
        { SpeedupTutorialTask::NotificationNames::SPEEDUP_FTE_START, check },
        { NotificationNames::CLICK_CASTLE_FTE, [this](const ZR::MVC::NotificationPtr&) { OpenCastleMenu(); } },
        { NotificationNames::OPEN_BLACKSMITH, [this](const ZR::MVC::NotificationPtr&) { OpenBlackSmith(); } },
        { NotificationNames::OPEN_RUNE, [this](const ZR::MVC::NotificationPtr&) { OpenRune(); } },
        { DefaultNotication::OPEN_SMALL_DRAGON_FTE, [this](const ZR::MVC::NotificationPtr&) { OpenSmallDragonFte(); } },
        { CityProxy::UPDATE_BUILDING, check },
    };
}

void SmallFTEMonitorMediator::OnRegister()
{
    if (auto monitor = m_monitor.Get())
        m_subscription = monitor->SubscribeInactivity([this] { CheckIfStartTutorial(); });
}

void SmallFTEMonitorMediator::OnRemove()
{
    // The handler captures this, so it has to be unsubscribed before the mediator goes; if the
    // monitor is already gone, there is nothing to unsubscribe from.
    if (auto monitor = m_monitor.Get(); monitor && m_subscription)
        monitor->UnsubscribeInactivity(*m_subscription);
    m_subscription.reset();
}

bool SmallFTEMonitorMediator::PassesPreemption()
{
    // Cleared on every call, so a flag left by an earlier check that started nothing cannot make
    // Mark stop an unrelated task.
    m_preempt = false;
    const auto tutorial = TutorialProxy::Instance();
    if (!tutorial || !tutorial->CurrentTask())
        return true;
    // A quest hint gives way only at step index 0; one at index 1, or a task of another kind,
    // blocks the new tutorial.
    if (!std::dynamic_pointer_cast<QuestTutorialTask>(tutorial->CurrentTask()) || tutorial->GetCurrentStepIndex() != 0)
        return false;
    m_preempt = true;
    return true;
}

void SmallFTEMonitorMediator::Mark(std::string_view suffix)
{
    // Written before the tutorial starts, so it counts as done from then on, even if the player
    // breaks it off.
    engine::PlayerPrefs::SetString(Key(suffix), "1");
    if (!m_preempt)
        return;
    // Stopping and clearing come before the caller's StartTask; afterwards they would end the new
    // tutorial instead of the hint.
    if (auto tutorial = TutorialProxy::Instance())
        tutorial->StopCurrentTask();
    if (auto view = TutorialView::instance.Get())
        view->Clear();
}

void SmallFTEMonitorMediator::CheckIfStartTutorial()
{
    if (!Settings::InitDone)
        return;
    const auto game = MainGame::Instance();
    const auto cities = CityProxy::Instance();
    const auto tutorial = TutorialProxy::Instance();
    if (!game || !cities || !tutorial || !PlayerProxy::Instance())
        return;
    const auto castle = cities->City.getCastleBuilding();
    // Level 20 still passes and 21 does not. The rune row's fallback level is also 20, so a lower
    // cap would shut that row out.
    if (!castle || castle->level > MAX_CASTLE_LEVEL)
        return;
    if (MainGame::state != SceneState::CITY)
        return;
    // An open window or radial menu only postpones the check: no key is written, so a later tick
    // tries again.
    if (auto frame = game->frame.Get(); frame && frame->HaveOpenWindows())
        return;
    if (auto menu = game->currentMenuList.Get(); menu && menu->Visible())
        return;
    if (!PassesPreemption())
        return;
    MakeDefaultHighlight("AbordableDefault");
    const Facts facts { castle->level, cities->City };
    for (const Row& row : ROWS) {
        if (engine::PlayerPrefs::HasKey(Key(row.suffix)) || !row.condition(facts))
            continue;
        Mark(row.suffix);
        row.start(*tutorial);
        return;
    }
}

// Runs on its notification alone, without the castle, scene and window guards of the regular
// check. If a task blocks it, no tick retries it, but its key stays unset and a new notification
// can.
void SmallFTEMonitorMediator::OpenSmallDragonFte()
{
    const auto tutorial = TutorialProxy::Instance();
    if (!tutorial || !PlayerProxy::Instance() || !PassesPreemption())
        return;
    if (engine::PlayerPrefs::HasKey(Key(Keys::SMALL_DRAGON)))
        return;
    Mark(Keys::SMALL_DRAGON);
    tutorial->StartTask(std::make_shared<DragonSmallTutorialTask>(), true);
}

void SmallFTEMonitorMediator::OnInitBuildingSlotMarker(int32_t buildingType)
{
    // The old marker goes first, so two components with the same ID do not exist side by side,
    // even when both requests pick the same slot.
    if (auto old = m_CurrentMarker.Get())
        engine::SceneObject::DestroyImmediate(std::static_pointer_cast<engine::Component>(old));
    m_CurrentMarker = {};
    const auto slot = TaskProxy::GetTargetSlot(buildingType, false);
    auto* object = slot ? slot->Object() : nullptr;
    if (!object)
        return;
    auto marker = object->AddComponent<TutorialSlotTargetMarker>();
    marker->ID = std::string(SLOT_MARKER_ID);
    m_CurrentMarker = marker;
}

void SmallFTEMonitorMediator::OpenCastleMenu() { SendSlot(0); }

void SmallFTEMonitorMediator::OpenBlackSmith()
{
    const auto cities = CityProxy::Instance();
    const auto blacksmith = cities ? cities->City.FindBlackSmithBuilding() : nullptr;
    // The city ignores a negative slot.
    SendSlot(blacksmith ? blacksmith->slot : -1);
}

void SmallFTEMonitorMediator::OpenRune()
{
    const auto game = MainGame::Instance();
    auto city = game ? game->city.Get() : nullptr;
    auto goddess = city ? city->goddess.Get() : nullptr;
    // An absent main scene, city or goddess all end here, since each lookup passes null on to the
    // next.
    if (!goddess) {
        ZRLog::PrintfWarning(std::string(READER) + ": no rune shrine in the city; nothing is highlighted");
        return;
    }
    goddess->AddHitEffect(true);
}
