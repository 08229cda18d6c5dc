// The throne dialogs on a real frame against the devserver: the information window's pages
// by the throne's state with their countdowns on the manual clock, the past kings, the flag
// chooser and the tower list.
#include "content/LanguageManager.h"
#include "content/resources/PrefabLib.h"
#include "content/resources/PrefabManager.h"
#include "core/records/ZRGameVO.h"
#include "core/time/Settings.h"
#include "engine/Resources.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIToggle.h"
#include "game/alliance/AllianceBadge.h"
#include "game/catalogue/ServerProxy.h"
#include "net/records/KingdomRecords.h"
#include "game/map/MapProxy.h"
#include "game/war/KingListContent.h"
#include "game/war/KingListItem.h"
#include "game/war/ThroneHelpContent.h"
#include "game/war/ThroneInfo.h"
#include "game/war/ThroneInfoContent.h"
#include "game/war/ThroneSelectFlag.h"
#include "game/war/ThroneTemplates.h"
#include "game/war/ThroneTowerContent.h"
#include "game/war/ThroneTowerItem.h"
#include "tests/game/catalogue/CatalogueFixture.h"
#include "tests/game/catalogue/DialogFixture.h"
#include "tests/support/OutsideTexts.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/WindowStyle.h"
#include "ui/list/LinkButton.h"
#include "ui/list/ZRListView.h"
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using Codes = std::vector<int32_t>;
// The second the test server is set to. Replies are built from the client's running clock instead,
// so their countdowns do not depend on this number.
constexpr int32_t NOW = 1767000000;

// Opens the real dialogs in a frame and checks the requests they send to the devserver and the
// texts they draw. Replies have to be set before the action that asks for them, and the clock is
// moved by hand.
class ThroneDialogsTest : public cataloguetest::DialogTest<cataloguetest::CatalogueTest> {
protected:
    void SetUp() override
    {
        CatalogueTest::SetUp();
        FrameTemplates::Register();
        ThroneTemplates::Register();
        auto lib = std::make_shared<PrefabLib>();
        FrameTemplates::AddTo(*lib);
        ThroneTemplates::AddTo(*lib);
        // The library is filled and put under the path PrefabManager names before the manager is
        // registered and the frame is made, so the templates are there when a window is opened.
        engine::Resources::Register<PrefabLib>(std::string(PrefabManager::LIB_PATH), lib);
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(std::make_shared<PrefabManager>());
        auto catalogue = std::make_shared<NetProxy>();
        facade.RegisterProxy(catalogue);
        // The kingdom's broadcasts carry its new flag.
        catalogue->ReceiveServerBroadCast(NetAPI::GAME_SERVER);
        ZRServer::ReceiveKingDomVO list;
        for (int32_t id : { 1, 2 }) {
            ZRServer::ApiKingdomVO kingdom;
            kingdom.world_id = id;
            // The kingdoms lie side by side: kingdom 1 covers the columns 0 to 799 and kingdom 2
            // those from 800 to 1599.
            kingdom.x_min = (id - 1) * 800;
            kingdom.x_max = id * 800 - 1;
            kingdom.y_max = 799;
            // Kingdom 1 carries flag 1, which the chooser marks as "us". Kingdom 2 has none, which
            // the last part of the fallback test uses.
            kingdom.kingdom_flag = id == 1 ? 1 : 0;
            list.servers.push_back(kingdom);
        }
        kingdoms->SeedServers(list);
        facade.RegisterProxy(kingdoms);
        // The player's own kingdom and the one on view start out the same; the fallback test moves
        // only the second of them.
        ZRGameVO::kid = ZRGameVO::CurrentKid = 1;
        server.SetServerTime(NOW);
        Settings::SetServerTime(NOW - 1);
        MakeFrame();
        SentBy([] { });
    }
    void TearDown() override
    {
        // The scene objects go first, while the base fixture they were built on still stands. The
        // resources are cleared last, and the next test registers its own library.
        DestroyObjects();
        CatalogueTest::TearDown();
        engine::Resources::Clear();
    }

