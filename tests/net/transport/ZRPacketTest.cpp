/*
 * Checks how packets become client text and how server text, plain or zlib-compressed, becomes
 * packets again. One table of accepted texts drives both the text test and the binary test, so a
 * row added there is checked on both paths, while a second table holds texts that must be refused.
 * Small helpers wrap request bodies and compress text for the tests. The tests that look at the
 * log create the capture before they feed a message, because they count what is written from then
 * on.
 */
#include "tests/support/NetTestSupport.h"
#include "core/json/Json.h"
#include "core/json/SharedValue.h"
#include "net/transport/ZRArgs.h"
#include "net/transport/ZRPacket.h"
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <zlib.h>
#include <map>

using ZR::Net::ZRPacket;

namespace {

enum class Channel { kingdom, alliance };
BOOST_DESCRIBE_ENUM(Channel, kingdom, alliance)

struct Row {
    std::string name;
    int32_t n { 0 };
};
// Read finds members through this description, so the member names must equal the JSON keys that
// the lifetime test builds.
BOOST_DESCRIBE_STRUCT(Row, (), (name, n))
struct Rows {
    // Three ways to keep part of a body after a read: converted into members, as a JSON value of
    // its own, and as a value that shares the body.
    std::vector<Row> list;
    boost::json::value extra;
    ZR::Json::SharedValue shared;
};
BOOST_DESCRIBE_STRUCT(Rows, (), (list, extra, shared))

std::shared_ptr<const boost::json::value> Args(ZR::Net::ZRArgs args) { return std::make_shared<const boost::json::value>(std::move(args)); }

std::vector<uint8_t> Deflate(const std::string& text)
{
    // compressBound gives the worst-case length; compress2 then overwrites size with the length
    // really used, so the resize below must come after it or the stream would end in stray zero
    // bytes.
    uLongf size = compressBound(static_cast<uLong>(text.size()));
    std::vector<uint8_t> out(size);
    compress2(out.data(), &size, reinterpret_cast<const Bytef*>(text.data()), static_cast<uLong>(text.size()), Z_BEST_COMPRESSION);
    out.resize(size);
    return out;
}

// What a parse should give.
struct Parsed {
    const char* text;
    int32_t id;
    int32_t cmd;
    const char* payload; // "" for none
    bool notice;
    bool error;
};

// Other tests take row 0 as an ordinary packet and row 1 as the heartbeat by index, so new rows
// belong after these two.
const Parsed kParses[] = {
    { R"({"header":{"no":3,"cmd":13001,"succ":1},"body":{"player_id":7}})", 3, 13001, R"({"player_id":7})", false, false },
    { R"({"header":{"no":0,"cmd":11003,"succ":1},"body":{"server_time":1000}})", 0, 11003, R"({"server_time":1000})", false, false },
    { R"({"header":{"no":9,"cmd":13041,"succ":1},"notice":{"id":"n.key","type":10,"args":{"item":5}},"body":{"ok":1}})", 9, 13041, R"({"ok":1})", true, false },
    // Members by name: any order, and a notice argument whose key begins with "b".
    { R"({"body":{"x":[1,2]},"notice":{"args":{"b":"bee","bx":1},"id":"n","type":21},"header":{"succ":1,"cmd":16050,"no":4}})", 4, 16050, R"({"x":[1,2]})", true, false },
    // A push without a body, and one with a null body: no payload.
    { R"({"header":{"no":0,"cmd":15003,"succ":1}})", 0, 15003, "", false, false },
    { R"({"header":{"no":0,"cmd":15004,"succ":1},"body":null})", 0, 15004, "", false, false },
    // Whitespace and a large id survive.
    { "{ \"header\" : { \"no\" : 12 , \"cmd\" : 13002 , \"succ\" : 1 } ,\n \"body\" : { \"city_id\" : 9007199254740993 } }", 12, 13002,
        R"({"city_id":9007199254740993})", false, false },
    // Absent succ reads as a failure.
    { R"({"header":{"no":5,"cmd":13003},"body":{"error_no":7,"error_msg":"m","error_type":1}})", 5, 13003, "", false, true },
    // A failed reply whose body is no error object still fails, with an empty record.
    { R"({"header":{"no":6,"cmd":13004,"succ":0},"body":"oops"})", 6, 13004, "", false, true },
    // A notice that is no object is dropped; the body stays.
    { R"({"header":{"no":8,"cmd":13005,"succ":1},"notice":"x","body":{}})", 8, 13005, "{}", false, false },
};

// The rows cover an empty text, broken JSON, roots that are no object, an absent or non-object
// header, a number given as a string, a cmd beyond 32 bits (99999999999 is above 2147483647), a
// missing last brace and bytes that are not UTF-8.
const char* const kRejected[] = {
    "",
    "not json at all",
    "[1,2,3]",
    R"("header")",
    R"({"body":{}})",
    R"({"header":[],"body":{}})",
    R"({"header":{"no":"3","cmd":13001,"succ":1},"body":{}})",
    R"({"header":{"no":3,"cmd":99999999999,"succ":1},"body":{}})",
    R"({"header":{"no":3,"cmd":13001,"succ":1},"body":{})",
    "{\"header\":{\"no\":1,\"cmd\":1,\"succ\":1},\"body\":\"\xff\xfe\"}",
};
}

