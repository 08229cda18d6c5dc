/*
 * Talks to a running DevServer over real local sockets and compares its answers byte for byte or
 * by their packet number. The fixture starts a server for each test; the test then sets replies,
 * errors or holds on it directly, and a blocking Client sends packets and reads what comes back.
 * Replies are matched to requests by the no field, so several tests turn on the order in which
 * frames arrive. Plain HTTP requests go through HttpStatus to the same port.
 */
#include "tests/support/SourcePaths.h"
#include "tools/devserver/DevServer.h"
#include <boost/asio.hpp>
#include <boost/beast.hpp>
#include <gtest/gtest.h>
#include <zlib.h>

namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = boost::asio::ip::tcp;

namespace {
// A blocking client: enough to see what the server says.
struct Client {
    // Declared before ws, which is built on it and must be destroyed first.
    boost::asio::io_context io;
    websocket::stream<tcp::socket> ws { io };
    explicit Client(uint16_t port)
    {
        tcp::resolver resolver(io);
        boost::asio::connect(ws.next_layer(), resolver.resolve("127.0.0.1", std::to_string(port)));
        ws.handshake("127.0.0.1", "/websocket");
    }
    void Send(const std::string& text) { ws.write(boost::asio::buffer(text)); }
    // Blocks with no time limit until a whole message has arrived, so call it only when one is
    // due.
    std::string Read(bool* binary = nullptr)
    {
        beast::flat_buffer b;
        ws.read(b);
        if (binary)
            *binary = !ws.got_text();
        return beast::buffers_to_string(b.data());
    }
};

std::string Packet(int no, int cmd, const std::string& body)
{
    return "{\"header\":{\"no\":" + std::to_string(no) + ",\"cmd\":" + std::to_string(cmd) + ",\"ver\":\"1.0\"},\"body\":" + body + "}";
}

std::string Inflate(const std::string& bytes)
{
    // Room for 64 KiB. Longer output makes uncompress fail and gives the same marker text as
    // damaged data.
    std::string out(1 << 16, '\0');
    uLongf size = out.size();
    if (uncompress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uLong>(bytes.size())) != Z_OK)
        return "<bad zlib>";
    out.resize(size);
    return out;
}

// Sends the target exactly as given, so a path with dots in it reaches the server unresolved.
int HttpStatus(uint16_t port, const std::string& target, std::string* body = nullptr)
{
    boost::asio::io_context io;
    beast::tcp_stream stream(io);
    tcp::resolver resolver(io);
    stream.connect(resolver.resolve("127.0.0.1", std::to_string(port)));
    http::request<http::empty_body> req(http::verb::get, target, 11);
    req.set(http::field::host, "127.0.0.1");
    http::write(stream, req);
    beast::flat_buffer b;
    http::response<http::string_body> res;
    http::read(stream, b, res);
    if (body)
        *body = res.body();
    return res.result_int();
}

struct DevServerTest : ::testing::Test {
    // gtest builds a new fixture per test, so replies, holds and counters set on one server never
    // reach another test.
    devserver::DevServer server { { ZR_DEVSERVER_WORLD, 0, false } };
    void SetUp() override { ASSERT_TRUE(server.Start()) << server.Error(); }
};
}

TEST_F(DevServerTest, AnswersHeartbeatsRequestsAndErrorsByAcknowledgementNumber)
{
    server.SetServerTime(1700000000);
    // Stored replies are parsed and written again: the blank after the colon is gone from the
    // answer expected below.
    server.SetReply(13001, R"({"player_id": 7})");
    server.SetError(13002, 5, "x");
    Client c(server.Port());
    c.Send(R"({"header":{"no":11003,"cmd":11003,"ver":""},"body":null})");
    EXPECT_EQ(c.Read(), R"({"header":{"no":11003,"cmd":11003,"succ":1},"body":{"server_time":1700000000}})");
    c.Send(Packet(3, 13001, "{}"));
    EXPECT_EQ(c.Read(), R"({"header":{"no":3,"cmd":13001,"succ":1},"body":{"player_id":7}})");
    c.Send(Packet(4, 13002, R"({"a":1})"));
    EXPECT_EQ(c.Read(), R"({"header":{"no":4,"cmd":13002,"succ":0},"body":{"error_no":5,"error_msg":"x","error_type":1}})");
    c.Send(Packet(5, 10000, "{}"));
    EXPECT_EQ(c.Read(), R"({"header":{"no":5,"cmd":10000,"succ":1},"body":{"ok":"success"}})") << "from the world fixtures";
    // Packets are recorded in order of arrival, the heartbeat first and the one answered with an
    // error included.
    auto got = server.ReceivedPackets();
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[2].body, R"({"a":1})");
    EXPECT_EQ(got[0].body, "null");
    EXPECT_EQ(got[1].ver, "1.0");
}

