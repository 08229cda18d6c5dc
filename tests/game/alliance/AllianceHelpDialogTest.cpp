// The alliance help dialog against the devserver: the points and rows it shows, the help
// steps and their order, and replies that come after the dialog closed.
#include "content/resources/PrefabLib.h"
#include "content/resources/PrefabManager.h"
#include "core/mvc/DefaultNotication.h"
#include "engine/Resources.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "game/alliance/AllianceHelp.h"
#include "game/alliance/AllianceTemplates.h"
#include "game/alliance/DoubleListItem.h"
#include "game/quest/TutorialProxy.h"
#include "tests/game/alliance/AllianceFrameFixture.h"
#include "tests/game/catalogue/AllianceCatalogueFixture.h"
#include "tests/game/catalogue/DialogFixture.h"
#include "tests/support/OutsideTexts.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/list/ZRListView.h"
#include "ui/widgets/UIHelpContent.h"
#include <string>
#include <vector>

namespace {

using Codes = std::vector<int32_t>;

// Runs the real dialog in a real frame with replies from the devserver. A test sets the reply to
// the list request (16064), calls Open() and then reads the labels or presses buttons; SentBy
// reports the request codes an action caused, in order.
class AllianceHelpDialogTest : public cataloguetest::DialogTest<cataloguetest::AllianceCatalogueTest> {
protected:
    // The templates and the proxies are in place before the frame is made. The alliance id set at
    // the end is the 77 that the list request carries.
    void SetUp() override
    {
        AllianceCatalogueTest::SetUp();
        alliancetest::InstallTemplatesAndCatalogue();
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(std::make_shared<TutorialProxy>());
        facade.RegisterProxy(helps);
        MakeFrame();
        // Whatever the set-up's replies ask for is answered before a test counts requests.
        SentBy([] { });
        player->playerVO->setAllianceID(77);
    }
    // The dialog's objects go first, before the base fixture is taken down, and the resources are
    // cleared last.
    void TearDown() override
    {
        DestroyObjects();
        AllianceCatalogueTest::TearDown();
        engine::Resources::Clear();
    }

    // One list entry as the server sends it. Type 50 is a healing job, whose text needs no
    // payload. Entry(9, 3003, 2) is job 9 of player "P3003" with 2 of 4 helps.
    static std::string Entry(int64_t id, int32_t player, int32_t count = 1, int32_t max = 4)
    {
        return R"({"id":)" + std::to_string(id) + R"(,"player_id":)" + std::to_string(player) + R"(,"player_name":"P)" + std::to_string(player) +
            R"(","jw_type":50,"help_count":)" + std::to_string(count) + R"(,"max_help_count":)" + std::to_string(max) + "}";
    }
    // Wraps entries into a full list reply; without further arguments the alliance has 3 of 1000
    // points.
    static std::string List(const std::vector<std::string>& entries, int32_t cur = 3, int32_t max = 1000)
    {
        std::string text;
        for (const auto& e : entries)
            text += (text.empty() ? "" : ",") + e;
        return R"({"list":[)" + text + R"(],"cur_point":)" + std::to_string(cur) + R"(,"max_point":)" + std::to_string(max) + "}";
    }
    // Opens the dialog as the main screen's help button does, its first list answered.
    std::shared_ptr<AllianceHelp> Open()
    {
        // Opening must ask for the list once and for nothing else; a second request here fails
        // whichever test is running.
        const auto sent = SentBy([] { ZRFrameManager::Open(WindowID::ALLIANCE_HELP_LIST, ContentID::ALLIANCE_HELP_CONTENT); });
        EXPECT_EQ(sent, Codes { 16064 });
        app.Step();
        return Current<AllianceHelp>(WindowID::ALLIANCE_HELP_LIST);
    }
    // The halves the list shows, row by row: the asker's name, or "-" for a hidden half.
    static std::vector<std::string> Halves(const AllianceHelp& view)
    {
        std::vector<std::string> out;
        for (const auto& item : view.listView.Get()->VisibleItems())
            if (auto row = std::dynamic_pointer_cast<DoubleAllianceHelpListItem>(item))
                for (const auto& half : { row->left.Get(), row->right.Get() }) {
                    // A right half without an entry stays in the row but is hidden, so it is
                    // reported as "-" and the result has two values per row.
                    auto entry = std::dynamic_pointer_cast<AllianceHelpListItem>(half);
                    out.push_back(entry && Shown(entry.get()) ? Text(entry->lblName) : "-");
                }
        return out;
    }
    // Gives null when the row is not among the visible ones or holds another kind of item, so
    // callers check the result where the list may be short.
    static std::shared_ptr<AllianceHelpListItem> Half(const AllianceHelp& view, size_t row, bool right = false)
    {
        const auto& items = view.listView.Get()->VisibleItems();
        auto double_ = row < items.size() ? std::dynamic_pointer_cast<DoubleAllianceHelpListItem>(items[row]) : nullptr;
        return double_ ? std::dynamic_pointer_cast<AllianceHelpListItem>(right ? double_->right.Get() : double_->left.Get()) : nullptr;
    }
    // A button that no longer exists counts as not enabled, so a false result alone does not prove
    // that the button is still there.
    static bool Enabled(const engine::Weak<engine::UIButton>& button) { return button.Get() && button.Get()->IsEnabled(); }

    std::shared_ptr<AllianceHelpProxy> helps = std::make_shared<AllianceHelpProxy>();
};

