// The adviser: the rows of busy and total queues by kind and their order, the tip bubble's
// cycle and timing, and the panel that lists the rows.
#include "content/GDSManager.h"
#include "content/tables/GDS.h"
#include "core/mvc/Facade.h"
#include "core/services/II18n.h"
#include "core/services/Service.h"
#include "core/time/Settings.h"
#include "engine/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "game/city/CityProxy.h"
#include "game/player/PlayerProxy.h"
#include "game/quest/HelperProxy.h"
#include "game/quest/HelperTemplates.h"
#include "game/quest/HelperTip.h"
#include "game/quest/HelperView.h"
#include "game/quest/HelperViewItem.h"
#include "net/records/CityRecords.h"
#include "tests/game/GameFakes.h"
#include "tests/support/EmptyFacade.h"
#include "tests/support/TempFolder.h"
#include "ui/frame/ZRFrame.h"
#include "ui/frame/ZRFrameManager.h"
#include "ui/frame/ZRFrameMediator.h"
#include "ui/list/ZRListView.h"
#include "ui/toast/ToasterProxy.h"
#include "engine/Resources.h"
#include <map>
#include <boost/json.hpp>
#include "tests/game/quest/QuestCity.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using questtest::NOW;

class AdviceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Settings::SetServerTime(NOW);
        Service<II18n>::Install(std::make_shared<gametest::EchoI18n>());
        auto& facade = ZR::MVC::Facade::Instance();
        // The rows and settings are read through static calls, so these proxies must be in the
        // facade before a test asks for them.
        for (ZR::MVC::ProxyPtr proxy : std::initializer_list<ZR::MVC::ProxyPtr> { city, helper, player, gds, frames })
            facade.RegisterProxy(proxy);
        // Only the header row: the table exists but holds no tips until a test adds its own.
        gds->SetGDSText(GDS::GDS_adviser, "ID,LEVEL_BEGIN,LEVEL_OVER,TYPE,BUILDING_TYPE,PRIORITY,TIME,KEY,HELPER_VO_TYPE\n");
    }
    void TearDown() override
    {
        testsupport::EmptyFacade();
        Service<II18n>::Install(nullptr);
    }
    void Building(int32_t id, int32_t type, int32_t level, int32_t slot) { questtest::SeedBuilding(*city, id, type, level, slot); }
    void Job(int32_t id, WorkerType type, bool busy, const std::string& payload = "") { questtest::SeedJob(*city, id, type, busy, payload); }
    // "kind busy/total" a row, "L" for a locked one, "F" for a full one.
    static std::vector<std::string> Rows(const std::vector<ZRView::HelperVOPtr>& rows)
    {
        // A row with one of two builders busy reads "building 1/2". The letters are added after
        // the counts, so a row's state and its numbers are checked together.
        std::vector<std::string> out;
        for (const auto& r : rows)
            out.push_back(r->name() + " " + std::to_string(r->busyCount) + "/" + std::to_string(r->totalCount) + (r->isLock ? " L" : "")
                + (r->isLimit() ? " F" : ""));
        return out;
    }

    // Time moves only when a test steps it. Declared first, so it is built before the proxies
    // below and destroyed after them.
    engine::Application app { engine::Clock::Mode::Manual };
    PlatformTempFolder folder;
    std::shared_ptr<CityProxy> city { std::make_shared<CityProxy>() };
    std::shared_ptr<HelperProxy> helper { std::make_shared<HelperProxy>() };
    std::shared_ptr<PlayerProxy> player { std::make_shared<PlayerProxy>() };
    std::shared_ptr<GDSManager> gds { std::make_shared<GDSManager>() };
    std::shared_ptr<ZRFrameManager> frames { std::make_shared<ZRFrameManager>() };
};

