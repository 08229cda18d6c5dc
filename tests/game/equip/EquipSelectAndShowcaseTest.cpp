// The lower-piece selection of a recipe and the gem showcase, on a real frame.
#include "tests/game/equip/EquipGemFixture.h"
#include "core/constants/ColorConstants.h"
#include "engine/ui/UIPanel.h"
#include "game/equip/EquipSelectView.h"
#include "game/equip/GemHelpListView.h"

namespace {

using equipgemtest::EquipGemDialogsTest;

// Every "select_player_equip": the piece's id, 0 for none.
struct Picks final : ZR::MVC::Mediator {
    Picks() : Mediator("EquipSelectPicks") { }
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        // A notification that isn't an EquipNotication makes the cast null, and this case and a
        // null piece are both recorded as 0. The size of ids is therefore the number of picks
        // sent, not just of those that carried a piece.
        return { { EquipNotication::SELECT_PLAYER_EQUIP, [this](const ZR::MVC::NotificationPtr& n) {
                      auto e = std::dynamic_pointer_cast<EquipNotication>(n);
                      ids.push_back(e && e->equip ? e->equip->PlayerEquipID : 0);
                  } } };
    }
    std::vector<int64_t> ids;
};

class EquipSelectTest : public EquipGemDialogsTest {
public:
    // The mediator is registered after the base set-up. gtest builds a new fixture for each test,
    // so picks starts with an empty ids every time.
    void SetUp() override
    {
        EquipGemDialogsTest::SetUp();
        ZR::MVC::Facade::Instance().RegisterMediator(picks);
    }
    // The data list holds the required levels first, then the outer flag, then the id of the
    // preselected piece, with 0 for no preselection. { 5, 8, 0, 0 } asks for levels 5 and 8,
    // without the flag and without a preselected piece.
    std::shared_ptr<EquipSelectView> OpenSelect(std::vector<int64_t> data)
    {
        return Open<EquipSelectView>(WindowID::EQUIP_SELECT_DIALOG, ContentID::EQUIP_SELECT_CONTENT, std::move(data), WindowStyle::TRANSFORM_BIG_WINDOW);
    }
    static std::vector<int64_t> Listed(const EquipSelectView& view)
    {
        // Flattens the grid's rows from left to right and top to bottom. Repeated ids are kept,
        // because a piece listed once for each of two equal levels is part of what the cases
        // check.
        std::vector<int64_t> ids;
        for (const auto& row : view.datas)
            for (const auto& record : row)
                ids.push_back(std::static_pointer_cast<ZRClient::EquipVO>(record)->PlayerEquipID);
        return ids;
    }
    std::shared_ptr<Picks> picks { std::make_shared<Picks>() };
};

