// The buff dialog: its two tabs, the grid of unlocked item buffs with the progress of the
// running ones, and the buff-type dialog with its rows, texts, price and progress.
#include "tests/game/items/ItemDialogFixture.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "ui/frame/ZRWindowParts.h"
#include "game/dragon/DragonTalentView.h"
#include "game/property/BuffItem.h"
#include "game/property/BuffItemListView.h"
#include "game/property/BuffListGridItem.h"
#include "game/property/BuffNotication.h"
#include "game/property/BuffSubItem.h"
#include "game/property/BuffSubItemListView.h"
#include "game/property/HelperNavigation.h"
#include "tests/support/LogCapture.h"
#include "ui/list/ZRListView.h"

namespace {

using itemdialogtest::ItemDialogTest;

// Type 4 has four items (one not sold and not held), type 5 one item locked until castle
// 9, type 6 one item; 150 is a title.
constexpr const char* BUFFS = "ID,NAME,TYPE,SUBTYPE,LIFETIME,EFFECT_1,EFFECT_1_VALUE,EFFECT_2,EFFECT_2_VALUE,EFFECT_3,EFFECT_3_VALUE,"
                              "EFFECT_4,EFFECT_4_VALUE,EFFECT_5,EFFECT_5_VALUE,EFFECTS\n"
                              "40404,b,4,0,86400,3010010,20,0,0,0,0,0,0,0,0,\n"
                              "40403,b,4,0,3600,3010010,10,0,0,0,0,0,0,0,0,\n"
                              "40401,b,4,0,3600,3010010,5,0,0,0,0,0,0,0,0,\n"
                              "40402,b,4,0,28800,3010010,5,0,0,0,0,0,0,0,0,\n"
                              "40405,b,4,0,60,3010010,5,0,0,0,0,0,0,0,0,\n"
                              "40501,b,5,0,3600,3010020,5,0,0,0,0,0,0,0,0,\n"
                              "40601,b,6,0,3600,3010020,5,0,0,0,0,0,0,0,0,\n"
                              "150,title,15,0,60,3010030,7,0,0,0,0,0,0,0,0,\n";
// UNLOCK is the castle level an item needs. 40501 has 9 and the other rows have 0, so type 5 stays
// out of the grid until the castle gets there. Item 150 is unlocked and has its own row, so a lock
// cannot be what keeps the title out.
constexpr const char* ITEMS = "ID,TYPE,VALUE,NAME,ICON_NAME,ICON_BG,ORG,STORE,ALLIANCE,UNLOCK,USEABLE,MULTI,LINK,LINK_NUM,HIDE\n"
                              "40401,404,1,item.a,icon_a,,,,,0,1,0,,0,0\n"
                              "40402,404,1,item.b,icon_b,,,,,0,1,0,,0,0\n"
                              "40403,404,1,item.c,icon_c,,,,,0,1,0,,0,0\n"
                              "40404,404,1,item.d,icon_d,,,,,0,1,0,,0,0\n"
                              "40405,404,1,item.e,icon_e,,,,,0,1,0,,0,0\n"
                              "40501,405,1,item.f,icon_f,,,,,9,1,0,,0,0\n"
                              "40601,406,1,item.g,icon_g,,,,,0,1,0,,0,0\n"
                              "150,450,1,item.h,icon_h,,,,,0,1,0,,0,0\n";
// 40405 has no row here, which makes it offerable only while the player holds it. 40401 costs 1500
// and the others 300, so a player with 1000 gold is short for the first and not for the rest.
constexpr const char* STORE = "TAB,ID,ORDER,ORG_PRICE,STORE_PRICE,HOT_NUM\n"
                              "3,40401,1,10,1500,0\n3,40402,2,10,300,0\n3,40403,3,10,300,0\n3,40404,4,10,300,0\n3,40501,5,10,300,0\n"
                              "3,40601,6,10,300,0\n";

// Gives the dialog tests one set of tables, a fixed clock and helpers that open a dialog and
// flatten its list data into plain ids for comparison.
class BuffDialogTest : public ItemDialogTest {
protected:
    void SetUp() override
    {
        // The base fixture comes first because the tables and the clock below are laid over what
        // it sets up.
        ItemDialogTest::SetUp();
        Table(GDS::GDS_buffs, BUFFS);
        Table(GDS::GDS_items, ITEMS);
        Table(GDS::GDS_store, STORE);
        // The expectations fit a clock that reads one above the value set. At 1000, a buff from
        // 900 to 1100 is (1000 - 900) / 200 = 0.5 through and has 100 seconds left, shown as
        // 00:01:40.
        Settings::SetServerTime(999);
    }
    // Seeds one buff for the player, before or while a dialog is open. The id is made up from the
    // type: type 4 gives 400, which is no row of BUFFS, so what the dialogs show has to come from
    // type, status and times.
    void Buff(int32_t type, int32_t status, int32_t start, int32_t end)
    {
        auto b = std::make_shared<ZRServer::ApiBuffVO>();
        b->buff_id = type * 100;
        b->type = type;
        b->status = status;
        b->start_time = start;
        b->end_time = end;
        buffs->SeedPlayerBuff(b);
    }
    // Runs one frame between showing the window and looking up its content. Callers must ASSERT on
    // the pointer before they use it.
    std::shared_ptr<HelperNavigation> OpenBuffs()
    {
        Show("playerbuffdialog", "player_buff", {}, "popwindow");
        app.Step();
        return Content<HelperNavigation>("playerbuffdialog");
    }
    // Finds the grid through the first page's object, so the dialog's buffList must be bound
    // before this is called.
    static std::shared_ptr<BuffItemListView> Grid(const HelperNavigation& dialog) { return dialog.buffList.Get()->GetComponent<BuffItemListView>(); }
    // The grid keeps its data as rows of cells. Reading them row after row gives the types in
    // display order, so the comparisons check order as well as content. The cast is unchecked and
    // relies on the cells being BuffVO records.
    static std::vector<int32_t> Listed(const BuffItemListView& grid)
    {
        std::vector<int32_t> types;
        for (const auto& row : grid.datas)
            for (const auto& r : row)
                types.push_back(std::static_pointer_cast<ZRClient::BuffVO>(r)->type());
        return types;
    }
    // Hides whatever the quick window shows and lets a frame pass, so repeated calls in one test
    // open the dialog afresh. The type travels as a std::string inside the std::any and must be
    // exactly that type, not a number or a literal. The result is null if other content came up.
    std::shared_ptr<BuffSubItemListView> OpenType(const std::string& type)
    {
        quick->forceHide();
        app.Step();
        quick->Show("player_buff_sub", std::any(type));
        app.Step();
        return std::dynamic_pointer_cast<BuffSubItemListView>(quick->subContent);
    }
    // Unlike the grid, this list has one record per row, so a single loop is enough. The records
    // are buff table rows, not player buffs.
    static std::vector<int32_t> Rows(const BuffSubItemListView& view)
    {
        std::vector<int32_t> ids;
        for (const auto& r : view.datas)
            ids.push_back(std::static_pointer_cast<BuffGDS>(r)->ID);
        return ids;
    }
    // Reads the widget's own active flag, so a hidden parent does not make this false. The pointer
    // must not be null.
    static bool Shown(const engine::Component* widget) { return widget->Object()->ActiveSelf(); }
};

TEST_F(BuffDialogTest, TheGridListsUnlockedItemBuffsAndFollowsTheCastle)
{
    // One buff for each reason to be listed or left out: 4 is running, 5 is locked below castle 9,
    // 15 is a title although it is running, and 6 is idle but unlocked.
    Buff(4, 1, 900, 1100);
    Buff(5, 0, 0, 0);
    Buff(15, 1, 900, 1100);
    Buff(6, 0, 0, 0);
    auto dialog = OpenBuffs();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->tabPage.Get()->NumPages(), 2);
    EXPECT_EQ(dialog->tabPage.Get()->GetPageAt(0)->title, "city.buff.info");
    EXPECT_EQ(dialog->tabPage.Get()->GetPageAt(1)->id, "2");
    EXPECT_FALSE(dialog->dragonTalentView.Get()->ActiveSelf());
    EXPECT_TRUE(dialog->dragonTalentView.Get()->GetComponent<DragonTalentView>());
    auto grid = Grid(*dialog);
    ASSERT_TRUE(grid);
    EXPECT_EQ(Listed(*grid), (std::vector<int32_t> { 4, 6 })) << "no title, no locked type";
    EXPECT_EQ(grid->listView.Get()->cellHeight, 150 + 8 - 4) << "half the gap off, once";

