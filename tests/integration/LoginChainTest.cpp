// The whole login chain against the devserver on loopback, started the way zrclient
// starts: the scene "Loading", its (development) login panel confirmed headless, the
// models registered, the platform sign-in opening the line server, and every step up to
// the main scene's first requests over real sockets.
#include "tests/support/SourcePaths.h"
#include "tests/integration/ClientFixture.h"
#include "app/startup/StartUp.h"
#include "app/startup/StartUpMediator.h"
#include "content/ContentServices.h"
#include "content/sound/SoundManager.h"
#include "core/mvc/DefaultNotication.h"
#include "core/time/SimpleTimerInvokeProxy.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/ui/UIButton.h"
#include "game/alliance/AllianceProxy.h"
#include "game/city/CityProxy.h"
#include "game/player/AccountProxy.h"
#include "game/player/PlayerProxy.h"
#include "game/catalogue/LoadingNotication.h"
#include "game/catalogue/NetProxy.h"
#include "net/transport/NetErrorNotication.h"
#include "net/transport/NetRTS.h"
#include "platform/facade/SDKNotification.h"
#include "platform/facade/SDKTrackerCallbacks.h"
#include "platform/facade/ZRPlatform.h"
#include "ui/alert/Alert.h"
#include "tests/support/EmptyFacade.h"
#include "tools/devserver/World.h"
#include <boost/json.hpp>
#include <gtest/gtest.h>
#include <algorithm>
#include <fstream>
#include <vector>

namespace {

// What the chain told the screen and the facade.
class Watch final : public ZR::MVC::Mediator {
public:
    Watch() : Mediator("LoginWatch") { }
    std::vector<int32_t> steps;
    bool mainGame { false };
    std::vector<std::string> errors;
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        // Only the notification's name is kept, so the three failures share one handler and the
        // tests tell them apart by comparing names, in the order they came.
        auto error = [this](const ZR::MVC::NotificationPtr& n) { errors.push_back(n->Name()); };
        return {
            { LoadingNotication::LOADING,
                [this](const ZR::MVC::NotificationPtr& n) {
                    // A LOADING notification that is not a LoadingNotication adds no step, so
                    // steps holds exactly the step numbers announced, in order and with repeats
                    // kept.
                    if (auto l = std::dynamic_pointer_cast<LoadingNotication>(n))
                        steps.push_back(static_cast<int32_t>(l->NotiStep));
                } },
            { DefaultNotication::MAINGAME, [this](const ZR::MVC::NotificationPtr&) { mainGame = true; } },
            { NetErrorNotication::NET_ERROR, error },
            { NetErrorNotication::SERVER_MAINTANCE, error },
            { NetErrorNotication::FORBID_LOGIN, error },
        };
    }
};

class LoginChainTest : public ClientFixture {
protected:
    void SetUp() override
    {
        ClientFixture::SetUp();
        NetAPI::URL_WS = "ws://";
        NetAPI::LINE_SERVER = server.WebSocketUrl();
        // Tests that compare exact server times or frame offsets set this to 0 themselves; the
        // others let the clock run at 0.02 a frame.
        app.GetClock().SetFrameLength(0.02);
        InstallContentServices();
        // The watch has to be registered before the start-up runs, or the first loading steps
        // would be missed. Whatever empties the facade also drops it, so such tests register it
        // again.
        ZR::MVC::Facade::Instance().RegisterMediator(watch);
        // The reply cases lean on this fixed time: an end time of 2000000000 lies ahead of it, and
        // an end time of 1 has long passed.
        server.SetServerTime(1767000000);
        // Received and SentAtFrame work from the client's own log lines, so they depend on these
        // two prefixes and on the message text behind them. A change to that log format makes the
        // counts 0 and the frames -1 without any compile error.
        logId = engine::Log::OnMessage([this](const std::string& m, const std::string&, engine::LogType) {
            if (m.rfind("--- Receive ---", 0) == 0)
                received.push_back(m);
            if (m.rfind("--- Send ---", 0) == 0)
                sentAtFrame.emplace_back(m, app.GetClock().FrameCount());
        });
    }
    void TearDown() override
    {
        // The handler captures this fixture, so it is removed before the base tear-down; a message
        // logged later would otherwise reach into a destroyed object.
        engine::Log::Remove(logId);
        ClientFixture::TearDown();
    }

