// The building information dialog: its title, picture, tips, level bar and job bar, the
// demolish flow with and without a free building queue, the switch to the level table
// and the refresh on a resource change.
#include "core/utils/Formatter.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UITexture.h"
#include "game/city/BuildInfoEffect.h"
#include "game/city/WorkerSpeedAndCancelBar.h"
#include "game/items/QuickShop.h"
#include "game/items/QuickShopMediator.h"
#include "tests/game/city/BuildInfoFixture.h"
#include "ui/alert/ZRAlert.h"
#include <algorithm>

namespace citytest {
namespace {

// Seeds buildings and jobs into the city, opens the information window for one building and reads
// the widgets of the page that comes back. Level rows and texts have to be in place before the
// page opens. Jobs, the quick window and the recorded hides last through a whole test, so a test
// that loops over cases clears what its next case depends on. The outcome of a tap or an answer is
// read from the requests, the hides and the pages then shown.
constexpr int32_t CASTLE = 1, WALLS = 2, FARM = 16, QUARRY = 18;

class BuildInfoDialogTest : public BuildInfoTest {
public:
    void SetUp() override
    {
        BuildInfoTest::SetUp();
        std::string rows;
        // Thirty castle rows make 30 the castle's highest level, the figure its level bar divides
        // by. The number stored in a castle row is the level itself, so the effect text tells
        // which row was read.
        for (int32_t level = 1; level <= 30; ++level)
            rows += LevelRow(CASTLE, level, { { { 701006, level } } });
        Levels(rows + LevelRow(FARM, 1, { { { 201201, 100 } } }) + LevelRow(QUARRY, 1, { { { 201301, 100 } } }));
        ZR::I18N::I18n::Init({ { "building.castle.desc", "The seat of the lord." }, { "building.castle.tips", "Raise it first." },
            { "building.farm.desc", "Grows food." }, { "building.farm.tips", "" }, { "building.quarry.desc", "Cuts stone." },
            { "building.quarry.tips", "" } });
    }
    std::shared_ptr<QuickShopMediator> Shop() const
    {
        return std::dynamic_pointer_cast<QuickShopMediator>(ZR::MVC::Facade::Instance().RetrieveMediator(QuickShopMediator::NAME));
    }
};

TEST_F(BuildInfoDialogTest, ACastleShowsItsPictureTipsAndLevelAgainstTheHighest)
{
    auto page = OpenInfo(Place(11, CASTLE, 12, 0));
    ASSERT_TRUE(page);
    EXPECT_EQ(Title(WindowID::BUILDING_INFO), "building.castle.name common.lv12");
    const auto* picture = page->ico.Get().get();
    EXPECT_EQ(picture->Width(), 460);
    EXPECT_EQ(picture->Height(), 460);
    EXPECT_EQ(Text(page->lblDesc), "The seat of the lord.");
    EXPECT_EQ(Text(page->lblTips), "Raise it first.");
    EXPECT_TRUE(Shown(page->lblTips));
    EXPECT_EQ(Text(page->lblTipsName), "common.tips:");
    EXPECT_EQ(Text(page->lblDestory), "common.destory");
    EXPECT_EQ(Text(page->labelbusy), "common.busy");
    // Level 12 against the 30 castle rows gives 12 / 30 = 0.4.
    EXPECT_FLOAT_EQ(page->slider.Get()->Value(), 0.4f);
    EXPECT_EQ(Text(page->lblLevel), "12/30");
    EXPECT_FALSE(Shown(page->btnDestory));
    EXPECT_FALSE(Shown(page->labelbusy));
    EXPECT_EQ(Text(page->effect.Get()->template0Titles[0]), "effect.alliance_help_count: 12") << "the effect panel shows the castle";

    auto top = Place(12, CASTLE, 30, 0);
    page = OpenInfo(top);
    EXPECT_EQ(Text(page->lblLevel), "common.maxlevel");
    EXPECT_FLOAT_EQ(page->slider.Get()->Value(), 1.f);
}

TEST_F(BuildInfoDialogTest, WallsAreSizedAndLoweredAndEmptyTipsHideTheirHeading)
{
    Levels(LevelRow(WALLS, 1, {}) + LevelRow(FARM, 1, {}));
    ZR::I18N::I18n::Init({ { "building.walls.tips", "Hold the gate." }, { "building.farm.tips", "" } });
    auto page = OpenInfo(Place(13, WALLS, 3, 0));
    ASSERT_TRUE(page);
    EXPECT_EQ(page->ico.Get()->Width(), 364);
    EXPECT_EQ(page->ico.Get()->Height(), 354);
    EXPECT_FLOAT_EQ(page->ico.Get()->Object()->LocalPosition().y, -184);
    EXPECT_TRUE(Shown(page->lblTips));

    page = OpenInfo(Place(14, FARM, 3, 100));
    EXPECT_FALSE(Shown(page->lblTips));
    EXPECT_FALSE(Shown(page->lblTipsName));
}

TEST_F(BuildInfoDialogTest, DataThatIsNoBuildingOpensNothing)
{
    // The window's data can hold any type, and here a string arrives where a building pointer is
    // expected. The page object still comes up, with its labels unfilled.
    auto page = Open<BuildInfo>(WindowID::BUILDING_INFO, ContentID::BUILDING_INFO, std::string("farm"));
    ASSERT_TRUE(page);
    EXPECT_EQ(Text(page->lblDesc), "");
    EXPECT_EQ(Title(WindowID::BUILDING_INFO), "");
}

TEST_F(BuildInfoDialogTest, TheDemolishButtonAndTheBusyMarkFollowTheTypeTheQueuesAndTheJobOnTheBuilding)
{
    // The last four flags are the expected visibility of the demolish button, the busy label, the
    // job bar and the description, in that order.
    struct Case {
        const char* name;
        int32_t type, slot;
        std::vector<std::pair<int32_t, bool>> jobs; // slot, busy
        bool destroy, busy, bar, desc;
    };
    // Two running jobs use up the building queues, while an idle one leaves a queue free. A job
    // belongs to the building whose slot it names: one on slot 100 is the farm's own and puts the
    // bar in place of the button and the description.
    const Case cases[] = {
        { "a castle: never", CASTLE, 0, {}, false, false, false, true },
        { "a farm, a free queue", FARM, 100, {}, true, false, false, true },
        { "a farm, an idle queue", FARM, 100, { { 101, false } }, true, false, false, true },
        { "a farm while both queues are busy elsewhere", FARM, 100, { { 101, true }, { 102, true } }, true, true, false, true },
        { "a farm with its own upgrade running", FARM, 100, { { 100, true } }, false, false, true, false },
        { "a castle while the queues are busy", CASTLE, 0, { { 101, true }, { 102, true } }, false, false, false, true },
    };
    // One counter numbers jobs and buildings alike and keeps rising, since the buildings of
    // earlier cases are not removed: the first castle gets 21, the next farm 22, then the idle job
    // 23 and its farm 24.
    int64_t id = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        city->City.workers.clear();
        for (const auto& [slot, busy] : c.jobs)
            Job(++id, slot, 600, busy);
        auto page = OpenInfo(Place(++id, c.type, 3, c.slot));
        ASSERT_TRUE(page);
        EXPECT_EQ(Shown(page->btnDestory), c.destroy);
        EXPECT_EQ(Shown(page->labelbusy), c.busy);
        EXPECT_EQ(Shown(page->workerBar), c.bar);
        EXPECT_EQ(Shown(page->lblDesc), c.desc);
        // The page goes away before the next round clears the jobs, so it is not on screen when
        // the job it shows is removed.
        ZRFrameManager::Instance()->Hide(std::string(WindowID::BUILDING_INFO));
        app.Step();
    }
}

TEST_F(BuildInfoDialogTest, TheJobBarIsMadeOnceShowsTheJobAndClosesTheWindowWhenItEnds)
{
    Job(31, 100, 5);
    auto farm = Place(32, FARM, 3, 100);
    auto page = OpenInfo(farm);
    ASSERT_TRUE(page);
    auto bar = page->workerBar.Get();
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->Object()->Parent(), page->workerContent.Get().get());
    EXPECT_EQ(bar->worker, city->City.workers.back());
    EXPECT_EQ(Text(bar->lblTime), Formatter::FormatTime(bar->worker->Lefttime(), false));
    EXPECT_GT(bar->worker->Lefttime(), 0);

