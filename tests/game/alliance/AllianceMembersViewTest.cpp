// The member list opened from the alliance dialog against the devserver: what each rank
// sees and may do, the confirmed actions and their replies, late and failed replies, the
// applications and the support modes.
#include "content/LanguageManager.h"
#include "content/resources/PrefabLib.h"
#include "content/resources/PrefabManager.h"
#include "core/constants/ColorConstants.h"
#include "core/mvc/DefaultNotication.h"
#include "core/time/Settings.h"
#include "engine/Resources.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "game/alliance/AllianceDialog.h"
#include "game/alliance/AllianceHelpProxy.h"
#include "game/alliance/AllianceMembersItem.h"
#include "game/alliance/AllianceMembersView.h"
#include "game/alliance/AllianceTemplates.h"
#include "game/alliance/AllianceVO.h"
#include "game/player/PlayerVO.h"
#include "game/quest/TutorialProxy.h"
#include "tests/game/alliance/AllianceFrameFixture.h"
#include "tests/game/catalogue/AllianceCatalogueFixture.h"
#include "tests/game/catalogue/DialogFixture.h"
#include "tests/support/OutsideTexts.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/frame/WindowID.h"
#include <algorithm>
#include <any>
#include <tuple>
#include <map>
#include <string>
#include <vector>

namespace {

using Codes = std::vector<int32_t>;
using Data = std::map<std::string, std::any>;
using Entry = AllianceMembersItem::Entry;
// Server time in seconds, set in SetUp. Members' last_update values are given as distances back
// from it, so a default member was last seen 100 seconds ago and the inactivity cases come out
// exact.
constexpr int32_t NOW = 1767000000;

// A member list: (id, rank, power, alliance) each; 1001 is the player.
struct M {
    int64_t id;
    int32_t rank;
    int64_t power;
    // Defaults to the player's own alliance, so a list of strangers has to name another id.
    int64_t alliance { 77 };
    // Seconds, as server time. With online left at 0, the member counts as offline however recent
    // this is.
    int32_t lastUpdate { NOW - 100 };
    int32_t online { 0 };
};

// Builds the reply of request 16010 by hand. The name is "P" plus the id, which is why alerts and
// toasts can be checked against texts such as P2003. No members give {"list":[]}.
std::string List(const std::vector<M>& members)
{
    std::string text = R"({"list":[)";
    for (size_t i = 0; i < members.size(); ++i) {
        const auto& m = members[i];
        text += (i ? "," : "") + std::string(R"({"id":)") + std::to_string(m.id) + R"(,"name":"P)" + std::to_string(m.id)
            + R"(","avatar":1,"power":)" + std::to_string(m.power) + R"(,"alliance_id":)" + std::to_string(m.alliance) + R"(,"alliance_pos":)"
            + std::to_string(m.rank) + R"(,"last_update":)" + std::to_string(m.lastUpdate) + R"(,"online_flag":)" + std::to_string(m.online) + "}";
    }
    return text + "]}";
}

// Tests change this list by index, so the order matters: 0 is the player, 1 the leader, 3 and 4
// the R3 and R2 members. The player stands before the stronger 2003, and 2001 before the stronger
// 2011, so the expected section order can only come from sorting by power. 2011 is the one member
// online, although its last update is the oldest.
const std::vector<M> FULL { { 1001, 3, 500 }, { 2005, 5, 9000 }, { 2004, 4, 800 }, { 2003, 3, 700 }, { 2002, 2, 600 }, { 2001, 1, 100 },
    { 2011, 1, 300, 77, NOW - 5000, 1 } };

