/*
 * Drives WebSocket against a loopback echo server and against peers that stay silent, refuse or
 * decline the upgrade. Network work happens on an I/O thread, which posts events that run on the
 * main thread when its queue is pumped. Events turns each callback into a line of text, so a test
 * can compare the whole sequence and its order. A connection ends either with one closed event or
 * with an error followed by its description, and most waits stop at either end so that a failure
 * shows at once.
 */
#include "tests/support/LogCapture.h"
#include "engine/Application.h"
#include "engine/MainThread.h"
#include "engine/web/WebSocket.h"
#include "tests/support/TestServers.h"
#include <algorithm>
#include <cerrno>
#include <gtest/gtest.h>
#include <optional>
#include <thread>

using namespace engine;
using webtest::LoopbackServer;
using webtest::PumpUntil;

namespace {

// Records every event of one WebSocket as a line: "open", "text:hi", "binary:..",
// "closed:1000:bye", "error:<state>", "description:<text>".
struct Events {
    std::vector<std::string> lines;
    std::optional<WebSocketError> error;
    bool offMainThread { false };

    // The callbacks capture this object, so it has to stay in place for as long as the socket can
    // deliver. Tests may replace single callbacks afterwards, and those events then leave no line.
    void Attach(WebSocket& ws)
    {
        ws.OnOpen = [this] { add("open"); };
        ws.OnMessage = [this](const std::string& text) { add("text:" + text); };
        ws.OnBinary = [this](const std::vector<uint8_t>& data) { add("binary:" + std::string(data.begin(), data.end())); };
        ws.OnClosed = [this](uint16_t code, const std::string& message) { add("closed:" + std::to_string(code) + ":" + message); };
        ws.OnError = [this](const WebSocketError& e) {
            // Keeps a copy, because the tests look at the error after the callback has returned.
            error = e;
            add("error:" + std::string(RequestStateName(e.State)));
        };
        ws.OnErrorDescription = [this](const std::string& text) { add("description:" + text); };
    }
    void add(std::string line)
    {
        offMainThread |= !IsMainThread();
        lines.push_back(std::move(line));
    }
    bool Has(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }
    // Waits for the description and not for the error line, since the description comes second.
    // Stopping at the error could leave the last line still to come.
    bool Ended() const
    {
        return std::any_of(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("closed:") || l.starts_with("description:"); });
    }
    // Counts the error but not its description, so either kind of ending adds exactly one.
    size_t Finals() const
    {
        return static_cast<size_t>(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("closed:") || l.starts_with("error:"); }));
    }
};

// The members are destroyed after the sockets, which the tests hold as locals, so the attached
// callbacks keep a valid target.
struct WebSocketTest : ::testing::Test {
    LoopbackServer echo { LoopbackServer::Kind::WebSocket };
    Events events;

    std::unique_ptr<WebSocket> Make(const std::string& url)
    {
        auto ws = std::make_unique<WebSocket>(url);
        events.Attach(*ws);
        return ws;
    }
    // Returns with the connection open and "open" as the first recorded line. The wait also stops
    // at an ending, so a failed connection is reported right away. The checks are non-fatal
    // because the function returns a value.
    std::unique_ptr<WebSocket> OpenEcho()
    {
        auto ws = Make(echo.Url("ws"));
        ws->Open();
        EXPECT_TRUE(PumpUntil([&] { return events.Has("open") || events.Ended(); }));
        EXPECT_TRUE(ws->IsOpen());
        return ws;
    }
};

}

TEST_F(WebSocketTest, TextAndBinaryMessagesGoBothWaysAndCloseEndsWithCodeAndReason)
{
    auto ws = OpenEcho();
    const std::vector<uint8_t> bytes { 0, 1, 2, 0xff };
    ws->Send("hello");
    ws->Send(bytes);
    const std::string binaryLine = "binary:" + std::string(bytes.begin(), bytes.end());
    ASSERT_TRUE(PumpUntil([&] { return events.Has(binaryLine); }));
    // Texts and binary messages are recorded in the order sent, so this also checks that the two
    // kinds do not overtake each other.
    EXPECT_EQ(echo.Received(), (std::vector<std::string> { "text:hello", binaryLine }));

    ws->Close(4001, "see you");
    ASSERT_TRUE(PumpUntil([&] { return events.Ended(); }));
    // The closed event carries the server's answer, which repeats the code only.
    EXPECT_EQ(events.lines, (std::vector<std::string> { "open", "text:hello", binaryLine, "closed:4001:" }));
    EXPECT_FALSE(ws->IsOpen());
    EXPECT_EQ(ws->State(), RequestState::Finished);
    EXPECT_FALSE(events.offMainThread);
    // The server's thread notes the close in its own time.
    EXPECT_TRUE(PumpUntil([&] { return echo.Ended() == 1; }));
    // The reason did reach the server, although its answer left it out.
    EXPECT_EQ(echo.Received().back(), "close:4001:see you");
}