    // A details reply: the state, the first-contest flag, the alliance holding it (0: none)
    // and the next battle's and the holding's ends from now.
    static std::string Details(int32_t state, int32_t first, int32_t alliance, int32_t battleIn, int32_t occupyIn)
    {
        // The reply carries moments, not durations, so they are counted from the client clock at
        // the time of the call: battleIn 100 is drawn as 00:01:40. A test that has advanced the
        // clock must build its next reply afterwards. The alliance and leader fields are filled
        // even when the alliance id is 0, so the id alone decides whether there is a king.
        const int32_t now = Settings::ServerTime();
        return R"({"throne_detail":{"state":)" + std::to_string(state) + R"(,"is_first_one":)" + std::to_string(first) + R"(,"alliance_id":)"
            + std::to_string(alliance) + R"(,"alliance_name":"Crown","alliance_tag":"CRW","alliance_icon":"010203","alliance_leader_id":2002,)"
            + R"("alliance_leader_name":"DevKing","alliance_leader_avatar":3,"start_time":)" + std::to_string(now + battleIn)
            + R"(,"occupy_end_time":)" + std::to_string(now + occupyIn) + "}}";
    }
    std::shared_ptr<ThroneInfo> OpenInfo(const std::string& details)
    {
        // The reply is set first because opening the window asks for the details at once. Exactly
        // one request 17000 is expected for each opening. The result can be null, so callers
        // assert it before use.
        server.SetReply(17000, details);
        const auto sent = SentBy([] {
            ZRFrameManager::Open(WindowID::THRONE_INFO_DIALOG, ContentID::THRONE_INFO_CONTENT, std::any(), WindowStyle::POP_BIG_WINDOW);
        });
        EXPECT_EQ(sent, Codes { 17000 });
        app.Step();
        return Current<ThroneInfo>(WindowID::THRONE_INFO_DIALOG);
    }
    static std::string State(const ThroneInfoContent& page)
    {
        // Joins title, time, the text for no king and the holder into one line, so a case can be
        // compared whole. An empty label leaves its place between the bars, and a hidden bottom
        // part reads "no holder" whatever its labels still contain.
        return Text(page.lblTitle) + " | " + Text(page.lblTime) + " | " + Text(page.lblnoking) + " | "
            + (Shown(page.bottom) ? Text(page.lblPlayerName) + " of " + Text(page.lblAllianceName) : std::string("no holder"));
    }
    // The rows shown, top first: "number: name, date".
    static std::vector<std::string> Kings(const KingListContent& page)
    {
        std::vector<std::shared_ptr<KingListItem>> rows;
        for (const auto& item : page.listView.Get()->VisibleItems())
            if (auto row = std::dynamic_pointer_cast<KingListItem>(item); row && row->Object()->ActiveSelf())
                rows.push_back(row);
        // The list's own order of items is not relied on: inactive rows are left out and the rest
        // sorted by index, so that the first string is the top row.
        std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->ItemIndex() < b->ItemIndex(); });
        std::vector<std::string> out;
        for (const auto& row : rows)
            out.push_back(Text(row->lblServerName) + ": " + Text(row->lblPlayerName) + ", " + Text(row->lblDate));
        return out;
    }
    std::shared_ptr<ThroneSelectFlag> OpenFlags()
    {
        ZRFrameManager::Open(WindowID::THRONE_SELECT_FLAG_DIAlOG, ContentID::THRONE_SELECT_FLAG, std::any(), WindowStyle::POP_BIG_WINDOW);
        app.Step();
        return Current<ThroneSelectFlag>(WindowID::THRONE_SELECT_FLAG_DIAlOG);
    }
    // The pointer is not owned: the view keeps the button, so it may only be used while that
    // dialog is open.
    static engine::SceneObject* Flag(const ThroneSelectFlag& view, const std::string& name) { return view.buttons.Get()->Find(name).get(); }
    // The flag button the marker is drawn over.
    static std::string Marked(const ThroneSelectFlag& view)
    {
        // The marker is a separate object that does not name a flag, so the chosen button is found
        // by position, with a tolerance of 0.01 for rounding. "none" means it lies over no button.
        const auto at = view.select_effect.Get()->Object()->Position();
        for (const auto& button : view.buttons.Get()->Children())
            if (std::fabs(button->Position().x - at.x) < 0.01f && std::fabs(button->Position().y - at.y) < 0.01f)
                return button->Name();
        return "none";
    }
    static bool SaveEnabled(const ThroneSelectFlag& view) { return view.btnSave.Get()->IsEnabled(); }

    // Held by the fixture so that a test can change the kingdom's flag directly and wait for a
    // broadcast to reach it.
    std::shared_ptr<ServerProxy> kingdoms { std::make_shared<ServerProxy>() };
};

