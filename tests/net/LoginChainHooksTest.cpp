// Where the login chain tells the platform's attribution and trackers, against the
// devserver on loopback: one timeline of the loading steps, the requests sent and the
// calls into the models, in the order they happened.
#include "NetTestSupport.h"
#include "core/DefaultNotication.h"
#include "core/SimpleTimerInvokeProxy.h"
#include "core/ZRGameVO.h"
#include "core/services/Service.h"
#include "net/catalogue/ILoginModels.h"
#include "net/catalogue/LoadingNotication.h"
#include "net/catalogue/NetProxy.h"
#include "net/catalogue/SigningKey.h"
#include "net/transport/NetAPI.h"
#include "tests/core/CoreTempFolder.h"
#include <cstdlib>
#include <utility>

namespace {

using Timeline = std::vector<std::string>;

// SetUp puts this in the environment, so FakeModels and the login chain sign with the same key.
constexpr const char* KEY = "hk8chars";
constexpr const char* MOBILE = "hooks-device";
// One constant serves both as the number sent in t and as the text that is signed, so the two
// can't drift apart.
constexpr const char* T = "1767000000";

// Signs the way the account does, so the devserver accepts the login.
class FakeModels final : public ILoginModels {
public:
    explicit FakeModels(Timeline& timeline) : m_timeline(timeline) { }
    // Each case sets this before it connects; a value other than 0 adds the alliance request to
    // the chain.
    int64_t allianceId { 0 };

    // Signs the texts "0", device and time in that order. They have to match the fields sent
    // beside them: no account is known yet, so user_id is 0 and the signed user is "0".
    ZR::Net::ZRArgs LineSvrArgs() override
    {
        return { { "user_id", 0 }, { "mobile_id", MOBILE }, { "t", std::atoll(T) }, { "v", SigningKey::Sign({ "0", MOBILE, T }) } };
    }
    // Relies on the id and token that SeedAccount kept, so it is only right after the line
    // server's reply; before that the id is 0 and the token empty. The token goes into the
    // signature but not into the arguments, while the device and the world are sent unsigned.
    ZR::Net::ZRArgs GameSvrArgs(int32_t kingdomId) override
    {
        const std::string user = std::to_string(m_userId);
        return { { "user_id", m_userId }, { "mobile_id", MOBILE }, { "world_id", kingdomId }, { "t", std::atoll(T) },
            { "v", SigningKey::Sign({ user, T, m_token }) } };
    }
    ZR::Net::ZRArgs StartGameArgs() override { return {}; }
    // Keeps what GameSvrArgs needs later, besides leaving its mark in the timeline.
    void SeedAccount(const ZRServer::ReceiveVerifyLineServerVO& reply) override
    {
        m_userId = reply.userid;
        m_token = reply.token;
        Note("SeedAccount");
    }
    void SeedPlayer(const ZRServer::ReceiveInitPlayerVO&) override { Note("SeedPlayer"); }
    int64_t PlayerAllianceId() const override { return allianceId; }
    void SeedCity(const ZRServer::ReceiveInitCityVO&) override { Note("SeedCity"); }
    void SeedTroops(const ZRServer::ApiPlayerTroops&) override { Note("SeedTroops"); }
    void SeedBuildings(const std::vector<ZRServer::ApiBuildingVO>&) override { Note("SeedBuildings"); }
    void SeedWorkers(const std::vector<ZRServer::ApiJobVO>&) override { Note("SeedWorkers"); }
    // Runs done before returning, so no real loading is waited for and whatever done starts lands
    // in the timeline right behind this entry.
    void LoadStaticData(std::function<void()> done) override
    {
        Note("LoadStaticData");
        done();
    }
    void StartContentBundles() override { Note("StartContentBundles"); }
    void SetAttributionUser(const std::string& userId) override { Note("SetAttributionUser " + userId); }
    void InitAttribution() override { Note("InitAttribution"); }
    void TrackLoginGameServer() override { Note("TrackLoginGameServer"); }
    void UploadUserData() override { Note("UploadUserData"); }
    void UploadUserAllianceData() override { Note("UploadUserAllianceData"); }
    void ChangeSDKLanguage() override { Note("ChangeSDKLanguage"); }

private:
    void Note(std::string what) { m_timeline.push_back(std::move(what)); }
    // Refers to the fixture's list, which Steps writes to as well; that sharing is what puts model
    // calls, steps and requests into one order.
    Timeline& m_timeline;
    int32_t m_userId { 0 };
    std::string m_token;
};

// Adds the loading steps and the final main game notification to the shared timeline.
class Steps final : public ZR::MVC::Mediator {
public:
    explicit Steps(Timeline& timeline) : Mediator("LoginHooksSteps"), m_timeline(timeline) { }
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        return {
            { LoadingNotication::LOADING,
                [this](const ZR::MVC::NotificationPtr& n) {
                    // A notification of another type under the same name is passed over. The step
                    // is written as its number, so the first one reads "step 0".
                    if (auto l = std::dynamic_pointer_cast<LoadingNotication>(n))
                        m_timeline.push_back("step " + std::to_string(static_cast<int32_t>(l->NotiStep)));
                } },
            { DefaultNotication::MAINGAME, [this](const ZR::MVC::NotificationPtr&) { m_timeline.push_back("main game"); } },
        };
    }

private:
    Timeline& m_timeline;
};

