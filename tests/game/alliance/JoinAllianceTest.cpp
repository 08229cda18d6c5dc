// Finding, joining and creating an alliance against the devserver: the name and tag
// rules, the paged join list with its search, applications, and the create dialog.
#include "content/resources/PrefabLib.h"
#include "content/tables/BuildingConstants.h"
#include "content/resources/PrefabManager.h"
#include "engine/Resources.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPopupList.h"
#include "game/alliance/AllianceTemplates.h"
#include "game/alliance/AllianceTutorialView.h"
#include "game/alliance/CreateAlliance.h"
#include "game/alliance/JoinAllianceItem.h"
#include "game/alliance/JoinAllianceView.h"
#include "core/text/Trim.h"
#include "game/social/chat/ChatProxy.h"
#include "tests/game/alliance/AllianceFrameFixture.h"
#include "tests/game/catalogue/AllianceCatalogueFixture.h"
#include "tests/game/catalogue/DialogFixture.h"
#include "tests/support/OutsideTexts.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/list/ZRListView.h"
#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// Builds count alliance entries with consecutive ids from first, without the enclosing brackets.
// The id modulo 100 keeps the tag at three characters at most: id 7 gives G7 and id 88 gives G88.
// A needCheck of 1 marks an alliance that must approve its applicants.
std::string Entries(int first, int count, int needCheck = 0)
{
    std::string list;
    for (int i = first; i < first + count; ++i)
        list += (list.empty() ? "" : ",") + std::string("{\"id\":") + std::to_string(i) + ",\"name\":\"Guild" + std::to_string(i)
            + "\",\"tag\":\"G" + std::to_string(i % 100) + "\",\"icon\":\"010203\",\"need_check\":" + std::to_string(needCheck)
            + ",\"member_count\":3,\"max_member_count\":0,\"alliance_power\":12345,\"language\":\"en\",\"leader_name\":\"Boss\"}";
    return list;
}

// count is the total the server claims and entries is how many this page carries. They differ on
// purpose: Page(25, 1, 10) says 25 exist but delivers only ids 1 to 10.
std::string Page(int count, int first, int entries, int needCheck = 0)
{
    return "{\"count\":" + std::to_string(count) + ",\"list\":[" + Entries(first, entries, needCheck) + "]}";
}

class JoinAllianceTest : public cataloguetest::DialogTest<cataloguetest::AllianceCatalogueTest> {
protected:
    void SetUp() override
    {
        AllianceCatalogueTest::SetUp();
        alliancetest::InstallTemplatesAndCatalogue();
        auto& facade = ZR::MVC::Facade::Instance();
        // Joining asks for the first page of alliance events through the chat command, so these
        // tests register the chat proxy too.
        facade.RegisterProxy(std::make_shared<ChatProxy>());
        MakeFrame();
        Settle();
        // The tests start with a player who is in no alliance. The ones that join or create expect
        // the id to change from -1 to 77.
        player->playerVO->setAllianceID(-1);
        // 16023 returns the player's open applications. By default there are none; the test for
        // applying replaces this with a map from alliance id to application id.
        server.SetReply(16023, "{}");
    }
    void TearDown() override
    {
        DestroyObjects();
        AllianceCatalogueTest::TearDown();
        engine::Resources::Clear();
    }
    std::shared_ptr<JoinAllianceView> OpenList()
    {
        ZRFrameManager::Instance()->Show(std::string(JoinAllianceView::WINDOW_ID), std::string(JoinAllianceView::CONTENT_ID), {}, "popbigwindow");
        SettleAll();
        return Current<JoinAllianceView>(JoinAllianceView::WINDOW_ID);
    }
    // Replies that ask for more are answered too.
    void SettleAll() { SentBy([] { }); }
    // Asks the view in its role as the list's data source, so the load-more row is counted along
    // with the alliances.
    int Rows(const std::shared_ptr<JoinAllianceView>& view) { return view->GetTotalNum(*view->listView.Get()); }
    std::shared_ptr<JoinAllianceItem> Row(const std::shared_ptr<JoinAllianceView>& view, int index)
    {
        // The cast gives null for a row of any other type, so a test should check the result
        // before it reads the labels.
        return std::dynamic_pointer_cast<JoinAllianceItem>(view->ItemForRowAtIndexPath(*view->listView.Get(), index));
    }
    // Gives "none" when no alert was shown, the same word the tables below use for input that
    // passes.
    std::string AlertText() const
    {
        auto alert = Alert();
        return alert ? alert->desc : "none";
    }
};

