// The rune pages on a real frame against the devserver: the box's refusals, previews and
// counts, its requests and result animation; the set list's groups and header; a set's
// details and activation.
#include "tests/game/catalogue/CatalogueFixture.h"
#include "tests/game/catalogue/DialogFixture.h"
#include "content/resources/PrefabLib.h"
#include "content/resources/PrefabManager.h"
#include "engine/Resources.h"
#include "engine/render/Texture.h"
#include "engine/tween/UITweener.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/equip/RuneDialog.h"
#include "game/equip/RuneDialogDetails.h"
#include "game/equip/RuneDialogUse.h"
#include "game/equip/RuneItem.h"
#include "game/equip/RuneProxy.h"
#include "game/equip/RuneTemplates.h"
#include "game/property/PropertyProxy.h"
#include "game/quest/TutorialHighlightTargetMarker.h"
#include "tests/game/equip/RuneFixture.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/WindowStyle.h"
#include "ui/frame/ZRWindow.h"
#include "ui/list/ZRListView.h"
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace {

// Opens the rune windows in a real frame, drives them by calling their handlers and reads back
// labels, buttons, toasts and request bodies. SetUp registers the prefabs before it builds the
// frame, then fills the tables and registers the proxies. Hold seeds the inventory, and OpenBox or
// OpenList opens a window and steps once before looking up its content. Handled waits for a reply,
// after which a further Hold stands for the inventory the server would report. Animations are
// played out with Wait.
class RuneDialogsTest : public cataloguetest::DialogTest<cataloguetest::CatalogueTest> {
public:
    void SetUp() override
    {
        CatalogueTest::SetUp();
        FrameTemplates::Register();
        RuneTemplates::Register();
        auto lib = std::make_shared<PrefabLib>();
        FrameTemplates::AddTo(*lib);
        RuneTemplates::AddTo(*lib);
        engine::Resources::Register<PrefabLib>(std::string(PrefabManager::LIB_PATH), lib);
        engine::Resources::Register<engine::Texture2D>("Textures/Item/default", std::make_shared<engine::Texture2D>(2, 2));
        MakeFrame();
        gds->SetGDSText(GDS::GDS_rune, runetest::RUNES);
        gds->SetGDSText(GDS::GDS_items, runetest::RuneItems());
        auto& facade = ZR::MVC::Facade::Instance();
        // The list type is spelled out because the braces mix pointers to different proxy classes,
        // from which no common element type can be deduced.
        for (const ZR::MVC::ProxyPtr& proxy :
            std::initializer_list<ZR::MVC::ProxyPtr> { std::make_shared<NetProxy>(), properties, runes, std::make_shared<PrefabManager>() })
            facade.RegisterProxy(proxy);
        player->playerVO->fte_step = PlayerProxy::FTE_DONE_STEP;
        journal->lines.clear();
    }
    void TearDown() override
    {
        // The windows go first, while the base fixture is still up. The resource registry is
        // global, so it is cleared last to keep this prefab library out of the next test.
        DestroyObjects();
        CatalogueTest::TearDown();
        engine::Resources::Clear();
    }

    // Held counts by rune level.
    void Hold(std::initializer_list<std::pair<int, int>> counts)
    {
        // Keys are item ids as text, 70000 plus the level: { 5, 3 } becomes three of "70005". A
        // level listed twice keeps its last count.
        ZR::IdCounts inventory;
        for (const auto& [level, count] : counts)
            inventory[std::to_string(70000 + level)] = count;
        items->SeedPlayerItems(inventory);
    }
    std::shared_ptr<RuneDialogUse> OpenBox()
    {
        runes->OpenRuneBoxDialog();
        app.Step();
        return Current<RuneDialogUse>(WindowID::RUNE_BOX_DIALOG);
    }
    std::shared_ptr<RuneDialog> OpenList()
    {
        runes->OpenRuneDialog();
        app.Step();
        return Current<RuneDialog>(WindowID::RUNE_DIALOG);
    }
    // Works only while the item table lists the runes in level order from 1 up, since the level is
    // turned into a position. A level beyond the cells throws.
    static std::shared_ptr<RuneItem> Cell(const RuneDialogUse& box, int level) { return box.itemList.at(static_cast<size_t>(level - 1)).Get(); }
    // A button that no longer exists counts as disabled.
    static bool Enabled(const engine::Weak<engine::UIButton>& b) { return b.Get() && b.Get()->IsEnabled(); }
    // The cells marked selected, by level.
    static std::vector<int> Marked(const RuneDialogUse& box)
    {
        std::vector<int> levels;
        for (const auto& c : box.itemList)
            if (auto cell = c.Get(); cell && cell->select.Get()->ActiveSelf())
                levels.push_back(cell->vo->level);
        return levels;
    }
    // The window's Toasts() with the fixed icon dropped.
    std::vector<std::string> ToastKeys()
    {
        std::vector<std::string> keys;
        for (auto line : Toasts()) {
            // Six characters of prefix are cut off, and everything from the icon name on. A line
            // with a different icon keeps its tail and so fails the comparison with a bare key.
            const auto bar = line.find(" | common_tanhao");
            keys.push_back(line.substr(6, bar == std::string::npos ? std::string::npos : bar - 6));
        }
        return keys;
    }
    static void CloseDialogs()
    {
        if (auto frames = ZRFrameManager::Instance())
            if (auto f = frames->ZRFrame())
                f->CloseAllOpenWindows();
    }
    void Wait(double seconds)
    {
        // Time advances in frames of 1/64 second, a length that binary floating point holds
        // exactly. The frame length is left at 0 afterwards.
        app.GetClock().SetFrameLength(1.0 / 64);
        app.StepFor(seconds);
        app.GetClock().SetFrameLength(0);
    }

    std::shared_ptr<PropertyProxy> properties { std::make_shared<PropertyProxy>() };
    std::shared_ptr<RuneProxy> runes { std::make_shared<RuneProxy>() };
};

TEST_F(RuneDialogsTest, TheBoxOpensInFuseModeWithOneCellPerRune)
{
    Hold({ { 1, 3 } });
    auto box = OpenBox();
    ASSERT_TRUE(box);
    EXPECT_EQ(Title(WindowID::RUNE_BOX_DIALOG), "common.rune.box");
    // There is a cell for each of the 25 rune items, held or not; the item of another type in the
    // table gets none.
    ASSERT_EQ(box->itemList.size(), 25u);
    EXPECT_EQ(Text(Cell(*box, 1)->lblNumber), "3");
    EXPECT_EQ(Text(Cell(*box, 25)->lblLevel), "XXV");
    EXPECT_EQ(box->currentStatus, RuneDialogUse::RUSE_STATUS);
    // The button of the current mode is disabled and the other mode's is enabled. The action
    // button stays disabled until a rune is selected.
    EXPECT_FALSE(Enabled(box->btnRuse));
    EXPECT_TRUE(Enabled(box->btnBreak));
    EXPECT_FALSE(Enabled(box->btnOp));
    EXPECT_EQ(Text(box->lblOp), "common.fuse");
    EXPECT_EQ(Text(box->lblBreak), "common.breakitem");
    EXPECT_FALSE(Shown(box->sliderGroup));
}

TEST_F(RuneDialogsTest, ASelectionIsRefusedInTheRulesOrderOrPreviewsItsMaximum)
{
    // Mode 0 fuses and 1 breaks; active is the id of the active set, 0 for none. A null toast
    // means the selection is accepted. A fuse takes two copies, so 5 free ones allow 5 / 2 = 2. A
    // rune of the active set keeps one copy back: 3 allow (3 - 1) / 2 = 1 fuse, and 4 allow 3
    // breaks. An accepted fuse starts at its maximum, an accepted break at 1. Refused rows expect
    // total 1 and use 0, whatever the row before left.
    struct Case {
        const char* name;
        int32_t mode, level, count, active;
        const char* toast;
        bool button;
        int32_t total, use;
        bool controls;
    };
    // Set 1 holds the runes of levels 1 to 3, set 3 those of 1 to 4.
    const Case cases[] = {
        { "fuse 5 free", 0, 5, 5, 0, nullptr, true, 2, 2, true },
        { "fuse 2 free", 0, 5, 2, 0, nullptr, true, 1, 1, true },
        { "fuse 1 free", 0, 5, 1, 0, nullptr, false, 0, 0, false },
        { "fuse 2 in use", 0, 2, 2, 1, "toaster.rune.inuse", false, 1, 0, false },
        { "fuse 3 in use", 0, 2, 3, 1, nullptr, true, 1, 1, true },
        { "break 1 in use", 1, 4, 1, 3, "toaster.rune.inuse", false, 1, 0, false },
        { "break 4 in use", 1, 4, 4, 3, nullptr, true, 3, 1, true },
        { "fuse at the top level", 0, 25, 3, 0, "toaster.rune.maxlevel", false, 1, 0, false },
        { "break at the bottom level", 1, 1, 3, 0, "toaster.rune.minlevel", false, 1, 0, false },
        { "none held comes first", 0, 25, 0, 0, "toaster.rune.empty", false, 1, 0, false },
        { "none held in break mode", 1, 1, 0, 0, "toaster.rune.empty", false, 1, 0, false },
    };
    auto box = OpenBox();
    ASSERT_TRUE(box);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Going through the other mode forces a real switch, which clears the previous row's
        // selection; setting the mode already in force might leave it.
        box->SetOpStatus(1 - c.mode);
        box->SetOpStatus(c.mode);
        player->playerVO->activeRuneID = c.active;
        Hold({ { c.level, c.count } });
        // Drops toasts raised so far, so that the next check sees those of this selection alone.
        Toasts();
        box->OnSelect(Cell(*box, c.level));
        EXPECT_EQ(ToastKeys(), c.toast ? std::vector<std::string> { c.toast } : std::vector<std::string> {});
        EXPECT_EQ(Enabled(box->btnOp), c.button);
        EXPECT_EQ(box->totalCount, c.total);
        EXPECT_EQ(box->useCount, c.use);
        EXPECT_EQ(Shown(box->sliderGroup), c.controls);
        // The switch above left nothing selected, so a refusal must leave it that way. A single
        // free copy is accepted, yet its action button stays disabled.
        EXPECT_EQ(box->selectItem.Get() != nullptr, c.toast == nullptr);
        if (!c.toast) {
            EXPECT_EQ(Marked(*box), std::vector<int> { c.level });
            EXPECT_EQ(Text(box->label_useCount), "/" + std::to_string(c.total));
            EXPECT_EQ(box->countInput.Get()->Value(), std::to_string(c.use));
        }
    }
}

