// The rally view on a real frame against the devserver: its slots in two columns, reused
// when the list comes again, the members' march times, the join and unlock rules with their
// alerts, the leader's cancel, a reply after the view closed; and the rally start dialog.
#include "content/resources/PrefabLib.h"
#include "content/resources/PrefabManager.h"
#include "core/services/II18n.h"
#include "core/services/Service.h"
#include "core/time/Settings.h"
#include "engine/Resources.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIToggle.h"
#include "engine/ui/UIWidget.h"
#include "game/dragon/DragonReportItem.h"
#include "game/items/GetAndUseItemData.h"
#include "game/items/ItemDialogTemplates.h"
#include "game/map/MapCellVO.h"
#include "game/march/MarchVO.h"
#include "game/war/AllianceWarAttackItemVO.h"
#include "game/war/AllianceWarDefendItemVO.h"
#include "game/war/AllianceWarRallyConfirm.h"
#include "game/war/AllianceWarRallyItem.h"
#include "game/war/AllianceWarRallyView.h"
#include "game/war/AllianceWarTroopItem.h"
#include "game/war/RallyAttackLockedItem.h"
#include "game/war/RallyViewTemplates.h"
#include "tests/game/GameFakes.h"
#include "tests/game/catalogue/AllianceCatalogueFixture.h"
#include "tests/game/catalogue/DialogFixture.h"
#include "tests/support/OutsideTexts.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/FrameNotifications.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/frame/WindowID.h"
#include "ui/popup/QuickWindow.h"
#include "ui/widgets/UICastleSlot.h"
#include <algorithm>
#include <string>
#include <vector>

namespace {

using Codes = std::vector<int32_t>;
// Every start and end time in the tests is written relative to this, so the expected bars and
// countdowns follow from the offsets alone.
constexpr int32_t NOW = 1767000000;

// A rally member's JSON.
std::string Member(int32_t player, int64_t job, int32_t start, int32_t end, int32_t marchType, const std::string& troops = R"({"10001":100})")
{
    // The march id is always the job id plus 1000 and the name is P with the player's id, so a
    // test can tell from any one of them whose data it sees. Times are absolute, and an end time
    // of 0 stands for a member who has arrived.
    return R"({"march_id":)" + std::to_string(job + 1000) + R"(,"job_id":)" + std::to_string(job) + R"(,"player_id":)" + std::to_string(player)
        + R"(,"player_name":"P)" + std::to_string(player) + R"(","player_icon":2,"march_type":)" + std::to_string(marchType) + R"(,"start_time":)"
        + std::to_string(start) + R"(,"end_time":)" + std::to_string(end) + R"(,"troops":)" + troops + R"(,"dragon_type":-1})";
}

// The hall of war with one rally of leader 1002 from city 2002 on city 2101.
std::string Reply(int32_t marchType, int32_t slots, const std::string& special, const std::vector<std::string>& members, int32_t capacity = 50000,
    int32_t leader = 1002, int32_t objtype = 2)
{
    std::string list;
    // The comma goes before every member but the first, so an empty list still gives valid JSON.
    for (const auto& m : members)
        list += (list.empty() ? "" : ",") + m;
    // The attacking city is fixed at 2002 because StoredRally looks for it, even when another
    // leader is given. The two alliance ids of the target differ, 88 and 99, so a test can see
    // which of them a march takes.
    return R"({"rally_attack":[{"d_objtype":)" + std::to_string(objtype) + R"(,"d_obj_id":2101,"a_x":104,"a_y":196,"d_x":113,"d_y":211,"a_player_id":)"
        + std::to_string(leader) + R"(,"a_city_id":2002,"d_city_id":2101,"d_alliance_id":88,"d_building_owner_alliance_id":99,"a_march_type":)"
        + std::to_string(marchType) + R"(,"a_rally_start":)" + std::to_string(NOW - 100) + R"(,"a_rally_end":)" + std::to_string(NOW + 500)
        + R"(,"a_hallofwar_capacity":)" + std::to_string(capacity) + R"(,"a_slots_num":)" + std::to_string(slots) + R"(,"a_slots_special":)" + special
        + R"(,"rally_members":[)" + list + "]}]}";
}

// Each test gives the devserver a reply, lets the client ask for it over its normal path and then
// looks at the view built from the stored list. The journal records what the frame was told to
// show.
class AllianceWarRallyViewTest : public cataloguetest::DialogTest<cataloguetest::AllianceCatalogueTest> {
protected:
    void SetUp() override
    {
        // The catalogue's set-up comes first because the lines below use what it prepares: the
        // server, the player's record and the list of objects.
        AllianceCatalogueTest::SetUp();
        FrameTemplates::Register();
        RallyViewTemplates::Register();
        ItemDialogTemplates::Register();
        // The templates are registered and also added to this library, which PrefabManager looks
        // up under LIB_PATH.
        auto lib = std::make_shared<PrefabLib>();
        FrameTemplates::AddTo(*lib);
        RallyViewTemplates::AddTo(*lib);
        ItemDialogTemplates::AddTo(*lib);
        engine::Resources::Register<PrefabLib>(std::string(PrefabManager::LIB_PATH), lib);
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(std::make_shared<PrefabManager>());
        facade.RegisterProxy(std::make_shared<NetProxy>());
        MakeFrame();
        // No test opens the quick window as a frame window. This copy is the one found through
        // QuickWindow::instance when a locked slot is tapped.
        objects.push_back(engine::SceneObject::Instantiate(*engine::Resources::LoadTemplate(std::string(FrameTemplates::QUICK_WINDOW))));
        server.SetServerTime(NOW);
        // The client's clock starts one second behind the server's. The countdown test expects
        // 00:01:40 for an end at NOW + 100, so by the time a view shows, the clock must have
        // reached NOW.
        Settings::SetServerTime(NOW - 1);
        player->playerVO->setAllianceID(77);
    }
    void TearDown() override
    {
        // The objects go while the services and proxies are still there, and the templates are
        // cleared last.
        DestroyObjects();
        AllianceCatalogueTest::TearDown();
        engine::Resources::Clear();
    }

