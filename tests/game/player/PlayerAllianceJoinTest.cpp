// Joining an alliance in a configuration block asks for the alliance before it is announced.
#include "engine/Log.h"
#include "game/catalogue/NetProxy.h"
#include "tests/game/player/PlayerFixture.h"
#include "tests/support/GameServerFixture.h"
#include <algorithm>

namespace {

constexpr int32_t ALLIANCE_INFO = 16002;

// Merges two sources into one journal, the recorder's notifications and the log lines of outgoing
// packets, so that a test can compare their order directly.
class PlayerAllianceJoinTest : public nettest::GameServerFixture {
protected:
    void SetUp() override
    {
        GameServerFixture::SetUp();
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(std::make_shared<NetProxy>());
        facade.RegisterProxy(player);
        facade.RegisterMediator(recorder);
        // Sends are logged as they leave, in line with the notifications.
        m_listener = engine::Log::OnMessage([this](const std::string& message, const std::string&, engine::LogType) {
            // Keeps a log line that begins with the send marker and names this command, so other
            // traffic does not disturb the expected order.
            if (message.rfind("--- Send ---", 0) == 0 && message.find("\"cmd\":" + std::to_string(ALLIANCE_INFO)) != std::string::npos)
                journal.push_back("send " + std::to_string(ALLIANCE_INFO));
        });
    }
    void TearDown() override
    {
        // The listener captures the fixture, so it has to go before the journal it writes to is
        // destroyed.
        engine::Log::Remove(m_listener);
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RemoveMediator(recorder->MediatorName());
        facade.RemoveProxy(PlayerProxy::NAME);
        facade.RemoveProxy(NetProxy::NAME);
        GameServerFixture::TearDown();
    }

    // Declared before the recorder, which is built with a reference to it.
    playertest::Journal journal;
    std::shared_ptr<PlayerProxy> player { std::make_shared<PlayerProxy>() };
    std::shared_ptr<playertest::Recorder> recorder { std::make_shared<playertest::Recorder>(journal) };

private:
    engine::Log::Id m_listener {};
};

}

TEST_F(PlayerAllianceJoinTest, JoiningAsksForTheNewAllianceWithoutACallbackBeforeTheNotice)
{
    // Both 0 and -1 stand for having no alliance, so the step to 5 counts as joining in either
    // case. Setting the id again in each pass undoes the join of the pass before.
    for (int64_t before : { 0, -1 }) {
        SCOPED_TRACE(before);
        player->playerVO->setAllianceID(before);
        journal.clear();
        ZRServer::ApiPlayerConfig config;
        config.alliance_id = 5;
        player->SeedConfig(config);
        EXPECT_EQ(journal, (playertest::Journal { "player_status_change", "send 16002", "alliance_change_notifaction" }));
    }
    auto got = server.ReceivedPackets();
    // The socket delivers later than the journal records, so this waits for the server. Two passes
    // give two requests.
    ASSERT_TRUE(Pump([&] {
        got = server.ReceivedPackets();
        return std::count_if(got.begin(), got.end(), [](const devserver::Received& r) { return r.cmd == ALLIANCE_INFO; }) == 2;
    }));
    const auto it = std::find_if(got.begin(), got.end(), [](const devserver::Received& r) { return r.cmd == ALLIANCE_INFO; });
    EXPECT_EQ(it->body, R"({"alliance_id":5})");
}