TEST_F(ThroneDialogsTest, TheInfoPageDrawsEachStateOfTheThrone)
{
    struct Case {
        const char* name;
        std::string details;
        const char* shown;
    };
    // The time shown depends on the state. In peace it runs to the next battle: 3700 seconds are
    // one hour, one minute and 40 seconds, 01:01:40. In battle it runs to the end of the holding,
    // so the last case draws 90 and not 100, and without a king there is nothing to count although
    // the reply has an end. A moment already passed leaves the label empty.
    const Case cases[] {
        { "peace before the first contest, no king yet", Details(0, 1, 0, 100, 0),
            "common.thronepreparestate | common.remainingtime: 00:01:40 | common.nolastking | no holder" },
        { "peace after a contest, the last king shown", Details(2, 0, 7, 3700, 0),
            "common.throneclosestate | common.remainingtime: 01:01:40 |  | DevKing of Crown" },
        { "not launched draws as peace", Details(-1, 1, 0, 100, 0),
            "common.thronepreparestate | common.remainingtime: 00:01:40 | common.nolastking | no holder" },
        { "a battle time already passed shows no time", Details(0, 0, 0, -10, 0), "common.throneclosestate |  | common.nolastking | no holder" },
        { "battle without a king: no holder and no time", Details(1, 0, -5, 100, 100),
            "common.throneopenstate |  | common.nokingoccupy | no holder" },
        { "battle with a king counts the holding down", Details(1, 1, 7, 100, 90),
            "common.throneopenstate | common.remainingtime: 00:01:30 |  | DevKing of Crown" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto view = OpenInfo(c.details);
        ASSERT_TRUE(view);
        EXPECT_EQ(Title(WindowID::THRONE_INFO_DIALOG), "dialogs.throneinfo.title");
        EXPECT_EQ(view->CurrentTab(), ThroneInfo::THRONE);
        EXPECT_TRUE(Shown(view->info) && !Shown(view->kings) && !Shown(view->help));
        auto page = view->info.Get();
        EXPECT_EQ(State(*page), c.shown);
        EXPECT_TRUE(Shown(page->top));
        // The window is closed after each case, so that the next one opens it anew and sends the
        // single request that OpenInfo expects.
        frame->CloseAllOpenWindows();
        app.Step();
    }
}

TEST_F(ThroneDialogsTest, TheCountdownsRunOnTheClockAndEndEmpty)
{
    // The next battle is set far off at 500, so a label counting the wrong time would show at
    // once.
    auto view = OpenInfo(Details(1, 0, 7, 500, 2));
    ASSERT_TRUE(view);
    auto page = view->info.Get();
    EXPECT_EQ(Text(page->lblTime), "common.remainingtime: 00:00:02");
    // Slightly more than a second in steps of 0.05, so that exactly one tick falls within it in
    // spite of rounding.
    Advance(1.05, 0.05);
    EXPECT_EQ(Text(page->lblTime), "common.remainingtime: 00:00:01");
    Advance(1.05, 0.05);
    // At zero the label is emptied and does not show 00:00:00, and the repeating call stops
    // itself.
    EXPECT_EQ(Text(page->lblTime), "");
    EXPECT_FALSE(page->IsInvoking("UpdateOccupyTime"));
    EXPECT_FALSE(page->IsInvoking("UpdateNextBattleTime")) << "the battle's countdown never ran during the battle";

    // The throne goes back to peace: the next battle is counted instead, and only that.
    server.SetReply(17000, Details(0, 0, 7, 2, 500));
    // With the page open, the map's change makes it ask for the details again; no new window is
    // needed.
    EXPECT_EQ(SentBy([] { DefaultNotication::Send(MapProxy::UPDATE_MAP_DATA); }), Codes { 17000 });
    app.Step();
    EXPECT_EQ(Text(page->lblTime), "common.remainingtime: 00:00:02");
    // The change of state must not leave the holding's countdown running, since both countdowns
    // write to the same label.
    EXPECT_FALSE(page->IsInvoking("UpdateOccupyTime"));
    Advance(2.1, 0.05);
    EXPECT_EQ(Text(page->lblTime), "");
    EXPECT_FALSE(page->IsInvoking("UpdateNextBattleTime"));
}

TEST_F(ThroneDialogsTest, TheKingsButtonAsksForTheProfileOnlyWithAKing)
{
    auto view = OpenInfo(Details(1, 0, 7, 100, 100));
    ASSERT_TRUE(view);
    // The button sits in the bottom part, which is shown only while there is a king.
    auto button = view->info.Get()->bottom.Get()->Find("btnPlayer");
    ASSERT_TRUE(button);
    // The profile itself is the profile dialog's.
    server.DropReplies(13102);
    EXPECT_EQ(SentBy([&] { engine::UICamera::Notify(button.get(), "OnClick"); }), Codes { 13102 });
    // The id is that of the alliance's leader in the details, who is drawn as the king.
    EXPECT_EQ(Body(13102), R"({"player_id":2002})");
    // A default record has no king. The handler is called directly because the bottom part that
    // carries the button depends on one, so the check has to be in the handler too.
    view->info.Get()->SetData(ZRClient::ThroneVO());
    EXPECT_EQ(SentBy([&] { view->info.Get()->OnClickPlayer(); }), Codes {}) << "no king";
}

TEST_F(ThroneDialogsTest, ThePastKingsAreNumberedFromTheTopAndTheFirstLoadShowsTheIndicator)
{
    // The middle entry has no player and an empty name and stands for a term without a king; the
    // last has an empty tag. Both have to be drawn differently from a full entry.
    server.SetReply(17002, R"({"king_history":[{"player_id":2002,"alliance_tag":"CRW","player_name":"DevKing","player_avatar":3,"time":1766880000},)"
                           R"({"player_id":0,"player_name":"","time":1766000000},)"
                           R"({"player_id":1001,"alliance_tag":"","player_name":"DevLord","player_avatar":1,"time":1765000000}]})");
    auto view = OpenInfo(Details(0, 0, 0, 100, 0));
    ASSERT_TRUE(view);
    // Held back only after the window is open, so the details still come through and the indicator
    // can be seen while the history is outstanding.
    server.HoldReplies(17002);
    engine::UICamera::Notify(view->tabs[ThroneInfo::KINGS].Get()->Object(), "OnClick");
    ASSERT_TRUE(ServerGot(17002, 1));
    EXPECT_TRUE(Showing(17002)) << "the first load";
    EXPECT_TRUE(Shown(view->kings) && !Shown(view->info) && !Shown(view->help));
    server.ReleaseHeld();
    // isInit turns true once the history has arrived; the step after it lets the list lay out its
    // rows before they are read.
    ASSERT_TRUE(Pump([&] { return view->kings.Get()->isInit; }));
    app.Step();
    EXPECT_FALSE(Showing(17002));
    // The numbers run down to 1 at the bottom, in reply order: with three entries the top row is
    // #3. A tag is put in brackets before the name, and an empty one leaves no brackets behind.
    EXPECT_EQ(Kings(*view->kings.Get()), (std::vector<std::string> { "common.thronetitle.gw #3: (CRW)DevKing, common.crowntdate: 2025.12.28",
                                              "common.thronetitle.gw #2: common.nocrown, common.crowntdate: 2025.12.17",
                                              "common.thronetitle.gw #1: DevLord, common.crowntdate: 2025.12.06" }));
    EXPECT_FALSE(Shown(view->kings.Get()->empty));

    // Asked again on the map's change, now without the indicator; an empty history.
    server.SetReply(17002, R"({"king_history":[]})");
    server.HoldReplies(17002);
    // Forgets the first request for the history, so that the count of 1 below can only be met by a
    // new one.
    server.ClearReceived();
    DefaultNotication::Send(MapProxy::UPDATE_MAP_DATA);
    ASSERT_TRUE(ServerGot(17002, 1));
    EXPECT_FALSE(Showing(17002));
    server.ReleaseHeld();
    // The wait is for the empty text, since isInit has been true since the first load and would
    // end the wait too early.
    ASSERT_TRUE(Pump([&] { return Shown(view->kings.Get()->empty); }));
    EXPECT_TRUE(Kings(*view->kings.Get()).empty());
}

TEST_F(ThroneDialogsTest, TheKingsAndTheirAlliancesNamesPrintAsTyped)
{
    for (const std::string& typed : testsupport::OUTSIDE_TEXTS) {
        SCOPED_TRACE(typed);
        std::string details = Details(1, 1, 7, 100, 90);
        // The quotes are part of the search, so only whole values match and no key or longer text
        // does. The typed text goes into the JSON as it is, without escaping, so every entry of
        // the list has to be valid inside a JSON string.
        for (const std::string from : { R"("Crown")", R"("CRW")", R"("DevKing")" })
            details.replace(details.find(from), from.size(), "\"" + typed + "\"");
        server.SetReply(17002, R"({"king_history":[{"player_id":2002,"alliance_tag":")" + typed + R"(","player_name":")" + typed
                + R"(","player_avatar":3,"time":1766880000}]})");
        auto view = OpenInfo(details);
        ASSERT_TRUE(view);
        auto page = view->info.Get();
        // The label's own rendering is compared with the typed text, so anything in a name that
        // the label would take as formatting has to come out as plain characters.
        EXPECT_TRUE(testsupport::PrintsAsTyped(*page->lblPlayerName.Get(), typed)) << Text(page->lblPlayerName);
        EXPECT_TRUE(testsupport::PrintsAsTyped(*page->lblAllianceName.Get(), typed)) << Text(page->lblAllianceName);
        engine::UICamera::Notify(view->tabs[ThroneInfo::KINGS].Get()->Object(), "OnClick");
        ASSERT_TRUE(Pump([&] { return view->kings.Get()->isInit; }));
        app.Step();
        std::vector<std::shared_ptr<KingListItem>> rows;
        for (const auto& item : view->kings.Get()->listView.Get()->VisibleItems())
            if (auto row = std::dynamic_pointer_cast<KingListItem>(item); row && row->Object()->ActiveSelf())
                rows.push_back(row);
        // One entry was sent, so there must be one row; the assertion also stops the test before
        // rows[0] is read from an empty list.
        ASSERT_EQ(rows.size(), 1u);
        // Tag and name share one label here, so the expected text is the typed one twice: in
        // brackets as the tag, then as the name.
        EXPECT_TRUE(testsupport::PrintsAsTyped(*rows[0]->lblPlayerName.Get(), "(" + typed + ")" + typed)) << Text(rows[0]->lblPlayerName);
        frame->CloseAllOpenWindows();
        app.Step();
    }
}

