#pragma once
#include "engine/SceneObject.h"
#include "game/purchase/ScheduledNotifications.h"
#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class SNSClient;
struct CloudCredentials;
class DragonVO;
namespace ZRClient {
class Worker;
}

// The push endpoint of the device and the local notifications of running timers. One
// live instance, on an object that survives scene loads; a second removes its own object.
// On the way to the background it schedules a notification for each timer the player
// wants to hear about, and cancels them all when the app comes back or, after a kill,
// when the next run creates it.
class AmazonSNSManager final : public engine::Component {
public:
    static constexpr int64_t STAMINA_RECOVER_ID = 1234567890;
    static constexpr int64_t EVENT_STARTED_ID = 1234567891;
    static constexpr int64_t ACTION_RECOVER_ID = 1234567897;
    static constexpr int64_t COLLECT_RSS_ID = 1234567899;
    // Plus the dragon type.
    static constexpr int64_t DRAGON_BORN_ID = 1234567900;
    static constexpr int64_t DRAGON_STAGE_ID = 1234568900;
    // Plus the buff type.
    static constexpr int64_t BUFF_FINISHED_ID = 1234560000;
    static constexpr int64_t BUFF_WILL_FINISHED_ID = 1234561500;
    // Plus the VIP job's id.
    static constexpr int64_t VIP_WILL_FINISHED_ID = 1234563000;
    // How long before a buff's end its warning comes.
    static constexpr int64_t WILL_FINISH_AHEAD = 600;

    enum class TimerNotificationType : int32_t {
        TIME_QUEST = 0,
        CONSTRUCTION_FINISHED = 1,
        HEAL_FINISHED = 2,
        TRAP_BUILD_FINISHED = 3,
        TROOP_TRAIN_FINISHED = 4,
        RESEARCH_FINISHED = 5,
        STAMINA_RECOVER_FINISHED = 6,
        ACTION_RECOVER_FINISHED = 7,
        LOGIN_CHEST = 8,
        EQUIPMENT_FINISHED = 9,
        COLLECT_RES = 10,
        EVENT_STARTED = 11,
        BUFF_FINISHED = 12,
        BUFF_WILL_FINISH = 13,
        DRAGON_BORN = 14,
        DRAGON_STAGE = 15,
    };

    AmazonSNSManager();
    ~AmazonSNSManager() override;

    static std::shared_ptr<AmazonSNSManager> Instance() { return instance.Get(); }
    inline static engine::Weak<AmazonSNSManager> instance;

    std::string _endpointArn;
    std::string title;
    std::vector<int32_t> androidSchaduleNotifications;

    void ClearAllNotifications();
    // Under the converted id; one that another source holds already gives the next free one.
    void SchaduleLocalNotification(const std::string& body, int64_t seconds, int64_t id);
    static int32_t ConvertIDLong2Int(int64_t id);
    // Source id to device id of what is scheduled.
    const std::vector<ScheduledNotifications::Entry>& ScheduledIds() const { return _scheduled.Entries(); }
    // obj: the job (a Worker pointer) for the job types, the name text for the buffs.
    static std::string GetNotificationBody(TimerNotificationType type, const std::any& obj = {});

    // The cloud-messaging registration's answer, by name.
    void GCMRegIdCheck(const std::string& regId);
    void EnableEndpoint(const std::string& endpointArn);

    void AddWorkerTimerNotification(const std::shared_ptr<ZRClient::Worker>& worker);
    void AddLoginChestTimerNotification(int64_t leftTime, int32_t chestType);
    void AddDragonBornNotification(const DragonVO& dragon);
    void AddDragonUpgradeNotification(const DragonVO& dragon);
    void AddStaminaRecoveredNotification();
    void AddActionRecoveredNotification();
    void AddCollectResourceNotification();
    void AddEventNotification();
    void AddBuffNotification();
    // Seconds from serverTime to the next midnight UTC, a day more on a Saturday.
    static int64_t EventDelay(int64_t serverTime);

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;
    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "AmazonSNSManager"; }
    bool WantsUpdate() const override { return false; }

private:
    bool IsInstance() const { return instance.Get().get() == this; }
    void ScheduleBackground();
    void AddVipNotification(const ZRClient::Worker& worker, int64_t left);
    void SendSNSSettings(const std::string& endPoint);
    SNSClient& Client();

    // The ids scheduled with their sources, also in the preferences.
    ScheduledNotifications _scheduled;
    std::unique_ptr<CloudCredentials> _credentials;
    std::unique_ptr<SNSClient> _snsClient;
};
