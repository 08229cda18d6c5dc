/*
 * Schedules local notifications for when the game is in the background and registers the device
 * for remote ones. On pause, ScheduleBackground walks jobs, chests, dragons, recovery timers,
 * resources, events and buffs, and each ends in SchaduleLocalNotification with a text, a delay in
 * seconds and an id; on resume ClearAllNotifications cancels them. The remote path starts in
 * Start: the registration id comes back to GCMRegIdCheck, which creates an SNS endpoint, reports
 * it through NetProxy and enables it. One live instance, set in Awake, does this work.
 */
#include "game/purchase/AmazonSNSManager.h"
#include "core/logging/ZRLog.h"
#include "core/time/Settings.h"
#include "core/utils/Translate.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/catalogue/NetProxy.h"
#include "game/city/BuildingVO.h"
#include "game/city/CityProxy.h"
#include "game/dragon/DragonProxy.h"
#include "game/dragon/DragonVO.h"
#include "game/equip/EquipProxy.h"
#include "game/events/loginchest/ActivityLoginProxy.h"
#include "game/items/ItemProxy.h"
#include "game/player/PlayerProxy.h"
#include "game/property/BuffProxy.h"
#include "game/property/BuffVO.h"
#include "game/property/ResearchProxy.h"
#include "game/troops/TroopVO.h"
#include "platform/facade/ZRPlatformConsts.h"
#include "platform/notify/AndroidLocalNotification.h"
#include "platform/notify/GCMRegistration.h"
#include "platform/notify/SNSClient.h"
#include <algorithm>
#include <climits>
#include <exception>
#include <map>
#include <utility>

