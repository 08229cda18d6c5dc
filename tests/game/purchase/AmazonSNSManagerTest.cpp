// The push endpoint's registration and the local notifications scheduled on the way to the
// background, with the recording notification plug-in and the devserver's replies.
#include "core/time/Settings.h"
#include "game/dragon/DragonProxy.h"
#include "game/dragon/DragonVO.h"
#include "game/events/loginchest/ActivityLoginProxy.h"
#include "game/property/BuffProxy.h"
#include "game/property/BuffVO.h"
#include "game/purchase/AmazonSNSManager.h"
#include "platform/notify/AndroidLocalNotification.h"
#include "platform/notify/GCMRegistration.h"
#include "platform/notify/SNSClient.h"
#include "tests/game/catalogue/CatalogueFixture.h"
#include "tests/support/CoreTempFolder.h"
#include "tests/support/LogCapture.h"
#include "engine/platform/PlayerPrefs.h"
#include <fstream>

namespace cataloguetest {
namespace {

using Type = AmazonSNSManager::TimerNotificationType;
using ZRClient::Worker;

// One scheduled notification: id, delay in seconds, text.
struct Scheduled {
    int32_t id;
    // Whole seconds, although the plug-in is handed milliseconds.
    int64_t seconds;
    std::string body;
    // Lets EXPECT_EQ compare whole vectors, so ids, delays, texts and their order must all match.
    bool operator==(const Scheduled&) const = default;
};
// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Scheduled; with it a failed comparison prints readable values instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Scheduled& s) { return out << "{" << s.id << ", " << s.seconds << ", " << s.body << "}"; }

// Drives a real manager while AndroidLocalNotification records the plug-in's calls. The usual
// course is Started(), then Job() for the city's work, OnApplicationPause(true) to schedule, and
// Notifications() or Methods() to read the record. The recorder, the registration, the service
// hook, the switches and InitDone are shared by the whole process, so SetUp puts each into a known
// state and TearDown resets them again, the switches excepted.
class AmazonSNSManagerTest : public CatalogueTest {
public:
    void SetUp() override
    {
        CatalogueTest::SetUp();
        AndroidLocalNotification::ResetForTests();
        GCMRegistration::ResetForTests();
        // Tests put lambdas here that capture their own locals by reference, so the hook is
        // emptied on both sides of a test; one left behind would refer to variables that are gone.
        SNSClient::service = nullptr;
        // Zeroed so that a 1 found after creation can only have come from the server's reply.
        Settings::snsSwitch.fill(0);
        // OnApplicationPause does nothing while this is false, so without it no test here would
        // see a notification.
        Settings::InitDone = true;
        // The server clock stands still on the manual clock, whatever a heartbeat says: an
        // unset one would follow the wall clock and move a job's time left mid-test.
        server.SetServerTime(CLOCK);
        Settings::SetServerTime(CLOCK);
        chests = std::make_shared<ActivityLoginProxy>();
        ZR::MVC::Facade::Instance().RegisterProxy(chests);
        // The manager reaches the requests through the registered model.
        ZR::MVC::Facade::Instance().RegisterProxy(std::make_shared<NetProxy>());
        // Read once the clock is set: Job() and the tests build start and end times from this
        // value, and the expected delays are exact to the second.
        now = Settings::ServerTime();
    }
    void TearDown() override
    {
        // The managers' objects go first, while the base fixture's city and server still stand. A
        // test that destroyed its object itself leaves a null in the list, which is skipped.
        for (auto& o : objects)
            if (o)
                engine::SceneObject::DestroyImmediate(o);
        AmazonSNSManager::instance.Reset();
        Settings::InitDone = false;
        SNSClient::service = nullptr;
        GCMRegistration::ResetForTests();
        AndroidLocalNotification::ResetForTests();
        CatalogueTest::TearDown();
    }

