// The alliance block list opened from the alliance dialog against the devserver: its two
// sections, lifting a block with its request and toast, ignored and failed removals, and
// replies that arrive after the list closed.
#include "content/resources/PrefabLib.h"
#include "content/resources/PrefabManager.h"
#include "engine/Resources.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "game/alliance/AllianceBadge.h"
#include "game/alliance/AllianceBlockList.h"
#include "game/alliance/AllianceDialog.h"
#include "game/alliance/AllianceHelpProxy.h"
#include "game/alliance/AllianceTemplates.h"
#include "game/player/PlayerVO.h"
#include "game/quest/TutorialProxy.h"
#include "game/social/chat/BlockListProxy.h"
#include "tests/game/alliance/AllianceFrameFixture.h"
#include "tests/game/catalogue/AllianceCatalogueFixture.h"
#include "tests/game/catalogue/DialogFixture.h"
#include "tests/support/OutsideTexts.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/frame/WindowID.h"
#include <algorithm>
#include <any>
#include <map>
#include <string>
#include <vector>

namespace {

using Data = std::map<std::string, std::any>;
// Three players make an odd count for the two-column grid. Ann's power needs thousands separators,
// and the id 9000000001 is above 4294967295, so it survives only where ids are kept in 64 bits.
constexpr std::string_view TWO_EACH = R"({"player":[{"player_name":"Ann","player_power":1234567,"player_icon":2,"blockid":3001},
    {"player_name":"Bob","player_power":5,"player_icon":1,"blockid":3002},{"player_name":"Cid","player_power":7,"player_icon":1,"blockid":3003}],
    "alliance":[{"alliance_tag":"ABC","alliance_name":"Wolves","alliance_icon":"010203","alliance_leader":"Rex","blockid":9000000001},
    {"alliance_tag":"XY","alliance_name":"Owls","alliance_icon":"010101","alliance_leader":"Ida","blockid":88}]})";

// The server's answer to 13142. uid carries the alliance whose list changed, and subchannel says
// what blockid is: 1 for a player, 2 for an alliance. The defaults 77 and 2 fit the list the tests
// open, so a test overrides them only to make a reply that doesn't.
std::string Removal(int64_t blockid, int32_t subchannel, int64_t uid = 77, int32_t channel = 2)
{
    return R"({"blockid":)" + std::to_string(blockid) + R"(,"uid":)" + std::to_string(uid) + R"(,"channel":)" + std::to_string(channel)
        + R"(,"subchannel":)" + std::to_string(subchannel) + "}";
}

// Runs the real dialog, list and proxies against the test server. The tests act through Open and
// Lift, then compare the request bodies, the toasts and the widgets.
class AllianceBlockListTest : public cataloguetest::DialogTest<cataloguetest::AllianceCatalogueTest> {
protected:
    // The templates and proxies are in place before the frame is made. The player is put into
    // alliance 77 at rank 5 only after Settle, so replies handled while settling can't overwrite
    // these values.
    void SetUp() override
    {
        AllianceCatalogueTest::SetUp();
        alliancetest::InstallTemplatesAndCatalogue();
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(std::make_shared<TutorialProxy>());
        facade.RegisterProxy(std::make_shared<AllianceHelpProxy>());
        facade.RegisterProxy(std::make_shared<BlockListProxy>());
        MakeFrame();
        Settle();
        player->playerVO->setAllianceID(77);
        player->playerVO->alliancePos = 5;
        alliance->alliance->Id = 77;
    }
    // The views are destroyed while the facade and the resources still exist; the block list proxy
    // registered by SetUp is then taken out again.
    void TearDown() override
    {
        DestroyObjects();
        ZR::MVC::Facade::Instance().RemoveProxy(BlockListProxy::NAME);
        AllianceCatalogueTest::TearDown();
        engine::Resources::Clear();
    }
    // The block list of alliance 77 through the dialog's button, with that reply.
    std::shared_ptr<AllianceBlockList> Open(std::string_view reply)
    {
        // The reply has to be set first, because pressing the button below sends 13145 at once.
        server.SetReply(13145, std::string(reply));
        SentBy([&] {
            ZRFrameManager::Open(WindowID::ALLIANCE_DIALOG, ContentID::ALLIANCE_DIALOG, std::any(Data { { "id", int64_t { 77 } }, { "from", int32_t { 1 } } }));
        });
        auto dialog = Current<AllianceDialog>(WindowID::ALLIANCE_DIALOG);
        EXPECT_TRUE(dialog);
        // An ASSERT can't be used in a function that returns a value, so the failed check is
        // followed by a plain return and callers assert on the result.
        if (!dialog)
            return nullptr;
        // Only the codes sent by the button are kept; those of the dialog's own opening were taken
        // by the SentBy before.
        opened = SentBy([&] { dialog->OnManageBlock(); });
        app.Step();
        return Current<AllianceBlockList>(WindowID::ALLIANCE_DIALOG);
    }
    // The view keeps its sections by position: 0 holds the players, 1 the alliances.
    std::shared_ptr<AllianceBlackRank> Players(const AllianceBlockList& v) const { return v.ranks[0].Get(); }
    std::shared_ptr<AllianceBlackRank> Alliances(const AllianceBlockList& v) const { return v.ranks[1].Get(); }
    // Lifts the entry i of the section and waits for the list to answer the reply.
    void Lift(AllianceBlackRank& rank, size_t i, const std::string& reply)
    {
        // The section has to be unfolded first, as rows stay empty until then. The wait ends when
        // the count changes, so this suits only removals that succeed; tests of ignored or failed
        // ones send the request themselves.
        server.SetReply(13142, reply);
        // Taken before the click, so that a quick reply still counts as a change.
        const int32_t before = rank.count;
        ASSERT_LT(i, rank.rows.size());
        SentBy([&] { rank.rows[i].Get()->OnClick(); });
        Pump([&] { return rank.count != before; });
        app.Step();
    }
    std::vector<int32_t> opened;
};