TEST_F(AdviceTest, RowsCountBusyAndTotalQueuesFreeFirstThenLockedThenFull)
{
    // One busy and one idle builder make 1/2, a free row, which goes first. Three kinds have no
    // building yet and are locked, and march with 0/0 counts as full, not as locked.
    Job(1, WorkerType::BUILDING, true, R"({"b_type":16,"slot":101})");
    Job(2, WorkerType::BUILDING, false);
    EXPECT_EQ(Rows(HelperProxy::GetHelperWorkers()), (std::vector<std::string> { "building 1/2", "research 0/0 L", "train 0/0 L",
                                                          "equipment 0/0 L", "march 0/0 F" }))
        << "no wounded, no trap research: no hospital and no trap row";
    const auto rows = HelperProxy::GetHelperWorkers();
    // The counts stand on a second line under the translated text.
    EXPECT_EQ(rows[0]->desc(), "helper.desc.building\n1/2");
    EXPECT_EQ(rows[1]->desc(), "helper.desc.research") << "locked: no numbers";
    EXPECT_EQ(rows[0]->detail(), "helper.detail.building");
    EXPECT_EQ(rows[0]->icoPath(), "Textures/helper/helper_building");

    // The college unlocks research, but job 3 is raising it, so no research can start. The row
    // becomes 1/1 and moves from the locked group to the full one at the end.
    Building(1, 14, 3, 10);
    Job(3, WorkerType::BUILDING, true, R"({"b_type":14,"slot":10})"); // the college being raised
    EXPECT_EQ(Rows(HelperProxy::GetHelperWorkers()), (std::vector<std::string> { "building 2/3", "train 0/0 L", "equipment 0/0 L",
                                                          "research 1/1 F", "march 0/0 F" }))
        << "a college under upgrade without research is full";
    EXPECT_EQ(Rows(HelperProxy::GetFreeHelperWorkers()), (std::vector<std::string> { "building 2/3" }));
    // One free row and one idle builder (3 less 2 busy): both readings give 1 here.
    EXPECT_EQ(helper->GetAvaliableCount(), 1);
}

TEST_F(AdviceTest, TheConfigurationGivesTheOpenLevelAndTheTipIntervalElseTheDefaults)
{
    // No configuration table is loaded yet, so these are the built-in values.
    EXPECT_EQ(HelperProxy::GetOpenLevel(), 3);
    EXPECT_EQ(HelperProxy::GetAdviserTime(), 120);
    // The same static calls give the new values right after the table is set, so neither number is
    // kept from the first call.
    gds->SetGDSText(GDS::GDS_gameconfig, "ID,NAME,VALUE\n104013,OPEN_HELPER_LEVEL,5\n106005,ADVISER_TIME,45\n");
    EXPECT_EQ(HelperProxy::GetOpenLevel(), 5);
    EXPECT_EQ(HelperProxy::GetAdviserTime(), 45);
}

// Marks what it translates, so a text translated twice shows it.
struct Marking final : II18n {
    // A text translated twice would read "<<key>>", which the echo used elsewhere could not show.
    std::string T(std::string_view key, const std::map<std::string, std::string>&) override { return "<" + std::string(key) + ">"; }
    bool Contain(std::string_view) override { return true; }
};