namespace {
using Type = AmazonSNSManager::TimerNotificationType;
using ZRClient::Worker;

constexpr int64_t DAY = 86400;
// 1970-01-01 was a Thursday: (days + 4) % 7 counts from Sunday.
constexpr int64_t EPOCH_WEEKDAY = 4;
// Compared with the weekday that EventDelay counts from Sunday as 0.
constexpr int64_t SATURDAY = 6;
// Positions in Settings::snsSwitch; a group is scheduled when its entry equals 1.
constexpr int32_t SWITCH_WORLDMAP = 0, SWITCH_RESOURCE = 3, SWITCH_EVENT = 5, SWITCH_BUFF = 6;
constexpr int32_t BRONZE_CHEST = 1;
// Hidden resumes its search 3 characters further on, which is the length of this mask, so the two
// must change together.
constexpr const char* HIDDEN = "***";

struct Text {
    Type type;
    const char* key;
};
// GetNotificationBody searches this list by type; a type without an entry gets an empty body.
constexpr Text TEXTS[] = {
    { Type::TIME_QUEST, "notification.timer.alliance.quest.finished" },
    { Type::CONSTRUCTION_FINISHED, "notification.timer.construction.finished" },
    { Type::HEAL_FINISHED, "notification.timer.heal.finished" },
    { Type::TRAP_BUILD_FINISHED, "notification.timer.trap_build.finished" },
    { Type::TROOP_TRAIN_FINISHED, "notification.timer.troop_train.finished" },
    { Type::RESEARCH_FINISHED, "notification.timer.research.finished" },
    { Type::STAMINA_RECOVER_FINISHED, "notification.timer.stamina.finished" },
    { Type::ACTION_RECOVER_FINISHED, "notification.timer.actionpoint.finished" },
    { Type::LOGIN_CHEST, "notification.timer.chest" },
    { Type::EQUIPMENT_FINISHED, "toaster.eqiupment.craft_finished" },
    { Type::COLLECT_RES, "notification.timer.collectres.finished" },
    { Type::EVENT_STARTED, "notification.timer.event.new" },
    { Type::BUFF_FINISHED, "notification.timer.bonus.finished" },
    { Type::BUFF_WILL_FINISH, "notification.timer.bonus.will_finish" },
    { Type::DRAGON_BORN, "notification.timer.dragon.hatched" },
    { Type::DRAGON_STAGE, "notification.timer.dragon.staged" },
};

// The job types with one plain notification each (VIP has two, below).
std::optional<Type> JobNotification(WorkerType type)
{
    // No value means no notification from this route. A dragon stage job also falls to the
    // default, since AddDragonUpgradeNotification schedules it from the dragon's side.
    switch (type) {
    case WorkerType::BUILDING: return Type::CONSTRUCTION_FINISHED;
    case WorkerType::RESEARCH: return Type::RESEARCH_FINISHED;
    // The four troop buildings share one text; the troop's name and count tell them apart.
    case WorkerType::BARRACKS:
    case WorkerType::RANGE:
    case WorkerType::STABLES:
    case WorkerType::CHAIOT: return Type::TROOP_TRAIN_FINISHED;
    case WorkerType::TRAP: return Type::TRAP_BUILD_FINISHED;
    case WorkerType::HOSPITAL: return Type::HEAL_FINISHED;
    case WorkerType::ALLIANCE_QUEST:
    case WorkerType::PERSONAL_QUEST:
    case WorkerType::VIP_QUEST: return Type::TIME_QUEST;
    case WorkerType::EQUIPMENT: return Type::EQUIPMENT_FINISHED;
    default: return std::nullopt;
    }
}

std::string QuestName(WorkerType type)
{
    switch (type) {
    case WorkerType::ALLIANCE_QUEST: return ZR::Translate("common.alliance_quest");
    case WorkerType::PERSONAL_QUEST: return ZR::Translate("common.personal_quest");
    case WorkerType::VIP_QUEST: return ZR::Translate("common.vip_quest");
    default: return {};
    }
}

std::map<std::string, std::string> TroopPairs(const Worker* worker)
{
    // The placeholders are still filled when there is no troop job, with a count of 0 and no name.
    if (!worker || !worker->troopWorker)
        return { { "num", "0" }, { "troopname", "" } };
    // A temporary troop that carries just the type, which is enough to ask for its name.
    ZRClient::TroopVO troop;
    troop.type_id = worker->troopWorker->t_type;
    return { { "num", std::to_string(worker->troopWorker->t_count) }, { "troopname", troop.name() } };
}

std::map<std::string, std::string> JobPairs(Type type, const Worker* worker)
{
    // The keys must match the placeholders in the translated texts. A missing worker or missing
    // job details give an empty value or 0, so the pairs themselves are always there for these
    // types; types without placeholders get no pairs.
    switch (type) {
    case Type::TIME_QUEST: return { { "quest_name", worker ? QuestName(worker->type) : std::string() } };
    case Type::CONSTRUCTION_FINISHED:
        return { { "buildname",
            worker && worker->buildingWorker ? ZR::Translate(ZRClient::BuildingVO::NameKey(worker->buildingWorker->b_type)) : std::string() } };
    case Type::HEAL_FINISHED: {
        int64_t count = 0;
        // HaveHospitalTroops is asked before hospitalWorker and its list are dereferenced. The
        // text shows one total over the troop types: 10 of one and 5 of another give 15.
        if (worker && worker->HaveHospitalTroops())
            for (const auto& [troopType, n] : *worker->hospitalWorker->troop_list)
                count += n;
        return { { "count", std::to_string(count) } };
    }
    case Type::TRAP_BUILD_FINISHED:
    case Type::TROOP_TRAIN_FINISHED: return TroopPairs(worker);
    case Type::RESEARCH_FINISHED: {
        auto research = ResearchProxy::Instance();
        const bool named = worker && worker->researchWorker && research;
        return { { "research_name", named ? research->getResearchName(std::to_string(worker->researchWorker->t_id)) : std::string() } };
    }
    case Type::EQUIPMENT_FINISHED:
        return { { "name", worker && worker->equipWorker ? EquipProxy::getEquipName(worker->equipWorker->equip_type) : std::string() } };
    default: return {};
    }
}

// The buff item's name; none for an id beyond the item table's.
std::string ItemName(int64_t itemId)
{
    // The range is checked before the cast, because narrowing a larger id would yield the number
    // of some other item.
    return itemId > 0 && itemId <= INT32_MAX ? ItemProxy::getItemName(static_cast<int32_t>(itemId)) : std::string();
}

// The service's texts can hold the token or an endpoint name: both are hidden.
std::string Hidden(std::string text, const std::string& token)
{
    // An empty token is skipped because find matches it at any position, and the loop would insert
    // masks without end.
    if (!token.empty())
        for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + 3))
            text.replace(at, token.size(), HIDDEN);
    // An endpoint name runs to the next blank, comma, semicolon or quote, or to the end of the
    // text. "at arn:a:b, gone" becomes "at ***, gone".
    for (size_t at = text.find("arn:"); at != std::string::npos; at = text.find("arn:", at + 3)) {
        const size_t end = text.find_first_of(" \t\r\n,;\"'", at);
        text.replace(at, (end == std::string::npos ? text.size() : end) - at, HIDDEN);
    }
    return text;
}
}