// The command code of a logged packet; 0 for any other line.
int32_t LoggedCmd(const std::string& line, std::string_view prefix)
{
    // With position 0, rfind matches only at the start of the line, so a prefix quoted further
    // along doesn't count.
    if (line.rfind(prefix, 0) != 0)
        return 0;
    const auto at = line.find("\"cmd\":");
    // The 6 skips the characters of "cmd": and atoi stops at the first character that isn't a
    // digit, so "cmd":11002, gives 11002.
    return at == std::string::npos ? 0 : std::atoi(line.c_str() + at + 6);
}

// Connects the real NetProxy to the devserver, with the models faked and the log as witness for
// the traffic. Each test's lists are filled from three sides: FakeModels, Steps and the log
// listener.
class LoginChainHooksTest : public nettest::NetFixture {
protected:
    void SetUp() override
    {
        ::setenv(std::string(SigningKey::ENVIRONMENT).c_str(), KEY, 1);
        // The key is in the environment before this reset, and TearDown likewise unsets it before
        // resetting, so the test's key isn't met by later tests.
        SigningKey::Reset();
        NetFixture::SetUp();
        NetAPI::Reset();
        NetAPI::URL_WS = "ws://";
        ZRGameVO::kid = ZRGameVO::CurrentKid = 1;
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(std::make_shared<NetProxy>());
        // Holds the line server's close back, as at start-up.
        facade.RegisterProxy(std::make_shared<SimpleTimerInvokeProxy>());
        facade.RegisterMediator(steps);
        Service<ILoginModels>::Install(models);
        // Requests go into the timeline, but replies into a list of their own: they tell a test
        // when to stop waiting and are no part of the expected order. Packets with code 11003 are
        // left out of the timeline, so they can't break the comparison.
        m_logId = engine::Log::OnMessage([this](const std::string& m, const std::string&, engine::LogType) {
            if (int32_t cmd = LoggedCmd(m, "--- Send ---"); cmd != 0 && cmd != 11003)
                timeline.push_back("send " + std::to_string(cmd));
            if (int32_t cmd = LoggedCmd(m, "--- Receive ---"); cmd != 0)
                replies.push_back(cmd);
        });
    }
    void TearDown() override
    {
        // The listener holds this and writes into the fixture's lists, so it goes before anything
        // else is taken down.
        engine::Log::Remove(m_logId);
        // The fake refers to this fixture's timeline and must not be found by a later test.
        Service<ILoginModels>::Install(nullptr);
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RemoveMediator("LoginHooksSteps");
        facade.RemoveProxy(NetProxy::NAME);
        facade.RemoveProxy(SimpleTimerInvokeProxy::NAME);
        NetFixture::TearDown();
        NetAPI::Reset();
        ::unsetenv(std::string(SigningKey::ENVIRONMENT).c_str());
        SigningKey::Reset();
    }

    // True once the reply has been logged since the last clear. Its handling may not be over by
    // then, which is why the test steps a few more frames.
    bool Replied(int32_t cmd) const { return std::find(replies.begin(), replies.end(), cmd) != replies.end(); }