    // The running one shows its progress at once, the other none.
    auto running = grid->getBuffItem(4);
    // The same cell pointer is checked through the rest of the test, so ticks and status changes
    // have to update this cell in place.
    ASSERT_TRUE(running);
    EXPECT_TRUE(running->isProgressShown());
    EXPECT_FLOAT_EQ(running->percent.Get()->Value(), 0.5f);
    EXPECT_EQ(running->time.Get()->Text(), "00:01:40");
    EXPECT_EQ(running->name.Get()->Text(), "buff.attack");
    EXPECT_EQ(running->Object()->Name(), "4");
    EXPECT_FALSE(grid->getBuffItem(6)->isProgressShown());

    // A second later, and after its end: still shown, at zero.
    Settings::SetServerTime(1098);
    // Setting 1098 and stepping a second brings the clock to the end at 1100. Zero seconds left
    // still uses the clock format, while a time past the end, as after 1200 below, turns into 0S.
    app.StepFor(1.0);
    EXPECT_EQ(running->time.Get()->Text(), "00:00:00");
    Settings::SetServerTime(1200);
    app.StepFor(1.0);
    EXPECT_TRUE(running->isProgressShown());
    EXPECT_EQ(running->time.Get()->Text(), "0S");

    // Status 0 hides it; the castle at 9 brings in type 5.
    Buff(4, 0, 900, 1100);
    // No frame is stepped after seeding, so the change must reach the cell during the call itself.
    EXPECT_FALSE(running->isProgressShown());
    Castle(9);
    // Level 9 meets the UNLOCK of 40501, and type 5 takes its place between 4 and 6 instead of
    // being appended. The title stays out at any level used here.
    EXPECT_EQ(Listed(*grid), (std::vector<int32_t> { 4, 5, 6 }));
}