TEST_F(AllianceBlockListTest, AnEmptyListShowsBothSectionsCollapsedWithZeroCounts)
{
    auto view = Open(R"({"player":[],"alliance":[]})");
    ASSERT_TRUE(view);
    EXPECT_EQ(opened, (std::vector<int32_t> { 13145 }));
    EXPECT_EQ(Body(13145), R"({"allianceid":77})");
    EXPECT_EQ(Title(WindowID::ALLIANCE_DIALOG), "alliance.blacklist");
    EXPECT_EQ(view->AllianceID, 77);
    // Both sections go through the same checks, each with its own title key.
    for (const auto& [rank, title] : { std::pair { Players(*view), "alliance.block.players" }, std::pair { Alliances(*view), "alliance.block.alliances" } }) {
        ASSERT_TRUE(rank);
        EXPECT_EQ(Text(rank->lblTitle), title);
        EXPECT_EQ(Text(rank->lblCount), "(0)");
        EXPECT_FALSE(Shown(rank->marker));
        EXPECT_FALSE(rank->isExtend);
        EXPECT_TRUE(Shown(rank->arrowDown));
    }
    view->OnClickPlayer();
    EXPECT_TRUE(Players(*view)->isExtend);
    EXPECT_EQ(Players(*view)->getGridHeight(), 0.0f) << "expanded without entries";
    EXPECT_FALSE(Shown(Players(*view)->gridBg));
    // An unfolded section without entries adds no height, so the alliances stay one title and one
    // gap below the top, just as when it is folded.
    EXPECT_FLOAT_EQ(Alliances(*view)->Object()->LocalPosition().y, -(Players(*view)->titleHeight + AllianceBlockList::LINE_SPACE));
}