TEST_F(JoinAllianceTest, TheNameRuleTrimsNothingItselfAndChecksInOrder)
{
    // Length is checked before characters, and 3 to 20 are allowed: "ab" fails with 2 and 21
    // letters fail, while 20 pass. " ab" has 3 characters, so it passes the length check and fails
    // on its leading space; the inner space of "a b" is fine.
    const std::vector<std::pair<std::string, std::string>> cases {
        { "", "alert.notice.input.name.nothing" },
        { "ab", "alert.notice.alliance.search.range" },
        { "a b", "none" },
        { " ab", "alliance.name.rules" },
        { "ab_", "alliance.name.rules" },
        { std::string(21, 'a'), "alert.notice.alliance.search.range" },
        { std::string(20, 'a'), "none" },
    };
    for (const auto& [name, alert] : cases) {
        // Without this, a valid name, which raises no alert, would still show the alert of the
        // case before it.
        journal->lastShown = {};
        EXPECT_EQ(AllianceProxy::VerifyAllianceName(name), alert == "none") << name;
        EXPECT_EQ(AlertText(), alert) << name;
    }
    journal->lastShown = {};
    // Trimming turns the three characters of " ab" into two, so the same input now fails on
    // length. The caller has to trim, because the check itself does not.
    EXPECT_FALSE(AllianceProxy::VerifyAllianceName(Utils::Trim(" ab")));
    EXPECT_EQ(AlertText(), "alert.notice.alliance.search.range") << "trimmed first, then too short";
    auto alert = Alert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title, "");
    EXPECT_EQ(alert->flag, ZRClient::AlertVO::CONFIRM_BIT);
    EXPECT_EQ(alert->level, ZRClient::ALERT_LEVEL::NOTICE);
}

TEST_F(JoinAllianceTest, TheTagHasThreeLettersOrDigits)
{
    // "a-b" has the right length and so reaches the character check, while "ab" and "abcd" stop at
    // the length. "a1B" shows that digits and both cases are accepted.
    for (const auto& [tag, alert] : std::vector<std::pair<std::string, std::string>> {
             { "ab", "alert.notice.alliance.tag.len.rules" }, { "a-b", "alert.notice.alliance.tag.name.rules" }, { "a1B", "none" }, { "abcd", "alert.notice.alliance.tag.len.rules" } }) {
        journal->lastShown = {};
        EXPECT_EQ(AllianceProxy::VerifyAllianceTag(tag), alert == "none") << tag;
        EXPECT_EQ(AlertText(), alert) << tag;
    }
}

TEST_F(JoinAllianceTest, TheListLoadsPagesUntilTheServersCount)
{
    // The server claims 25 alliances but sends 10, so the list knows that more are to come.
    server.SetReply(16001, Page(25, 1, 10));
    auto view = OpenList();
    ASSERT_TRUE(view);
    EXPECT_EQ(Title(JoinAllianceView::WINDOW_ID), "common.join common.alliance");
    EXPECT_EQ(Body(16001), R"({"page":1,"search":null})") << "null: the recommended list";
    EXPECT_EQ(view->alliances.size(), 10u);
    EXPECT_EQ(Rows(view), 11) << "ten alliances and the load-more row";
    // page is the next one to ask for, not the last one loaded.
    EXPECT_EQ(view->page, 2);
    // Ids 11 to 25 bring the list to 10 + 15 = 25, the server's count. From then on the load-more
    // row is gone and its handler sends nothing.
    server.SetReply(16001, Page(25, 11, 15));
    SentBy([&] { view->OnLoadMoreHandler(); });
    EXPECT_EQ(Body(16001), R"({"page":2,"search":null})");
    EXPECT_EQ(Rows(view), 25) << "all loaded: no load-more row";
    EXPECT_EQ(SentBy([&] { view->OnLoadMoreHandler(); }), std::vector<int32_t> {});
}

TEST_F(JoinAllianceTest, AnEmptyFirstPageShowsNoRows)
{
    server.SetReply(16001, Page(0, 1, 0));
    auto view = OpenList();
    ASSERT_TRUE(view);
    // Zero loaded out of zero is already complete, so there is no load-more row either.
    EXPECT_EQ(Rows(view), 0);
}

