// The embassy dialog against the devserver: the allied groups in the player's city as
// cards in two columns, their troops against the embassy's room, and sending them home.
#include "content/GDSManager.h"
#include "content/resources/PrefabLib.h"
#include "content/resources/PrefabManager.h"
#include "core/mvc/Facade.h"
#include "core/utils/Translate.h"
#include "engine/Resources.h"
#include "engine/input/Collider.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIScrollView.h"
#include "net/transport/NetIndicatorManager.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "game/alliance/AllianceTemplates.h"
#include "game/alliance/EmbassyNotification.h"
#include "game/alliance/EmbassyVIewLittleItem.h"
#include "game/alliance/EmbassyView.h"
#include "game/alliance/EmbassyViewItem.h"
#include "game/dragon/DragonReportItem.h"
#include "tests/game/alliance/AllianceFrameFixture.h"
#include "tests/game/catalogue/AllianceCatalogueFixture.h"
#include "tests/game/catalogue/DialogFixture.h"
#include "tests/support/OutsideTexts.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/frame/WindowStyle.h"
#include <algorithm>
#include <string>
#include <vector>

namespace {

using Codes = std::vector<int32_t>;

// Unless a test sets its own reply, the devserver's list has three groups: DevRecruit with 20
// troops under job 9201, DevScout with 270 under 9202 and DevFriend with 90 under 9203. The
// expected totals and recall bodies rest on these numbers.
class EmbassyViewTest : public cataloguetest::DialogTest<cataloguetest::AllianceCatalogueTest> {
protected:
    void SetUp() override
    {
        AllianceCatalogueTest::SetUp();
        alliancetest::InstallTemplatesAndCatalogue();
        // The embassy's level 1 gives room for 10000.
        gds->SetGDSText(GDS::GDS_buildings, std::string(cataloguetest::BUILDINGS) + "10,Embassy,0,14,1,15\n");
        gds->SetGDSText(GDS::GDS_building_levels, "header\n10,t,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,7010031,10000,0,0,0,0,0,0,,,0,0\n");
        // The 10 is the type in the Embassy row above and the 1 is the level, which together
        // select the level row with room for 10000.
        city->SeedBuilding(Building(14, 10, 1, 13), false);
        MakeFrame();
        Settle();
    }
    void TearDown() override
    {
        // The scene objects go first, while the fixture they were built on still stands, and the
        // loaded resources are cleared last.
        DestroyObjects();
        AllianceCatalogueTest::TearDown();
        engine::Resources::Clear();
    }
    std::shared_ptr<EmbassyView> View() const { return Current<EmbassyView>(EmbassyView::WINDOW_ID); }
    // The dialog opened, its first list in.
    std::shared_ptr<EmbassyView> Open()
    {
        // 13033 asks for the reinforcement list. A fatal ASSERT can't be used in a function that
        // returns a value, so a failure here only records itself and the caller has to check the
        // returned pointer.
        EXPECT_TRUE(Handled(13033, [] { ZRFrameManager::Open(EmbassyView::WINDOW_ID, EmbassyView::CONTENT_ID, {}, WindowStyle::POP_BIG_WINDOW); }));
        app.Step();
        return View();
    }
    static std::vector<std::shared_ptr<EmbassyViewItem>> Cards(const EmbassyView& view)
    {
        std::vector<std::shared_ptr<EmbassyViewItem>> out;
        // The list holds weak references. A destroyed card gives null and is left out, so the size
        // of the result is the number of living cards.
        for (const auto& weak : view.itemList)
            if (auto card = weak.Get())
                out.push_back(card);
        return out;
    }
    static std::vector<std::string> Names(const EmbassyView& view)
    {
        std::vector<std::string> out;
        for (const auto& card : Cards(view))
            out.push_back(Text(card->lblName));
        return out;
    }
    // The recalls the server got, in order, by their job ids.
    std::vector<std::string> Recalls() const
    {
        std::vector<std::string> out;
        // The bodies are compared as text, so the expected strings fix the order of the JSON
        // fields as well as their values. Call ClearReceived first to leave out earlier recalls.
        for (const auto& r : server.ReceivedPackets())
            if (r.cmd == 13032)
                out.push_back(r.body);
        return out;
    }
    static engine::Vector3 At(const EmbassyViewItem& card) { return card.Object()->LocalPosition(); }
};

TEST_F(EmbassyViewTest, WhileTheFirstListIsAwaitedTheDialogIsEmptyWithItsTipStillHidden)
{
    // Holding the reply keeps the dialog in the state between asking for the list and getting it,
    // which would otherwise pass too quickly to check.
    server.HoldReplies(13033);
    ZRFrameManager::Open(EmbassyView::WINDOW_ID, EmbassyView::CONTENT_ID, {}, WindowStyle::POP_BIG_WINDOW);
    // Body gives "none" until the server has received the command, so this waits for the request
    // and not for its held reply.
    ASSERT_TRUE(Pump([&] { return Body(13033) != "none"; }));
    auto view = View();
    ASSERT_TRUE(view);
    EXPECT_EQ(Title(EmbassyView::WINDOW_ID), ZR::Translate("common.reinforcements"));
    EXPECT_EQ(Text(view->lblSendAll), ZR::Translate("embassy.send.back.all"));
    EXPECT_EQ(Text(view->lblEmpty), ZR::Translate("dialog.empty.embassy"));
    EXPECT_TRUE(Shown(view->lblEmpty));
    EXPECT_FALSE(Shown(view->btnSendAll));
    EXPECT_FALSE(Shown(view->tipSprite)) << "hidden until the first list";
    EXPECT_EQ(Text(view->lblTotal), ZR::Translate("effect.reinforce_total") + ": 0/10,000");
    EXPECT_TRUE(Showing(13033)) << "the list's indicator";
    server.ReleaseHeld();
    ASSERT_TRUE(Pump([&] { return !view->reinforceList.empty(); }));
    EXPECT_FALSE(Showing(13033));
}

TEST_F(EmbassyViewTest, AnEmptyEmbassyShowsItsTipAndTextAndNoSendAll)
{
    // An empty list still counts as the first list: the tip, hidden while waiting, now shows, and
    // the empty text stays.
    server.SetReply(13033, R"({"list":[]})");
    auto view = Open();
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->reinforceList.empty());
    EXPECT_TRUE(Shown(view->tipSprite));
    EXPECT_TRUE(Shown(view->lblEmpty));
    EXPECT_FALSE(Shown(view->btnSendAll));
    EXPECT_FALSE(Shown(view->content));
    EXPECT_EQ(Text(view->lblTotal), ZR::Translate("effect.reinforce_total") + ": 0/10,000");
}