TEST(ZRPacketTest, ClientTextsAreByteExact)
{
    // The expected text lists the body's keys in the order they are assigned here, so reordering
    // these lines breaks the byte comparison.
    ZR::Net::ZRArgs args;
    args["item_id"] = 7;
    args["count"] = 2;
    args["channel"] = ZR::Net::ArgValue(Channel::alliance);
    // Integer keys become strings but keep the map's numeric order: 3 comes before 12, though as
    // text "12" would sort first.
    args["slots"] = ZR::Net::ArgValue(std::map<int32_t, int32_t> { { 3, 1 }, { 12, 0 } });
    // The first id is 2^53 + 1, which a double cannot hold; a detour through floating point would
    // end it in 992.
    args["ids"] = ZR::Net::ArgValue(std::vector<int64_t> { 9007199254740993, -1 });
    args["name"] = "a\"b";

    // A null body pointer is written as null, while an empty argument object is written as {}. The
    // heartbeat uses its command as its number too.
    struct Case {
        ZRPacket packet;
        const char* text;
    } cases[] = {
        { ZRPacket(5, 13001, Args({}), "3.2.1"), R"({"header":{"no":5,"cmd":13001,"ver":"3.2.1"},"body":{}})" },
        { ZRPacket(ZRPacket::CMD_HEART_BEAT, ZRPacket::CMD_HEART_BEAT, nullptr, ""), R"({"header":{"no":11003,"cmd":11003,"ver":""},"body":null})" },
        { ZRPacket(1, 13041, Args(args), "3.2.1"),
            R"({"header":{"no":1,"cmd":13041,"ver":"3.2.1"},"body":{"item_id":7,"count":2,"channel":"alliance","slots":{"3":1,"12":0},"ids":[9007199254740993,-1],"name":"a\"b"}})" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.packet.Encode(), c.text);
}

TEST(ZRPacketTest, ServerTextsAreReadAsWholeObjectsByMemberName)
{
    for (const auto& c : kParses) {
        SCOPED_TRACE(c.text);
        std::string problem;
        auto p = ZRPacket::Decode(c.text, &problem);
        ASSERT_TRUE(p.has_value()) << problem;
        EXPECT_EQ(p->id, c.id);
        EXPECT_EQ(p->cmd, c.cmd);
        EXPECT_EQ(p->PayloadText(), c.payload);
        EXPECT_EQ(p->noticeResponse(), c.notice);
        EXPECT_EQ(p->errorResponse(), c.error);
        // A failed reply hands its body over as the error record, so a reader must look at error
        // first: payload is a null pointer here, not an empty object.
        if (p->errorResponse()) {
            EXPECT_EQ(p->payload, nullptr);
            EXPECT_FALSE(p->noticeResponse());
        }
    }
}