TEST_F(AllianceHelpDialogTest, OpeningShowsTheTitleThePointsAndTheWorldsEntry)
{
    auto view = Open();
    ASSERT_TRUE(view);
    // No reply is set in this test, so the values below come from the devserver's own world.
    EXPECT_EQ(Body(16064), R"({"alliance_id":77})");
    EXPECT_EQ(Title(WindowID::ALLIANCE_HELP_LIST), "dialogs.alliancehelp.title");
    EXPECT_EQ(Text(view->lblDesc), "dialogs.alliancehelp.desc");
    EXPECT_EQ(Text(view->lblHelpAll), "common.helpall");
    EXPECT_EQ(Text(view->lblPoints), "dialogs.alliancehelp.dailyfunds: 10/100");
    // The bar is the points' share of the total: 10 of 100 gives 0.1. The entry's bar further down
    // follows the same rule with 2 of 10.
    EXPECT_FLOAT_EQ(view->pointsBar.Get()->Value(), 0.1f);
    EXPECT_EQ(Halves(*view), (std::vector<std::string> { "DevRecruit", "-" }));
    auto entry = Half(*view, 0);
    ASSERT_TRUE(entry);
    EXPECT_EQ(Text(entry->lblDesc), "alliancehelp.helpbuild.tip build=building.barracks.name level=4");
    EXPECT_EQ(Text(entry->lblCount), "2/10");
    EXPECT_FLOAT_EQ(entry->bar.Get()->Value(), 0.2f);
    EXPECT_TRUE(Shown(entry->btnHelp));
    EXPECT_EQ(Text(entry->lblHelp), "common.alliancehelp");
    // The only entry belongs to another player, which is what makes the help-all button appear.
    EXPECT_TRUE(Shown(view->btnHelpAll));
    EXPECT_FALSE(Shown(view->emptyMarker));
}