    // The frame in which the client sent cmd first; -1 when it did not.
    int64_t SentAtFrame(int32_t cmd) const
    {
        // The closing comma ends the number, so a search for 1300 does not hit 13001. It also
        // means that cmd must not be the last field of the logged object.
        const std::string code = "\"cmd\":" + std::to_string(cmd) + ",";
        for (const auto& [line, frame] : sentAtFrame)
            if (line.find(code) != std::string::npos)
                return frame;
        return -1;
    }

    // Replies of cmd the client has taken in.
    int Received(int32_t cmd) const
    {
        // This counts what the client logged as received, while Commands and Body read what the
        // server took in. Waiting on this count therefore proves that the answer has arrived at
        // the client, not merely that the request went out. Tests that run several rounds must
        // clear received between them, since the count covers the whole list.
        const std::string code = "\"cmd\":" + std::to_string(cmd) + ",";
        return static_cast<int>(std::count_if(received.begin(), received.end(), [&](const std::string& l) { return l.find(code) != std::string::npos; }));
    }

    std::vector<int32_t> Commands() const
    {
        std::vector<int32_t> out;
        // Packets of 11003 are left out, so that they cannot shift the exact sequences and counts
        // that the tests compare.
        for (const auto& r : server.ReceivedPackets())
            if (r.cmd != 11003)
                out.push_back(r.cmd);
        return out;
    }
    boost::json::object Body(int32_t cmd) const
    {
        // Gives the first packet of cmd whose body is an object. With no such packet the result is
        // an empty object: Keys then yields an empty list, and at() throws.
        for (const auto& r : server.ReceivedPackets())
            if (r.cmd == cmd) {
                auto v = boost::json::parse(r.body);
                if (v.is_object())
                    return v.as_object();
            }
        return {};
    }
    static std::vector<std::string> Keys(const boost::json::object& o)
    {
        // Boost.JSON objects iterate in insertion order, so comparing this list checks the order
        // in which the client wrote the fields as well as their names.
        std::vector<std::string> out;
        for (const auto& [k, v] : o)
            out.emplace_back(k);
        return out;
    }

    // The fixture shares ownership, so the watch and what it recorded outlive its removal from the
    // facade and the same object can be registered again.
    std::shared_ptr<Watch> watch { std::make_shared<Watch>() };
    std::vector<std::string> received;
    // Pairs each send line with the frame count at the moment it was logged, which lets a test
    // check the spacing of requests in frames even when the clock stands still.
    std::vector<std::pair<std::string, int64_t>> sentAtFrame;
    engine::Log::Id logId { 0 };
};

