// The get-and-use window in the quick window: its layout by the number of candidates, the
// pick and highlight, the use requests and the closing rule, the gem destroy, the rows that
// follow the inventory and the mediator's job and march closing.
#include "content/GDSManager.h"
#include "content/LanguageManager.h"
#include "content/tables/GDS.h"
#include "core/time/Settings.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "game/city/Worker.h"
#include "game/city/WorkerNotication.h"
#include "game/items/GetAndUseItem.h"
#include "game/items/GetAndUseItemData.h"
#include "game/items/GetAndUseItemWindow.h"
#include "game/items/ItemDialogTemplates.h"
#include "game/items/ItemProxy.h"
#include "game/march/UpdateMarchLineNotication.h"
#include "game/war/RallyAttackLockedItem.h"
#include "game/quest/TutorialHighlightTargetMarker.h"
#include "engine/ui/UIToggle.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"
#include "tests/game/items/ItemWindowFixture.h"
#include "tests/ui/FrameFixture.h"
#include "ui/alert/ZRAlert.h"
#include "ui/list/ZRListView.h"
#include "ui/popup/QuickWindow.h"

namespace {

// 301-304 stamina items (the window stays), 201 a march speed-up, 200 a teleport, 441 a gem
// removal item; 309 is held only, never sold.
constexpr const char* ITEMS = "ID,TYPE,VALUE,NAME,ICON_NAME,ICON_BG,ORG,STORE,ALLIANCE,UNLOCK,USEABLE,MULTI,LINK,LINK_NUM,HIDE\n"
                              "301,203,10,item.s1,icon_s,,,,,0,1,0,,0,0\n"
                              "302,203,20,item.s2,icon_s,,,,,0,1,0,,0,0\n"
                              "303,203,30,item.s3,icon_s,,,,,0,1,0,,0,0\n"
                              "304,203,40,item.s4,icon_s,,,,,0,1,0,,0,0\n"
                              "309,203,50,item.s9,icon_s,,,,,0,1,0,,0,0\n"
                              "350,203,50,item.locked,icon_s,,,,,9,1,0,,0,0\n"
                              "201,201,50,item.march,icon_m,,,,,0,1,0,,0,0\n"
                              "200,200,0,item.teleport,icon_t,,,,,0,1,0,,0,0\n"
                              "441,4401,0,item.remove,icon_r,,,,,0,1,0,,0,0\n"
                              "442,4402,0,item.socket,icon_r,,,,,0,1,0,,0,0\n"
                              "40601,406,0,item.warrant,icon_w,,,,,0,1,0,,0,0\n"
                              "40602,406,0,item.dominion,icon_w,,,,,0,1,0,,0,0\n";
// 309 and 442 have no row here, so they can be offered only while held. 350 is sold, but its
// unlock level of 9 keeps it out of the window. The fifth column is the price shown on the buy
// button, 100 for item 301.
constexpr const char* STORE = "TAB,ID,ORDER,ORG_PRICE,STORE_PRICE,HOT_NUM\n"
                              "1,301,1,100,100,0\n1,302,2,200,200,0\n1,303,3,300,300,0\n1,304,4,400,400,0\n1,350,5,1,1,0\n"
                              "1,201,6,500,500,0\n1,200,7,600,600,0\n1,441,8,700,700,0\n1,40601,9,1,1,0\n1,40602,10,1,1,0\n";

using Window = GetAndUseItemWindow;

// Runs the real window inside the quick window and records what its callbacks report. The counters
// and the pick list grow over a whole test, so a test that opens several windows compares against
// an earlier value.
class GetAndUseItemWindowTest : public itemdialogtest::ItemWindowTest {
protected:
    GetAndUseItemWindowTest() : ItemWindowTest(ITEMS, STORE) { }
    // Hides the previous window and steps the application before showing the next, so the content
    // returned belongs to this request. The second step lets the new content be built. The result
    // is null when the content is of another class, so callers assert it first.
    std::shared_ptr<Window> Open(std::vector<int32_t> ids, std::any target = {}, std::string title = "")
    {
        quick->forceHide();
        app.Step();
        // The three callbacks go in the order success, error, pick. They capture the fixture,
        // which outlives the windows a test opens.
        auto data = std::make_shared<GetAndUseItemData>(std::move(ids), std::move(target), std::move(title), [this] { ++succeeded; },
            [this] { ++failed; }, [this](int32_t id) { picked.push_back(id); });
        quick->Show("getanduse_item_content", data);
        app.Step();
        return std::dynamic_pointer_cast<Window>(quick->subContent);
    }
    static engine::Vector3 At(const engine::Component* widget) { return widget->Object()->LocalPosition(); }
    // Reads the data behind the list and not the row widgets, so it gives the order of the
    // candidates even where a row is scrolled out of view. The unchecked cast relies on the window
    // putting nothing but item records there.
    static std::vector<int32_t> Rows(const Window& window)
    {
        std::vector<int32_t> ids;
        for (const auto& r : window.datas)
            ids.push_back(std::static_pointer_cast<ZRClient::ItemVO>(r)->id());
        return ids;
    }
    // Builds an hour-long job placed around the current server time. With 10 seconds left it
    // started 3590 seconds ago, so the start, end and duration agree. Zero seconds gives a job
    // that ends right now.
    static std::shared_ptr<ZRClient::Worker> Job(int64_t id, int32_t secondsLeft)
    {
        auto job = std::make_shared<ZRClient::Worker>();
        job->id = id;
        job->end_time = Settings::ServerTime() + secondsLeft;
        job->start_time = job->end_time - 3600;
        job->resDuration = 3600;
        return job;
    }
    // Sends the click through the UI camera as a real tap would arrive, so the button's own wiring
    // is tested along with the handler behind it.
    void Click(const std::shared_ptr<engine::UIButton>& button) { engine::UICamera::Notify(button->Object(), "OnClick"); }