// When fusing, left and right show the copies used and the top shows the result. When breaking,
// the top is the rune used and both sides show what it yields. The effect is lit on the result
// side.
TEST_F(RuneDialogsTest, PreviewsShowTheNextLevelWhenFusingAndTheLevelBelowWhenBreaking)
{
    Hold({ { 5, 1 }, { 6, 4 } });
    auto box = OpenBox();
    box->OnSelect(Cell(*box, 5));
    EXPECT_EQ(Text(box->leftLevel), "V");
    EXPECT_EQ(Text(box->rightLevel), "") << "a single copy leaves the right slot empty";
    EXPECT_FALSE(Shown(box->rightBG));
    EXPECT_EQ(Text(box->lblTopLevel), "VI");
    EXPECT_TRUE(box->topEffect.Get()->Enabled());
    EXPECT_FALSE(box->leftEffect.Get()->Enabled());

    box->OnBreak();
    EXPECT_EQ(box->selectItem.Get(), nullptr) << "a mode switch clears the selection";
    EXPECT_TRUE(Marked(*box).empty());
    // Level 6 puts VI on top just as fusing level 5 did, so the two V labels are what prove that
    // the direction changed.
    box->OnSelect(Cell(*box, 6));
    EXPECT_EQ(Text(box->lblTopLevel), "VI");
    EXPECT_EQ(Text(box->leftLevel), "V");
    EXPECT_EQ(Text(box->rightLevel), "V");
    EXPECT_TRUE(Shown(box->rightBG));
    EXPECT_FALSE(box->topEffect.Get()->Enabled());
    EXPECT_TRUE(box->rightEffect.Get()->Enabled());
    box->OnBreak();
    EXPECT_EQ(box->selectItem.Get(), Cell(*box, 6)) << "the current mode's button does nothing";
}