// A body's memory goes with the last part that shares it, the tree freed at once: what was
// assigned or read from it stays whole after (the sanitized build checks the reads).
TEST(ZRPacketTest, WhatIsReadFromABodyOutlivesItsPacket)
{
    // The strings are too long for the small buffer inside std::string, so they need memory of
    // their own and a dangling read can show.
    std::string text = R"({"header":{"no":1,"cmd":13008,"succ":1},"body":{"list":[)";
    for (int i = 0; i < 200; ++i)
        text += std::string(i ? "," : "") + R"({"name":"a name longer than a short string )" + std::to_string(i) + R"(","n":)" + std::to_string(i) + "}";
    text += R"(],"extra":{"deep":["a text longer than a short string"]},"shared":{"kept":["a text longer than a short string"]}}})";
    auto packet = ZRPacket::Decode(text);
    ASSERT_TRUE(packet && packet->payload);
    // This second owner keeps the tree alive past packet.reset(), until body is reset further
    // down.
    auto body = packet->payload;
    packet.reset();
    boost::json::value assigned;
    // Assigning to an existing value copies into that value's own memory resource, so the copy
    // does not depend on the body's.
    assigned = body->at("list");
    Rows rows;
    ZR::Json::ReadContext ctx;
    // The body has to be announced before the read, so that the shared member can hold on to it.
    // Context and local pointer are both let go before the checks, which leaves rows.shared as the
    // holder.
    ctx.ShareDocument(body);
    ZR::Json::Read(*body, rows, ctx);
    ASSERT_FALSE(ctx.Failed()) << ctx.Error();
    ctx = {};
    body.reset();
    EXPECT_EQ(rows.shared->at("kept").as_array()[0], "a text longer than a short string");
    rows.shared = {}; // the last part that shared the body

    ASSERT_EQ(assigned.as_array().size(), 200u);
    EXPECT_EQ(assigned.as_array()[199].at("name"), "a name longer than a short string 199");
    ASSERT_EQ(rows.list.size(), 200u);
    EXPECT_EQ(rows.list[123].name, "a name longer than a short string 123");
    EXPECT_EQ(rows.extra.at("deep").as_array()[0], "a text longer than a short string");
}

TEST(ZRPacketTest, FailedRepliesRebuildTheirMessageAndNameTheirTranslationKey)
{
    auto p = ZRPacket::Decode(R"({"header":{"no":4,"cmd":13002,"succ":0},"body":{"error_no":5,"error_msg":"x","error_type":1}})");
    ASSERT_TRUE(p && p->error);
    EXPECT_EQ(p->error->error_no, 5);
    EXPECT_EQ(p->error->error_type, 1);
    EXPECT_EQ(p->error->error_msg, "error_no:5\nerror_type:1\nerror_msg:x");
    EXPECT_EQ(p->error->errStr(), "alert.notice.server.5");

    // A succ of 2 is a failure just like 0, and an array as body yields zeros and an empty
    // message.
    auto empty = ZRPacket::Decode(R"({"header":{"no":6,"cmd":13004,"succ":2},"body":[]})");
    ASSERT_TRUE(empty && empty->error);
    EXPECT_EQ(empty->error->error_msg, "error_no:0\nerror_type:0\nerror_msg:");
    // The key depends on error_no alone. The outer parentheses keep the macro from splitting its
    // argument at the commas inside the braces.
    EXPECT_EQ((ZR::Net::ServerPacket::Error { 10004, "", 1 }.errStr()), "alert.notice.server.10004");
}

TEST(ZRPacketTest, NoticesKeepTheirKeyTypeAndArguments)
{
    auto p = ZRPacket::Decode(R"({"header":{"no":9,"cmd":13041,"succ":1},"notice":{"id":"n.key","type":22,"args":{"b":1,"name":"x"}},"body":{"ok":1}})");
    ASSERT_TRUE(p && p->notice);
    EXPECT_EQ(p->notice->id, "n.key");
    EXPECT_EQ(p->notice->type, 22);
    ASSERT_TRUE(p->notice->args.is_object());
    // as_int64 throws unless the value is stored as a signed integer, which is how the parser
    // stores a number like 1.
    EXPECT_EQ(p->notice->args.get_object().at("b").as_int64(), 1);
    EXPECT_EQ(p->PayloadText(), R"({"ok":1})");
}

TEST(ZRPacketTest, TextsThatAreNoPacketAreRejectedWithAReason)
{
    for (const char* text : kRejected) {
        SCOPED_TRACE(text);
        // A new string for each row, so a reason left by an earlier row cannot satisfy the check.
        std::string problem;
        EXPECT_FALSE(ZRPacket::Decode(text, &problem).has_value());
        EXPECT_FALSE(problem.empty());
    }
}