TEST_F(BuffDialogTest, TheSweepGrowsEveryFrameAndFlipsPastItsEnd)
{
    Buff(4, 1, 900, 1100);
    auto dialog = OpenBuffs();
    ASSERT_TRUE(dialog);
    auto cell = Grid(*dialog)->getBuffItem(4);
    ASSERT_TRUE(cell);
    auto sweep = cell->blueTime.Get();
    // The sweep already moved while the dialog opened, so both values are set by hand to give the
    // steps a known start just below full.
    cell->fillAmount = 0.99f;
    cell->invertFill = false;
    struct Step {
        float shown;
        float next;
        bool inverted;
    };
    // Each frame shows the stored amount and then adds 0.025. From 0.99 the next amount is 1.015,
    // which is shown as a full 1.0; the direction flips and the remainder carries over: 1.015 - 1
    // + 0.025 = 0.04. The third frame shows that 0.04 and keeps the flipped direction.
    const Step steps[] = { { 0.99f, 1.015f, false }, { 1.0f, 0.04f, true }, { 0.04f, 0.065f, true } };
    for (const auto& s : steps) {
        app.Step();
        // The amounts come from repeated float additions, so they are compared with a small
        // tolerance.
        EXPECT_NEAR(sweep->FillAmount(), s.shown, 1e-5);
        EXPECT_NEAR(cell->fillAmount, s.next, 1e-5);
        EXPECT_EQ(sweep->Invert(), s.inverted);
    }
}