TEST_F(RuneDialogsTest, APreviewBeyondAShortRuneTableStaysEmptyAndIsLogged)
{
    // The table ends at level 2, so the fuse preview for level 2 looks for 70003 and finds
    // nothing.
    gds->SetGDSText(GDS::GDS_items, "ID,TYPE,VALUE,NAME,ICON_NAME,ICON_BG,ORG,STORE,ALLIANCE,UNLOCK,USEABLE,MULTI,LINK,LINK_NUM,HIDE\n"
                                    "70001,11,0,r,rune_1,,,,,1,0,1,,0,1\n70002,11,0,r,rune_2,,,,,1,0,1,,0,1\n");
    Hold({ { 2, 4 } });
    auto box = OpenBox();
    ASSERT_EQ(box->itemList.size(), 2u);
    // Capturing starts after the box is open, so the warning found must come from the selection.
    LogCapture log;
    box->OnSelect(Cell(*box, 2));
    EXPECT_EQ(Text(box->lblTopLevel), "");
    EXPECT_EQ(box->topRune.Get()->MainTexture(), nullptr);
    EXPECT_TRUE(log.Has(engine::LogType::Warning, "no rune 70003 among 2"));
    // Four copies still allow 4 / 2 = 2 fuses.
    EXPECT_EQ(box->totalCount, 2) << "the counts do not depend on the preview";
}