TEST(ZRPacketTest, BinaryMessagesInflateToTheSamePacket)
{
    for (const auto& c : kParses) {
        SCOPED_TRACE(c.text);
        // The text result is the yardstick, so this loop shows that the two paths agree; the
        // values themselves are checked by the text test.
        auto fromText = ZRPacket::Decode(c.text);
        auto fromBytes = ZRPacket::FromBytes(Deflate(c.text));
        ASSERT_TRUE(fromText && fromBytes);
        EXPECT_EQ(fromBytes->id, fromText->id);
        EXPECT_EQ(fromBytes->cmd, fromText->cmd);
        EXPECT_EQ(fromBytes->PayloadText(), fromText->PayloadText());
        EXPECT_EQ(fromBytes->noticeResponse(), fromText->noticeResponse());
        EXPECT_EQ(fromBytes->error.has_value(), fromText->error.has_value());
        if (fromText->error) {
            EXPECT_EQ(fromBytes->error->error_msg, fromText->error->error_msg);
        }
    }
}

TEST(ZRPacketTest, BadBinaryMessagesAreDroppedWithOneWarning)
{
    nettest::LogCapture log;
    auto good = Deflate(kParses[0].text);
    // The first half of a good stream has a valid start but no end, so the failure shows up only
    // while inflating.
    std::vector<uint8_t> cut(good.begin(), good.begin() + static_cast<long>(good.size() / 2));
    EXPECT_FALSE(ZRPacket::FromBytes({ 1, 2, 3, 4 }).has_value());
    EXPECT_FALSE(ZRPacket::FromBytes(cut).has_value());
    EXPECT_FALSE(ZRPacket::FromBytes({}).has_value());
    EXPECT_EQ(log.Count("dropped a binary message"), 3);

    // A stream that inflates past the limit is refused, not inflated.
    auto bomb = Deflate(std::string(100001, ' '));
    EXPECT_FALSE(ZR::Net::InflateZlib(bomb.data(), bomb.size(), 100000).has_value());
    // The limit is inclusive: 100001 spaces pass a limit of 100001 and fail one of 100000. On
    // failure value_or gives size 0, so the check fails without touching an empty optional.
    EXPECT_EQ(ZR::Net::InflateZlib(bomb.data(), bomb.size(), 100001).value_or("").size(), 100001u);
}

TEST(ZRPacketTest, EveryPacketButTheHeartbeatIsLoggedOnceAsReceived)
{
    nettest::LogCapture log;
    EXPECT_TRUE(ZRPacket::FromText(kParses[0].text));
    EXPECT_TRUE(ZRPacket::FromText(kParses[1].text)); // the heartbeat
    EXPECT_FALSE(ZRPacket::FromText("not json at all"));
    // Three texts leave one received line: the heartbeat is accepted silently, and the refused
    // text gets the dropped message instead.
    auto received = log.Starting("--- Receive ---");
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0], std::string("--- Receive ---") + kParses[0].text);
    EXPECT_EQ(log.Count("dropped a server text that is no packet"), 1);
}

TEST(ZRPacketTest, ADroppedTextIsLoggedWithItsControlBytesEscaped)
{
    nettest::LogCapture log;
    EXPECT_FALSE(ZRPacket::FromText(std::string("not\na packet\x1b[2J\x7f")));
    const auto dropped = log.Starting("ZRPacket: dropped a server text");
    ASSERT_EQ(dropped.size(), 1u);
    // Each control byte becomes a backslash, an x and two hex digits. In "\x0aa" the last a is
    // already the first letter of "a packet".
    EXPECT_NE(dropped[0].find("not\\x0aa packet\\x1b[2J\\x7f"), std::string::npos) << dropped[0];
    // A raw newline would split the entry into two lines, and a raw escape byte could steer a
    // terminal that shows it.
    EXPECT_EQ(dropped[0].find_first_of("\n\x1b\x7f"), std::string::npos);
}

TEST(ZRPacketTest, SecretsNeverReachTheLog)
{
    nettest::LogCapture log;
    // The token comes once in a valid packet and once in a text without a header, so both the
    // accepting and the dropping path are covered.
    EXPECT_TRUE(ZRPacket::FromText(R"({"header":{"no":1,"cmd":10000,"succ":1},"body":{"token":"t0p53cr3t","user_id":4}})"));
    EXPECT_FALSE(ZRPacket::FromText(R"({"token":"t0p53cr3t"})"));
    for (const auto& line : log.lines)
        EXPECT_EQ(line.message.find("t0p53cr3t"), std::string::npos) << line.message;
}