    // The stored list's rally from city 2002, as the chat link makes it.
    std::shared_ptr<AllianceWarAttackItemVO> StoredRally() const
    {
        const auto& reply = alliance->RallyListResponse();
        if (!reply || !reply->rally_attack)
            return nullptr;
        for (const auto& entry : *reply->rally_attack)
            if (entry.a_city_id == 2002) {
                // A new record is made for each call, so what a view does to its record, such as
                // sorting the members, does not reach the stored entry.
                auto item = std::make_shared<AllianceWarAttackItemVO>();
                item->Seed(entry);
                return item;
            }
        return nullptr;
    }
    // The list asked with the reply given (the world's without one), then the view opened on it.
    std::shared_ptr<AllianceWarRallyView> Open(const std::string& reply = {})
    {
        // The reply is set before the request, since the list comes from the answer to that
        // request and not from this call.
        if (!reply.empty())
            server.SetReply(13035, reply);
        EXPECT_EQ(SentBy([] { NetProxy::Instance()->OnGetHallofwarRallyList(); }), Codes { 13035 });
        // Taken only after the request has been answered: the record is a copy made from the
        // stored list, and before the answer there would be none or an older one.
        auto record = StoredRally();
        EXPECT_TRUE(record);
        ZRFrameManager::Open(WindowID::ALLIANCEWARRALLYVIEW_DIALOG, ContentID::ALLIANCEWARRALLYVIEW_CONTENT, record);
        // One frame, so that the opened view is built before it is handed to the test. The result
        // can still be null, and the tests check it before they use it.
        app.Step();
        return Current<AllianceWarRallyView>(WindowID::ALLIANCEWARRALLYVIEW_DIALOG);
    }
    // A new list from the devserver while the view shows.
    void Refresh(const std::string& reply)
    {
        server.SetReply(13035, reply);
        // Also checks that the refresh sends exactly one message, so an extra request made by the
        // open view would show up here.
        EXPECT_EQ(SentBy([] { NetProxy::Instance()->OnGetHallofwarRallyList(); }), Codes { 13035 });
        app.Step();
    }
    void Advance(double seconds)
    {
        // Time moves in frames of a quarter second and then stands still again, so a plain
        // app.Step() elsewhere in these tests moves no countdown. Advance(50.5) runs 202 frames.
        app.GetClock().SetFrameLength(0.25);
        app.StepFor(seconds);
        app.GetClock().SetFrameLength(0);
    }
    static std::vector<std::shared_ptr<AllianceWarRallyItem>> Slots(const AllianceWarRallyView& view)
    {
        std::vector<std::shared_ptr<AllianceWarRallyItem>> out;
        // The view keeps weak references, so an entry comes out null if its slot is gone. States()
        // prints such a slot as a question mark.
        for (const auto& weak : view.slots)
            out.push_back(weak.Get());
        return out;
    }
    // "J" joined, "U" unlocked, "L" locked, "C" closed, slot by slot.
    static std::string States(const AllianceWarRallyView& view)
    {
        std::string out;
        // The flags are tested in this order and the first one set decides. A dash marks a slot
        // with no state at all, which makes a slot that was never filled visible in the compared
        // text.
        for (const auto& slot : Slots(view))
            out += !slot ? '?' : slot->isJoined ? 'J' : slot->isUnlocked ? 'U' : slot->isLocked ? 'L' : slot->isClosed ? 'C' : '-';
        return out;
    }
    // The alert shown last, its text.
    std::string AlertText() const
    {
        auto alert = Alert();
        // Without an alert the text is empty, so a comparison with an expected key fails cleanly
        // instead of reading a null pointer.
        return alert ? alert->desc : "";
    }
    // Calls the click handler directly, so neither the slot's position nor its collider plays a
    // part in these tests.
    static void Tap(const std::shared_ptr<AllianceWarRallyItem>& slot) { slot->OnClickItem(); }
    static void Send(const ZR::MVC::NotificationPtr& n) { ZR::MVC::Facade::Instance().SendNotification(n); }
};

TEST_F(AllianceWarRallyViewTest, TheWorldsGatheringRallyShowsMembersReservedFreeAndLockedSlotsInTwoColumns)
{
    auto view = Open();
    ASSERT_TRUE(view);
    EXPECT_EQ(Title(WindowID::ALLIANCEWARRALLYVIEW_DIALOG), "common.war_rally");
    // Two members, one reserved slot, two free ones and 45 locked ones make 50. The indexes used
    // below follow this order.
    EXPECT_EQ(States(*view), "JJUUU" + std::string(45, 'L'));
    const auto slots = Slots(*view);
    EXPECT_EQ(Text(slots[0]->lblName), "DevFriend") << "sorted by start: the leader came first";
    EXPECT_TRUE(slots[0]->isRallied);
    EXPECT_EQ(Text(slots[0]->lblRallied), "common.rallied");
    EXPECT_FALSE(Shown(slots[0]->timeBarObject));
    EXPECT_TRUE(Shown(slots[0]->dragon));
    EXPECT_EQ(slots[0]->dragon.Get()->Object()->LocalPosition(), AllianceWarRallyItem::DRAGON_RALLIED);
    EXPECT_EQ(Text(slots[0]->lblTroops), "common.troops: 10,000");
    EXPECT_EQ(Text(slots[1]->lblName), "Brenna");
    EXPECT_FALSE(slots[1]->isRallied);
    EXPECT_TRUE(Shown(slots[1]->timeBarObject));
    EXPECT_FALSE(Shown(slots[1]->dragon)) << "no dragon";
    EXPECT_EQ(Text(slots[2]->lblUnlocked), "tap.to.join.for") << "Cedric's";
    EXPECT_EQ(Text(slots[3]->lblUnlocked), "tap.to.join");
    EXPECT_EQ(Text(slots[5]->lblLocked), "tap.unlock.war.slot");
    EXPECT_FALSE(Shown(view->btnControl)) << "not the player's rally";
    // Even positions on the left at x 0, odd ones at the slot's width; each column stacks.
    const float body = slots[0]->bodyHeight;
    ASSERT_GT(body, 0);
    // Slots 0 and 1 share the first row, 2 and 3 the second. Slot 3, for example, is at x
    // bodyWidth and y -1 * bodyHeight, since 3 / 2 rounds down to 1.
    for (size_t i = 0; i < slots.size(); ++i) {
        const auto at = slots[i]->Object()->LocalPosition();
        EXPECT_EQ(at.x, i % 2 == 0 ? 0.0f : slots[i]->bodyWidth) << i;
        EXPECT_EQ(at.y, -body * static_cast<float>(i / 2)) << i;
    }
    // 50 slots in two columns are 25 rows, all of them collapsed.
    EXPECT_EQ(view->height, body * 25);
}

TEST_F(AllianceWarRallyViewTest, AMembersNameAndTheNameASlotIsKeptForPrintAsTyped)
{
    // The reserved slot's text with its place for the name.
    const gametest::KeyedI18nInstalled texts(gametest::KeyedI18n::Texts { { "tap.to.join.for", "for {0}" } });
    // Each text is tried twice in one view, as a member's name and as the name a slot is reserved
    // for, since the two reach their labels in different ways: one directly, one through a
    // translated text.
    for (const std::string& typed : testsupport::OUTSIDE_TEXTS) {
        SCOPED_TRACE(typed);
        std::string member = Member(1002, 61, NOW - 50, 0, 8);
        const std::string named = R"("player_name":"P1002")";
        // Member() takes no name, so the one it wrote is replaced inside its JSON.
        member.replace(member.find(named), named.size(), R"("player_name":")" + typed + R"(")");
        auto view = Open(Reply(8, 5, R"({"1004":")" + typed + R"("})", { member }));
        ASSERT_TRUE(view);
        const auto slots = Slots(*view);
        ASSERT_GE(slots.size(), 2u);
        EXPECT_TRUE(testsupport::PrintsAsTyped(*slots[0]->lblName.Get(), typed)) << Text(slots[0]->lblName);
        EXPECT_TRUE(testsupport::PrintsAsTyped(*slots[1]->lblUnlocked.Get(), "for " + typed)) << Text(slots[1]->lblUnlocked);
        // The window is closed between the texts so that each one gets a newly opened view, not a
        // refresh of the last.
        ZRFrameManager::Instance()->Hide(std::string(WindowID::ALLIANCEWARRALLYVIEW_DIALOG));
        app.Step();
    }
}

TEST_F(AllianceWarRallyViewTest, ANewListReusesTheSlotsByPositionAndDropsTheRest)
{
    auto view = Open(Reply(8, 5, "{}", { Member(1002, 61, NOW - 50, 0, 8), Member(1003, 62, NOW - 40, NOW + 300, 9) }));
    ASSERT_TRUE(view);
    EXPECT_EQ(States(*view), "JJUUU" + std::string(45, 'L'));
    // These strong references keep the slots reachable after the view has dropped them, which the
    // comparison by position and the check of the sixth slot both need.
    const auto before = Slots(*view);
    Refresh(Reply(10, 5, R"({"1004":"Cedric"})", { Member(1002, 61, NOW - 50, 0, 10) }));
    // Of the five slots one is joined, and the reserved one and three free ones are closed: 1 + 4.
    // The 45 locked slots go, so the list shrinks from 50 to 5.
    EXPECT_EQ(States(*view), "JCCCC") << "set off: the free and reserved ones closed, no locked ones";
    EXPECT_EQ(Title(WindowID::ALLIANCEWARRALLYVIEW_DIALOG), "common.war_rally") << "the title is set on create";
    const auto after = Slots(*view);
    ASSERT_EQ(after.size(), 5u);
    for (size_t i = 0; i < after.size(); ++i)
        EXPECT_EQ(after[i], before[i]) << i;
    // Destruction may be finished or only marked at this point, so either state is accepted.
    EXPECT_TRUE(before[5]->Object() == nullptr || before[5]->Object()->IsDestroyed());
    EXPECT_EQ(Text(after[1]->lblClosed), "war.slot.closed");
    Refresh(Reply(2, 5, "{}", { Member(1002, 61, NOW - 50, 0, 2) }));
    EXPECT_EQ(States(*view), "J") << "returning: the members alone";
    // The view looks for its own rally in each new list. When it is missing there is nothing left
    // to show and the view closes itself.
    Refresh(R"({"rally_attack":[]})");
    EXPECT_FALSE(IsOpen(WindowID::ALLIANCEWARRALLYVIEW_DIALOG)) << "the rally has left the list";
}

TEST_F(AllianceWarRallyViewTest, AMarchingMembersTimeRunsAndAtItsEndTheListIsAskedWithBackOffUntilItComes)
{
    // Member 1002 is sent second but started earlier, so sorting puts it in slot 0 and the
    // marching member 1003 in slot 1.
    auto view = Open(Reply(8, 2, "{}", { Member(1003, 62, NOW - 100, NOW + 100, 9), Member(1002, 61, NOW - 200, NOW - 200, 9) }));
    ASSERT_TRUE(view);
    auto slot = Slots(*view)[1];
    ASSERT_EQ(Text(slot->lblName), "P1003");
    // The march runs from NOW - 100 to NOW + 100, so at NOW it has done 100 of 200 seconds. After
    // 50 more it is 150 of 200, the 0.75 checked below.
    EXPECT_FLOAT_EQ(slot->timeBar.Get()->Value(), 0.5f);
    EXPECT_EQ(Text(slot->lblTime), "00:01:40");
    EXPECT_EQ(SentBy([&] { Advance(50.5); }), Codes {}) << "no request while it marches";
    EXPECT_EQ(Text(slot->lblTime), "00:00:50");
    EXPECT_FLOAT_EQ(slot->timeBar.Get()->Value(), 0.75f);
    // From here each request for the list is refused, which leaves the member's time over and the
    // slot still waiting for news.
    server.SetError(13035, 1, "busy");
    // Counts only requests for the list, so other messages sent meanwhile do not disturb the
    // limits below.
    const auto Asked = [&](double seconds) {
        const auto asked = SentBy([&] { Advance(seconds); });
        return std::count(asked.begin(), asked.end(), 13035);
    };
    // 50.5 + 49.75 = 100.25 seconds, just past the end at 100, which leaves time for the first
    // request but not for a repeat.
    EXPECT_EQ(Asked(49.75), 1) << "at its end";
    EXPECT_FLOAT_EQ(slot->timeBar.Get()->Value(), 1.0f);
    // Each refusal is followed by a longer wait (1, 2, 4, 8, 16 s): a few asks in 30 s, not 30.
    int64_t refused = 0;
    // One second at a time, and the counts are added up. The waits of 1, 2, 4 and 8 seconds take
    // 15 of the 30, so the number of requests stays small. The limits leave some room for where
    // the frames fall.
    for (int second = 0; second < 30; ++second)
        refused += Asked(1);
    EXPECT_GE(refused, 3) << "asked again";
    EXPECT_LE(refused, 6) << "with back-off";
    server.ClearError(13035);
    server.HoldReplies(13035);
    // 40 seconds are longer than any wait still running, so one request does go out. Its answer is
    // held back, and for the rest of the time no second one may follow.
    EXPECT_EQ(Asked(40), 1) << "one in flight while its answer is away, not one a tick";
    server.ReleaseHeld();
    // The same JSON as at the start, but the clock has passed NOW + 100 by now, so the member who
    // was marching then counts as arrived.
    Refresh(Reply(8, 2, "{}", { Member(1003, 62, NOW - 100, NOW + 100, 9), Member(1002, 61, NOW - 200, NOW - 200, 9) }));
    EXPECT_TRUE(slot->isRallied) << "rebuilt: arrived";
    // An arrived member has no time to run, so the requests stop.
    EXPECT_EQ(SentBy([&] { Advance(3); }), Codes {});
}

TEST_F(AllianceWarRallyViewTest, AnEndTimeOfZeroHasRalliedAndAMarchOfNoLengthShowsAFullBar)
{
    // The second member's start and end are equal, which makes the length of the march 0. Both lie
    // ten seconds ahead, so this member has not arrived and the bar must still get a value.
    auto view = Open(Reply(8, 3, "{}", { Member(1003, 62, NOW - 10, 0, 9), Member(1004, 63, NOW + 10, NOW + 10, 9) }));
    ASSERT_TRUE(view);
    auto arrived = Slots(*view)[0];
    EXPECT_TRUE(arrived->isRallied);
    EXPECT_FALSE(Shown(arrived->timeBarObject));
    auto still = Slots(*view)[1];
    EXPECT_FALSE(still->isRallied);
    EXPECT_FLOAT_EQ(still->timeBar.Get()->Value(), 1.0f) << "never a division by 0";
    // Two seconds do not reach the end at NOW + 10, so no request is due, and the full bar must
    // not be taken for an arrival.
    EXPECT_EQ(SentBy([&] { Advance(2); }), Codes {});
}

TEST_F(AllianceWarRallyViewTest, OpeningAMemberShowsItsTroopsTwoARowReusingAndDroppingCells)
{
    const std::string six = R"({"10001":1,"10002":2,"10003":3,"20001":4,"20002":5,"20003":6})";
    // Six kinds of troops, two to a row, make three rows, the 3 * cell expected below.
    auto view = Open(Reply(8, 2, "{}", { Member(1003, 62, NOW - 10, 0, 9, six) }));
    ASSERT_TRUE(view);
    auto slot = Slots(*view)[0];
    const float cell = slot->troopItemHeight;
    ASSERT_GT(cell, 0);
    EXPECT_NEAR(slot->arrow.Get()->LocalEulerAngles().z, 90.0f, 1e-3) << "collapsed";
    Tap(slot);
    EXPECT_TRUE(slot->isExtended);
    EXPECT_NEAR(slot->arrow.Get()->LocalEulerAngles().z, 0.0f, 1e-3);
    auto grid = slot->grid.Get()->ObjectPtr();
    EXPECT_EQ(grid->ChildCount(), 6);
    EXPECT_EQ(slot->GridHeight(), 3 * cell);
    EXPECT_EQ(slot->SlotHeight(), slot->bodyHeight + 3 * cell) << "rallied: no lower bar";
    // Slot 1 is in the other column, so opening slot 0 leaves it in place. Slot 2 stands under
    // slot 0 and moves down by its whole new height.
    EXPECT_EQ(Slots(*view)[1]->Object()->LocalPosition().y, 0.0f) << "the right column";
    EXPECT_EQ(Slots(*view)[2]->Object()->LocalPosition().y, -slot->SlotHeight()) << "the left column moved down";
    EXPECT_EQ(slot->background.Get()->Height(), static_cast<int>(slot->SlotHeight() - AllianceWarRallyItem::BLANK));
    // The refresh arrives while the slot is open, and it has to stay open with its cells brought
    // up to date: from six down to four. The member is marching now, which brings in the lower
    // time bar.
    Refresh(Reply(8, 2, "{}", { Member(1003, 62, NOW - 10, NOW + 100, 9, R"({"30001":7,"x1":8,"10001":9})") }));
    ASSERT_EQ(Slots(*view)[0], slot);
    // Three kinds do not fill two rows, so an empty cell completes the second. The grid therefore
    // has an even number of cells here.
    EXPECT_EQ(grid->ChildCount(), 4) << "three kinds and the empty cell";
    EXPECT_EQ(slot->GridHeight(), 2 * cell);
    std::vector<std::string> names;
    for (const auto& child : grid->Children())
        names.push_back(child->Name());
    // The cells are named by position without gaps, and the lookups by name below rely on it.
    EXPECT_EQ(names, (std::vector<std::string> { "0", "1", "2", "3" }));
    // The kinds keep the order in which they were sent, so cell 1 belongs to the key "x1". It
    // still takes a place in the grid instead of being skipped.
    auto second = grid->Find("1")->GetComponent<AllianceWarTroopItem>();
    EXPECT_FALSE(Shown(second->icon)) << "a key that is no troop id: an empty cell";
    EXPECT_TRUE(Shown(grid->Find("0")->GetComponent<AllianceWarTroopItem>()->icon));
    EXPECT_EQ(Text(grid->Find("0")->GetComponent<AllianceWarTroopItem>()->lblLevel), "common.level.value");
    EXPECT_FALSE(Shown(grid->Find("3")->GetComponent<AllianceWarTroopItem>()->icon));
    EXPECT_TRUE(Shown(slot->lowerTimeBarObject)) << "still marching";
    EXPECT_EQ(slot->lowerTimeBarObject.Get()->Object()->LocalPosition().y, -(slot->bodyHeight + 2 * cell - AllianceWarRallyItem::BLANK));
    // An open slot is the body, its rows of troops and, only while the member is marching, the
    // lower bar. Collapsed again it is the body alone.
    EXPECT_EQ(slot->SlotHeight(), slot->bodyHeight + 2 * cell + slot->rallingPercentHeight);
    Tap(slot);
    // Closing hides the cells and does not destroy them, so they are still children of the grid.
    for (const auto& child : grid->Children())
        EXPECT_FALSE(child->ActiveSelf());
    EXPECT_FALSE(Shown(slot->lowerTimeBarObject));
    EXPECT_EQ(slot->SlotHeight(), slot->bodyHeight);
}

TEST_F(AllianceWarRallyViewTest, JoiningFollowsTheRallysRulesWithTheirAlerts)
{
    struct Case {
        std::string name;
        std::string special;
        int32_t slots;
        std::vector<std::string> members;
        std::string alert;
    };
    // The order of the rules matters: being in the rally already comes before a reserved slot. In
    // the second case the leader and the reserved slot use up both slots, and the player may still
    // join because the reservation is his. In the fourth it is another player's, and he is turned
    // away.
    const std::vector<Case> cases {
        { "already in it, even with a slot reserved for him", R"({"1001":"me"})", 5, { Member(1002, 61, NOW, 0, 8), Member(1001, 71, NOW, 0, 9) },
            "alert.notice.rally.onlyonemarch" },
        { "a slot reserved for him, none free", R"({"1001":"me"})", 2, { Member(1002, 61, NOW, 0, 8) }, "redconfirm.warning.donating.troops" },
        { "a free slot", "{}", 3, { Member(1002, 61, NOW, 0, 8) }, "redconfirm.warning.donating.troops" },
        { "reserved for another, none free", R"({"1004":"Cedric"})", 2, { Member(1002, 61, NOW, 0, 8) }, "alert.notice.rally.slot.notforyou" },
    };
    for (const auto& c : cases) {
        auto view = Open(Reply(8, c.slots, c.special, c.members));
        ASSERT_TRUE(view) << c.name;
        auto slots = Slots(*view);
        // The first open slot is the one tapped. Reserved slots come before free ones, so where
        // the case has a reservation, that slot is hit.
        const auto unlocked = std::find_if(slots.begin(), slots.end(), [](const auto& s) { return s->isUnlocked; });
        ASSERT_NE(unlocked, slots.end()) << c.name;
        // Forgets what an earlier case left behind, so the check below concerns this tap alone.
        journal->lastShown = {};
        Tap(*unlocked);
        EXPECT_EQ(AlertText(), c.alert) << c.name;
        ZRFrameManager::Instance()->Hide(std::string(WindowID::ALERT));
        // The rally view is closed too, so the next case opens a new one on its own list.
        frame->CloseAllOpenWindows();
        app.Step();
    }
}

TEST_F(AllianceWarRallyViewTest, AJoinOpensTheTroopSelectionForTheRallysRoomAndLeader)
{
    auto view = Open(Reply(8, 3, "{}", { Member(1002, 61, NOW, 0, 8, R"({"10001":1000})"), Member(1003, 62, NOW, 0, 9, R"({"10001":500})") }, 5000,
        1002, 13));
    ASSERT_TRUE(view);
    // Three slots and two members, so index 2 is the free one.
    Tap(Slots(*view)[2]);
    auto alert = Alert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title, "common.warning");
    // Cleared before the answer, so that the line looked for can only come from accepting the
    // alert.
    journal->lines.clear();
    Answer(true);
    EXPECT_NE(std::find(journal->lines.begin(), journal->lines.end(), "show selecttroops selecttrooplist popbigwindow"), journal->lines.end());
    const auto* march = std::any_cast<std::shared_ptr<ZRView::MarchVO>>(&journal->lastShown);
    ASSERT_TRUE(march && *march);
    EXPECT_EQ((*march)->marchType, MarchSubType::RALLY_JOIN);
    // 5000 + 1000 - 1500 = 4500. The leader's 1000 raise the limit and are also part of the 1500
    // already there, so in effect only the other member's 500 use up the hall's 5000.
    EXPECT_EQ((*march)->reinforceMax, 5000 + 1000 - 1500) << "the hall's room and the leader's troops, less those there";
    EXPECT_EQ((*march)->rallyTime, 0);
    // The leader's job id, which ties the new march to his rally.
    EXPECT_EQ((*march)->targetJobId, 61);
    EXPECT_EQ((*march)->target_alliance_id, 99) << "an alliance building: its owner";
    EXPECT_FALSE((*march)->isRallyAllianceCamp);
    ASSERT_TRUE((*march)->mapCell);
    // The march goes to the leader's city 2002 at 104, 196, where the rally gathers, and not to
    // the target 2101 at 113, 211.
    EXPECT_EQ((*march)->mapCell->localX, 104);
    EXPECT_EQ((*march)->mapCell->localY, 196);
    EXPECT_EQ((*march)->mapCell->obj_id, 2002);
    EXPECT_EQ((*march)->mapCell->playerId, 1002);
    EXPECT_EQ((*march)->mapCell->obj_type, 2);
}