    int succeeded { 0 };
    int failed { 0 };
    std::vector<int32_t> picked;
};

}

TEST_F(GetAndUseItemWindowTest, TheLayoutFollowsTheNumberOfCandidates)
{
    // Widths and positions are what the window must show after opening; dragging says whether the
    // list may be scrolled, which starts at four rows.
    struct Case {
        std::vector<int32_t> ids;
        bool rtl;
        int titleWidth;
        engine::Vector3 title;
        engine::Vector3 use;
        int sliderBack;
        bool dragging;
    };
    // Right-to-left moves the title by half its width, rounded down: 558 gives 279 for one row and
    // 297 gives 148 for four. The width stays that of the left-to-right layout with the same
    // number of rows.
    const Case cases[] = {
        { { 301 }, false, 558, { 153, -38, 0 }, { 839, -97, 0 }, 274, false },
        { { 301, 350 }, false, 558, { 153, -38, 0 }, { 839, -97, 0 }, 274, false }, // the locked one is not offered
        { { 301, 302 }, false, 450, { 279, -38, 0 }, { 839, -97, 0 }, 274, false },
        { { 301, 302, 303 }, false, 321, { 409, -38, 0 }, { 839, -97, 0 }, 254, false },
        // Above three rows: 24 narrower and 24 further right; y from the one-row table while
        // the slider is hidden.
        { { 301, 302, 303, 304 }, false, 297, { 433, -38, 0 }, { 839, -97, 0 }, 254, true },
        { { 301 }, true, 558, { 153 + 279, -38, 0 }, { 839, -97, 0 }, 274, false },
        { { 301, 302, 303, 304 }, true, 297, { 433 + 148, -38, 0 }, { 839, -97, 0 }, 254, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.ids) + (c.rtl ? " rtl" : ""));
        // The language is set before the window opens, because the layout is worked out while
        // opening.
        LanguageManager::SetCurrentLanguage(c.rtl ? LanguageConstants::ar : LanguageConstants::en);
        auto window = Open(c.ids);
        ASSERT_TRUE(window);
        const auto title = window->titleText.Get();
        EXPECT_EQ(title->Width(), c.titleWidth);
        EXPECT_EQ(At(title.get()), c.title);
        EXPECT_EQ(At(window->use.Get().get()), c.use);
        EXPECT_EQ(At(window->getUse.Get().get()), c.use);
        EXPECT_EQ(window->countSlider.Get()->Background.Get()->Width(), c.sliderBack);
        EXPECT_FALSE(Shown(window->countSlider.Get().get())) << "the count controls always hide";
        EXPECT_FALSE(Shown(window->countInput.Get().get()));
        EXPECT_EQ(window->isDrag, c.dragging);
        EXPECT_EQ(window->currentItemID, 301);
        EXPECT_EQ(title->Text(), ItemProxy::getItemDesc(301));
        EXPECT_FALSE(Shown(window->other.Get().get()));
        // The highlight: none with one row, the picked row otherwise.
        const auto first = window->VisibleRow(301);
        ASSERT_TRUE(first);
        // The count is taken from the rows and not from the request: 301 with the locked 350 names
        // two ids but gives one row, so no highlight is expected.
        EXPECT_EQ(first->select.Get()->ActiveSelf(), Rows(*window).size() > 1);
        EXPECT_EQ(first->_ico.Get()->Object()->LocalScale().x, c.rtl ? -1 : 1);
    }
}

