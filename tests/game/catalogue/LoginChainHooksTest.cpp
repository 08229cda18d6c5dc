// Where the login chain tells the platform's attribution and trackers, against the
// devserver on loopback: one timeline of the loading steps, the requests sent and the
// calls into the models, in the order they happened.
#include "tests/support/NetTestSupport.h"
#include "core/mvc/DefaultNotication.h"
#include "core/time/SimpleTimerInvokeProxy.h"
#include "core/records/ZRGameVO.h"
#include "game/catalogue/LoadingNotication.h"
#include "game/catalogue/NetProxy.h"
#include "game/catalogue/SigningKey.h"
#include "content/GDSManager.h"
#include "content/GDSVersionController.h"
#include "core/constants/ZRVersion.h"
#include "core/download/CoroutineSystem.h"
#include "engine/SceneObject.h"
#include "game/city/CityProxy.h"
#include "game/player/AccountProxy.h"
#include "game/player/PlayerProxy.h"
#include "game/troops/HospitalProxy.h"
#include "tests/support/StorelessPlatForm.h"
#include "platform/facade/ZRPlatform.h"
#include "net/transport/NetAPI.h"
#include "net/transport/ZRNet.h"
#include "tests/support/CoreTempFolder.h"
#include <cstdlib>
#include <utility>

