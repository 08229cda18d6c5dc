// Chat and translation requests through the devserver: the body each sends, what the
// world's reply does to the chat model, and the two roads of a translation.
#include "tests/game/catalogue/SocialCatalogueFixture.h"
#include "core/download/CoroutineSystem.h"
#include "core/text/Digest.h"
#include "game/catalogue/SigningKey.h"
#include "game/catalogue/WebTranslation.h"
#include "engine/Resources.h"
#include "net/records/ChatRecords.h"
#include "tests/support/TestServers.h"
#include <cstdlib>

namespace cataloguetest {
namespace {

using Lines = std::vector<std::string>;

// The lines a full history reply causes, in the order kingdom, alliance, alliance dynamics, cross.
// The number after each name is the total the reply states, not the count of messages that follow:
// the kingdom line says 31 and lists four.
const Lines ALL_LISTS { "UPDATE_CHAT_KINGDOM 31 | Wanderer: Wo ist die beste Goldmine? | (DVG)Cedric: DVG is recruiting, castle 8 and up | [FFF843]VIP3[-] (RDR)Raider: Anyone selling food? Meet me at 142:362 | (DVG)DevFriend: hello kingdom", "UPDATE_CHAT_ALLIANCE 12 | DevLord: system.chat.place.alliance.rss typename=building.allianceresource.farm x=120 y=210 | [FFF843]VIP4[-] Cedric: Rally at 20:00, be online | Brenna: Need help on my farm upgrade | DevFriend: hello alliance",
    "UPDATE_ALLIANCE_DYNAMIC 3 | common.system: system.chat.alliance.buildingplace player=Cedric typename=common.allianceflag.name x=118 y=204 | common.system: system.chat.appoint allianceofficer=common.alliance.diplomat playername=Brenna | common.system: alliance.dynamic1", "UPDATE_CHAT_CROSS 5 | [FFF843]VIP2[-] (DVC)DevKing: Greetings from Dev East" };

// These tests cover two subjects: chat requests, whose replies are checked through the journal and
// Cache(), and translations, which go either to the game server or to a web address. The server's
// configuration and the player's choice together pick the route, and a failed web attempt ends at
// the game server. SetUp() points the web address at the fixture's own HTTP server, and single
// tests point it elsewhere. Address and choice are process-wide settings, so TearDown() has to
// undo both. Translate() performs one whole translation, so the tests differ mainly in the
// settings they make before it.
class NetProxyChatTest : public SocialCatalogueTest {
public:
    void SetUp() override
    {
        SocialCatalogueTest::SetUp();
        downloads = engine::SceneObject::Create("CoroutineSystem");
        downloads->AddComponent<CoroutineSystem>();
        std::string root = server.HttpRoot();
        // HttpRoot() ends in a slash, while the path added to the base starts with one. Keeping
        // both would give a double slash in the request.
        root.pop_back();
        PointWebTranslationAt(root);
    }
    // Undoes this class's own setup before the base takes down its part. A choice left switched on
    // would break the test that expects it to be off until the player turns it on.
    void TearDown() override
    {
        unsetenv(std::string(WebTranslation::ENVIRONMENT).c_str());
        WebTranslation::SetChosen(false);
        downloads.reset();
        SocialCatalogueTest::TearDown();
    }
    // setenv() copies its arguments, so the temporary strings may go once the call returns. The
    // final 1 lets a test replace the address that SetUp() stored.
    static void PointWebTranslationAt(const std::string& base) { setenv(std::string(WebTranslation::ENVIRONMENT).c_str(), base.c_str(), 1); }
    // Replaces the text of the gameconfig table with a single row holding the switch, so other
    // settings from that table are not available afterwards.
    void ServerTranslates(bool on)
    {
        gds->SetGDSText(GDS::GDS_gameconfig, std::string("ID,KEY,CONTENT\n15000,use_server_translation,") + (on ? "1" : "0") + "\n");
    }
    // Gives the stated total and then the kept messages for kingdom (1), alliance (2) and cross
    // (6). "6:5 Greetings from Dev East" means a total of 5 with one message held, and "1:0" means
    // nothing was kept.
    std::string Cache() const
    {
        std::string text;
        for (int32_t type : { 1, 2, 6 }) {
            text += (text.empty() ? "" : " / ") + std::to_string(type) + ":" + std::to_string(chat->GetMsgCount(type));
            for (const auto& line : chat->GetChatCacheList(type))
                text += " " + line->chatMSG();
        }
        return text;
    }
    // Translates and waits for the notification of the translation.
    void Translate(const std::string& msg)
    {
        journal->lines.clear();
        // Requests() should list this translation alone. The fallback test translates four times
        // within one test and expects exactly one request each time.
        server.ClearReceived();
        net.OnTranslation(msg, "de", "en", "line-7", 1, [this](const ZRServer::TranslationServerVO& vo) {
            Callback("callback " + vo.msg + "|" + vo.tag + "|" + std::to_string(vo.type));
        });
        // Two lines are awaited, the notification and the callback. A failed ASSERT leaves only
        // this helper, so the calling test still runs its own checks.
        ASSERT_TRUE(Pump([&] { return journal->lines.size() >= 2; }));
        // Lets further work finish before the checks, so a second answer or a late request would
        // still be noticed.
        Settle();
    }
    std::string Signed(const std::string& msg) const { return SigningKey::Sign({ msg }); }

