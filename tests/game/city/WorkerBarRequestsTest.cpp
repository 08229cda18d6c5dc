// What the job bar's buttons send through the devserver: the confirmation of each cancel
// and its request on "yes", and the alliance help a research or healing job asks for.
#include "tests/game/catalogue/CatalogueFixture.h"
#include "core/time/Settings.h"
#include "game/alliance/AllianceHelpProxy.h"
#include "game/city/Worker.h"
#include "game/city/WorkerProxy.h"
#include "game/city/WorkerSpeedAndCancelBar.h"
#include "net/records/DragonRecords.h"
#include "tests/support/LogCapture.h"
#include "ui/alert/AlertVO.h"

namespace cataloguetest {
namespace {

// Runs the job bar's button handlers against a devserver and reads back the codes and bodies that
// arrive. Each test binds a job to the bar and calls OnCancel or OnSpeedUp; for a cancel it then
// fetches the alert that was shown and runs its callbacks by hand. Sends wraps such a call and
// returns the request codes it caused. The models live in the global facade, so Reset rebuilds
// them together with a fresh bar, sets the alliance back to 77 and seeds the one dragon, whose
// stage job is 5301. The table tests call it once per case.
class WorkerBarRequestsTest : public CatalogueTest {
public:
    void SetUp() override
    {
        CatalogueTest::SetUp();
        Reset();
    }
    void Reset()
    {
        ResetModels();
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(std::make_shared<NetProxy>());
        facade.RegisterProxy(std::make_shared<AllianceHelpProxy>());
        facade.RegisterProxy(std::make_shared<WorkerProxy>());
        player->playerVO->setAllianceID(77);
        ZRServer::DragonInfoApi ember;
        ember.dragon_type = 1;
        ember.dragon_id = 9101;
        ember.stage_jw_id = 5301;
        dragons->SeedDragon(ember, false);
        holder = engine::SceneObject::Create("bar");
        bar = holder->AddComponent<WorkerSpeedAndCancelBar>();
        journal->lines.clear();
        journal->lastShown.reset();
    }
    // A running job that started 300 seconds ago and has 600 left. The type is set before Parse,
    // which is handed nothing but the content and so can learn the kind of job only from the job
    // itself.
    static ZRClient::WorkerPtr Job(int64_t id, WorkerType type, ZRClient::Worker::Content content = {})
    {
        auto w = std::make_shared<ZRClient::Worker>();
        w->id = id;
        w->type = type;
        w->setStatus(WorkerStatus::BUSY);
        w->end_time = Settings::ServerTime() + 600;
        w->start_time = w->end_time - 900;
        w->Parse(content);
        return w;
    }
    // Puts the alert on one line so that a table row can state it whole. Without an alert it gives
    // "none", which cannot equal the line of a real one, as that has separators.
    std::string AlertText() const
    {
        auto a = Alert();
        if (!a)
            return "none";
        return a->desc + " | " + a->title + " | " + std::to_string(static_cast<int>(a->level)) + " | " + std::to_string(a->flag) + " | "
            + a->confirmLabel + " / " + a->cancelLabel + " | " + std::to_string(a->alignment);
    }
    // The codes sent by call and by the replies' follow-ups.
    std::vector<int32_t> Sends(const std::function<void()>& call)
    {
        // What arrived earlier is dropped first. The first Settle lets the call's own requests
        // arrive, the second those that a reply sets off. The marker is not a request of the bar,
        // so it is taken out before the lists are compared.
        server.ClearReceived();
        call();
        Settle();
        Settle();
        auto codes = Sent();
        std::erase(codes, MARKER);
        return codes;
    }

