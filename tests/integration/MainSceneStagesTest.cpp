// The main scene's first requests against the devserver: after the login chain, the
// first frame's requests and the sixteen staged calls at their times on the manual clock.
#include "tests/integration/ClientFixture.h"
#include "content/ContentServices.h"
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/Mediator.h"
#include "engine/Log.h"
#include "net/transport/NetErrorNotication.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

// When the main object's first frame ran (it sends "cityCommand"), and the errors.
class StartWatch final : public ZR::MVC::Mediator {
public:
    StartWatch() : Mediator("StagesWatch") { }
    // Empty until the command is first heard. It is the zero point for every time that After()
    // returns, and a test resets it before logging in again.
    std::optional<float> started;
    std::vector<std::string> errors;
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        return {
            { DefaultNotication::CITY_COMMAND,
                [this](const ZR::MVC::NotificationPtr&) {
                    // Only the first command counts; a later one would move the zero point and
                    // make requests already sent look too early.
                    if (!started)
                        started = engine::Time::TimeSinceStart();
                } },
            { NetErrorNotication::NET_ERROR, [this](const ZR::MVC::NotificationPtr& n) { errors.push_back(n->Name()); } },
        };
    }
};

// Measures when each request first goes out by reading the client's send log, and compares that
// with the time of the main scene's first frame.
class MainSceneStagesTest : public ClientFixture {
protected:
    // Two milliseconds a frame gives about 33 frames between stages, so a tolerance of one frame
    // cannot confuse a stage with its neighbour.
    static constexpr double FRAME = 0.002;

    void SetUp() override
    {
        ClientFixture::SetUp();
        NetAPI::URL_WS = "ws://";
        NetAPI::LINE_SERVER = server.WebSocketUrl();
        app.GetClock().SetFrameLength(FRAME);
        InstallContentServices();
        // Registered before any test starts the client, so the first command cannot pass unheard.
        ZR::MVC::Facade::Instance().RegisterMediator(watch);
        server.SetServerTime(1767000000);
        logId = engine::Log::OnMessage([this](const std::string& m, const std::string&, engine::LogType) {
            if (m.rfind("--- Send ---", 0) != 0)
                return;
            const auto at = m.find("\"cmd\":");
            if (at == std::string::npos)
                return;
            // The key with its quotes and colon is 6 characters long, so the number starts at + 6.
            // The conversion stops at the first character that is not a digit: "cmd":13131, gives
            // 13131.
            const int32_t cmd = std::stoi(m.substr(at + 6));
            // An entry already there is left alone, so a repeated request keeps the time of its
            // first sending.
            sentAt.try_emplace(cmd, engine::Time::TimeSinceStart());
        });
    }
    void TearDown() override
    {
        // The callback holds a pointer to this fixture, so it is removed before the fixture is
        // taken down.
        engine::Log::Remove(logId);
        ClientFixture::TearDown();
    }
    // Logs in and runs until the last staged call is more than a frame behind.
    void RunStages(const std::string& player)
    {
        // The player's reply is set before start-up, since the login reads it.
        server.SetReply(13001, player);
        StartUp();
        ASSERT_TRUE(Pump([&] { return watch->started.has_value(); })) << "the main scene's first frame";
        // The sixteenth call is due at 16 × 0.066 = 1.056 seconds, which leaves about 0.14 seconds
        // to spare.
        const float until = *watch->started + 1.2f;
        ASSERT_TRUE(Pump([&] { return engine::Time::TimeSinceStart() > until; }));
    }
    // Seconds after the first frame at which cmd went first; none when it did not.
    std::optional<float> After(int32_t cmd) const
    {
        const auto found = sentAt.find(cmd);
        if (found == sentAt.end())
            return std::nullopt;
        // Needs the first frame to have been seen, which RunStages() waits for. A request sent
        // before that frame gives a negative value.
        return found->second - *watch->started;
    }
    // Stage i's time: the delays add up in single precision.
    static float StageTime(int stage)
    {
        // Stages count from 0 and the first one already waits a full delay: stage 0 is at 0.066
        // seconds, stage 3 at 0.264.
        float delay = 0;
        for (int i = 0; i <= stage; ++i)
            delay += 0.066f;
        return delay;
    }
    void ExpectAtStage(int32_t cmd, int stage) const
    {
        const auto after = After(cmd);
        ASSERT_TRUE(after) << cmd << " was not sent";
        // Stage 3 accepts 0.2639 up to 0.2661 seconds: one frame of lateness, plus a small margin
        // on both sides for float rounding.
        EXPECT_GE(*after, StageTime(stage) - 1e-4f) << cmd;
        EXPECT_LT(*after, StageTime(stage) + FRAME + 1e-4f) << cmd;
    }