    DefaultNotication::Send(DefaultNotication::RESOURCE_CHANGE);
    EXPECT_EQ(page->workerBar.Get(), bar) << "refreshed, not made again";

    // The clock now stands at the job's end, so no time is left. Five frames of 0.25 add 1.25
    // seconds of frame time in which the bar can notice this and have the window closed.
    Settings::SetServerTime(NOW + 5);
    app.GetClock().SetFrameLength(0.25);
    for (int i = 0; i < 5; ++i)
        app.Step();
    app.GetClock().SetFrameLength(0);
    EXPECT_FALSE(frame->GetWindow(WindowID::BUILDING_INFO) && frame->GetWindow(WindowID::BUILDING_INFO)->isShow) << "auto close";
}

TEST_F(BuildInfoDialogTest, DemolishAsksFirstThenSendsWithJobIdZeroOrOpensTheQuickShopForTheBusyJob)
{
    // confirm is the answer given to the alert; the flags after it say whether a demolish request
    // goes out, whether the quick shop opens and whether the window is asked to hide.
    struct Case {
        const char* name;
        std::vector<int32_t> busySlots;
        bool confirm;
        bool sent, shop, closed;
    };
    const Case cases[] = {
        { "a free queue, confirmed", {}, true, true, false, true },
        { "a free queue, cancelled", {}, false, false, false, false },
        { "every queue busy, confirmed", { 101, 102 }, true, false, true, false },
        { "every queue busy, cancelled", { 101, 102 }, false, false, false, false },
    };
    int64_t id = 40;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        city->City.workers.clear();
        // The quick window lasts from case to case, so the shop opened in the third could
        // otherwise still be there when the fourth expects none.
        quick->forceHide();
        for (int32_t slot : c.busySlots)
            Job(++id, slot, 600 + slot);
        const auto quarry = Place(++id, QUARRY, 3, 103);
        auto page = OpenInfo(quarry);
        ASSERT_TRUE(page);
        // Opening the page hides the window first, so the records are emptied here and then hold
        // what follows from the tap and the answer.
        journal->lines.clear();
        hides->ids.clear();
        server.ClearReceived();
        engine::UICamera::Notify(page->btnDestory.Get()->Object(), "OnClick");
        app.Step();
        auto alert = Alert();
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->desc, "confirm.notice.building.destory");
        EXPECT_EQ(alert->title, "");
        EXPECT_EQ(alert->flag, 6);
        EXPECT_EQ(alert->confirmLabel, "common.yes");
        EXPECT_EQ(alert->cancelLabel, "common.no");
        EXPECT_EQ(alert->alignment, ZRAlert::ALIGN_CENTER);
        // The queue frees up after the tap: the job taken at the tap still counts.
        const auto busy = city->GetBusyBuildWorker();
        // A page that looked for a free queue again after the answer would now find one and send
        // the request in the third case, where none is expected.
        city->City.workers.clear();
        Answer(c.confirm);

        EXPECT_EQ(Body(DESTRUCT), c.sent ? R"({"city_id":2001,"building_id":)" + std::to_string(quarry->id) + R"(,"jw_id":0})" : "none");
        auto shop = Shop();
        // The trailing test of busy keeps two null pointers from counting as a match when no queue
        // was busy.
        EXPECT_EQ(shop && quick->subContent && shop->quickshopVO && shop->quickshopVO->busyWorker == busy && busy, c.shop);
        if (c.shop) {
            const auto& vo = *shop->quickshopVO;
            EXPECT_EQ(vo.needFood + vo.needWood + vo.needStone + vo.needOre, 0);
            EXPECT_EQ(vo.itemId + vo.itemId2, 0);
            EXPECT_FALSE(vo.callback);
        }
        // Counted before the Hide below, which would blur the result.
        EXPECT_EQ(std::count(hides->ids.begin(), hides->ids.end(), std::string(WindowID::BUILDING_INFO)), c.closed ? 1 : 0);
        ZRFrameManager::Instance()->Hide(std::string(WindowID::BUILDING_INFO));
        app.Step();
    }
}