TEST_F(ThroneDialogsTest, TheHelpTabShowsItsTextAndAsksNothing)
{
    auto view = OpenInfo(Details(0, 0, 0, 100, 0));
    ASSERT_TRUE(view);
    // The text is fixed, so switching to this tab sends no request, unlike the tab of the kings.
    EXPECT_EQ(SentBy([&] { engine::UICamera::Notify(view->tabs[ThroneInfo::HELP].Get()->Object(), "OnClick"); }), Codes {});
    EXPECT_TRUE(Shown(view->help) && !Shown(view->info) && !Shown(view->kings));
    EXPECT_EQ(Text(view->help.Get()->lblContent), "thronecontest.help.content");
    EXPECT_EQ(SentBy([] { DefaultNotication::Send(MapProxy::UPDATE_MAP_DATA); }), Codes {}) << "the help page reads nothing";
    // Returning to the first tab asks for the details again and does not rely on what the window
    // loaded when it opened.
    EXPECT_EQ(SentBy([&] { engine::UICamera::Notify(view->tabs[ThroneInfo::THRONE].Get()->Object(), "OnClick"); }), Codes { 17000 });
    EXPECT_EQ(view->CurrentTab(), ThroneInfo::THRONE);
}

TEST_F(ThroneDialogsTest, AReplyAfterTheWindowClosedStillSeedsTheThrone)
{
    server.SetReply(17000, Details(1, 0, 7, 100, 100));
    server.HoldReplies(17000);
    ZRFrameManager::Open(WindowID::THRONE_INFO_DIALOG, ContentID::THRONE_INFO_CONTENT, std::any(), WindowStyle::POP_BIG_WINDOW);
    ASSERT_TRUE(ServerGot(17000, 1));
    // The request is already on its way when the window goes, so the reply finds no page to draw
    // it.
    frame->CloseAllOpenWindows();
    app.Step();
    server.ReleaseHeld();
    // There is no page left to wait for, so the wait is on the model. The record is checked for
    // null first, as the kingdom has none until the reply is seeded.
    ASSERT_TRUE(Pump([&] { return throne->FindThroneInfoByKid(1) && throne->FindThroneInfoByKid(1)->king; }));
    EXPECT_EQ(throne->FindThroneInfoByKid(1)->king->playerName.Raw(), "DevKing");
}