    std::shared_ptr<engine::SceneObject> holder;
    std::shared_ptr<WorkerSpeedAndCancelBar> bar;
};

TEST_F(WorkerBarRequestsTest, EachCancelAsksFirstAndSendsItsRequestOnlyOnYes)
{
    struct Case {
        const char* name;
        ZRClient::WorkerPtr job;
        const char* alert;
        std::vector<int32_t> sent;
        const char* body;
    };
    const Case cases[] = {
        { "building", Job(5001, WorkerType::BUILDING, { { "b_id", 3 }, { "slot", 2 }, { "to_level", 1 } }),
            "confirm.notice.building.cancel | common.notice | 1 | 6 | common.yes / common.no | 2", { 13014 },
            R"({"building_id":3,"jw_id":5001,"type":"BUILDING","sub_type":0})" },
        { "research", Job(5003, WorkerType::RESEARCH), "alert.notice.cancel_research | common.notice | 1 | 6 | common.yes / common.no | 2", { 13123 },
            R"({"work_id":5003})" },
        { "barracks", Job(5004, WorkerType::BARRACKS, { { "t_type", 10001 }, { "t_count", 5 } }),
            "alert.notice.cancel_train | common.notice | 1 | 6 | common.yes / common.no | 2", { 13023 }, R"({"jw_id":5004})" },
        { "traps", Job(5005, WorkerType::TRAP, { { "t_type", 20001 }, { "t_count", 5 } }),
            "alert.notice.cancel_train | common.notice | 1 | 6 | common.yes / common.no | 2", { 13023 }, R"({"jw_id":5005})" },
        { "crafting", Job(5006, WorkerType::EQUIPMENT), "alert.notice.cancel_equipment | common.notice | 1 | 6 | common.yes / common.no | 2", { 13624 },
            R"({"job_id":5006})" },
        { "dragon stage: the dragon of the job goes along", Job(5301, WorkerType::DRAGON_STAGE),
            "alert.notice.cancel_dragonstage | common.notice | 1 | 6 | common.yes / common.no | 2", { 13409 },
            R"({"action":15,"jw_id":5301,"dragon_type":1})" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        bar->worker = c.job;
        // Asking sends nothing; "no" has no action.
        EXPECT_EQ(Sends([&] { bar->OnCancel(); }), std::vector<int32_t> {});
        EXPECT_EQ(AlertText(), c.alert);
        auto alert = Alert();
        ASSERT_TRUE(alert);
        EXPECT_EQ(Sends([&] { alert->cancelCallback(); }), std::vector<int32_t> {});
        EXPECT_EQ(Sends([&] { alert->confirmCallBack(); }), c.sent);
        // The last row's dragon_type is not part of the job: 5301 is the stage_jw_id of the seeded
        // dragon, and its type 1 goes into the body. Of the building's payload only b_id is sent,
        // not slot or level.
        EXPECT_EQ(Body(c.sent.front()), c.body);
    }
}

TEST_F(WorkerBarRequestsTest, OtherJobsHaveNothingToCancelAndAStageJobWithoutItsDragonIsLoggedAndDropped)
{
    for (WorkerType type : { WorkerType::HOSPITAL, WorkerType::MARCH, WorkerType::PEACE_SHIELD, WorkerType::ALLIANCE_RESEARCH }) {
        SCOPED_TRACE(static_cast<int>(type));
        Reset();
        bar->worker = Job(5010, type);
        EXPECT_EQ(Sends([&] { bar->OnCancel(); }), std::vector<int32_t> {});
        EXPECT_EQ(AlertText(), "none");
    }

    Reset();
    bar->worker = Job(5399, WorkerType::DRAGON_STAGE);
    bar->OnCancel();
    auto alert = Alert();
    ASSERT_TRUE(alert);
    // The log is captured only after the question, so the line counted below comes from the yes.
    // No seeded dragon has 5399 as its stage job, and the question is asked all the same.
    LogCapture log;
    EXPECT_EQ(Sends([&] { alert->confirmCallBack(); }), std::vector<int32_t> {});
    EXPECT_EQ(log.Count("Dont find dragon for stage job:5399"), 1);
}

TEST_F(WorkerBarRequestsTest, ABuildingJobWithoutItsPayloadNamesNoBuildingAndSendsNoCancel)
{
    auto job = Job(5002, WorkerType::BUILDING);
    // Makes sure the payload is missing. The question can still be asked without a building id,
    // but the request cannot be filled, so the job is turned down when the answer comes.
    job->buildingWorker.reset();
    bar->worker = job;
    bar->OnCancel();
    auto alert = Alert();
    ASSERT_TRUE(alert);
    LogCapture log;
    EXPECT_EQ(Sends([&] { alert->confirmCallBack(); }), std::vector<int32_t> {});
    EXPECT_EQ(log.Count("cancelling job 5002, which builds nothing; request not sent"), 1);
}

TEST_F(WorkerBarRequestsTest, TheAnswerGoesForTheJobAskedAboutEvenWhenTheBarWasRebound)
{
    bar->worker = Job(5003, WorkerType::RESEARCH);
    bar->OnCancel();
    auto alert = Alert();
    ASSERT_TRUE(alert);
    // The bar now holds a crafting job, whose cancel would be 13624. Getting 13123 with work_id
    // 5003 shows that the alert's callback keeps the job it asked about and does not read the
    // bar's worker again.
    bar->worker = Job(5006, WorkerType::EQUIPMENT);
    EXPECT_EQ(Sends([&] { alert->confirmCallBack(); }), std::vector<int32_t> { 13123 });
    EXPECT_EQ(Body(13123), R"({"work_id":5003})");
}

TEST_F(WorkerBarRequestsTest, TheSpeedUpButtonAsksTheAllianceForHelpOnlyWhileHelpIsOffered)
{
    struct Case {
        const char* name;
        WorkerType type;
        int32_t forHelp;
        int64_t alliance;
        std::vector<int32_t> sent;
    };
    const Case cases[] = {
        { "research not yet helped", WorkerType::RESEARCH, 0, 77, { 16063 } },
        { "healing not yet helped", WorkerType::HOSPITAL, 0, 77, { 16063 } },
        { "research already helped", WorkerType::RESEARCH, 1, 77, {} },
        { "research without an alliance", WorkerType::RESEARCH, 0, 0, {} },
        { "building", WorkerType::BUILDING, 0, 77, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        // Has to follow Reset, which sets 77 again. Help is asked for a research or healing job
        // with forHelp 0 and an alliance; a row that lacks one of these sends nothing.
        player->playerVO->setAllianceID(c.alliance);
        auto job = Job(5101, c.type);
        job->forHelp = c.forHelp;
        bar->worker = job;
        EXPECT_EQ(Sends([&] { bar->OnSpeedUp(); }), c.sent);
        if (!c.sent.empty()) {
            EXPECT_EQ(Body(16063), R"({"job_id":5101,"alliance_id":77})");
        }
    }
}

}
}
