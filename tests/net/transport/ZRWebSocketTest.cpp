/*
 * Runs client web sockets against the fixture's test server and checks opening, heartbeats, the
 * silence time-out, reconnection, closing and the delivery of messages. Handlers on a probe record
 * openings, error codes and disposals, and the tests compare these records with the socket's
 * state, the captured log and what the server received. Advance moves the fixture's clock, so long
 * delays cost no real waiting, while Pump runs until a condition holds, which network events need.
 * A test that needs a live connection therefore opens, waits for Running and only then moves the
 * clock.
 */
#include "tests/support/NetTestSupport.h"
#include "engine/Random.h"
#include "engine/web/WebSocket.h"
#include "net/transport/ZRWebSocket.h"

using namespace std::chrono_literals;
using ZR::Net::ZRPacket;
using ZR::Net::ZRSocketOptions;
using ZR::Net::ZRWebSocket;
using ZR::Net::ZRWebSocketErrors;
using ZR::Net::ZRWebSocketState;

namespace {

// A socket on its own (no manager, no facade), with what it reported.
struct Probe {
    std::shared_ptr<ZRWebSocket> socket;
    // Codes stay in order of arrival and repeats are kept, so a test can compare the whole
    // sequence.
    std::vector<ZRWebSocketErrors> codes;
    int opened { 0 };
    int destroyed { 0 };
    int pings { 0 };
};

class ZRWebSocketTest : public nettest::NetFixture {
protected:
    std::vector<std::shared_ptr<Probe>> probes;

    std::shared_ptr<Probe> Make(ZRSocketOptions options = {}, std::string url = {})
    {
        auto probe = std::make_shared<Probe>();
        probe->socket = ZRWebSocket::Create(url.empty() ? Url() : url, false, options);
        // The handlers hold a plain pointer because the probe owns the socket; a shared pointer in
        // them would form a cycle. The probes list keeps the target alive for as long as the
        // fixture lasts.
        Probe* p = probe.get();
        probe->socket->OnOpenHandler = [p](const std::string&) { ++p->opened; };
        probe->socket->OnNetErrorHandler = [p](ZRWebSocketErrors code) { p->codes.push_back(code); };
        probe->socket->OnDestoryHandler = [p](const std::shared_ptr<ZRWebSocket>&) { ++p->destroyed; };
        probes.push_back(probe);
        return probe;
    }

    std::shared_ptr<Probe> Opened(ZRSocketOptions options = {})
    {
        auto probe = Make(options);
        probe->socket->Open();
        // Open returns before the connection stands, hence the wait. EXPECT is used because the
        // ASSERT macros return without a value and cannot stand in a function that returns one.
        EXPECT_TRUE(Pump([&] { return probe->socket->Running(); })) << "the devserver did not accept";
        return probe;
    }

    void TearDown() override
    {
        // The handlers are cleared before the abort, so that closing does not report into a test
        // that has ended, and the sockets are closed before the base fixture is taken down.
        for (auto& p : probes) {
            p->socket->OnNetErrorHandler = nullptr;
            p->socket->OnDestoryHandler = nullptr;
            p->socket->Close(true);
        }
        NetFixture::TearDown();
    }

    size_t Heartbeats()
    {
        // This counts what has arrived at the server, not what was sent, so pump before relying on
        // the number.
        auto got = server.ReceivedPackets();
        return static_cast<size_t>(std::count_if(got.begin(), got.end(), [](auto& r) { return r.cmd == ZRPacket::CMD_HEART_BEAT; }));
    }

    static std::shared_ptr<const boost::json::value> Body() { return std::make_shared<const boost::json::value>(boost::json::object {}); }
};
}

TEST_F(ZRWebSocketTest, AcknowledgementNumbersStartAtOneOnEachSocket)
{
    auto a = Opened();
    auto b = Opened();
    a->socket->Send(13001, Body(), nullptr, "3.2.1");
    a->socket->Send(13002, Body(), nullptr, "3.2.1");
    b->socket->Send(13003, Body(), nullptr, "3.2.1");
    // Nothing orders the two connections against each other, so both are awaited. 13001 needs no
    // wait: it went out before 13002 on the same connection.
    ASSERT_TRUE(ServerGot(13003, 1) && ServerGot(13002, 1));
    std::map<int32_t, int32_t> noByCmd;
    for (auto& r : server.ReceivedPackets())
        noByCmd[r.cmd] = r.no;
    EXPECT_EQ(noByCmd[13001], 1);
    EXPECT_EQ(noByCmd[13002], 2);
    EXPECT_EQ(noByCmd[13003], 1);
    // Despite its name this is the last number given out: it is 0 before the first send and 2
    // after two sends.
    EXPECT_EQ(a->socket->nextAckId(), 2);
    EXPECT_EQ(log.Starting("--- Send ---").size(), 3u) << "the heartbeats are not logged";
}