TEST_F(JoinAllianceTest, ARowShowsTheAllianceAndOpensItsDialog)
{
    server.SetReply(16001, Page(1, 7, 1));
    auto view = OpenList();
    ASSERT_TRUE(view);
    auto row = Row(view, 0);
    ASSERT_TRUE(row);
    EXPECT_EQ(Text(row->lblName), "(G7)Guild7");
    EXPECT_EQ(Text(row->lblLeader), "alliance.leader: Boss");
    EXPECT_EQ(Text(row->lblPower), "12,345");
    // The entry carries a max_member_count of 0, which the row takes as not given, so it shows the
    // limit of 50 instead of "3/0".
    EXPECT_EQ(Text(row->lblMember), "3/50") << "no maximum sent: the member limit";
    EXPECT_EQ(Text(row->lblJoin), "common.join");
    EXPECT_TRUE(Shown(row->btnJoin));
}

TEST_F(JoinAllianceTest, AnAlliancesTagNameAndLeaderPrintAsTyped)
{
    for (const std::string& typed : testsupport::OUTSIDE_TEXTS) {
        SCOPED_TRACE(typed);
        server.SetReply(16001, R"({"count":1,"list":[{"id":7,"name":")" + typed + R"(","tag":")" + typed + R"(","icon":"010203","leader_name":")" + typed
                + R"(","member_count":3}]})");
        auto view = OpenList();
        ASSERT_TRUE(view);
        auto row = Row(view, 0);
        ASSERT_TRUE(row);
        // Tag and name share one label, so a markup-like piece in the tag must not change how the
        // name after it prints.
        EXPECT_TRUE(testsupport::PrintsAsTyped(*row->lblName.Get(), "(" + typed + ")" + typed)) << Text(row->lblName);
        EXPECT_TRUE(testsupport::PrintsAsTyped(*row->lblLeader.Get(), ": " + typed)) << Text(row->lblLeader);
        ZRFrameManager::Instance()->Hide(std::string(JoinAllianceView::WINDOW_ID));
        Settle();
    }
}

TEST_F(JoinAllianceTest, ASearchThatFindsNothingKeepsTheListAndItsPaging)
{
    server.SetReply(16001, Page(25, 1, 10));
    auto view = OpenList();
    ASSERT_TRUE(view);
    view->input.Get()->SetValue("  Wolf Pack ");
    // Set before the click, so the search gets an empty result while the ten recommended alliances
    // are still in the list.
    server.SetReply(16001, Page(0, 1, 0));
    server.ClearReceived();
    view->onClickSearch();
    EXPECT_FALSE(view->btnSearch.Get()->IsEnabled()) << "while the search waits";
    // A second click before the reply raises an alert. The button is disabled by then, but the
    // handler can still be called directly and has its own check.
    view->onClickSearch();
    EXPECT_EQ(AlertText(), "alert.notice.alliance.search.waitting");
    Settle();
    EXPECT_EQ(Body(16001), R"({"page":1,"search":"Wolf Pack"})");
    EXPECT_EQ(AlertText(), "alert.notice.search.nothing");
    EXPECT_EQ(view->alliances.size(), 10u);
    // The list kept is the recommended one with its first page loaded, so the next page stays 2
    // and the search key stays unset. Otherwise load-more would go on with a search that found
    // nothing.
    EXPECT_EQ(view->page, 2);
    EXPECT_FALSE(view->searchKey);
    EXPECT_FALSE(view->tempSearchKey);
    EXPECT_TRUE(view->btnSearch.Get()->IsEnabled());
    EXPECT_EQ(Text(view->lblSearch), "common.search");

    server.SetReply(16001, Page(3, 40, 3));
    // The input still holds the earlier text, so this repeats the same search, now with three
    // results. The key is taken over only because something was found.
    SentBy([&] { view->onClickSearch(); });
    EXPECT_EQ(view->alliances.size(), 3u) << "a search that finds replaces the list";
    EXPECT_EQ(view->page, 2);
    EXPECT_EQ(view->searchKey.value_or("none"), "Wolf Pack");
}