TEST_F(LoginChainTest, LogsInThroughEveryStepInOrder)
{
    // The world's player and city, the player out of any alliance (the alliance's request
    // joins the chain then: see below).
    std::string error;
    const auto world = devserver::World::Load(ZR_DEVSERVER_WORLD, devserver::WorldSize::Demo, error);
    ASSERT_TRUE(world) << error;
    // The reply is resolved for the same time the server was set to, and then only alliance_id is
    // changed. With a non-zero id the client would send 16002 between 13001 and 13002, and the
    // exact command list below would not match.
    boost::json::value player = boost::json::parse(devserver::ResolveReply(world->gameReplies.at(13001), 0, 1767000000));
    player.as_object()["alliance_id"] = 0;
    server.SetReply(13001, boost::json::serialize(player));
    const auto cityReply = boost::json::parse(world->gameReplies.at(13003));
    const auto troopsReply = boost::json::parse(world->gameReplies.at(13004));
    // The clock must stand still here, because the server time is later compared to the exact
    // second.
    app.GetClock().SetFrameLength(0);
    StartUp();
    ASSERT_TRUE(Pump([&] { return watch->mainGame; })) << "steps so far: " << watch->steps.size();
    EXPECT_EQ(watch->steps, (std::vector<int32_t> { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 }));
    // The main game's first request may already be on its way; the login's come first.
    auto loginCommands = Commands();
    ASSERT_GE(loginCommands.size(), 11u);
    // The size check has to come first: resize on a shorter list would pad it with zeros and hide
    // how far the chain got.
    loginCommands.resize(11);
    EXPECT_EQ(loginCommands, (std::vector<int32_t> { 10000, 11000, 11001, 11006, 11002, 13001, 13002, 13004, 13000, 13003, 13006 }));
    EXPECT_EQ(Keys(Body(10000)),
        (std::vector<std::string> { "user_id", "mobile_id", "org_mobile_id", "gg_id", "fb_id", "wx_id", "t", "v", "os_type", "is_new_game",
            "platform" }));
    EXPECT_EQ(Keys(Body(11000)), (std::vector<std::string> { "user_id", "mobile_id", "world_id", "t", "v", "os_type" }));
    EXPECT_EQ(Keys(Body(11002)), (std::vector<std::string> { "device_id", "lang", "game_lang", "device_model", "os_ver" }));
    EXPECT_TRUE(watch->errors.empty());
    ASSERT_NE(ZR::MVC::Facade::Instance().RetrieveMediator(StartUpMediator::NAME), nullptr);
    ASSERT_NE(::StartUp::instance, nullptr);
    // 12 * 60 / 13 is about 55.38, and the fixed 40 brings it to about 95.38. The bar is thus
    // still short of 100 when the main game is announced; the check after LOADING_OK expects it to
    // be full.
    EXPECT_NEAR(::StartUp::instance->count, 12 * 60.0f / 13 + 40, 1e-3f) << "twelve login steps and both fixed static-data steps";

    EXPECT_EQ(AccountProxy::UserID(), 1001);
    EXPECT_EQ(AccountProxy::LOGIN_TOKEN, "dev-token-1001");
    EXPECT_EQ(NetAPI::GAME_SERVER, server.WebSocketUrl()) << "the game server the line server handed out";
    EXPECT_EQ(NetAPI::GDS_SERVER, server.HttpRoot() + "gds/");
    EXPECT_EQ(PlayerProxy::Instance()->playerId(), 1001);
    EXPECT_EQ(CityProxy::Instance()->City.buildings.size(), cityReply.at("list").as_array().size());
    EXPECT_EQ(CityProxy::Instance()->getTroopCount(10001), troopsReply.at("troops").at("10001").to_number<int32_t>());
    EXPECT_EQ(Settings::ServerTime(), 1767000000 + 1) << "the server's time; no time passed on the manual clock";

    // The main scene's object destroys the start-up object when it takes over; the screen's
    // state is read from a reference kept until then.
    std::shared_ptr<::StartUp> screen(::StartUp::instance->shared_from_this(), ::StartUp::instance);
    ASSERT_TRUE(Pump([] { return Settings::InitDone; })) << "the main scene's load reaches LOADING_OK";
    EXPECT_EQ(screen->CurrentLoadingStep(), LoadingStep::LOADING_OK);
    EXPECT_GE(screen->count, 100.0f - 1e-3f);
    // Seventeen is the eleven login commands plus the six first requests of the main scene, which
    // the next comparison takes from index 11 on.
    ASSERT_TRUE(Pump([&] { return Commands().size() >= 17; }));
    auto commands = Commands();
    commands.resize(17);
    EXPECT_EQ(std::vector<int32_t>(commands.begin() + 11, commands.end()), (std::vector<int32_t> { 13008, 13090, 13110, 13120, 13151, 16094 }));
    const int64_t first = SentAtFrame(13008);
    ASSERT_GE(first, 0);
    // Each pair holds a command and its distance in frames from 13008: if that went out in frame
    // 100, 13151 is expected in frame 104. A command that was not sent gives -1, which cannot
    // equal first plus a positive distance.
    const std::pair<int32_t, int64_t> later[] = { { 13090, 1 }, { 13110, 2 }, { 13120, 3 }, { 13151, 4 }, { 16094, 5 } };
    for (const auto& [cmd, frames] : later)
        EXPECT_EQ(SentAtFrame(cmd), first + frames) << cmd << ": one request a frame";
    auto music = screen->LoadingSound();
    ASSERT_NE(music, nullptr) << "the loading music played";
    auto playing = SoundManager::Instance().Sounds();
    EXPECT_EQ(std::find(playing.begin(), playing.end(), music), playing.end()) << "and stopped with LOADING_OK";

    ASSERT_TRUE(Pump([] { return ::StartUp::instance == nullptr; })) << "the main scene took over";
    auto& facade = ZR::MVC::Facade::Instance();
    EXPECT_FALSE(facade.HasMediator(StartUpMediator::NAME));
    EXPECT_FALSE(facade.HasCommand(DefaultNotication::START_UP));
    EXPECT_FALSE(facade.HasCommand(DefaultNotication::MAINGAME));

    ASSERT_NE(SimpleTimerInvokeProxy::Instance(), nullptr);
    // The clock has been frozen up to here, so delayed calls could not fall due. Twenty frames of
    // 0.5 move it on by 10, enough for the pending close to run and the timer proxy to go.
    app.GetClock().SetFrameLength(0.5);
    app.StepFrames(20);
    EXPECT_EQ(SimpleTimerInvokeProxy::Instance(), nullptr) << "the timers served only the line server's delayed close";
}