AmazonSNSManager::AmazonSNSManager() = default;
AmazonSNSManager::~AmazonSNSManager() = default;

int32_t AmazonSNSManager::ConvertIDLong2Int(int64_t id)
{
    // The remainder keeps the dividend's sign, as C++'s does.
    const int64_t rest = id % 10000000000LL;
    // The last ten decimal digits are kept, then the low 32 bits of those. 5000000000 becomes
    // 705032704, while 5 and 10000000005 both become 5, so a short id does not identify a long one
    // by itself; that is why SchaduleLocalNotification hands both to _scheduled and uses the id it
    // returns.
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(rest) & 0xFFFFFFFFULL));
}

std::string AmazonSNSManager::GetNotificationBody(TimerNotificationType type, const std::any& obj)
{
    // A linear search is enough for so short a list.
    const auto* text = std::find_if(std::begin(TEXTS), std::end(TEXTS), [type](const Text& t) { return t.type == type; });
    if (text == std::end(TEXTS))
        return {};
    if (type == Type::BUFF_FINISHED || type == Type::BUFF_WILL_FINISH) {
        // The pointer form of any_cast yields null on another type instead of throwing. The match
        // is exact: callers must pass a std::string, as a string literal would not be recognised
        // and would leave the name empty.
        const auto* name = std::any_cast<std::string>(&obj);
        return ZR::Translate(text->key, { { "name", name ? *name : std::string() } });
    }
    const Worker* worker = nullptr;
    // Callers without a job, such as those for chests and dragons, pass an empty obj; worker then
    // stays null and JobPairs copes with it.
    if (const auto* job = std::any_cast<std::shared_ptr<Worker>>(&obj))
        worker = job->get();
    return ZR::Translate(text->key, JobPairs(type, worker));
}

void AmazonSNSManager::ClearAllNotifications()
{
    // Also what an earlier run scheduled before it was killed in the background.
    std::vector<int32_t> ids = androidSchaduleNotifications;
    // The stored ids are added to those of this run, so the same id can turn up twice.
    for (const auto& [source, id] : ScheduledNotifications::Stored())
        ids.push_back(id);
    std::vector<int32_t> cancelled;
    // Remembers what was cancelled, so that a repeated id is cancelled once.
    for (int32_t id : ids)
        if (std::find(cancelled.begin(), cancelled.end(), id) == cancelled.end()) {
            AndroidLocalNotification::CancelNotification(id);
            cancelled.push_back(id);
        }
    // Emptied after the loop, since both records were needed to know what to cancel.
    androidSchaduleNotifications.clear();
    _scheduled.Clear();
    AndroidLocalNotification::ClearShowedInBar();
}