TEST_F(RuneDialogsTest, PreviewsFindTheNeighbourRuneByIdInATableOfAnotherOrder)
{
    // The rows run 3, 1, 2. A lookup by position would take the third row for level 3 and show II,
    // and the first row for level 1 and show III.
    gds->SetGDSText(GDS::GDS_items, "ID,TYPE,VALUE,NAME,ICON_NAME,ICON_BG,ORG,STORE,ALLIANCE,UNLOCK,USEABLE,MULTI,LINK,LINK_NUM,HIDE\n"
                                    "70003,11,0,r,rune_3,,,,,1,0,1,,0,1\n70001,11,0,r,rune_1,,,,,1,0,1,,0,1\n"
                                    "70002,11,0,r,rune_2,,,,,1,0,1,,0,1\n");
    Hold({ { 2, 4 } });
    auto box = OpenBox();
    ASSERT_TRUE(box);
    std::shared_ptr<RuneItem> second;
    // Cell() cannot be used here, because it relies on level order; the cell is found by the level
    // in its data.
    for (const auto& c : box->itemList)
        if (auto cell = c.Get(); cell && cell->vo && cell->vo->level == 2)
            second = cell;
    ASSERT_TRUE(second);
    box->OnSelect(second);
    EXPECT_EQ(Text(box->lblTopLevel), "III");
    box->OnBreak();
    // The switch to break mode cleared the selection, so the same cell has to be selected again.
    box->OnSelect(second);
    EXPECT_EQ(Text(box->leftLevel), "I");
    EXPECT_EQ(Text(box->rightLevel), "I");
}

TEST_F(RuneDialogsTest, ARefusedTapKeepsThePreviewButDisablesTheActionButton)
{
    Hold({ { 5, 5 }, { 25, 3 } });
    auto box = OpenBox();
    ASSERT_TRUE(box);
    box->OnSelect(Cell(*box, 5));
    ASSERT_TRUE(Enabled(box->btnOp));
    Toasts();
    // Level 25 has no next level, so the tap is refused while level 5 stays selected. With the
    // button disabled, the action cannot run on level 5 right after a tap on another rune.
    box->OnSelect(Cell(*box, 25));
    EXPECT_EQ(ToastKeys(), std::vector<std::string> { "toaster.rune.maxlevel" });
    EXPECT_EQ(box->selectItem.Get(), Cell(*box, 5));
    EXPECT_EQ(Text(box->lblTopLevel), "VI");
    EXPECT_FALSE(Enabled(box->btnOp));
}