// Fixture for a player of rank 3 in alliance 77. A test that needs another rank sets alliancePos
// before Open and gives members[0] the same rank, so that the player's data and the player's row
// in the list agree.
class AllianceMembersTest : public cataloguetest::DialogTest<cataloguetest::AllianceCatalogueTest> {
protected:
    void SetUp() override
    {
        // Templates, catalogue and proxies are put in place before the frame is made, so they are
        // there for whatever the frame and its dialogs look up.
        AllianceCatalogueTest::SetUp();
        alliancetest::InstallTemplatesAndCatalogue();
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(std::make_shared<TutorialProxy>());
        facade.RegisterProxy(std::make_shared<AllianceHelpProxy>());
        MakeFrame();
        Settle();
        // Set after Settle, because replies also set the server's time and one handled there would
        // move the clock off NOW.
        Settings::SetServerTime(NOW);
        player->playerVO->setAllianceID(77);
        player->playerVO->alliancePos = 3;
        alliance->alliance->Id = 77;
    }
    void TearDown() override
    {
        // The scene objects go first, while the fixture's state and the loaded resources they may
        // refer to still exist.
        DestroyObjects();
        AllianceCatalogueTest::TearDown();
        engine::Resources::Clear();
    }
    // The list of alliance 77 (or another) from the alliance dialog, with that reply.
    std::shared_ptr<AllianceMembersView> Open(const std::string& reply, int64_t id = 77)
    {
        // The reply has to be in place before the list asks for it. The codes sent by opening the
        // dialog itself are dropped, so that opened holds just what opening the list sent.
        server.SetReply(16010, reply);
        SentBy([&] {
            ZRFrameManager::Open(WindowID::ALLIANCE_DIALOG, ContentID::ALLIANCE_DIALOG, std::any(Data { { "id", id }, { "from", int32_t { 1 } } }));
        });
        auto dialog = Current<AllianceDialog>(WindowID::ALLIANCE_DIALOG);
        EXPECT_TRUE(dialog);
        if (!dialog)
            return nullptr;
        opened = SentBy([&] {
            if (id == 77) {
                dialog->OnAllianceMembers();
                return;
            }
            // The dialog's own button leads to the player's alliance in these tests, so another
            // alliance's list is shown directly, with the id, mode 0 (the member list) and an
            // alliance object that carries nothing but its id.
            auto other = std::make_shared<ZRClient::AllianceVO>();
            other->Id = id;
            Window(WindowID::ALLIANCE_DIALOG)->ShowContent(std::string(ContentID::ALLIANCEMEMBERSVIEW_CONTENT),
                std::any(std::vector<std::any> { id, int32_t { 0 }, other }));
        });
        app.Step();
        return Current<AllianceMembersView>(WindowID::ALLIANCE_DIALOG);
    }
    // A support mode, as the dialog's entries open it.
    std::shared_ptr<AllianceMembersView> OpenSupport(int32_t mode, const std::string& reply)
    {
        // Unlike Open, this goes straight to the list content without the alliance dialog first,
        // and passes two arguments: the alliance id and the mode, 1 for resource help and 2 for
        // reinforcement.
        server.SetReply(16010, reply);
        opened = SentBy([&] {
            ZRFrameManager::Open(WindowID::ALLIANCE_DIALOG, ContentID::ALLIANCEMEMBERSVIEW_CONTENT,
                std::any(std::vector<std::any> { int64_t { 77 }, int32_t { mode } }));
        });
        app.Step();
        return Current<AllianceMembersView>(WindowID::ALLIANCE_DIALOG);
    }
    // Finds a row among those that exist now, without scrolling. Inactive rows are passed over,
    // since such an object may still point to a member it no longer shows. The rank sections are
    // searched before the applications, so a member wins over an applicant with the same id.
    static std::shared_ptr<AllianceMembersItem> RowInView(const AllianceMembersView& view, int64_t id)
    {
        for (const auto& w : view.ranks)
            if (auto r = w.Get())
                for (const auto& row : r->rows)
                    if (auto item = row.Get(); item && item->member && item->member->id == id && item->Object()->ActiveSelf())
                        return item;
        if (auto r = view.rankNew.Get())
            for (const auto& row : r->rows)
                if (auto item = row.Get(); item && item->member && item->member->id == id && item->Object()->ActiveSelf())
                    return item;
        return nullptr;
    }
    // The member's row, the list scrolled down or up until it comes into view (only the rows
    // in view exist); back where it was when the member has no row.
    static std::shared_ptr<AllianceMembersItem> Row(AllianceMembersView& view, int64_t id)
    {
        auto row = RowInView(view, id);
        auto scroll = view.scrollView.Get();
        // Half a 130-unit line at a time, so no line is jumped over. Each direction gets up to 100
        // steps, or 6500 units, and is undone by -moved before the other is tried. If the row is
        // in view at once, nothing moves; if it is found on the way, the list stays scrolled
        // there, so fetch a row again after looking for another one.
        for (const float step : { 65.f, -65.f }) {
            float moved = 0;
            for (int k = 0; !row && scroll && k < 100; ++k) {
                scroll->MoveRelative({ 0, step, 0 });
                moved += step;
                row = RowInView(view, id);
            }
            if (row)
                break;
            if (scroll)
                scroll->MoveRelative({ 0, -moved, 0 });
        }
        return row;
    }
    // The row's shown buttons, as letters: message, Menu, Appoint, Help, Reinforce, Impeach.
    static std::string Buttons(const AllianceMembersItem& row)
    {
        // The letters follow the order of the table below, not the layout on screen, so an
        // expected text must be written in that order: "MA" for menu and appoint, "mI" for message
        // and impeach. Case matters, as m and M are different buttons.
        std::string out;
        const std::pair<char, engine::Weak<engine::SceneObject>> all[] { { 'm', row.btnMessage }, { 'M', row.btnMenu }, { 'A', row.btnAppoint },
            { 'H', row.btnHelp }, { 'R', row.btnReinforce }, { 'I', row.btnImpeach } };
        for (const auto& [c, b] : all)
            if (Shown(b))
                out += c;
        return out;
    }
    // The ids in the section's own order, so that a comparison checks sorting and appending as
    // well as membership.
    static std::vector<int64_t> Ids(const AllianceRank& rank)
    {
        std::vector<int64_t> out;
        for (const auto& m : rank.members)
            out.push_back(m->id);
        return out;
    }
    // Request codes sent while the last Open or OpenSupport showed the list; the tests count 16010
    // (members) and 16020 (applications) in it.
    Codes opened;
};

TEST_F(AllianceMembersTest, OpeningAsksTheListAndFillsTheSectionsByRankAndPower)
{
    auto view = Open(List(FULL));
    ASSERT_TRUE(view);
    EXPECT_EQ(std::count(opened.begin(), opened.end(), 16010), 1);
    EXPECT_EQ(Body(16010), R"({"alliance_id":77})");
    EXPECT_EQ(Title(WindowID::ALLIANCE_DIALOG), "alliance.members");
    EXPECT_TRUE(Shown(view->title));
    EXPECT_EQ(view->preMemberID, 0);
    EXPECT_EQ(view->allianceID, 77);
    // From R5 down to R1, each section by falling power: 2003 with 700 before the player with 500,
    // and 2011 with 300 before 2001 with 100, the reverse of the reply's order in both.
    const std::vector<std::vector<int64_t>> expected { { 2005 }, { 2004 }, { 2003, 1001 }, { 2002 }, { 2011, 2001 } };
    for (size_t i = 0; i < 5; ++i) {
        auto rank = view->ranks[i].Get();
        ASSERT_TRUE(rank);
        EXPECT_EQ(Ids(*rank), expected[i]) << "section " << i;
        // Sections are indexed from the top rank, so ranks[2] is R3 and ranks[3] is R2. The other
        // tests rely on this when they pick a section by index.
        EXPECT_EQ(rank->position, static_cast<int32_t>(5 - i));
        EXPECT_FALSE(rank->isExtend) << "member mode opens collapsed";
        EXPECT_EQ(rank->getGridHeight(), 0.0f);
    }
    EXPECT_EQ(Text(view->ranks[2].Get()->lblCount), "2");
    EXPECT_FALSE(Shown(view->rankNew)) << "an R3 sees no applications";
    EXPECT_EQ(std::count(opened.begin(), opened.end(), 16020), 0);
    view->onClickRankTitle3();
    auto r3 = view->ranks[2].Get();
    EXPECT_TRUE(r3->isExtend);
    // Rows lie two to a line, so the two R3 members need a single cell height.
    EXPECT_EQ(r3->getGridHeight(), r3->cellHeight * 1) << "two rows on one line";
    EXPECT_EQ(r3->rows.size(), 2u);
    EXPECT_EQ(r3->rows[1].Get()->Object()->Name(), "1");
    // Five titles with their spacing are always counted, and only the opened R3 section adds its
    // one line of rows.
    const float expectedHeight = 5 * (r3->titleHeight + AllianceMembersView::LINE_SPACE) + r3->cellHeight;
    EXPECT_FLOAT_EQ(view->height, expectedHeight);
    // R2 comes after the titles of R5, R4 and R3 and the open line of R3. If opening a section did
    // not lay out those below it again, the R2 title would cover the R3 rows.
    EXPECT_FLOAT_EQ(view->ranks[3].Get()->Object()->LocalPosition().y, -(3 * (r3->titleHeight + AllianceMembersView::LINE_SPACE) + r3->cellHeight));
}

