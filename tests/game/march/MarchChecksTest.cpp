// The questions before a march (the peace shield, a crowded target, a much stronger player)
// and the march request itself, through the devserver with the real models.
#include "core/logging/ZRLog.h"
#include "game/map/MapCellVO.h"
#include "game/march/MarchLineVO.h"
#include "game/march/MarchProxy.h"
#include "game/march/MarchVO.h"
#include "game/quest/TutorialProxy.h"
#include "game/quest/TutorialView.h"
#include "tests/game/catalogue/CatalogueFixture.h"
#include "tests/game/catalogue/MoreJournal.h"
#include "tests/support/LogCapture.h"
#include <string>
#include <vector>

namespace {

using namespace cataloguetest;
using Lines = std::vector<std::string>;
using T = MapTypeConstants;

// The tests build foreign, allied and own targets by combining these ids; an owner or alliance of
// 0 stands for nobody.
constexpr int32_t ME = 1001, OTHER = 3003;
constexpr int64_t MY_ALLIANCE = 70;

// Calls the static checks of MarchProxy against real models and reads the outcome from the last
// alert shown, the flags passed to the action, and the commands the devserver received.
class MarchChecksTest : public CatalogueTest {
protected:
    void SetUp() override
    {
        CatalogueTest::SetUp();
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(std::make_shared<NetProxy>());
        facade.RegisterProxy(std::make_shared<TutorialProxy>());
        // The extra journal writes into the same lines as the base one, so a test can see that the
        // alert came before the tutorial was stopped.
        facade.RegisterMediator(std::make_shared<MoreJournal>(
            journal->lines, std::vector<std::pair<std::string_view, MoreJournal::Line>> { { TutorialNotificationNames::STOP_TUTORIAL, MoreJournal::Name() } }));
        player->playerVO->setAllianceID(MY_ALLIANCE);
        // The power test builds on this value: twice 1000 is the limit of 2000. The finished
        // tutorial keeps alerts from stopping a task unless a test sets an earlier step.
        player->playerVO->power = 1000;
        player->playerVO->fte_step = PlayerProxy::FTE_DONE_STEP;
    }
    void TearDown() override
    {
        // Only the tutorial test creates this object. It is destroyed before the base fixture
        // takes its models down.
        if (tutorialView)
            engine::SceneObject::DestroyImmediate(tutorialView);
        CatalogueTest::TearDown();
    }

    // The object id is made from the position, so 110,200 gives 110200; the request bodies below
    // expect these numbers. The cast to int64_t comes before the multiplication, which keeps the
    // product from overflowing.
    static ZRClient::MapCellVO Cell(int32_t x, int32_t y, T type, int32_t owner = 0, int64_t alliance = 0, int32_t kid = 1)
    {
        ZRClient::MapCellVO cell(x, y, kid);
        cell.obj_type = static_cast<int32_t>(type);
        cell.obj_id = int64_t { x } * 1000 + y;
        cell.playerId = owner;
        cell.alliance_id = alliance;
        return cell;
    }
    // Writes straight into the map's route table. The check needs no more than the owner, the
    // alliance and the cell where the route ends.
    void Route(int64_t id, int32_t owner, int64_t alliance, int32_t endX, int32_t endY)
    {
        auto line = std::make_shared<ZRClient::MarchLineVO>();
        line->player_id = owner;
        line->alliance_id = alliance;
        line->endX = endX;
        line->endY = endY;
        map->marchLineLib[id] = line;
    }
    // State 3 is the peace shield. The list is replaced as a whole, so turning the shield off also
    // drops any other state.
    void Shielded(bool on) { city->City.SetStates(on ? std::vector<int32_t> { 3 } : std::vector<int32_t> {}); }
    // What the check did at once: the alert's text, or the action's flag.
    std::string Check(const ZRClient::MapCellVO& cell, bool checkProtect)
    {
        // Old lines, the last alert and old flags are cleared first, since any of them could pass
        // for the result of this call. An alert takes precedence in the answer; without one, the
        // flag shows that the action ran at once.
        journal->lines.clear();
        journal->lastShown.reset();
        acted.clear();
        MarchProxy::CheckProtection(cell, [this](int32_t flag) { acted.push_back("action " + std::to_string(flag)); }, checkProtect);
        if (const auto alert = Alert())
            return alert->desc;
        return acted.empty() ? "nothing" : acted.front();
    }
    // Works on the alert left by Check(). If the check asked nothing there is no alert, and the
    // answer "no alert" also proves that the action was not put off.
    std::string Confirm()
    {
        auto alert = Alert();
        if (!alert || !alert->confirmCallBack)
            return "no alert";
        alert->confirmCallBack();
        return acted.empty() ? "nothing" : acted.back();
    }