TEST_F(EmbassyViewTest, ThreeGroupsMakeThreeCardsInTwoColumnsAgainstTheEmbassysRoom)
{
    auto view = Open();
    ASSERT_TRUE(view);
    EXPECT_EQ(Names(*view), (std::vector<std::string> { "DevRecruit", "DevScout", "DevFriend" }));
    EXPECT_FALSE(Shown(view->tipSprite));
    EXPECT_FALSE(Shown(view->lblEmpty));
    EXPECT_TRUE(Shown(view->btnSendAll));
    // 20 + 270 + 90 = 380 troops over the three groups, against the room of 10,000 from the level
    // table.
    EXPECT_EQ(Text(view->lblTotal), ZR::Translate("effect.reinforce_total") + ": 380/10,000");
    const auto cards = Cards(*view);
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_EQ(Text(cards[2]->lblTroops), ZR::Translate("common.troops") + ": 90");
    EXPECT_EQ(Text(cards[0]->lblSendBack), ZR::Translate("embassy.send.back"));
    EXPECT_FALSE(Shown(cards[0]->dragon)) << "no dragon";
    EXPECT_TRUE(Shown(cards[1]->dragon));
    const float h = cards[0]->CELL_HEIGHT, w = cards[0]->CELL_WIDTH;
    // Cards fill the rows from left to right: index 0 at the origin, index 1 one width to the
    // right, index 2 back in the first column one height down. The height counts downwards, so y
    // is negative.
    EXPECT_EQ(At(*cards[0]), (engine::Vector3 { 0, 0, 0 }));
    EXPECT_EQ(At(*cards[1]), (engine::Vector3 { w, 0, 0 }));
    EXPECT_EQ(At(*cards[2]), (engine::Vector3 { 0, -h, 0 }));
    for (const auto& card : cards) {
        EXPECT_FALSE(card->isOpen);
        EXPECT_FALSE(Shown(card->extendGroup));
        // A closed card takes up the full cell height in its column, but its touch area is shorter
        // by OFFSET_VALUE.
        EXPECT_EQ(card->touchArea.Get()->Size().y, h - EmbassyViewItem::OFFSET_VALUE);
        EXPECT_EQ(card->StepHeight(), h);
    }
    EXPECT_EQ(cards[0]->jobTag(), 9201);
}