// One viewer rank: the buttons expected on each member's row, in the letters of Buttons, and
// whether the rows show an online status.
struct RankCase {
    int32_t viewer;
    std::map<int64_t, std::string> buttons;
    bool status;
};

TEST_F(AllianceMembersTest, EachViewerRankSeesItsButtonsAndTheStatusFromR2Up)
{
    // R1 and R2 get a direct message button, while from R3 up the menu takes its place. The
    // impeach button shows on the leader's row for the viewers below R5, and appoint shows for R5.
    // The player's own row has no buttons in any case.
    const std::vector<RankCase> cases {
        { 1, { { 1001, "" }, { 2005, "mI" }, { 2004, "m" }, { 2001, "m" } }, false },
        { 2, { { 1001, "" }, { 2005, "mI" }, { 2003, "m" } }, true },
        { 3, { { 1001, "" }, { 2005, "MI" }, { 2004, "M" }, { 2001, "M" } }, true },
        { 4, { { 1001, "" }, { 2005, "MI" }, { 2003, "M" } }, true },
        { 5, { { 1001, "" }, { 2004, "MA" }, { 2001, "MA" } }, true },
    };
    for (const auto& c : cases) {
        player->playerVO->alliancePos = c.viewer;
        auto members = FULL;
        members[0].rank = c.viewer;
        auto view = Open(List(members));
        ASSERT_TRUE(view);
        // Member mode opens with the sections collapsed, so there would be no rows to find without
        // this.
        view->expandTitle();
        for (const auto& [id, want] : c.buttons) {
            auto row = Row(*view, id);
            ASSERT_TRUE(row) << c.viewer << " " << id;
            EXPECT_EQ(Buttons(*row), want) << "viewer R" << c.viewer << " on " << id;
            EXPECT_EQ(Shown(row->lblStatus), c.status) << "viewer R" << c.viewer << " on " << id;
        }
        if (c.status) {
            // 2011 is online by its flag although its last update is 5000 seconds old; 2002 was
            // seen 100 seconds ago and still counts as offline. So the flag decides and not the
            // time.
            EXPECT_EQ(Text(Row(*view, 2011)->lblStatus), "common.online");
            EXPECT_EQ(Row(*view, 2011)->lblStatus.Get()->GetColor(), ColorConstants::COST_GREEN_COLOR_TINT);
            EXPECT_EQ(Row(*view, 2002)->lblStatus.Get()->GetColor(), ColorConstants::BLUE_COLOR_TIME);
            EXPECT_EQ(Row(*view, 2002)->statusDot.Get()->GetColor(), ColorConstants::DARK_RED_COLOR);
        }
        EXPECT_EQ(Text(Row(*view, 2004)->lblPower), "common.power: 800");
        // The next case changes the viewer's rank, so the list has to be opened afresh rather than
        // reused.
        frame->CloseAllOpenWindows();
        app.Step();
    }
}

TEST_F(AllianceMembersTest, TheMemberMenuOffersWhatTheViewersRankAllowsOnThatRow)
{
    using E = std::vector<Entry>;
    const E M1 { Entry::Message };
    struct Case {
        int32_t viewer, row;
        E entries;
    };
    // Viewer rank, row rank, entries in menu order. R3 may promote an R1 and demote an R2 but has
    // no Kick. R4 raises an R2 to R3 but cannot raise an R3 to its own rank. An R1 has no lower
    // rank to go to, so it gets no Demote. Row rank 0 is an applicant, who is answered instead of
    // managed.
    const std::vector<Case> cases {
        { 3, 1, { Entry::Message, Entry::Promote } },
        { 3, 2, { Entry::Message, Entry::Demote } },
        { 3, 3, M1 },
        { 3, 4, M1 },
        { 3, 5, M1 },
        { 4, 3, { Entry::Message, Entry::Kick, Entry::Demote } },
        { 4, 4, M1 },
        { 4, 2, { Entry::Message, Entry::Kick, Entry::Promote, Entry::Demote } },
        { 5, 4, { Entry::Message, Entry::Kick, Entry::Demote, Entry::Transfer } },
        { 5, 1, { Entry::Message, Entry::Kick, Entry::Promote, Entry::Transfer } },
        { 4, 0, { Entry::Message, Entry::Accept, Entry::Reject, Entry::LordsInfo } },
    };
    // MenuEntries works from the row's member and the viewer's rank alone, so a bare row without
    // scene objects or a server will do.
    AllianceMembersItem row;
    for (const auto& c : cases) {
        row.member = std::make_shared<ZRServer::AllianceApplyVO>();
        row.member->alliance_pos = c.row;
        EXPECT_EQ(row.MenuEntries(c.viewer), c.entries) << "R" << c.viewer << " on R" << c.row;
    }
}