    std::shared_ptr<engine::SceneObject> downloads;
};

TEST_F(NetProxyChatTest, HistoryAndCacheRequestsSendTheirKeysAndSeedTheChannelsAsEachSays)
{
    struct Case {
        const char* name;
        std::function<void(NetProxyChatTest&)> call;
        std::string body;
        Lines journal;
        const char* cache;
    };
    // History pages announce their lists but keep nothing, so the cache stays at zero. Cache
    // requests keep the lists and finish with REFRESH_CHAT_MSG. The channel given to
    // OnGetChatCache() is not sent, as -1 and 6 produce the same body: it only selects which lists
    // of the reply are used.
    const Case cases[] = {
        { "a history page of a player without an alliance: chat_id -1, nothing kept", [](auto& t) {
             // An alliance id of 0 means no alliance, and it is sent as -1 instead of 0.
             t.player->playerVO->setAllianceID(0);
             t.net.OnGetChatList(1, 2, t.Busy());
         },
            R"({"chat_type":1,"page":2,"chat_id":-1})", ALL_LISTS, "1:0 / 2:0 / 6:0" },
        { "a history page of a player in an alliance: its id", [](auto& t) {
             // This id is 2 to the power of 32, one more than 32 bits can hold. Narrowed anywhere
             // on its way to the body, it would arrive as 0.
             t.player->playerVO->setAllianceID(4294967296);
             t.net.OnGetChatList(2, 0);
         },
            R"({"chat_type":2,"page":0,"chat_id":4294967296})", ALL_LISTS, "1:0 / 2:0 / 6:0" },
        { "the cache: kingdom, alliance and cross kept, then the refresh", [](auto& t) { t.net.OnGetChatCache(-1); },
            R"({"chat_type":0,"page":0,"chat_id":77})",
            { "UPDATE_CHAT_KINGDOM 31 | Wanderer: Wo ist die beste Goldmine? | (DVG)Cedric: DVG is recruiting, castle 8 and up | [FFF843]VIP3[-] (RDR)Raider: Anyone selling food? Meet me at 142:362 | (DVG)DevFriend: hello kingdom", "UPDATE_CHAT_ALLIANCE 12 | DevLord: system.chat.place.alliance.rss typename=building.allianceresource.farm x=120 y=210 | [FFF843]VIP4[-] Cedric: Rally at 20:00, be online | Brenna: Need help on my farm upgrade | DevFriend: hello alliance", "UPDATE_CHAT_CROSS 5 | [FFF843]VIP2[-] (DVC)DevKing: Greetings from Dev East",
                "REFRESH_CHAT_MSG" },
            "1:31 Wo ist die beste Goldmine? DVG is recruiting, castle 8 and up Anyone selling food? Meet me at 142:362 hello kingdom / 2:12 system.chat.place.alliance.rss typename=building.allianceresource.farm x=120 y=210 Rally at 20:00, be online Need help on my farm upgrade hello alliance / 6:5 Greetings from Dev East" },
        { "the cache for the cross channel: only the cross list, still the refresh", [](auto& t) { t.net.OnGetChatCache(6); },
            R"({"chat_type":0,"page":0,"chat_id":77})", { "UPDATE_CHAT_CROSS 5 | [FFF843]VIP2[-] (DVC)DevKing: Greetings from Dev East", "REFRESH_CHAT_MSG" }, "1:0 / 2:0 / 6:5 Greetings from Dev East" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        ASSERT_TRUE(Handled(12010, [&] {
            c.call(*this);
            // Checked right after sending, while the request is still open. After the reply the
            // indicator would be gone in any case and the check would prove nothing.
            EXPECT_FALSE(Showing(12010)) << "the indicator is taken and not shown";
            journal->lines.clear();
        }));
        EXPECT_EQ(Body(12010), c.body);
        EXPECT_EQ(journal->lines, c.journal);
        EXPECT_EQ(Cache(), c.cache);
    }
}

// All channels are asked for, but the reply holds only the cross list. The missing lists must not
// be announced as empty ones, and the refresh still comes at the end.
TEST_F(NetProxyChatTest, AHistoryReplyLeavingAListOutLeavesItsChannel)
{
    server.SetReply(12010, R"({"cross_kingdom":[{"msg":"only cross"}],"cross_kingdom_max_count":1})");
    ASSERT_TRUE(Handled(12010, [&] { net.OnGetChatCache(-1); }));
    // The name in front of the colon is blank because the reply's message has only its text. The 1
    // is the reply's cross_kingdom_max_count.
    EXPECT_EQ(journal->lines, (Lines { "UPDATE_CHAT_CROSS 1 | : only cross", "REFRESH_CHAT_MSG" }));
    EXPECT_EQ(log.Count("12010: the reply has no world"), 1);
}

TEST_F(NetProxyChatTest, AChatLineGoesUnderItsChannelsCodeAndAFailureReachesTheCallerAndTheAlert)
{
    // The caller passes the request code itself, one for each channel. The "&" in the text must
    // reach the body as it is.
    for (int32_t cmd : { 12001, 12002, 12004 }) {
        SCOPED_TRACE(cmd);
        journal->lines.clear();
        ASSERT_TRUE(Handled(cmd, [&] { net.OnSendChatMessage(cmd, "hi & bye", Busy(), [&] { Callback("callback"); }, [&] { Callback("error"); }); }));
        EXPECT_EQ(Body(cmd), R"({"msg":"hi & bye"})");
        EXPECT_EQ(journal->lines, (Lines { "callback" }));
        EXPECT_FALSE(Showing(cmd));
    }
    EXPECT_EQ(SentBy([&] { net.OnSendChatMessage(12003, "hi"); }), std::vector<int32_t> {}) << "no channel of its own";

    server.SetError(12002, 20001, "muted", 1);
    journal->lines.clear();
    // The count of 1 expected below has to belong to the muted line alone, not to anything from
    // the loop above.
    capture->netErrors.clear();
    EXPECT_EQ(SentBy([&] { net.OnSendChatMessage(12002, "hi", nullptr, [&] { Callback("callback"); }, [&] { Callback("error"); }); }),
        std::vector<int32_t> { 12002 });
    // On an error only the error callback runs. The standard handling adds its own entry to
    // netErrors without taking the caller's place.
    EXPECT_EQ(journal->lines, (Lines { "error" }));
    EXPECT_EQ(capture->netErrors.size(), 1u) << "the standard handling always follows";
}

TEST_F(NetProxyChatTest, TheServerTranslatesAtOnceWhenTheConfigurationSaysSoSigningTheTextAlone)
{
    ServerTranslates(true);
    Translate("hello");
    EXPECT_EQ(Requests(), (Lines { R"(12100 {"msg":"hello","tolang":"de","source":"en","tag":"line-7","type":1,"v":")" + Signed("hello") + "\"}" }));
    // Fixes the signature independently of Sign(): the MD5 sum of the text followed directly by
    // the key. Languages, tag and type do not enter into it, so the same text has the same
    // signature for every target language.
    EXPECT_EQ(Signed("hello"), Utils::Md5Sum("hello" + SigningKey::Get()));
    EXPECT_EQ(journal->lines, (Lines { "UPDATE_TRANSLATION_MSG Hallo|line-7|1", "callback Hallo|line-7|1" }));
}

TEST_F(NetProxyChatTest, WithoutThePlayersChoiceTheGameServerTranslatesAndNoWebRequestIsMade)
{
    // A second server stands ready to answer with "web". If the text were sent there by mistake,
    // both LastRequest() and the journal would show it.
    webtest::LoopbackServer web { webtest::LoopbackServer::Kind::Http };
    web.Route("/translate_a/single", 200, R"([[["web",null]]])");
    PointWebTranslationAt(web.Url("http", ""));
    ServerTranslates(false);
    ASSERT_FALSE(WebTranslation::Chosen()) << "off until the player turns it on";
    Translate("hello");
    EXPECT_FALSE(web.LastRequest()) << "the text never left for the web";
    EXPECT_EQ(Requests(), (Lines { R"(12100 {"msg":"hello","tolang":"de","source":"en","tag":"line-7","type":1,"v":")" + Signed("hello") + "\"}" }));
    EXPECT_EQ(journal->lines, (Lines { "UPDATE_TRANSLATION_MSG Hallo|line-7|1", "callback Hallo|line-7|1" }));
}

TEST(WebTranslation, TheBuiltInConfigurationNamesNoEndpoint)
{
    unsetenv(std::string(WebTranslation::ENVIRONMENT).c_str());
    const auto text = engine::Resources::LoadText("config/client");
    // The text is optional and is dereferenced in the next check, so a configuration that cannot
    // be loaded has to end the test here.
    ASSERT_TRUE(text);
    EXPECT_EQ(text->find("translation_url"), std::string::npos);
}

TEST_F(NetProxyChatTest, OtherwiseTheWebTranslatesWhenThePlayerChoseItAndItsSegmentsAreJoined)
{
    // The web route needs both settings: the player's choice switched on and the server's own
    // translation switched off.
    WebTranslation::SetChosen(true);
    ServerTranslates(false);
    Translate("hello world");
    EXPECT_EQ(Requests(), Lines {}) << "the game server is not asked";
    // The reply delivers the translation in pieces. They are joined into one text before the
    // notification, which comes ahead of the callback as it does on the server route.
    EXPECT_EQ(journal->lines, (Lines { "UPDATE_TRANSLATION_MSG Hallo Welt|line-7|1", "callback Hallo Welt|line-7|1" }));
    EXPECT_EQ(log.Count("q="), 0) << "the text is never logged with the address";
    EXPECT_EQ(log.Count("translate_a/single?"), 0);
}

TEST_F(NetProxyChatTest, TheTextReachesTheWebAsOneQueryValue)
{
    webtest::LoopbackServer web { webtest::LoopbackServer::Kind::Http };
    web.Route("/translate_a/single", 200, R"([[["ok",null]]])");
    std::string base = web.Url("http", "");
    PointWebTranslationAt(base);
    WebTranslation::SetChosen(true);
    Translate("a&b #c=d/é+");
    ASSERT_TRUE(web.LastRequest());
    // Each reserved character is escaped: "&" as %26, the space as %20, "#" as %23, and "é" as its
    // two UTF-8 bytes %C3%A9. Left raw, "&" would start a new parameter and "#" would cut the
    // query off. The source language is sent as auto, although the caller passed "en".
    EXPECT_EQ(web.LastRequest()->target, "/translate_a/single?client=gtx&sl=auto&tl=de&dt=t&q=a%26b%20%23c%3Dd%2F%C3%A9%2B");
    EXPECT_EQ(journal->lines, (Lines { "UPDATE_TRANSLATION_MSG ok|line-7|1", "callback ok|line-7|1" }));
}

TEST_F(NetProxyChatTest, AWebRouteThatFailsOrAnswersNoTranslationFallsBackToTheServerWithTheSameArguments)
{
    webtest::LoopbackServer web { webtest::LoopbackServer::Kind::Http };
    web.Route("/translate_a/single", 200, R"({"sentences":[]})");
    // Nothing accepts connections on this port, so only the time-out can end the attempt. The
    // object must live until the loop is done.
    webtest::UnacceptedPort hanging;
    struct Case {
        const char* name;
        std::string base;
    };
    // The rows fail at different stages: while connecting, by HTTP status, by the shape of a
    // successful reply, and by time-out. The caller must not be able to tell them apart, so all
    // share the same expected request and journal.
    const Case cases[] = {
        { "refused", "http://127.0.0.1:" + std::to_string(webtest::ClosedPort()) },
        { "not found", server.HttpRoot() + "nothing" },
        { "a body of another shape", web.Url("http", "") },
        { "unreachable within the 2 s time-out", "http://127.0.0.1:" + std::to_string(hanging.Port()) },
    };
    ServerTranslates(false);
    WebTranslation::SetChosen(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PointWebTranslationAt(c.base);
        Translate("hello");
        EXPECT_EQ(Requests(), (Lines { R"(12100 {"msg":"hello","tolang":"de","source":"en","tag":"line-7","type":1,"v":")" + Signed("hello") + "\"}" }));
        EXPECT_EQ(journal->lines, (Lines { "UPDATE_TRANSLATION_MSG Hallo|line-7|1", "callback Hallo|line-7|1" }));
    }
}