TEST_F(EmbassyViewTest, OpeningACardOfThreeKindsGivesFourCellsInTwoRowsAndPushesItsColumnDown)
{
    auto view = Open();
    ASSERT_TRUE(view);
    auto cards = Cards(*view);
    ASSERT_EQ(cards.size(), 3u);
    auto scout = cards[1];
    scout->OnClickItem();
    EXPECT_TRUE(scout->isOpen);
    EXPECT_TRUE(Shown(scout->extendGroup));
    auto grid = scout->grid.Get();
    ASSERT_TRUE(grid);
    auto holder = grid->ObjectPtr();
    // Cells come in pairs, so an odd number of kinds is rounded up: three kinds make four cells,
    // and one kind makes two.
    ASSERT_EQ(holder->ChildCount(), 4) << "three kinds and one empty cell";
    std::vector<std::string> names, counts;
    for (const auto& child : holder->Children()) {
        names.push_back(child->Name());
        auto cell = child->GetComponent<EmbassyVIewLittleItem>();
        // The empty cell hides its count label but stays active itself, so "-" marks it here
        // without leaving it out of the order.
        counts.push_back(Shown(cell->lblCount) ? Text(cell->lblCount) : "-");
    }
    EXPECT_EQ(names, (std::vector<std::string> { "0", "1", "2", "3" }));
    EXPECT_EQ(counts, (std::vector<std::string> { "150", "80", "40", "-" })) << "the server's order";
    EXPECT_TRUE(holder->GetChild(3)->ActiveSelf()) << "the empty cell completes the row";
    const float panelY = std::abs(scout->panel.Get()->Object()->LocalPosition().y);
    const float button = scout->btnSendBack.Get()->GetComponent<engine::BoxCollider>()->Size().y;
    // Four cells in two columns make two rows of CellHeight. The base height, the button and the
    // button's margin come on top.
    const float panel = 2 * grid->CellHeight + EmbassyViewItem::PANEL_BASE + button + EmbassyViewItem::BUTTON_MARGIN;
    EXPECT_EQ(static_cast<float>(scout->panel.Get()->Height()), panel);
    // The panel starts panelY below the card's origin, so its lower edge is at -(panelY + panel).
    // The button sits one margin above that edge.
    EXPECT_EQ(scout->btnSendBack.Get()->LocalPosition().y, EmbassyViewItem::BUTTON_MARGIN - panel - panelY);
    EXPECT_EQ(scout->StepHeight(), panel);
    EXPECT_EQ(scout->touchArea.Get()->Size().y, panel);
    // The touch area hangs down from the card's origin, so its centre moves down by half its
    // height whenever the height changes.
    EXPECT_EQ(scout->touchArea.Get()->Center().y, -panel / 2);

    // The opened card's column only: the third card is in the first.
    auto recruit = cards[0];
    // Index 0 and index 2 share the first column, so this is the card whose opening has to move
    // the third one.
    recruit->OnClickItem();
    ASSERT_EQ(recruit->grid.Get()->ObjectPtr()->ChildCount(), 2) << "one kind and its empty partner";
    const float recruitPanel = static_cast<float>(recruit->panel.Get()->Height());
    // Below an open card the next one starts after the panel's height, the panel's own offset and
    // the gap, instead of after one CELL_HEIGHT.
    EXPECT_EQ(At(*cards[2]).y, -(recruitPanel + panelY + EmbassyViewItem::OFFSET_VALUE));

    // The same click handler closes the card again. Both the panel's height and the third card's
    // position must return to their closed values.
    recruit->OnClickItem();
    EXPECT_EQ(recruit->panel.Get()->Height(), static_cast<int>(EmbassyViewItem::PANEL_BASE));
    EXPECT_EQ(At(*cards[2]).y, -recruit->CELL_HEIGHT);
}