TEST_F(BuildInfoDialogTest, MoreInformationSwitchesToTheLevelTableAndBackKeepsThePage)
{
    auto farm = Place(51, FARM, 1, 100);
    auto page = OpenInfo(farm);
    ASSERT_TRUE(page);
    engine::UICamera::Notify(page->Object()->Find("body/btnInfo").get(), "OnClick");
    app.Step();
    auto window = frame->GetWindow(WindowID::BUILDING_INFO);
    EXPECT_EQ(window->CurrentContentId(), ContentID::BUILDING_INFO_DETAILS);
    auto table = std::dynamic_pointer_cast<BuildInfoDetails>(window->getCurrentContent());
    ASSERT_TRUE(table);
    EXPECT_EQ(table->buildVO, farm);
    EXPECT_EQ(Title(WindowID::BUILDING_INFO), "building.farm.name common.lv1");
    window->OnBack();
    app.Step();
    // Compared by pointer: going back returns the earlier page object, not a new one.
    EXPECT_EQ(window->getCurrentContent(), page);
}

TEST_F(BuildInfoDialogTest, AResourceChangeFillsTheShownPageAgain)
{
    auto farm = Place(61, FARM, 1, 100);
    auto page = OpenInfo(farm);
    ASSERT_TRUE(page);
    EXPECT_FALSE(Shown(page->labelbusy));
    // Slots 101 and 102 take up both queues without touching the farm on 100.
    Job(62, 101, 600);
    Job(63, 102, 600);
    DefaultNotication::Send(DefaultNotication::RESOURCE_CHANGE);
    EXPECT_TRUE(Shown(page->labelbusy));
}

}
}
