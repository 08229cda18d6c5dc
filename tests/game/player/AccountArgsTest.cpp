// The account model's signed arguments of the bind and account look-up requests.
#include "core/mvc/Facade.h"
#include "core/text/Digest.h"
#include "engine/Application.h"
#include "game/catalogue/SigningKey.h"
#include "game/player/AccountProxy.h"
#include "game/player/PlayerProxy.h"
#include "platform/native/ZRFB.h"
#include "platform/native/ZRGoogle.h"
#include "platform/native/ZRWX.h"
#include "content/LanguageManager.h"
#include "tests/support/EmptyFacade.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"
#include <boost/json.hpp>
#include <gtest/gtest.h>
#include <chrono>
#include <optional>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Type = AccountProxy::AccountType;
using Keys = std::vector<std::string>;

// Gives every kind of account a known id, a known signing key and a clock that stands still, so
// the arguments, their signature included, can be worked out in the test.
class AccountArgsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ::setenv(std::string(SigningKey::ENVIRONMENT).c_str(), "test1234", 1);
        // The reset follows the change to the environment both here and in TearDown, so that a key
        // read earlier isn't used on.
        SigningKey::Reset();
        testsupport::EmptyFacade();
        ZR::MVC::Facade::Instance().RegisterProxy(player);
        // The session's user id and the stored one differ on purpose: 1001 or 5005 in the
        // arguments tells which of the two was taken.
        player->UserId = 1001;
        AccountProxy::SetUserID(5005);
        ZRFB::UserId = "fb-1";
        ZRGoogle::socialID = "gg-1";
        ZRWX::WXUserID = "wx-1";
        ZRWX::IsAuthenticated = true;
        At(std::chrono::milliseconds(1767000000'000));
    }
    void TearDown() override
    {
        // These ids are static and outlive the test, so they are emptied by hand.
        ZRFB::UserId.clear();
        ZRGoogle::socialID.clear();
        ZRWX::ResetForTests();
        testsupport::EmptyFacade();
        ::unsetenv(std::string(SigningKey::ENVIRONMENT).c_str());
        SigningKey::Reset();
    }
    // Sets the manual clock in milliseconds, which lets a test place a request within a second:
    // 1767000000'400 is 0.4 s after second 1767000000.
    void At(std::chrono::milliseconds since1970) { app.GetClock().SetUtcNow(std::chrono::system_clock::time_point(since1970)); }

    // A boost::json object iterates in the order of insertion, so comparing this list checks the
    // order of the arguments as well as their names.
    static Keys KeysOf(const boost::json::object& args)
    {
        Keys keys;
        for (const auto& [key, value] : args)
            keys.emplace_back(key);
        return keys;
    }
    // The signature expected for values joined without separators: the MD5 of the text with the
    // signing key of SetUp at its end. For the Facebook bind the joined text is
    // "1001fb-11767000000", made of user id, service id and time.
    static std::string Signed(const std::string& joined) { return Utils::Md5Sum(joined + "test1234"); }

    // Declared before the application, so it is created first and removed only after the
    // application is gone.
    PlatformTempFolder folder;
    engine::Application app { engine::Clock::Mode::Manual };
    std::shared_ptr<PlayerProxy> player { std::make_shared<PlayerProxy>() };
};

