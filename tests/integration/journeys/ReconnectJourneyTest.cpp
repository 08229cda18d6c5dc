// A message larger than a connection reads, in game: the client reconnects and offers the
// restart, and the player who takes it is logged in again and answered.
#include "tests/integration/Journey.h"
#include "app/startup/StartUp.h"
#include "core/time/Settings.h"
#include "engine/ui/UILabel.h"
#include "net/transport/NetRTS.h"
#include "net/transport/ZRWebSocket.h"
#include "ui/alert/AlertVO.h"
#include "ui/alert/ZRAlert.h"
#include "ui/frame/WindowID.h"
#include <gtest/gtest.h>
#include <string>

namespace {

class ReconnectJourneyTest : public Journey {
protected:
    // The alert over the game once it is shown, with its buttons started.
    std::shared_ptr<ZRAlert> WaitAlert()
    {
        std::shared_ptr<ZRAlert> alert;
        const bool shown = Until([&] {
            auto window = Window(WindowID::ALERT);
            alert = window && window->isShow ? std::dynamic_pointer_cast<ZRAlert>(window->getCurrentContent()) : nullptr;
            return alert && alert->vo;
        });
        if (!shown)
            return nullptr;
        Run(0.5f);
        return alert;
    }
    bool Sent(int32_t cmd, size_t mark) const
    {
        const auto packets = server.ReceivedPackets();
        for (size_t i = mark; i < packets.size(); ++i)
            if (packets[i].cmd == cmd)
                return true;
        return false;
    }
};

// A push over the 16 MiB a connection reads.
std::string TooBig() { return R"({"padding":")" + std::string(17 << 20, 'x') + "\"}"; }

TEST_F(ReconnectJourneyTest, AMessageTooBigForTheConnectionEndsInTheRestartAndALogin)
{
    Enter();
    const size_t mark = Mark();
    server.Push(0, TooBig());
    ASSERT_TRUE(Until([&] {
        auto socket = ZR::Net::ZRWebSocketManager::Instance().FindSocket(NetAPI::GAME_SERVER, false);
        return !socket || socket->state() != ZR::Net::ZRWebSocketState::Open;
    })) << "the connection ended";
    // The reconnection's delay, on the game's clock.
    Run(static_cast<float>(ZR::Net::ZRSocketOptions {}.ReconnectionDelayMax.count()) / 1000.0f + 0.5f);
    auto alert = WaitAlert();
    ASSERT_TRUE(alert) << "the reconnection is told";
    EXPECT_EQ(alert->vo->desc, NetRTS::Tr("net.error.connect"));
    EXPECT_EQ(alert->lblCancel.Get()->Text(), NetRTS::Tr("common.restart"));

    Click(alert->btnCanel.Get()->Object());
    ASSERT_TRUE(Until([&] { return Sent(11002, mark) && Settings::InitDone && ::StartUp::instance == nullptr; })) << "logged in again";
    EXPECT_TRUE(Sent(11000, mark));
    Run(3);
    EXPECT_TRUE(Until([&] { return Answered(); })) << "the answers of the new start";
}

}