    std::shared_ptr<StartWatch> watch { std::make_shared<StartWatch>() };
    // Not cleared by a second login, so After() fits only the first one.
    std::map<int32_t, float> sentAt;
    engine::Log::Id logId { 0 };
};

// Each stage's first request.
const std::pair<int32_t, int> STAGE_REQUESTS[] = { { 13131, 1 }, { 13402, 3 }, { 13137, 4 }, { 13310, 5 }, { 15007, 6 }, { 13300, 6 },
    { 13141, 7 }, { 12010, 8 }, { 13190, 10 }, { 13621, 12 }, { 13700, 13 }, { 13408, 14 } };

}

TEST_F(MainSceneStagesTest, APlayerInAnAllianceGetsEveryStageAtItsTime)
{
    RunStages(R"({"player_id":1001,"alliance_id":77,"fte_step":100})");
    for (const auto& [cmd, stage] : STAGE_REQUESTS)
        ExpectAtStage(cmd, stage);
    ExpectAtStage(16071, 9);
    ExpectAtStage(13035, 11);
    ExpectAtStage(16106, 11);
    ExpectAtStage(16111, 11);
    // Sent in answer to a reply, so it has no stage time of its own; only its order after 13621 is
    // tested.
    ASSERT_TRUE(After(13620)) << "the equipped list follows the equipment list's reply";
    const auto packets = server.ReceivedPackets();
    const auto at = [&](int32_t cmd) { return std::find_if(packets.begin(), packets.end(), [&](const auto& r) { return r.cmd == cmd; }); };
    EXPECT_LT(at(13621), at(13620));
    // The first frame, past the tutorial: the offers, the watchtower and the throne at once.
    for (int32_t cmd : { 13201, 13060, 17000 }) {
        ASSERT_TRUE(After(cmd)) << cmd;
        EXPECT_LT(*After(cmd), static_cast<float>(FRAME) + 1e-4f) << cmd;
    }
    EXPECT_TRUE(server.GenericReplies().empty()) << "the world answers every one of them";
    EXPECT_TRUE(watch->errors.empty());
}

TEST_F(MainSceneStagesTest, WithoutAnAllianceOrTheTutorialDoneThoseRequestsStayUnsent)
{
    RunStages(R"({"player_id":1001,"alliance_id":0,"fte_step":3})");
    for (const auto& [cmd, stage] : STAGE_REQUESTS)
        ExpectAtStage(cmd, stage);
    // The same seven commands that the first test expects beyond the common stages: four for the
    // alliance and three from the first frame.
    for (int32_t cmd : { 16071, 13035, 16106, 16111, 13201, 13060, 17000 })
        EXPECT_FALSE(After(cmd)) << cmd << " was sent";
    EXPECT_TRUE(watch->errors.empty());
}

#include "game/map/MapDropNotication.h"
#include "net/transport/NetRTS.h"

namespace {

// How many drop pushes reached the map.
class DropCount final : public ZR::MVC::Mediator {
public:
    DropCount() : Mediator("DropCount") { }
    int drops { 0 };
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        return { { MapDropNotication::NAME, [this](const ZR::MVC::NotificationPtr&) { ++drops; } } };
    }
};

}

TEST_F(MainSceneStagesTest, AfterASoftRestartAndANewLoginEachPushIsHandledOnce)
{
    RunStages(R"({"player_id":1001,"alliance_id":0,"fte_step":3})");
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // A fresh counter each round starts at zero; it is removed under its name before the next
        // one registers.
        auto count = std::make_shared<DropCount>();
        ZR::MVC::Facade::Instance().RegisterMediator(count);
        server.Push(0, R"({"drop":{"9":1}})");
        ASSERT_TRUE(Pump([&] { return count->drops >= 1; }));
        // The first delivery ends the wait above, so a further 0.2 seconds, about 100 frames,
        // gives a duplicate time to arrive before the count is compared with 1.
        const float until = engine::Time::TimeSinceStart() + 0.2f;
        ASSERT_TRUE(Pump([&] { return engine::Time::TimeSinceStart() > until; }));
        EXPECT_EQ(count->drops, 1);
        ZR::MVC::Facade::Instance().RemoveMediator(count->MediatorName());
        if (round == 1)
            break;
        // Cleared before the restart; otherwise the wait below would be met at once by the old
        // login's time.
        watch->started.reset();
        NetRTS::RestartGame();
        // The wait below depends on the watch hearing the new login's command, so it is registered
        // again first.
        ZR::MVC::Facade::Instance().RegisterMediator(watch);
        ASSERT_TRUE(Pump([&] { return watch->started.has_value(); })) << "logged in again";
        const float staged = *watch->started + 1.2f;
        ASSERT_TRUE(Pump([&] { return engine::Time::TimeSinceStart() > staged; }));
    }
}