    // Keeps the object in objects, in creation order, so that a test can tell the first manager's
    // object from the second's and TearDown can destroy them. Creation alone already cancels old
    // notifications and sends request 13180.
    std::shared_ptr<AmazonSNSManager> Create()
    {
        auto o = objects.emplace_back(engine::SceneObject::Create("AmazonSNSManager"));
        return o->AddComponent<AmazonSNSManager>();
    }
    // A manager created and started, its calls so far forgotten.
    std::shared_ptr<AmazonSNSManager> Started()
    {
        auto sns = Create();
        // The first frame starts the manager, which sets title to the app's name; the fixed title
        // therefore has to be written after it. The reset then drops the CancelAll recorded at
        // creation.
        app.Step();
        sns->title = "Title";
        AndroidLocalNotification::ResetForTests();
        return sns;
    }
    // Adds a busy job with this many seconds left to the city and returns it, so that the caller
    // can attach the part its text is filled from. With 0 left the job ends right now and is not
    // scheduled.
    std::shared_ptr<Worker> Job(int64_t id, WorkerType type, int32_t left)
    {
        auto job = std::make_shared<Worker>();
        job->id = id;
        job->type = type;
        job->start_time = now - 10;
        job->end_time = now + left;
        job->setStatus(WorkerStatus::BUSY);
        city->City.workers.push_back(job);
        return job;
    }
    // Picks the SetNotification calls out of the record, in call order, and reads the id, the
    // delay and the text from arguments 0, 1 and 3. The delay comes in milliseconds: "100000"
    // becomes 100, and a fraction of a second would be cut off.
    static std::vector<Scheduled> Notifications()
    {
        std::vector<Scheduled> out;
        for (const auto& c : AndroidLocalNotification::Calls())
            if (c.method == "AndroidNotification.SetNotification")
                out.push_back({ std::stoi(c.arguments[0]), std::stoll(c.arguments[1]) / 1000, c.arguments[3] });
        return out;
    }
    // Gives each recorded call as its short name and first argument, such as "CancelNotification
    // 11", or the name alone when there are no arguments. The plug-in's name is cut off by length
    // and not compared, so a call recorded under another prefix would come out garbled.
    static std::vector<std::string> Methods()
    {
        std::vector<std::string> out;
        for (const auto& c : AndroidLocalNotification::Calls())
            out.push_back(c.method.substr(AndroidLocalNotification::PLUGIN_NAME.size()) + (c.arguments.empty() ? "" : " " + c.arguments[0]));
        return out;
    }
    // Writes the config with the given text as its platform object, so the text must itself be
    // valid JSON. The stream is a temporary and closes at the end of the statement, which puts the
    // whole file on disk before a manager is created to read it.
    void Configure(const std::string& platform)
    {
        std::ofstream(folder.data / "config.json") << R"({"platform":)" << platform << "}";
    }