TEST_F(AllianceMembersTest, OpeningTheMenuStacksTheEntriesAndClosingRestoresItsSprite)
{
    player->playerVO->alliancePos = 5;
    auto members = FULL;
    members[0].rank = 5;
    auto view = Open(List(members));
    ASSERT_TRUE(view);
    view->expandTitle();
    auto row = Row(*view, 2004);
    ASSERT_TRUE(row);
    row->OnClickMenu();
    EXPECT_TRUE(Shown(row->menu));
    EXPECT_EQ(row->menuSprite.Get()->SpriteName(), "alliance_menu_rank_btn");
    EXPECT_FALSE(Shown(row->entryPromote));
    // For an R5 viewer an R4 row offers Message, Kick, Demote and Transfer. Promote is left out
    // and leaves no gap: Transfer is at index 3, so y is 3 * 60 = 180, and the background covers 4
    // * 60 = 240.
    EXPECT_EQ(row->entryTransfer.Get()->LocalPosition().y, 180.0f) << "fourth entry, 60 apart";
    EXPECT_EQ(row->menuBg.Get()->Height(), 240);
    row->OnClickMenu();
    EXPECT_FALSE(Shown(row->menu));
    EXPECT_EQ(row->menuSprite.Get()->SpriteName(), "alliance_menu_ranknew_btn");
}

TEST_F(AllianceMembersTest, AnotherAlliancesListShowsOnlyMessageButtonsAndNoApplications)
{
    // The highest rank is used on purpose: an R5 of alliance 77 would have every management button
    // at home, so seeing just the message button shows that rank counts for nothing in alliance
    // 88.
    player->playerVO->alliancePos = 5;
    auto view = Open(List({ { 3001, 5, 100, 88 }, { 3002, 2, 50, 88 } }), 88);
    ASSERT_TRUE(view);
    EXPECT_EQ(std::count(opened.begin(), opened.end(), 16020), 0);
    EXPECT_FALSE(Shown(view->rankNew));
    view->expandTitle();
    for (int64_t id : { 3001, 3002 }) {
        auto row = Row(*view, id);
        ASSERT_TRUE(row);
        EXPECT_EQ(Buttons(*row), "m");
        EXPECT_FALSE(Shown(row->lblStatus));
    }
}

TEST_F(AllianceMembersTest, MemberApplicantAndOfficerNamesPrintAsTyped)
{
    player->playerVO->alliancePos = 5;
    auto members = FULL;
    members[0].rank = 5;
    // Names are chosen by other players, so each text must reach the label as it was typed and not
    // be read as label markup. The same text is tried in the three places a name appears: member
    // row, applicant row and office holder.
    for (const std::string& typed : testsupport::OUTSIDE_TEXTS) {
        SCOPED_TRACE(typed);
        std::string list = List(members);
        const std::string named = R"("name":"P2004")";
        // The text goes into the JSON without escaping, so the entries of OUTSIDE_TEXTS must not
        // need any.
        list.replace(list.find(named), named.size(), R"("name":")" + typed + R"(")");
        server.SetReply(16020, R"({"list":[{"id":3003,"name":")" + typed + R"(","avatar":1,"power":10,"alliance_id":77,"player_id":3003}]})");
        // The first office is held by member 2004 under the typed name; the other three have
        // holder id 0, which means vacant.
        alliance->alliance->titles = std::vector<ZRClient::AllianceTitleVO> { { 1, 2004, 1, typed }, { 2, 0, 0, "" }, { 3, 0, 0, "" }, { 4, 0, 0, "" } };
        auto view = Open(list);
        ASSERT_TRUE(view);
        view->expandTitle();
        auto member = Row(*view, 2004);
        ASSERT_TRUE(member);
        EXPECT_TRUE(testsupport::PrintsAsTyped(*member->lblName.Get(), typed)) << Text(member->lblName);
        auto applicant = Row(*view, 3003);
        ASSERT_TRUE(applicant);
        EXPECT_TRUE(testsupport::PrintsAsTyped(*applicant->lblName.Get(), typed)) << Text(applicant->lblName);
        EXPECT_TRUE(testsupport::PrintsAsTyped(*view->titleHolders[0].Get(), typed)) << Text(view->titleHolders[0]);
        frame->CloseAllOpenWindows();
        app.Step();
    }
}

TEST_F(AllianceMembersTest, AnEmptyListShowsFiveEmptySectionsAndNoApplications)
{
    // An R5 would normally get the applications, so their absence here comes from the empty member
    // list and not from the viewer's rank.
    player->playerVO->alliancePos = 5;
    auto view = Open(R"({"list":[]})");
    ASSERT_TRUE(view);
    EXPECT_FALSE(Shown(view->rankNew));
    EXPECT_EQ(std::count(opened.begin(), opened.end(), 16020), 0);
    for (size_t i = 0; i < 5; ++i) {
        auto rank = view->ranks[i].Get();
        EXPECT_EQ(rank->count, 0);
        // The test catalogue prints a text as its key and parameters, so section 0 reads
        // "common.rank.value 0=5". The titles are filled even when a section has no members.
        EXPECT_EQ(Text(rank->lblTitle), "common.rank.value 0=" + std::to_string(5 - i));
        EXPECT_FALSE(Shown(rank->marker));
    }
}

TEST_F(AllianceMembersTest, LeadersOfTheirOwnAllianceSeeTheApplicationsAnEmptyReplyShowsNewWithZero)
{
    player->playerVO->alliancePos = 4;
    // No applicants is a different case from no right to see them: the section stays visible with
    // a count of 0, whereas for an R3 it is hidden and 16020 is not even sent.
    server.SetReply(16020, R"({"list":[]})");
    auto members = FULL;
    members[0].rank = 4;
    auto view = Open(List(members));
    ASSERT_TRUE(view);
    EXPECT_EQ(std::count(opened.begin(), opened.end(), 16020), 1);
    EXPECT_EQ(Body(16020), R"({"alliance_id":77})");
    auto applications = view->rankNew.Get();
    ASSERT_TRUE(applications);
    EXPECT_TRUE(Shown(applications));
    EXPECT_EQ(Text(applications->lblTitle), "common.new");
    EXPECT_EQ(applications->count, 0);
}