TEST_F(DevServerTest, HeldRepliesComeOutOfOrderAndPushesCarryNumberZero)
{
    // Only this command is held, so packet 3 with another command overtakes 1 and 2.
    // ReleaseHeld(true) then sends the held ones newest first.
    server.HoldReplies(13001);
    Client c(server.Port());
    c.Send(Packet(1, 13001, "{}"));
    c.Send(Packet(2, 13001, "{}"));
    c.Send(Packet(3, 13005, "{}"));
    EXPECT_EQ(c.Read(), R"({"header":{"no":3,"cmd":13005,"succ":1},"body":{}})");
    server.ReleaseHeld(true);
    EXPECT_NE(c.Read().find("\"no\":2"), std::string::npos);
    EXPECT_NE(c.Read().find("\"no\":1"), std::string::npos);
    server.Push(16050, R"({"k":1})");
    EXPECT_EQ(c.Read(), R"({"header":{"no":0,"cmd":16050,"succ":1},"body":{"k":1}})");
}

TEST_F(DevServerTest, BinaryFramesAreZlibAndGarbageIsSentAsIs)
{
    server.SetBinaryFrames(true);
    Client c(server.Port());
    c.Send(Packet(9, 13001, "{}"));
    bool binary = false;
    std::string bytes = c.Read(&binary);
    EXPECT_TRUE(binary);
    EXPECT_EQ(Inflate(bytes), R"({"header":{"no":9,"cmd":13001,"succ":1},"body":{}})");
    server.SetBinaryFrames(false);
    server.SendRaw("not json at all");
    EXPECT_EQ(c.Read(), "not json at all");
    // If the server answered this, the Read below would get that answer instead of number 10.
    c.Send("garbage from the client");
    c.Send(Packet(10, 13001, "{}"));
    EXPECT_NE(c.Read().find("\"no\":10"), std::string::npos) << "garbage is ignored, the next packet answered";
}

TEST_F(DevServerTest, ServesWorldFilesOverHttpAndNothingOutsideIt)
{
    std::string body;
    // The query after the question mark plays no part in finding the file.
    EXPECT_EQ(HttpStatus(server.Port(), "/readme.txt?v=3", &body), 200);
    EXPECT_EQ(body, "version 1 test file\n");
    EXPECT_EQ(HttpStatus(server.Port(), "/missing.csv"), 404);
    EXPECT_EQ(HttpStatus(server.Port(), "/../world.json"), 404);
}

TEST_F(DevServerTest, NoticesRideOnSuccessfulRepliesBetweenHeaderAndBody)
{
    server.SetReply(13041, R"({"item": 3})");
    // The keys are not in alphabetical order, and the reply must keep them as given.
    server.SetNotice(13041, R"({"id": "notice.key", "type": 10, "args": {"b": 1}})");
    Client c(server.Port());
    c.Send(Packet(6, 13041, "{}"));
    EXPECT_EQ(c.Read(), R"({"header":{"no":6,"cmd":13041,"succ":1},"notice":{"id":"notice.key","type":10,"args":{"b":1}},"body":{"item":3}})");
    // Takes away only the notice; the reply set for the same command stays.
    server.ClearNotice(13041);
    c.Send(Packet(7, 13041, "{}"));
    EXPECT_EQ(c.Read(), R"({"header":{"no":7,"cmd":13041,"succ":1},"body":{"item":3}})");
}

TEST_F(DevServerTest, RefusedUpgradesAreAnsweredWith503AndCounted)
{
    server.SetRefuseConnections(true);
    // The constructor performs the handshake, so a refusal surfaces as its exception. The refused
    // attempt still counts, which makes the next one number 2.
    EXPECT_THROW(Client c(server.Port()), boost::system::system_error);
    EXPECT_EQ(server.ConnectionAttempts(), 1u);
    server.SetRefuseConnections(false);
    Client c(server.Port());
    EXPECT_EQ(server.ConnectionAttempts(), 2u);
    c.Send(Packet(1, 13001, "{}"));
    EXPECT_NE(c.Read().find("\"no\":1"), std::string::npos);
}
