// A trap's page: the largest count that fits and is paid for, the controls' bounds, the
// costs and their gold, the build requests, the busy queue and the notices.
#include "core/mvc/DefaultNotication.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "game/city/WorkerSpeedAndCancelBar.h"
#include "game/items/ResQuickGetNotication.h"
#include "game/troops/TrapInfoView.h"
#include "game/troops/TrapView.h"
#include "game/troops/TroopWorker.h"
#include "tests/game/troops/WallDialogFixture.h"
#include "tests/support/LogCapture.h"
#include <string>
#include <vector>

namespace {

using walltest::NOW;

// 20001 costs 10 food, 5 wood, no stone, 2 ore and 30 s a trap; 20002 the same; both
// need research 4001. Ratings of 20001: attack 7 of the family's span.
constexpr const char* UNITS = "ID,TYPE,LEVEL,REQ_SCIENCE,ATTACK,DEFENSE,HP,SPEED,LOAD,UPKEEP,REWARD_POWER,COST_TIME,COST_FOOD,COST_WOOD,COST_STONE,COST_ORE\n"
                              "20001,10,1,4001,12,8,100,0,0,0,5,30,10,5,0,2\n"
                              "20002,10,1,4001,12,8,100,0,0,0,5,30,10,5,0,2\n";
// Both unit rows name 4001 under REQ_SCIENCE, so one research entry serves the two traps.
constexpr const char* RESEARCH = "ID,TYPE,NAME,MAX_LEVEL\n4001,4,research.wall,3\n";

// The quick-get kinds sent.
struct QuickGets final : ZR::MVC::Mediator {
    QuickGets() : Mediator("TrapQuickGets") { }
    std::vector<int32_t> kinds;
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        // The pointer cast yields null for a notification of another class, which is then dropped.
        // The item types are kept in the order they were sent, so a test can compare the whole
        // list and catch a second request as well as a wrong one.
        return { { ResQuickGetNotication::RES_QUICK_GET, [this](const ZR::MVC::NotificationPtr& n) {
                      if (const auto* get = dynamic_cast<const ResQuickGetNotication*>(n.get()))
                          kinds.push_back(static_cast<int32_t>(get->itemType));
                  } } };
    }
};

class TrapInfoTest : public walltest::WallDialogTest {
protected:
    // Leaves every condition for building met, so a test has to break just the one it is about:
    // research 4001 at level 1, plenty of each resource, an idle trap queue with id 9001, and 980
    // traps standing, which leaves room for 20. The base fixture runs first because the tables,
    // the wall and the city records are set on what it creates.
    void SetUp() override
    {
        WallDialogTest::SetUp();
        Tables({ { GDS::GDS_research, RESEARCH }, { GDS::GDS_units_levels, UNITS } });
        Wall(1, 500);
        research->SeedPlayerResearchs({ { "4001", 1 } }, true);
        ZR::MVC::Facade::Instance().RegisterMediator(quick);
        Resources(100000, 100000, 100000, 100000);
        Built(980);
        TrapJob(9001, 0, false);
    }
    void Resources(int64_t food, int64_t wood, int64_t stone, int64_t ore)
    {
        player->playerVO->food = food;
        player->playerVO->wood = wood;
        player->playerVO->stone = stone;
        player->playerVO->ore = ore;
    }
    // traps built of 20002, so the room left is 1,000 - n.
    void Built(int32_t n)
    {
        // The record is reused when present, so a second call replaces the count instead of adding
        // to it. The case loop relies on this when it goes from 980 to 0 and then to 999.
        auto trap = city->City.FindTrapById(20002);
        if (!trap) {
            trap = std::make_shared<ZRClient::TroopVO>();
            trap->type_id = 20002;
            trap->city = &city->City;
            city->City.AddTraps(trap);
        }
        trap->count = n;
    }
    // The walls' trap queue; busy when building type.
    ZRClient::WorkerPtr TrapJob(int64_t id, int32_t type, bool busy)
    {
        // Any trap queue already there is removed first, so the city holds one at most. A test
        // that wants a busy queue can call this again over the idle one from SetUp.
        std::erase_if(city->City.workers, [](const auto& w) { return w && w->type == WorkerType::TRAP; });
        auto job = std::make_shared<ZRClient::Worker>();
        job->id = id;
        job->type = WorkerType::TRAP;
        job->setStatus(busy ? WorkerStatus::BUSY : WorkerStatus::IDLE);
        // The times are set for an idle job too. For a busy one they put the job 10 s into a span
        // of 110 s, with 100 s still to run.
        job->start_time = NOW - 10;
        job->end_time = NOW + 100;
        job->troopWorker = std::make_shared<ZRClient::TroopWorker>();
        job->troopWorker->t_type = type;
        city->City.workers.push_back(job);
        return job;
    }
    // Uses the city's own record for the type, or adds one with no traps built, and passes that
    // same pointer to the page. A test can therefore change the record afterwards through the city
    // or through the view.
    std::shared_ptr<TrapInfoView> Open(int32_t type = 20001)
    {
        auto trap = city->City.FindTrapById(type);
        if (!trap) {
            trap = std::make_shared<ZRClient::TroopVO>();
            trap->type_id = type;
            trap->city = &city->City;
            city->City.AddTraps(trap);
        }
        // Set by hand, so the page opens as buildable whatever the research says; the test of a
        // locked trap turns it off again after opening.
        trap->CanTrain = true;
        return WallDialogTest::Open<TrapInfoView>(TrapView::WINDOW_ID, TrapInfoView::CONTENT_ID, std::any(trap));
    }
    static std::string Field(const std::shared_ptr<TrapInfoView>& view) { return view->txtTroopNum.Get()->Value(); }