TEST_F(ThroneDialogsTest, TheFlagChooserMarksTheKingdomsFlagAndSavesAnotherOne)
{
    auto view = OpenFlags();
    ASSERT_TRUE(view);
    EXPECT_EQ(Title(WindowID::THRONE_SELECT_FLAG_DIAlOG), "common.throneselectflag");
    EXPECT_EQ(Text(view->lblSave), "common.save");
    // One button for each flag, all direct children of this object, which is why Marked and the
    // mirror test can simply walk the children.
    EXPECT_EQ(view->buttons.Get()->Children().size(), 70u);
    EXPECT_EQ(Marked(*view), "us");
    EXPECT_FALSE(SaveEnabled(*view));

    engine::UICamera::Notify(Flag(*view, "us"), "OnClick");
    EXPECT_FALSE(SaveEnabled(*view)) << "the flag it has";
    // Called past the disabled button: the handler itself compares the choice with the kingdom's
    // flag and sends nothing when they are equal.
    EXPECT_EQ(SentBy([&] { view->OnSave(); }), Codes {}) << "nothing to save";
    engine::UICamera::Notify(Flag(*view, "fr"), "OnClick");
    EXPECT_TRUE(SaveEnabled(*view));
    EXPECT_EQ(Marked(*view), "fr");
    // Emptied here so that the toasts read below come from this save alone.
    journal->lines.clear();
    EXPECT_EQ(SentBy([&] { engine::UICamera::Notify(view->btnSave.Get()->Object(), "OnClick"); }), Codes { 17009 });
    // The server is sent the flag's number, not the name of its button: "fr" is 5, and "ir"
    // further down is 69.
    EXPECT_EQ(Body(17009), R"({"flag":5})");
    EXPECT_EQ(Toasts(), (std::vector<std::string> { "toast toaster.selectkingflag.success | common_tanhao" }));
    EXPECT_TRUE(IsOpen(WindowID::THRONE_SELECT_FLAG_DIAlOG)) << "the dialog stays";

    // The server's broadcast of the new flag moves the marker there and turns Save off.
    server.Push(0, R"({"kingdom_flag":{"flag":5,"player_id":1001,"player_name":"DevLord"}})");
    // The kingdom's record takes the new flag from the broadcast, so the wait is on the record
    // before the view is checked. Save turns off because the chosen flag is now the one the
    // kingdom has.
    ASSERT_TRUE(Pump([&] { return kingdoms->GetSelfServerVO()->KingFlag() == 5; }));
    EXPECT_EQ(Marked(*view), "fr");
    EXPECT_FALSE(SaveEnabled(*view));
    // The dialog stays usable after a save: another choice is compared with the new flag 5 and can
    // be saved in turn.
    engine::UICamera::Notify(Flag(*view, "ir"), "OnClick");
    EXPECT_TRUE(SaveEnabled(*view));
    EXPECT_EQ(SentBy([&] { view->OnSave(); }), Codes { 17009 });
    EXPECT_EQ(Body(17009), R"({"flag":69})");
}