TEST_F(AllianceMembersTest, AcceptingAnApplicationSendsItsIdAndReloadsTheList)
{
    player->playerVO->alliancePos = 5;
    auto members = FULL;
    members[0].rank = 5;
    auto view = Open(List(members));
    ASSERT_TRUE(view);
    auto applications = view->rankNew.Get();
    ASSERT_EQ(applications->count, 1) << "the world's applicant";
    // The applications open by their own title, separately from the rank sections.
    view->onClickRankNewTitle();
    auto row = Row(*view, 3003);
    ASSERT_TRUE(row);
    EXPECT_EQ(Buttons(*row), "M");
    // An application is answered at once, without a confirmation alert, so the request goes out
    // within the click. Status 1 accepts and 2 rejects.
    const auto sent = SentBy([&] { row->OnClickAccept(); });
    EXPECT_EQ(Body(16022), R"({"apply_id":3003,"status":1})");
    // The accepted applicant is not moved between sections locally; the list is asked for again,
    // and just once.
    EXPECT_EQ(std::count(sent.begin(), sent.end(), 16010), 1);
    EXPECT_EQ(view->preMemberID, 0);
}

// inactive is the leader's absence in seconds; time is the number of days that the panel's text
// has to name.
struct ImpeachCase {
    int32_t viewer, inactive;
    bool enabled;
    std::string time;
};

TEST_F(AllianceMembersTest, TheImpeachButtonNeedsMoreThanTheRanksThreshold)
{
    // For R3 and R4 the limit is 7 days, 7 * 86400 = 604800 seconds; for R1 and R2 it is 10 days,
    // 864000. The limit itself is not enough: at 604800 the button stays disabled and at 604801 it
    // is enabled.
    const std::vector<ImpeachCase> cases { { 3, 604800, false, "7" }, { 3, 604801, true, "7" }, { 1, 864000, false, "10" }, { 1, 864001, true, "10" },
        { 2, 864000, false, "10" }, { 4, 604801, true, "7" } };
    for (const auto& c : cases) {
        player->playerVO->alliancePos = c.viewer;
        auto members = FULL;
        members[0].rank = c.viewer;
        // Index 1 is the leader, the member whose absence counts.
        members[1].lastUpdate = NOW - c.inactive;
        auto view = Open(List(members));
        ASSERT_TRUE(view);
        view->expandTitle();
        auto leader = Row(*view, 2005);
        ASSERT_TRUE(leader);
        ASSERT_TRUE(Shown(leader->btnImpeach));
        leader->OnClickImpeach();
        EXPECT_TRUE(Shown(view->impeachPanel));
        // Replies set the server's time: the inactivity is measured from it as it is now.
        view->ShowImpeachAlert(Settings::ServerTime() - c.inactive);
        EXPECT_EQ(view->btnImpeach.Get()->GetState() != engine::UIButton::State::Disabled, c.enabled) << "R" << c.viewer << " at " << c.inactive;
        EXPECT_EQ(Text(view->lblImpeachCost), "1000");
        // The text names the pair of ranks that shares the viewer's limit: R3 to R4 for the high
        // ranks, R1 to R2 for the low ones.
        const bool high = c.viewer > 2;
        EXPECT_EQ(Text(view->lblImpeachContent), std::string("alliance.impeach.content endlevel=") + (high ? "R4" : "R2") + " startlevel=" + (high ? "R3" : "R1")
                + " time=" + c.time);
        EXPECT_EQ(Text(view->lblImpeachTitle), "common.notice");
        view->OnClickMask();
        EXPECT_FALSE(Shown(view->impeachPanel));
        frame->CloseAllOpenWindows();
        app.Step();
    }
}

TEST_F(AllianceMembersTest, PromotingAnR2ToastsRankThreeAndAppendsTheRowToR3)
{
    player->playerVO->alliancePos = 4;
    auto members = FULL;
    members[0].rank = 4;
    // A weaker R3 makes the order telling: sorted by power, 2002 with 600 would land between 2003
    // with 700 and 2006 with 50, so finding it last shows that it was appended.
    members.push_back({ 2006, 3, 50 });
    // Without an alliance block: a changed member count would reload the list.
    server.SetReply(16012, "{}");
    auto view = Open(List(members));
    ASSERT_TRUE(view);
    view->expandTitle();
    auto row = Row(*view, 2002);
    ASSERT_TRUE(row);
    row->OnClickPromote();
    ASSERT_TRUE(Alert());
    EXPECT_EQ(Alert()->title, "common.notice");
    EXPECT_EQ(Alert()->desc, "confirm.notice.promote player=P2002 rank=3");
    // Called to discard the toasts shown so far, so that the comparison below sees just those of
    // this action.
    Toasts();
    SentBy([&] { Answer(true); });
    EXPECT_EQ(Body(16012), R"({"alliance_id":77,"target_id":2002})");
    EXPECT_EQ(Toasts(), (std::vector<std::string> { "toast toaster.alliance.member.promoted 0=P2002 1=3 | common_tanhao" }));
    EXPECT_EQ(Ids(*view->ranks[2].Get()), (std::vector<int64_t> { 2003, 2006, 2002 })) << "appended, not re-sorted";
    EXPECT_TRUE(view->ranks[3].Get()->members.empty());
    // The member's own rank must change with the section, because the row's menu entries are
    // worked out from it.
    EXPECT_EQ(view->ranks[2].Get()->members.back()->alliance_pos, 3);
    // preMemberID holds the member whose action is under way and goes back to 0 when the action is
    // finished.
    EXPECT_EQ(view->preMemberID, 0);
}