TEST_F(EquipSelectTest, CandidatesFollowTheLevelsInOrderAndTheOuterFlag)
{
    // The first argument is the player's piece, the second its equipment id. As the cases show,
    // 1001 and 1003 answer to level 5, 1101 to level 8, and 4301 to level 10 with the outer flag
    // set.
    Own(7001, 1001);
    Own(7002, 1101);
    Own(7003, 1003);
    Own(7004, 4301);
    struct Case {
        const char* name;
        std::vector<int64_t> data;
        std::vector<int64_t> listed;
        int64_t selected;
    } cases[] = {
        { "one level", { 5, 0, 0 }, { 7001, 7003 }, 7001 },
        { "two equal levels list each piece twice", { 5, 5, 0, 0 }, { 7001, 7003, 7001, 7003 }, 7001 },
        { "levels in their order", { 8, 5, 0, 0 }, { 7002, 7001, 7003 }, 7002 },
        { "the outer flag", { 10, 1, 0 }, { 7004 }, 7004 },
        { "a preselected piece on screen stays", { 5, 0, 7003 }, { 7001, 7003 }, 7003 },
        { "a preselected piece off the rows gives way to the first", { 5, 0, 7002 }, { 7001, 7003 }, 7001 },
        { "no candidate", { 20, 0, 0 }, {}, -1 },
        { "no levels and no flag", { 5 }, {}, -1 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto view = OpenSelect(c.data);
        ASSERT_TRUE(view);
        // The cells are looked up by VisibleCell below, so a frame runs first to let the list lay
        // them out.
        app.Step();
        EXPECT_EQ(Text(view->lblHeader), "common.equip.select");
        EXPECT_EQ(Listed(*view), c.listed);
        EXPECT_EQ(view->currItem, c.selected);
        // Buttons and name go together, and the empty warning is their exact opposite: the view
        // shows either a selection or the warning.
        EXPECT_EQ(Shown(view->buttons), !c.listed.empty());
        EXPECT_EQ(Shown(view->lblName), !c.listed.empty());
        EXPECT_EQ(Shown(view->emptyWarning), c.listed.empty());
        // With no candidate currItem is -1, and there is neither a cell nor an owned piece to look
        // up. The checks on the frame and the name must be skipped then.
        if (c.selected > 0) {
            EXPECT_TRUE(Shown(view->VisibleCell(c.selected)->select));
            const auto& chosen = *equip->getPlayerEquipVO(c.selected);
            EXPECT_EQ(Text(view->lblName), "equipment." + std::to_string(chosen.EquipClass()) + " common.lv" + std::to_string(chosen.equipmentGDS->EQUIP_LV));
        }
        // Every case opens the same window id, so the dialog is hidden and a frame run before the
        // next case opens it with other data.
        ZRFrameManager::Instance()->Hide(std::string(WindowID::EQUIP_SELECT_DIALOG));
        app.Step();
    }
    // The one-value list { 5 } is logged once as malformed. The "no candidate" case also lists
    // nothing, but its three values are well formed and must not add to this count.
    EXPECT_EQ(log.Count("EquipSelectView: 1 values"), 1);
}

TEST_F(EquipSelectTest, TheRequirementNamesTheLevelsInItsColour)
{
    auto view = OpenSelect({ 5, 8, 0, 0 });
    ASSERT_TRUE(view);
    // Just the levels become numbered arguments of the text; the two closing zeros, flag and
    // preselection, don't appear as num3 and num4.
    EXPECT_EQ(Text(view->lblDesc), "common.requires.equip num1=5 num2=8");
    EXPECT_EQ(view->lblDesc.Get()->GetColor(), RgbColor(0x242217));
}

TEST_F(EquipSelectTest, AWornPickWarnsForFourSecondsAndAnotherPickClosesWithIt)
{
    Own(7001, 1001);
    Own(7003, 1003);
    // Puts 7001 in slot "1", which makes it a worn piece. It has to be worn before the tap, as the
    // warning depends on it.
    equip->SeedEquipedList({ { "1", 7001 } });
    auto view = OpenSelect({ 5, 0, 7001 });
    ASSERT_TRUE(view);
    ASSERT_EQ(view->currItem, 7001);
    // Kept before the first tap, because the warning takes over the same label and the requirement
    // must come back unchanged.
    const std::string requirement = Text(view->lblDesc);

    Tap(view->btnSet.Get());
    EXPECT_EQ(Text(view->lblDesc), "alert.warning.break.equipitem");
    EXPECT_EQ(view->lblDesc.Get()->GetColor(), ColorConstants::DARK_RED_COLOR);
    // The second tap falls 3 seconds after the first. At 6 seconds the first warning's four are
    // long over, yet the text must stay; it goes back only after second 7, and the last wait ends
    // at 7.1.
    Wait(3);
    Tap(view->btnSet.Get());
    Wait(3);
    EXPECT_EQ(Text(view->lblDesc), "alert.warning.break.equipitem") << "the second warning replaced the first's restore";
    Wait(1.1);
    EXPECT_EQ(Text(view->lblDesc), requirement);
    EXPECT_TRUE(IsOpen(WindowID::EQUIP_SELECT_DIALOG));
    // Tapping the button on a worn piece only warns: the dialog stays open and nothing has been
    // sent, even after two taps.
    EXPECT_TRUE(picks->ids.empty());

    // Selecting another piece moves the frame from the old cell to the new one. 7003 isn't worn,
    // so the next tap sends it at once and closes the dialog.
    view->clickItem(equip->getPlayerEquipVO(7003));
    EXPECT_FALSE(Shown(view->VisibleCell(7001)->select));
    EXPECT_TRUE(Shown(view->VisibleCell(7003)->select));
    Tap(view->btnSet.Get());
    EXPECT_FALSE(IsOpen(WindowID::EQUIP_SELECT_DIALOG));
    EXPECT_EQ(picks->ids, (std::vector<int64_t> { 7003 }));
}

TEST_F(EquipSelectTest, APieceNoLongerOwnedClosesWithNoPiece)
{
    Own(7001, 1001);
    auto view = OpenSelect({ 5, 0, 0 });
    ASSERT_TRUE(view);
    // The piece is seeded again with zeros after the view has listed and selected it, so currItem
    // still names a piece the player no longer owns when the button is tapped.
    equip->SeedPlayerEquip(1001, 7001, {}, {}, 0, 0, 0);
    Tap(view->btnSet.Get());
    EXPECT_FALSE(IsOpen(WindowID::EQUIP_SELECT_DIALOG));
    // The notification is still sent, but with a null piece, which Picks records as 0. Listeners
    // must be ready for that.
    EXPECT_EQ(picks->ids, (std::vector<int64_t> { 0 }));
}

// The showcase

// Class 701 has no top gem and comes first; 601 runs twice around 602; 60116's thirteen
// bonuses need more than the clip's height.
std::string ShowcaseGems()
{
    // The bonus list contains commas, so it is wrapped in quotes to stay a single CSV field.
    std::string buffs = "\"{";
    // Builds {3010011,1} to {3010011,13}, with a comma before each entry except the first.
    for (int i = 0; i < 13; ++i)
        buffs += std::string(i ? "," : "") + "{3010011," + std::to_string(i + 1) + "}";
    buffs += "}\"";
    // What separates the listed gems from the skipped ones is GEM_LEVEL: 6 is shown, 70101 at 1
    // and 60105 at 5 are not. COMPOSE_TO_ID is 0 throughout and decides nothing. 60306 carries
    // class 601 despite its id, which makes the second run of that class after 602.
    return std::string("GEM_ID,GEM_CLASS,GEM_CLASS_NAME,SHAPE,GEM_BUFF,GEM_POWER,GEM_LEVEL,COMPOSE_TO_ID\n") + "70101,701,gem.class.c,1,[],1,1,0\n"
        + "60105,601,gem.class.a,1,[],1,5,0\n" + "60106,601,gem.class.a,1,\"{{3010020,3},{3010031,40}}\",1,6,0\n" + "60116,601,gem.class.a,1," + buffs
        + ",1,6,0\n" + "60206,602,gem.class.b,1,[],1,6,0\n" + "60306,601,gem.class.a,1,[],1,6,0\n";
}

class ShowcaseTest : public EquipGemDialogsTest {
public:
    void SetUp() override
    {
        EquipGemDialogsTest::SetUp();
        // Replaces the gem table before any test opens the showcase, so the rows are built from
        // these six gems.
        gds->SetGDSText(GDS::GDS_equip_gem, ShowcaseGems());
    }
    std::shared_ptr<GemHelpListView> OpenShowcase()
    {
        return Open<GemHelpListView>(WindowID::GEM_LIST_DIALOG, ContentID::GEM_LIST_CONTENT, {}, WindowStyle::TRANSFORM_BIG_WINDOW);
    }
};

TEST_F(ShowcaseTest, RowsGroupTheTopGemsByRunsOfClassAndSkipAClassWithoutAny)
{
    auto view = OpenShowcase();
    ASSERT_TRUE(view);
    EXPECT_EQ(Text(view->lblTitle), "common.showcase");
    std::vector<std::vector<int32_t>> rows;
    for (const auto& row : view->datas) {
        rows.emplace_back();
        for (const auto& record : row)
            rows.back().push_back(std::static_pointer_cast<ZRClient::EquipGemVO>(record)->ID);
    }
    // Rows follow runs, not classes: 601 gives { 60106, 60116 }, 602 interrupts it, and 60306
    // starts a new row instead of joining the first. Merging by class would give two rows.
    EXPECT_EQ(rows, (std::vector<std::vector<int32_t>> { { 60106, 60116 }, { 60206 }, { 60306 } }));
    EXPECT_EQ(view->currItem, 60106);
    // The titles are read from row objects on screen, so a frame has to pass first; the checks
    // above needed only the data.
    app.Step();
    std::vector<std::string> titles;
    for (const auto& visible : view->listView.Get()->VisibleItems())
        if (auto row = std::dynamic_pointer_cast<GemHelpGridItem>(visible))
            titles.push_back(Text(row->lblTitle));
    EXPECT_EQ(titles, (std::vector<std::string> { "gem.class.a", "gem.class.b", "gem.class.a" }));
}

TEST_F(ShowcaseTest, TheDescriptionReusesItsLinesAndClipsAt392)
{
    auto view = OpenShowcase();
    ASSERT_TRUE(view);
    auto grid = view->descGrid.Get();
    const float cell = grid->CellHeight;
    // Fetches the children anew on each call, since selecting another gem changes their number.
    auto lines = [&] { return grid->ObjectPtr()->Children(); };
    // The showcase opens with 60106 selected, whose two bonuses give two lines, with backgrounds
    // alternating from dark.
    ASSERT_EQ(lines().size(), 2u);
    EXPECT_EQ(lines()[0]->GetComponent<engine::UISprite>()->SpriteName(), "common_table_dark");
    EXPECT_EQ(lines()[1]->GetComponent<engine::UISprite>()->SpriteName(), "common_table_light");
    EXPECT_EQ(lines()[1]->Find("diff_text")->GetComponent<engine::UILabel>()->Text(), "[242217]40.0");
    // Held to prove by identity that the next selection refills this object instead of making a
    // new one.
    auto first = lines()[0];

    view->clickItem(view->getItem(60116));
    ASSERT_EQ(lines().size(), 13u);
    EXPECT_EQ(lines()[0], first) << "lines are reused";
    // The drag area takes the full height of all thirteen lines while the clip stops at 392, and
    // the difference is what can be scrolled.
    EXPECT_EQ(view->dragArea.Get()->Size().y, 13 * cell);
    EXPECT_EQ(view->scrollPanel.Get()->BaseClipRegion().w, 392);

    view->clickItem(view->getItem(60206));
    // The surplus lines are counted only after a frame has run. With no bonuses at all, the clip
    // height falls to 0.
    app.Step();
    EXPECT_TRUE(lines().empty()) << "surplus lines go";
    EXPECT_EQ(view->scrollPanel.Get()->BaseClipRegion().w, 0);
    // An id without a gem in the table gives null.
    EXPECT_FALSE(view->getItem(99999));
}

}