    std::shared_ptr<QuickGets> quick { std::make_shared<QuickGets>() };
};

// MaxTrainNum is the smaller of the room left and 50, and does not depend on resources. The
// opening count is that maximum cut down to what the resources pay for, but at least 1. With 75
// food at 10 a trap the maximum stays 20 and the count is 7.
TEST_F(TrapInfoTest, TheFormOpensOnTheLargestCountThatFitsAndIsPaidFor)
{
    struct Case {
        const char* name;
        int32_t built;
        int64_t food, ore;
        int32_t max, count;
        // The slider runs from 1 to the maximum, so its value is (count - 1) / (max - 1): 7 of 20
        // gives 6 / 19. With a maximum of 1 that divisor would be zero, and the expected value is
        // 0.
        float slider;
    } cases[] = {
        { "room for 20", 980, 100000, 100000, 20, 20, 1 },
        { "food for 7", 980, 75, 100000, 20, 7, 6 / 19.f },
        { "ore for 3", 980, 100000, 7, 20, 3, 2 / 19.f },
        { "the job's 50", 0, 100000, 100000, 50, 50, 1 },
        { "room for 1", 999, 100000, 100000, 1, 1, 0 },
        { "nothing paid for", 980, 0, 100000, 20, 1, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Built(c.built);
        // Stone is 0 in each case; since a trap needs none, it must not pull the count down.
        Resources(c.food, 100000, 0, c.ore);
        auto view = Open();
        ASSERT_TRUE(view);
        EXPECT_EQ(view->MaxTrainNum(), c.max);
        EXPECT_EQ(view->currentCount, c.count);
        EXPECT_EQ(view->trainNum, c.count);
        EXPECT_FLOAT_EQ(view->slider.Get()->Value(), c.slider);
        EXPECT_EQ(Field(view), std::to_string(c.count));
        EXPECT_TRUE(Shown(view->trainGroup));
        EXPECT_FALSE(Shown(view->warningGroup));
        // The window is hidden and a frame run before the next case, so each case checks a page
        // opened afresh with its own room and resources.
        ZRFrameManager::Instance()->Hide(std::string(TrapView::WINDOW_ID));
        Frame(0.01f);
    }
}

TEST_F(TrapInfoTest, TheCostsScaleWithTheCountAndNoStoneCostNeverLimitsIt)
{
    Resources(1000, 1000, 0, 1000);
    auto view = Open();
    ASSERT_TRUE(view);
    // Four traps at 10 food, 5 wood, 0 stone, 2 ore and 30 s come to 40, 20, 0, 8 and 120 s, which
    // the time label shows as 00:02:00.
    view->SetTrapTrainNum(4);
    EXPECT_EQ(view->needFood, 40);
    EXPECT_EQ(view->needWood, 20);
    EXPECT_EQ(view->needStone, 0);
    EXPECT_EQ(view->needOre, 8);
    EXPECT_EQ(view->needTime, 120);
    EXPECT_TRUE(view->isStoneEnough) << "none is needed";
    EXPECT_EQ(Text(view->lblFood), "40");
    EXPECT_EQ(Text(view->lblTrainTime), "00:02:00");
    EXPECT_EQ(Text(view->lblTrain), "common.build");
    EXPECT_EQ(Text(view->lblTrainNow), "common.buildnow");
}

TEST_F(TrapInfoTest, TheControlsKeepTheCountWithinOneAndTheMaximum)
{
    auto view = Open();
    ASSERT_TRUE(view);
    struct Typed {
        const char* text;
        // Text that is not a number counts as 1, like zero and negatives, while anything above the
        // maximum of 20 becomes 20. The last entry is too large for a 64-bit integer, so the parse
        // has to survive overflow and still end at the upper bound.
        int32_t count;
    } typed[] = { { "0", 1 }, { "", 1 }, { "x", 1 }, { "-5", 1 }, { "7", 7 }, { "21", 20 }, { "99999999999999999999", 20 } };
    for (const auto& t : typed) {
        SCOPED_TRACE(t.text);
        view->txtTroopNum.Get()->SetValue(t.text);
        view->OnSubmit();
        EXPECT_EQ(view->currentCount, t.count);
        EXPECT_EQ(Field(view), std::to_string(t.count));
        EXPECT_FLOAT_EQ(view->slider.Get()->Value(), (t.count - 1) / 19.f);
    }
    // The last typed entry left the count at 20, so this press has nowhere to go.
    view->onAddValue();
    EXPECT_EQ(view->currentCount, 20) << "plus at the maximum";
    view->txtTroopNum.Get()->SetValue("1");
    view->OnSubmit();
    // Read at count 1, where the slider stands at 0. After the plus button the count is 2, which
    // would be 1 / 19 on the slider had it been moved along.
    const float slider = view->slider.Get()->Value();
    view->onSubValue();
    EXPECT_EQ(view->currentCount, 1) << "minus at 1";
    view->onAddValue();
    EXPECT_EQ(view->currentCount, 2);
    EXPECT_FLOAT_EQ(view->slider.Get()->Value(), slider) << "the buttons leave the slider";
    // Setting the slider is enough to change the count, with no submit. Half of the 19 steps is
    // 9.5, and 1 + 9.5 is cut to 10.
    view->slider.Get()->SetValue(0.5f);
    EXPECT_EQ(view->currentCount, 10);
    EXPECT_EQ(view->trainNum, 10);
}

TEST_F(TrapInfoTest, AFullCityShowsTheNoticeAndAClampNeverGoesBelowOne)
{
    Built(1000);
    auto view = Open();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->MaxTrainNum(), 0);
    EXPECT_FALSE(Shown(view->trainGroup));
    EXPECT_TRUE(Shown(view->warningGroup));
    // The research button belongs to a locked trap; here the trap is open and room alone is
    // lacking.
    EXPECT_FALSE(Shown(view->researchBtn));
    EXPECT_EQ(Text(view->lblWaringInfo), "train.trap.max");
    // A resource change while full recomputes the form all the same.
    DefaultNotication::Send(DefaultNotication::RESOURCE_CHANGE);
    EXPECT_EQ(view->currentCount, 1);
    // With no room the upper bound is 0, below the lower one. The lower bound wins, so both a
    // negative and a positive input give 1.
    EXPECT_EQ(view->Clamp(-7), 1);
    EXPECT_EQ(view->Clamp(5), 1);
}