TEST_F(WebSocketTest, ServerCloseArrivesAsClosedWithItsCodeAndReason)
{
    auto ws = OpenEcho();
    // The echo server takes some texts as commands: "close" with a code and reason, "drop", "big"
    // with a size, and "delay". Other texts come straight back.
    ws->Send("close 4000 going away now");
    ASSERT_TRUE(PumpUntil([&] { return events.Ended(); }));
    EXPECT_EQ(events.lines.back(), "closed:4000:going away now");
    EXPECT_EQ(events.Finals(), 1u);
}

TEST_F(WebSocketTest, ConnectionCutByTheServerIsAnIoError)
{
    auto ws = OpenEcho();
    // The server cuts the connection without a closing handshake, so the end is an error and not a
    // closed event.
    ws->Send("drop");
    ASSERT_TRUE(PumpUntil([&] { return events.Ended(); }));
    ASSERT_TRUE(events.error);
    EXPECT_EQ(events.error->State, RequestState::Error);
    EXPECT_EQ(events.error->Kind, WebSocketError::Failure::IO);
    EXPECT_NE(events.error->InnerCode, 0);
    EXPECT_EQ(events.lines.back(), "description:" + events.error->Description());
}

TEST_F(WebSocketTest, AMessageLargerThanAConnectionReadsEndsItWithAnIoErrorMarkedTooBig)
{
    auto ws = OpenEcho();
    // A large message within the limit arrives whole and leaves the connection usable for the next
    // request.
    ws->Send("big 100000");
    ASSERT_TRUE(PumpUntil([&] { return events.Has("text:" + std::string(100000, 'x')) || events.Ended(); }));
    EXPECT_FALSE(events.error);
    // 17 << 20 is 17825792 bytes, which is over the limit, while the 100000 above were under it.
    ws->Send("big " + std::to_string(17 << 20));
    ASSERT_TRUE(PumpUntil([&] { return events.Ended(); }));
    ASSERT_TRUE(events.error);
    EXPECT_EQ(events.error->Kind, WebSocketError::Failure::IO);
    EXPECT_TRUE(events.error->TooBig);
    EXPECT_NE(events.error->Description().find("larger than a connection reads"), std::string::npos);
}

TEST_F(WebSocketTest, AbortEndsWithOneAbortedErrorAndDropsMessagesOnTheirWay)
{
    auto ws = OpenEcho();
    ws->Send("hello");
    // Waits without pumping, so the echoed text cannot be delivered before the abort. With
    // PumpUntil the message might arrive first and the check below would fail.
    ASSERT_TRUE(webtest::WaitFor([&] { return echo.Received().size() == 1; }));
    ws->Abort();
    ASSERT_TRUE(PumpUntil([&] { return events.Ended(); }));
    EXPECT_FALSE(events.Has("text:hello"));
    EXPECT_EQ(events.Finals(), 1u);
    ASSERT_TRUE(events.error);
    // The error reports Aborted, which sets a local abort apart from a connection lost to the
    // network.
    EXPECT_EQ(events.error->State, RequestState::Aborted);
    EXPECT_EQ(ws->State(), RequestState::Aborted);
    EXPECT_TRUE(PumpUntil([&] { return echo.Ended() == 1; }));
}

TEST_F(WebSocketTest, AbortWhileConnecting)
{
    LoopbackServer silent { LoopbackServer::Kind::Silent };
    auto ws = Make(silent.Url("ws"));
    ws->Open();
    // Called straight after Open, with no pump between, so the abort may come at any stage of
    // connecting.
    ws->Abort();
    ASSERT_TRUE(PumpUntil([&] { return events.Ended(); }));
    EXPECT_EQ(events.lines.front(), "error:aborted");
    EXPECT_EQ(events.Finals(), 1u);
}

TEST_F(WebSocketTest, CloseBeforeTheUpgradeEndsWithThatCodeAndReason)
{
    LoopbackServer silent { LoopbackServer::Kind::Silent };
    auto ws = Make(silent.Url("ws"));
    ws->Open();
    // There is no peer to answer with a close frame yet, so the closed event carries the code and
    // reason given here. On an open connection it carries the server's answer instead.
    ws->Close(1001, "not now");
    ASSERT_TRUE(PumpUntil([&] { return events.Ended(); }));
    EXPECT_EQ(events.lines, (std::vector<std::string> { "closed:1001:not now" }));
}

