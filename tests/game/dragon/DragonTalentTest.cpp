// The talent cells and the buff dialog's talent tab over the dragon views' frame: locked,
// cooling and active cells on the manual clock, the tooltip's live line, the evolve tab's
// use, the grid with its empty group and edge shadow, and go-to by the dragon's status.
#include "engine/tween/TweenAlpha.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "game/dragon/DragonTalentItems.h"
#include "game/dragon/DragonTalentVO.h"
#include "game/dragon/DragonTalentView.h"
#include "game/dragon/DragonTemplates.h"
#include "game/property/BuffDialogTemplates.h"
#include "game/property/HelperNavigation.h"
#include "tests/game/dragon/DragonViewsFixture.h"
#include "ui/frame/TemplateParts.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/WindowStyle.h"
#include "ui/pages/TabPanel.h"
#include "ui/widgets/UIItemTip.h"

namespace dragontest {
namespace {

using S = DragonStatus;

// Builds talent cells directly under a bare root object, without opening a window, so each cell's
// state can be checked on its own. The cells take their data from a seeded dragon's talent objects
// and count down on the fixture's manual clock.
class DragonTalentTest : public DragonViewsTest {
public:
    void SetUp() override
    {
        DragonViewsTest::SetUp();
        BuffDialogTemplates::Register();
        auto lib = std::make_shared<PrefabLib>();
        FrameTemplates::AddTo(*lib);
        DragonTemplates::AddTo(*lib);
        BuffDialogTemplates::AddTo(*lib);
        engine::Resources::Register<PrefabLib>(std::string(PrefabManager::LIB_PATH), lib);
        // The manager is replaced after the library is registered, so prefab lookups go through
        // one created with this library in place.
        ZR::MVC::Facade::Instance().RemoveProxy(PrefabManager::NAME);
        ZR::MVC::Facade::Instance().RegisterProxy(std::make_shared<PrefabManager>());
        root = engine::SceneObject::Create("talents");
        objects.push_back(root);
    }
    // Type 1 at stage 1 (talent 610002 unlocked, 620002 locked) with its talent entries.
    std::shared_ptr<DragonVO> Dragon(std::vector<std::vector<int64_t>> talent = {}, S state = S::IDLE, int32_t type = 1)
    {
        // The dragon is of level 10 at stage 1. Its talent entries are written after seeding, so
        // they must be in place before GetTalentVO is asked for a talent.
        auto dragon = Seed(Info(type, state, 10, 1));
        dragon->talent = std::move(talent);
        return dragon;
    }
    std::shared_ptr<DragonTalentVO> Talent(const DragonVO& dragon, int32_t id) { return dragon.GetTalentVO(id); }
    // The counter gives every cell its own child name under the shared root, and one frame is
    // stepped before the cell is handed out. Without buttons the caller supplies its own, as the
    // evolve tab's item does.
    std::shared_ptr<DragonTalentViewItem> Cell(bool withButtons = true)
    {
        auto cell = DragonTemplates::TalentCell(TemplateParts::Child(root, "cell" + std::to_string(++cells)), withButtons);
        app.Step();
        return cell;
    }
    std::shared_ptr<engine::SceneObject> root;
    int cells { 0 };
};

// Talent 620002 opens at stage 2 and the dragon is at stage 1, so the cell names the missing
// stage, offers go-to in place of use and starts no timer.
TEST_F(DragonTalentTest, ALockedCellShowsItsStageAndOffersTheWayThere)
{
    const auto cell = Cell();
    cell->SetData(Talent(*Dragon(), 620002));
    EXPECT_TRUE(Shown(cell->lockGroup));
    EXPECT_EQ(Text(cell->lblLockDesc), "dragontalent.unlock.stage stage=common.dragonstage.2");
    EXPECT_FALSE(Shown(cell->progress));
    EXPECT_TRUE(Shown(cell->btnGoto));
    EXPECT_FALSE(Shown(cell->btnUse));
    EXPECT_FALSE(cell->IsInvoking());
}

// After the single SetData call the cell depends on its own repeating update: that must refresh
// the time, hide the bar, enable the button and finally stop itself.
TEST_F(DragonTalentTest, ACoolingTalentCountsDownAndFreesItsButtonWithoutARefill)
{
    const auto cell = Cell();
    // The entry's last value is the time the cooldown ends, here 30 seconds from now.
    cell->SetData(Talent(*Dragon({ { 610002, 0, 0, NOW + 30 } }), 610002));
    app.Step();
    EXPECT_FALSE(Shown(cell->lockGroup));
    EXPECT_EQ(Text(cell->lblLockDesc), "dragontalent.610002.name");
    EXPECT_FALSE(Shown(cell->btnGoto));
    ASSERT_TRUE(Shown(cell->progress));
    // The bar shows the part of the cooldown already served: with 30 of 400 seconds left it stands
    // at 370 / 400 = 0.925.
    EXPECT_FLOAT_EQ(cell->progress.Get()->Value(), (400.f - 30.f) / 400.f);
    EXPECT_EQ(Text(cell->lblTime), "00:00:30");
    EXPECT_FALSE(cell->btnUse.Get()->IsEnabled());
    Advance(10, 0.5);
    EXPECT_EQ(Text(cell->lblTime), "00:00:20");
    // With the 10 seconds before, 31 have passed, one more than the cooldown needs.
    Advance(21, 0.5);
    EXPECT_FALSE(Shown(cell->progress));
    EXPECT_TRUE(cell->btnUse.Get()->IsEnabled());
    EXPECT_FALSE(cell->IsInvoking("updateCooldownTime"));
}

// Opens the tooltip on an effect with 3 seconds left. After 1 second the line reads 2; after 4 in
// all the effect is over, so the status line empties, the repeat stops, the highlight goes and the
// button comes back.
TEST_F(DragonTalentTest, AnActiveTimedTalentsTooltipCountsDownToTheFixedLine)
{
    const auto dragon = Dragon();
    auto talent = Talent(*dragon, 610002);
    // The end time is set on the talent object before SetData, so the cell is filled as active
    // from the start.
    talent->effectEndTime = NOW + 3;
    const auto cell = Cell();
    cell->SetData(talent);
    EXPECT_TRUE(Shown(cell->icoSelect));
    // The pulse is fetched while the highlight is shown and kept, because its style is checked
    // again at the end: it loops while the effect runs and is set back to Once afterwards.
    const auto pulse = cell->icoSelect.Get()->Object()->GetComponent<engine::TweenAlpha>();
    EXPECT_EQ(pulse->TweenStyle, engine::UITweener::Style::Loop);
    EXPECT_FALSE(cell->btnUse.Get()->IsEnabled());
    cell->ShowTooltip();
    app.Step();
    EXPECT_EQ(cell->status, "[66FF71]common.dragontalent.activing 00:00:03[-]");
    Advance(1, 0.5);
    EXPECT_EQ(cell->status, "[66FF71]common.dragontalent.activing 00:00:02[-]");
    Advance(3, 0.5);
    EXPECT_EQ(cell->status, "") << "the fixed form once the effect ended";
    EXPECT_FALSE(cell->IsInvoking("repeatShowUIItemTip"));
    EXPECT_FALSE(Shown(cell->icoSelect));
    EXPECT_EQ(pulse->TweenStyle, engine::UITweener::Style::Once);
    EXPECT_TRUE(cell->btnUse.Get()->IsEnabled());
}

// This talent is active through a state the player holds and has no end time. The tooltip line
// therefore carries no clock, and neither the repeat nor a close callback is set up.
TEST_F(DragonTalentTest, ANoCountdownTalentShowsOnlyTheFixedLine)
{
    // 620002 at stage 2, active while the player holds its state.
    auto dragon = Seed(Info(1, S::IDLE, 12, 2));
    auto talent = Talent(*dragon, 620002);
    // Holding state 15 is what makes 620002 count as active here.
    player->playerVO->states = std::vector<int32_t> { 15 };
    const auto cell = Cell();
    cell->SetData(talent);
    cell->ShowTooltip();
    app.Step();
    EXPECT_EQ(cell->status, "[66FF71]common.dragontalent.activing[-]");
    EXPECT_FALSE(cell->IsInvoking("repeatShowUIItemTip"));
    EXPECT_FALSE(cell->closeCallback);
}

// The button goes off at the click itself, before any answer, which prevents a second request
// while the first is under way. Only a refusal turns it back on; after success it stays off until
// the item is refilled.
TEST_F(DragonTalentTest, TheEvolveTabsUseDisablesTheButtonSendsTheTalentAndARefusalGivesTheButtonBack)
{
    const auto dragon = Dragon();
    // The item is built by hand beneath an object that carries the page, and the page holds the
    // dragon whose id and type appear in the request.
    auto pageObject = TemplateParts::Child(root, "page");
    auto page = pageObject->AddComponent<DragonTalentPage>();
    page->dragon = dragon;
    auto cellObject = TemplateParts::Child(pageObject, "item");
    auto item = cellObject->AddComponent<DragonTalentItem>();
    item->item = DragonTemplates::TalentCell(TemplateParts::Child(cellObject, "cell"), false);
    auto use = TemplateParts::Button(cellObject, "btnUse", {}, item, "OnClickItem");
    item->btnUse = use;
    item->lblUse = TemplateParts::Label(use->ObjectPtr(), "lblUse");
    app.Step();
    item->SetData(1, Talent(*dragon, 610002));
    EXPECT_EQ(Text(item->lblUse), "common.use");
    ASSERT_TRUE(use->IsEnabled());
    server.SetError(13409, 1, "no");
    // The check inside the lambda runs right after the click; the one after SentBy sees the state
    // once the refusal has arrived.
    EXPECT_EQ(SentBy([&] {
        item->OnClickItem();
        EXPECT_FALSE(use->IsEnabled()) << "while the request is on its way";
    }),
        std::vector<int32_t> { 13409 });
    EXPECT_TRUE(use->IsEnabled()) << "the refusal gives it back";
    server.ClearError(13409);
    EXPECT_EQ(SentBy([&] { item->OnClickItem(); }), std::vector<int32_t> { 13409 });
    EXPECT_EQ(Body(13409), R"({"action":12,"gems":0,"talent_id":610002,"dragon_id":)" + std::to_string(dragon->id()) + R"(,"dragon_type":1})");
    EXPECT_FALSE(use->IsEnabled()) << "until the next refresh";

    item->SetData(1, Talent(*dragon, 620002));
    EXPECT_FALSE(use->IsEnabled()) << "locked";
}

class DragonTalentViewTest : public DragonTalentTest {
public:
    // Opens the buff dialog and selects tab 1, stepping a frame after each. Returns null if the
    // dialog or the tab's view isn't there, so callers assert the result.
    std::shared_ptr<DragonTalentView> OpenTab()
    {
        ZRFrameManager::Open(WindowID::PLAYER_BUFF_DIALOG, ContentID::PLAYER_BUFF, {}, WindowStyle::POP_WINDOW);
        app.Step();
        auto nav = Current<HelperNavigation>(WindowID::PLAYER_BUFF_DIALOG);
        if (!nav)
            return nullptr;
        nav->Tab_ToggleSelected(1, TabPanel::PageId {});
        app.Step();
        auto object = nav->dragonTalentView.Get();
        return object ? object->GetComponent<DragonTalentView>() : nullptr;
    }
};

TEST_F(DragonTalentViewTest, TheTabListsEveryDragonsTalentsInAGridWithItsShadow)
{
    // One type 1 dragon is enough for two talents: the unlocked 610002 first, then the locked
    // 620002.
    Dragon();
    const auto view = OpenTab();
    ASSERT_TRUE(view);
    EXPECT_EQ(Text(view->helperDesc), "dialog.dragontalent.desc");
    EXPECT_EQ(Text(view->lblUnlockDesc), "");
    ASSERT_EQ(view->talentList.size(), 2u);
    ASSERT_EQ(view->itemList.size(), 2u);
    const auto first = view->itemList[0].Get();
    EXPECT_EQ(Text(first->lblUse), "common.use");
    EXPECT_EQ(Text(first->lblGoto), "common.goto");
    EXPECT_TRUE(Shown(view->grid));
    EXPECT_FALSE(Shown(view->unlockGroup));
    EXPECT_TRUE(Shown(view->itemList[1].Get()->btnGoto)) << "620002 is locked";

    // The shadow is as wide as the number of lines, rounded up, times the cell width: 7 talents at
    // 3 per line need 3, 6 need exactly 2 and 1 still needs 1. A line size of 0 must give 0 and
    // not divide by it.
    struct Case {
        size_t talents;
        int perLine;
        float widths;
    } cases[] = { { 7, 3, 3 }, { 6, 3, 2 }, { 1, 2, 1 }, { 5, 0, 0 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.talents);
        // Only the list's length matters to the width, so it is padded with copies of the first
        // talent; the cells themselves aren't rebuilt.
        view->talentList.resize(c.talents, view->talentList[0]);
        view->grid.Get()->MaxPerLine = c.perLine;
        EXPECT_FLOAT_EQ(view->ShadowWidth(), c.widths * view->grid.Get()->CellWidth);
    }
}

// No dragon is seeded, so there are no talents to list and the unlock group takes the grid's
// place.
TEST_F(DragonTalentViewTest, APlayerWithoutTalentsSeesTheEmptyGroup)
{
    const auto view = OpenTab();
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->talentList.empty());
    EXPECT_FALSE(Shown(view->grid));
    EXPECT_TRUE(Shown(view->unlockGroup));
}

TEST_F(DragonTalentViewTest, GoToFollowsTheStatusOfTheTalentsDragon)
{
    struct Case {
        const char* name;
        S state;
        // Seconds until the dragon's job ends; 0 leaves the end time at 0 instead of setting it to
        // now.
        int32_t bornLeft;
        std::vector<int32_t> sent;
        std::vector<std::string> journal;
        // Whether the buff dialog stays open: it closes only in the cases that show another
        // window, not for the toast or the sent packet.
        bool buffOpen;
    } cases[] = {
        { "not open", S::NONE, 0, {}, { "toast toaster.dragon.unhatched dragon_name=" }, true },
        { "an egg with time", S::EGG, 600, {}, { "show dragon_dialog dragon_content popbigwindow" }, false },
        { "an egg without", S::EGG, 0, { 13409 }, {}, true },
        { "idle", S::IDLE, 0, {}, { "show dragon_prop_dialog dragon_prop_content popbigwindow" }, false },
        { "travelling", S::TRAVALING, 600, {}, { "show dragon_prop_dialog dragon_prop_content popbigwindow" }, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto info = Info(1, c.state, 10, 1);
        info.job_end_time = c.bornLeft ? NOW + c.bornLeft : 0;
        const auto dragon = Seed(info);
        const auto view = OpenTab();
        ASSERT_TRUE(view);
        ASSERT_FALSE(view->itemList.empty());
        // Cleared after the tab is open, so the lines compared below come from the click and not
        // from opening the dialog.
        journal->lines.clear();
        const auto sent = SentBy([&] { view->itemList[0].Get()->ClickGoto(); });
        app.Step();
        EXPECT_EQ(sent, c.sent);
        auto lines = journal->lines;
        // Keeps only the toast and show lines; anything else the journal recorded isn't part of
        // the expectation.
        std::erase_if(lines, [](const std::string& l) { return l.rfind("toast", 0) != 0 && l.rfind("show", 0) != 0; });
        // The toast ends with the dragon's name, so it is cut just after the first "=" to compare
        // the key alone. Without an "=" the result is an empty string, which fails the comparison.
        if (std::string(c.name) == "not open" && !lines.empty())
            lines[0] = lines[0].substr(0, lines[0].find('=') + 1);
        EXPECT_EQ(lines, c.journal);
        EXPECT_EQ(IsOpen(WindowID::PLAYER_BUFF_DIALOG), c.buffOpen);
        // Some cases leave the buff dialog open, so everything is closed before the next one opens
        // it again.
        frame->CloseAllOpenWindows();
        app.Step();
    }
}

}
}