TEST(WebTranslation, TheBaseAddressIsASettingThatMustBeHttpsOrThisMachine)
{
    const std::string variable(WebTranslation::ENVIRONMENT);
    struct Case {
        const char* set;
        const char* base;
    };
    const Case cases[] = {
        { "https://translate.example/", "https://translate.example" },
        { "http://127.0.0.1:8080", "http://127.0.0.1:8080" },
        { "http://localhost", "http://localhost" },
        { "http://translate.example", "" },
        { "http://localhost.example", "" },
        { "http://[::1]:8080", "http://[::1]:8080" },
        { "http://127.0.0.1:1@other-host:8080", "" },
        { "http://localhost@other-host", "" },
        { "http://127.0.0.1.example", "" },
        { "https://translate.example/?key=1", "" },
        { "ftp://translate.example", "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        setenv(variable.c_str(), c.set, 1);
        EXPECT_EQ(WebTranslation::BaseUrl(), c.base);
    }
    // The variable belongs to the whole process and this test has no fixture to restore it.
    unsetenv(variable.c_str());
    EXPECT_EQ(WebTranslation::Url("https://t.example", "hi", "zh-CN"), "https://t.example/translate_a/single?client=gtx&sl=auto&tl=zh-CN&dt=t&q=hi");
}

TEST(WebTranslation, OnlyAReplyOfTheSegmentShapeIsATranslation)
{
    struct Case {
        const char* body;
        std::optional<std::string> text;
    };
    // The first element of the reply must be an array of segments, and the first entry of each
    // segment is its text. A null there is skipped, so [[[null,"x"],["b"]]] gives "b", but a
    // number or a segment without entries makes the whole reply invalid. Later elements, such as
    // the language, are ignored.
    const Case cases[] = {
        { R"([[["Hallo ","hello ",null],["Welt","world"]],null,"en"])", "Hallo Welt" },
        { R"([[[null,"x"],["b"]]])", "b" },
        { R"([[]])", "" },
        { R"([])", std::nullopt },
        { R"({"a":1})", std::nullopt },
        { R"(["x"])", std::nullopt },
        { R"([["x"]])", std::nullopt },
        { R"([[[]]])", std::nullopt },
        { R"([[[1]]])", std::nullopt },
        { R"([[["a"]],)", std::nullopt },
        { "", std::nullopt },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        EXPECT_EQ(WebTranslation::ParseReply(c.body), c.text);
    }
    // The shape is valid, so only the size can cause the refusal: MAX_REPLY_BYTES letters plus the
    // 8 characters around them.
    EXPECT_EQ(WebTranslation::ParseReply("[[[\"" + std::string(WebTranslation::MAX_REPLY_BYTES, 'a') + "\"]]]"), std::nullopt);
    // Letters, digits and "-._~" pass through unchanged, and everything else here becomes "%" with
    // two upper-case hex digits. The percent sign itself is escaped as well, or text that already
    // looks encoded would be decoded wrongly.
    EXPECT_EQ(WebTranslation::PercentEncode("aZ09-._~ &#%+/?="), "aZ09-._~%20%26%23%25%2B%2F%3F%3D");
}

}
}