TEST_F(AllianceHelpDialogTest, TheListShowsTwoEntriesARowAndHelpAllOnlyForOthersJobs)
{
    struct Case {
        const char* name;
        std::vector<std::string> entries;
        std::vector<std::string> halves;
        bool helpAll;
        std::string points;
    };
    // The player's own id is 1001. Own entries are listed like the others but do not bring up the
    // help-all button; one foreign entry is enough to show it. Points above 999 are printed with a
    // thousands separator.
    const std::vector<Case> cases {
        { "empty: the marker, still the points", {}, {}, false, "dialogs.alliancehelp.dailyfunds: 3/1,000" },
        { "only the player's own", { Entry(1, 1001), Entry(2, 1001) }, { "P1001", "P1001" }, false, "dialogs.alliancehelp.dailyfunds: 3/1,000" },
        { "three make two rows", { Entry(1, 3003), Entry(2, 1001), Entry(3, 3004) }, { "P3003", "P1001", "P3004", "-" }, true,
            "dialogs.alliancehelp.dailyfunds: 3/1,000" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.SetReply(16064, List(c.entries));
        auto view = Open();
        ASSERT_TRUE(view);
        EXPECT_EQ(Text(view->lblPoints), c.points);
        EXPECT_EQ(Shown(view->emptyMarker), c.entries.empty());
        EXPECT_EQ(Shown(view->listView), !c.entries.empty());
        EXPECT_EQ(Shown(view->btnHelpAll), c.helpAll);
        // With no entries the list itself is hidden, so its rows say nothing and are not compared.
        if (!c.entries.empty()) {
            EXPECT_EQ(Halves(*view), c.halves);
        }
        for (size_t row = 0; row < c.halves.size() / 2; ++row)
            for (bool right : { false, true }) {
                auto half = Half(*view, row, right);
                // The right half of an odd last row has no entry to show and is skipped.
                if (half && half->vo) {
                    EXPECT_EQ(Shown(half->btnHelp), !half->vo->isSelf()) << half->vo->name.Raw();
                }
            }
        // Closing the dialog makes the next case open a new one, which asks for the list again and
        // so receives that case's reply.
        frame->CloseAllOpenWindows();
        app.Step();
    }
}

TEST_F(AllianceHelpDialogTest, ThePointsBarIsTheShareOfTheTotalAndEmptyWithoutATotal)
{
    struct Case {
        int32_t cur, max;
        float bar;
        const char* points;
    };
    // The two cases with a total of 0 must not divide by it: the bar stays empty even when there
    // are 3 points, while the label still prints both numbers.
    const Case cases[] = {
        { 250, 1000, 0.25f, "dialogs.alliancehelp.dailyfunds: 250/1,000" },
        { 3, 0, 0.f, "dialogs.alliancehelp.dailyfunds: 3/0" },
        { 0, 0, 0.f, "dialogs.alliancehelp.dailyfunds: 0/0" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.points);
        server.SetReply(16064, List({ Entry(1, 3003) }, c.cur, c.max));
        auto view = Open();
        ASSERT_TRUE(view);
        EXPECT_EQ(Text(view->lblPoints), c.points);
        EXPECT_FLOAT_EQ(view->pointsBar.Get()->Value(), c.bar);
        frame->CloseAllOpenWindows();
        app.Step();
    }
}

TEST_F(AllianceHelpDialogTest, AHelpSendsThenRefillsThenAsksTheCountersThenEnablesItsButton)
{
    struct Case {
        const char* name;
        int32_t code;
        std::function<engine::Weak<engine::UIButton>(AllianceHelp&)> press;
    };
    // The two ways to help differ only in their request code and in the button they block. Each
    // press returns that button, so the loop can watch it before and after the replies.
    const std::vector<Case> cases {
        { "one", 16062,
            [](AllianceHelp& view) {
                auto half = Half(view, 0);
                half->OnHelp();
                return half->btnHelp;
            } },
        { "all", 16065,
            [](AllianceHelp& view) {
                view.OnClickHelpAll();
                return view.btnHelpAll;
            } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // This reply fills the dialog when it opens. The one set after opening answers the refill,
        // with job 9 helped once more and a new job 10, so the old and the new list can be told
        // apart.
        server.SetReply(16064, List({ Entry(9, 3003) }));
        auto view = Open();
        ASSERT_TRUE(view);
        server.SetReply(16064, List({ Entry(9, 3003, 2), Entry(10, 3004) }, 4, 1000));
        engine::Weak<engine::UIButton> button;
        const auto sent = SentBy([&] {
            button = c.press(*view);
            // Checked straight after the press and inside the SentBy action, while the reply is
            // still outstanding.
            EXPECT_FALSE(Enabled(button)) << "disabled while it waits";
        });
        // The counters' reply announces a change, and the open dialog asks its list again.
        EXPECT_EQ(sent, (Codes { c.code, 16064, 16071, 16064 }));
        app.Step();
        EXPECT_TRUE(Enabled(button));
        // The new content proves that the refill reached the open dialog: a second name, 4 points
        // instead of 3, and 2 of 4 helps on job 9.
        EXPECT_EQ(Halves(*view), (std::vector<std::string> { "P3003", "P3004" }));
        EXPECT_EQ(Text(view->lblPoints), "dialogs.alliancehelp.dailyfunds: 4/1,000");
        EXPECT_EQ(Text(Half(*view, 0)->lblCount), "2/4");
        frame->CloseAllOpenWindows();
        app.Step();
    }
}

TEST_F(AllianceHelpDialogTest, AFailedHelpOrHelpAllEnablesItsButtonAgain)
{
    struct Case {
        const char* name;
        int32_t code;
        std::function<engine::Weak<engine::UIButton>(AllianceHelp&)> press;
    };
    // The same two presses as in the successful case, but here the request itself is refused.
    const std::vector<Case> cases {
        { "one", 16062,
            [](AllianceHelp& view) {
                auto half = Half(view, 0);
                half->OnHelp();
                return half->btnHelp;
            } },
        { "all", 16065,
            [](AllianceHelp& view) {
                view.OnClickHelpAll();
                return view.btnHelpAll;
            } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto view = Open();
        ASSERT_TRUE(view);
        server.SetError(c.code, 5, "nope", 0);
        engine::Weak<engine::UIButton> button;
        // Only the help request goes out: after a refusal neither the list nor the counters are
        // asked for.
        EXPECT_EQ(SentBy([&] {
            button = c.press(*view);
            EXPECT_FALSE(Enabled(button)) << "disabled while it waits";
        }),
            Codes { c.code });
        app.Step();
        EXPECT_TRUE(Enabled(button)) << "the refusal leaves no dead button";
        // The refusal is taken back so that it does not reach into the next case.
        server.ClearError(c.code);
        frame->CloseAllOpenWindows();
        app.Step();
    }
}

TEST_F(AllianceHelpDialogTest, AReplyAfterTheDialogClosedChangesOnlyTheProxysLists)
{
    auto view = Open();
    ASSERT_TRUE(view);
    server.SetReply(16064, List({ Entry(11, 3003), Entry(12, 3004) }));
    // The dialog is closed in the same action that sends the help, so the reply finds no open
    // dialog.
    const auto sent = SentBy([&] {
        Half(*view, 0)->OnHelp();
        frame->CloseAllOpenWindows();
    });
    // The list is still fetched after the help, because that refill belongs to the proxy's data.
    // The steps that follow it with an open dialog, 16071 and the second 16064, are missing.
    EXPECT_EQ(sent, (Codes { 16062, 16064 })) << "no counters asked for a closed dialog";
    // Both new entries belong to other players, so job 12 is the last one in the list of others as
    // well.
    ASSERT_EQ(helps->helpList().size(), 2u);
    EXPECT_EQ(helps->otherHelpList().back()->workerId, 12);
}

TEST_F(AllianceHelpDialogTest, TheAskersNamePrintsAsTyped)
{
    for (const std::string& typed : testsupport::OUTSIDE_TEXTS) {
        SCOPED_TRACE(typed);
        std::string entry = Entry(1, 3003);
        const std::string named = R"("player_name":"P3003")";
        // The name's field must match the text Entry() writes exactly; if it is not found, replace
        // throws. The sample is put in without escaping, so a quote mark in it would end the JSON
        // string early.
        entry.replace(entry.find(named), named.size(), R"("player_name":")" + typed + R"(")");
        server.SetReply(16064, List({ entry }));
        auto view = Open();
        ASSERT_TRUE(view);
        auto half = Half(*view, 0);
        ASSERT_TRUE(half);
        // The label is tested as a whole, because the name is outside text and must be shown as
        // its characters, not taken as formatting.
        EXPECT_TRUE(testsupport::PrintsAsTyped(*half->lblName.Get(), typed)) << Text(half->lblName);
        frame->CloseAllOpenWindows();
        app.Step();
    }
}

TEST_F(AllianceHelpDialogTest, TheHelpPanelOpensInPlaceOfItsButtonAndClosesBack)
{
    auto view = Open();
    ASSERT_TRUE(view);
    auto panel = view->helpContent.Get();
    ASSERT_TRUE(panel);
    // The panel hangs under the dialog's own object, so its local position is relative to the
    // dialog.
    EXPECT_EQ(panel->Object()->ParentPtr(), view->ObjectPtr()) << "a copy under the dialog";
    EXPECT_EQ(panel->Object()->LocalPosition().x, 300);
    EXPECT_EQ(panel->Object()->LocalPosition().y, -190);
    EXPECT_EQ(Text(panel->lbltitle), "dialogs.alliancehelp.title");
    EXPECT_EQ(Text(panel->lblDesc), "alliance.help.helpcontent");
    EXPECT_FALSE(Shown(panel.get()));
    // The panel and its button are shown in turn: opening the panel hides the button, and a click
    // on the mask reverses both.
    view->OnClickHelp();
    EXPECT_TRUE(Shown(panel.get()));
    EXPECT_FALSE(Shown(view->btnHelp));
    panel->OnClickMask();
    EXPECT_FALSE(Shown(panel.get()));
    EXPECT_TRUE(Shown(view->btnHelp));
}

}