TEST_F(BuffDialogTest, ACellTapOpensTheTypeDialogAndMissingPartsAreLogged)
{
    Buff(6, 0, 0, 0);
    auto dialog = OpenBuffs();
    ASSERT_TRUE(dialog);
    auto cell = Grid(*dialog)->getBuffItem(6);
    Click(*cell->Object()->GetComponent<engine::UIButton>());
    app.Step();
    auto sub = std::dynamic_pointer_cast<BuffSubItemListView>(quick->subContent);
    ASSERT_TRUE(sub);
    // The tapped cell's type arrives in the new dialog as a number.
    EXPECT_EQ(sub->type, 6);

    // Capturing starts after the real dialog was built, so the errors looked for come from the
    // bare cell below.
    LogCapture log;
    auto bare = engine::SceneObject::Create("bare");
    // An object without children stands for a broken prefab. Setting it up must get past the first
    // missing part, since both a label and the progress bar are expected in the log.
    bare->AddComponent<BuffItem>()->initUI(nullptr);
    for (const char* part : { "name", "percent" })
        EXPECT_TRUE(log.Has(engine::LogType::Error, std::string("-----Can't find child '") + part + "' in BuffItem!")) << part;
}

// The dialog's pages sit in its window's band, re-based once with the dialog: the
// buff-type dialog that a cell's tap slides in is drawn over them, where its rows take taps.
TEST_F(BuffDialogTest, TheTypeDialogSlidesInAboveTheGridItWasOpenedFrom)
{
    Buff(6, 0, 0, 0);
    auto dialog = OpenBuffs();
    ASSERT_TRUE(dialog);
    const int band = frame->GetWindow("playerbuffdialog")->PanelDepth();
    // This is the list's panel, not the grid view. Its depth is read again after the tap, so the
    // last check compares both panels as they are with the type dialog open.
    auto grid = Grid(*dialog)->listView.Get()->panel.Get();
    EXPECT_EQ(grid->Depth(), band);
    Click(*Grid(*dialog)->getBuffItem(6)->Object()->GetComponent<engine::UIButton>());
    app.Step();
    auto sub = std::dynamic_pointer_cast<BuffSubItemListView>(quick->subContent);
    ASSERT_TRUE(sub);
    EXPECT_GT(sub->listView.Get()->panel.Get()->Depth(), grid->Depth());
}