TEST_F(AllianceMembersTest, AKickRemovesTheMemberAndAKickWhoseMemberLeftShowsNoToast)
{
    player->playerVO->alliancePos = 4;
    auto members = FULL;
    members[0].rank = 4;
    auto view = Open(List(members));
    ASSERT_TRUE(view);
    view->expandTitle();
    // Without an alliance block: a changed member count would reload the list.
    server.SetReply(16011, "{}");
    Row(*view, 2003)->OnClickKick();
    Toasts();
    SentBy([&] { Answer(true); });
    EXPECT_EQ(Body(16011), R"({"alliance_id":77,"target_id":2003})");
    EXPECT_EQ(Toasts(), (std::vector<std::string> { "toast toaster.alliance.member.kicked 0=P2003 | common_tanhao" }));
    // The player is listed as R4 here, so 2003 was the only R3 and the section is now empty.
    EXPECT_EQ(view->ranks[2].Get()->count, 0);
    EXPECT_EQ(view->preMemberID, 0);

    // The member leaves the list while the kick is on its way.
    server.HoldReplies(16011);
    Row(*view, 2002)->OnClickKick();
    Answer(true);
    // Waits for the body to name 2002, since the earlier kick of 2003 has already left a 16011
    // body behind.
    ASSERT_TRUE(Pump([&] { return Body(16011).find("2002") != std::string::npos; }));
    // The higher index is erased first so that the lower one still points to the right member: 4
    // is 2002, just being kicked, and 3 is 2003, already gone.
    members.erase(members.begin() + 4);
    members.erase(members.begin() + 3);
    server.SetReply(16010, List(members));
    // This notification makes the open list ask for its members again, and so 2002 disappears
    // before its kick is answered.
    SentBy([&] { DefaultNotication::Send(DefaultNotication::UPDATE_NOTICE_TIP); });
    Toasts();
    ASSERT_TRUE(Handled(16011, [&] { server.ReleaseHeld(); }));
    app.Step();
    // The pending member can no longer be found in the list, so there is no row to remove and no
    // name to announce, but the pending id still has to be cleared.
    EXPECT_TRUE(Toasts().empty());
    EXPECT_EQ(view->preMemberID, 0);
}

TEST_F(AllianceMembersTest, AFailedKickClearsThePendingMember)
{
    player->playerVO->alliancePos = 4;
    auto members = FULL;
    members[0].rank = 4;
    auto view = Open(List(members));
    ASSERT_TRUE(view);
    view->expandTitle();
    server.SetError(16011, 5, "nope", 0);
    Row(*view, 2003)->OnClickKick();
    Answer(true);
    // No success reply will come to clear the pending member, so the failure has to do it;
    // otherwise the id would stay set after the action is over.
    ASSERT_TRUE(Pump([&] { return view->preMemberID == 0; }));
    EXPECT_EQ(view->ranks[2].Get()->count, 1) << "nothing removed";
    Row(*view, 2002)->OnClickKick();
    EXPECT_TRUE(Alert()) << "the list takes the next action";
}

TEST_F(AllianceMembersTest, AKickReplyAfterTheListClosedStillSeedsAndToasts)
{
    player->playerVO->alliancePos = 4;
    auto members = FULL;
    members[0].rank = 4;
    auto view = Open(List(members));
    ASSERT_TRUE(view);
    view->expandTitle();
    server.HoldReplies(16011);
    Row(*view, 2003)->OnClickKick();
    Answer(true);
    // Body gives "none" until such a request has arrived. The list may be closed only after that,
    // or the test would not cover a reply on its way.
    ASSERT_TRUE(Pump([&] { return Body(16011) != "none"; }));
    frame->CloseAllOpenWindows();
    app.Step();
    app.Step();
    // The test's own pointer would keep the view alive, so it is dropped too and the reply arrives
    // with the list really gone.
    view.reset();
    Toasts();
    // Set to 0 so that the 24 checked below can only have come from the reply. The toast still
    // names P2003, so the name must not depend on the closed view.
    alliance->alliance->MemberCount = 0;
    ASSERT_TRUE(Handled(16011, [&] { server.ReleaseHeld(); }));
    app.Step();
    EXPECT_EQ(Toasts(), (std::vector<std::string> { "toast toaster.alliance.member.kicked 0=P2003 | common_tanhao" }));
    EXPECT_EQ(alliance->alliance->MemberCount, 24) << "the world's alliance block seeded";
}

TEST_F(AllianceMembersTest, AHeldOfficeGoesStraightToTheDeposition)
{
    player->playerVO->alliancePos = 5;
    auto members = FULL;
    members[0].rank = 5;
    alliance->alliance->titles = std::vector<ZRClient::AllianceTitleVO> { { 1, 2004, 1, "P2004" }, { 2, 0, 0, "" }, { 3, 0, 0, "" }, { 4, 0, 0, "" } };
    auto view = Open(List(members));
    ASSERT_TRUE(view);
    view->expandTitle();
    auto held = Row(*view, 2004);
    ASSERT_TRUE(held);
    // The appoint button's sprite tells whether the member holds an office: cancel for 2004,
    // appoint for 2003, who has none.
    EXPECT_EQ(held->appointSprite.Get()->SpriteName(), "ico_cancel_title");
    EXPECT_EQ(Row(*view, 2003)->appointSprite.Get()->SpriteName(), "ico_appoint_title");
    // A holder has nothing to choose, so the click skips the office menu and asks at once to
    // confirm the deposition. That request names just the member, whereas an appointment also
    // sends the office number, 3 for the tutor.
    held->OnClickAppoint();
    ASSERT_TRUE(Alert());
    EXPECT_EQ(Alert()->desc, "alert.allianceofficer.depose");
    EXPECT_FALSE(Shown(held->appointMenu));
    SentBy([&] { Answer(true); });
    EXPECT_EQ(Body(16019), R"({"target_id":2004})");
    auto free = Row(*view, 2003);
    free->OnClickAppoint();
    EXPECT_TRUE(Shown(free->appointMenu)) << "all four offices offered";
    free->OnClickTutor();
    ASSERT_TRUE(Alert());
    EXPECT_EQ(Alert()->desc, "alert.allianceofficer.appoint");
    SentBy([&] { Answer(true); });
    EXPECT_EQ(Body(16018), R"({"title":3,"target_id":2003})");
}