TEST_F(LoginChainTest, TheSignInOpensOneLineServerSocketAndDropsItsCommand)
{
    StartUp();
    ASSERT_TRUE(Pump([&] { return !Commands().empty(); }));
    ASSERT_NE(SDKTrackerCallbacks::Instance(), nullptr) << "the loading scene made the receiver";
    EXPECT_EQ(Commands(), (std::vector<int32_t> { 10000 }));
    // Once the client took the line server's answer it may be opening the game server's
    // socket already; the client's state stands still while the test reads it.
    const auto attempts = server.ConnectionAttempts();
    if (Answered())
        EXPECT_LE(attempts, 2u) << "one line-server socket, and the game server's once answered";
    else
        EXPECT_EQ(attempts, 1u) << "one line-server socket";
    // With the command gone, a second sign-in notification has nothing left to run, so it cannot
    // open another line-server socket.
    EXPECT_FALSE(ZR::MVC::Facade::Instance().HasCommand(SDKNotification::SDK_LOGIN_SUCCESS));
    ASSERT_TRUE(Pump([&] { return Commands().size() >= 2; }));
    EXPECT_EQ(Commands()[1], 11000);
    EXPECT_EQ(server.ConnectionAttempts(), 2u) << "and then the game server's";
}

TEST_F(LoginChainTest, ASoftRestartRunsTheWholeStartUpAgainWithFreshModels)
{
    StartUp();
    ASSERT_TRUE(Pump([] { return Settings::InitDone && ::StartUp::instance == nullptr; })) << "in the main scene";
    auto before = PlayerProxy::Instance();
    ASSERT_NE(before, nullptr);
    // What the first session asked is in, so that nothing of it reaches the server later:
    // the main scene spreads its first requests over staged calls and a delayed login
    // dialog, on the client's clock, so that clock runs past them first.
    const float staged = engine::Time::TimeSinceStart() + 5;
    ASSERT_TRUE(Pump([&] { return engine::Time::TimeSinceStart() > staged && Answered(); }));
    // Cleared before the restart, so that commands.front() below is the first packet of the second
    // session. mainGame is reset for the same reason: left true, the next wait would end at once.
    server.ClearReceived();
    watch->mainGame = false;

    NetRTS::RestartGame();
    // Checked without pumping: the flag must already be down when RestartGame returns, or the
    // later wait for InitDone would be met by the first session's value.
    EXPECT_FALSE(Settings::InitDone);
    ZR::MVC::Facade::Instance().RegisterMediator(watch);
    ASSERT_TRUE(Pump([&] { return watch->mainGame; })) << "the loading screen came back and the panel was confirmed again";
    EXPECT_NE(PlayerProxy::Instance(), before);
    EXPECT_EQ(PlayerProxy::Instance()->playerId(), 1001);
    auto commands = Commands();
    ASSERT_FALSE(commands.empty());
    EXPECT_EQ(commands.front(), 10000) << "from the line server on";
    ASSERT_TRUE(Pump([] { return Settings::InitDone; }));
    auto& kept = app.Scenes().KeptAcrossLoads();
    EXPECT_EQ(std::count_if(kept.RootObjects().begin(), kept.RootObjects().end(), [](const auto& o) { return o->Name() == "SoundManager"; }), 1)
        << "the process-wide objects are made once";
}