    CoreTempFolder folder;
    // Declared before models and steps, because both are built with a reference to it and must not
    // outlive it.
    Timeline timeline;
    std::vector<int32_t> replies;
    std::shared_ptr<FakeModels> models { std::make_shared<FakeModels>(timeline) };
    std::shared_ptr<Steps> steps { std::make_shared<Steps>(timeline) };

private:
    engine::Log::Id m_logId { 0 };
};

// The part that all cases share, up to the request to start the game. The 1001 is the user id out
// of the line server's reply, so the attribution user can only be set after SeedAccount.
const Timeline UP_TO_START_GAME { "step 0", "step 1", "send 10000", "SeedAccount", "SetAttributionUser 1001", "InitAttribution", "step 2",
    "step 3", "send 11000", "step 4", "send 11001", "send 11006", "step 5", "send 11002" };

// Takes head by value, so joining onto UP_TO_START_GAME leaves the constant as it is: {a, b} and
// {c} give {a, b, c}.
Timeline Then(Timeline head, const Timeline& tail)
{
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

TEST_F(LoginChainHooksTest, PlatformCallsComeWhereTheLoginHasGotTo)
{
    // Kept apart from toPlayer because the alliance request, when there is one, falls exactly
    // between "step 7" and "step 8".
    const Timeline fromCity { "step 8", "send 13002", "UploadUserAllianceData", "SeedCity", "step 9", "send 13004", "SeedTroops",
        "LoadStaticData", "StartContentBundles", "step 10", "send 13003", "SeedBuildings", "step 11", "send 13006", "SeedWorkers",
        "main game" };
    // TrackLoginGameServer stands before SeedPlayer: it is called for a reply without a player
    // too, as the last case shows.
    const Timeline toPlayer { "step 6", "send 13001", "TrackLoginGameServer", "SeedPlayer", "UploadUserData", "ChangeSDKLanguage",
        "step 7" };
    constexpr const char* STARTS = R"({"succ":1})";
    constexpr const char* PLAYER = R"({"player_id":1001})";
    struct Case {
        const char* name;
        int64_t allianceId;
        const char* startGame;
        const char* player;
        int32_t last; // the reply after which the chain ends
        Timeline expected;
    };
    // The last two cases end the chain early. A refused start leaves just the common part; a
    // player id of 0 still gets tracked, but nothing is seeded or uploaded and "step 7" never
    // comes.
    const Case cases[] = {
        { "no alliance", 0, STARTS, PLAYER, 13006, Then(Then(UP_TO_START_GAME, toPlayer), fromCity) },
        { "an alliance", 77, STARTS, PLAYER, 13006, Then(Then(Then(UP_TO_START_GAME, toPlayer), { "send 16002" }), fromCity) },
        { "start refused", 0, R"({"succ":0})", PLAYER, 11002, UP_TO_START_GAME },
        { "no player", 0, STARTS, R"({"player_id":0})", 13001, Then(UP_TO_START_GAME, { "step 6", "send 13001", "TrackLoginGameServer" }) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The connections of the case before are closed, seen closed by the server and given some
        // frames to settle before the lists are cleared; a late entry would otherwise land in the
        // next case's timeline.
        ZR::Net::ZRWebSocketManager::Instance().CloseAll();
        ASSERT_TRUE(Pump([&] { return server.OpenConnections() == 0; }));
        app.StepFrames(3);
        timeline.clear();
        replies.clear();
        capture->netErrors.clear();
        models->allianceId = c.allianceId;
        // Both replies are set in every case, since the server would otherwise still hold those of
        // the case before.
        server.SetReply(11002, c.startGame);
        server.SetReply(13001, c.player);
        NetAPI::LINE_SERVER = Url();
        NetProxy::Instance()->ConnectServer(NetAPI::LINE_SERVER);
        ASSERT_TRUE(Pump([&] { return Replied(c.last); }));
        // Lets the last reply be handled, and gives a chain that wrongly goes on after a refusal
        // the time to show it.
        app.StepFrames(3);
        // Compares the whole list, so a missing, extra or misplaced entry fails alike.
        EXPECT_EQ(timeline, c.expected);
        EXPECT_TRUE(capture->netErrors.empty());
    }
}

}