TEST_F(AllianceMembersTest, AnImpeachmentOrOfficeChangeUnderWaySendsNoSecond)
{
    player->playerVO->alliancePos = 5;
    // Covers the 1000 gold the impeachment costs, so that lack of gold cannot be what stops a
    // request.
    player->playerVO->gold = 5000;
    auto members = FULL;
    members[0].rank = 5;
    alliance->alliance->titles = std::vector<ZRClient::AllianceTitleVO> { { 1, 2004, 1, "P2004" }, { 2, 0, 0, "" }, { 3, 0, 0, "" }, { 4, 0, 0, "" } };
    auto view = Open(List(members));
    ASSERT_TRUE(view);
    view->expandTitle();

    server.HoldReplies(16017);
    // With the reply held, the first press leaves impeachPending set, and the second has to stop
    // on it without sending. The button is disabled as well, but a direct call like this one does
    // not pass through the button.
    auto sent = SentBy([&] {
        view->OnClickImpeach();
        view->OnClickImpeach();
    });
    EXPECT_EQ(std::count(sent.begin(), sent.end(), 16017), 1) << "two presses, one impeachment";
    EXPECT_TRUE(view->impeachPending);
    EXPECT_EQ(view->btnImpeach.Get()->GetState(), engine::UIButton::State::Disabled);
    server.ReleaseHeld();
    ASSERT_TRUE(Pump([&] { return !view->impeachPending; }));

    server.HoldReplies(16018);
    // Goes as far as the confirmation alert and leaves the answer to the caller, because the
    // request is sent only when the alert is confirmed.
    const auto appoint = [&] {
        auto free = Row(*view, 2003);
        ASSERT_TRUE(free);
        free->OnClickAppoint();
        free->OnClickTutor();
        ASSERT_TRUE(Alert());
    };
    appoint();
    sent = SentBy([&] { Answer(true); });
    EXPECT_EQ(std::count(sent.begin(), sent.end(), 16018), 1);
    EXPECT_TRUE(view->officePending);
    // The menu and the alert still open while a change is pending; it is the confirmation that
    // sends nothing.
    appoint();
    sent = SentBy([&] { Answer(true); });
    EXPECT_EQ(std::count(sent.begin(), sent.end(), 16018), 0) << "one office change at a time";
    server.ReleaseHeld();
    ASSERT_TRUE(Pump([&] { return !view->officePending; }));

    // A refused change frees the entries too.
    server.SetError(16018, 5, "nope", 0);
    appoint();
    SentBy([&] { Answer(true); });
    // A flag cleared only on success would block office changes for as long as the list stays
    // open.
    ASSERT_TRUE(Pump([&] { return !view->officePending; }));
    server.ClearError(16018);
}

TEST_F(AllianceMembersTest, SupportModesOpenExpandedWithoutHeaderAndOnlyTheirButton)
{
    // Mode, dialog title key and the one button expected on other members' rows. The player's own
    // row gets none, as nobody sends help to themselves.
    for (const auto& [mode, title, button] :
        std::vector<std::tuple<int32_t, std::string, std::string>> { { 1, "common.resourcehelp", "H" }, { 2, "common.reinforce", "R" } }) {
        auto view = OpenSupport(mode, List(FULL));
        ASSERT_TRUE(view);
        EXPECT_EQ(Title(WindowID::ALLIANCE_DIALOG), title);
        EXPECT_FALSE(Shown(view->title));
        EXPECT_EQ(view->scrollArea.Get()->Height(), 520);
        // No title has to be clicked in these modes, which is why the rows below are found without
        // expandTitle.
        for (const auto& w : view->ranks)
            EXPECT_TRUE(w.Get()->isExtend);
        EXPECT_EQ(Buttons(*Row(*view, 2005)), button);
        EXPECT_EQ(Buttons(*Row(*view, 1001)), "");
        frame->CloseAllOpenWindows();
        app.Step();
    }
}

TEST_F(AllianceMembersTest, ResourceHelpWithoutAMarketAlertsAndSendsNothing)
{
    auto view = OpenSupport(1, List(FULL));
    ASSERT_TRUE(view);
    // Emptied after the list is open, so the check for a market must happen at the click and not
    // when the row is built.
    city->City.buildings.clear();
    const auto sent = SentBy([&] { Row(*view, 2005)->OnClickHelp(); });
    EXPECT_TRUE(sent.empty());
    ASSERT_TRUE(Alert());
    EXPECT_EQ(Alert()->desc, "alert.warning.no.market");
}


TEST_F(AllianceMembersTest, DemotingAnR3ToastsRankTwoAndAppendsTheRowToR2)
{
    player->playerVO->alliancePos = 4;
    auto members = FULL;
    members[0].rank = 4;
    // Without an alliance block: a changed member count would reload the list.
    server.SetReply(16013, "{}");
    auto view = Open(List(members));
    ASSERT_TRUE(view);
    view->expandTitle();
    auto row = Row(*view, 2003);
    ASSERT_TRUE(row);
    row->OnClickDemote();
    ASSERT_TRUE(Alert());
    EXPECT_EQ(Alert()->desc, "confirm.notice.demote player=P2003 rank=2");
    Toasts();
    SentBy([&] { Answer(true); });
    EXPECT_EQ(Body(16013), R"({"alliance_id":77,"target_id":2003})");
    EXPECT_EQ(Toasts(), (std::vector<std::string> { "toast toaster.alliance.member.demoted 0=P2003 1=2 | common_tanhao" }));
    EXPECT_TRUE(view->ranks[2].Get()->members.empty());
    // 2003 has 700 power against 600 for 2002, so sorting would put it first; standing last shows
    // that it was appended.
    EXPECT_EQ(Ids(*view->ranks[3].Get()), (std::vector<int64_t> { 2002, 2003 })) << "appended, not re-sorted";
    EXPECT_EQ(view->ranks[3].Get()->members.back()->alliance_pos, 2);
    EXPECT_EQ(view->preMemberID, 0);
}

