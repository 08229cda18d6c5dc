#include "tests/support/NetTestSupport.h"
#include "net/transport/ZRWebSocket.h"
#include "net/transport/ZRWebSocketManager.h"

using ZR::Net::ZRWebSocket;
using ZR::Net::ZRWebSocketManager;
using ZR::Net::ZRWebSocketState;

namespace {

class SocketManagerTest : public nettest::NetFixture {
protected:
    ZRWebSocketManager& manager = ZRWebSocketManager::Instance();
    std::vector<std::shared_ptr<ZRWebSocket>> sockets;

    std::shared_ptr<ZRWebSocket> Opened(bool isGuest = false)
    {
        auto socket = ZRWebSocket::Create(Url(), isGuest);
        socket->Open();
        EXPECT_TRUE(Pump([&] { return socket->Running(); })) << "the devserver did not accept";
        sockets.push_back(socket);
        return socket;
    }

    void TearDown() override
    {
        for (auto& s : sockets) {
            s->OnNetErrorHandler = nullptr;
            s->Close(true);
        }
        NetFixture::TearDown();
    }
};
}

TEST_F(SocketManagerTest, AReplacedSocketIsClosedAndItsLateDisposeKeepsTheNewOne)
{
    auto first = Opened();
    auto second = Opened();
    manager.InsertSocket(first);
    // The manager clears these when the socket's dispose reaches it.
    first->OnOpenHandler = [](const std::string&) { };

    manager.InsertSocket(second);
    EXPECT_EQ(first->state(), ZRWebSocketState::Closed) << "the replaced socket is closed first";
    EXPECT_EQ(manager.FindSocket(Url(), false), second);

    ASSERT_TRUE(Pump([&] { return !first->OnOpenHandler; })) << "the old socket's close never reached the manager";
    EXPECT_EQ(manager.FindSocket(Url(), false), second);
    EXPECT_TRUE(second->Running());
}

TEST_F(SocketManagerTest, OnDestoryRemovesOnlyTheSocketItWasGiven)
{
    auto regular = ZRWebSocket::Create(Url(), false);
    auto guest = ZRWebSocket::Create(Url(), true);
    auto stranger = ZRWebSocket::Create(Url(), false);
    manager.InsertSocket(regular);
    manager.InsertSocket(guest);

    manager.OnDestory(stranger); // same name, another socket
    EXPECT_EQ(manager.FindSocket(Url(), false), regular);
    manager.OnDestory(guest);
    EXPECT_EQ(manager.FindSocket(Url(), true), nullptr);
    EXPECT_EQ(manager.FindSocket(Url(), false), regular);
    EXPECT_FALSE(guest->OnDestoryHandler) << "a destroyed socket's handlers are cleared";
    manager.OnDestory(regular);
    EXPECT_FALSE(manager.IsActiveSocket());
}

TEST_F(SocketManagerTest, InsertingTheSameSocketAgainKeepsItOpen)
{
    auto socket = Opened();
    manager.InsertSocket(socket);
    manager.InsertSocket(socket); // a reopening registers again
    EXPECT_TRUE(socket->Running());
    EXPECT_EQ(manager.Sockets.size(), 1u);
}