TEST_F(BuffDialogTest, TheTypeDialogListsOfferableItemsByLifetimeAndLaysOutByTheirNumber)
{
    // Between the two store prices, 300 and 1500, so the first row of type 4 is too expensive. The
    // two held pieces of 40403 give the list one row with a count.
    player->playerVO->gold = 1000;
    items->SeedPlayerItem(40403, 2);
    struct Case {
        const char* name;
        std::string type;
        bool rtl;
        std::vector<int32_t> rows;
        bool drag;
        int width;
        float x;
        bool marked;
    };
    // Type 4 sorts by lifetime and then id: 40401 and 40403 share 3600, then come 40402 with 28800
    // and 40404 with 86400. 40405 is missing because it is neither sold nor held. One row gets the
    // wide description, no dragging and no mark, though it is still the current item. Right to
    // left changes the position but not the width.
    const Case cases[] = {
        { "one row", "6", false, { 40601 }, false, 565, 165, false },
        { "one row, right to left", "6", true, { 40601 }, false, 565, 452, false },
        { "four rows", "4", false, { 40401, 40403, 40402, 40404 }, true, 321, 411, true },
        { "four rows, right to left", "4", true, { 40401, 40403, 40402, 40404 }, true, 321, 569, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before opening, because the expected position of the description depends on the
        // language.
        LanguageManager::SetCurrentLanguage(c.rtl ? LanguageConstants::ar : LanguageConstants::en);
        auto view = OpenType(c.type);
        ASSERT_TRUE(view);
        EXPECT_EQ(Rows(*view), c.rows);
        EXPECT_EQ(view->isDrag, c.drag);
        EXPECT_EQ(view->currentItemID, c.rows.front());
        EXPECT_EQ(view->buffDesc.Get()->Width(), c.width);
        EXPECT_EQ(view->buffDesc.Get()->Object()->LocalPosition().x, c.x);
        EXPECT_EQ(view->buffTitle.Get()->Text(), BuffProxy::getBuffDesc(std::stoi(c.type)));
        EXPECT_EQ(view->VisibleRow(c.rows.front())->select.Get()->ActiveSelf(), c.marked);
        EXPECT_EQ(view->useText.Get()->Text(), "common.use");
        EXPECT_EQ(view->getUseText.Get()->Text(), "common.buyanduse");
    }
    // The language is static state that outlives the loop, so it is put back before the checks
    // below.
    LanguageManager::SetCurrentLanguage(LanguageConstants::en);

    // Not held: buy and use with the price, red while the gold is short of it.
    auto view = OpenType("4");
    // The first row, 40401, is selected on opening and none is held, so the buy button takes the
    // place of the use button.
    EXPECT_TRUE(Shown(view->getUse.Get().get()));
    EXPECT_FALSE(Shown(view->use.Get().get()));
    EXPECT_EQ(view->goldNumber.Get()->Text(), "1,500");
    EXPECT_EQ(view->goldNumber.Get()->GetColor(), (engine::Color { 1, 0, 0, 1 }));
    EXPECT_FALSE(view->VisibleRow(40401)->number.Get()->Object()->ActiveSelf());
    EXPECT_EQ(view->VisibleRow(40403)->number.Get()->Text(), "2");

    // A held one: use; the old mark goes.
    Click(*view->VisibleRow(40403)->Object()->GetComponent<engine::UIButton>());
    // The previous selection is remembered so that its mark can be taken off when the new row gets
    // one.
    EXPECT_EQ(view->preItemID, 40401);
    EXPECT_TRUE(Shown(view->use.Get().get()));
    EXPECT_FALSE(Shown(view->getUse.Get().get()));
    EXPECT_FALSE(view->VisibleRow(40401)->select.Get()->ActiveSelf());
    EXPECT_TRUE(view->VisibleRow(40403)->select.Get()->ActiveSelf());
    // 40402 is already listed because the store sells it. Holding one therefore changes its count
    // and leaves the rows and the selection alone.
    items->SeedPlayerItem(40402, 1);
    EXPECT_EQ(view->currentItemID, 40403) << "a listed item keeps the selection";
    EXPECT_EQ(view->VisibleRow(40402)->number.Get()->Text(), "1");
    // 40405 was not listed, so holding it adds a row. Its lifetime of 60 is the shortest, which
    // puts it first, and the rebuild moves the selection from 40403 to the new first row.
    items->SeedPlayerItem(40405, 1);
    EXPECT_EQ(Rows(*view), (std::vector<int32_t> { 40405, 40401, 40403, 40402, 40404 })) << "another item rebuilds the list";
    EXPECT_EQ(view->currentItemID, 40405);
}

TEST_F(BuffDialogTest, TheTypeDialogShowsTheRunningBuffAndReturnsToItsDescription)
{
    auto view = OpenType("6");
    ASSERT_TRUE(view);
    // With no buff of the type running, the title stands where the progress would be. The two swap
    // whenever the buff starts or stops.
    EXPECT_FALSE(Shown(view->buffPercent.Get().get()));
    EXPECT_TRUE(Shown(view->buffTitle.Get().get()));
    Buff(6, 1, 900, 1100);
    EXPECT_TRUE(Shown(view->buffPercent.Get().get()));
    EXPECT_FALSE(Shown(view->buffTitle.Get().get()));
    EXPECT_FLOAT_EQ(view->buffPercent.Get()->Value(), 0.5f);
    EXPECT_EQ(view->buffTime.Get()->Text(), "00:01:40");
    Settings::SetServerTime(1048);
    app.StepFor(1.0);
    EXPECT_EQ(view->buffTime.Get()->Text(), "00:00:50");
    // About 50 seconds are still left here, so it is the status, not the time, that brings the
    // description back.
    Buff(6, 0, 900, 1100);
    EXPECT_FALSE(Shown(view->buffPercent.Get().get()));
    EXPECT_TRUE(Shown(view->buffTitle.Get().get()));
}

}

