// The account page against the devserver: who the player is, the bound state by language
// direction, and the new game for a bound and an unbound account with the button's states.
#include "tests/game/player/settings/SettingsFixture.h"
#include "core/records/ZRGameVO.h"
#include "core/storage/ZRPrefs.h"
#include "core/time/Settings.h"
#include "game/player/settings/SettingsAccountBindView.h"
#include "game/player/settings/SettingsAccountView.h"
#include "tests/support/OutsideTexts.h"

namespace settingstest {
namespace {

using Codes = std::vector<int32_t>;

// A look-up reply for the usual player with no service bound. Tests that need the unbound state
// set it before opening the page, because the state label is filled from this reply.
constexpr const char* UNBOUND = R"({"account":{"id":1001,"facebook_id":"","google_id":"","wechat_id":""}})";

class AccountPageTest : public SettingsTest {
public:
    // The kingdom ids and the new game flag outlive a test, so they are reset here before the base
    // class tears down.
    void TearDown() override
    {
        ZRGameVO::kid = ZRGameVO::CurrentKid = 1;
        ZRPrefs::SetNewGameFlag(0);
        SettingsTest::TearDown();
    }
    std::shared_ptr<SettingsAccountView> OpenAccount() { return Open<SettingsAccountView>(ContentID::SETTINGS_ACCOUNT); }
    // The page offers the label, and the button is found by walking up from it to the nearest
    // parent that has one.
    std::shared_ptr<engine::UIButton> NewGameButton(const SettingsAccountView& page) const
    {
        return page.lblNewGame.Get()->Object()->GetComponentInParent<engine::UIButton>();
    }
};

TEST_F(AccountPageTest, OpeningShowsThePlayerAndTheStateOnceTheBoundIdsCame)
{
    // A value other than the 1 that TearDown restores, so "svr_id=7" in the label can only come
    // from this field.
    ZRGameVO::kid = 7;
    auto page = OpenAccount();
    ASSERT_TRUE(page);
    EXPECT_EQ(Title(), "settings.ui.account");
    EXPECT_EQ(Text(page->lblPlayerName), "setting.account.playerinfo name=DevLord svr_id=7");
    EXPECT_EQ(Text(page->lblCastleLevel), "setting.account.castleinfo level=5");
    EXPECT_EQ(Text(page->lblTips), "settings.account.tips.variable Account_name=common.googleplus");
    EXPECT_EQ(Text(page->lblSwitchAccount), "settings.account.switchacount");
    EXPECT_EQ(Text(page->lblBindAccount), "settings.account.bindaccount");
    EXPECT_EQ(Text(page->lblNewGame), "settings.account.newgame");
    // The body is compared whole, so an added field would fail the test too.
    EXPECT_EQ(Body(13503), R"({"user_id":1001})");
    EXPECT_EQ(Text(page->lblState), "[2A5E2F]settings.account.bind.success") << "the devserver's account is bound to Google";
}

TEST_F(AccountPageTest, ThePlayersOwnNamePrintsAsTyped)
{
    for (const std::string& typed : testsupport::OUTSIDE_TEXTS) {
        SCOPED_TRACE(typed);
        // The name is changed before the page opens, as each pass reads the label straight after
        // opening.
        player->playerVO->name = typed;
        auto page = OpenAccount();
        ASSERT_TRUE(page);
        // The text on both sides of the name is part of the search, so a name cut short or with
        // something added at its end would not match.
        EXPECT_TRUE(testsupport::PrintsAsTyped(*page->lblPlayerName.Get(), "name=" + typed + " svr_id")) << Text(page->lblPlayerName);
        ZRFrameManager::Instance()->Hide(std::string(WINDOW));
        Settle();
    }
}

TEST_F(AccountPageTest, TheStateReadsByBindingAndTheColourCodeFollowsTheTextRightToLeft)
{
    struct Case {
        bool bound;
        bool rtl;
        const char* text;
    };
    // Left to right the colour code stands in front of the text, and right to left it stands
    // behind it. The colour itself depends on the binding alone.
    const Case cases[] = {
        { true, false, "[2A5E2F]settings.account.bind.success" },
        { false, false, "[9D1E0C]settings.account.unbind" },
        { true, true, "settings.account.bind.success[2A5E2F]" },
        { false, true, "settings.account.unbind[9D1E0C]" },
    };
    // The four combinations are checked on the static function first; the loop below then shows
    // that the page passes the right direction for Arabic and Persian.
    for (const Case& c : cases)
        EXPECT_EQ(SettingsAccountView::StateText(c.bound, c.rtl), c.text);
    for (auto language : { LanguageConstants::ar, LanguageConstants::fa }) {
        LanguageManager::SetCurrentLanguage(language);
        server.SetReply(13503, UNBOUND);
        auto page = OpenAccount();
        ASSERT_TRUE(page);
        EXPECT_EQ(Text(page->lblState), "settings.account.unbind[9D1E0C]");
        ZRFrameManager::Instance()->Hide(std::string(WINDOW));
        Settle();
    }
}

TEST_F(AccountPageTest, TheButtonsOpenTheBindAndSwitchPagesInTheSameWindow)
{
    auto page = OpenAccount();
    ASSERT_TRUE(page);
    page->OnClickBindAccount();
    Settle();
    EXPECT_EQ(Window()->CurrentContentId(), "settings_account_bind");
    // Going back returns to the account page, so the second button is also tried from there.
    Window()->BackWindow();
    Settle();
    page->OnClickSwitchAccount();
    Settle();
    EXPECT_EQ(Window()->CurrentContentId(), "settings_account_switch");
}

TEST_F(AccountPageTest, ANewGameAsksByTheBoundStateAndTheButtonComesBackUnlessTheGameRestarts)
{
    struct Case {
        const char* name;
        bool bound;
        bool confirm;
        const char* text;
        const char* confirmLabel;
        Codes sent;
        const char* page;
        // The state expected once the answer has run. It is true in each case here, since none of
        // them restarts the game; the confirmed new game of a bound account has its own test.
        bool enabledAfter;
    };
    // Confirming while unbound leads to the bind page, and the 13503 in the first case is the
    // look-up which that page sends on opening. Both cancelled cases send nothing and stay on the
    // account page.
    const Case cases[] = {
        { "unbound, confirm", false, true, "settings.account.newgame.unbind.notice", "settings.account.bindaccount", { 13503 }, "settings_account_bind", true },
        { "unbound, cancel", false, false, "settings.account.newgame.unbind.notice", "settings.account.bindaccount", {}, "settings_account", true },
        { "bound, cancel", true, false, "settings.account.newgame.bind.notice", "common.restart", {}, "settings_account", true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One bound service is enough for the account to count as bound, here Facebook alone.
        server.SetReply(13503, c.bound ? R"({"account":{"id":1001,"facebook_id":"fb-1","google_id":"","wechat_id":""}})" : UNBOUND);
        auto page = OpenAccount();
        ASSERT_TRUE(page);
        // Clears the last window shown, so an alert left from the pass before cannot be mistaken
        // for the one this click opens.
        journal->lastShown = {};
        page->OnClickNewGame();
        EXPECT_FALSE(Enabled(NewGameButton(*page))) << "disabled at once";
        auto alert = Alert();
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->desc, c.text);
        EXPECT_EQ(alert->confirmLabel, c.confirmLabel);
        EXPECT_EQ(alert->cancelLabel, "common.cancel");
        EXPECT_EQ(alert->title, "common.notice");
        EXPECT_EQ(alert->flag, 6);
        EXPECT_EQ(alert->alignment, ZRAlert::ALIGN_CENTER);
        // Answered without closing the alert's window: the answer itself gives the button back.
        journal->lastShown = {};
        // The callbacks are called directly, so a button that is enabled again cannot be the work
        // of the alert's closing.
        const Codes sent = SentBy([&] { c.confirm ? alert->confirmCallBack() : alert->cancelCallback(); });
        EXPECT_EQ(sent, c.sent);
        EXPECT_EQ(Enabled(NewGameButton(*page)), c.enabledAfter);
        EXPECT_EQ(Window()->CurrentContentId(), c.page);
        // The alert is still open, as the callbacks were called without it, so it is hidden by
        // hand before the next pass.
        ZRFrameManager::Instance()->Hide(std::string(WindowID::ALERT));
        ZRFrameManager::Instance()->Hide(std::string(WINDOW));
        Settle();
    }
}

TEST_F(AccountPageTest, ABoundNewGameSendsTheDeviceForgetsTheAccountAndRestarts)
{
    auto page = OpenAccount();
    ASSERT_TRUE(page);
    // No reply is set here, so the devserver's own account applies, which is bound to Google and
    // gets the restart alert.
    page->OnClickNewGame();
    auto alert = Alert();
    ASSERT_TRUE(alert);
    // Set to true first, so that finding it false at the end shows that the restart has reset it.
    Settings::InitDone = true;
    ASSERT_TRUE(Handled(13508, [&] { alert->confirmCallBack(); }));
    EXPECT_EQ(Body(13508), R"({"mid":")" + AccountProxy::MobileID() + R"("})");
    // The user id is 1001 while logged in; 0 together with the empty ids means that the account is
    // forgotten on this device.
    EXPECT_EQ(AccountProxy::UserID(), 0);
    EXPECT_EQ(StoredIds(), "||");
    EXPECT_EQ(ZRPrefs::GetNewGameFlag(), 1);
    EXPECT_FALSE(Settings::InitDone);
}

TEST_F(AccountPageTest, AFailedNewGameGivesTheButtonBackAndAnyClosedAlertDoesToo)
{
    auto page = OpenAccount();
    ASSERT_TRUE(page);
    // The error is in place before the click, so the confirmed new game is the request that fails.
    server.SetError(13508, 3, "no", 1);
    page->OnClickNewGame();
    auto alert = Alert();
    ASSERT_TRUE(alert);
    alert->confirmCallBack();
    // The answer alone does not enable the button here: it stays disabled while the request is
    // under way, and the failed reply brings it back.
    EXPECT_FALSE(Enabled(NewGameButton(*page)));
    ASSERT_TRUE(Pump([&] { return Enabled(NewGameButton(*page)); }));
    EXPECT_EQ(AccountProxy::UserID(), 1001) << "nothing cleared";

    page->OnClickNewGame();
    EXPECT_FALSE(Enabled(NewGameButton(*page)));
    // Hides the alert without choosing an answer, so neither callback is called by the test and
    // the closing itself must enable the button.
    ZRFrameManager::Instance()->Hide(std::string(WindowID::ALERT));
    Settle();
    EXPECT_TRUE(Enabled(NewGameButton(*page)));
}

}
}