void AmazonSNSManager::SchaduleLocalNotification(const std::string& body, int64_t seconds, int64_t id)
{
    // A time that has passed or is less than a second away is dropped here, whichever caller it
    // came from.
    if (seconds < 1)
        return;
    // The platform takes a 32-bit id. The assigned one is also kept in
    // androidSchaduleNotifications, because cancelling later needs exactly the id used for
    // sending.
    const int32_t shortId = _scheduled.Assign(id, ConvertIDLong2Int(id));
    AndroidLocalNotification::SendNotification(shortId, seconds, title, body);
    androidSchaduleNotifications.push_back(shortId);
}

void AmazonSNSManager::SendSNSSettings(const std::string& endPoint)
{
    if (auto net = NetProxy::Instance())
        net->OnSNSSettings(endPoint, -1, -1, -1, -1, -1, -1, -1);
}

SNSClient& AmazonSNSManager::Client()
{
    // Created on first use and kept, so creating the endpoint and enabling it share one client.
    // The credentials come first because the client is constructed from them.
    if (!_credentials)
        _credentials = std::make_unique<CloudCredentials>(CloudCredentials { ZRPlatformConsts::IDENTITY_POOL_ID(), std::string(ZRPlatformConsts::CognitoIdentityRegion) });
    if (!_snsClient)
        _snsClient = std::make_unique<SNSClient>(*_credentials, std::string(ZRPlatformConsts::SNSRegion));
    return *_snsClient;
}

void AmazonSNSManager::Awake()
{
    // When another manager is already live, this one destroys its own object and leaves instance
    // alone. Otherwise it becomes the instance and its object is kept across scene loads.
    if (instance.Get() && !IsInstance()) {
        engine::SceneObject::Destroy(ObjectPtr());
    } else {
        instance = std::static_pointer_cast<AmazonSNSManager>(shared_from_this());
        engine::SceneObject::DontDestroyOnLoad(ObjectPtr());
    }
    // Nothing scheduled by an earlier run should remain once the game is open again.
    ClearAllNotifications();
    SendSNSSettings("");
}

void AmazonSNSManager::Start()
{
    // A duplicate manager stops here, so the device is registered by the live instance.
    if (!IsInstance())
        return;
    // SendNotification takes this as the title of the local notifications, so it is set before the
    // sender id check, which can leave the method early.
    title = ZR::Translate("common.app.name");
    const std::string senderId = ZRPlatformConsts::GOOGLE_CONSOLE_PROJECT_ID();
    // Without a sender id there is no remote registration; local notifications do not depend on
    // it.
    if (senderId.empty()) {
        ZRLog::Printf("$$$---sender id is null");
        return;
    }
    // The answer arrives later, when the manager may be gone, so the callback holds it weakly and
    // then does nothing. It enters by name through the table in Methods.
    engine::Weak<AmazonSNSManager> weak(std::static_pointer_cast<AmazonSNSManager>(shared_from_this()));
    GCMRegistration::Register(senderId, [weak](const std::string& regId) {
        if (auto live = weak.Get())
            live->CallByName(GCMRegistration::ANSWER_METHOD, regId);
    });
}

void AmazonSNSManager::GCMRegIdCheck(const std::string& regId)
{
    try {
        // The log records that an id arrived, with the mask in place of its value.
        ZRLog::Printf(std::string("regId = ") + HIDDEN);
        Client().CreatePlatformEndpoint(ZRPlatformConsts::ANDROID_PLATFORM_APPLICATION_ARN(), regId, [this, regId](const SNSClient::Response& answer) {
            // On failure the chain ends: the stored endpoint is unchanged, no settings are sent
            // and nothing is enabled. The registration id is captured by value so that it can be
            // masked in the error text.
            if (!answer.error.empty()) {
                ZRLog::PrintfError("$$$---create platform endpoint failed: " + Hidden(answer.error, regId));
                return;
            }
            // Stored first, then sent to the game server, then enabled.
            _endpointArn = answer.endpointArn;
            SendSNSSettings(_endpointArn);
            ZRLog::Printf(std::string("$$$---Your registration Id is = ") + HIDDEN + "Platform endpoint arn is = " + HIDDEN);
            EnableEndpoint(_endpointArn);
        });
    } catch (const std::exception& e) {
        // A native callback: nothing may leave it.
        ZRLog::PrintfError(std::string("GCMRegIdCheck failed: ") + Hidden(e.what(), regId));
    }
}

