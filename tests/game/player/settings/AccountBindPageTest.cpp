// The bind page against the devserver: its rows by the stored ids, the three services'
// binding roads with sign-ins that work or fail, unbinding, and a reply after the page
// closed.
#include "tests/game/player/settings/SettingsFixture.h"
#include "engine/ui/UISprite.h"
#include "game/player/settings/SettingsAccountBindView.h"
#include "net/transport/NetIndicatorManager.h"
#include "tests/support/LogCapture.h"

namespace settingstest {
namespace {

using Lines = std::vector<std::string>;

class AccountBindPageTest : public SettingsTest {
public:
    std::shared_ptr<SettingsAccountBindView> OpenBind() { return Open<SettingsAccountBindView>(ContentID::SETTINGS_ACCOUNT_BIND); }
    // Sums a row up in one string that can be compared at once: an enabled button alone gives
    // "bind", while a disabled one with both marks gives "greyed tick unbind". Each test covers
    // button, tick and unbind mark together.
    static std::string Row(const engine::Weak<engine::UIButton>& bind, const engine::Weak<engine::SceneObject>& tick,
        const engine::Weak<engine::SceneObject>& unbind)
    {
        return std::string(Enabled(bind.Get()) ? "bind" : "greyed") + (Shown(tick.Get()) ? " tick" : "") + (Shown(unbind.Get()) ? " unbind" : "");
    }
    // The indicator counts as shown while the manager's list holds an entry under the page's own
    // key.
    static bool Indicator() { return NetIndicatorManager::Instance().IndicatorList.count(std::string(SettingsAccountBindView::INDICATOR)) != 0; }
    // Counts the packets of one code in the server's current record, so the result depends on when
    // that record was last cleared.
    int Received(int32_t code) const
    {
        int n = 0;
        for (const auto& r : server.ReceivedPackets())
            n += r.cmd == code ? 1 : 0;
        return n;
    }
};

TEST_F(AccountBindPageTest, OpeningAsksForTheBoundIdsAndShowsTheRowsByThem)
{
    auto page = OpenBind();
    ASSERT_TRUE(page);
    EXPECT_EQ(Title(), "settings.account.bindaccount");
    EXPECT_EQ(Received(13503), 1);
    EXPECT_FALSE(page->lblGameCenter.Get()->Object()->Parent()->ActiveSelf()) << "the Game Center row is hidden";
    auto gc = page->btnGoogle.Get()->Object()->Find("gc")->GetComponent<engine::UISprite>();
    EXPECT_EQ(gc->SpriteName(), "google_games_controller");
    EXPECT_EQ(gc->Width(), 55);
    EXPECT_EQ(gc->Height(), 40);
    EXPECT_EQ(Text(page->lblTips), "settings.account.tips.variable Account_name=common.googleplus");
    EXPECT_EQ(Text(page->lblUnbindFacebook), "settings.account.unbind.all Account_name=common.googleplus");
    // The devserver's account is bound to Google only.
    EXPECT_EQ(StoredIds(), "|gg-1001|");
    EXPECT_EQ(Text(page->lblGoogle), "settings.account.bind.google");
    // The stored Google id greys the button and shows both marks, while Facebook, with no id,
    // stays open for binding.
    EXPECT_EQ(Row(page->btnGoogle, page->bindGoodleTick, page->btnUnbindGoogle), "greyed tick unbind");
    EXPECT_EQ(Row(page->btnFacebook, page->bindFacebookTick, page->btnUnbindFacebook), "bind");
}

TEST_F(AccountBindPageTest, WeChatHasARowOnlyInChinese)
{
    struct Case {
        LanguageConstants language;
        bool shown;
        const char* label;
    };
    const Case cases[] = { { LanguageConstants::en, false, "" }, { LanguageConstants::fr, false, "" }, { LanguageConstants::zh_cn, true, "绑定微信" },
        { LanguageConstants::zh_tw, true, "绑定微信" } };
    // The page is hidden and settled at the end of each pass, so the next language is set with no
    // page open.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(LanguageManager::Code(c.language)));
        LanguageManager::SetCurrentLanguage(c.language);
        auto page = OpenBind();
        ASSERT_TRUE(page);
        EXPECT_EQ(Shown(page->btnWechat.Get()), c.shown);
        // Where the row is hidden the label is expected to be empty as well.
        EXPECT_EQ(Text(page->lblWechat), c.label);
        ZRFrameManager::Instance()->Hide(std::string(WINDOW));
        Settle();
    }
}

TEST_F(AccountBindPageTest, EachServiceBindsThroughItsSignInAndToastsWithItsIcon)
{
    struct Case {
        const char* name;
        // A pointer to the click handler lets one loop drive all three services through the same
        // steps.
        void (SettingsAccountBindView::*click)();
        bool signedIn;
        std::vector<int32_t> sent;
        Lines toasts;
        const char* stored;
    };
    const Case cases[] = {
        { "Google", &SettingsAccountBindView::OnClickGoogle, true, { 13506 }, { "toast toaster.account.bind.success | google_games_controller" },
            "|gg-1001|" },
        { "Google refused", &SettingsAccountBindView::OnClickGoogle, false, {}, { "toast toaster.account.login.failed | google_games_controller" },
            "||" },
        { "Facebook", &SettingsAccountBindView::OnClickFacebook, true, { 13504 }, { "toast toaster.account.bind.success | facebook_logo" },
            "fb-1001|gg-1001|" },
        { "Facebook refused", &SettingsAccountBindView::OnClickFacebook, false, {}, { "toast toaster.account.login.failed | facebook_logo" }, "||" },
        { "WeChat", &SettingsAccountBindView::OnClickWechat, true, { 13512 }, { "toast toaster.account.bind.success | wechat_logo" },
            "|gg-1001|wx-1001" },
        { "WeChat refused", &SettingsAccountBindView::OnClickWechat, false, {}, { "toast toaster.account.login.failed | wechat_logo" }, "||" },
    };
    LanguageManager::SetCurrentLanguage(LanguageConstants::zh_cn);
    // All ids are empty in this look-up, so every pass starts with unbound rows. With the
    // devserver's usual Google binding, a click on Google would ask about unbinding instead.
    server.SetReply(13503, R"({"account":{"id":1001,"facebook_id":"","google_id":"","wechat_id":""}})");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetServices();
        // An empty id stands for a refused sign-in. The same id is given to all three services, as
        // each case clicks just one of them.
        const std::string id = c.signedIn ? "svc-7" : "";
        ZRGoogle::authenticateAnswer = [id] { return id; };
        ZRWX::authenticateAnswer = [id] { return id; };
        ZRFB::loginAnswer = [id](const std::vector<std::string>& permissions) {
            // The expectations inside the fakes check what the page asks of Facebook, and they run
            // only if the page gets as far as that call.
            EXPECT_EQ(permissions, (std::vector<std::string> { "public_profile", "email" }));
            return ZRFB::LoginAnswer { {}, id };
        };
        ZRFB::apiAnswer = [](const std::string& query, ZRFB::HttpMethod) {
            EXPECT_EQ(query, "/me?fields=email,id");
            ZRFB::FBResult r;
            r.ResultDictionary = { { "email", "me@example.org" }, { "id", "fb-me" } };
            return r;
        };
        auto page = OpenBind();
        ASSERT_TRUE(page);
        // Empties the toast list, so that the comparison below sees just what this click caused.
        Toasts();
        std::vector<int32_t> sent = SentBy([&] { ((*page).*c.click)(); });
        // The bind reply comes after the marker's.
        Settle();
        EXPECT_EQ(sent, c.sent);
        EXPECT_EQ(Toasts(), c.toasts);
        // The sign-in gave "svc-7" but the stored ids are those of the devserver's reply, such as
        // "|gg-1001|" for Google. So a bind stores what the server answers, not what the service
        // returned. A refused sign-in leaves "||" from the look-up.
        EXPECT_EQ(StoredIds(), c.stored);
        EXPECT_FALSE(Indicator());
        EXPECT_FALSE(ZRFB::IsLoggedIn()) << "Facebook is signed out before its bind is sent";
        ZRFrameManager::Instance()->Hide(std::string(WINDOW));
        Settle();
    }
}

