// The switch page against the devserver: the guard for an account that is not bound, each
// service's sign-in and look-up, Google signing out first, and confirming or cancelling
// the found account.
#include "tests/game/player/settings/SettingsFixture.h"
#include "core/time/Settings.h"
#include "game/player/settings/SettingsAccountSwitchView.h"
#include "net/transport/NetIndicatorManager.h"

namespace settingstest {
namespace {

using Lines = std::vector<std::string>;
using Codes = std::vector<int32_t>;

class AccountSwitchPageTest : public SettingsTest {
public:
    std::shared_ptr<SettingsAccountSwitchView> OpenSwitch() { return Open<SettingsAccountSwitchView>(ContentID::SETTINGS_ACCOUNT_SWITCH); }
    static bool Indicator() { return NetIndicatorManager::Instance().IndicatorList.count(std::string(SettingsAccountSwitchView::INDICATOR)) != 0; }
    // A missing alert counts as no guard. The guard's text is two keys joined by a space, which
    // tells it apart from the alert for a found account.
    static bool GuardShown(const std::shared_ptr<ZRClient::AlertVO>& alert)
    {
        return alert && alert->desc == "alert.notice.switchaccount.step1 alert.notice.switchaccount.step1_1";
    }
};

TEST_F(AccountSwitchPageTest, OpeningSendsNothingAndShowsWeChatOnlyInChinese)
{
    struct Case {
        LanguageConstants language;
        bool wechat;
    };
    for (const Case& c : { Case { LanguageConstants::en, false }, Case { LanguageConstants::zh_tw, true } }) {
        LanguageManager::SetCurrentLanguage(c.language);
        // The record is emptied before the page opens, so whatever the page sends on opening would
        // show up in the list.
        server.ClearReceived();
        auto page = OpenSwitch();
        ASSERT_TRUE(page);
        // Finding the marker alone proves that nothing was sent before it, without having to wait
        // for a packet that should not come.
        EXPECT_EQ(Sent(), Codes { MARKER });
        EXPECT_EQ(Title(), "settings.account.switchacount");
        EXPECT_EQ(Text(page->lblGoogle), "settings.account.switch.google");
        EXPECT_EQ(Text(page->lblFacebook), "settings.account.switch.facebook");
        EXPECT_EQ(Text(page->lblTips), "settings.account.switch.tips.variable Account_name=common.googleplus");
        EXPECT_EQ(Shown(page->btnWechat.Get()), c.wechat);
        EXPECT_EQ(Text(page->lblWechat), c.wechat ? "微信账号" : "");
        ZRFrameManager::Instance()->Hide(std::string(WINDOW));
        Settle();
    }
}

TEST_F(AccountSwitchPageTest, TheGuardWarnsAnAccountThatIsNotBoundAndWeChatCountsOnlyInChinese)
{
    struct Case {
        const char* name;
        LanguageConstants language;
        const char *fb, *gg, *wx;
        bool guard;
    };
    // An id counts as bound if it is neither empty nor the text "undefined". The same WeChat id
    // "wx-1" gives a guard in English and none in Chinese.
    const Case cases[] = {
        { "nothing bound", LanguageConstants::en, "", "", "", true },
        { "undefined counts as unbound", LanguageConstants::en, "undefined", "undefined", "", true },
        { "WeChat alone in English", LanguageConstants::en, "", "", "wx-1", true },
        { "WeChat alone in Chinese", LanguageConstants::zh_cn, "", "", "wx-1", false },
        { "Google", LanguageConstants::en, "", "gg-1", "", false },
        { "Facebook", LanguageConstants::ar, "fb-1", "", "", false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LanguageManager::SetCurrentLanguage(c.language);
        auto page = OpenSwitch();
        ASSERT_TRUE(page);
        // The ids are set after the page has opened, so the guard must read them at the click and
        // not keep what it saw on opening.
        AccountProxy::SetFacebookID(c.fb);
        AccountProxy::SetGooglePlusID(c.gg);
        AccountProxy::SetWechatID(c.wx);
        journal->lastShown = {};
        // Google refuses: the switch step shows only as its toast.
        Toasts();
        page->OnClickGoogle();
        EXPECT_EQ(GuardShown(Alert()), c.guard);
        if (c.guard) {
            EXPECT_EQ(Alert()->flag, 6);
            EXPECT_EQ(Alert()->title, "common.notice");
            // Cancelling ends the switch before any sign-in, which is why the toast list stays
            // empty as well.
            EXPECT_EQ(SentBy([&] { Answer(false); }), Codes {}) << "cancel";
            EXPECT_EQ(Toasts(), Lines {});
        } else {
            // Without the guard the click goes straight to the sign-in, and the refusal toast is
            // the proof that it got there.
            EXPECT_EQ(Toasts(), Lines { "toast toaster.account.login.failed | google_games_controller" });
        }
        ZRFrameManager::Instance()->Hide(std::string(WINDOW));
        Settle();
    }
}

TEST_F(AccountSwitchPageTest, EachServiceLooksUpTheAccountOfItsIdAndCancellingChangesNothing)
{
    struct Case {
        const char* name;
        void (SettingsAccountSwitchView::*click)();
        int32_t code;
    };
    const Case cases[] = {
        { "Facebook", &SettingsAccountSwitchView::OnClickFacebook, 13505 },
        { "Google", &SettingsAccountSwitchView::OnClickGoogle, 13507 },
        { "WeChat", &SettingsAccountSwitchView::OnClickWechat, 13513 },
    };
    LanguageManager::SetCurrentLanguage(LanguageConstants::zh_cn);
    // A bound Google id gets past the guard, so each click leads directly to the sign-in.
    AccountProxy::SetGooglePlusID("gg-1001");
    auto page = OpenSwitch();
    ASSERT_TRUE(page);
    // One page serves all three services, so a cancelled switch must also leave it ready for the
    // next one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetServices();
        // All three services can answer in every pass, each with an id of its own, and the clicked
        // handler decides which one is used.
        ZRFB::loginAnswer = [](const std::vector<std::string>&) { return ZRFB::LoginAnswer { {}, "fb-2002" }; };
        ZRGoogle::authenticateAnswer = [] { return std::string("gg-2002"); };
        ZRWX::authenticateAnswer = [] { return std::string("wx-2002"); };
        // Stays false if the sign-out comes before the alert or does not come at all, so both
        // faults would fail the check below.
        bool alertBeforeSignOut = false;
        ZRFB::onLogOut = [&] { alertBeforeSignOut = Alert() != nullptr; };
        // Without this, the alert from the service before would satisfy the sign-out check and the
        // look-up of the alert.
        journal->lastShown = {};
        ASSERT_TRUE(Handled(c.code, [&] { ((*page).*c.click)(); }));
        EXPECT_EQ(boost::json::parse(Body(c.code)).as_object().size(), 3u) << "the service id, t and v";
        auto alert = Alert();
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->desc, "alert.notice.switchaccount.step3 kingdom_id=2 level=12 name=DevKing");
        EXPECT_EQ(alert->alignment, ZRAlert::ALIGN_LEFT);
        if (c.code == 13505) {
            EXPECT_TRUE(alertBeforeSignOut) << "Facebook signs out once the alert shows";
            EXPECT_FALSE(ZRFB::IsLoggedIn());
        }
        Answer(false);
        // One string holds the three service ids, the user id and the device: no Facebook,
        // "gg-1001", no WeChat, 1001 and "dev-device". They are the values from before the click,
        // so the found account has left no trace.
        EXPECT_EQ(StoredIds() + "|" + std::to_string(AccountProxy::UserID()) + "|" + AccountProxy::OrgMobileID(), "|gg-1001||1001|dev-device");
    }
}

TEST_F(AccountSwitchPageTest, ASignInThatSucceedsWithoutAnIdLooksUpNothing)
{
    LanguageManager::SetCurrentLanguage(LanguageConstants::zh_cn);
    // Without a bound id the guard's alert would come up, and the sign-in under test would not
    // start.
    AccountProxy::SetGooglePlusID("gg-1001");
    auto page = OpenSwitch();
    ASSERT_TRUE(page);
    ResetServices();
    // The sign-in stays open until the test calls the callback, so success can be reported with an
    // empty id.
    ZRWX::answerLater = true;
    Toasts();
    std::vector<int32_t> sent = SentBy([&] {
        page->OnClickWechat();
        ZRWX::IsAuthenticated = true;
        ZRWX::WXUserID.clear();
        ZRWX::doWXAccountCallback(true);
    });
    EXPECT_EQ(sent, std::vector<int32_t> {});
    // The empty id is treated like a refused sign-in, and no look-up goes out.
    EXPECT_EQ(Toasts(), (std::vector<std::string> { "toast toaster.account.login.failed | wechat_logo" }));
}

TEST_F(AccountSwitchPageTest, ConfirmingTheFoundAccountStoresItAndRestarts)
{
    AccountProxy::SetGooglePlusID("gg-1001");
    ZRGoogle::authenticateAnswer = [] { return std::string("gg-2002"); };
    auto page = OpenSwitch();
    ASSERT_TRUE(page);
    ASSERT_TRUE(Handled(13507, [&] { page->OnClickGoogle(); }));
    auto alert = Alert();
    ASSERT_TRUE(alert);
    // Set to true so that the restart has something to reset.
    Settings::InitDone = true;
    // Nothing is stored until this call; the test before shows that the found account alone
    // changes nothing.
    alert->confirmCallBack();
    // The ids, the user and the device are all replaced together: "gg-1001" becomes "gg-2002", and
    // the device is now the one of the found account.
    EXPECT_EQ(StoredIds() + "|" + std::to_string(AccountProxy::UserID()) + "|" + AccountProxy::OrgMobileID(), "|gg-2002||2002|other-device");
    EXPECT_FALSE(Settings::InitDone) << "the soft restart";
}

TEST_F(AccountSwitchPageTest, AFailedFacebookLookUpStillSignsOut)
{
    AccountProxy::SetGooglePlusID("gg-1001");
    ZRFB::loginAnswer = [](const std::vector<std::string>&) { return ZRFB::LoginAnswer { {}, "fb-2002" }; };
    int signOuts = 0;
    ZRFB::onLogOut = [&] { ++signOuts; };
    // The look-up fails, so no account is found, and the sign-out must come from the error path.
    server.SetError(13505, 3, "no", 1);
    auto page = OpenSwitch();
    ASSERT_TRUE(page);
    page->OnClickFacebook();
    // The error arrives later, so frames are pumped until the sign-out has happened.
    ASSERT_TRUE(Pump([&] { return signOuts == 1; }));
    EXPECT_FALSE(ZRFB::IsLoggedIn());
}

TEST_F(AccountSwitchPageTest, GoogleSignedInSignsOutWaitsForItThenHalfASecondThenSignsIn)
{
    AccountProxy::SetGooglePlusID("gg-1001");
    // Google starts out signed in, which makes the page sign out before it can ask for another
    // account.
    ZRGoogle::socialID = "gg-1001";
    // The sign-out completes only when the test calls FinishSignOut, so the wait for it can be
    // stretched.
    ZRGoogle::signOutLater = true;
    ZRGoogle::authenticateAnswer = [] { return std::string("gg-2002"); };
    Lines calls;
    ZRGoogle::onCall = [&](const char* what) { calls.emplace_back(what); };
    auto page = OpenSwitch();
    ASSERT_TRUE(page);
    page->OnClickGoogle();
    EXPECT_TRUE(Indicator());
    // A full second is longer than the half-second pause, so a page that counted the pause from
    // the click would have signed in by now.
    Advance(1.0, 0.1);
    EXPECT_EQ(calls, Lines { "sign out" }) << "Google still reports signed in";
    ZRGoogle::FinishSignOut();
    // The pause runs from the finished sign-out: 0.4 seconds are still within it, and the 0.2
    // seconds added below bring it to 0.6, past the half second.
    Advance(0.4, 0.1);
    EXPECT_EQ(calls, Lines { "sign out" }) << "within the half second";
    // The sign-in and its look-up must both follow from this last stretch of time, since nothing
    // is clicked again.
    ASSERT_TRUE(Handled(13507, [&] { Advance(0.2, 0.1); }));
    EXPECT_EQ(calls, (Lines { "sign out", "sign in" }));
    EXPECT_FALSE(Indicator());
}

TEST_F(AccountSwitchPageTest, TheGoogleIndicatorGoesTwoSecondsLaterAndTheWaitEndsWithThePage)
{
    AccountProxy::SetGooglePlusID("gg-1001");
    ZRGoogle::socialID = "gg-1001";
    ZRGoogle::signOutLater = true;
    Lines calls;
    ZRGoogle::onCall = [&](const char* what) { calls.emplace_back(what); };
    auto page = OpenSwitch();
    ASSERT_TRUE(page);
    page->OnClickGoogle();
    // At 1.9 seconds the indicator is still up, and at 2.1 it is gone although the sign-out has
    // not finished. It goes by time here, not by the service's answer.
    Advance(1.9, 0.1);
    EXPECT_TRUE(Indicator());
    Advance(0.2, 0.1);
    EXPECT_FALSE(Indicator());
    // The page is closed while it still waits for the sign-out.
    ZRFrameManager::Instance()->Hide(std::string(WINDOW));
    Settle();
    ZRGoogle::FinishSignOut();
    // A second is more than the half-second pause, so a wait that had outlived the page would have
    // added a "sign in" to the list.
    Advance(1.0, 0.1);
    EXPECT_EQ(calls, Lines { "sign out" });
}

}
}