TEST_F(AllianceMembersTest, TransferringTheLeadershipSeedsTheWorldsReplyToastsTheNewLeaderAndReloads)
{
    player->playerVO->alliancePos = 5;
    auto members = FULL;
    members[0].rank = 5;
    // The leader's place is taken by 3003, the member the devserver's own transfer reply is about.
    // The list calls them P3003 and the reply DevRecruit, so the toast shows which name was used:
    // the alert has the list's, the toast the reply's.
    members[1] = { 3003, 4, 900 };
    auto view = Open(List(members));
    ASSERT_TRUE(view);
    view->expandTitle();
    auto row = Row(*view, 3003);
    ASSERT_TRUE(row);
    row->OnClickMenu();
    EXPECT_TRUE(Shown(row->entryTransfer));
    row->OnClickTransfer();
    ASSERT_TRUE(Alert());
    EXPECT_EQ(Alert()->desc, "confirm.notice.transferleadership player=P3003");
    // Opening the alert must not mark an action as under way, or declining it would leave the
    // member pending.
    EXPECT_EQ(view->preMemberID, 0) << "set only once confirmed";
    Toasts();
    const auto sent = SentBy([&] { Answer(true); });
    EXPECT_EQ(Body(16015), R"({"alliance_id":77,"to_id":3003})");
    EXPECT_EQ(Toasts(), (std::vector<std::string> { "toast toaster.alliance.member.transfer.leadership 0=DevRecruit | common_tanhao" }));
    // The former leader drops from 5 to 4 through the player data in the reply, not by a local
    // change.
    EXPECT_EQ(player->alliancePos(), 4) << "the reply's player configuration";
    EXPECT_EQ(alliance->alliance->leaderName.Raw(), "DevRecruit");
    // The seeded member count asks for the list too.
    EXPECT_GE(std::count(sent.begin(), sent.end(), 16010), 1) << "the list again while it shows";
    EXPECT_EQ(view->preMemberID, 0);
}

TEST_F(AllianceMembersTest, RejectingAnApplicationSendsStatusTwoAndReloadsTheList)
{
    player->playerVO->alliancePos = 4;
    auto members = FULL;
    members[0].rank = 4;
    auto view = Open(List(members));
    ASSERT_TRUE(view);
    view->onClickRankNewTitle();
    auto row = Row(*view, 3003);
    ASSERT_TRUE(row);
    row->OnClickMenu();
    EXPECT_TRUE(Shown(row->entryReject));
    // As with accepting, there is no alert to confirm: the click sends the answer and the reply
    // brings one reload of the list.
    const auto sent = SentBy([&] { row->OnClickReject(); });
    EXPECT_EQ(Body(16022), R"({"apply_id":3003,"status":2})");
    EXPECT_EQ(std::count(sent.begin(), sent.end(), 16010), 1);
    EXPECT_EQ(view->preMemberID, 0);
}

TEST_F(AllianceMembersTest, TheStatusDotSitsLeftOfItsLabelByHalfItsWidthRightToLeft)
{
    // The share is the part of the label's width lying left of its position: all of it in English,
    // half in Arabic. For a label 40 wide at x 100 the dot belongs at 100 - 9 - 40 = 51 in English
    // and at 100 - 9 - 20 = 71 in Arabic.
    for (const auto& [language, share] : { std::pair { LanguageConstants::en, 1.0f }, std::pair { LanguageConstants::ar, 0.5f } }) {
        LanguageManager::SetCurrentLanguage(language);
        auto view = Open(List(FULL));
        ASSERT_TRUE(view);
        view->expandTitle();
        auto row = Row(*view, 2002);
        ASSERT_TRUE(row);
        auto label = row->lblStatus.Get();
        const auto at = label->Object()->LocalPosition();
        // With a width of 0 both languages would give the same x and the check would prove
        // nothing.
        ASSERT_GT(label->Width(), 0);
        EXPECT_FLOAT_EQ(row->statusDot.Get()->Object()->LocalPosition().x, at.x - 9 - share * static_cast<float>(label->Width()))
            << LanguageManager::Code(language);
        EXPECT_FLOAT_EQ(row->statusDot.Get()->Object()->LocalPosition().y, at.y);
        frame->CloseAllOpenWindows();
        app.Step();
    }
    // The language is shared state, so it is put back for the tests that run after this one.
    LanguageManager::SetCurrentLanguage(LanguageConstants::en);
}

TEST_F(AllianceMembersTest, ALargeListMakesOnlyTheRowsInViewAndEachShowsItsMemberInItsCellWhileScrolled)
{
    auto members = FULL;
    for (int i = 0; i < 600; ++i)
        members.push_back({ 3000 + i, 1 + i % 2, 100000 - i });
    auto view = Open(List(members));
    ASSERT_TRUE(view);
    view->expandTitle();
    auto scroll = view->scrollView.Get();
    ASSERT_TRUE(scroll);
    std::map<int64_t, int> seen;
    size_t most = 0;
    // Down, then back up by the same distance. A step is shorter than the 130 of a line, so none
    // is skipped. The rows fill 151 + 151 + 1 + 1 + 1 = 305 lines, or 39650 units, and 420 steps
    // cover 40740.
    for (const float step : { 97.f, -97.f }) {
        for (int k = 0; k < 420; ++k) {
            scroll->MoveRelative({ 0, step, 0 });
            size_t made = 0;
            for (const auto& w : view->ranks) {
                auto rank = w.Get();
                ASSERT_TRUE(rank);
                made += rank->rows.size();
                for (size_t j = 0; j < rank->rows.size(); ++j) {
                    auto row = rank->rows[j].Get();
                    ASSERT_TRUE(row);
                    // rows holds just a window of the members: rows[j] stands for members[firstRow
                    // + j]. A reused row that kept its former member, name or place would fail one
                    // of the checks below.
                    const size_t index = rank->firstRow + j;
                    ASSERT_LT(index, rank->members.size());
                    EXPECT_EQ(row->member, rank->members[index]) << "rank " << rank->position << " row " << index;
                    EXPECT_EQ(Text(row->lblName), "P" + std::to_string(rank->members[index]->id));
                    EXPECT_EQ(row->Object()->Name(), std::to_string(index));
                    const auto at = row->Object()->LocalPosition();
                    // Column is index % 2 and line index / 2, so member 5 is at x 500 and y -260.
                    // The place depends on the index in the section and not on which rows happen
                    // to exist.
                    EXPECT_EQ(at.x, 500.0f * static_cast<float>(index % 2)) << "two to a line, as the grid lays them";
                    EXPECT_EQ(at.y, -130.0f * static_cast<float>(index / 2));
                    ++seen[rank->members[index]->id];
                }
            }
            // The largest number of rows alive at one moment over all sections, taken at each step
            // so that a brief peak is caught too.
            most = std::max(most, made);
        }
    }
    EXPECT_EQ(seen.size(), members.size()) << "every member came into view";
    EXPECT_LE(most, 16u) << "a screenful of rows, not one a member";
    EXPECT_TRUE(Row(*view, 2005)) << "back at the top";
}

}