TEST_F(AccountBindPageTest, ASignInThatSucceedsWithoutAnIdBindsNothing)
{
    // Chinese is needed here because WeChat has no row in the other languages tested.
    LanguageManager::SetCurrentLanguage(LanguageConstants::zh_cn);
    ResetServices();
    // The fake leaves the answer open, so the test can set the service's state itself and then
    // call the callback.
    ZRWX::answerLater = true;
    auto page = OpenBind();
    ASSERT_TRUE(page);
    Toasts();
    // The native bridge reports success, but gave no account.
    std::vector<int32_t> sent = SentBy([&] {
        page->OnClickWechat();
        // The flag and the callback both say success while the id is empty, which separates a
        // check of the id from a check of the result.
        ZRWX::IsAuthenticated = true;
        ZRWX::WXUserID.clear();
        ZRWX::doWXAccountCallback(true);
    });
    Settle();
    EXPECT_EQ(sent, std::vector<int32_t> {});
    // The player sees the same toast as for a refused sign-in.
    EXPECT_EQ(Toasts(), (Lines { "toast toaster.account.login.failed | wechat_logo" }));
}

TEST_F(AccountBindPageTest, TheFacebookBindSendsTheProfileAfterSigningOut)
{
    ZRFB::loginAnswer = [](const std::vector<std::string>&) { return ZRFB::LoginAnswer { {}, "fb-77" }; };
    ZRFB::apiAnswer = [](const std::string&, ZRFB::HttpMethod) {
        ZRFB::FBResult r;
        // The profile has no email, to show that the field is still sent, as an empty string.
        r.ResultDictionary = { { "id", "fb-77" } };
        return r;
    };
    // Starts at -1 so that a sign-out hook that did not run cannot pass for a count of 0.
    int sentBeforeSignOut = -1;
    // The hook counts the bind packets at the moment of signing out; 0 means that none had reached
    // the server by then.
    ZRFB::onLogOut = [&] { sentBeforeSignOut = Received(13504); };
    auto page = OpenBind();
    ASSERT_TRUE(page);
    ASSERT_TRUE(Handled(13504, [&] { page->OnClickFacebook(); }));
    EXPECT_EQ(sentBeforeSignOut, 0);
    const auto body = boost::json::parse(Body(13504)).as_object();
    std::vector<std::string> keys;
    for (const auto& [key, value] : body)
        keys.emplace_back(key);
    // Boost.JSON objects iterate in insertion order, so this checks the order of the fields as
    // well as their names. The profile's fields come last.
    EXPECT_EQ(keys, (std::vector<std::string> { "user_id", "fb_id", "t", "v", "email", "id" }));
    EXPECT_EQ(body.at("fb_id").as_string(), "fb-77");
    EXPECT_EQ(body.at("email").as_string(), "") << "absent in the profile";
    EXPECT_EQ(body.at("id").as_string(), "fb-77");
}