TEST_F(AllianceWarRallyViewTest, ALockedSlotOffersTheUnlockItemOnlyWhileTheRallyHasRoom)
{
    // The hall gives 0 and the leader's 100 troops are both the capacity and the number there: 0 +
    // 100 - 100 leaves no room. With a hall of 1000 further down, 1000 are left.
    auto full = Open(Reply(8, 1, "{}", { Member(1002, 61, NOW, 0, 8, R"({"10001":100})") }, 0));
    ASSERT_TRUE(full);
    Tap(Slots(*full)[1]);
    EXPECT_EQ(AlertText(), "alert.notice.war.troop.maximum");
    auto quick = QuickWindow::instance.Get();
    ASSERT_TRUE(quick);
    // The quick window exists from SetUp on, so its being there proves nothing. It must not be
    // showing any content.
    EXPECT_FALSE(quick->subContent && quick->isShow) << "no item window";
    ZRFrameManager::Instance()->Hide(std::string(WindowID::ALERT));
    frame->CloseAllOpenWindows();
    app.Step();

    auto view = Open(Reply(8, 1, "{}", { Member(1002, 61, NOW, 0, 8, R"({"10001":100})") }, 1000));
    ASSERT_TRUE(view);
    Tap(Slots(*view)[1]);
    app.Step();
    ASSERT_TRUE(quick->subContent);
    const auto* data = std::any_cast<std::shared_ptr<GetAndUseItemData>>(&quick->subContent->Data());
    ASSERT_TRUE(data && *data);
    EXPECT_EQ((*data)->ids, (std::vector<int32_t> { 40601 }));
    EXPECT_TRUE((*data)->title.empty());
    // The item window carries this object along untyped. It holds the rally and the function to
    // call with the unlock's reply, so the window itself needs to know nothing about rallies.
    const auto* target = std::any_cast<std::shared_ptr<RallyAttackLockedItem>>(&(*data)->obj);
    ASSERT_TRUE(target && *target);
    EXPECT_EQ((*target)->checkbox1Label, "unlock.for.myself");
    // It is the view's own record and not a copy, so what the reply changes in it is what the view
    // draws.
    EXPECT_EQ((*target)->rallyVO, view->vo);
    // The unlock's reply: the new slots shown while the view is.
    ZRServer::WarRallUnlockSlotResponseVO reply;
    // Three slots now: the leader, one reserved for 1004 and one free. The locked ones drop from
    // 49 to 47.
    reply.slots_num = 3;
    reply.slots_special = ZR::ArrivalMap<std::string, ZR::OutsideText> {};
    reply.slots_special->insert_or_assign(std::string("1004"), std::string("Cedric"));
    (*target)->callback(reply);
    EXPECT_EQ(States(*view), "JUU" + std::string(47, 'L'));
}