TEST_F(ThroneDialogsTest, AFlagWithoutAButtonFallsBackAndAnUnknownNameSendsNothing)
{
    // No button belongs to 99, so the marker falls back to "un" and still lies over a real button.
    kingdoms->GetSelfServerVO()->king_flag = 99;
    auto view = OpenFlags();
    ASSERT_TRUE(view);
    EXPECT_EQ(Marked(*view), "un");
    // A name that belongs to no flag has no number to send, so saving does nothing. A click that
    // brings no button is ignored in the same way.
    view->selected_language = "xx";
    EXPECT_EQ(SentBy([&] { view->OnSave(); }), Codes {});
    EXPECT_EQ(SentBy([&] { view->OnClickFlag(nullptr); }), Codes {});

    // Another kingdom on view: its own flag (none set) is the one marked.
    frame->CloseAllOpenWindows();
    app.Step();
    // The own kingdom gets a flag that has a button, so a chooser that read the own kingdom and
    // not the one on view would mark "fr".
    kingdoms->GetSelfServerVO()->king_flag = 5;
    ZRGameVO::CurrentKid = 2;
    view = OpenFlags();
    ASSERT_TRUE(view);
    EXPECT_EQ(Marked(*view), "un");
}

TEST_F(ThroneDialogsTest, InARightToLeftLanguageEveryFlagIsMirrored)
{
    LanguageManager::SetCurrentLanguage(LanguageConstants::ar);
    auto view = OpenFlags();
    // Set back right after opening and before the assertion, as a failed assertion leaves the test
    // at once and would otherwise leave the language changed for the tests that follow. The
    // mirroring is done while the dialog opens, so it is still there to be counted.
    LanguageManager::SetCurrentLanguage(LanguageConstants::en);
    ASSERT_TRUE(view);
    int mirrored = 0;
    // A mirrored button has a horizontal scale of exactly -1; each of the 70 has to have it.
    for (const auto& button : view->buttons.Get()->Children())
        mirrored += button->LocalScale().x == -1 ? 1 : 0;
    EXPECT_EQ(mirrored, 70);
    EXPECT_EQ(view->select_effect.Get()->Object()->LocalScale().x, 1) << "the marker is no flag";
}