TEST_F(AccountBindPageTest, AFailedProfileQueryEndsTheBindSilently)
{
    // The capture starts before the page opens, so the line logged during the bind is caught.
    LogCapture log;
    ZRFB::loginAnswer = [](const std::vector<std::string>&) { return ZRFB::LoginAnswer { {}, "fb-77" }; };
    ZRFB::apiAnswer = [](const std::string&, ZRFB::HttpMethod) {
        ZRFB::FBResult r;
        // Sign-in succeeds and just the profile query fails, so the bind stops between the two
        // steps.
        r.Error = "denied";
        return r;
    };
    auto page = OpenBind();
    ASSERT_TRUE(page);
    Toasts();
    EXPECT_EQ(SentBy([&] { page->OnClickFacebook(); }), std::vector<int32_t> {});
    // Unlike a refused sign-in, a failed query shows no toast; the log line is the one trace it
    // leaves.
    EXPECT_EQ(Toasts(), Lines {});
    EXPECT_FALSE(Indicator());
    EXPECT_EQ(log.Count("-----fields: denied"), 1);
}

TEST_F(AccountBindPageTest, TheIndicatorShowsOnTheAnchorWhileFacebookSignsIn)
{
    bool shownDuring = false;
    ZRFB::loginAnswer = [&](const std::vector<std::string>&) {
        // The state is sampled inside the login call, since the fake answers at once and the
        // indicator is gone again when the click returns.
        shownDuring = Indicator();
        // An answer without an id ends the bind here, which must also remove the indicator.
        return ZRFB::LoginAnswer {};
    };
    auto page = OpenBind();
    ASSERT_TRUE(page);
    page->OnClickFacebook();
    EXPECT_TRUE(shownDuring);
    EXPECT_FALSE(Indicator());
}