TEST_F(LoginChainTest, AWrongSigningKeyStopsAtTheLineServer)
{
    // The stream is a temporary, so the file is flushed and closed at the end of this statement.
    // Only then is the key reset, and both happen before the start-up signs its first request.
    std::ofstream(folder.data / "config.json") << R"({"signing_key":"wrongkey"})";
    SigningKey::Reset();
    StartUp();
    ASSERT_TRUE(Pump([&] { return !watch->errors.empty(); }));
    EXPECT_EQ(watch->errors.front(), NetErrorNotication::NET_ERROR) << "the failed reply goes down the error road";
    // The server took in the one login request and no 11000, so the chain went no further than the
    // line server.
    EXPECT_EQ(Commands(), (std::vector<int32_t> { 10000 }));
    EXPECT_FALSE(watch->mainGame);
}

TEST_F(LoginChainTest, LineServerRepliesBranchInOrder)
{
    struct Case {
        const char* reply;
        const char* error; // notification expected, or none
        bool reachesGameServer;
    };
    // Measured against the server time of 1767000000, the first maintenance end lies ahead and
    // gives the maintenance notice. The second has passed, so the same refusal becomes a plain
    // connection failure. The third succeeds but carries user id 0, which is refused as well.
    const Case cases[] = {
        { R"({"succ":0,"port":0,"maintaince_time":2000000000})", "server_maintance", false },
        // A refusal without a maintenance, and an account without an id, stop the login
        // with the connection failure rather than without a word.
        { R"({"succ":0,"port":0,"maintaince_time":1})", "netErrorNotification", false },
        { R"({"succ":1,"userid":0,"ip":"127.0.0.1","port":1})", "netErrorNotification", false },
    };
    // The chain runs here without the start-up, whose platform command signs the login
    // with the account's arguments.
    ZRPlatform::Instance()->SetAccountArgs(&AccountProxy::LineSvrArgs);
    ZRPlatform::Instance()->RegisterPlatform();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        // The reply is signed so that it gets past the client's signature check; otherwise each
        // case would end in the same failure as with a wrong key and the branches would not be
        // reached.
        server.SetSignedReply(10000, c.reply);
        server.ClearReceived();
        watch->errors.clear();
        watch->steps.clear();
        // Removing the proxies gives each round a new NetProxy with no state from the round
        // before. Mediators are not touched, so the watch stays registered and only its lists need
        // clearing.
        ZR::MVC::Facade::Instance().RemoveAllProxy();
        ZR::MVC::Facade::Instance().RegisterProxy(std::make_shared<NetProxy>());
        NetProxy::Instance()->ConnectServer(server.WebSocketUrl());
        ASSERT_TRUE(Pump([&] { return Received(10000) == 1; }));
        // The wait ends when the reply is logged; the extra frames give the client time to act on
        // it, and would also let an unwanted second error show up.
        app.StepFrames(3);
        if (c.error) {
            ASSERT_EQ(watch->errors.size(), 1u);
            EXPECT_EQ(watch->errors.front(), c.error);
        } else {
            EXPECT_TRUE(watch->errors.empty());
        }
        EXPECT_EQ(watch->steps.size(), c.reachesGameServer ? 3u : 2u);
        ZR::Net::ZRWebSocketManager::Instance().CloseAll();
        // Without this the count for 10000 would already be 1 in the next round, and its wait
        // would end before the new reply had come.
        received.clear();
    }
}