TEST_F(GetAndUseItemWindowTest, PickingRewritesTitlePriceAndButtons)
{
    // Holding 302 but not 301 gives one row of each kind, so a single tap switches between buying
    // and using. The count of 1200 also shows the thousands separator on the row.
    items->SeedPlayerItem(302, 1200);
    auto window = Open({ 301, 302 }, {}, "");
    ASSERT_TRUE(window);
    // Opening already reports the first row as picked, so a caller must expect its pick callback
    // before the player has touched anything.
    EXPECT_EQ(picked, (std::vector<int32_t> { 301 }));
    EXPECT_TRUE(Shown(window->getUse.Get().get())) << "301 is not held";
    EXPECT_FALSE(Shown(window->use.Get().get()));
    EXPECT_TRUE(window->gold.Get()->ActiveSelf());
    EXPECT_EQ(window->goldNumber.Get()->Text(), "100");
    EXPECT_EQ(window->useText.Get()->Text(), "common.use");
    EXPECT_EQ(window->getUseText.Get()->Text(), "common.buyanduse");
    EXPECT_EQ(window->VisibleRow(302)->number.Get()->Text(), "1,200");
    EXPECT_FALSE(window->VisibleRow(301)->number.Get()->Object()->ActiveSelf());

    engine::UICamera::Notify(window->VisibleRow(302)->Object(), "OnClick");
    EXPECT_EQ(picked, (std::vector<int32_t> { 301, 302 }));
    EXPECT_EQ(window->currentItemID, 302);
    // The id that was left is kept beside the new one, and the highlight has to move from the one
    // row to the other.
    EXPECT_EQ(window->preItemID, 301);
    EXPECT_TRUE(Shown(window->use.Get().get()));
    EXPECT_FALSE(Shown(window->getUse.Get().get()));
    EXPECT_FALSE(window->gold.Get()->ActiveSelf());
    EXPECT_EQ(window->titleText.Get()->Text(), ItemProxy::getItemDesc(302));
    EXPECT_FALSE(window->VisibleRow(301)->select.Get()->ActiveSelf());
    EXPECT_TRUE(window->VisibleRow(302)->select.Get()->ActiveSelf());

    // A title in the request wins over the description; a tap that is no id is ignored.
    window = Open({ 301 }, {}, "Pick one");
    ASSERT_TRUE(window);
    EXPECT_EQ(window->titleText.Get()->Text(), "Pick one");
    LogCapture log;
    // The text starts with digits, so a lenient parse would read 30 and change the pick. The whole
    // text has to be a number.
    window->clickItem("30x");
    EXPECT_EQ(window->currentItemID, 301);
}