TEST_F(EmbassyViewTest, AReusedCardKeepsItsPositionsOpenStateAndRebuildsItsGridForTheNewGroup)
{
    auto view = Open();
    ASSERT_TRUE(view);
    auto cards = Cards(*view);
    // Opens position 1, which holds DevScout now and gets DevRecruit from the next list.
    cards[1]->OnClickItem();
    // The server's notice: the list asked again, now two groups.
    server.SetReply(13033, R"({"list":[{"job_id":9203,"player_name":"DevFriend","troops":{"10001":60,"40002":30}},)"
                           R"({"job_id":9201,"player_name":"DevRecruit","troops":{"10001":20,"x1":5}}]})");
    // The notification makes the dialog ask for the list again while it is open, so the cards
    // already there are filled anew.
    ASSERT_TRUE(Handled(13033, [] { ZR::MVC::Facade::Instance().SendNotification(std::make_shared<EmbassyNotification>(EmbassyNotification::REQUEST_REINFORCE_LIST)); }));
    app.Step();
    auto now = Cards(*view);
    ASSERT_EQ(now.size(), 2u) << "the surplus card destroyed";
    // The same object now shows another group. Cards are matched by position and not by job, which
    // is why the open state stays with position 1 while the name changes.
    EXPECT_EQ(now[1], cards[1]);
    EXPECT_TRUE(now[1]->isOpen) << "the open state is the position's";
    EXPECT_EQ(Text(now[1]->lblName), "DevRecruit");
    auto holder = now[1]->grid.Get()->ObjectPtr();
    // Two troop keys fill one row exactly, so no cell is added. The grid must have dropped the
    // four cells of DevScout.
    ASSERT_EQ(holder->ChildCount(), 2);
    auto bad = holder->GetChild(1)->GetComponent<EmbassyVIewLittleItem>();
    EXPECT_FALSE(Shown(bad->lblCount)) << "a troop key that is no number shows an empty cell";
}

TEST_F(EmbassyViewTest, TheAllysNamePrintsAsTyped)
{
    for (const std::string& typed : testsupport::OUTSIDE_TEXTS) {
        SCOPED_TRACE(typed);
        server.SetReply(13033, R"({"list":[{"job_id":9201,"player_name":")" + typed + R"(","troops":{"10001":20}}]})");
        auto view = Open();
        ASSERT_TRUE(view);
        const auto cards = Cards(*view);
        ASSERT_EQ(cards.size(), 1u);
        EXPECT_TRUE(testsupport::PrintsAsTyped(*cards[0]->lblName.Get(), typed)) << Text(cards[0]->lblName);
        // Closing the dialog makes the next round open it afresh and ask for the list again, which
        // Open waits for.
        ZRFrameManager::Instance()->Hide(std::string(EmbassyView::WINDOW_ID));
        app.Step();
    }
}

TEST_F(EmbassyViewTest, SendingOneGroupHomeAsksToConfirmThenRecallsItsJobAndItsReplyRemovesTheCard)
{
    auto view = Open();
    ASSERT_TRUE(view);
    auto cards = Cards(*view);
    // This only raises the alert. The recall is sent when the alert is confirmed, so the received
    // packets can be cleared in between without losing it.
    cards[1]->OnSendBack();
    auto alert = Alert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->desc, ZR::Translate("alert.notice.send.reinforce"));
    EXPECT_EQ(alert->title, "");
    EXPECT_EQ(alert->confirmLabel, ZR::Translate("common.confirm"));
    server.ClearReceived();
    ASSERT_TRUE(Handled(13032, [&] { Answer(true); }));
    app.Step();
    // The card's job id goes out as jw_id. No item or gold is spent, so the other fields are 0.
    EXPECT_EQ(Recalls(), (std::vector<std::string> { R"({"jw_id":9202,"item_id":0,"item_count":0,"gold":0})" }));
    EXPECT_EQ(Names(*view), (std::vector<std::string> { "DevRecruit", "DevFriend" }));
    // DevScout's 270 troops are gone: 380 - 270 = 110. The total is taken from the groups that
    // remain.
    EXPECT_EQ(Text(view->lblTotal), ZR::Translate("effect.reinforce_total") + ": 110/10,000");
}