namespace {

using Timeline = std::vector<std::string>;

// Goes into the environment before NetFixture::SetUp runs and is taken out again at the end of
// TearDown.
constexpr const char* KEY = "hk8chars";

// The platform edition of the maker, recording what the chain tells its trackers.
class RecordingEdition final : public testsupport::StorelessPlatForm {
public:
    // Keeps a reference to the fixture's own timeline, not a copy, so its lines fall in order
    // between those of Steps and the log hook. TearDown registers a null platform while that
    // timeline still exists.
    explicit RecordingEdition(Timeline& timeline) : m_timeline(timeline) { }
    ZR::Net::ZRArgs ILineSvrArgs() override { return AccountProxy::LineSvrArgs(); }
    // Writes no line, so the expected timelines need no entry for it.
    void IInitIAPForLogic() override { }
    void ITrackLoginGameServerEvent() override { m_timeline.push_back("TrackLoginGameServer"); }
    void IUploadUserData() override { m_timeline.push_back("UploadUserData"); }
    // The language passed in is dropped. The text written is "ChangeSDKLanguage", not the method's
    // name, and the expected list must use that text.
    void IChangeLanguage(int32_t) override { m_timeline.push_back("ChangeSDKLanguage"); }

private:
    Timeline& m_timeline;
};

// Turns the loading notifications into timeline lines: one "step N" for a LoadingNotication, one
// "main game" for MAINGAME. The handlers capture this, so the mediator has to be removed before
// the timeline goes.
class Steps final : public ZR::MVC::Mediator {
public:
    // TearDown removes the mediator by this same name, so the two strings must change together.
    explicit Steps(Timeline& timeline) : Mediator("LoginHooksSteps"), m_timeline(timeline) { }
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        return {
            { LoadingNotication::LOADING,
                [this](const ZR::MVC::NotificationPtr& n) {
                    // A LOADING notification of another class fails the cast and adds no line.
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
    // Searching backwards from position 0 can match at the start alone, which makes this a "starts
    // with" test.
    if (line.rfind(prefix, 0) != 0)
        return 0;
    // The searched text is six characters long, so at + 6 lands on the number. A line holding
    // "cmd":13001,"x":1 gives 13001, because atoi stops at the comma. A line with the prefix but
    // no code gives 0, as does one without the prefix.
    const auto at = line.find("\"cmd\":");
    return at == std::string::npos ? 0 : std::atoi(line.c_str() + at + 6);
}

// SetUp registers the models, the recording platform and the log hook; the test then connects and
// lets the chain run by itself. Three sources write to one timeline: Steps, RecordingEdition and
// the log hook. Replies are kept apart in their own list, because they serve for waiting and not
// for the expected order.
class LoginChainHooksTest : public nettest::NetFixture {
protected:
    void SetUp() override
    {
        ::setenv(std::string(SigningKey::ENVIRONMENT).c_str(), KEY, 1);
        // Must follow setenv, as the call in TearDown follows unsetenv, so that the signing key
        // goes with the variable's present value.
        SigningKey::Reset();
        NetFixture::SetUp();
        NetAPI::Reset();
        NetAPI::URL_WS = "ws://";
        ZRGameVO::kid = ZRGameVO::CurrentKid = 1;
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(std::make_shared<NetProxy>());
        // Holds the line server's close back, as at start-up.
        facade.RegisterProxy(std::make_shared<SimpleTimerInvokeProxy>());
        // Registered before any connection is opened, otherwise "step 0" would be missed.
        facade.RegisterMediator(steps);
        // The real models the chain seeds; the static data downloads from the devserver.
        host->AddComponent<CoroutineSystem>();
        facade.RegisterProxy(std::make_shared<GDSManager>());
        facade.RegisterProxy(std::make_shared<PlayerProxy>());
        facade.RegisterProxy(std::make_shared<CityProxy>());
        facade.RegisterProxy(std::make_shared<HospitalProxy>());
        // The attribution reports only in production (the transport names the environment).
        ZR::Net::ZRNet::Instance();
        ZRVersion::SetProdEnvSource([] { return true; });
        ZRPlatform::Instance()->RegisterPlatform(std::make_shared<RecordingEdition>(timeline));
        // Sorts log messages by their prefix. The native prefix is 13 characters long, so "native
        // call: AppsFlyer.setAppID" becomes "AppsFlyer.setAppID".
        m_logId = engine::Log::OnMessage([this](const std::string& m, const std::string&, engine::LogType) {
            // Code 11003 is kept out of the timeline, so the expected lists must not name it.
            if (int32_t cmd = LoggedCmd(m, "--- Send ---"); cmd != 0 && cmd != 11003)
                timeline.push_back("send " + std::to_string(cmd));
            if (int32_t cmd = LoggedCmd(m, "--- Receive ---"); cmd != 0)
                replies.push_back(cmd);
            if (m.rfind("native call: ", 0) == 0)
                timeline.push_back(m.substr(13));
        });
    }
    void TearDown() override
    {
        // The hook captures this and writes into the fixture's members, so it goes first, before
        // the rest of the clean-up can log anything.
        engine::Log::Remove(m_logId);
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RemoveMediator("LoginHooksSteps");
        facade.RemoveAllProxy();
        GDSVersionController::Clear();
        engine::SceneObject::DestroyImmediate(host);
        // Puts back a source that asks NetAPI, in place of the one that answers true whatever the
        // address.
        ZRVersion::SetProdEnvSource([] { return NetAPI::IsProd(); });
        ZRPlatform::Instance()->RegisterPlatform(nullptr);
        NetFixture::TearDown();
        NetAPI::Reset();
        ::unsetenv(std::string(SigningKey::ENVIRONMENT).c_str());
        SigningKey::Reset();
    }

    bool Replied(int32_t cmd) const { return std::find(replies.begin(), replies.end(), cmd) != replies.end(); }

    CoreTempFolder folder;
    std::shared_ptr<engine::SceneObject> host { engine::SceneObject::Create("CoroutineSystem") };
    Timeline timeline;
    std::vector<int32_t> replies;
    // Needs timeline to be declared above it: members are built in declaration order, and Steps
    // binds a reference to it.
    std::shared_ptr<Steps> steps { std::make_shared<Steps>(timeline) };

private:
    engine::Log::Id m_logId { 0 };
};

// The common beginning of all four cases. It ends with the sending of 11002, whose reply decides
// whether the chain goes on.
const Timeline UP_TO_START_GAME { "step 0", "step 1", "send 10000", "AppsFlyer.setCustomerUserID", "AppsFlyer.setAppsFlyerKey",
    "AppsFlyer.setAppID", "AppsFlyer.setIsDebug", "AppsFlyer.getConversionData", "step 2",
    "step 3", "send 11000", "step 4", "send 11001", "send 11006", "step 5", "send 11002" };

// Takes head by value, so the shared constant is copied and stays as it is. Then(Then(a, b), c)
// gives a, b, c.
Timeline Then(Timeline head, const Timeline& tail)
{
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

TEST_F(LoginChainHooksTest, PlatformCallsComeWhereTheLoginHasGotTo)
{
    // 13000 asks for the static data's versions, whose download ends step 9.
    const Timeline fromCity { "step 8", "send 13002", "step 9", "send 13004", "send 13000", "step 10", "send 13003", "step 11", "send 13006",
        "main game" };
    // With player_id 0 the chain ends after TrackLoginGameServer. The two entries after it and
    // step 7 therefore depend on a real player in the reply to 13001.
    const Timeline toPlayer { "step 6", "send 13001", "TrackLoginGameServer", "UploadUserData", "ChangeSDKLanguage", "step 7" };
    constexpr const char* STARTS = R"({"succ":1})";
    constexpr const char* PLAYER = R"({"player_id":1001})";
    constexpr const char* ALLIANCE_PLAYER = R"({"player_id":1001,"alliance_id":77})";
    struct Case {
        const char* name;
        int64_t allianceId;
        const char* startGame;
        const char* player;
        int32_t last; // the reply after which the chain ends
        Timeline expected;
    };
    // An alliance in the player's reply adds one request, 16002, between step 7 and step 8; the
    // rest equals the first case.
    const Case cases[] = {
        { "no alliance", 0, STARTS, PLAYER, 13006, Then(Then(UP_TO_START_GAME, toPlayer), fromCity) },
        { "an alliance", 77, STARTS, ALLIANCE_PLAYER, 13006, Then(Then(Then(UP_TO_START_GAME, toPlayer), { "send 16002" }), fromCity) },
        { "start refused", 0, R"({"succ":0})", PLAYER, 11002, UP_TO_START_GAME },
        { "no player", 0, STARTS, R"({"player_id":0})", 13001, Then(UP_TO_START_GAME, { "step 6", "send 13001", "TrackLoginGameServer" }) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ZR::Net::ZRWebSocketManager::Instance().CloseAll();
        // The former case's socket must be gone on the server's side too, and a few frames must
        // pass, before the lists are cleared. Otherwise its late lines would count for the next
        // case.
        ASSERT_TRUE(Pump([&] { return server.OpenConnections() == 0; }));
        app.StepFrames(3);
        timeline.clear();
        replies.clear();
        capture->netErrors.clear();
        // Both replies are set in each turn, so the refusal of one case does not stay on for the
        // next.
        server.SetReply(11002, c.startGame);
        server.SetReply(13001, c.player);
        NetAPI::LINE_SERVER = Url();
        NetProxy::Instance()->ConnectServer(NetAPI::LINE_SERVER);
        ASSERT_TRUE(Pump([&] { return Replied(c.last); }));
        // The last reply has been logged, but what it sets off may still be under way. The extra
        // frames also bring to light a request sent after the chain should have ended.
        app.StepFrames(3);
        EXPECT_EQ(timeline, c.expected);
        // A chain that ends before the main game says so: the loading screen's retry.
        EXPECT_EQ(capture->netErrors.size(), c.last == 13006 ? 0u : 1u);
        // What the models were handed on the way.
        EXPECT_EQ(AccountProxy::UserID(), 1001);
        // The player model is checked just where the chain ran through; the other two cases bring
        // it no usable player.
        if (c.last == 13006) {
            EXPECT_EQ(PlayerProxy::Instance()->playerId(), 1001);
            EXPECT_EQ(PlayerProxy::Instance()->allianceID(), c.allianceId);
        }
    }
}

}