TEST_F(GetAndUseItemWindowTest, UseAndBuyAndUseAskTheProxyCloseByTheItemTypeAndARefusalGivesTheButtonBack)
{
    // All three are held, so the use button is the one on show. The purchase case therefore calls
    // its handler directly instead of clicking a hidden button.
    items->SeedPlayerItem(201, 3);
    items->SeedPlayerItem(301, 3);
    items->SeedPlayerItem(442, 3);
    struct Case {
        const char* name;
        int32_t item;
        int32_t left; // of the target job; -1 no job
        bool buy;
        bool stays;
    };
    // No request catalogue here, and the purchase lacks the gold: every press is refused at
    // once, which runs the error callback and, where the window stays, enables the button.
    const Case cases[] = {
        { "march speed-up, 10 s left", 201, 10, false, true },
        { "march speed-up, 5 s left", 201, 5, true, true },
        { "march speed-up, 4 s left", 201, 4, false, false },
        { "march speed-up, 3 s left", 201, 3, false, false },
        { "march speed-up without a job", 201, -1, false, false },
        { "stamina stays", 301, -1, false, true },
        { "a socket item closes before the reply", 442, -1, false, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Left empty when there is no job, so the proxy must then report no target object. An any
        // holding a null job would still count as having a value.
        std::any target;
        if (c.left >= 0)
            target = Job(7, c.left);
        auto window = Open({ c.item }, target);
        ASSERT_TRUE(window);
        // The failure counter is shared by all cases, so the difference is compared and not the
        // total.
        const int failedBefore = failed;
        // Taking the button before the press keeps the widget alive, so its state can still be
        // read after the window has closed.
        const auto button = c.buy ? window->getUse.Get() : window->use.Get();
        if (c.buy)
            window->onClickGetUse();
        else
            Click(button);
        app.Step();
        // The proxy still holds the refused request, so what was asked for can be read back: one
        // piece of the item, whether it was to be bought, and that it was to be used.
        EXPECT_EQ(items->currentItemID(), c.item);
        EXPECT_EQ(items->currCount(), 1);
        EXPECT_EQ(items->isBuy(), c.buy);
        EXPECT_TRUE(items->isUse());
        EXPECT_EQ(items->currObj().has_value(), c.left >= 0);
        // In a window that closes, the button stays disabled as the press left it. It is given
        // back only where the player can press again.
        EXPECT_EQ(button->IsEnabled(), c.stays);
        // Exactly one more failure is expected in each case, also where the window closed before
        // the refusal came.
        EXPECT_EQ(failed, failedBefore + 1);
        EXPECT_EQ(quick->IsShowUI(), c.stays);
    }
}

TEST_F(GetAndUseItemWindowTest, AGemRemovalItemTurnsTheExtraButtonIntoTheRedDestroy)
{
    // 441 stands first and so is the picked item; the extra button takes its type 4401 from that
    // item's row. The numbers are the target handed through for the gem.
    auto window = Open({ 441, 301 }, std::vector<int64_t> { 77, 2 });
    ASSERT_TRUE(window);
    EXPECT_EQ(window->otherType, 4401);
    const auto other = window->other.Get();
    EXPECT_TRUE(Shown(other.get()));
    EXPECT_EQ(other->NormalSprite(), "common_red_btn");
    EXPECT_EQ(window->otherText.Get()->Text(), "common.destory");
    // The extra button needs room, so both use buttons sit 47 lower than the -97 of the usual
    // layout. The two share a place because just one of them is shown at a time.
    EXPECT_EQ(At(window->use.Get().get()).y, -144);
    EXPECT_EQ(At(window->getUse.Get().get()).y, -144);

    // The press opens a question and destroys nothing yet. The step lets the frame build the alert
    // before the test looks for it.
    Click(other);
    app.Step();
    auto alert = frame->GetWindow("alert");
    ASSERT_TRUE(alert);
    auto page = std::dynamic_pointer_cast<ZRAlert>(alert->getCurrentContent());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->vo->desc, "alert.warning.destroy.gem");
    EXPECT_EQ(page->vo->title, "common.notice");
    EXPECT_EQ(page->vo->flag, ZRClient::AlertVO::CONFIRM_BIT | ZRClient::AlertVO::CANCEL_BIT);
    EXPECT_EQ(page->vo->level, ZRClient::ALERT_LEVEL::NOTICE);
    EXPECT_EQ(page->vo->alignment, ZRAlert::ALIGN_CENTER);
    EXPECT_TRUE(quick->IsShowUI()) << "closing waits for the answer";
    page->OnOK();
    app.Step();
    EXPECT_FALSE(quick->IsShowUI()) << "a removal item is no staying type";
}