void AmazonSNSManager::EnableEndpoint(const std::string& endpointArn)
{
    // The name is copied into the callback, which runs after this call and needs it to mask the
    // error text. The result is logged and changes no state.
    Client().SetEndpointAttributes(endpointArn, { { "Enabled", "True" }, { "enabled", "True" } }, [endpointArn](const SNSClient::Response& answer) {
        ZRLog::Printf("$$$---enable endpoint: " + (answer.error.empty() ? std::string("done") : Hidden(answer.error, endpointArn)));
    });
}

void AmazonSNSManager::AddWorkerTimerNotification(const std::shared_ptr<Worker>& worker)
{
    // A finished job has nothing left to announce.
    if (!worker || worker->IsFinish())
        return;
    const int64_t left = worker->Lefttime();
    if (left < 1)
        return;
    // Handled before JobNotification, which has no entry for VIP and would schedule nothing.
    if (worker->type == WorkerType::VIP) {
        AddVipNotification(*worker, left);
        return;
    }
    // The job's own id serves as the long id, so jobs keep separate notifications.
    if (auto type = JobNotification(worker->type))
        SchaduleLocalNotification(GetNotificationBody(*type, worker), left, worker->id);
}

void AmazonSNSManager::AddVipNotification(const Worker& worker, int64_t left)
{
    const std::string name = ZR::Translate("common.vip");
    // The end and the early warning are separate notifications, so the second adds
    // VIP_WILL_FINISHED_ID to the job's id. If left equals WILL_FINISH_AHEAD, the difference is 0
    // and the end alone is announced.
    SchaduleLocalNotification(GetNotificationBody(Type::BUFF_FINISHED, name), left, worker.id);
    if (left - WILL_FINISH_AHEAD >= 1)
        SchaduleLocalNotification(GetNotificationBody(Type::BUFF_WILL_FINISH, name), left - WILL_FINISH_AHEAD, worker.id + VIP_WILL_FINISHED_ID);
}

void AmazonSNSManager::AddLoginChestTimerNotification(int64_t leftTime, int32_t chestType)
{
    // The chest type doubles as the notification id. A leftTime below 1 is dropped by
    // SchaduleLocalNotification.
    SchaduleLocalNotification(GetNotificationBody(Type::LOGIN_CHEST), leftTime, chestType);
}

void AmazonSNSManager::AddDragonBornNotification(const DragonVO& dragon)
{
    // Hatched dragons have no birth to announce; their growth is covered by
    // AddDragonUpgradeNotification.
    if (!dragon.IsEgg())
        return;
    const int64_t left = dragon.bornTime();
    // The dragon type is added to a base, so eggs of different types get different ids, apart from
    // the stage ids that use another base.
    if (left >= 1)
        SchaduleLocalNotification(GetNotificationBody(Type::DRAGON_BORN), left, DRAGON_BORN_ID + dragon.DragonType());
}

void AmazonSNSManager::AddDragonUpgradeNotification(const DragonVO& dragon)
{
    auto city = CityProxy::Instance();
    if (!city)
        return;
    // The stage timer lives in the city's job list, so the job is found by the id the dragon holds
    // together with its type. A dragon that is not growing yields no job and no notification.
    auto job = city->City.FindWorker(dragon.stage_jw_id, WorkerType::DRAGON_STAGE);
    if (job && job->Lefttime() >= 1)
        SchaduleLocalNotification(GetNotificationBody(Type::DRAGON_STAGE), job->Lefttime(), DRAGON_STAGE_ID + dragon.DragonType());
}