TEST_F(TrapInfoTest, ALockedTrapPointsToItsResearch)
{
    auto view = Open();
    ASSERT_TRUE(view);
    // Changed after opening because Open sets the flag to true; checkTrapTrain then has to run
    // again for the page to notice. There is still room for 20, so the notice is about the
    // research and not about a full city.
    view->_troopVO->CanTrain = false;
    view->checkTrapTrain();
    EXPECT_TRUE(Shown(view->researchBtn));
    EXPECT_EQ(Text(view->lblWaringInfo), "train.trap.unlock name=troops.20001.name");
}

TEST_F(TrapInfoTest, BuildingSendsTheTrapQueuesJobOrAsksForTheFirstResourceLacking)
{
    auto view = Open();
    ASSERT_TRUE(view);
    view->txtTroopNum.Get()->SetValue("3");
    view->OnSubmit();
    // Forgets the requests made while opening, so Body reports what this press sent, or "none".
    server.ClearReceived();
    view->onTrainTrap();
    Settle();
    EXPECT_NE(Body(13021), "none");
    EXPECT_NE(Body(13021).find("9001"), std::string::npos) << Body(13021);

    struct Case {
        int64_t food, wood, ore;
        int32_t kind;
    } cases[] = { { 100000, 0, 0, 100 }, { 0, 100000, 100000, 101 }, { 100000, 100000, 0, 103 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        Resources(c.food, c.wood, 0, c.ore);
        // Sets 3 directly, past the limit of what is paid for. The order is then short of
        // something: 3 traps need 30 food, 15 wood and 6 ore.
        view->SetTrapTrainNum(3);
        quick->kinds.clear();
        server.ClearReceived();
        Toasts();
        view->onTrainTrap();
        Settle();
        EXPECT_EQ(Body(13021), "none");
        EXPECT_EQ(quick->kinds, std::vector<int32_t> { c.kind });
    }
}

TEST_F(TrapInfoTest, WithoutATrapQueueNothingIsSentAndTheTypeIsLogged)
{
    std::erase_if(city->City.workers, [](const auto& w) { return w && w->type == WorkerType::TRAP; });
    auto view = Open();
    ASSERT_TRUE(view);
    // The capture begins after the page is open, so an error logged during opening cannot satisfy
    // the check at the end.
    LogCapture log;
    server.ClearReceived();
    view->onTrainTrap();
    Settle();
    EXPECT_EQ(Body(13021), "none");
    EXPECT_TRUE(log.Has(engine::LogType::Error, "45"));
}

TEST_F(TrapInfoTest, WhileATypeIsBuiltItsPageShowsTheJobBarAndOthersOnlyBuildAtOnce)
{
    // Replaces the idle queue from SetUp with a busy one that builds 20002, before either page is
    // opened.
    auto job = TrapJob(9001, 20002, true);
    auto other = Open(20001);
    ASSERT_TRUE(other);
    EXPECT_TRUE(Shown(other->trainGroup));
    EXPECT_FALSE(other->btnTrain.Get()->IsEnabled());
    EXPECT_TRUE(Shown(other->labelbusy));
    server.ClearReceived();
    other->onTrainTrapNow();
    Settle();
    EXPECT_NE(Body(13022), "none") << "building at once stays open";

    ZRFrameManager::Instance()->Hide(std::string(TrapView::WINDOW_ID));
    Frame(0.01f);
    auto building = Open(20002);
    ASSERT_TRUE(building);
    EXPECT_TRUE(building->isTrain);
    EXPECT_FALSE(Shown(building->trainGroup));
    EXPECT_TRUE(Shown(building->workerGroup));
    ASSERT_TRUE(building->workerBar.Get());
}

TEST_F(TrapInfoTest, AResourceChangeResetsTheCountToTheLargestPaidFor)
{
    auto view = Open();
    ASSERT_TRUE(view);
    view->txtTroopNum.Get()->SetValue("4");
    view->OnSubmit();
    // 50 food pays for 5 traps. The typed count of 4 would still be affordable, so ending at 5
    // shows that the change resets the count and does not merely cap it.
    Resources(50, 100000, 0, 100000);
    DefaultNotication::Send(DefaultNotication::RESOURCE_CHANGE);
    EXPECT_EQ(view->currentCount, 5);
    EXPECT_EQ(Field(view), "5");
}

TEST_F(TrapInfoTest, TheStarsShowHalvesForOddRatings)
{
    auto view = Open();
    ASSERT_TRUE(view);
    const int32_t rating = view->_troopVO->getAttackStars();
    // Two rating points make a star, rounded up. A rating of 7 shows four stars, and the fourth is
    // filled to one half.
    const int32_t full = (rating + 1) / 2;
    for (int32_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Shown(view->AttackStars[static_cast<size_t>(i)]), i < full);
    }
    if (rating % 2 == 1) {
        EXPECT_FLOAT_EQ(view->AttackStars[static_cast<size_t>(full - 1)].Get()->FillAmount(), 0.5f);
    }
}