// The grid has two columns, so three entries need two lines, and the alliances below move down by
// two cells. Unfolding a section therefore has to place the next one again.
TEST_F(AllianceBlockListTest, EntriesShowTwoPerLineAndTheCountSitsRightOfTheTitle)
{
    auto view = Open(TWO_EACH);
    ASSERT_TRUE(view);
    auto players = Players(*view);
    auto alliances = Alliances(*view);
    EXPECT_EQ(Text(players->lblCount), "(3)");
    EXPECT_TRUE(Shown(players->marker));
    auto title = players->lblTitle.Get();
    // The count has no fixed place: it starts where the printed title ends plus a gap, so a longer
    // title pushes it to the right.
    EXPECT_FLOAT_EQ(players->lblCount.Get()->Object()->LocalPosition().x,
        title->Object()->LocalPosition().x + title->PrintedSize().x + AllianceBlockList::COUNT_GAP);
    EXPECT_TRUE(players->rows.empty()) << "collapsed: nothing built";
    view->OnClickPlayer();
    view->OnClickAlliance();
    ASSERT_EQ(players->rows.size(), 3u);
    EXPECT_EQ(players->rows[2].Get()->Object()->Name(), "2");
    EXPECT_FLOAT_EQ(players->getGridHeight(), 2 * players->cellHeight) << "three entries on two lines";
    EXPECT_TRUE(Shown(players->gridBg));
    EXPECT_FLOAT_EQ(alliances->Object()->LocalPosition().y, -(players->titleHeight + 2 * players->cellHeight + AllianceBlockList::LINE_SPACE));
    // Both kinds share one row type. A player shows the portrait and the power, an alliance shows
    // the badge and its leader; the picture of the other kind has to be hidden.
    auto ann = players->rows[0].Get();
    EXPECT_EQ(Text(ann->UpName), "Ann");
    EXPECT_EQ(Text(ann->DownName), "common.power:1,234,567");
    EXPECT_FALSE(Shown(ann->badge));
    EXPECT_TRUE(Shown(ann->portrait));
    auto wolves = alliances->rows[0].Get();
    EXPECT_EQ(Text(wolves->UpName), "(ABC)Wolves");
    EXPECT_EQ(Text(wolves->DownName), "alliance.leader:Rex");
    EXPECT_TRUE(Shown(wolves->badge));
    EXPECT_FALSE(Shown(wolves->portrait));
    view->OnClickPlayer();
    // Folding hides the rows but leaves them in the list, which is why rows[0] can still be read
    // here.
    EXPECT_FALSE(Shown(players->rows[0])) << "collapsed again";
    EXPECT_FLOAT_EQ(alliances->Object()->LocalPosition().y, -(players->titleHeight + AllianceBlockList::LINE_SPACE));
}

// Names, tags and leaders come from other players, so markup in them has to appear as plain
// characters. Each text goes through all four places at once: the player's name, and the
// alliance's tag, name and leader.
TEST_F(AllianceBlockListTest, BlockedPlayersAndAlliancesPrintAsTyped)
{
    for (const std::string& typed : testsupport::OUTSIDE_TEXTS) {
        SCOPED_TRACE(typed);
        auto view = Open(R"({"player":[{"player_name":")" + typed + R"(","player_power":5,"player_icon":1,"blockid":3001}],
            "alliance":[{"alliance_tag":")" + typed + R"(","alliance_name":")" + typed + R"(","alliance_icon":"010203","alliance_leader":")" + typed
            + R"(","blockid":88}]})");
        ASSERT_TRUE(view);
        view->OnClickPlayer();
        view->OnClickAlliance();
        ASSERT_EQ(Players(*view)->rows.size(), 1u);
        ASSERT_EQ(Alliances(*view)->rows.size(), 1u);
        auto player = Players(*view)->rows[0].Get();
        EXPECT_TRUE(testsupport::PrintsAsTyped(*player->UpName.Get(), typed)) << Text(player->UpName);
        auto blocked = Alliances(*view)->rows[0].Get();
        EXPECT_TRUE(testsupport::PrintsAsTyped(*blocked->UpName.Get(), "(" + typed + ")" + typed)) << Text(blocked->UpName);
        EXPECT_TRUE(testsupport::PrintsAsTyped(*blocked->DownName.Get(), ":" + typed)) << Text(blocked->DownName);
        // Closed on each round, so the next Open starts from a fresh dialog with the next text.
        frame->CloseAllOpenWindows();
        app.Step();
    }
}

TEST_F(AllianceBlockListTest, LiftingABlockSendsItAndRemovesTheEntryWithItsToast)
{
    auto view = Open(TWO_EACH);
    ASSERT_TRUE(view);
    view->OnClickPlayer();
    view->OnClickAlliance();
    auto alliances = Alliances(*view);
    auto players = Players(*view);
    // Reading the toasts also empties the queue, so the comparison after the lift sees only what
    // the lift raised.
    Toasts();
    Lift(*alliances, 0, Removal(9000000001, 2));
    // blockid is the entry's own id, pk_id the alliance that owns the list. The 64-bit id has to
    // arrive with all its digits.
    EXPECT_EQ(Body(13142), R"({"blockid":9000000001,"pk_id":77,"channel":2,"subchannel":2})");
    EXPECT_EQ(Toasts(), (std::vector<std::string> { "toast toaster.blacklist.unlock 0=common.alliance 1=(ABC)Wolves | common_tanhao" }));
    EXPECT_EQ(alliances->count, 1);
    ASSERT_EQ(alliances->rows.size(), 1u);
    // The second entry moves up into row 0, so an index taken before a removal no longer names the
    // same entry.
    EXPECT_EQ(Text(alliances->rows[0].Get()->UpName), "(XY)Owls");

    Lift(*players, 1, Removal(3002, 1));
    EXPECT_EQ(Body(13142), R"({"blockid":3002,"pk_id":77,"channel":2,"subchannel":1})");
    EXPECT_EQ(Toasts(), (std::vector<std::string> { "toast toaster.blacklist.unlock 0=common.lord 1=Bob | common_tanhao" }));
    EXPECT_EQ(Text(players->lblCount), "(2)");
    // Two players are left and fit on one line, so the alliances move up by one cell height.
    EXPECT_FLOAT_EQ(alliances->Object()->LocalPosition().y, -(players->titleHeight + players->cellHeight + AllianceBlockList::LINE_SPACE));
}