void AmazonSNSManager::AddStaminaRecoveredNotification()
{
    auto player = PlayerProxy::Instance();
    if (!player || !player->playerVO)
        return;
    // Full stamina has nothing to recover. Below the total, the single notification is due when
    // StaminaLeftTime runs out.
    if (player->CurrentStamina() < player->TotalStamina()) {
        const int64_t left = player->StaminaLeftTime();
        if (left >= 1)
            SchaduleLocalNotification(GetNotificationBody(Type::STAMINA_RECOVER_FINISHED), left, STAMINA_RECOVER_ID);
    }
}

void AmazonSNSManager::AddActionRecoveredNotification()
{
    auto player = PlayerProxy::Instance();
    // Scheduled while action points are recovering, and under one fixed id.
    if (!player || !player->playerVO || !player->isActionRecovery())
        return;
    const int64_t left = player->ActionLeftTime();
    if (left >= 1)
        SchaduleLocalNotification(GetNotificationBody(Type::ACTION_RECOVER_FINISHED), left, ACTION_RECOVER_ID);
}

void AmazonSNSManager::AddCollectResourceNotification()
{
    auto city = CityProxy::Instance();
    if (!city)
        return;
    // Starts below any valid time, so that finding no producing building can be told apart. The
    // single notification waits for the last building to fill: with times 1000 and 1600 and the
    // server at 1200, latest is 1600 and the delay 400.
    int64_t latest = -1;
    for (const auto* list : { &city->City.farms, &city->City.woods, &city->City.stones, &city->City.ores })
        for (const auto& building : *list) {
            // A building without output never fills: it has no time to tell.
            if (!building || building->CollectTime() == INT32_MAX)
                continue;
            latest = std::max<int64_t>(latest, building->CollectTime());
        }
    const int64_t delay = latest - Settings::ServerTime();
    if (latest >= 0 && delay >= 1)
        SchaduleLocalNotification(GetNotificationBody(Type::COLLECT_RES), delay, COLLECT_RSS_ID);
}

int64_t AmazonSNSManager::EventDelay(int64_t serverTime)
{
    // Floor division, so that times before 1970 keep their weekday.
    const int64_t days = serverTime >= 0 ? serverTime / DAY : -((-serverTime + DAY - 1) / DAY);
    // Time left until the next midnight of the server's clock. At 100000, day 1, that is 172800 -
    // 100000 = 72800 seconds.
    int64_t delay = (days + 1) * DAY - serverTime;
    // Saturday gets a further day, so both weekend days point to the start of Monday. At 172800,
    // day 2, (2 + 4) % 7 is 6 and the delay grows from 86400 to 172800. Adding 7 before the second
    // remainder keeps negative days in 0 to 6: day -5 gives -1, then 6.
    if (((days + EPOCH_WEEKDAY) % 7 + 7) % 7 == SATURDAY)
        delay += DAY;
    return delay;
}

void AmazonSNSManager::AddEventNotification()
{
    const int64_t delay = EventDelay(Settings::ServerTime());
    if (delay >= 1)
        SchaduleLocalNotification(GetNotificationBody(Type::EVENT_STARTED), delay, EVENT_STARTED_ID);
}

void AmazonSNSManager::AddBuffNotification()
{
    auto buffs = BuffProxy::Instance();
    if (!buffs)
        return;
    const int64_t now = Settings::ServerTime();
    // Copied: scheduling reads the item table, which must not change the list under us.
    const auto list = buffs->getAllPlayerBuffs();
    for (const auto& buff : list) {
        // ApiBuffVO is checked before the getters below are used, so an entry without its data is
        // passed over.
        if (!buff || !buff->ApiBuffVO())
            continue;
        // Keeps buffs that came from an item, have a type that items grant and are in status 1.
        if (buff->itemId() <= 0 || !BuffProxy::isItemBasedBuff(buff->type()) || buff->status() != 1)
            continue;
        const int64_t end = buff->endTime();
        // The delay never exceeds the buff's own length, even if its start lies ahead of the
        // server time. For a buff from 100 to 400 the delay is 300 at time 50 and 150 at time 250;
        // at 500 the difference is negative, becomes 0 and the buff is skipped.
        const int64_t delay = std::max<int64_t>(0, std::min<int64_t>(end - buff->startTime(), end - now));
        if (delay < 1)
            continue;
        const std::string name = ItemName(buff->itemId());
        // Ids are built from the buff type. The warning below uses another base, so it does not
        // take the place of this one.
        SchaduleLocalNotification(GetNotificationBody(Type::BUFF_FINISHED, name), delay, BUFF_FINISHED_ID + buff->type());
        if (delay - WILL_FINISH_AHEAD >= 1)
            SchaduleLocalNotification(GetNotificationBody(Type::BUFF_WILL_FINISH, name), delay - WILL_FINISH_AHEAD, BUFF_WILL_FINISHED_ID + buff->type());
    }
}