TEST_F(AllianceWarRallyViewTest, TheLeaderCancelsHisRallyWhenHisMarchIsKnown)
{
    // Set before the view opens, since whether the leader's button shows depends on the player's
    // id matching the rally's leader.
    player->playerVO->id = 1002;
    auto view = Open(Reply(8, 2, "{}", { Member(1002, 61, NOW, 0, 8) }));
    ASSERT_TRUE(view);
    ASSERT_TRUE(Shown(view->btnControl));
    EXPECT_EQ(Text(view->lblControl), "common.cancel");
    // The click only asks. The request goes out when the alert is answered, which is why SentBy
    // wraps the answer and not the click.
    view->OnClickControl();
    auto alert = Alert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->desc, "alert.notice.cancel.war.rally");
    EXPECT_EQ(alert->title, "");
    server.SetReply(13032, "{}");
    EXPECT_EQ(SentBy([&] { Answer(true); }), Codes { 13032 });
    app.Step();
    // The id sent is the job id 61 of the leader's own march. Member() would have given it the
    // march id 1061, so the two cannot be mixed up.
    EXPECT_NE(Body(13032).find(R"("jw_id":61)"), std::string::npos) << Body(13032);
    EXPECT_FALSE(IsOpen(WindowID::ALLIANCEWARRALLYVIEW_DIALOG)) << "closed on success";

    // Once set off the label says disband; without the leader's march nothing is sent.
    auto gone = Open(Reply(10, 2, "{}", { Member(1003, 62, NOW, 0, 9) }));
    ASSERT_TRUE(gone);
    EXPECT_EQ(Text(gone->lblControl), "common.disband");
    gone->OnClickControl();
    EXPECT_EQ(SentBy([&] { Answer(true); }), Codes {});
    // Nothing was sent, so no answer would ever come to enable the button again. It must not have
    // been disabled.
    EXPECT_TRUE(gone->btnControl.Get()->IsEnabled());
    EXPECT_TRUE(IsOpen(WindowID::ALLIANCEWARRALLYVIEW_DIALOG));
}