TEST_F(RuneDialogsTest, TheCountControlsKeepTheCountBetweenOneAndTheMaximum)
{
    // Nine free copies give a maximum of nine breaks, which makes the slider steps ninths.
    Hold({ { 8, 9 } });
    auto box = OpenBox();
    box->OnBreak();
    box->OnSelect(Cell(*box, 8));
    ASSERT_EQ(box->totalCount, 9);
    auto slider = box->slider_use.Get();
    auto input = box->countInput.Get();
    // Zero is raised to 1, and the slider is moved to match, to 1/9.
    slider->SetValue(0);
    EXPECT_EQ(box->useCount, 1);
    EXPECT_FLOAT_EQ(slider->Value(), 1.f / 9);
    slider->SetValue(0.5f);
    EXPECT_EQ(box->useCount, 4) << "4.5 rounds to the even 4";
    struct Typed {
        const char* text;
        int32_t count;
    };
    // The rows build on each other. Empty text, "12a" and a number too large for 32 bits leave the
    // 7 in place; numbers that parse are limited, 50 to 9 and -3 to 1.
    for (const Typed t : { Typed { "7", 7 }, Typed { "", 7 }, Typed { "12a", 7 }, Typed { "99999999999", 7 }, Typed { "50", 9 }, Typed { "-3", 1 } }) {
        SCOPED_TRACE(t.text);
        input->SetValue(t.text);
        box->onInputReturn();
        EXPECT_EQ(box->useCount, t.count);
    }
    // The count is already 1 from the last typed row, so subtracting must not take it to 0.
    box->onClickSubCount();
    EXPECT_EQ(box->useCount, 1);
    // Twelve steps from 1 would reach 13; the count stops at 9, and the text field and slider
    // follow it.
    for (int i = 0; i < 12; ++i)
        box->onClickAddCount();
    EXPECT_EQ(box->useCount, 9);
    EXPECT_EQ(input->Value(), "9");
    EXPECT_FLOAT_EQ(slider->Value(), 1.f);
}

TEST_F(RuneDialogsTest, AFuseSendsItsRequestAndTheResultPlaysTwiceThenReselectsSilently)
{
    Hold({ { 5, 3 } });
    auto box = OpenBox();
    box->OnSelect(Cell(*box, 5));
    ASSERT_EQ(box->useCount, 1);
    ASSERT_TRUE(Handled(13803, [&] { box->OnOp(); }));
    // The count is the number of fuses, not of copies: one fuse uses two of the three runes.
    EXPECT_EQ(Body(13803), R"({"rune_id":70005,"count":1})");
    Toasts();
    // The server's answer held in the box: one copy left of the three.
    Hold({ { 5, 1 } });
    // Long enough for both plays of the result animation, each of which raises its own toast. The
    // selection is then renewed from the new inventory, where 1 / 2 = 0 fuses are possible.
    Wait(0.6);
    EXPECT_EQ(ToastKeys(), (std::vector<std::string> { "toaster.fuse.success", "toaster.fuse.success" }));
    EXPECT_TRUE(Shown(box->successEffect));
    EXPECT_EQ(box->selectItem.Get(), Cell(*box, 5));
    EXPECT_FALSE(Enabled(box->btnOp)) << "one copy cannot be fused";
    EXPECT_EQ(box->useCount, 0);
    EXPECT_EQ(Text(Cell(*box, 5)->lblNumber), "1");
}

TEST_F(RuneDialogsTest, ARefusedRequestEnablesTheActionButtonAgain)
{
    Hold({ { 5, 3 } });
    auto box = OpenBox();
    box->OnSelect(Cell(*box, 5));
    // The server now answers the fuse command with an error, so the inventory must stay at three
    // copies.
    server.SetError(13803, 1, "no");
    box->OnOp();
    EXPECT_FALSE(Enabled(box->btnOp)) << "disabled while the request is on its way";
    Settle();
    EXPECT_TRUE(Enabled(box->btnOp));
    EXPECT_EQ(Text(Cell(*box, 5)->lblNumber), "3");

    // The second request is still unanswered when the dialog is closed and destroyed. Nothing is
    // checked afterwards: the test passes if Settle gets through without the late answer touching
    // the dead dialog.
    box->OnOp();
    CloseDialogs();
    DestroyObjects();
    Settle();
}

TEST_F(RuneDialogsTest, ABreakResultMovesBothIconsFromTheTopToTheirPlaces)
{
    Hold({ { 5, 3 } });
    auto box = OpenBox();
    box->OnBreak();
    box->OnSelect(Cell(*box, 5));
    ASSERT_TRUE(Handled(13804, [&] { box->OnOp(); }));
    EXPECT_EQ(Body(13804), R"({"rune_id":70005,"count":1})");
    Toasts();
    // One level 5 rune is gone and two of level 4 have arrived.
    Hold({ { 5, 2 }, { 4, 2 } });
    // Read before time moves on, so the left icon is caught at its starting point on top. After
    // Wait both icons must have reached their own centres.
    const auto top = box->topCenter.Get()->LocalPosition();
    EXPECT_EQ(box->leftRune.Get()->Object()->LocalPosition(), top);
    Wait(0.6);
    EXPECT_EQ(box->leftRune.Get()->Object()->LocalPosition(), box->leftCenter.Get()->LocalPosition());
    EXPECT_EQ(box->rightRune.Get()->Object()->LocalPosition(), box->rightCenter.Get()->LocalPosition());
    EXPECT_EQ(ToastKeys(), (std::vector<std::string> { "toaster.breakitem.success", "toaster.breakitem.success" }));
    // Two free copies are left and each can be broken, so the maximum is 2 and the button is
    // usable again.
    EXPECT_EQ(box->totalCount, 2);
    EXPECT_TRUE(Enabled(box->btnOp));
}