TEST_F(ZRWebSocketTest, SendWithoutAConnectionDoesNothingAtAll)
{
    // A send on a socket that is not open is dropped whole: no number is used up, no callback is
    // kept and no error is reported. A caller must not wait for an answer.
    auto probe = Make();
    bool called = false;
    probe->socket->Send(13001, Body(), [&](auto&, auto&) { called = true; }, "3.2.1");
    EXPECT_EQ(probe->socket->nextAckId(), 0);
    EXPECT_EQ(probe->socket->EventCallbacks().KeyCount(), 0u);
    EXPECT_TRUE(probe->codes.empty());
    EXPECT_FALSE(called);
}

TEST_F(ZRWebSocketTest, HeartbeatGoesOutAtOnceThenWhenMoreThanTheIntervalPassed)
{
    auto probe = Opened();
    ASSERT_TRUE(ServerGot(ZRPacket::CMD_HEART_BEAT, 1));
    auto first = probe->socket->LastHeartbeat();
    Advance(10.0); // exactly the interval: not more
    // The condition never holds, so this just runs for 0.05 s and gives a heartbeat sent too early
    // the time to arrive and be counted.
    Pump([] { return false; }, 0.05);
    EXPECT_EQ(Heartbeats(), 1u);
    EXPECT_EQ(probe->socket->LastHeartbeat(), first);
    Advance(0.5);
    ASSERT_TRUE(ServerGot(ZRPacket::CMD_HEART_BEAT, 2));
    // The full 10 s plus the 0.5 s step: the next beat is measured from the moment the last one
    // was sent.
    EXPECT_EQ(probe->socket->LastHeartbeat() - first, 10500ms);
    auto got = server.ReceivedPackets();
    // A heartbeat carries its command as its number and takes none from the acknowledgement count,
    // so ordinary requests still start at 1.
    EXPECT_EQ(got.front().no, ZRPacket::CMD_HEART_BEAT);
    EXPECT_EQ(got.front().ver, "");
    EXPECT_EQ(got.front().body, "null");
}

TEST_F(ZRWebSocketTest, HeartbeatRepliesMoveTheLastPongButPingHandlerWaitsForAHeartbeat)
{
    // This socket is never opened; the reply is handed to Receive directly, which is how a reply
    // can come before any heartbeat was sent.
    auto probe = Make();
    probe->socket->OnPingHandler = [p = probe.get()](const ZRPacket&) { ++p->pings; };
    ZRPacket pong;
    pong.cmd = ZRPacket::CMD_HEART_BEAT;
    probe->socket->Receive(pong);
    EXPECT_EQ(probe->socket->LastPongReceived(), engine::Time::UtcNow());
    EXPECT_EQ(probe->pings, 0) << "no heartbeat was sent yet";

    server.SetServerTime(1700000000);
    auto live = Opened();
    live->socket->OnPingHandler = [p = live.get()](const ZRPacket& packet) {
        ++p->pings;
        EXPECT_EQ(packet.PayloadText(), R"({"server_time":1700000000})");
    };
    ASSERT_TRUE(Pump([&] { return live->pings == 1; }));
}

TEST_F(ZRWebSocketTest, SilenceBeyondTheTimeoutReportsPingPongOnceAndStopsTheHeartbeat)
{
    server.SetHeartbeatSilent(true);
    auto probe = Opened();
    Advance(60.0);
    EXPECT_TRUE(probe->codes.empty()) << "60 s exactly is not more than the time-out";
    Advance(0.5);
    EXPECT_EQ(probe->codes, (std::vector<ZRWebSocketErrors> { ZRWebSocketErrors::PING_PONG }));
    EXPECT_EQ(probe->socket->state(), ZRWebSocketState::WaitReconnect);
    // One beat goes out on opening and the others follow more than 10 s apart, so five more fit
    // into the 60 s and a seventh would be due only after them. Missing replies alone do not stop
    // the beats; the time-out does.
    ASSERT_TRUE(Pump([&] { return Heartbeats() == 6; }));
    // Another full time-out passes in the waiting state and must neither send a beat nor report
    // the silence again.
    Advance(60.0);
    Pump([] { return false; }, 0.05);
    EXPECT_EQ(Heartbeats(), 6u) << "no heartbeat while waiting to reconnect";
    EXPECT_EQ(probe->codes.size(), 1u);
}