// The bubble as the HUD carries it, over a frame whose windows the test opens.
class HelperTipTest : public AdviceTest {
protected:
    void SetUp() override
    {
        AdviceTest::SetUp();
        frameObject = engine::SceneObject::Create("frame");
        // The bubble stays hidden while a window is open, so the tests need a frame whose window
        // list they can fill and empty.
        frame = frameObject->AddComponent<ZRFrame>();
        ZR::MVC::Facade::Instance().RegisterMediator(std::make_shared<ZRFrameMediator>(frame));
        // Level 4 matters: it is the LEVEL_BEGIN of one of the tips in the cycle test, which makes
        // that tip go first.
        Building(1, 1, 4, 0); // the castle
        Building(2, 16, 2, 100);
    }
    void TearDown() override
    {
        // The bubble's object goes first, while the frame and the proxies it works with are still
        // there.
        engine::SceneObject::DestroyImmediate(hud);
        engine::SceneObject::DestroyImmediate(frameObject);
        AdviceTest::TearDown();
    }
    void Tips(const std::string& rows)
    {
        // Replaces the whole table, so each call must give all the rows wanted.
        gds->SetGDSText(GDS::GDS_adviser, "ID,LEVEL_BEGIN,LEVEL_OVER,TYPE,BUILDING_TYPE,PRIORITY,TIME,KEY,HELPER_VO_TYPE\n" + rows);
    }
    // The interval starts counting when the bubble is built, so the times stepped in a test are
    // measured from this call.
    std::shared_ptr<HelperTip> Make()
    {
        hud = engine::SceneObject::Create("hud");
        return HelperTemplates::BuildHelperTip(hud);
    }
    // A bubble object that is not there counts as hidden.
    bool Shown() const { return tip->tipObj.Get() && tip->tipObj.Get()->ActiveSelf(); }
    std::string Text() const { return tip->tipLabel.Get()->Text(); }

    std::shared_ptr<engine::SceneObject> frameObject, hud;
    std::shared_ptr<ZRFrame> frame;
    std::shared_ptr<HelperTip> tip;
};

TEST_F(HelperTipTest, TheFirstBubbleComesAfterTheIntervalAndAnOpenWindowSkipsThatTick)
{
    Tips("1,1,10,1,16,1,5,adviser.tip.farm,0\n");
    tip = Make();
    EXPECT_EQ(tip->intervalTime, 120);
    // Times from the start: nothing at 119 s, the bubble at 120.5 s after the tick at 120, and
    // hidden again at 126.5 s.
    app.StepFor(119);
    EXPECT_FALSE(Shown());
    app.StepFor(1.5f);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Text(), "adviser.tip.farm");
    auto bg = tip->tipBg.Get();
    auto label = tip->tipLabel.Get();
    // The background follows the size of the text, with 18 to spare in width and 20 in height.
    EXPECT_EQ(bg->Width(), label->Width() + 18);
    EXPECT_EQ(bg->Height(), label->Height() + 20);
    app.StepFor(6);
    EXPECT_FALSE(Shown()) << "hidden after the tip's 5 s and the reverse tweens";

    frame->windowLib.push_back({ "somewindow", nullptr });
    // This runs to 246.5 s, over the tick at 240. With the window closed, 306.5 s still shows
    // nothing, and only the tick at 360 brings the bubble, seen at 360.5 s.
    app.StepFor(120);
    EXPECT_FALSE(Shown()) << "a window is open: that tick is skipped";
    frame->windowLib.clear();
    app.StepFor(60);
    EXPECT_FALSE(Shown()) << "not delayed either: the next tick comes a whole interval later";
    app.StepFor(54);
    EXPECT_TRUE(Shown());
}

TEST_F(HelperTipTest, TipsAreOnUnlessStoredOff)
{
    Tips("1,1,10,1,16,1,5,adviser.tip.farm,0\n");
    // True means that tips are on, whatever the name suggests. With nothing stored they are on.
    EXPECT_TRUE(HelperTip::TipShut());
    engine::PlayerPrefs::SetInt("adviser_toggle", 0);
    EXPECT_FALSE(HelperTip::TipShut());
    tip = Make();
    // Past the tick at 120 s, which does nothing while the setting is off.
    app.StepFor(121);
    EXPECT_FALSE(Shown());
    // Turned on at 121 s with the same bubble. The tick at 240 s shows a tip, so the setting is
    // read at each tick and not just when the bubble is built.
    engine::PlayerPrefs::SetInt("adviser_toggle", 1);
    app.StepFor(120);
    EXPECT_TRUE(Shown());
}