TEST_F(GetAndUseItemWindowTest, RowsLeaveAndReturnWithTheInventory)
{
    // The three candidates cover the ways to be offered: 301 is held and sold, 309 is held only,
    // 302 is sold only. The rows keep the order of the request, not of the ids.
    items->SeedPlayerItem(309, 2);
    items->SeedPlayerItem(301, 1);
    auto window = Open({ 301, 309, 302 });
    ASSERT_TRUE(window);
    EXPECT_EQ(Rows(*window), (std::vector<int32_t> { 301, 309, 302 }));
    EXPECT_TRUE(Shown(window->use.Get().get()));
    for (int32_t id : { 301, 309, 302 }) {
        auto marker = window->VisibleRow(id)->ObjectPtr()->GetComponent<TutorialHighlightTargetMarker>();
        ASSERT_TRUE(marker);
        EXPECT_EQ(marker->ID, "SpeedupItem_" + std::to_string(id)) << "the tutorial finds a row by its item";
    }

    // The picked item used up but still sold: the row stays, its count hides, buy-and-use.
    items->SeedPlayerItem(301, 0);
    EXPECT_EQ(Rows(*window), (std::vector<int32_t> { 301, 309, 302 }));
    EXPECT_FALSE(window->VisibleRow(301)->number.Get()->Object()->ActiveSelf());
    EXPECT_TRUE(Shown(window->getUse.Get().get()));
    EXPECT_FALSE(Shown(window->use.Get().get()));

    // Held only and used up: the row goes and the first row is picked again.
    engine::UICamera::Notify(window->VisibleRow(309)->Object(), "OnClick");
    // 309 was tapped just before, so it is the picked row that goes. No step is needed before the
    // checks, since the window follows the inventory within the seeding call.
    items->SeedPlayerItem(309, 0);
    EXPECT_EQ(Rows(*window), (std::vector<int32_t> { 301, 302 }));
    EXPECT_EQ(window->currentItemID, 301);
    // Two rows are left, so the title must have gone from the three-row width of 321 to 450. The
    // layout is worked out again whenever the number of rows changes.
    EXPECT_EQ(window->titleText.Get()->Width(), 450);

    // Back in the inventory: appended.
    items->SeedPlayerItem(309, 4);
    // The returning row goes to the end and not back to its middle place in the request.
    EXPECT_EQ(Rows(*window), (std::vector<int32_t> { 301, 302, 309 }));
    EXPECT_EQ(window->VisibleRow(309)->number.Get()->Text(), "4");
    // Ids the request did not name change nothing.
    items->SeedPlayerItem(303, 4);
    EXPECT_EQ(Rows(*window), (std::vector<int32_t> { 301, 302, 309 }));
    EXPECT_TRUE(quick->IsShowUI());

    // The last row gone: the window closes.
    window = Open({ 309 });
    ASSERT_TRUE(window);
    items->SeedPlayerItem(309, 0);
    // Closing takes effect with the next step of the application, unlike the change of the rows.
    app.Step();
    EXPECT_TRUE(window->datas.empty());
    EXPECT_FALSE(quick->IsShowUI());
}