TEST_F(EmbassyViewTest, SendingAllHomeSendsOneRecallPerGroupInOrderAndEachReplyRemovesItsCard)
{
    auto view = Open();
    ASSERT_TRUE(view);
    view->OnSendAll();
    server.ClearReceived();
    // The count is read before confirming, because each recall gets its own reply and the list is
    // only empty after the third.
    const int before = handled[13032];
    Answer(true);
    ASSERT_TRUE(Pump([&] { return handled[13032] >= before + 3; }));
    app.Step();
    EXPECT_EQ(Recalls(), (std::vector<std::string> { R"({"jw_id":9201,"item_id":0,"item_count":0,"gold":0})",
                             R"({"jw_id":9202,"item_id":0,"item_count":0,"gold":0})", R"({"jw_id":9203,"item_id":0,"item_count":0,"gold":0})" }));
    // The last reply leaves the dialog as an empty list would: the tip shows and the button to
    // send all is hidden.
    EXPECT_TRUE(view->reinforceList.empty());
    EXPECT_TRUE(Cards(*view).empty());
    EXPECT_TRUE(Shown(view->tipSprite));
    EXPECT_FALSE(Shown(view->btnSendAll));
}

TEST_F(EmbassyViewTest, AFailedRecallOrOneForAnUnknownJobLeavesTheListAsShown)
{
    auto view = Open();
    ASSERT_TRUE(view);
    server.SetError(13032, 1, "march gone", 0);
    Cards(*view)[0]->OnSendBack();
    // The recall does go out. It is the error reply that must leave all three groups in the list,
    // since only a successful reply removes a card.
    EXPECT_EQ(SentBy([&] { Answer(true); }), Codes { 13032 });
    app.Step();
    EXPECT_EQ(view->reinforceList.size(), 3u);
    server.ClearError(13032);

    // No group has job 777, so the notice finds nothing to remove and the cards keep their order.
    ZR::MVC::Facade::Instance().SendNotification(std::make_shared<EmbassyNotification>(EmbassyNotification::RECALL_PLAYER_REINFORCE, int64_t { 777 }));
    EXPECT_EQ(Names(*view), (std::vector<std::string> { "DevRecruit", "DevScout", "DevFriend" }));
}

TEST_F(EmbassyViewTest, AConfirmAndAListArrivingAfterTheDialogClosedChangeNothing)
{
    auto view = Open();
    ASSERT_TRUE(view);
    Cards(*view)[0]->OnSendBack();
    // Keeping the alert keeps its confirm callback alive after the dialog and its cards are gone,
    // so the test can still call it at the end.
    auto alert = Alert();
    ASSERT_TRUE(alert);
    server.HoldReplies(13033);
    server.ClearReceived();
    ZR::MVC::Facade::Instance().SendNotification(std::make_shared<EmbassyNotification>(EmbassyNotification::REQUEST_REINFORCE_LIST));
    ASSERT_TRUE(Pump([&] { return Body(13033) != "none"; })) << "the server's notice asks the list again";
    ZRFrameManager::Instance()->Hide(std::string(EmbassyView::WINDOW_ID));
    app.Step();
    app.Step();
    // Taken after the dialog has closed, so the wait below proves that the late reply was really
    // handled with no dialog to receive it.
    const int before = handled[13033];
    server.ReleaseHeld();
    ASSERT_TRUE(Pump([&] { return handled[13033] > before; }));
    // The callback outlives its card. It has to notice that the card is gone and send no recall.
    EXPECT_EQ(SentBy([&] { alert->confirmCallBack(); }), Codes {}) << "the card is gone";
}

}