TEST_F(HelperTipTest, TipsCycleInOrderAndANewSetRestartsTheCycle)
{
    // 3 at the castle's level goes first; then by priority.
    Tips("1,1,10,1,16,2,5,adviser.tip.farm,0\n2,1,10,23,0,1,5,adviser.tip.vip,0\n3,4,10,23,0,9,5,adviser.tip.now,0\n");
    tip = Make();
    std::vector<int32_t> ids;
    // Each call hands out a tip and moves on. Tip 3 goes first in spite of its priority 9, then 2
    // with priority 1, then 1 with priority 2, and the fourth call starts over.
    for (int i = 0; i < 4; ++i)
        ids.push_back(tip->GetTip()->ID);
    EXPECT_EQ(ids, (std::vector<int32_t> { 3, 2, 1, 3 }));

    Job(1, WorkerType::BUILDING, false); // an idle builder: a made tip after the last row
    const auto made = tip->GetTip();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->ID, 3) << "a new set starts at its first tip";
    // One tip of the new set has been handed out, so the next call gives its second.
    EXPECT_EQ(tip->current, 1);
    EXPECT_EQ(tip->GetTip()->ID, 2);
    EXPECT_EQ(tip->GetTip()->ID, 1);
    const auto builder = tip->GetTip();
    // Made tips are numbered on from the table: the last id is 3, so the idle builder's tip gets
    // 4.
    EXPECT_EQ(builder->ID, 4);
    EXPECT_EQ(builder->TYPE, 24);
    // The same priority as the farm tip, yet it comes after it: made tips follow the table's rows.
    EXPECT_EQ(builder->PRIORITY, 2);
    EXPECT_EQ(builder->KEY, "helper.detail.building");
    // The kind of the row the tip was made from: 1 is the building queue.
    EXPECT_EQ(builder->HELPER_VO_TYPE, 1);

    // Skill points change the set again, so the cycle restarts at tip 3. Two points still make a
    // single tip, with id 1 + 1 + 3 = 5.
    player->playerVO->skillPointNormal = 2;
    std::vector<int32_t> withSkill;
    for (int i = 0; i < 5; ++i)
        withSkill.push_back(tip->GetTip()->ID);
    EXPECT_EQ(withSkill, (std::vector<int32_t> { 3, 2, 1, 4, 5 })) << "skill points: free count + 1 + the last id, priority 3";
}

TEST_F(HelperTipTest, AQueueTipIsShownAsItStandsAndNoTipLeavesTheBubbleHidden)
{
    // Takes the place of the echo installed in SetUp, before the bubble is built.
    Service<II18n>::Install(std::make_shared<Marking>());
    tip = Make();
    // The table has no rows and no queue is idle, so there is nothing to show, and asking for a
    // tip must leave the bubble hidden.
    tip->ShowTip();
    EXPECT_FALSE(Shown()) << "no tip at all";
    Job(1, WorkerType::BUILDING, false);
    tip->ShowTip();
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Text(), "<helper.detail.building>") << "translated once, by the row";
}

// The panel built from its template, filled by its mediator.
class HelperPanelTest : public AdviceTest {
protected:
    void SetUp() override
    {
        AdviceTest::SetUp();
        // The template can only be loaded by its path once it is registered.
        HelperTemplates::Register();
        auto tmpl = engine::Resources::LoadTemplate("Prefabs/UI/Content/help_content");
        // A failed ASSERT here ends the set-up, and the test body is then not run, so the tests
        // can use the view without checking it.
        ASSERT_TRUE(tmpl);
        page = engine::SceneObject::Instantiate(*tmpl);
        view = page->GetComponent<HelperView>();
        ASSERT_TRUE(view);
    }
    void TearDown() override
    {
        engine::SceneObject::DestroyImmediate(page);
        AdviceTest::TearDown();
    }
    // A row made by hand, so that the panel can be tested without a city behind it.
    static ZRView::HelperVOPtr Row(int32_t type, int32_t busy, int32_t total, bool locked = false)
    {
        auto vo = std::make_shared<ZRView::HelperVO>();
        vo->type = type;
        vo->busyCount = busy;
        vo->totalCount = total;
        vo->isLock = locked;
        return vo;
    }