TEST_F(AllianceWarRallyViewTest, AFailedCancelEnablesTheButtonAgainAndLeavesTheViewOpen)
{
    player->playerVO->id = 1002;
    auto view = Open(Reply(8, 2, "{}", { Member(1002, 61, NOW, 0, 8) }));
    ASSERT_TRUE(view);
    // Set only after the view has opened. The cancel alone is refused, while the list arrives as
    // usual.
    server.SetError(13032, 2, "no");
    // The refusal is held until the wait is seen: a frame of the answer may take it in.
    server.HoldReplies(13032);
    view->OnClickControl();
    EXPECT_EQ(SentBy([&] { Answer(true); }), Codes { 13032 });
    EXPECT_FALSE(view->btnControl.Get()->IsEnabled()) << "disabled while it waits";
    server.ReleaseHeld();
    // Pumps until the released refusal has been handled, since the button changes only when the
    // answer comes in. The view stays open so that the leader can try again.
    EXPECT_TRUE(Pump([&] { return view->btnControl.Get()->IsEnabled(); })) << "the refusal leaves no dead button";
    EXPECT_TRUE(IsOpen(WindowID::ALLIANCEWARRALLYVIEW_DIALOG));
}

TEST_F(AllianceWarRallyViewTest, AReplyAfterTheViewClosedStillStoresTheList)
{
    auto view = Open();
    ASSERT_TRUE(view);
    server.SetReply(13035, R"({"rally_attack":[]})");
    // The request goes out and the windows close before the answer is dealt with, so it finds no
    // view. The stored list must be replaced all the same, because other readers use it.
    const auto sent = SentBy([&] {
        NetProxy::Instance()->OnGetHallofwarRallyList();
        frame->CloseAllOpenWindows();
    });
    EXPECT_EQ(sent, Codes { 13035 });
    app.Step();
    ASSERT_TRUE(alliance->RallyListResponse());
    EXPECT_TRUE(alliance->RallyListResponse()->rally_attack->empty());
    EXPECT_FALSE(IsOpen(WindowID::ALLIANCEWARRALLYVIEW_DIALOG));
}

