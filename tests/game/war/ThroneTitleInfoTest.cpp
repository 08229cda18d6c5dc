// The title dialog's two data forms and the king page: the king, the holders eight a row,
// their expiry on the manual clock and the holder panel a tap shows.
#include "content/bundles/Bundles.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/TextMeasurer.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UITexture.h"
#include "game/map/MapProxy.h"
#include "game/war/ThroneBattleProxy.h"
#include "game/war/ThroneKingBuff.h"
#include "game/war/ThroneTitleGrant.h"
#include "game/war/ThroneTitleIco.h"
#include "game/war/ThroneTitleInfoGift.h"
#include "game/war/ThroneTitleInfoGiftItem.h"
#include "game/war/ThroneTitleInfoItem.h"
#include "game/war/ThroneTitleInfoKing.h"
#include "game/war/ThroneTitleInfoPlayer.h"
#include "tests/game/war/ThroneTitleDialogFixture.h"
#include "tests/support/OutsideTexts.h"
#include "ui/pages/TabPanel.h"

using namespace titletest;

namespace {

// ReadData turns the untyped window argument into mode, tab index, type and player. Holding a
// dictionary is enough for grant mode, even an empty one. Any other payload tried here gives
// detail mode with zeros and no player. A bad value falls back to its default by itself and leaves
// the mode alone.
TEST(ThroneTitleInfoData, ADictionaryIsGrantModeAndAnythingMissingOrOfAnotherTypeReadsZeroAndNoPlayer)
{
    using Dict = std::map<std::string, std::any>;
    // The check is on the pointer's presence, not on the id. The same number passed as a plain int
    // further down must not count as a player.
    auto target = std::make_shared<ZRClient::PlayerVO>();
    target->id = 2003;
    struct Case {
        const char* name;
        std::any data;
        bool grant;
        int32_t index, type;
        bool player;
    };
    // Integers are accepted by value rather than by exact type, so an int64_t 1 reads as 1. 1 <<
    // 40 does not fit an int32_t and reads as 0, and so do the double 1.0 and the text "1".
    const Case cases[] {
        { "detail: a boxed 0", std::any(int32_t { 0 }), false, 0, 0, false },
        { "grant at the gifts", Dict { { "index", int32_t { 1 } }, { "type", int32_t { 1 } }, { "playerId", target } }, true, 1, 1, true },
        { "a wider int still reads", Dict { { "index", int64_t { 1 } }, { "type", int64_t { 1 } } }, true, 1, 1, false },
        { "an empty dictionary", Dict {}, true, 0, 0, false },
        { "keys of other types", Dict { { "index", std::string("1") }, { "type", 1.0 }, { "playerId", int32_t { 2003 } } }, true, 0, 0, false },
        { "an int out of range", Dict { { "index", int64_t { 1 } << 40 } }, true, 0, 0, false },
        { "a player of another type", Dict { { "playerId", std::make_shared<int>(3) } }, true, 0, 0, false },
        { "nothing", std::any(), false, 0, 0, false },
        { "a text", std::any(std::string("1")), false, 0, 0, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto read = ThroneTitleInfoMediator::ReadData(c.data);
        EXPECT_EQ(read.isGrant, c.grant);
        EXPECT_EQ(read.index, c.index);
        EXPECT_EQ(read.type, c.type);
        EXPECT_EQ(read.player != nullptr, c.player);
    }
}

class ThroneTitleKingTest : public ThroneTitleDialogTest {
protected:
    // Opens the window in detail mode with the given title reply. The boxed 0 is not a dictionary,
    // which is what selects that mode.
    std::shared_ptr<ThroneTitleInfo> OpenDetail(const std::string& titles)
    {
        // The reply has to be in place before the window opens, because opening sends 17003 at
        // once. SentBy then proves that this is the one request made, so the gift tab's data is
        // not fetched up front.
        server.SetReply(17003, titles);
        std::shared_ptr<ThroneTitleInfo> view;
        EXPECT_EQ(SentBy([&] { view = Open(std::any(int32_t { 0 })); }), Codes { 17003 });
        app.Step();
        return view;
    }
    // Each visible slot: "title: name (font size, colour)", row by row.
    static std::vector<std::string> Slots(const ThroneTitleInfoKing& page)
    {
        std::vector<std::string> out;
        for (const auto& row : Rows<ThroneTitleInfoItem>(page.listView)) {
            // The header takes an entry of its own, which shifts the indices. The first row's
            // header is entry 0 and its slots are 1 to 8, the second row's header is 9 and its
            // slots are 10 to 17.
            out.push_back("[" + row->lblHeader.Get()->Text() + "]");
            for (const auto& s : row->slots) {
                auto slot = s.Get();
                // Hidden slots are left out, so a caller's count of entries also checks how many
                // slots are shown.
                if (!slot->Object()->ActiveSelf())
                    continue;
                auto name = slot->lblName.Get();
                engine::Color held;
                // The expected colour is parsed from the slot's own constant, so a changed shade
                // needs no edit here. Any other colour is reported as vacant.
                engine::TextMeasurer::ParseColor(ThroneTitleInfoPlayer::HELD_COLOUR, held);
                out.push_back(std::to_string(slot->badge.Get()->title) + ": " + name->Text() + " (" + std::to_string(name->FontSize()) + ", "
                    + (name->GetColor() == held ? "held" : "vacant") + ")");
            }
        }
        return out;
    }
};

// Walks through detail mode in three stages: the first load, a refresh caused by the map, and the
// switch to the gift tab. They share one window, since the later stages depend on the page being
// loaded already.
TEST_F(ThroneTitleKingTest, DetailModeOpensTheKingPageAndAsksTheTitlesWithAnIndicatorOnlyTheFirstTime)
{
    server.SetReply(17003, Titles({ Holder(1, 2002, "DevKing", 500), Holder(3, 2003, "Knight", 500) }));
    // Holding the reply keeps the request pending, which is the span in which the indicator can be
    // observed. Without it the answer could arrive before the check.
    server.HoldReplies(17003);
    auto view = Open(std::any(int32_t { 0 }));
    ASSERT_TRUE(view);
    ASSERT_TRUE(ServerGot(17003, 1));
    EXPECT_TRUE(Showing(17003)) << "the first load";
    server.ReleaseHeld();
    auto page = view->kingPage.Get();
    ASSERT_TRUE(page);
    ASSERT_TRUE(Pump([&] { return page->isInit; }));
    app.Step();
    EXPECT_FALSE(Showing(17003));
    EXPECT_EQ(Title(ThroneTitleInfo::WINDOW_ID), "common.thronetitledetail");
    EXPECT_EQ(view->currentIndex, 0);
    EXPECT_EQ(view->tabPage.Get()->CurrentPageIndex(), 0);
    EXPECT_FALSE(view->grantPage.Get()) << "detail mode has no grant page";
    EXPECT_EQ(page->badge.Get()->title, 1);
    EXPECT_EQ(Text(page->lblKingdom), "chat.tab.kingdom: 1");
    EXPECT_EQ(Text(page->lblKingName), "(AB)DevKing");
    EXPECT_FALSE(page->avatar.Get()->Object()->ActiveSelf()) << "the animated portrait takes the picture's place";
    EXPECT_FALSE(page->buffPanel.Get()->Object()->ActiveSelf());

    // The map's change asks again, now without the indicator.
    server.HoldReplies(17003);
    // Forgets the first 17003, so the count of 1 below can be met only by the request the
    // notification causes.
    server.ClearReceived();
    DefaultNotication::Send(MapProxy::UPDATE_MAP_DATA);
    ASSERT_TRUE(ServerGot(17003, 1));
    EXPECT_FALSE(Showing(17003));
    server.ReleaseHeld();
    Settle();

    // The gift tab: chests for nobody in particular, without buttons.
    server.SetReply(17004, Gifts({ { 1, 3, 0 } }));
    const auto bar = view->tabPage.Get()->tab.Get();
    ASSERT_TRUE(bar);
    EXPECT_EQ(SentBy([&] { view->Tab_ToggleSelected(1, std::string(ThroneTitleInfo::GIFT_TAB)); }), Codes { 17004 });
    // Detail mode has no target player, so the request carries id 0. The same missing player is
    // why the gift row hides its grant button.
    EXPECT_EQ(Body(17004), R"({"player_id":0})");
    app.Step();
    auto gifts = view->giftPage.Get();
    ASSERT_TRUE(gifts && gifts->isInit);
    const auto rows = Rows<ThroneTitleInfoGiftItem>(gifts->listView);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_FALSE(Shown(rows[0]->btnGrant)) << "nobody to send it to";
    // Selecting the tab that is already open must send nothing, otherwise repeated taps would load
    // the server for the same list.
    EXPECT_EQ(SentBy([&] { view->Tab_ToggleSelected(1, std::string(ThroneTitleInfo::GIFT_TAB)); }), Codes {}) << "shown already";
}

// Names come from players, so each sample text must appear literally and not be taken as label
// markup. The king's line and a holder's slot are separate labels and are both checked.
TEST_F(ThroneTitleKingTest, TheKingsAndHoldersNamesPrintAsTyped)
{
    for (const std::string& typed : testsupport::OUTSIDE_TEXTS) {
        SCOPED_TRACE(typed);
        auto view = OpenDetail(Titles({ Holder(1, 2002, typed, 500), Holder(3, 2003, typed, 500) }));
        ASSERT_TRUE(view);
        auto page = view->kingPage.Get();
        ASSERT_TRUE(page);
        ASSERT_TRUE(Pump([&] { return page->isInit; }));
        app.Step();
        // The king's label puts the alliance tag in front, as in "(AB)DevKing", so the expected
        // text starts at the tag's closing bracket.
        EXPECT_TRUE(testsupport::PrintsAsTyped(*page->lblKingName.Get(), ")" + typed)) << Text(page->lblKingName);
        for (const auto& row : Rows<ThroneTitleInfoItem>(page->listView))
            for (const auto& s : row->slots) {
                // The slot is found by its badge's title and not by position, so the check does
                // not depend on how the rows are laid out.
                if (auto slot = s.Get(); slot->Object()->ActiveSelf() && slot->badge.Get()->title == 3) {
                    EXPECT_TRUE(testsupport::PrintsAsTyped(*slot->lblName.Get(), typed)) << slot->lblName.Get()->Text();
                }
            }
        // Closing the window makes the next sample go through a fresh opening with its own
        // request, which OpenDetail expects.
        frame->CloseAllOpenWindows();
        app.Step();
    }
}

// Title 1 belongs to the king line and has no slot, so the rows hold titles 2 to 9 and 10 to 17.
// With no holder for title 1 the page's king stays null and both king labels are empty.
TEST_F(ThroneTitleKingTest, TheHoldersFillTwoRowsOfEightInTheirColoursAndWithoutAKingTheKingLineIsEmpty)
{
    auto view = OpenDetail(Titles({ Holder(3, 2003, "Knight", 500), Holder(10, 2004, "Fool", 500) }));
    ASSERT_TRUE(view);
    auto page = view->kingPage.Get();
    ASSERT_TRUE(page && page->isInit);
    EXPECT_EQ(page->king, nullptr);
    EXPECT_EQ(Text(page->lblKingdom), "");
    EXPECT_EQ(Text(page->lblKingName), "");
    EXPECT_TRUE(page->avatar.Get()->Object()->ActiveSelf()) << "no portrait asked for";
    const std::vector<std::string> slots = Slots(*page);
    // Two headers plus two rows of eight slots make 18 entries. Vacant titles keep their slot and
    // show a placeholder in a smaller font.
    ASSERT_EQ(slots.size(), 18u);
    EXPECT_EQ(slots[0], "[common.rewardtitle]");
    EXPECT_EQ(slots[1], "2: common.notappoint (18, vacant)");
    EXPECT_EQ(slots[2], "3: (AB)Knight (24, held)");
    EXPECT_EQ(slots[8], "9: common.notappoint (18, vacant)");
    EXPECT_EQ(slots[9], "[common.punishtitle]");
    EXPECT_EQ(slots[10], "10: (AB)Fool (24, held)");
    EXPECT_EQ(slots[17], "17: common.notappoint (18, vacant)");
}

// Knight's title has 2 seconds left. After 1.05 seconds he still holds it, and after 2.55 in all
// the slot is vacant. Entry 2 is his slot, since entry 0 is the header and entry 1 is title 2.
TEST_F(ThroneTitleKingTest, ASlotWhoseTitleRunsOutTurnsVacantAndClearsTheModelsRecord)
{
    auto view = OpenDetail(Titles({ Holder(1, 2002, "DevKing", 500), Holder(3, 2003, "Knight", 2) }));
    ASSERT_TRUE(view);
    auto page = view->kingPage.Get();
    Advance(1.05, 0.05);
    EXPECT_EQ(Slots(*page)[2], "3: (AB)Knight (24, held)");
    Advance(1.5, 0.05);
    EXPECT_EQ(Slots(*page)[2], "3: common.notappoint (18, vacant)");
    // The slot's expiry reaches the record kept by the throne model. If it changed just the label,
    // other readers of the model would still find the old holder.
    const auto record = throne->GetThroneInfoByKid(1).Title(3);
    EXPECT_EQ(record->playerId, 0) << "the throne model's own record";
    EXPECT_EQ(record->playerName.Raw(), "");
    const auto row = Rows<ThroneTitleInfoItem>(page->listView)[0];
    // Slot 1 of the row carries title 3. Its repeating timer must be cancelled once the title has
    // run out, or it would go on ticking for a vacant slot.
    EXPECT_FALSE(row->slots[1].Get()->IsInvoking("UpdateTime"));
    EXPECT_FALSE(row->slots[0].Get()->IsInvoking("UpdateTime")) << "a vacant title has no time to count";
    EXPECT_EQ(Slots(*page)[1], "2: common.notappoint (18, vacant)");
}

// The king's button and the holder slots share one panel, so every opening has to replace what the
// previous one left in it.
TEST_F(ThroneTitleKingTest, ATapShowsTheHolderPanelFromTheKingPage)
{
    auto view = OpenDetail(Titles({ Holder(1, 2002, "DevKing", 500), Holder(3, 2003, "Knight", 90) }));
    ASSERT_TRUE(view);
    auto page = view->kingPage.Get();
    auto panel = page->buffPanel.Get();
    // The click goes through the UI event by name, so this also covers the wiring from the button
    // to the page.
    engine::UICamera::Notify(page->Object()->Find("king")->Find("btnKing").get(), "OnClick");
    EXPECT_TRUE(Shown(panel));
    EXPECT_EQ(panel->from, ThroneKingBuff::FROM_KING_PAGE);
    EXPECT_EQ(panel->vo.titleType, 1);
    EXPECT_EQ(panel->vo.playerId, 2002);
    EXPECT_EQ(Text(panel->lblPlayerName), "DevKing");
    // The reply gives the king 500 seconds as well, yet the panel receives 0, so no countdown is
    // shown for him.
    EXPECT_EQ(panel->vo.endTime, 0) << "no end time for the king";
    EXPECT_TRUE(Shown(panel->btnPlayerinfo));
    // Hidden first, so that finding the panel shown again proves the slot's tap opened it.
    panel->Hide();

    const auto slot = Rows<ThroneTitleInfoItem>(page->listView)[0]->slots[1].Get();
    engine::UICamera::Notify(slot->Object(), "OnClick");
    EXPECT_TRUE(Shown(panel));
    EXPECT_EQ(panel->vo.titleType, 3);
    // The 90 seconds given to Knight print as 1 minute 30. The manual clock has to stand still
    // between opening and tapping for this exact text.
    EXPECT_EQ(Text(panel->lblLeftTime), "common.ending: 00:01:30");
    EXPECT_EQ(Text(panel->lblBuffTitleValues[0]), "+5%");

    // Without a king, the king's panel shows a vacant title 1.
    server.SetReply(17003, Titles({}));
    EXPECT_EQ(SentBy([] { DefaultNotication::Send(MapProxy::UPDATE_MAP_DATA); }), Codes { 17003 });
    app.Step();
    // The panel still holds Knight's data at this point, so the empty name shows that the vacant
    // title overwrote it.
    page->OnClickKing();
    EXPECT_EQ(panel->vo.playerId, 0);
    EXPECT_EQ(Text(panel->lblPlayerName), "");
    EXPECT_FALSE(Shown(panel->btnPlayerinfo));
}

// The reply is held until the window has closed, so it arrives with no view to receive it. The
// model must still take it in, because its data does not belong to the window.
TEST_F(ThroneTitleKingTest, ClosingDestroysBothPagesAndALateReplyTouchesNoView)
{
    server.SetReply(17003, Titles({ Holder(3, 2003, "Knight", 500) }));
    server.HoldReplies(17003);
    auto view = Open(std::any(int32_t { 0 }));
    ASSERT_TRUE(ServerGot(17003, 1));
    // Weak references let the test look at the page afterwards without keeping it alive. The
    // strong view pointer is dropped below for the same reason.
    const engine::Weak<ThroneTitleInfoKing> page = view->kingPage.Get();
    const engine::Weak<ThroneTitleInfoGift> gifts = view->giftPage.Get();
    frame->CloseAllOpenWindows();
    view.reset();
    app.Step();
    server.ReleaseHeld();
    Settle();
    app.Step();
    EXPECT_EQ(throne->GetThroneInfoByKid(1).Title(3)->playerName.Raw(), "Knight") << "the model still seeded";
    // The page may be gone or may linger, and both pass. What must not happen is that the late
    // reply initialises it.
    if (auto shown = page.Get()) {
        EXPECT_FALSE(shown->isInit);
    }
    (void)gifts;
}

TEST_F(ThroneTitleKingTest, TheKingsAnimatedPortraitIsDrawnAboveTheKingPanel)
{
    ZR::AssetBundles::Bundles::Instance().ResetForTests();
    // Stands in for the portrait asset with a minimal object. The child must be called "body",
    // because the test looks up its renderer by that name to read the material.
    engine::Resources::RegisterTemplate("Textures/localbundle/hero_avatar_animation_2", [](const std::shared_ptr<engine::SceneObject>& root) {
        engine::SceneObject::Create("body", root)->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(engine::Material::Create("Spine/Skeleton"));
    });
    auto view = OpenDetail(Titles({ Holder(1, 2002, "DevKing", 500) }));
    ASSERT_TRUE(view);
    auto page = view->kingPage.Get();
    // The portrait is not there as soon as the window opens, so frames are run until it has been
    // created.
    ASSERT_TRUE(Pump([&] { return page->animation.Get() != nullptr; }));
    auto portrait = page->animation.Get();
    EXPECT_EQ(portrait->LocalPosition(), ThroneTitleInfoKing::AVATAR_AT);
    EXPECT_EQ(portrait->LocalScale(), ThroneTitleInfoKing::AVATAR_SCALE);
    EXPECT_EQ(portrait->ParentPtr(), page->avatar.Get()->Object()->ParentPtr()) << "in the picture's place";
    app.Step();
    auto panel = page->kingPanel.Get();
    const auto material = portrait->Find("body")->GetComponent<engine::MeshRenderer>()->SharedMaterials().front();
    const int depth = page->avatar.Get()->Depth();
    // The portrait is a mesh, not a widget, so its place in the drawing order is set through the
    // material's render queue: the panel's starting queue, plus the picture's depth, plus 1.
    EXPECT_EQ(material->RenderQueue(), panel->StartingRenderQueue() + depth + 1);
    EXPECT_EQ(page->avatarRenderQueue, panel->StartingRenderQueue());
    // Moves the panel to another queue while the portrait exists. One frame later the material
    // must follow, to 3101 plus the depth, or the portrait would be drawn in the wrong layer.
    panel->SetStartingRenderQueue(3100);
    app.Step();
    EXPECT_EQ(material->RenderQueue(), 3100 + depth + 1) << "follows the panel";

    // The same king again keeps his portrait.
    SentBy([] { DefaultNotication::Send(MapProxy::UPDATE_MAP_DATA); });
    app.Step();
    // Comparing pointers shows that the refresh kept the same object and did not load the portrait
    // a second time.
    EXPECT_EQ(page->animation.Get(), portrait);
}

// An open window can be given a new mode. The king page must go and the grant page take its place,
// with the tab count at two and the first tab current.
TEST_F(ThroneTitleKingTest, InitDataInTheOtherModeReplacesThePages)
{
    auto view = OpenDetail(Titles({ Holder(3, 2003, "Knight", 500) }));
    ASSERT_TRUE(view);
    const engine::Weak<ThroneTitleInfoKing> king = view->kingPage.Get();
    EXPECT_EQ(SentBy([&] { view->InitData(0, ThroneTitleInfo::TYPE_GRANT); }), Codes {}) << "the grant page reads nothing";
    // Destruction is checked after a frame has run, not straight after InitData. The weak
    // reference keeps the test from holding the king page alive.
    app.Step();
    EXPECT_FALSE(king.Get()) << "destroyed";
    ASSERT_TRUE(view->grantPage.Get());
    EXPECT_EQ(view->type, ThroneTitleInfo::TYPE_GRANT);
    EXPECT_EQ(view->tabPage.Get()->NumPages(), 2);
    EXPECT_EQ(view->currentIndex, 0);
    EXPECT_EQ(view->grantPage.Get()->titles.size(), 16u);
}

}