TEST_F(JoinAllianceTest, ApplyingCancellingAndApplyingAgain)
{
    // The last argument sets need_check, so the row offers to apply instead of to join.
    server.SetReply(16001, Page(1, 88, 1, 1));
    auto view = OpenList();
    ASSERT_TRUE(view);
    EXPECT_EQ(Text(Row(view, 0)->lblJoin), "common.apply");
    server.SetReply(16021, R"({"need_check":1})");
    // The reply to the application carries no id. The 5001 needed to cancel it comes from this
    // list, under the key of alliance 88.
    server.SetReply(16023, R"({"list":{"88":5001}})");
    journal->lines.clear();
    SentBy([&] { Row(view, 0)->OnJoin(); });
    EXPECT_EQ(Body(16021), R"({"alliance_id":88})");
    EXPECT_EQ(Text(Row(view, 0)->lblJoin), "common.cancel");
    EXPECT_EQ(Toasts(), Lines { "toast toaster.application.send.successfully | common_tanhao" });
    server.SetReply(16024, R"({"player_apply":{"id":5001,"status":2}})");
    // The same button now cancels, because an application for 88 is on record. It sends the
    // application's id, not the alliance's.
    SentBy([&] { Row(view, 0)->OnJoin(); });
    EXPECT_EQ(Body(16024), R"({"apply_id":5001})");
    EXPECT_EQ(Text(Row(view, 0)->lblJoin), "common.apply");
    // A new application gets a new id, so the list must be asked again; the cancelled 5001 can't
    // be used any more.
    server.SetReply(16023, R"({"list":{"88":5002}})");
    SentBy([&] { Row(view, 0)->OnJoin(); });
    EXPECT_EQ(Text(Row(view, 0)->lblJoin), "common.cancel");
}

TEST_F(JoinAllianceTest, JoiningClosesTheListOpensTheAllianceAndAsksForItsEvents)
{
    server.SetReply(16001, Page(1, 77, 1));
    auto view = OpenList();
    ASSERT_TRUE(view);
    // A need_check of 0 means the player is in at once. The reply brings both the alliance and the
    // player's config, and the new alliance id is read from the player.
    server.SetReply(16021, R"({"need_check":0,"alliance":{"id":77,"name":"Dev Guard","tag":"DVG","icon":"010101"},)"
                           R"("player_config":{"id":1001,"alliance_id":77,"alliance_pos":1}})");
    journal->lines.clear();
    SentBy([&] { Row(view, 0)->OnJoin(); });
    EXPECT_EQ(player->allianceID(), 77);
    EXPECT_EQ(alliance->alliance->Name.Raw(), "Dev Guard");
    EXPECT_FALSE(IsOpen(JoinAllianceView::WINDOW_ID));
    EXPECT_EQ(Body(12010), R"({"chat_type":5,"page":0,"chat_id":77})") << "the first page of alliance events";
    const auto& lines = journal->lines;
    // Other lines may be written to the journal in between, so the two are searched for and their
    // order is left open.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "show alliance_dialog alliance_dialog popbigwindow"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "toast toaster.joined.alliance | common_tanhao"), lines.end());
}

TEST_F(JoinAllianceTest, TheIntroductionLeadsToTheListOrTheCreateDialog)
{
    // The join button of the introduction opens the list, which asks for its first page at once,
    // so a reply has to be ready.
    server.SetReply(16001, Page(0, 1, 0));
    ZRFrameManager::Instance()->Show(std::string(AllianceTutorialView::WINDOW_ID), std::string(AllianceTutorialView::CONTENT_ID), {}, "popalliancewindow");
    Settle();
    auto intro = Current<AllianceTutorialView>(AllianceTutorialView::WINDOW_ID);
    ASSERT_TRUE(intro);
    EXPECT_EQ(Title(AllianceTutorialView::WINDOW_ID), "common.joinalliance");
    EXPECT_EQ(Text(intro->lblDesc[6]), "alliance.join.tutorial.6");
    EXPECT_EQ(Text(intro->lblGold), "200") << "the default first-join reward";
    EXPECT_TRUE(Shown(intro->goldGroup));
    intro->OnJoin();
    SettleAll();
    EXPECT_TRUE(IsOpen(JoinAllianceView::WINDOW_ID));
    EXPECT_FALSE(IsOpen(AllianceTutorialView::WINDOW_ID));

    // State 1 marks the first-join reward as taken. The gold group is then hidden and the buttons
    // move to y 70.
    player->playerVO->states = std::vector<int32_t> { 1 };
    ZRFrameManager::Instance()->Show(std::string(AllianceTutorialView::WINDOW_ID), std::string(AllianceTutorialView::CONTENT_ID), {}, "popalliancewindow");
    Settle();
    intro = Current<AllianceTutorialView>(AllianceTutorialView::WINDOW_ID);
    ASSERT_TRUE(intro);
    EXPECT_FALSE(Shown(intro->goldGroup)) << "the reward is taken";
    EXPECT_EQ(intro->buttonGroup.Get()->LocalPosition().y, 70);
    intro->OnCreate();
    Settle();
    EXPECT_TRUE(IsOpen(CreateAlliance::WINDOW_ID));
}