TEST_F(AllianceWarRallyViewTest, DataThatIsNoWarRecordShowsNothing)
{
    // The data is passed untyped, so a wrong type shows itself only when the view reads it. The
    // view opens, keeps no record and makes no slots.
    ZRFrameManager::Open(WindowID::ALLIANCEWARRALLYVIEW_DIALOG, ContentID::ALLIANCEWARRALLYVIEW_CONTENT, std::string("rally"));
    app.Step();
    auto view = Current<AllianceWarRallyView>(WindowID::ALLIANCEWARRALLYVIEW_DIALOG);
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->slots.empty());
    EXPECT_FALSE(view->vo);
    // The empty action checks that the view without a record has not caused a request either.
    EXPECT_EQ(SentBy([] { }), Codes {});
}

TEST_F(AllianceWarRallyViewTest, TheTroopSelectionHidesTheHeadersCastleUntilItClosesForACityTargetOnly)
{
    auto view = Open(Reply(8, 2, "{}", { Member(1002, 61, NOW, 0, 8) }));
    ASSERT_TRUE(view);
    auto castle = view->header.Get()->GetComponentInChildren<UICastleSlot>(true);
    ASSERT_TRUE(castle);
    // The notices are sent by hand in place of the troop selection itself, so the test covers only
    // how the view reacts to a window of that name opening and closing.
    Send(std::make_shared<ShowFrameNotication>("selecttroops", "selecttrooplist", std::any {}, "popbigwindow"));
    EXPECT_FALSE(Shown(castle));
    Send(std::make_shared<CloseWindowNotication>("selecttroops"));
    EXPECT_TRUE(Shown(castle)) << "a city";
    frame->CloseAllOpenWindows();
    app.Step();
    // Target type 11 in place of 2. The closing notice is the same as before, so it is the target
    // that decides whether the castle comes back.
    auto throne = Open(Reply(8, 2, "{}", { Member(1002, 61, NOW, 0, 8) }, 50000, 1002, 11));
    ASSERT_TRUE(throne);
    // Looked up again, since the castle found earlier belonged to the view that was closed.
    castle = throne->header.Get()->GetComponentInChildren<UICastleSlot>(true);
    Send(std::make_shared<ShowFrameNotication>("selecttroops", "selecttrooplist", std::any {}, "popbigwindow"));
    Send(std::make_shared<CloseWindowNotication>("selecttroops"));
    EXPECT_FALSE(Shown(castle)) << "the throne has no castle picture";
}