    // Unix seconds in 32 bits, like the jobs' times: now plus the time left must stay below
    // 2147483648.
    static constexpr int32_t CLOCK = 1767000000;
    CoreTempFolder folder;
    std::shared_ptr<ActivityLoginProxy> chests;
    std::vector<std::shared_ptr<engine::SceneObject>> objects;
    int32_t now { 0 };
};

// 12345678901 keeps 2345678901, which is above the signed 32-bit maximum and so wraps to
// 2345678901 - 4294967296 = -1949288395. The sign is kept through the cut, so the negative id
// gives the exact opposite. INT64_MIN has no positive counterpart in 64 bits, so a conversion that
// first took the absolute value would overflow on it.
TEST(AmazonSNSManagerIds, LongIdsKeepTheirLastTenDigitsAsASigned32BitValue)
{
    const std::pair<int64_t, int32_t> cases[] = {
        { 12345678901, -1949288395 },
        { 5, 5 },
        { -12345678901, 1949288395 },
        { INT64_MIN, 1735158784 },
        { INT64_MAX, -1735158785 },
        { 1234563077, 1234563077 },
    };
    for (auto [id, expected] : cases)
        EXPECT_EQ(AmazonSNSManager::ConvertIDLong2Int(id), expected) << id;
}

// The delay runs to the next midnight, plus a day when that midnight begins a Sunday. Saturday
// noon: 43200 seconds to Sunday 00:00 and 86400 more make 129600, Monday 00:00. Friday noon gives
// 43200 alone, Saturday 00:00. The case of -1 guards times before 1970: in C++ -1 % 86400 is -1,
// so a plain 86400 minus the remainder would give 86401 instead of 1.
TEST(AmazonSNSManagerIds, TheEventDayStartsAtTheNextMidnightUtcAndSaturdaySkipsToMonday)
{
    // 2024-06-01 was a Saturday.
    constexpr int64_t saturdayNoon = 1717243200;
    const std::pair<int64_t, int64_t> cases[] = {
        { saturdayNoon, 12 * 3600 + 86400 },
        { saturdayNoon + 86400, 12 * 3600 }, // Sunday
        { saturdayNoon - 86400, 12 * 3600 }, // Friday
        { saturdayNoon - 12 * 3600, 86400 + 86400 }, // Saturday 00:00: the next midnight is a day on
        { -1, 1 }, // Wednesday 1969-12-31 23:59:59
    };
    for (auto [time, delay] : cases)
        EXPECT_EQ(AmazonSNSManager::EventDelay(time), delay) << time;
}

// The first request has an empty body because no endpoint is known yet; the registration test sees
// a second one that carries it. SetUp zeroed the switches, so the ones compared here come from the
// reply.
TEST_F(AmazonSNSManagerTest, CreationClearsAndAsksTheSwitchesWithNoEndpoint)
{
    std::shared_ptr<AmazonSNSManager> sns;
    ASSERT_TRUE(Handled(13180, [&] { sns = Create(); }));
    EXPECT_EQ(Body(13180), "{}");
    EXPECT_EQ(Methods(), std::vector<std::string> { "CancelAll" });
    EXPECT_EQ(Settings::snsSwitch, (std::array<int32_t, 7> { 1, 1, 1, 0, 1, 1, 0 })) << "the world's reply stored";
    EXPECT_EQ(AmazonSNSManager::Instance(), sns);
}

// The duplicate's cancel and request happen at creation, before its object goes; the object is
// checked only after a frame has run. The server's record and the plug-in's are cleared first, so
// that the first manager's own calls are not counted for the second.
TEST_F(AmazonSNSManagerTest, ASecondInstanceRemovesItsObjectButStillClearsAndAsks)
{
    auto first = Create();
    server.ClearReceived();
    AndroidLocalNotification::ResetForTests();
    ASSERT_TRUE(Handled(13180, [&] { Create(); }));
    EXPECT_EQ(Methods(), std::vector<std::string> { "CancelAll" });
    app.Step();
    EXPECT_EQ(AmazonSNSManager::Instance(), first);
    EXPECT_TRUE(objects[1]->IsDestroyed());
    EXPECT_FALSE(objects[0]->IsDestroyed());
}

// Ten of the twelve jobs are scheduled, in the order they stand in the city: the march has no
// notification and job 31 has no time left. A job without its worker part still gets its
// notification, with an empty name or a count of 0. The hospital's count is the sum over its
// troops, 7 + 5 = 12.
TEST_F(AmazonSNSManagerTest, JobsAreScheduledAtTheirTimeLeftWithTextsFilledOrEmptyWithoutTheirPart)
{
    auto sns = Started();
    auto build = std::make_shared<ZRClient::BuildingWorker>();
    build->b_type = 1016;
    Job(11, WorkerType::BUILDING, 100)->buildingWorker = build;
    Job(12, WorkerType::BUILDING, 100);
    Job(21, WorkerType::RESEARCH, 200);
    Job(41, WorkerType::BARRACKS, 300)->troopWorker = std::make_shared<ZRClient::TroopWorker>(ZRClient::TroopWorker { 10001, 25 });
    Job(45, WorkerType::TRAP, 300);
    auto heal = Job(50, WorkerType::HOSPITAL, 400);
    heal->hospitalWorker = std::make_shared<ZRClient::HospitalWorker>();
    heal->hospitalWorker->troop_list = std::map<std::string, int32_t> { { "10001", 7 }, { "10002", 5 } };
    Job(51, WorkerType::HOSPITAL, 400);
    Job(81, WorkerType::PERSONAL_QUEST, 500);
    Job(90, WorkerType::EQUIPMENT, 600);
    Job(12345678901, WorkerType::ALLIANCE_QUEST, 700);
    Job(30, WorkerType::MARCH, 800);
    Job(31, WorkerType::BUILDING, 0);
    sns->OnApplicationPause(true);
    const std::vector<Scheduled> expected {
        { 11, 100, "notification.timer.construction.finished buildname=building.1016.name" },
        { 12, 100, "notification.timer.construction.finished buildname=" },
        { 21, 200, "notification.timer.research.finished research_name=" },
        { 41, 300, "notification.timer.troop_train.finished num=25 troopname=troops.10001.name" },
        { 45, 300, "notification.timer.trap_build.finished num=0 troopname=" },
        { 50, 400, "notification.timer.heal.finished count=12" },
        { 51, 400, "notification.timer.heal.finished count=0" },
        { 81, 500, "notification.timer.alliance.quest.finished quest_name=common.personal_quest" },
        { 90, 600, "toaster.eqiupment.craft_finished name=" },
        { -1949288395, 700, "notification.timer.alliance.quest.finished quest_name=common.alliance_quest" },
    };
    EXPECT_EQ(Notifications(), expected);
    EXPECT_EQ(sns->androidSchaduleNotifications, (std::vector<int32_t> { 11, 12, 21, 41, 45, 50, 51, 81, 90, -1949288395 }));
    const auto& first = AndroidLocalNotification::Calls().front().arguments;
    // The plug-in takes its arguments as strings: the id, 100 seconds as 100000 milliseconds, the
    // title, then the same text twice. The entry first[3] at index 3 compares with itself; what is
    // tested is that index 4 repeats it, the text having been compared above.
    EXPECT_EQ(first, (std::vector<std::string> { "11", "100000", "Title", first[3], first[3], "1", "0", "1", "notify_icon_large", "notify_icon_small",
                         "16777215", "0" }));
}

// The warning is due at the time left minus 600 seconds. With 500 left that moment has passed;
// with 601 left it is 601 - 600 = 1 second away, the shortest delay shown here. It needs an id of
// its own, the job's id plus 1234563000, or it would share one with the job's end.
TEST_F(AmazonSNSManagerTest, AVipJobWarnsTenMinutesAheadOnlyWhenThatIsStillASecondAway)
{
    auto sns = Started();
    Job(7, WorkerType::VIP, 500);
    Job(8, WorkerType::VIP, 601);
    sns->OnApplicationPause(true);
    const std::string finished = "notification.timer.bonus.finished name=common.vip";
    EXPECT_EQ(Notifications(), (std::vector<Scheduled> {
                                   { 7, 500, finished },
                                   { 8, 601, finished },
                                   { 8 + 1234563000, 1, "notification.timer.bonus.will_finish name=common.vip" },
                               }));
}

// Two chests of type 1 both get id 1, with no search for a free one. The chest of type 2 and the
// one with no time left are passed over. An egg's id is 1234567900 plus its dragon type, a stage
// job's 1234568900 plus the type.
TEST_F(AmazonSNSManagerTest, BronzeChestsUseTheirTypeAsIdAndEggsAndStageJobsTheirDragonType)
{
    auto sns = Started();
    std::vector<ZRClient::LoginChestPtr> list;
    for (auto [type, left] : { std::pair { 1, 50 }, std::pair { 1, 70 }, std::pair { 2, 90 }, std::pair { 1, 0 } }) {
        auto chest = std::make_shared<ZRClient::LoginChestVO>();
        chest->chest_type = type;
        chest->end_time = now + left;
        list.push_back(chest);
    }
    chests->loginChests = list;
    auto egg = std::make_shared<DragonVO>();
    egg->status = DragonStatus::EGG;
    egg->dragon_type = 2;
    egg->endTime = now + 30;
    auto grown = std::make_shared<DragonVO>();
    grown->status = DragonStatus::IDLE;
    grown->dragon_type = 3;
    grown->stage_jw_id = 303303;
    grown->endTime = now + 99;
    dragons->dragonList = { egg, nullptr, grown };
    // The job's id equals the grown dragon's stage_jw_id, and that match supplies dragon type 3
    // for the notification's id. The delay is the job's 40 seconds, not the 99 of the dragon's own
    // end time.
    Job(303303, WorkerType::DRAGON_STAGE, 40);
    sns->OnApplicationPause(true);
    EXPECT_EQ(Notifications(), (std::vector<Scheduled> {
                                   { 1, 50, "notification.timer.chest" },
                                   { 1, 70, "notification.timer.chest" },
                                   { 1234567902, 30, "notification.timer.dragon.hatched" },
                                   { 1234568903, 40, "notification.timer.dragon.staged" },
                               }));
}

// The preference gates the job, while the event and the buff follow the server's switches. Of four
// buff entries one yields notifications: the title buff, the one with status 0 and the null are
// skipped. Its ids are 1234560000 and 1234561500 plus the type, 5, and its warning comes at 1000 -
// 600 = 400 seconds.
TEST_F(AmazonSNSManagerTest, ThePreferenceOffLeavesOnlyTheSwitchedNotifications)
{
    auto sns = Started();
    Settings::SetTimerNotificationOn(false);
    Settings::snsSwitch = { 1, 0, 0, 1, 0, 1, 1 };
    Job(11, WorkerType::BUILDING, 100);
    auto api = std::make_shared<ZRServer::ApiBuffVO>();
    api->buff_id = 4001;
    api->type = 5;
    api->status = 1;
    api->start_time = now - 100;
    api->end_time = now + 1000;
    auto other = std::make_shared<ZRServer::ApiBuffVO>(*api);
    other->type = BuffProxy::TITLE_BUFF; // no item buff
    auto off = std::make_shared<ZRServer::ApiBuffVO>(*api);
    off->status = 0;
    buffs->playBuffs = { std::make_shared<ZRClient::BuffVO>(api), std::make_shared<ZRClient::BuffVO>(other), std::make_shared<ZRClient::BuffVO>(off),
        nullptr };
    sns->OnApplicationPause(true);
    const auto got = Notifications();
    ASSERT_GE(got.size(), 3u);
    // Only the last three are compared in full, so other switched notifications may stand before
    // them. The size check above keeps end() - 3 within the vector.
    const std::vector<Scheduled> tail(got.end() - 3, got.end());
    EXPECT_EQ(tail[0].id, AmazonSNSManager::EVENT_STARTED_ID);
    EXPECT_EQ(tail[0].seconds, AmazonSNSManager::EventDelay(Settings::ServerTime()));
    EXPECT_EQ(tail[1], (Scheduled { 1234560005, 1000, "notification.timer.bonus.finished name=item.a" }));
    EXPECT_EQ(tail[2], (Scheduled { 1234561505, 400, "notification.timer.bonus.will_finish name=item.a" }));
    for (const auto& s : got)
        EXPECT_NE(s.id, 11) << "the job is gated by the preference";
}

TEST_F(AmazonSNSManagerTest, ComingBackCancelsEveryScheduledIdThenTheBarAndBeforeInitNothingHappens)
{
    auto sns = Started();
    Job(11, WorkerType::BUILDING, 100);
    Job(12345678901, WorkerType::RESEARCH, 100);
    sns->OnApplicationPause(true);
    // Drops the calls made while scheduling, so that Methods() shows just what the return does.
    AndroidLocalNotification::ResetForTests();
    sns->OnApplicationPause(false);
    EXPECT_EQ(Methods(), (std::vector<std::string> { "CancelNotification 11", "CancelNotification -1949288395", "CancelAll" }));
    EXPECT_TRUE(sns->androidSchaduleNotifications.empty());

    AndroidLocalNotification::ResetForTests();
    Settings::InitDone = false;
    sns->OnApplicationPause(true);
    sns->OnApplicationPause(false);
    EXPECT_TRUE(AndroidLocalNotification::Calls().empty());
}

// The ids are stored as pairs of the source's 64-bit id and the notification's id. Creation reads
// them, cancels each notification and removes the key, so a later start does not cancel them
// again.
TEST_F(AmazonSNSManagerTest, AManagerMadeAfterAKillInTheBackgroundCancelsWhatTheLastRunScheduled)
{
    auto sns = Started();
    Job(11, WorkerType::BUILDING, 100);
    Job(12345678901, WorkerType::RESEARCH, 100);
    sns->OnApplicationPause(true);
    EXPECT_EQ(engine::PlayerPrefs::GetString(ScheduledNotifications::PREFS_KEY), "11:11,12345678901:-1949288395");
    // Killed: no return from the background, and the next process reads the stored file.
    engine::SceneObject::DestroyImmediate(objects[0]);
    // TearDown destroys whatever objects still holds, so the destroyed one has to be taken out.
    objects[0] = nullptr;
    engine::PlayerPrefs::ResetForTests();
    AndroidLocalNotification::ResetForTests();
    Create();
    EXPECT_EQ(Methods(), (std::vector<std::string> { "CancelNotification 11", "CancelNotification -1949288395", "CancelAll" }));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(ScheduledNotifications::PREFS_KEY));
}

// Two of the six entries read, 8:8 and 7:-7, and the second number of a pair is the one cancelled.
// The others fail in different ways: a source that is no number, two empty halves, no colon, and
// 99999999999, which does not fit in 32 bits. Four bad entries still make a single warning.
TEST_F(AmazonSNSManagerTest, StoredIdsThatDoNotReadAreSkippedWithOneWarning)
{
    engine::PlayerPrefs::SetString(ScheduledNotifications::PREFS_KEY, "x:1,8:8,:,9,5:99999999999,7:-7");
    LogCapture log;
    Create();
    EXPECT_EQ(Methods(), (std::vector<std::string> { "CancelNotification 8", "CancelNotification -7", "CancelAll" }));
    EXPECT_EQ(log.Count("local notifications: the stored ids under scheduled_local_notifications do not all read; those skipped"), 1);
}

// A taken id moves up by one until a free one is found, in the order of scheduling. 10000000005
// wants 5, which job 5 has, and gets 6; job 6 then finds its own number taken and gets 7.
// 4294967295 converts to -1, the number job -1 already holds, and goes on to 0. An id can thus
// differ from its converted value, which is why the pairs are stored and not worked out again.
TEST_F(AmazonSNSManagerTest, SourcesWhoseConvertedIdsCoincideGetTheNextFreeIdsAndTheMappingIsStored)
{
    auto sns = Started();
    // 10000000005 keeps its last ten digits: 5, as the job 5 has.
    Job(5, WorkerType::BUILDING, 100);
    Job(10000000005, WorkerType::BUILDING, 200);
    Job(6, WorkerType::BUILDING, 300);
    Job(-1, WorkerType::RESEARCH, 400);
    Job(4294967295, WorkerType::RESEARCH, 500);
    sns->OnApplicationPause(true);
    std::vector<int32_t> ids;
    for (const auto& n : Notifications())
        ids.push_back(n.id);
    EXPECT_EQ(ids, (std::vector<int32_t> { 5, 6, 7, -1, 0 })) << "-1 taken: the probe wraps to 0";
    const std::vector<ScheduledNotifications::Entry> expected { { 5, 5 }, { 10000000005, 6 }, { 6, 7 }, { -1, -1 }, { 4294967295, 0 } };
    EXPECT_EQ(sns->ScheduledIds(), expected);
    EXPECT_EQ(engine::PlayerPrefs::GetString(ScheduledNotifications::PREFS_KEY), "5:5,10000000005:6,6:7,-1:-1,4294967295:0");

    AndroidLocalNotification::ResetForTests();
    sns->OnApplicationPause(false);
    EXPECT_EQ(Methods(), (std::vector<std::string> { "CancelNotification 5", "CancelNotification 6", "CancelNotification 7", "CancelNotification -1",
                             "CancelNotification 0", "CancelAll" }));
    EXPECT_TRUE(sns->ScheduledIds().empty());
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(ScheduledNotifications::PREFS_KEY));
}