namespace {

TEST_F(BuffDialogTest, TheTabsSwitchPagesAndThePaperIsShortenedWhileTheDialogShows)
{
    Buff(6, 0, 0, 0);
    auto dialog = OpenBuffs();
    ASSERT_TRUE(dialog);
    auto window = frame->GetWindow("playerbuffdialog");
    // The paper is attached after the dialog was first shown, so its height is untouched until the
    // next Show, which takes off 50: 556 becomes 506.
    auto paper = engine::SceneObject::Create("paper", window->bg.Get()->ObjectPtr())->AddComponent<engine::UITexture>();
    paper->SetDimensions(1000, 556);
    window->bg.Get()->paper = paper;
    // Shown again, as the frame does for an open window.
    dialog->Show(std::any {}, false);
    EXPECT_EQ(paper->Height(), 506);
    EXPECT_EQ(dialog->tabPage.Get()->NumPages(), 2) << "the pages are built once";

    auto bar = dialog->tabPage.Get()->tab.Get();
    EXPECT_EQ(bar->colorType, 0);
    // Selecting a tab passes its index and its page id, here the second page with id 2.
    bar->ToggleSelected(1, std::string("2"));
    EXPECT_EQ(dialog->currentIndex, 1);
    EXPECT_TRUE(dialog->dragonTalentView.Get()->ActiveSelf());
    EXPECT_FALSE(dialog->buffList.Get()->ActiveSelf());
    // Emptied by hand, so a filled list afterwards proves that returning to the tab loads it
    // again.
    Grid(*dialog)->datas.clear();
    bar->ToggleSelected(0, std::string("1"));
    EXPECT_TRUE(dialog->buffList.Get()->ActiveSelf());
    EXPECT_EQ(Listed(*Grid(*dialog)), (std::vector<int32_t> { 6 })) << "filled again when shown";

    // Hiding the dialog gives the window its full paper height back, so the 50 must be undone
    // exactly once.
    dialog->Object()->SetActive(false);
    EXPECT_EQ(paper->Height(), 556);
}

}

namespace {

TEST_F(BuffDialogTest, UseAndBuyAndUseAskForOneItemAndTheButtonWaitsForTheAnswer)
{
    items->SeedPlayerItem(40403, 2);
    auto view = OpenType("4");
    ASSERT_TRUE(view);
    // Nothing was tapped yet, so the request is for the preselected first row. The item, count and
    // buy flag stay readable on the proxy even though the request is refused.
    Click(*view->getUse.Get());
    EXPECT_EQ(items->currentItemID(), 40401);
    EXPECT_EQ(items->currCount(), 1);
    EXPECT_TRUE(items->isBuy());
    EXPECT_TRUE(view->getUse.Get()->IsEnabled()) << "refused for short gold: enabled again";

    // Selecting a held item has to come first, since it brings up the use button clicked next.
    Click(*view->VisibleRow(40403)->Object()->GetComponent<engine::UIButton>());
    Click(*view->use.Get());
    EXPECT_EQ(items->currentItemID(), 40403);
    // One piece is asked for although two are held, and the buy flag left by the first request is
    // cleared.
    EXPECT_EQ(items->currCount(), 1);
    EXPECT_FALSE(items->isBuy());
    EXPECT_TRUE(view->use.Get()->IsEnabled()) << "no request catalogue here: refused at once, the button comes back";
}

}