TEST_F(ZRWebSocketTest, TimeInTheBackgroundDoesNotCountAsSilence)
{
    server.SetHeartbeatSilent(true);
    auto resumed = Opened();
    auto other = Opened();
    resumed->socket->SwitchStage(false);
    other->socket->SwitchStage(false);
    auto pongBefore = resumed->socket->LastPongReceived();
    // The clock jumps without running frames, so neither socket can notice the silence before it
    // is told that it is back.
    app.GetClock().AdvanceReal(600); // ten minutes paused: no frames ran
    resumed->socket->SwitchStage(true);
    // Coming back moves the last pong forward by the time spent away, here 600 s, so the silence
    // from before the pause still counts. The other socket keeps its old pong and is 600 s silent
    // at its next frame, beyond the 60 s allowed.
    EXPECT_EQ(resumed->socket->LastPongReceived() - pongBefore, 600s);
    Advance(0.5);
    EXPECT_TRUE(resumed->codes.empty());
    EXPECT_EQ(other->codes, (std::vector<ZRWebSocketErrors> { ZRWebSocketErrors::PING_PONG })) << "not told it came back";
}

TEST_F(ZRWebSocketTest, ReconnectionDelaysStayWithinTheRandomisedRange)
{
    // A fixed seed makes the drawn delays, and so the counts below, the same on each run.
    engine::Random::InitState(7);
    int below2000 = 0, above4000 = 0;
    for (int i = 0; i < 300; ++i) {
        auto probe = Make({}, "ws://127.0.0.1:1/websocket");
        const auto now = engine::Time::UtcNow();
        probe->socket->TryToReconnect();
        const auto delay = std::chrono::duration_cast<std::chrono::milliseconds>(probe->socket->ReconnectAt() - now).count();
        // These bounds are what 3000 ms spread by half either way gives: from 1500 up to, but not
        // including, 4500.
        ASSERT_GE(delay, 1500);
        ASSERT_LE(delay, 4499);
        // Counting the delays near both ends shows that they really spread; a constant delay would
        // pass the bounds alone.
        below2000 += delay < 2000;
        above4000 += delay > 4000;
        EXPECT_EQ(probe->socket->state(), ZRWebSocketState::Reconnecting);
        EXPECT_TRUE(probe->socket->isReConnect());
    }
    EXPECT_GT(below2000, 0);
    EXPECT_GT(above4000, 0);

    ZRSocketOptions capped;
    capped.ReconnectionDelay = 4000ms;
    capped.SetRandomizationFactor(7.f); // clamped to 1: 0 .. 7999, capped at 5000
    EXPECT_EQ(capped.RandomizationFactor(), 1.f);
    int atCap = 0;
    for (int i = 0; i < 100; ++i) {
        auto probe = Make(capped, "ws://127.0.0.1:1/websocket");
        const auto now = engine::Time::UtcNow();
        probe->socket->TryToReconnect();
        const auto delay = std::chrono::duration_cast<std::chrono::milliseconds>(probe->socket->ReconnectAt() - now).count();
        ASSERT_LE(delay, 5000);
        // Draws from 5000 to 7999 are cut to 5000. That is 3000 of 8000 values, about 37 in 100
        // rounds, so asking for more than 20 leaves room for chance.
        atCap += delay == 5000;
    }
    EXPECT_GT(atCap, 20);
}

TEST_F(ZRWebSocketTest, TryToReconnectWhileReconnectingOnlyLogs)
{
    auto probe = Make({}, "ws://127.0.0.1:1/websocket");
    probe->socket->TryToReconnect();
    const auto at = probe->socket->ReconnectAt();
    // The second call must not use up an attempt or draw a new delay; otherwise repeated calls
    // could push the attempt further and further away.
    probe->socket->TryToReconnect();
    EXPECT_EQ(log.Count("TryToReconnect Current State = Reconnecting"), 1);
    EXPECT_EQ(probe->socket->ReconnectAttempts(), 1);
    EXPECT_EQ(probe->socket->ReconnectAt(), at);
}