void AmazonSNSManager::ScheduleBackground()
{
    // The ids are stored once, with the last of them.
    engine::PlayerPrefs::Batch batch;
    // This setting governs jobs, chests and dragons. The groups further down depend on their own
    // switches and are scheduled even when it is off.
    if (Settings::TimerNotificationOn()) {
        if (auto city = CityProxy::Instance()) {
            // The loop runs over a copy, so a change to the city's list during scheduling cannot
            // invalidate it.
            const auto jobs = city->City.workers;
            for (const auto& job : jobs)
                AddWorkerTimerNotification(job);
        }
        // Of the login chests, the bronze one is announced, and only while it still has time to
        // run.
        if (auto chests = ActivityLoginProxy::Instance(); chests && chests->LoginChests())
            for (const auto& chest : *chests->LoginChests())
                if (chest && chest->chest_type == BRONZE_CHEST && chest->LeftTime() >= 1)
                    SchaduleLocalNotification(GetNotificationBody(Type::LOGIN_CHEST), chest->LeftTime(), chest->chest_type);
        if (auto dragons = DragonProxy::Instance()) {
            const auto list = dragons->dragonList;
            for (const auto& dragon : list) {
                if (!dragon)
                    continue;
                // Both are called for any dragon; each checks for itself whether it applies.
                AddDragonBornNotification(*dragon);
                AddDragonUpgradeNotification(*dragon);
            }
        }
    }
    // One switch covers both stamina and action points.
    if (Settings::snsSwitch[SWITCH_WORLDMAP] == 1 && PlayerProxy::Instance()) {
        AddStaminaRecoveredNotification();
        AddActionRecoveredNotification();
    }
    if (Settings::snsSwitch[SWITCH_RESOURCE] == 1)
        AddCollectResourceNotification();
    if (Settings::snsSwitch[SWITCH_EVENT] == 1)
        AddEventNotification();
    if (Settings::snsSwitch[SWITCH_BUFF] == 1)
        AddBuffNotification();
}

void AmazonSNSManager::OnApplicationPause(bool paused)
{
    // Pauses before the settings are ready are ignored, as ScheduleBackground reads them; so are
    // pauses seen by a duplicate manager.
    if (!Settings::InitDone || !IsInstance())
        return;
    // Clearing on resume means the next pause schedules from an empty list with fresh delays, and
    // no notification appears for something the player is already looking at.
    if (paused)
        ScheduleBackground();
    else
        ClearAllNotifications();
}

void AmazonSNSManager::OnDestroy()
{
    // A duplicate destroyed by Awake also gets here and must not clear the reference to the live
    // manager.
    if (IsInstance())
        instance.Reset();
}

const engine::MethodTable& AmazonSNSManager::Methods() const
{
    using Me = AmazonSNSManager;
    // Lists the method that the registration answer in Start calls by name; the string must stay
    // equal to GCMRegistration::ANSWER_METHOD. The table is built once and shared by later calls.
    static const engine::MethodTable table = engine::MethodTable::Of<Me>(Component::Methods(), { { "GCMRegIdCheck", &Me::GCMRegIdCheck } });
    return table;
}