TEST_F(WebSocketTest, ConnectTimeOutToAPortThatAcceptsNobody)
{
    webtest::UnacceptedPort port;
    auto ws = Make("ws://127.0.0.1:" + std::to_string(port.Port()) + "/");
    ws->ConnectTimeout = 0.3;
    ws->Open();
    ASSERT_TRUE(PumpUntil([&] { return events.Ended(); }));
    ASSERT_TRUE(events.error);
    EXPECT_EQ(events.error->State, RequestState::ConnectionTimedOut);
    EXPECT_EQ(events.lines.back(), "description:connection timed out: connection timed out");
}

TEST_F(WebSocketTest, ProcessingTimeOutWhenTheUpgradeIsNeverAnswered)
{
    LoopbackServer silent { LoopbackServer::Kind::Silent };
    auto ws = Make(silent.Url("ws"));
    // The silent server accepts the connection, so the connect time-out is met and only the wait
    // for the upgrade can run out.
    ws->ProcessingTimeout = 0.3;
    ws->Open();
    ASSERT_TRUE(PumpUntil([&] { return events.Ended(); }));
    ASSERT_TRUE(events.error);
    EXPECT_EQ(events.error->State, RequestState::ProcessingTimedOut);
    // No response was read, so there is no status to report.
    EXPECT_EQ(events.error->StatusCode, 0);
    EXPECT_TRUE(PumpUntil([&] { return silent.Ended() == 1; }));
}

TEST_F(WebSocketTest, ProcessingTimeOutDoesNotBoundAnOpenConnection)
{
    auto ws = Make(echo.Url("ws"));
    // Shorter than the server's delay below. The limit covers the upgrade only and must stop
    // counting once the socket is open.
    ws->ProcessingTimeout = 0.2;
    ws->Open();
    ASSERT_TRUE(PumpUntil([&] { return events.Has("open"); }));
    // The server answers well after the processing time-out would have run out.
    ws->Send("delay 500 late");
    ASSERT_TRUE(PumpUntil([&] { return events.Has("text:late") || events.Ended(); }));
    EXPECT_TRUE(events.Has("text:late"));
    EXPECT_TRUE(ws->IsOpen());
}

TEST_F(WebSocketTest, RefusedConnectionIsASocketError)
{
    auto ws = Make("ws://127.0.0.1:" + std::to_string(webtest::ClosedPort()) + "/");
    ws->Open();
    ASSERT_TRUE(PumpUntil([&] { return events.Ended(); }));
    ASSERT_TRUE(events.error);
    EXPECT_EQ(events.error->State, RequestState::Error);
    EXPECT_EQ(events.error->Kind, WebSocketError::Failure::Socket);
    // For a socket failure the inner code is the errno value.
    EXPECT_EQ(events.error->InnerCode, ECONNREFUSED);
}

TEST_F(WebSocketTest, DeclinedUpgradeCarriesTheResponseStatus)
{
    LoopbackServer web { LoopbackServer::Kind::Http };
    // A plain http server with no such route answers the upgrade with 404. The query is there to
    // show that it is sent along with the path.
    auto ws = Make(web.Url("ws", "/socket?k=1"));
    ws->Open();
    ASSERT_TRUE(PumpUntil([&] { return events.Ended(); }));
    ASSERT_TRUE(events.error);
    EXPECT_EQ(events.error->Kind, WebSocketError::Failure::IO);
    EXPECT_EQ(events.error->StatusCode, 404);
    EXPECT_EQ(events.error->StatusMessage, "Not Found");
    ASSERT_TRUE(web.LastRequest());
    EXPECT_EQ(web.LastRequest()->target, "/socket?k=1");
}

TEST_F(WebSocketTest, BadUrlsEndWithAnErrorBeforeAnyNetwork)
{
    // In order: a wrong scheme, no host, a port above 65535, user information, a space in the
    // path, and an IPv6 bracket that is never closed.
    for (const char* url : { "http://127.0.0.1/", "ws://", "ws://127.0.0.1:99999/", "ws://user@127.0.0.1/", "ws://127.0.0.1/a b", "ws://[::1/" }) {
        // A new recorder for each URL, declared before its socket so that it outlives it. A shared
        // one would already count as ended on the second round.
        Events seen;
        WebSocket ws(url);
        seen.Attach(ws);
        ws.Open();
        ASSERT_TRUE(PumpUntil([&] { return seen.Ended(); })) << url;
        ASSERT_TRUE(seen.error) << url;
        // No failure kind is set, as neither a socket nor a read or write was involved.
        EXPECT_EQ(seen.error->Kind, WebSocketError::Failure::None) << url;
        EXPECT_TRUE(seen.error->InnerMessage.starts_with("bad URL")) << url;
    }
}