TEST_F(LoginChainTest, RedirectsAreCappedWithAConnectFailure)
{
    // The reply names this very server as the next address, so each redirect leads to another
    // login request and the same answer. Only the client's own cap ends the loop.
    server.SetSignedReply(10000, R"({"succ":0,"ip":"127.0.0.1","port":)" + std::to_string(server.Port()) + "}");
    StartUp();
    ASSERT_TRUE(Pump([&] { return !watch->errors.empty(); }));
    EXPECT_EQ(watch->errors.front(), NetErrorNotication::NET_ERROR);
    // The first request is not a redirect, hence the one on top of the cap: a cap of 3 would mean
    // 4 requests.
    EXPECT_EQ(Commands().size(), static_cast<size_t>(NetProxy::MAX_REDIRECTS + 1));
    EXPECT_EQ(NetAPI::LINE_SERVER, server.WebSocketUrl());
}

}

namespace {

TEST_F(LoginChainTest, StartGameRepliesBranchOnTheBan)
{
    struct Case {
        const char* reply;
        bool banned;
        bool goesOn;
    };
    // A refusal counts as a ban only while its end time is ahead of the server's clock: 2000000000
    // is, 1 is not. The third case has the same late end time but succeeds, which shows that the
    // time matters only together with a refusal.
    const Case cases[] = {
        { R"({"succ":0,"forbid_endtime":2000000000})", true, false },
        { R"({"succ":0,"forbid_endtime":1})", false, false },
        { R"({"succ":1,"forbid_endtime":2000000000})", false, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        server.SetReply(11002, c.reply);
        server.ClearReceived();
        received.clear();
        watch->errors.clear();
        watch->mainGame = false;
        // This empties the facade, the watch included, so the watch is registered again before the
        // start-up; otherwise the round would record nothing.
        testsupport::EmptyFacade();
        ZR::MVC::Facade::Instance().RegisterMediator(watch);
        StartUp();
        ASSERT_TRUE(Pump([&] { return Received(11002) == 1; }));
        // Only the accepted case can wait for the main game. The refused ones have no event to
        // wait for, so they run a few frames and then check that the flag is still false.
        if (c.goesOn) {
            ASSERT_TRUE(Pump([&] { return watch->mainGame; }));
        }
        app.StepFrames(3);
        // Only the ban's own notification counts: the previous round's sockets, closed by
        // the test, may still report their close.
        EXPECT_EQ(std::count(watch->errors.begin(), watch->errors.end(), "forbid_login"), c.banned ? 1 : 0);
        EXPECT_EQ(watch->mainGame, c.goesOn);
        // The closed connections' last events must arrive before the next round starts.
        ZR::Net::ZRWebSocketManager::Instance().CloseAll();
        ASSERT_TRUE(Pump([&] { return server.OpenConnections() == 0; }));
        app.StepFrames(3);
    }
}

TEST_F(LoginChainTest, APlayerRecordWithoutAnIdOffersTheRetryOnTheLoadingScreen)
{
    // The reply is well formed and arrives normally; the id of 0 alone is what makes the login
    // fail here.
    server.SetReply(13001, R"({"player_id":0})");
    StartUp();
    ASSERT_TRUE(Pump([&] { return !watch->errors.empty(); }));
    EXPECT_EQ(watch->errors.front(), NetErrorNotication::NET_ERROR);
    EXPECT_FALSE(watch->mainGame);
    // Looked up afresh on each call, because the start-up object may not exist yet or may have
    // been replaced; null means there is no panel to look at.
    auto panel = [] { return StartUp::instance ? StartUp::instance->alert.Get() : nullptr; };
    ASSERT_TRUE(Pump([&] { return panel() && panel()->Object()->ActiveInHierarchy(); }));
    // The texts as loaded: an earlier test of the process may have loaded the translations.
    EXPECT_EQ(panel()->lblCancel.Get()->Text(), NetRTS::Tr("common.try.again"));
}

TEST_F(LoginChainTest, AnAlliancePlayerAsksForTheAllianceBeforeTheCity)
{
    server.SetReply(13001, R"({"player_id":1001,"alliance_id":77})");
    StartUp();
    ASSERT_TRUE(Pump([&] { return watch->mainGame; }));
    auto commands = Commands();
    auto alliance = std::find(commands.begin(), commands.end(), 16002);
    ASSERT_NE(alliance, commands.end());
    // Reading both neighbours is within range: the login opens with other commands, and the main
    // game is announced only after the later requests have been sent.
    EXPECT_EQ(*(alliance - 1), 13001);
    EXPECT_EQ(*(alliance + 1), 13002);
    // as_int64 throws on a string, so this also checks that the id is sent as a number.
    EXPECT_EQ(Body(16002).at("alliance_id").as_int64(), 77);
    auto own = AllianceProxy::Instance();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->alliance->Id, 77) << "the reply seeded the player's alliance";
    EXPECT_EQ(own->alliance->Name.Raw(), "Dev Guard");
}

}