TEST_F(RuneDialogsTest, TheListShowsOneCollapsedGroupPerLevelUnderTheActiveSet)
{
    Hold({ { 1, 1 }, { 2, 1 }, { 3, 1 } });
    auto list = OpenList();
    ASSERT_TRUE(list);
    EXPECT_EQ(Title(WindowID::RUNE_DIALOG), "common.rune.spells");
    EXPECT_EQ(Text(list->lblActiveRune), "common.none.active.rune");
    EXPECT_FALSE(Shown(list->grid));
    auto& view = *list->listView.Get();
    // The five sets use levels 1, 2 and 3, hence three rows. Each starts collapsed at a height of
    // 70.
    ASSERT_EQ(view.numOfRows(view), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(view.heightForRowAtIndexPath(view, i), 70.f);
    auto row = std::dynamic_pointer_cast<RuneSetItemList>(view.itemForRowAtIndexPath(view, 0));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->Object()->GetComponent<TutorialHighlightTargetMarker>()->ID, "RuneItemListButton");
    EXPECT_EQ(Text(row->lblAvaliable), "common.available: 1") << "set 2 lacks the level-4 rune";
    EXPECT_TRUE(Shown(row->extendOpen));
    EXPECT_FALSE(Shown(row->extendClose));
    ASSERT_EQ(row->itemList.size(), 2u);
    EXPECT_EQ(row->itemList[0].Get()->Object()->GetComponent<TutorialHighlightTargetMarker>()->ID, "RuneItemButton");

    // Five sets on 100-high lines: three lines.
    const auto sets = runes->runeSetList();
    row->grid.Get()->CellHeight = 100;
    // The flag true means collapsed. Two sets fit on a line, so five need three lines: 3 * 100
    // plus a margin of 10 gives 310.
    row->SetData({ sets[0], sets[1], sets[2], sets[3], sets[0] }, true);
    EXPECT_EQ(row->gridBg.Get()->Height(), 310);
    // Opening adds the title's 70 to the 310 of the background, giving 380. Both maps are keyed by
    // level, so row 0 is found under 1.
    row->ClickTitle();
    EXPECT_EQ(list->heightDic.at(1), 380.f);
    EXPECT_FALSE(list->statusDic.at(1));
    EXPECT_TRUE(Shown(row->extendClose));

    player->playerVO->activeRuneID = 1;
    // Called by hand because the active id was written directly, without a reply that would
    // refresh the header.
    list->SetActiveRunInfo();
    EXPECT_EQ(Text(list->lblActiveRune), "common.actived: runeset.1.name");
    EXPECT_TRUE(Shown(list->grid));
    EXPECT_EQ(list->activeRuneItemList.size(), 3u);
}

TEST_F(RuneDialogsTest, LevelsWithAGapGiveThatRowAnEmptyGroup)
{
    // The table uses levels 1 and 3, which gives two rows. Row 1 stands for level 2, where no set
    // exists, so it must come back empty at the collapsed height instead of failing.
    gds->SetGDSText(GDS::GDS_rune, "RUNE_ID,LEVEL,NAME,RUNE_SET,BUFF,RUNE_POWER\n1,1,n,[70001],,0\n5,3,n,[70002],,0\n");
    auto list = OpenList();
    auto& view = *list->listView.Get();
    ASSERT_EQ(view.numOfRows(view), 2);
    auto row = std::dynamic_pointer_cast<RuneSetItemList>(view.itemForRowAtIndexPath(view, 1));
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->runeSets.empty());
    EXPECT_EQ(view.heightForRowAtIndexPath(view, 1), 70.f);
}