TEST_F(WebSocketTest, SendWhenNotOpenIsDroppedWithAWarning)
{
    LogCapture log;
    auto ws = Make(echo.Url("ws"));
    // Open was not called, so the text is dropped and not kept for later.
    ws->Send("early");
    MainQueue().RunPending();
    EXPECT_TRUE(log.Has(LogType::Warning, "not open"));
    EXPECT_TRUE(echo.Received().empty());
}

TEST_F(WebSocketTest, DestroyedWhileConnectingOrOpenDeliversNothing)
{
    LoopbackServer silent { LoopbackServer::Kind::Silent };
    {
        auto ws = Make(silent.Url("ws"));
        ws->Open();
        ASSERT_TRUE(PumpUntil([&] { return silent.Accepted() == 1; }));
    }
    ASSERT_TRUE(PumpUntil([&] { return silent.Ended() == 1; }));
    {
        auto ws = OpenEcho();
        ws->Send("hello");
        // The server has the text, but nothing has been pumped since, so any echo is still
        // undelivered when the socket is destroyed.
        ASSERT_TRUE(webtest::WaitFor([&] { return echo.Received().size() == 1; }));
    }
    ASSERT_TRUE(PumpUntil([&] { return echo.Ended() == 1; }));
    // The I/O thread posts in order, so once a later socket's opening is in, whatever
    // it posted for the destroyed ones has run and found them gone.
    Events later;
    // Records into its own Events, so that its opening does not mix with the lines checked below.
    WebSocket barrier(echo.Url("ws"));
    later.Attach(barrier);
    barrier.Open();
    ASSERT_TRUE(PumpUntil([&] { return later.Has("open"); }));
    // The one line comes from OpenEcho. Neither the echo nor any ending was delivered for the
    // destroyed sockets.
    EXPECT_EQ(events.lines, (std::vector<std::string> { "open" }));
}

// At exit the game's sockets may still be open, and static objects holding them go
// after the I/O thread: shutting down closes them first, and what is left does nothing.
TEST_F(WebSocketTest, ShutdownClosesLiveConnectionsAndLeavesSocketsThatDoNothing)
{
    LoopbackServer silent { LoopbackServer::Kind::Silent };
    auto open = OpenEcho();
    auto connecting = std::make_unique<WebSocket>(silent.Url("ws"));
    connecting->Open();
    ASSERT_TRUE(PumpUntil([&] { return silent.Accepted() == 1; }));

    // One socket is open and one is still waiting for its upgrade, so both ways of stopping are
    // exercised.
    WebSocket::Shutdown(5.0);
    // The echo was asked to close, going away; the silent peer's socket was closed.
    ASSERT_TRUE(webtest::WaitFor([&] { return echo.Ended() == 1 && silent.Ended() == 1; }));
    EXPECT_EQ(echo.Received().back(), "close:1001:");

    // Each of these calls meets a socket whose I/O thread is gone, and must return without effect.
    open->Send("too late");
    open->Close();
    connecting->Abort();
    open.reset();
    connecting.reset();
    WebSocket::Shutdown(1.0); // nothing left to stop

    // The next connection starts a new I/O thread.
    events = {};
    // The recorder had to be cleared first: the old "open" line would end the wait in OpenEcho at
    // once.
    auto again = OpenEcho();
    again->Send("hello");
    ASSERT_TRUE(PumpUntil([&] { return events.Has("text:hello"); }));
    // Takes one copy, so that both iterators of the count belong to the same vector.
    const auto received = echo.Received();
    EXPECT_EQ(std::count(received.begin(), received.end(), "text:too late"), 0);
}

TEST_F(WebSocketTest, ACallbackMayDestroyItsWebSocket)
{
    auto ws = Make(echo.Url("ws"));
    bool described = false;
    // Replaces the recording callback, and makes the server begin the close, so that the socket is
    // destroyed from within OnClosed.
    ws->OnOpen = [&] { ws->Send("close 4000 bye"); };
    ws->OnClosed = [&](uint16_t, const std::string&) { ws.reset(); };
    ws->Open();
    ASSERT_TRUE(PumpUntil([&] { return !ws; }));
    LoopbackServer web { LoopbackServer::Kind::Http };
    auto again = Make(web.Url("ws"));
    // An error is normally followed by its description. Once the first callback has destroyed the
    // socket, the second must not run.
    again->OnError = [&](const WebSocketError&) { again.reset(); };
    again->OnErrorDescription = [&](const std::string&) { described = true; };
    again->Open();
    ASSERT_TRUE(PumpUntil([&] { return !again; }));
    // Gives a description that might still be queued the chance to show itself.
    MainQueue().RunPending();
    EXPECT_FALSE(described);
}