TEST_F(ThroneDialogsTest, TheTowerListShowsEachKindWithItsTowersHoldersAndLinks)
{
    // Only two types have rows, both for the first two kinds; the third kind gets no tower and is
    // drawn empty.
    gds->SetGDSText(GDS::GDS_field_building, "FIELD_BUILDING_ID,BUILDING_TYPE,TARGET_TYPE,TARGET_PARAM1,TARGET_BONUS,BUILDING_VIEW\n"
                                             "20,1,2,0,\"[[3010010,5]]\",3\n21,1,2,0,\"[[3010020,12]]\",4\n");
    // Two towers of type 20 without a holder, one open and one closed, and one of type 21 held by
    // alliance 12.
    std::vector<ZRServer::ApiThroneTowerVO> towers(3);
    towers[0].id = 1, towers[0].x = 398, towers[0].y = 400, towers[0].state = 1, towers[0].obj_typeid = 20;
    towers[1].id = 2, towers[1].x = 402, towers[1].y = 400, towers[1].state = 0, towers[1].obj_typeid = 20;
    towers[2].id = 3, towers[2].x = 400, towers[2].y = 398, towers[2].obj_typeid = 21, towers[2].alliance_id = 12;
    towers[2].alliance_tag = "TWR", towers[2].alliance_name = "Towers", towers[2].alliance_icon = "010203";
    throne->SeedThroneTower(towers, 1);

    // The content is created by itself, without a window around it. It is put into objects so that
    // TearDown destroys it with the rest.
    auto root = engine::SceneObject::Instantiate(*engine::Resources::LoadTemplate(FrameTemplates::ContentPath(ThroneTowerContent::CONTENT_ID)));
    objects.push_back(root);
    auto view = root->GetComponent<ThroneTowerContent>();
    ASSERT_TRUE(view);
    // A step before the data lets the new content start up, and the one after SetData lets the
    // list build its rows.
    app.Step();
    view->SetData(throne->GetThroneInfoByKid(1));
    app.Step();
    std::vector<std::shared_ptr<ThroneTowerItem>> rows;
    for (const auto& item : view->listView.Get()->VisibleItems())
        if (auto row = std::dynamic_pointer_cast<ThroneTowerItem>(item))
            rows.push_back(row);
    // Sorted by index, the rows follow the order of the kinds: attack, defense, life.
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->ItemIndex() < b->ItemIndex(); });
    ASSERT_EQ(rows.size(), 3u) << "a row a kind";
    const auto& attack = *rows[0];
    EXPECT_EQ(Text(attack.lblTitle), "common.attacktower.title");
    EXPECT_EQ(Text(attack.lblDesc), "common.attacktower.desc value=5%");
    EXPECT_EQ(Text(attack.lblStatus[0]), "common.throneopenstate");
    // With no alliance on a tower, its status text comes from its state: 1 reads open and 0
    // closed.
    EXPECT_EQ(Text(attack.lblStatus[1]), "common.throneclosestate");
    EXPECT_FALSE(Shown(attack.badges[0]));
    EXPECT_TRUE(Shown(attack.linkCoord[1]));
    // Each link carries its own tower's position; the second slot shows tower 2 at 402, 400.
    EXPECT_EQ(attack.linkCoord[1].Get()->x, 402);
    EXPECT_EQ(attack.linkCoord[1].Get()->y, 400);
    // A row has more slots than this kind has towers, and those left over are hidden.
    EXPECT_FALSE(Shown(attack.ico[2])) << "two towers of the kind";
    const auto& defense = *rows[1];
    EXPECT_EQ(Text(defense.lblDesc), "common.defensetower.desc value=12%");
    EXPECT_TRUE(Shown(defense.badges[0]));
    // A holder takes the place of the state in this label: tag in brackets, then name, with the
    // badge shown beside it.
    EXPECT_EQ(Text(defense.lblStatus[0]), "(TWR)Towers");
    const auto& life = *rows[2];
    EXPECT_EQ(Text(life.lblTitle), "common.lifetower.title");
    // The row stays although the kind is empty; its value falls back to 0 and even the first slot
    // is hidden.
    EXPECT_EQ(Text(life.lblDesc), "common.lifetower.desc value=0%") << "a kind without a tower";
    EXPECT_FALSE(Shown(life.ico[0]));
}