TEST_F(ZRWebSocketTest, ReconnectionOffDestroysTheSocket)
{
    ZRSocketOptions off;
    off.Reconnection = false;
    auto probe = Opened(off);
    // Nothing is pumped afterwards: the error code, the disposal callback and the closed state are
    // all there when the call returns, so a caller must expect its handlers to run inside it.
    probe->socket->TryToReconnect();
    EXPECT_EQ(probe->codes, (std::vector<ZRWebSocketErrors> { ZRWebSocketErrors::RECONNECT_FAILED }));
    EXPECT_EQ(probe->destroyed, 1);
    EXPECT_EQ(probe->socket->state(), ZRWebSocketState::Closed);
    EXPECT_EQ(probe->socket->ReconnectAttempts(), 0);
}

TEST_F(ZRWebSocketTest, ThreeRetriesAfterTheFirstFailureThenReconnectFailed)
{
    server.SetRefuseConnections(true);
    auto probe = Make();
    // This replaces the handler set by Make, so it has to record the code itself. It retries on
    // CONNECT_FAILED only, as RECONNECT_FAILED means the socket has given up.
    probe->socket->OnNetErrorHandler = [p = probe.get()](ZRWebSocketErrors code) {
        p->codes.push_back(code);
        if (code == ZRWebSocketErrors::CONNECT_FAILED)
            p->socket->TryToReconnect(); // what the network-error command does in game
    };
    probe->socket->Open();
    for (size_t failures = 1; failures <= 4; ++failures) {
        ASSERT_TRUE(Pump([&] { return probe->codes.size() == failures; })) << failures;
        if (failures < 4) {
            EXPECT_EQ(probe->socket->state(), ZRWebSocketState::Reconnecting);
            // An attempt is counted when it is scheduled, not when it connects: after the first
            // failure the count is already 1. The third retry brings the fourth failure, which
            // finds none left, so the server sees 4 connections but the log shows 3 retries.
            EXPECT_EQ(probe->socket->ReconnectAttempts(), static_cast<int32_t>(failures));
            Advance(4.5); // past the longest delay
        }
    }
    EXPECT_EQ(probe->codes, (std::vector<ZRWebSocketErrors> { ZRWebSocketErrors::CONNECT_FAILED, ZRWebSocketErrors::CONNECT_FAILED,
                                ZRWebSocketErrors::CONNECT_FAILED, ZRWebSocketErrors::RECONNECT_FAILED }));
    EXPECT_EQ(probe->destroyed, 1);
    EXPECT_EQ(server.ConnectionAttempts(), 4u);
    EXPECT_EQ(log.Count("Status Code from Server: 503 and Message: Service Unavailable"), 4);
    EXPECT_EQ(log.Count("Try to reconnect Url = " + Url()), 3);
    EXPECT_EQ(log.Count("An WebSocket error occured: "), 4);
    EXPECT_EQ(log.Count("ErrorDesc: "), 4);
}

TEST_F(ZRWebSocketTest, ASuccessfulReopeningResetsTheCountButStaysAReconnection)
{
    server.SetRefuseConnections(true);
    auto probe = Make();
    probe->socket->Open();
    ASSERT_TRUE(Pump([&] { return !probe->codes.empty(); }));
    EXPECT_EQ(probe->codes[0], ZRWebSocketErrors::CONNECT_FAILED);
    // With no handler asking for a retry, the socket stays in this state with no attempt counted
    // until someone calls TryToReconnect.
    EXPECT_EQ(probe->socket->state(), ZRWebSocketState::WaitReconnect);
    EXPECT_EQ(probe->socket->ReconnectAttempts(), 0);
    // The server must accept again before the clock passes the delay, or the retry would fail as
    // well.
    server.SetRefuseConnections(false);
    probe->socket->TryToReconnect();
    Advance(4.5);
    ASSERT_TRUE(Pump([&] { return probe->socket->Running(); }));
    // TryToReconnect had raised the count to 1; opening sets it back, so a later loss gets its
    // full number of retries. isReConnect stays true and still tells a reopened socket from one
    // opened for the first time.
    EXPECT_EQ(probe->socket->ReconnectAttempts(), 0);
    EXPECT_TRUE(probe->socket->isReConnect());
    EXPECT_EQ(probe->opened, 1);
    EXPECT_EQ(log.Count("Request Aborted!"), 0) << "the failed connection had ended: nothing to abort";
}