// One reply that the open list has to ignore, with the words that name it when a check fails.
struct IgnoredCase {
    const char* what;
    std::string reply;
};

// The request is the same valid one each time; only the reply differs. The list thus has to judge
// by what the reply says and not by what was asked.
TEST_F(AllianceBlockListTest, RemovalsForAnotherAllianceChannelOrEntryChangeNothing)
{
    // The cases spoil one field at a time. Id 3001 is a blocked player, but with sub-channel 2 it
    // is looked up among the alliances, where it doesn't exist; sub-channel 0 names neither
    // section.
    const IgnoredCase cases[] { { "another alliance", Removal(3001, 1, 78) }, { "another channel", Removal(3001, 1, 77, 1) },
        { "no such entry", Removal(4444, 1) }, { "a player id as an alliance", Removal(3001, 2) }, { "no sub-channel", Removal(3001, 0) } };
    auto view = Open(TWO_EACH);
    ASSERT_TRUE(view);
    Toasts();
    for (const auto& c : cases) {
        server.SetReply(13142, c.reply);
        SentBy([&] { BlockListProxy::Instance()->OnDeleteBlackList(3001, 2, 1, 77, nullptr, ""); });
        app.Step();
        EXPECT_TRUE(Toasts().empty()) << c.what;
        EXPECT_EQ(Players(*view)->count, 3) << c.what;
        EXPECT_EQ(Alliances(*view)->count, 2) << c.what;
    }
}

// The entry goes only when the server confirms it, so after an error the row and the count are
// still there and no success toast appears.
TEST_F(AllianceBlockListTest, AFailedUnblockChangesNothing)
{
    auto view = Open(TWO_EACH);
    ASSERT_TRUE(view);
    view->OnClickPlayer();
    server.SetError(13142, 5, "nope", 0);
    Toasts();
    SentBy([&] { Players(*view)->rows[0].Get()->OnClick(); });
    app.Step();
    EXPECT_EQ(Body(13142), R"({"blockid":3001,"pk_id":77,"channel":2,"subchannel":1})");
    EXPECT_TRUE(Toasts().empty());
    EXPECT_EQ(Players(*view)->count, 3);
    EXPECT_EQ(Players(*view)->rows.size(), 3u);
}

// A list the reply leaves out is an empty one: its section holds no entries, not the last ones.
TEST_F(AllianceBlockListTest, AReplyWithoutAListAfterAFilledOneEmptiesThatSection)
{
    // A reply with one or both lists left out, and the counts each section has to show afterwards.
    struct Case {
        const char* reply;
        int32_t players, alliances;
    };
    const Case cases[] = {
        { R"({"player":[{"player_name":"Dan","player_power":9,"player_icon":1,"blockid":3004}]})", 1, 0 },
        { R"({"alliance":[{"alliance_tag":"XY","alliance_name":"Owls","alliance_icon":"010101","alliance_leader":"Ida","blockid":88}]})", 0, 1 },
        { "{}", 0, 0 },
    };
    // Counts what is visible instead of taking the size of rows, since hidden rows may stay in
    // that list.
    const auto shownRows = [](const AllianceBlackRank& rank) {
        int32_t n = 0;
        for (const auto& row : rank.rows)
            n += row.Get() && Shown(row) ? 1 : 0;
        return n;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        auto view = Open(TWO_EACH);
        ASSERT_TRUE(view);
        view->OnClickPlayer();
        view->OnClickAlliance();
        ASSERT_EQ(shownRows(*Players(*view)), 3);
        ASSERT_EQ(shownRows(*Alliances(*view)), 2);
        server.SetReply(13145, c.reply);
        // Asked through the proxy while the view is open, so the second reply meets sections that
        // are filled and unfolded.
        SentBy([&] { BlockListProxy::Instance()->OnGetAllianceBlackList(77, nullptr); });
        app.Step();
        // Folded and opened again, each section shows what it holds: not the earlier entries.
        for (const char* when : { "on the reply", "folded and opened again" }) {
            SCOPED_TRACE(when);
            for (const auto& [rank, count] : { std::pair { Players(*view), c.players }, std::pair { Alliances(*view), c.alliances } }) {
                EXPECT_EQ(rank->count, count);
                EXPECT_EQ(Text(rank->lblCount), "(" + std::to_string(count) + ")");
                EXPECT_EQ(shownRows(*rank), count);
                EXPECT_EQ(Shown(rank->marker), count > 0);
            }
            // Folding twice brings both sections back to unfolded, so the second pass checks rows
            // that were laid out again after the reply.
            for (int fold = 0; fold < 2; ++fold) {
                view->OnClickPlayer();
                view->OnClickAlliance();
            }
        }
        frame->CloseAllOpenWindows();
        app.Step();
    }
}