TEST_F(RuneDialogsTest, ASetsDetailsOpenInTheSameWindowAndActivationSwapsTheButtons)
{
    // All three runes of set 1 are held, which the activate button requires.
    Hold({ { 1, 1 }, { 2, 1 }, { 3, 1 } });
    auto list = OpenList();
    auto& view = *list->listView.Get();
    auto row = std::dynamic_pointer_cast<RuneSetItemList>(view.itemForRowAtIndexPath(view, 0));
    ASSERT_TRUE(row && !row->itemList.empty());
    // The click puts the details into the window that showed the list, so the same window id now
    // yields other content after a step.
    row->itemList[0].Get()->ClickItem();
    app.Step();
    auto details = Current<RuneDialogDetails>(WindowID::RUNE_DIALOG);
    ASSERT_TRUE(details);
    EXPECT_EQ(Title(WindowID::RUNE_DIALOG), "runeset.1.name");
    EXPECT_TRUE(Shown(details->btnActive));
    EXPECT_FALSE(Shown(details->btnUnActive));
    EXPECT_TRUE(Enabled(details->btnActive));
    ASSERT_EQ(details->runeItemList.size(), 3u);
    EXPECT_FALSE(Shown(details->runeItemList[0].Get()->bg));
    std::vector<std::string> lines;
    // Hidden lines are skipped; set 1 has two bonuses, so two remain.
    for (const auto& l : details->itemList)
        if (Shown(l.Get()))
            lines.push_back(Text(l.Get()->lblValue));
    EXPECT_EQ(lines, (std::vector<std::string> { "+5%", "-2.5" }));

    ASSERT_TRUE(Handled(13802, [&] { details->Active(); }));
    EXPECT_EQ(Body(13802), R"({"group_id":1})");
    // Checked only after the reply has been handled, which is when the two buttons change places.
    EXPECT_FALSE(Shown(details->btnActive));
    EXPECT_TRUE(Shown(details->btnUnActive));
    EXPECT_TRUE(Shown(details->runeItemList[0].Get()->bg)) << "the active look";

    Window(WindowID::RUNE_DIALOG)->OnBack();
    app.Step();
    // Going back must bring up the very same list object, with its header already naming the newly
    // active set.
    EXPECT_EQ(Current<RuneDialog>(WindowID::RUNE_DIALOG), list);
    EXPECT_EQ(Text(list->lblActiveRune), "common.actived: runeset.1.name");
}

TEST_F(RuneDialogsTest, ASetNotHeldWholeCannotBeActivated)
{
    // The set opened below is the second one, which needs levels 1 and 4; only level 1 is held.
    Hold({ { 1, 1 } });
    // The dialog takes its set from a map under "set". A std::any gives its value back only as the
    // exact type stored, so the model's own set pointer goes in.
    ZRFrameManager::Open(WindowID::RUNE_DIALOG, ContentID::RUNE_DIALOG_DETAILS,
        std::map<std::string, std::any> { { "set", std::any(runes->runeSetList()[1]) } });
    app.Step();
    auto details = Current<RuneDialogDetails>(WindowID::RUNE_DIALOG);
    ASSERT_TRUE(details);
    EXPECT_FALSE(Enabled(details->btnActive));
}

TEST_F(RuneDialogsTest, DetailsWithoutASetShowNothingAndSayWhy)
{
    LogCapture log;
    // A plain string is passed in place of the map. The dialog must still open, with no set, and
    // log the reason.
    ZRFrameManager::Open(WindowID::RUNE_DIALOG, ContentID::RUNE_DIALOG_DETAILS, std::string("nothing"));
    app.Step();
    auto details = Current<RuneDialogDetails>(WindowID::RUNE_DIALOG);
    ASSERT_TRUE(details);
    EXPECT_EQ(details->set, nullptr);
    EXPECT_TRUE(log.Has(engine::LogType::Warning, "no rune set"));
}

// ValueText is static, so no window or fixture is needed. The id's parity decides the unit:
// 3010010 is even and gets a percent sign, 3010011 is odd and gets none. Zero has no sign, and
// 1500000 must be written out, not as 1.5e+06.
TEST(RuneBonusText, AGainCarriesItsSignAndAnEvenIdAPercent)
{
    struct Case {
        int32_t id;
        float value;
        const char* text;
    };
    for (const Case c : { Case { 3010010, 5, "+5%" }, Case { 3010011, -2.5f, "-2.5" }, Case { 3010011, 0, "0" }, Case { 3010010, 0.25f, "+0.25%" },
             Case { 3010011, 1500000, "+1500000" } }) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(RuneDialogDetails::ValueText(c.id, c.value), c.text);
    }
}

}