TEST_F(ThroneDialogsTest, ATowerHoldersTagAndNamePrintAsTyped)
{
    gds->SetGDSText(GDS::GDS_field_building, "FIELD_BUILDING_ID,BUILDING_TYPE,TARGET_TYPE,TARGET_PARAM1,TARGET_BONUS,BUILDING_VIEW\n"
                                             "20,1,2,0,\"[[3010010,5]]\",3\n");
    auto root = engine::SceneObject::Instantiate(*engine::Resources::LoadTemplate(FrameTemplates::ContentPath(ThroneTowerContent::CONTENT_ID)));
    objects.push_back(root);
    auto view = root->GetComponent<ThroneTowerContent>();
    ASSERT_TRUE(view);
    app.Step();
    for (const std::string& typed : testsupport::OUTSIDE_TEXTS) {
        SCOPED_TRACE(typed);
        std::vector<ZRServer::ApiThroneTowerVO> towers(1);
        // The id stays 1 in every round, so each seed replaces the same tower, the kind keeps a
        // single one, and the first slot shows the text of this round.
        towers[0].id = 1, towers[0].x = 398, towers[0].y = 400, towers[0].obj_typeid = 20, towers[0].alliance_id = 12;
        towers[0].alliance_tag = typed, towers[0].alliance_name = typed, towers[0].alliance_icon = "010203";
        throne->SeedThroneTower(towers, 1);
        // The same view is filled again each time, so a row that is used once more also has to
        // drop the previous text.
        view->SetData(throne->GetThroneInfoByKid(1));
        app.Step();
        std::shared_ptr<ThroneTowerItem> attack;
        for (const auto& item : view->listView.Get()->VisibleItems())
            if (auto row = std::dynamic_pointer_cast<ThroneTowerItem>(item); row && row->ItemIndex() == 0)
                attack = row;
        ASSERT_TRUE(attack);
        // The label is built as the tag in brackets followed by the name, both the same typed text
        // here, and the whole has to come out character by character.
        EXPECT_TRUE(testsupport::PrintsAsTyped(*attack->lblStatus[0].Get(), "(" + typed + ")" + typed)) << Text(attack->lblStatus[0]);
    }
}

}