TEST_F(ZRWebSocketTest, AutoConnectRetriesByItselfAndSaysSo)
{
    server.SetRefuseConnections(true);
    ZRSocketOptions automatic;
    automatic.AutoConnect = true;
    // With one retry allowed, the first failure schedules it and reports TRY_CONNECT in place of
    // CONNECT_FAILED. The second failure ends in RECONNECT_FAILED and disposal, without any
    // handler calling TryToReconnect.
    automatic.ReconnectionAttempts = 1;
    auto probe = Make(automatic);
    probe->socket->Open();
    ASSERT_TRUE(Pump([&] { return probe->codes.size() == 1; }));
    EXPECT_EQ(probe->codes[0], ZRWebSocketErrors::TRY_CONNECT);
    EXPECT_EQ(probe->socket->state(), ZRWebSocketState::Reconnecting);
    Advance(4.5);
    ASSERT_TRUE(Pump([&] { return probe->destroyed == 1; }));
    EXPECT_EQ(probe->codes, (std::vector<ZRWebSocketErrors> { ZRWebSocketErrors::TRY_CONNECT, ZRWebSocketErrors::RECONNECT_FAILED }));
}

TEST_F(ZRWebSocketTest, AServerCloseDisposesTheSocketWithServerClosed)
{
    auto probe = Opened();
    server.CloseAll(4000, "bye");
    ASSERT_TRUE(Pump([&] { return probe->destroyed == 1; }));
    // A close by the server is final: the socket goes straight to Closed and is disposed, unlike
    // the silence time-out, which leaves it waiting for a reconnection.
    EXPECT_EQ(probe->codes, (std::vector<ZRWebSocketErrors> { ZRWebSocketErrors::SERVER_CLOSED }));
    EXPECT_EQ(probe->socket->state(), ZRWebSocketState::Closed);
    EXPECT_EQ(log.Count("websocket close , state code = 4000 , url=" + Url() + " , ErrorMsg = bye"), 1);
}

TEST_F(ZRWebSocketTest, ClosingOurselvesDisposesQuietly)
{
    auto normal = Opened();
    normal->socket->Close(false);
    // State, implementation and heartbeat time are reset inside Close, before the peer has
    // answered. The disposal callback comes later and needs pumping.
    EXPECT_EQ(normal->socket->state(), ZRWebSocketState::Closed);
    EXPECT_EQ(normal->socket->Implementation(), nullptr);
    EXPECT_EQ(normal->socket->LastHeartbeat(), ZRWebSocket::NONE);
    EXPECT_EQ(log.Count("Close 146 Lines"), 1);
    ASSERT_TRUE(Pump([&] { return normal->destroyed == 1; })) << "the close handshake's end disposes it";

    auto aborted = Opened();
    aborted->socket->Close(true);
    ASSERT_TRUE(Pump([&] { return aborted->destroyed == 1; }));
    // These messages are matched word for word, spelling and number included, so changing the text
    // in the socket breaks the tests that count them.
    EXPECT_EQ(log.Count("Unkonw Error ZrWebSocket 288 Line"), 1);
    EXPECT_EQ(log.Count("Unkonw Error ZrWebSocket 292 Line"), 1);
    EXPECT_TRUE(normal->codes.empty());
    EXPECT_TRUE(aborted->codes.empty()) << "a close we asked for is no failed reconnection";
    normal->socket->Close(false);
    EXPECT_EQ(log.Count("Close 146 Lines"), 2) << "closing a closed socket does nothing";
}

TEST_F(ZRWebSocketTest, OpeningAnOpenOrConnectingSocketOnlyLogs)
{
    auto probe = Make();
    probe->socket->Open();
    probe->socket->Open();
    EXPECT_EQ(log.Count("Websocket Open State = Connecting"), 1);
    ASSERT_TRUE(Pump([&] { return probe->socket->Running(); }));
    probe->socket->Open();
    EXPECT_EQ(log.Count("Websocket Open State = Open"), 1);
    // Neither of the two extra calls reached the server, both while connecting and once open.
    EXPECT_EQ(server.ConnectionAttempts(), 1u);
}