TEST_F(AllianceBlockListTest, RepliesAfterTheListClosedTouchNothing)
{
    // Held before Open, so the view appears while its list is still outstanding. The removal is
    // held below as well, leaving two replies to arrive after the close.
    server.HoldReplies(13145);
    auto view = Open(TWO_EACH);
    ASSERT_TRUE(view);
    EXPECT_EQ(Players(*view)->count, 0) << "the list is still on its way";
    server.HoldReplies(13142);
    server.SetReply(13142, Removal(3001, 1));
    SentBy([&] { BlockListProxy::Instance()->OnDeleteBlackList(3001, 2, 1, 77, nullptr, ""); });
    frame->CloseAllOpenWindows();
    app.Step();
    app.Step();
    // The test's own pointer would keep the view alive. With it gone, the late replies meet a list
    // that is really closed, and a handler still tied to it would show up when they are released.
    view.reset();
    Toasts();
    server.ReleaseHeld();
    // Gives the released replies enough frames to be handled; checking at once could pass before
    // they had arrived.
    for (int i = 0; i < 20; ++i)
        app.Step();
    Settle();
    EXPECT_TRUE(Toasts().empty());
}

// Rows are reused while scrolling: rows[j] shows entry firstRow + j. Position and name are checked
// after each small move, so a row that kept its former entry would be noticed.
TEST_F(AllianceBlockListTest, AThousandBlockedPlayersMakeOnlyTheRowsInViewEachShowingItsEntryWhileScrolled)
{
    std::string reply = R"({"player":[)";
    for (int i = 0; i < 1000; ++i)
        reply += std::string(i ? "," : "") + R"({"player_name":"P)" + std::to_string(i) + R"(","player_power":5,"player_icon":1,"blockid":)" + std::to_string(5000 + i) + "}";
    reply += R"(],"alliance":[]})";
    auto view = Open(reply);
    ASSERT_TRUE(view);
    auto players = Players(*view);
    view->OnClickPlayer();
    auto scroll = players->Object()->GetComponentInParent<engine::UIScrollView>();
    ASSERT_TRUE(scroll);
    std::vector<bool> seen(1000, false);
    size_t most = 0;
    // 1000 entries make 500 lines of 130, or 65000 in height. 620 moves of 111 cover 68820, enough
    // to reach the end, and the same number leads back. A move is shorter than a line, so no line
    // is jumped over.
    for (const float step : { 111.f, -111.f }) {
        for (int k = 0; k < 620; ++k) {
            scroll->MoveRelative({ 0, step, 0 });
            most = std::max(most, players->rows.size());
            for (size_t j = 0; j < players->rows.size(); ++j) {
                const size_t index = players->firstRow + j;
                ASSERT_LT(index, seen.size());
                auto row = players->rows[j].Get();
                ASSERT_TRUE(row);
                EXPECT_EQ(Text(row->UpName), "P" + std::to_string(index));
                EXPECT_EQ(row->Object()->LocalPosition().y, -130.0f * static_cast<float>(index / 2));
                seen[index] = true;
            }
        }
    }
    EXPECT_EQ(seen, std::vector<bool>(1000, true)) << "every entry came into view";
    // Twelve rows are six lines of two; the bound must not grow with the number of entries.
    EXPECT_LE(most, 12u) << "a screenful of rows";
    EXPECT_EQ(players->firstRow, 0u) << "back at the top";
}

}