TEST_F(GetAndUseItemWindowTest, TheTargetJobOrMarchEndingClosesTheWindow)
{
    auto job = Job(7, 100);
    struct Case {
        const char* name;
        std::function<void()> send;
        bool stays;
    };
    // A march line carries just the id of its job, so the window has to compare ids and cannot
    // rely on having the same object.
    auto line = [](int64_t jobId) {
        auto l = std::make_shared<ZRClient::MarchLineVO>();
        l->job_id = jobId;
        return l;
    };
    auto& facade = ZR::MVC::Facade::Instance();
    // The actions capture by reference, which is sound because the facade, the job and the helper
    // live until the loop is done. Foreign jobs and lines, and a notice without a job, must leave
    // the window open.
    const Case cases[] = {
        { "another job finishes", [&] { facade.SendNotification(std::make_shared<WorkerNotication>("finishworker", Job(8, 0))); }, true },
        { "the job finishes", [&] { facade.SendNotification(std::make_shared<WorkerNotication>("finishworker", job)); }, false },
        { "the job reaches its end", [&] { facade.SendNotification(std::make_shared<WorkerNotication>("reachendtime", job)); }, false },
        { "no job in the notice", [&] { facade.SendNotification(std::make_shared<WorkerNotication>("reachendtime", nullptr)); }, true },
        { "another march line", [&] { facade.SendNotification(std::make_shared<UpdateMarchLineNotication>(line(8))); }, true },
        { "the job's march line", [&] { facade.SendNotification(std::make_shared<UpdateMarchLineNotication>(line(7))); }, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The window is opened anew for each case, because half of the cases close it.
        ASSERT_TRUE(Open({ 301 }, job));
        c.send();
        app.Step();
        EXPECT_EQ(quick->IsShowUI(), c.stays);
    }
}

TEST_F(GetAndUseItemWindowTest, ARallySlotUnlockOffersItsTwoChoices)
{
    // Builds an unlock record with just the rally's target type filled in, the one field by which
    // these cases differ.
    auto slot = [](int32_t targetType) {
        auto s = std::make_shared<RallyAttackLockedItem>();
        s->rallyVO = std::make_shared<AllianceWarItemVO>();
        s->rallyVO->d_objtype = targetType;
        return s;
    };
    struct Case {
        const char* name;
        int32_t item;
        std::any target;
        bool shown;
    };
    // Of the two items only 40602 depends on the target: type 1 shows the choice and type 13 hides
    // it. The last case carries an int32_t, so the window must check what the target holds before
    // using it as a record.
    const Case cases[] = {
        { "the warrant against a city", 40601, slot(1), true },
        { "the warrant against an alliance building", 40601, slot(13), true },
        { "the dominion against a city", 40602, slot(1), true },
        { "the dominion against an alliance building", 40602, slot(13), false },
        { "no unlock record", 40601, std::any(int32_t { 3 }), false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto window = Open({ c.item }, c.target);
        ASSERT_TRUE(window);
        EXPECT_EQ(window->checkboxObject.Get()->ActiveSelf(), c.shown);
        // The checks below need an unlock record. In the last case the cast would throw, since the
        // target holds a number.
        if (!c.shown)
            continue;
        // The cast copies the pointer and not the record, so this is the same record the window
        // has written its checkboxes into.
        const auto record = std::any_cast<std::shared_ptr<RallyAttackLockedItem>>(c.target);
        // The first choice is set from the start, so a caller that reads the record without any
        // tap gets the unlock for the player alone.
        EXPECT_TRUE(window->checkbox1.Get()->Value());
        EXPECT_FALSE(window->checkbox2.Get()->Value());
        EXPECT_EQ(window->checkbox1Text.Get()->Text(), "unlock.for.myself");
        EXPECT_EQ(window->checkbox2Text.Get()->Text(), "unlock.for.othermembers");
        EXPECT_EQ(record->checkbox1.Get(), window->checkbox1.Get()) << "the caller reads the choice";
        EXPECT_EQ(record->checkbox2.Get(), window->checkbox2.Get());
    }
}