TEST_F(AccountBindPageTest, UnbindingAsksThenSendsTheKeyWithTheIdSignedAndGivesTheRowBack)
{
    auto page = OpenBind();
    ASSERT_TRUE(page);
    Toasts();
    // Cancel sends nothing.
    page->OnClickGoogle();
    auto alert = Alert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->desc, "alert.notice.settings.unbind");
    EXPECT_EQ(alert->title, "common.notice");
    EXPECT_EQ(alert->level, ZRClient::ALERT_LEVEL::NOTICE);
    EXPECT_EQ(alert->flag, 6);
    EXPECT_EQ(alert->confirmLabel, "common.confirm");
    EXPECT_EQ(alert->cancelLabel, "common.cancel");
    EXPECT_EQ(alert->alignment, ZRAlert::ALIGN_CENTER);
    EXPECT_EQ(SentBy([&] { Answer(false); }), std::vector<int32_t> {});

    // The cancelled alert is used up, so a second click is needed to get one that can be
    // confirmed.
    page->OnClickGoogle();
    EXPECT_EQ(SentBy([&] { Answer(true); }), std::vector<int32_t> { 13509 });
    Settle();
    // The request names the service by a key, "gg_id" for Google.
    EXPECT_EQ(boost::json::parse(Body(13509)).as_object().at("type").as_string(), "gg_id");
    EXPECT_EQ(Toasts(), Lines { "toast toaster.account.unbind.success | google_games_controller" });
    EXPECT_EQ(StoredIds(), "||");
    EXPECT_EQ(Row(page->btnGoogle, page->bindGoodleTick, page->btnUnbindGoogle), "bind");
    // Opening the page sent a 13503 of its own, so a count of 0 shows that the record was started
    // anew since then and that the unbind added no look-up.
    EXPECT_EQ(Received(13503), 0) << "the row comes from the reply, not from a new look-up";
}

TEST_F(AccountBindPageTest, AReplyAfterThePageClosedStillStoresTheIds)
{
    // With no ids bound, the click starts a bind rather than the unbinding alert.
    server.SetReply(13503, R"({"account":{"id":1001,"facebook_id":"","google_id":"","wechat_id":""}})");
    ZRGoogle::authenticateAnswer = [] { return std::string("gg-9"); };
    auto page = OpenBind();
    ASSERT_TRUE(page);
    Toasts();
    // Holding the reply back guarantees that the page is closed before it arrives.
    server.HoldReplies(13506);
    page->OnClickGoogle();
    Settle();
    ZRFrameManager::Instance()->Hide(std::string(WINDOW));
    Settle();
    server.ReleaseHeld();
    Settle();
    // The id is the one in the late reply, not the "gg-9" of the sign-in, so storing it does not
    // depend on the page being open.
    EXPECT_EQ(StoredIds(), "|gg-1001|");
    EXPECT_EQ(Toasts(), Lines { "toast toaster.account.bind.success | google_games_controller" });
}

}
}
