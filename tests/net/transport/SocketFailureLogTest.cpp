#include "tests/support/NetTestSupport.h"
#include "engine/web/WebSocket.h"
#include "engine/web/WebSocketError.h"
#include "net/transport/ZRWebSocket.h"
#include <algorithm>

using ZR::Net::ZRWebSocket;
using ZR::Net::ZRWebSocketErrors;
using ZR::Net::ZRWebSocketState;
using Failure = engine::WebSocketError::Failure;

namespace {

// Failure kinds the live server cannot be made to produce on demand, handed to the open
// connection's error event as the library would deliver them.
class SocketFailureLogTest : public nettest::NetFixture {
protected:
    std::shared_ptr<ZRWebSocket> socket;
    std::vector<ZRWebSocketErrors> codes;

    void Open()
    {
        socket = ZRWebSocket::Create(Url(), false);
        socket->OnNetErrorHandler = [this](ZRWebSocketErrors code) { codes.push_back(code); };
        socket->Open();
        ASSERT_TRUE(Pump([&] { return socket->Running(); })) << "the devserver did not accept";
    }

    void Fail(const engine::WebSocketError& error)
    {
        ASSERT_NE(socket->Implementation(), nullptr);
        ASSERT_TRUE(socket->Implementation()->OnError);
        socket->Implementation()->OnError(error);
    }

    void TearDown() override
    {
        if (socket) {
            socket->OnNetErrorHandler = nullptr;
            socket->OnDestoryHandler = nullptr;
            socket->Close(true);
        }
        NetFixture::TearDown();
    }
};

engine::WebSocketError Error(engine::RequestState state, Failure kind = Failure::None, std::string message = {}, int code = 0)
{
    engine::WebSocketError error;
    error.State = state;
    error.Kind = kind;
    error.InnerMessage = std::move(message);
    error.InnerCode = code;
    return error;
}
}

TEST_F(SocketFailureLogTest, EachFailureKindLogsItsOwnLineAndReportsConnectFailed)
{
    struct Case {
        const char* name;
        engine::WebSocketError error;
        std::string line;
    };
    const std::vector<Case> cases {
        { "socket", Error(engine::RequestState::Error, Failure::Socket, "refused"), "SocketException :  refused" },
        { "io with a socket failure", Error(engine::RequestState::Error, Failure::IO, "reset by peer", 104),
            "IOException SocketException : Msg = reset by peer , ErrorCode = 104" },
        { "io alone", Error(engine::RequestState::Error, Failure::IO, "bad record mac"), "IOException :  bad record mac" },
        { "connect time-out", Error(engine::RequestState::ConnectionTimedOut), "Connection Timed Out!" },
        { "processing time-out", Error(engine::RequestState::ProcessingTimedOut), "Processing the request Timed Out!" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        codes.clear();
        log.lines.clear();
        Open();
        Fail(c.error);
        EXPECT_EQ(log.Count(c.line), 1);
        EXPECT_EQ(log.Count("Try to reconnect Url = " + Url()), 1);
        EXPECT_EQ(codes, (std::vector<ZRWebSocketErrors> { ZRWebSocketErrors::CONNECT_FAILED }));
        EXPECT_EQ(socket->state(), ZRWebSocketState::WaitReconnect);
        socket->OnNetErrorHandler = nullptr;
        socket->Close(true);
    }
}

TEST_F(SocketFailureLogTest, FailedRequestsNameTheirMessageAndTimeOutsDoNot)
{
    Open();
    Fail(Error(engine::RequestState::Error, Failure::Socket, "refused"));
    EXPECT_EQ(log.Count("An WebSocket error occured: refused"), 1);
    socket->Close(true);

    Open();
    Fail(Error(engine::RequestState::ConnectionTimedOut));
    EXPECT_EQ(log.Count("An WebSocket error occured: "), 1) << "a time-out is no failed request";
}

TEST_F(SocketFailureLogTest, AnAbortOfTheCurrentConnectionOnlyLogs)
{
    Open();
    Fail(Error(engine::RequestState::Aborted));
    EXPECT_EQ(log.Count("Request Aborted!"), 1);
    EXPECT_TRUE(codes.empty());
    EXPECT_EQ(socket->state(), ZRWebSocketState::Open);
}

TEST_F(SocketFailureLogTest, AStaleConnectionsCloseLeavesTheOpenSocketAlone)
{
    Open();
    auto staleClosed = socket->Implementation()->OnClosed;
    ASSERT_TRUE(staleClosed);
    Fail(Error(engine::RequestState::ConnectionTimedOut));
    ASSERT_EQ(socket->state(), ZRWebSocketState::WaitReconnect);
    socket->Open();
    ASSERT_TRUE(Pump([&] { return socket->Running(); }));
    int destroyed = 0;
    socket->OnDestoryHandler = [&](const std::shared_ptr<ZRWebSocket>&) { ++destroyed; };

    staleClosed(1000, "late");
    EXPECT_EQ(log.Count("websocket close , state code = 1000 , url=" + Url() + " , ErrorMsg = late"), 1);
    EXPECT_EQ(log.Count("ZrWebSocket OnClosed 359 Line"), 1);
    EXPECT_EQ(destroyed, 0);
    EXPECT_TRUE(socket->Running());
    EXPECT_EQ(codes, (std::vector<ZRWebSocketErrors> { ZRWebSocketErrors::CONNECT_FAILED }));
}

TEST_F(SocketFailureLogTest, AMessageTooBigForTheConnectionIsAskedForOnceMoreThenTheReconnectionFails)
{
    auto tooBig = Error(engine::RequestState::Error, Failure::IO, "message too big", 4);
    tooBig.TooBig = true;
    Open();
    int destroyed = 0;
    socket->OnDestoryHandler = [&](const std::shared_ptr<ZRWebSocket>&) { ++destroyed; };
    Fail(tooBig);
    EXPECT_EQ(codes, (std::vector<ZRWebSocketErrors> { ZRWebSocketErrors::CONNECT_FAILED })) << "once more, after the reconnection";
    EXPECT_EQ(socket->state(), ZRWebSocketState::WaitReconnect);

    socket->Open();
    ASSERT_TRUE(Pump([&] { return socket->Running(); }));
    EXPECT_EQ(socket->ReconnectAttempts(), 0) << "the reconnection succeeded, so the usual count starts again";
    codes.clear();
    Fail(tooBig);
    ASSERT_FALSE(codes.empty());
    EXPECT_EQ(codes.front(), ZRWebSocketErrors::RECONNECT_FAILED) << "the alert, instead of asking again";
    EXPECT_EQ(std::count(codes.begin(), codes.end(), ZRWebSocketErrors::CONNECT_FAILED), 0);
    EXPECT_EQ(socket->state(), ZRWebSocketState::Closed);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(log.Count("was too big for the connection again"), 1);
}