    Lines acted;
    std::shared_ptr<engine::SceneObject> tutorialView;
};

TEST_F(MarchChecksTest, ThePeaceShieldIsAskedAboutOnlyWhenTheCallerWantsItAndOnlyForAForeignTarget)
{
    struct Case {
        const char* name;
        bool shielded, checkProtect;
        ZRClient::MapCellVO cell;
        const char* first;
        const char* confirmed;
    };
    // A target is foreign when neither the player nor the player's alliance holds it, so the
    // throne without an owner counts too. Flag 1 tells the action to break the shield; each case
    // without a question passes 0.
    const Case cases[] = {
        { "another player's city", true, true, Cell(120, 210, T::CITY, OTHER), "redconfirm.warning.break.protection", "action 1" },
        { "a field held by another alliance", true, true, Cell(120, 210, T::ALLIANCE_BUILDING, 0, 3), "redconfirm.warning.break.protection", "action 1" },
        { "the throne, held by nobody", true, true, Cell(400, 400, T::THRONE), "redconfirm.warning.break.protection", "action 1" },
        { "an ally's city", true, true, Cell(120, 210, T::CITY, OTHER, MY_ALLIANCE), "action 0", "no alert" },
        { "not asked for", true, false, Cell(120, 210, T::CITY, OTHER), "action 0", "no alert" },
        { "no shield", false, true, Cell(120, 210, T::CITY, OTHER), "action 0", "no alert" },
        { "the player's own field", true, true, Cell(120, 210, T::WOOD, ME), "action 0", "no alert" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Shielded(c.shielded);
        EXPECT_EQ(Check(c.cell, c.checkProtect), c.first);
        EXPECT_EQ(Confirm(), c.confirmed);
    }
    // The last case asks nothing, so the question is raised once more to look at the alert itself.
    Check(Cell(120, 210, T::CITY, OTHER), true);
    ASSERT_TRUE(Alert());
    EXPECT_EQ(Alert()->title, "common.warning");
    EXPECT_EQ(Alert()->level, ZRClient::ALERT_LEVEL::WARNING);
    EXPECT_EQ(Alert()->flag, 6);
    EXPECT_EQ(Alert()->confirmLabel, "common.continue");
    EXPECT_EQ(Alert()->cancelLabel, "common.cancel");
    EXPECT_EQ(Alert()->alignment, 2);
    // Capturing starts after the check, so the one line counted comes from cancelling.
    LogCapture log;
    Alert()->cancelCallback();
    EXPECT_TRUE(acted.empty()) << "cancelling does nothing more";
    EXPECT_EQ(log.Count("cancel"), 1);
}

TEST_F(MarchChecksTest, AResourceOrEmptyCellWhereAForeignRouteEndsIsAskedAboutInAnyKingdom)
{
    Shielded(false);
    // Three routes with three outcomes: the player's own, one of another player in the same
    // alliance, and one of a stranger. Only the stranger's, ending at 132,230, leads to a
    // question.
    Route(1, ME, MY_ALLIANCE, 130, 230);
    Route(2, OTHER, MY_ALLIANCE, 131, 230);
    Route(3, OTHER, 3, 132, 230);
    struct Case {
        const char* name;
        ZRClient::MapCellVO cell;
        const char* first;
    };
    // Routes are matched by x and y alone, so the cell in kingdom 2 is asked about as well. A city
    // is left out of this question even when a stranger's route ends there.
    const Case cases[] = {
        { "a stranger's route ends on the empty cell", Cell(132, 230, T::NONE), "redconfirm.warning.march.target" },
        { "on the field", Cell(132, 230, T::FOOD), "redconfirm.warning.march.target" },
        { "on the cell of another kingdom", Cell(132, 230, T::NONE, 0, 0, 2), "redconfirm.warning.march.target" },
        { "on a city", Cell(132, 230, T::CITY, OTHER + 1), "action 0" },
        { "the player's own route", Cell(130, 230, T::NONE), "action 0" },
        { "an ally's route", Cell(131, 230, T::NONE), "action 0" },
        { "no route", Cell(133, 230, T::NONE), "action 0" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Check(c.cell, true), c.first);
    }
    Check(Cell(132, 230, T::NONE), true);
    // The shield is down, so confirming passes 0: the player agreed to a crowded target and not to
    // losing protection.
    EXPECT_EQ(Confirm(), "action 0");

    // Removed at the very end, because the checks above need the route table. Without the map
    // proxy the lookup answers false instead of failing.
    ZR::MVC::Facade::Instance().RemoveProxy(MapProxy::NAME);
    EXPECT_FALSE(MarchProxy::hasOtherMarchLine(Cell(132, 230, T::NONE))) << "no route table";
}

// Stopping the tutorial depends on two things at once: an alert was shown and the tutorial is not
// done. The second and third cases each take one of them away.
TEST_F(MarchChecksTest, AQuestionDuringTheFirstTimeTutorialEndsItsRunningTask)
{
    tutorialView = engine::SceneObject::Create("tutorial");
    auto view = tutorialView->AddComponent<TutorialView>();
    Shielded(true);
    struct Case {
        const char* name;
        bool tutorialDone;
        ZRClient::MapCellVO cell;
        Lines journal;
    };
    const Case cases[] = {
        { "a question before the tutorial is done", false, Cell(120, 210, T::CITY, OTHER), { "show alert alert npcwindow", "StopTutorial" } },
        { "no question", false, Cell(120, 210, T::CITY, OTHER, MY_ALLIANCE), {} },
        { "a question after it", true, Cell(120, 210, T::CITY, OTHER), { "show alert alert npcwindow" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        player->playerVO->fte_step = c.tutorialDone ? PlayerProxy::FTE_DONE_STEP : 3;
        // Set again in each pass, since a stopped tutorial leaves 0 behind.
        view->currentStep.step = 4;
        Check(c.cell, true);
        EXPECT_EQ(journal->lines, c.journal);
        // Two journal lines mean alert and stop, and then the step must be 0. In the other cases
        // the view keeps step 4.
        EXPECT_EQ(view->currentStep.step, c.journal.size() == 2 ? 0 : 4) << "the view is cleared with the task";
    }
}

TEST_F(MarchChecksTest, AnAttackOnACityOfTwiceThePlayersPowerOrMoreIsAskedAbout)
{
    auto target = std::make_shared<ZRClient::MapCellVO>(Cell(120, 210, T::CITY, 2002));
    struct Case {
        const char* name;
        MarchSubType type;
        std::shared_ptr<ZRClient::MapCellVO> cell;
        const char* reply; // an error when null
        std::vector<int32_t> sent;
        const char* alert;
    };
    // The check asks the server for the target's power with 13102 and compares it with 2 * 1000:
    // 2000 is asked about, 1999 is not. A failed lookup lets the march go on. A scout or a field
    // causes no request.
    const Case cases[] = {
        { "exactly twice", MarchSubType::ATTACK, target, R"({"player_id":2002,"power":2000})", { 13102 }, "redconfirm.warning.power.disparity" },
        { "one point less", MarchSubType::ATTACK, target, R"({"player_id":2002,"power":1999})", { 13102 }, "" },
        { "the lookup fails", MarchSubType::ATTACK, target, nullptr, { 13102 }, "" },
        { "a scout is not asked about", MarchSubType::SPY, target, "{}", {}, "" },
        { "nor an attack on a field", MarchSubType::ATTACK, std::make_shared<ZRClient::MapCellVO>(Cell(120, 210, T::FOOD, 2002)), "{}", {}, "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.reply)
            server.SetReply(13102, c.reply);
        else
            server.SetError(13102, 24001, "no such player");
        // An alert left by the case before would otherwise count as a warning here.
        journal->lastShown.reset();
        int ran = 0;
        const ZRView::MarchVO march(c.type, c.cell, 0, 0, 0);
        EXPECT_EQ(SentBy([&] { MarchProxy::CheckPower(march, [&] { ++ran; }); }), c.sent);
        const auto alert = Alert();
        const bool warned = alert && alert->desc == "redconfirm.warning.power.disparity";
        EXPECT_EQ(warned ? std::string(alert->desc) : std::string(), c.alert);
        // The callback runs either at once or after confirming, and never twice. A warning must
        // hold it back until then.
        EXPECT_EQ(ran, warned ? 0 : 1);
        if (warned) {
            alert->confirmCallBack();
            EXPECT_EQ(ran, 1) << "confirmed";
        }
        // An error that stayed set would also answer the lookups of later cases.
        server.ClearError(13102);
    }
}

// The body is compared as text, so the order of the keys counts as well as their values.
TEST_F(MarchChecksTest, AMarchGoesFromTheCityAlongItsCornerWithTheRequestsKeysInOrder)
{
    struct Case {
        const char* name;
        int32_t cityX, cityY;
        ZRClient::MapCellVO cell;
        std::function<void(const ZRClient::MapCellVO&)> send;
        const char* body;
    };
    // Along one axis there is no corner and 0,0 is sent. From 10,10 to 14,4 the route goes four
    // cells diagonally to 14,6 and then two straight. The even diagonal from 100,200 to 104,204
    // gets the corner 100,204.
    const Case cases[] = {
        { "a scout along one axis", 100, 200, Cell(110, 200, T::CITY, 2002),
            [](const ZRClient::MapCellVO& cell) { MarchProxy::CreateMarch(cell, MarchSubType::SPY, {}, nullptr, 1, {}, 0, 0, 0, 0, -1, 0); },
            R"({"jw_id":0,"march_type":5,"start_x":100,"start_y":200,"corner_x":0,"corner_y":0,"end_x":110,"end_y":200,"troops":{},)"
            R"("resources":{},"kind":0,"target_objtype":2,"target_objid":110200,"is_loop":0,"do_break_peaceshield":1,"rally_time":0,)"
            R"("target_job_id":0,"tower_id":0,"dragon_id":0})" },
        { "troops round a corner to a rally", 10, 10, Cell(14, 4, T::CITY, 2002),
            [](const ZRClient::MapCellVO& cell) {
                // Rally time 300, job 5402 and dragon 77 show up in the body; the last two
                // arguments, 2 and 5, do not. The callback may also be null, as in the other two
                // cases.
                MarchProxy::CreateMarch(cell, MarchSubType::RALLY_JOIN, { { 10001, 20 } }, [](int64_t, int32_t) { }, 0, {}, 300, 5402, 0, 77, 2, 5);
            },
            R"({"jw_id":0,"march_type":9,"start_x":10,"start_y":10,"corner_x":14,"corner_y":6,"end_x":14,"end_y":4,"troops":{"10001":20},)"
            R"("resources":{},"kind":0,"target_objtype":2,"target_objid":14004,"is_loop":0,"do_break_peaceshield":0,"rally_time":300,)"
            R"("target_job_id":5402,"tower_id":0,"dragon_id":77})" },
        { "a fog tower builder with its cost", 100, 200, Cell(104, 204, T::NONE),
            [](const ZRClient::MapCellVO& cell) {
                MarchProxy::CreateMarch(cell, MarchSubType::BUILD_FOG_TOWER, {}, nullptr, 0, { { 1, 500 }, { 2, 300 } }, 0, 0, 3002, 0, -1, 0);
            },
            R"({"jw_id":0,"march_type":15,"start_x":100,"start_y":200,"corner_x":100,"corner_y":204,"end_x":104,"end_y":204,"troops":{},)"
            R"("resources":{"1":500,"2":300},"kind":0,"target_objtype":-1,"target_objid":104204,"is_loop":0,"do_break_peaceshield":0,)"
            R"("rally_time":0,"target_job_id":0,"tower_id":3002,"dragon_id":0})" },
    };
    player->playerVO->avatar = 6;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The start of the march is read from the city when it is sent, so the position has to be
        // set before each call.
        city->City.xCoord = c.cityX;
        city->City.yCoord = c.cityY;
        EXPECT_EQ(SentBy([&] { c.send(c.cell); }), (std::vector<int32_t> { 13031 }));
        EXPECT_EQ(Body(13031), c.body);
    }
}

TEST_F(MarchChecksTest, AScoutsReplySeedsItsJobAndCallsBackWithItsIdAndType)
{
    // The devserver's scout goes to Marauder's city.
    auto target = Cell(87, 212, T::CITY, 3002, 88);
    // Replaces the id 87212 that Cell() made from the position, because the devserver knows this
    // city as 2102. The job in the reply carries the same id back.
    target.obj_id = 2102;
    Lines called;
    ASSERT_TRUE(Handled(13031, [&] {
        MarchProxy::CreateMarch(target, MarchSubType::SPY, {}, [&](int64_t id, int32_t type) { called.push_back(std::to_string(id) + " " + std::to_string(type)); },
            0, {}, 0, 0, 0, 0, -1, 0);
    }));
    EXPECT_EQ(called, (Lines { "5405 30" }));
    // The reply has to add the job to the city's workers under the id the callback received. Its
    // sub type 5 is the scout's march type, as in the request body of the first case above.
    const auto job = city->City.FindWorker(5405, WorkerType::MARCH);
    ASSERT_TRUE(job);
    EXPECT_EQ(job->sub_type, 5);
    ASSERT_TRUE(job->marchWorker);
    EXPECT_EQ(job->marchWorker->target_objid, 2102);
    EXPECT_EQ(job->marchWorker->corner_y, 212);
}

}