TEST_F(TrapInfoTest, ARefreshFlipsTheLowerPartAndAMissingPortraitLeavesTheIconHidden)
{
    auto view = Open();
    ASSERT_TRUE(view);
    EXPECT_FALSE(Shown(view->icon)) << "no portrait in this build";
    EXPECT_EQ(Text(view->lblOwner), "0");
    // The record is the one the page was opened with, so no new data is passed; the notification
    // alone makes the page read it again.
    city->City.FindTrapById(20001)->count = 5;
    DefaultNotication::Send(DefaultNotication::UPDATE_TRAPS);
    EXPECT_TRUE(view->isTweenRotationPlay);
    EXPECT_EQ(Text(view->lblOwner), "5") << "the figures at once";
    EXPECT_EQ(view->_currentTrapsTotalCount, 985);
    // The limit of 60 frames, 1.2 s in all, ends the loop even if the turn never finishes, and the
    // check after it then fails.
    for (int i = 0; i < 60 && view->isTweenRotationPlay; ++i)
        Frame(0.02f);
    EXPECT_FALSE(view->isTweenRotationPlay) << "turned away and back";
    EXPECT_TRUE(Shown(view->trainGroup));
    // 980 and 5 traps make 985, so 15 of the 1,000 places are left.
    EXPECT_EQ(view->MaxTrainNum(), 15);
}

}