TEST_F(AccountArgsTest, EachKindSignsItsOwnIdUnderItsKeyTheBindsWithTheSessionsUserId)
{
    // The expected result of one builder: signedOver is the signed text up to the time, which the
    // loop adds since it is the same for all.
    struct Case {
        const char* name;
        std::function<ZR::Net::ZRArgs()> build;
        Keys keys;
        std::string id;
        std::string signedOver;
    };
    // The binds sign the user id in front of the service id, the look-ups the service id alone. A
    // kind without an id still gets its key with an empty value, so the Game Center bind signs
    // "1001" and the time, and Amazon's look-up the time alone.
    const Case cases[] = {
        { "bind Facebook", &AccountProxy::BindFBArgs, { "user_id", "fb_id", "t", "v" }, "fb-1", "1001fb-1" },
        { "bind Google", &AccountProxy::BindGPArgs, { "user_id", "gg_id", "t", "v" }, "gg-1", "1001gg-1" },
        { "bind WeChat", &AccountProxy::BindWXArgs, { "user_id", "wx_id", "t", "v" }, "wx-1", "1001wx-1" },
        { "Facebook's account: no user id", &AccountProxy::GetFBInfoArgs, { "fb_id", "t", "v" }, "fb-1", "fb-1" },
        { "Google's account", &AccountProxy::GetGPInfoArgs, { "gg_id", "t", "v" }, "gg-1", "gg-1" },
        { "WeChat's account", &AccountProxy::GetWXInfoArgs, { "wx_id", "t", "v" }, "wx-1", "wx-1" },
        { "Game Center has no id of its own", [] { return AccountProxy::BindAccountArgs(Type::GAME_CENTER); }, { "user_id", "gc_id", "t", "v" }, "", "1001" },
        { "nor has Amazon", [] { return AccountProxy::GetAccountInfoArgs(Type::AMAZON); }, { "amazon_id", "t", "v" }, "", "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto args = c.build();
        EXPECT_EQ(KeysOf(args), c.keys);
        // Only the binds carry a user id.
        if (args.contains("user_id")) {
            EXPECT_EQ(args.at("user_id").as_int64(), 1001) << "the session's user id, not the stored one";
        }
        // The service id stands just before t and v, so it is third from the end: index 1 of the
        // four keys of a bind, index 0 of the three of a look-up.
        EXPECT_EQ(args.at(c.keys[c.keys.size() - 3]).as_string(), c.id);
        EXPECT_EQ(args.at("t").as_int64(), 1767000000);
        EXPECT_EQ(args.at("v").as_string(), Signed(c.signedOver + "1767000000"));
    }
}

TEST_F(AccountArgsTest, WithoutThePlayerModelTheStoredUserIdSigns)
{
    // Takes away the player model registered in SetUp, which leaves the stored 5005 as the only
    // user id, both in the arguments and in the signature.
    testsupport::EmptyFacade();
    const auto args = AccountProxy::BindGPArgs();
    EXPECT_EQ(args.at("user_id").as_int64(), 5005);
    EXPECT_EQ(args.at("v").as_string(), Signed("5005gg-11767000000"));
}

TEST_F(AccountArgsTest, TheTimeIsTheNearestSecondAndTwoRequestsInOneSecondDifferOnlyByTheIdSigned)
{
    // 0.400 and 0.499 both round down to the same second. Look-ups sign no user id, so with equal
    // times the service id is all that can make the signatures differ.
    At(std::chrono::milliseconds(1767000000'400));
    const auto facebook = AccountProxy::GetFBInfoArgs();
    At(std::chrono::milliseconds(1767000000'499));
    const auto google = AccountProxy::GetGPInfoArgs();
    EXPECT_EQ(facebook.at("t"), google.at("t"));
    EXPECT_EQ(facebook.at("t").as_int64(), 1767000000);
    EXPECT_NE(facebook.at("v"), google.at("v"));

    struct Case {
        int64_t ms;
        int64_t t;
    };
    // Half a second past an even second rounds down and half past an odd one rounds up, so 0.5
    // gives ...000 and 1.5 gives ...002. Plain rounding up at the half would give ...001 for the
    // first. At 1.501 there is no tie and the nearest second wins.
    for (const Case& c : { Case { 1767000000'500, 1767000000 }, Case { 1767000001'500, 1767000002 }, Case { 1767000001'501, 1767000002 } }) {
        SCOPED_TRACE(c.ms);
        At(std::chrono::milliseconds(c.ms));
        EXPECT_EQ(AccountProxy::GetWXInfoArgs().at("t").as_int64(), c.t) << "a tie goes to the even second";
    }
}

TEST_F(AccountArgsTest, TheKindsKeysAndOwnIds)
{
    struct Case {
        Type type;
        const char* key;
        const char* id;
    };
    // Game Center and Amazon answer with an empty id, which is the value their arguments carry as
    // well.
    const Case cases[] = {
        { Type::GAME_CENTER, "gc_id", "" },
        { Type::FACEBOOK, "fb_id", "fb-1" },
        { Type::GOOGLE, "gg_id", "gg-1" },
        { Type::AMAZON, "amazon_id", "" },
        { Type::WECHAT, "wx_id", "wx-1" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(AccountProxy::AccountKey(c.type), c.key);
        EXPECT_EQ(AccountProxy::Get3rdPartyID(c.type), c.id);
    }
}

}

namespace {

// Adds nothing to the fixture; it runs the tests below with the same setup under a suite name of
// their own.
class AccountBoundTest : public AccountArgsTest { };

TEST_F(AccountBoundTest, AnIdIsBoundUnlessEmptyOrUndefinedAndWeChatCountsOnlyInChinese)
{
    struct Case {
        const char *fb, *gg, *wx;
        LanguageConstants language;
        // Four digits, 1 for bound: Facebook, Google, WeChat and the account as a whole. "0010" is
        // thus a WeChat id that is bound itself but doesn't make the account count as bound.
        const char* bound; // fb gg wx binded
    };
    // The text "undefined" counts as no id, even in Chinese. A WeChat id alone binds the account
    // in both zh_cn and zh_tw, but not in English or Arabic, while Facebook or Google alone is
    // enough in English.
    const Case cases[] = {
        { "", "", "", LanguageConstants::en, "0000" },
        { "undefined", "undefined", "undefined", LanguageConstants::zh_cn, "0000" },
        { "fb", "", "", LanguageConstants::en, "1001" },
        { "", "gg", "", LanguageConstants::en, "0101" },
        { "", "", "wx", LanguageConstants::en, "0010" },
        { "", "", "wx", LanguageConstants::ar, "0010" },
        { "", "", "wx", LanguageConstants::zh_cn, "0011" },
        { "", "", "wx", LanguageConstants::zh_tw, "0011" },
    };
    AccountProxy account;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fb) + "|" + c.gg + "|" + c.wx + " " + std::string(LanguageManager::Code(c.language)));
        AccountProxy::SetFacebookID(c.fb);
        AccountProxy::SetGooglePlusID(c.gg);
        AccountProxy::SetWechatID(c.wx);
        LanguageManager::SetCurrentLanguage(c.language);
        const std::string bound { AccountProxy::isBindFB() ? '1' : '0', AccountProxy::isBindGP() ? '1' : '0', AccountProxy::isBindWX() ? '1' : '0',
            account.isBinded() ? '1' : '0' };
        EXPECT_EQ(bound, c.bound);
    }
}

TEST_F(AccountBoundTest, TheProfileQueryCompletesTheFacebookBindOrIsLoggedAndDropped)
{
    // An answer of the profile query and what must follow: whether the callback runs, and the
    // email and id it then receives.
    struct Case {
        const char* name;
        ZRFB::FBResult answer;
        bool called;
        const char* email;
        const char* id;
    };
    ZRFB::FBResult both;
    both.ResultDictionary = { { "id", "fb-9" }, { "email", "a@b.c" } };
    ZRFB::FBResult none;
    ZRFB::FBResult failed;
    failed.Error = "expired";
    // An answer without the two keys still completes the bind, with empty strings in their place;
    // only an error keeps the callback from running.
    const Case cases[] = {
        { "both keys", both, true, "a@b.c", "fb-9" },
        { "neither key", none, true, "", "" },
        { "an error", failed, false, "", "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string query;
        // The function refers to locals of this round, so the next round replaces it and the end
        // of the test takes it away.
        ZRFB::apiAnswer = [&](const std::string& q, ZRFB::HttpMethod) {
            query = q;
            return c.answer;
        };
        // A capture for each case, so the count of the error line covers this query alone.
        LogCapture log;
        std::optional<ZR::Net::ZRArgs> got;
        AccountProxy::getFBInfo([&](const ZR::Net::ZRArgs& args) { got = args; });
        EXPECT_EQ(query, "/me?fields=email,id");
        ASSERT_EQ(got.has_value(), c.called);
        if (got) {
            // The email and id of the profile come after the four ordinary bind arguments.
            EXPECT_EQ(KeysOf(*got), (Keys { "user_id", "fb_id", "t", "v", "email", "id" }));
            EXPECT_EQ(got->at("email").as_string(), c.email);
            EXPECT_EQ(got->at("id").as_string(), c.id);
        } else {
            EXPECT_EQ(log.Count("-----fields: expired"), 1);
        }
    }
    ZRFB::apiAnswer = nullptr;
}

TEST_F(AccountBoundTest, TheLogShowsNoServiceIdOfTheBindAndLookUpArguments)
{
    LogCapture log;
    // The returned arguments are dropped, since only the log lines written while building them
    // matter. Each line must name the kind of account and show stars where the id would stand.
    AccountProxy::BindFBArgs();
    AccountProxy::GetGPInfoArgs();
    EXPECT_EQ(log.Count("fb-1"), 0);
    EXPECT_EQ(log.Count("gg-1"), 0);
    EXPECT_EQ(log.Count("-----BindAccountArgs third_party_id:***, type:FACEBOOK"), 1);
    EXPECT_EQ(log.Count("-----GetAccountInfoArgs third_party_id:***, type:GOOGLE"), 1);
}

}