TEST_F(AmazonSNSManagerTest, WithoutThePluginClassEveryCallDoesNothing)
{
    auto sns = Started();
    // Switched off only after Started(), so the manager itself was created and started with the
    // class present.
    AndroidLocalNotification::pluginClass = false;
    Job(11, WorkerType::BUILDING, 100);
    sns->OnApplicationPause(true);
    sns->OnApplicationPause(false);
    EXPECT_TRUE(AndroidLocalNotification::Calls().empty());
}

// No config is written here, so there is no sender id. The title is set all the same, and the
// registration ends before the device is asked.
TEST_F(AmazonSNSManagerTest, AnEmptySenderIdStopsTheRegistrationWithItsLogLine)
{
    LogCapture log;
    auto sns = Create();
    app.Step();
    EXPECT_EQ(sns->title, "common.app.name");
    EXPECT_EQ(log.Count("$$$---sender id is null"), 1);
    EXPECT_EQ(GCMRegistration::RegisterCalls(), 0);
}

TEST_F(AmazonSNSManagerTest, ARegistrationCreatesTheEndpointReportsItAndEnablesItWithoutLoggingEither)
{
    const std::string token = "Tok3n-of-the-device", endpoint = "arn:aws:sns:us-west-1:1:endpoint/GCM/app/5ecret";
    Configure(R"({"google_console_project_id":"4242","android_platform_application_arn":"arn:aws:sns:us-west-1:1:app/GCM/app","identity_pool_id":"pool"})");
    std::vector<SNSClient::Request> requests;
    // Stands for the push service: it notes each request and returns the endpoint only for its
    // creation, so the manager has to remember it for the attributes request that follows.
    SNSClient::service = [&](const SNSClient::Request& r) {
        requests.push_back(r);
        return SNSClient::Response { "", r.action == "CreatePlatformEndpoint" ? endpoint : "" };
    };
    std::string sender;
    GCMRegistration::device = [&](const std::string& id) {
        sender = id;
        return token;
    };
    // Capturing starts before creation, so the counts of 0 below cover the whole registration.
    LogCapture log;
    // The switches' request at creation, then the endpoint's once it started: waiting for
    // one more reply could end on the first one's, before the second was even sent.
    Create();
    ASSERT_TRUE(ServerGot(13180, 2));
    EXPECT_EQ(sender, "4242");
    EXPECT_EQ(Body(13180), R"({"end_point":")" + endpoint + R"("})");
    EXPECT_EQ(AmazonSNSManager::Instance()->_endpointArn, endpoint);
    // The order matters: the endpoint must exist before it can be enabled, since the second
    // request names it.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].action, "CreatePlatformEndpoint");
    EXPECT_EQ(requests[0].parameters, (std::map<std::string, std::string> { { "PlatformApplicationArn", "arn:aws:sns:us-west-1:1:app/GCM/app" }, { "Token", token } }));
    EXPECT_EQ(requests[1].action, "SetEndpointAttributes");
    EXPECT_EQ(requests[1].parameters, (std::map<std::string, std::string> { { "Enabled", "True" }, { "enabled", "True" }, { "EndpointArn", endpoint } }));
    EXPECT_EQ(log.Count("regId = ***"), 1);
    EXPECT_EQ(log.Count("$$$---Your registration Id is = ***Platform endpoint arn is = ***"), 1);
    EXPECT_EQ(log.Count(token), 0);
    EXPECT_EQ(log.Count("5ecret"), 0);
    EXPECT_EQ(log.Count("pool"), 0);
}