namespace {

TEST_F(LoginChainTest, AGameServerThatHangsUpMidChainOffersTheRestartOnTheLoadingScreen)
{
    // Holding back this one reply parks the chain at a known step, so the hang-up always hits it
    // there. It has to be set before the start-up, or the reply could slip through.
    server.DropReplies(13002);
    StartUp();
    ASSERT_TRUE(Pump([&] {
        auto got = server.ReceivedPackets();
        return std::any_of(got.begin(), got.end(), [](const devserver::Received& r) { return r.cmd == 13002; });
    }));
    // 1011 is the WebSocket close status for a server-side error, so the client sees an abnormal
    // end and not a normal closure.
    server.CloseAll(1011, "going away");
    ASSERT_TRUE(Pump([&] { return !watch->errors.empty(); }));
    EXPECT_EQ(watch->errors.front(), NetErrorNotication::NET_ERROR);
    EXPECT_FALSE(watch->mainGame);
    EXPECT_EQ(watch->steps.back(), static_cast<int32_t>(LoadingStep::INIT_CITY_INFO));

    // The loading screen shows the failure; its restart runs the whole start-up again.
    auto panel = [] { return StartUp::instance ? StartUp::instance->alert.Get() : nullptr; };
    ASSERT_TRUE(Pump([&] { return panel() && panel()->Object()->ActiveInHierarchy(); }));
    // A weak pointer does not keep the old object alive, and expired() proves that it was
    // destroyed. Comparing raw addresses would not do, since a new object may be given the same
    // one.
    const std::weak_ptr<engine::Component> first = StartUp::instance->weak_from_this();
    // Taken before the click and used as an offset into the packet list, so the first login is not
    // counted. The list must not be cleared in between, or the offset would point past its end.
    const auto logins = server.ReceivedPackets().size();
    // The texts as loaded: an earlier test of the process may have loaded the translations.
    EXPECT_EQ(panel()->lblCancel.Get()->Text(), NetRTS::Tr("common.restart"));
    // Runs the button's handlers directly, without a simulated touch or click.
    engine::EventDelegate::Execute(panel()->btnCanel.Get()->OnClick);
    ASSERT_TRUE(Pump([&] {
        const auto got = server.ReceivedPackets();
        return StartUp::instance && first.expired()
            && std::count_if(got.begin() + static_cast<std::ptrdiff_t>(logins), got.end(), [](const devserver::Received& r) { return r.cmd == 10000; }) == 1;
    })) << "a fresh start-up object logs in again";
}

}