TEST_F(ZRWebSocketTest, ADroppedConnectionsLateErrorIsIgnored)
{
    server.SetHeartbeatSilent(true);
    auto probe = Opened();
    Advance(61.0);
    ASSERT_EQ(probe->socket->state(), ZRWebSocketState::WaitReconnect);
    probe->socket->Open(); // a fresh connection while the silent one still stands
    // Both conditions are awaited because the new connection's opening and the old one's error may
    // come in either order. The old error no longer belongs to the current connection, so it is
    // logged and changes nothing.
    ASSERT_TRUE(Pump([&] { return probe->socket->Running() && log.Count("Unkonw Error ZrWebSocket 281 Line") == 1; }));
    EXPECT_EQ(probe->codes, (std::vector<ZRWebSocketErrors> { ZRWebSocketErrors::PING_PONG }));
    EXPECT_EQ(probe->destroyed, 0);

    probe->socket->TryToReconnect(); // aborts the open connection: its error finds none current
    ASSERT_TRUE(Pump([&] { return log.Count("Request Aborted!") == 1; }));
    EXPECT_EQ(log.Count("Unkonw Error ZrWebSocket 288 Line"), 1);
    // The abort's own error must not disturb the reconnection just scheduled, or the retry awaited
    // below would never come.
    EXPECT_EQ(probe->socket->state(), ZRWebSocketState::Reconnecting);
    EXPECT_EQ(probe->codes.size(), 1u);
    Advance(4.5);
    ASSERT_TRUE(Pump([&] { return probe->socket->Running(); }));
}

TEST_F(ZRWebSocketTest, RepliesFindTheirCallbacksInAnyOrderAndFramesOfBothKinds)
{
    server.SetReply(13001, R"({"player_id":7})");
    // Holding the replies keeps both requests open at once, so that their order can be changed.
    server.HoldReplies(13001);
    auto probe = Opened();
    std::vector<int32_t> order;
    auto record = [&](auto&, const ZRPacket& p) { order.push_back(p.id); };
    probe->socket->Send(13001, Body(), record, "3.2.1");
    probe->socket->Send(13001, Body(), record, "3.2.1");
    ASSERT_TRUE(ServerGot(13001, 2));
    // The switch comes after the requests have arrived and before the replies are released, so
    // both replies travel as binary frames.
    server.SetBinaryFrames(true);
    server.ReleaseHeld(true);
    ASSERT_TRUE(Pump([&] { return order.size() == 2; }));
    // The second request is answered first; each reply finds its callback by its number, as the
    // two share the same command.
    EXPECT_EQ(order, (std::vector<int32_t> { 2, 1 }));
    // A reply uses up its callback, so nothing stays registered once both have been answered.
    EXPECT_EQ(probe->socket->EventCallbacks().KeyCount(), 0u);
}

TEST_F(ZRWebSocketTest, PushesReachTheirListenersAndAMalformedTextStopsNothing)
{
    auto probe = Opened();
    std::vector<std::string> pushes;
    probe->socket->Subscribe(12001, [&](auto&, const ZRPacket& p) { pushes.push_back(p.PayloadText()); }, false, -1000);
    // The bad texts go first on purpose: the good pushes behind them arrive only if the socket
    // keeps reading after a drop.
    server.SendRaw("not json at all");
    server.SendRaw(R"({"header":{"no":0,"cmd":12001,"succ":1},"body":{"msg":"b)");
    server.Push(12001, R"({"msg":"hi"})");
    server.SetBinaryFrames(true);
    server.Push(12001, R"({"msg":"zipped"})");
    ASSERT_TRUE(Pump([&] { return pushes.size() == 2; }));
    EXPECT_EQ(pushes, (std::vector<std::string> { R"({"msg":"hi"})", R"({"msg":"zipped"})" }));
    // Messages on one connection keep their order, so both drops have been logged by the time the
    // second push is seen.
    EXPECT_EQ(log.Count("dropped a server text that is no packet"), 2);
    EXPECT_TRUE(probe->socket->Running());
    EXPECT_TRUE(probe->codes.empty());
}