TEST_F(JoinAllianceTest, ACastleBelowTheLevelCannotCreate)
{
    ZRFrameManager::Instance()->Show(std::string(CreateAlliance::WINDOW_ID), std::string(CreateAlliance::CONTENT_ID), {}, "popbigwindow");
    Settle();
    auto create = Current<CreateAlliance>(CreateAlliance::WINDOW_ID);
    ASSERT_TRUE(create);
    EXPECT_EQ(Title(CreateAlliance::WINDOW_ID), "dialogs.createalliance.title");
    EXPECT_EQ(create->language.Get()->Items().size(), 14u);
    EXPECT_EQ(create->LanguageCode(), "en");
    // The castle arrives while the dialog is already open, so the warning and the button must
    // follow the city's change and not only the state at opening.
    city->SeedBuildings({ Building(1, static_cast<int32_t>(BuildingConstants::CASTLE), 5, 0) });
    Settle();
    EXPECT_TRUE(Shown(create->lblWarning)) << "castle 5 below the default 6";
    EXPECT_FALSE(create->btnCreate.Get()->IsEnabled());
}

TEST_F(JoinAllianceTest, TheCastleReachingTheLevelWhileTheDialogIsOpenEnablesCreating)
{
    ZRFrameManager::Instance()->Show(std::string(CreateAlliance::WINDOW_ID), std::string(CreateAlliance::CONTENT_ID), {}, "popbigwindow");
    Settle();
    auto create = Current<CreateAlliance>(CreateAlliance::WINDOW_ID);
    ASSERT_TRUE(create);
    // No castle has been seeded yet, which counts as below the level, so the button starts
    // disabled and the change can be seen.
    ASSERT_FALSE(create->btnCreate.Get()->IsEnabled());
    // Level 6 equals the default requirement, so the limit itself is enough to create.
    city->SeedBuildings({ Building(1, static_cast<int32_t>(BuildingConstants::CASTLE), 6, 0) });
    Settle();
    EXPECT_TRUE(create->btnCreate.Get()->IsEnabled());
    EXPECT_FALSE(Shown(create->lblWarning));
}

TEST_F(JoinAllianceTest, CreatingSendsTheTrimmedTextsAndOpensTheNewAlliance)
{
    city->SeedBuildings({ Building(1, static_cast<int32_t>(BuildingConstants::CASTLE), 6, 0) });
    ZRFrameManager::Instance()->Show(std::string(CreateAlliance::WINDOW_ID), std::string(CreateAlliance::CONTENT_ID), {}, "popbigwindow");
    Settle();
    auto create = Current<CreateAlliance>(CreateAlliance::WINDOW_ID);
    ASSERT_TRUE(create);
    EXPECT_TRUE(create->btnCreate.Get()->IsEnabled());
    create->inputName.Get()->SetValue(" Dev Guard ");
    // Three characters pass the length check, but the hyphen fails the next one. The alert comes
    // before any request, so nothing is sent.
    create->inputTag.Get()->SetValue("D-G");
    EXPECT_EQ(SentBy([&] { create->OnClickCreate(); }), std::vector<int32_t> {});
    EXPECT_EQ(AlertText(), "alert.notice.alliance.tag.name.rules");
    // Four characters with the space, three without: the tag passes only because the dialog trims
    // it before checking.
    create->inputTag.Get()->SetValue(" DVG");
    *create->badgeVO = ZRClient::AllianceBadgeVO("051203");
    journal->lines.clear();
    SentBy([&] { create->OnClickCreate(); });
    // The name is sent without its outer spaces, and the badge goes out as the same six-digit text
    // it was made from.
    EXPECT_EQ(Body(16003), R"({"name":"Dev Guard","tag":"DVG","lang":"en","icon":"051203"})");
    EXPECT_EQ(player->allianceID(), 77);
    EXPECT_FALSE(IsOpen(CreateAlliance::WINDOW_ID));
    // Given a pointer, any_cast returns null on another type instead of throwing, so the test
    // fails on the assertion below. The casts of the entries do throw, and they need the exact
    // integer types: int64_t for the id and int32_t for from.
    const auto* data = std::any_cast<std::map<std::string, std::any>>(&journal->lastShown);
    ASSERT_TRUE(data);
    EXPECT_EQ(std::any_cast<int64_t>(data->at("id")), 77);
    EXPECT_EQ(std::any_cast<int32_t>(data->at("from")), 2);
}

}