// Reuses the frame, templates and server of the rally view's fixture. The dialog needs no stored
// rally, because it is opened on a map cell and starts a new one.
class AllianceWarRallyConfirmTest : public AllianceWarRallyViewTest {
protected:
    std::shared_ptr<AllianceWarRallyConfirm> OpenConfirm(int32_t objType)
    {
        auto cell = std::make_shared<ZRClient::MapCellVO>(113, 211, 1);
        // The type is the only thing that varies: it decides whether the eight hours can be
        // chosen. The place stays 113, 211, which the finished march must carry.
        cell->obj_type = objType;
        ZRFrameManager::Instance()->Show(std::string(WindowID::ALLIANCEWARRALLY_CONFIRM), std::string(ContentID::ALLIANCEWARRALLY_CONFIRM), cell,
            "popsmallwindow");
        app.Step();
        return Current<AllianceWarRallyConfirm>(WindowID::ALLIANCEWARRALLY_CONFIRM);
    }
};

TEST_F(AllianceWarRallyConfirmTest, TheFirstTimeIsChosenAndSetOpensTheTroopSelectionOfARallyStart)
{
    auto view = OpenConfirm(2);
    ASSERT_TRUE(view);
    EXPECT_EQ(Title(WindowID::ALLIANCEWARRALLY_CONFIRM), "common.war_rally");
    EXPECT_EQ(Text(view->lblDesc), "march.warrally.desc");
    std::vector<std::string> texts;
    for (const auto& label : view->optionLabels)
        texts.push_back(Text(label));
    EXPECT_EQ(texts, (std::vector<std::string> { "5 min", "10 min", "30 min", "60 min", "8 hours" })) << "shown untranslated";
    EXPECT_EQ(view->currentMin, 5);
    // The eight hours are the fifth option, at index 4. Target type 2 allows them, while type 11
    // in the next test does not.
    EXPECT_TRUE(view->options[4].Get()->Enabled()) << "a city takes eight hours";
    // Choosing another option replaces the preset 5 minutes, and currentMin follows the toggle at
    // once without waiting for a frame.
    view->options[2].Get()->SetValue(true);
    EXPECT_EQ(view->currentMin, 30);
    ASSERT_TRUE(view->btnSet.Get()->IsEnabled());
    journal->lines.clear();
    view->OnClickSet();
    app.Step();
    EXPECT_NE(std::find(journal->lines.begin(), journal->lines.end(), "show selecttroops selecttrooplist popbigwindow"), journal->lines.end());
    const auto* march = std::any_cast<std::shared_ptr<ZRView::MarchVO>>(&journal->lastShown);
    ASSERT_TRUE(march && *march);
    EXPECT_EQ((*march)->marchType, MarchSubType::RALLY_STARTUP);
    EXPECT_EQ((*march)->rallyTime, 30);
    // There is no rally to join yet, so the job id stays 0. The chosen minutes go into rallyTime
    // instead, which is 0 when joining.
    EXPECT_EQ((*march)->targetJobId, 0);
    EXPECT_EQ((*march)->mapCell->localX, 113);
    EXPECT_FALSE(IsOpen(WindowID::ALLIANCEWARRALLY_CONFIRM));
}

TEST_F(AllianceWarRallyConfirmTest, ATargetThatIsNoCityCannotTakeEightHoursAndNoOptionLeavesSetDisabled)
{
    auto view = OpenConfirm(11);
    ASSERT_TRUE(view);
    EXPECT_FALSE(view->options[4].Get()->Enabled());
    // Switching off the chosen first option leaves none chosen, and the time falls to 0 instead of
    // keeping the last value.
    view->options[0].Get()->SetValue(false);
    EXPECT_EQ(view->currentMin, 0);
    EXPECT_FALSE(view->btnSet.Get()->IsEnabled());
    journal->lines.clear();
    // The handler is called directly, past the disabled button, so the dialog itself has to refuse
    // a rally with no time.
    view->OnClickSet();
    EXPECT_TRUE(journal->lines.empty());
}

}