TEST_F(WebSocketTest, EventsArriveThroughTheFrameLoop)
{
    Application app { Clock::Mode::Manual };
    auto ws = Make(echo.Url("ws"));
    ws->OnOpen = [&] { ws->Send("ping"); };
    ws->Open();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!events.Has("text:ping") && std::chrono::steady_clock::now() < deadline) {
        // Only the application's step runs the queue here, for the opening and for the echo alike.
        app.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(events.Has("text:ping"));
    EXPECT_FALSE(events.offMainThread);
}

namespace {

struct TlsCase {
    const char* name;
    LoopbackServer::Cert cert;
    // Says how the test CA is handed over: not at all, as a path, or as PEM text.
    enum class Trust { None, File, Pem } trust;
    bool opens;
};

class WebSocketTlsTest : public ::testing::TestWithParam<TlsCase> { };

}

TEST_P(WebSocketTlsTest, VerifiesTheChainAndHostName)
{
    const TlsCase& c = GetParam();
    LoopbackServer server { LoopbackServer::Kind::WebSocket, c.cert };
    Events events;
    // The certificate names localhost and 127.0.0.1: both must pass.
    WebSocket ws("wss://localhost:" + std::to_string(server.Port()) + "/");
    events.Attach(ws);
    if (c.trust == TlsCase::Trust::File)
        ws.Trust.CaFile = webtest::FixturePath("web_test_ca.pem");
    if (c.trust == TlsCase::Trust::Pem)
        ws.Trust.CaPem = webtest::ReadFixture("web_test_ca.pem");
    ws.Open();
    // Stops at either outcome, since some rows are meant to fail.
    ASSERT_TRUE(PumpUntil([&] { return events.Has("open") || events.Ended(); }));
    ASSERT_EQ(ws.IsOpen(), c.opens) << (events.error ? events.error->Description() : "");
    if (c.opens) {
        ws.Send("secret");
        ASSERT_TRUE(PumpUntil([&] { return events.Has("text:secret"); }));
    } else {
        ASSERT_TRUE(events.error);
        EXPECT_EQ(events.error->Kind, WebSocketError::Failure::IO);
        // An unknown CA and a wrong host name both end in this message, so a name mismatch counts
        // as a failed verification.
        EXPECT_NE(events.error->InnerMessage.find("certificate verify failed"), std::string::npos) << events.error->InnerMessage;
    }
}

// The last row trusts the CA, so only the host name can make it fail.
INSTANTIATE_TEST_SUITE_P(Wss, WebSocketTlsTest,
    ::testing::Values(TlsCase { "CaFile", LoopbackServer::Cert::Localhost, TlsCase::Trust::File, true },
        TlsCase { "CaText", LoopbackServer::Cert::Localhost, TlsCase::Trust::Pem, true },
        TlsCase { "NoTestCa", LoopbackServer::Cert::Localhost, TlsCase::Trust::None, false },
        TlsCase { "WrongHostName", LoopbackServer::Cert::WrongHost, TlsCase::Trust::File, false }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WebSocketTls, IpAddressHostIsCheckedAgainstTheCertificate)
{
    LoopbackServer server { LoopbackServer::Kind::WebSocket, LoopbackServer::Cert::Localhost };
    Events events;
    WebSocket ws(server.Url("wss"));
    events.Attach(ws);
    ws.Trust.CaFile = webtest::FixturePath("web_test_ca.pem");
    ws.Open();
    ASSERT_TRUE(PumpUntil([&] { return events.Has("open") || events.Ended(); }));
    EXPECT_TRUE(ws.IsOpen()) << (events.error ? events.error->Description() : "");
}

TEST(WebSocketTls, UnreadableCaSettingIsAClearError)
{
    LoopbackServer server { LoopbackServer::Kind::WebSocket, LoopbackServer::Cert::Localhost };
    Events events;
    WebSocket ws(server.Url("wss"));
    events.Attach(ws);
    ws.Trust.CaFile = webtest::FixturePath("no-such-ca.pem");
    ws.Open();
    ASSERT_TRUE(PumpUntil([&] { return events.Ended(); }));
    ASSERT_TRUE(events.error);
    EXPECT_NE(events.error->InnerMessage.find("cannot read CA file"), std::string::npos);
    // The CA file is read before connecting, so a bad setting never reaches the server.
    EXPECT_EQ(server.Accepted(), 0);
}
