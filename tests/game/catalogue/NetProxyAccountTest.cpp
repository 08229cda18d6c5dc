// The account binding, switching, unbinding and new-game requests through the devserver.
#include "tests/game/catalogue/AllianceCatalogueFixture.h"
#include "core/records/ZRGameVO.h"
#include "core/storage/ZRPrefs.h"
#include "core/text/Digest.h"
#include "core/time/Settings.h"
#include "engine/Application.h"
#include "game/catalogue/SigningKey.h"
#include "platform/native/ZRGoogle.h"
#include "ui/alert/AlertVO.h"
#include "ui/alert/ZRAlert.h"
#include <boost/json.hpp>
#include <cstdlib>

namespace cataloguetest {
namespace {

using Lines = std::vector<std::string>;

// Gives the account model known old values, sends requests through the proxy and compares the
// signed body and the stored ids afterwards. Signing needs the key in the environment, so it is
// set before the base SetUp and removed after the base TearDown.
class NetProxyAccountTest : public AllianceCatalogueTest {
public:
    void SetUp() override
    {
        ::setenv(std::string(SigningKey::ENVIRONMENT).c_str(), "test1234", 1);
        SigningKey::Reset();
        AllianceCatalogueTest::SetUp();
        player->UserId = 1001;
        // The "-old" values occur in none of the expected replies, so an id left alone can be told
        // from one that was overwritten.
        AccountProxy::SetFacebookID("fb-old");
        AccountProxy::SetGooglePlusID("gg-old");
        AccountProxy::SetWechatID("wx-old");
        AccountProxy::SetUserID(1001);
        AccountProxy::SetOrgMobileID("dev-device");
    }
    void TearDown() override
    {
        // A new game forgets the kingdoms too; the other tables start in kingdom 1.
        ZRGameVO::kid = ZRGameVO::CurrentKid = 1;
        // The flag is kept in the preferences, outside the models, so it is set back here by hand.
        ZRPrefs::SetNewGameFlag(0);
        AllianceCatalogueTest::TearDown();
        ::unsetenv(std::string(SigningKey::ENVIRONMENT).c_str());
        SigningKey::Reset();
    }
    // The digest as the servers check it: the fields joined, then the key.
    static std::string Digest(const std::string& joined) { return Utils::Md5Sum(joined + "test1234"); }
    // One string for the five values, in the order Facebook, Google, WeChat, user, device. An
    // empty id leaves its bars side by side: "|||0|" means that all is forgotten.
    static std::string Stored()
    {
        return AccountProxy::FacebookID() + "|" + AccountProxy::GooglePlusID() + "|" + AccountProxy::WechatID() + "|" + std::to_string(AccountProxy::UserID())
            + "|" + AccountProxy::OrgMobileID();
    }
    // A Boost.JSON object keeps its members in the order of the text, which lets the first test
    // compare the order of the keys.
    static boost::json::object Sent(const std::string& body) { return boost::json::parse(body).as_object(); }
};

TEST_F(NetProxyAccountTest, TheBindsAndLookUpsSendTheSignedArgumentsInTheirOrder)
{
    struct Case {
        const char* name;
        int32_t code;
        std::function<void(NetProxy&)> call;
        std::vector<std::string> keys;
        // The text that stands before the time in the digest. Binds sign the user id first; the
        // look-ups have nothing in front, as the service id is empty here.
        std::string signedOver;
    };
    const Case cases[] = {
        { "bind Google", 13506, [](auto& n) { n.OnBindGoogle(); }, { "user_id", "gg_id", "t", "v" }, "1001" },
        { "bind WeChat", 13512, [](auto& n) { n.OnBindWX(); }, { "user_id", "wx_id", "t", "v" }, "1001" },
        { "Google's account", 13507, [](auto& n) { n.OnGetOtherGPInfo(); }, { "gg_id", "t", "v" }, "" },
        { "WeChat's account", 13513, [](auto& n) { n.OnGetOtherWXInfo(); }, { "wx_id", "t", "v" }, "" },
        { "Facebook's account", 13505, [](auto& n) { n.OnGetOtherFBInfo(); }, { "fb_id", "t", "v" }, "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Handled(c.code, [&] { c.call(net); }));
        const auto body = Sent(Body(c.code));
        std::vector<std::string> keys;
        for (const auto& [key, value] : body)
            keys.emplace_back(key);
        EXPECT_EQ(keys, c.keys);
        // The time is taken from the body and not from the clock, so a change of second cannot
        // upset the comparison. With "1001" and t 50 the digest is made over "100150test1234".
        const std::string t = std::to_string(body.at("t").as_int64());
        EXPECT_EQ(body.at("v").as_string(), Digest(c.signedOver + t)) << "the service id is empty when not signed in";
    }
}

TEST_F(NetProxyAccountTest, TheFacebookBindSendsTheCallersMapAsItIsAndTheRepliesStoreTheBoundIds)
{
    auto args = AccountProxy::BindFBArgs();
    args["email"] = "dev@example.org";
    args["id"] = "fb-1001";
    int calls = 0;
    ASSERT_TRUE(Handled(13504, [&] { net.OnBindFacebook(args, [&] { ++calls; }); }));
    EXPECT_EQ(Sent(Body(13504)), args);
    // The reply replaces the ids as a set: WeChat had "wx-old" and is empty now, though the
    // request was about Facebook.
    EXPECT_EQ(Stored(), "fb-1001|gg-1001||1001|dev-device");
    EXPECT_EQ(calls, 1);

    ASSERT_TRUE(Handled(13503, [&] { net.OnGetAccountInfo([&] { ++calls; }); }));
    EXPECT_EQ(Body(13503), R"({"user_id":1001})");
    // The account reply brings no Facebook id, and that empties the one bound a moment ago.
    EXPECT_EQ(Stored(), "|gg-1001||1001|dev-device");
    EXPECT_EQ(calls, 2);
}

TEST_F(NetProxyAccountTest, CancellingTheSwitchChangesNothingConfirmingStoresTheOtherAccountThenRestarts)
{
    int calls = 0;
    ASSERT_TRUE(Handled(13505, [&] { net.OnGetOtherFBInfo([&] { ++calls; }); }));
    EXPECT_EQ(calls, 1) << "after the alert";
    auto alert = Alert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->desc, "alert.notice.switchaccount.step3 kingdom_id=2 level=12 name=DevKing");
    EXPECT_EQ(alert->title, "common.notice");
    EXPECT_EQ(alert->level, ZRClient::ALERT_LEVEL::NOTICE);
    EXPECT_EQ(alert->flag, 6);
    EXPECT_EQ(alert->confirmLabel, "common.confirm");
    EXPECT_EQ(alert->cancelLabel, "common.cancel");
    EXPECT_EQ(alert->alignment, ZRAlert::ALIGN_LEFT);
    // Cancel and confirm are called on the same alert, one after the other, so the check in
    // between shows that the reply alone stored nothing.
    alert->cancelCallback();
    EXPECT_EQ(Stored(), "fb-old|gg-old|wx-old|1001|dev-device");

    // Set to true first, so that false after confirming can come from the restart alone.
    Settings::InitDone = true;
    alert->confirmCallBack();
    // The Google and WeChat ids of the old account are emptied and not carried over to the other
    // one.
    EXPECT_EQ(Stored(), "fb-2002|||2002|other-device");
    EXPECT_FALSE(Settings::InitDone) << "the soft restart";
}

TEST_F(NetProxyAccountTest, TheLookUpsCallbackIsItsErrorCallbackToo)
{
    int calls = 0;
    server.SetError(13505, 3, "no", 1);
    net.OnGetOtherFBInfo([&] { ++calls; });
    // Waits on the counter itself, since an error reply has to run the one callback that was
    // passed.
    ASSERT_TRUE(Pump([&] { return calls == 1; }));
}

TEST_F(NetProxyAccountTest, AnUnbindSendsTypeTAndVTheIdOnlySignedAndANullReplyStillCallsBack)
{
    int calls = 0;
    ASSERT_TRUE(Handled(13509, [&] { net.OnUnbindAccount("gg_id", "gg-1001", [&] { ++calls; }); }));
    const auto first = Sent(Body(13509));
    // Three members and no more: the id goes into the digest but is not sent as a key of its own.
    EXPECT_EQ(first.size(), 3u);
    EXPECT_EQ(first.at("type").as_string(), "gg_id");
    const std::string t = std::to_string(first.at("t").as_int64());
    EXPECT_EQ(first.at("v").as_string(), Digest("gg-1001" + t));
    // All three service ids are empty after the reply, not just the Google id named in the
    // request.
    EXPECT_EQ(Stored(), "|||1001|dev-device");

    // The first unbind emptied this id. It is filled again so that a null reply touching the model
    // would be noticed.
    AccountProxy::SetFacebookID("fb-old");
    server.SetReply(13509, "null");
    ASSERT_TRUE(Handled(13509, [&] { net.OnUnbindAccount("fb_id", "fb-old", [&] { ++calls; }); }));
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(AccountProxy::FacebookID(), "fb-old");
    const auto second = Sent(Body(13509));
    // With equal times, the different digests below can come from nothing but the id.
    EXPECT_EQ(second.at("t"), first.at("t")) << "the same second";
    EXPECT_NE(second.at("v"), first.at("v")) << "another id hashed";
}

// Whether the account model is registered when the new game's reply comes.
class NetProxyNewGameTest : public NetProxyAccountTest, public ::testing::WithParamInterface<bool> { };

TEST_P(NetProxyNewGameTest, ANewGameForgetsTheAccountSetsTheFlagThenRestarts)
{
    // In the second run the model is gone before the request is sent. The stored values are still
    // read through AccountProxy's static functions, and the expectations are the same for both
    // runs.
    if (!GetParam()) {
        ZR::MVC::Facade::Instance().RemoveProxy(AccountProxy::NAME);
        ASSERT_FALSE(AccountProxy::Instance());
    }
    AccountProxy::LOGIN_TOKEN = "token";
    // Neither the 1 that TearDown puts back nor the 0 expected below, so the reset is visible.
    ZRGameVO::kid = ZRGameVO::CurrentKid = 2;
    Settings::InitDone = true;
    ASSERT_TRUE(Handled(13508, [&] { net.OnStartNewGame(); }));
    EXPECT_EQ(Sent(Body(13508)).at("mid").as_string(), AccountProxy::MobileID());
    EXPECT_EQ(Stored(), "|||0|");
    EXPECT_EQ(AccountProxy::LOGIN_TOKEN, "");
    EXPECT_EQ(ZRGameVO::kid, 0);
    EXPECT_EQ(ZRGameVO::CurrentKid, 0);
    EXPECT_EQ(ZRPrefs::GetNewGameFlag(), 1);
    EXPECT_FALSE(Settings::InitDone);
}

// Runs the test twice. The lambda gives the runs readable names, and GoogleTest accepts letters,
// digits and underscores there, so no spaces.
INSTANTIATE_TEST_SUITE_P(AccountModel, NetProxyNewGameTest, ::testing::Values(true, false),
    [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Registered" : "NotRegistered"; });

}
}