// A failed creation leaves _endpointArn empty and sends the game server nothing. The service's
// message is still logged, but with the token and the endpoint's name each replaced by ***, since
// the service may repeat what it was sent.
TEST_F(AmazonSNSManagerTest, AServiceErrorReportsNoEndpointAndHidesTheTokenItEchoes)
{
    const std::string token = "Tok3n-of-the-device";
    Configure(R"({"google_console_project_id":"4242"})");
    std::shared_ptr<AmazonSNSManager> sns;
    // The creation's own request is handled and the manager started before anything is measured;
    // otherwise that 13180 could turn up among the requests SentBy lists below.
    ASSERT_TRUE(Handled(13180, [&] { sns = Create(); }));
    app.Step();
    LogCapture log;
    SNSClient::service = [&](const SNSClient::Request&) {
        return SNSClient::Response { "Invalid parameter: Token " + token + " endpoint arn:aws:sns:x:1:endpoint/5ecret exists", "" };
    };
    EXPECT_EQ(SentBy([&] { sns->CallByName("GCMRegIdCheck", token); }), std::vector<int32_t> {});
    EXPECT_TRUE(log.Has(engine::LogType::Error, "create platform endpoint failed: Invalid parameter: Token *** endpoint *** exists"));
    EXPECT_EQ(log.Count(token), 0);
    EXPECT_EQ(log.Count("5ecret"), 0);
    EXPECT_TRUE(sns->_endpointArn.empty());

    // With no service set the client itself answers with NOT_CONFIGURED, and the manager treats
    // that like any other service error: logged, and no request sent.
    SNSClient::service = nullptr;
    EXPECT_EQ(SentBy([&] { sns->GCMRegIdCheck(token); }), std::vector<int32_t> {}) << "unconfigured: the stand-in answers an error";
    EXPECT_TRUE(log.Has(engine::LogType::Error, SNSClient::NOT_CONFIGURED));
}

// A kind outside the known ones gives an empty text instead of failing. A buff without a name
// keeps its sentence and leaves the name blank.
TEST_F(AmazonSNSManagerTest, TheBodyTextsOfTheFixedKindsAndAnUnknownKind)
{
    const std::pair<Type, std::string> cases[] = {
        { Type::STAMINA_RECOVER_FINISHED, "notification.timer.stamina.finished" },
        { Type::ACTION_RECOVER_FINISHED, "notification.timer.actionpoint.finished" },
        { Type::COLLECT_RES, "notification.timer.collectres.finished" },
        { Type::EVENT_STARTED, "notification.timer.event.new" },
        { Type::BUFF_FINISHED, "notification.timer.bonus.finished name=" },
        { static_cast<Type>(16), "" },
    };
    for (const auto& [type, text] : cases)
        EXPECT_EQ(AmazonSNSManager::GetNotificationBody(type), text) << static_cast<int>(type);
}

}
}