    std::shared_ptr<engine::SceneObject> page;
    std::shared_ptr<HelperView> view;
};

TEST_F(HelperPanelTest, TheSumsShowAsARatioAndABarAndFullOrLockedRowsHaveNoButton)
{
    EXPECT_EQ(view->helperDesc.Get()->Text(), "dialog.helper.desc");
    // The locked row counts in the sums too: busy 1 + 2 + 0 = 3, total 2 + 2 + 5 = 9, which gives
    // "3/9" and a bar at one third.
    view->UpdateData({ Row(1, 1, 2), Row(4, 2, 2), Row(2, 0, 5, true) });
    EXPECT_EQ(view->helperRatio.Get()->Text(), "3/9");
    EXPECT_NEAR(view->buffPercent.Get()->Value(), 1.0f / 3.0f, 1e-5);
    auto list = view->listView.Get();
    std::vector<std::string> rows;
    for (int i = 0; i < 3; ++i) {
        // Rows are asked for by index, as the list itself would do, so no frame has to be drawn.
        auto row = std::dynamic_pointer_cast<HelperViewItem>(view->GetItem(*list, i));
        ASSERT_TRUE(row);
        const bool button = row->btnGoto.Get()->Object()->ActiveSelf();
        const bool tips = row->lblTips.Get()->Object()->ActiveSelf();
        // A row's text, then "[go]" if its button shows, then the hint if that shows. A full or a
        // locked row has a hint in place of the button, and the locked one has no counts.
        rows.push_back(row->lblBodyDesc.Get()->Text() + (button ? " [go]" : "") + (tips ? " " + row->lblTips.Get()->Text() : ""));
    }
    EXPECT_EQ(rows, (std::vector<std::string> { "helper.desc.building\n1/2 [go]", "helper.desc.march\n2/2 dialog.helper.max",
                        "helper.desc.research dialog.helper.lock" }));
    // With a total of 0 the share must not be computed by division: 0/0 is no number and would
    // fail the comparison with 0 below.
    view->UpdateData({});
    EXPECT_EQ(view->helperRatio.Get()->Text(), "0/0");
    EXPECT_EQ(view->buffPercent.Get()->Value(), 0.0f) << "no queue: an empty bar";
}

TEST_F(HelperPanelTest, ARowsGoClosesThePanelAndLeadsToTheQueue)
{
    auto mediator = std::make_shared<HelperViewMediator>(view);
    ZR::MVC::Facade::Instance().RegisterMediator(mediator);
    Job(1, WorkerType::BUILDING, false);
    // Fills the panel from the city. With no wounded and no trap research there are five rows, and
    // the building row is first because it has an idle builder.
    mediator->OnCreate({});
    ASSERT_EQ(view->helpList.size(), 5u);
    // The base fixture has no toaster proxy. It is added here because the "go" below ends in a
    // toast.
    ZR::MVC::Facade::Instance().RegisterProxy(std::make_shared<ToasterProxy>());
    auto watch = std::make_shared<gametest::Toasts>();
    ZR::MVC::Facade::Instance().RegisterMediator(watch);
    ASSERT_TRUE(view->GotoHandler);
    // No building was added in this test, so the idle builder has nothing to raise, and the single
    // toast shows that the tap reached the adviser.
    view->Goto(view->helpList[0]);
    EXPECT_EQ(watch->shown.size(), 1u) << "no building to raise: the toast";
    // The view outlives its mediator here, so a handler left in place would still point to the
    // removed one.
    ZR::MVC::Facade::Instance().RemoveMediator(HelperViewMediator::NAME);
    EXPECT_FALSE(view->GotoHandler) << "off on removal";
}

}
