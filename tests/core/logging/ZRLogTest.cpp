/*
 * Tests log lines as they reach the engine's message hook, and the hiding of secrets in packet
 * text. The fixture sets a manual clock and collects messages with their types, so whole lines can
 * be compared, time stamps included. The table tests call RedactSecrets directly on well-formed,
 * escaped, nested and truncated JSON. The fixture tests go through PrintfNet, which also cuts long
 * packets, and PacketLog, which also hides player text depending on the command number.
 */
#include "core/logging/ZRLog.h"
#include "core/logging/PacketLog.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include <gtest/gtest.h>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Captured {
    std::string message;
    engine::LogType type;
};

class ZRLogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        using namespace std::chrono;
        // 22:05:07 UTC on March 9 plus the three-hour offset is 01:05:07 on March 10, so a stamp
        // made from UTC would differ in both day and hour.
        app.GetClock().SetUtcNow(sys_days { year { 2024 } / 3 / 9 } + hours { 22 } + minutes { 5 } + seconds { 7 });
        app.GetClock().SetLocalOffset(hours { 3 });
        id = engine::Log::OnMessage([this](const std::string& m, const std::string&, engine::LogType t) { lines.push_back({ m, t }); });
    }
    // The hook captures this and appends to lines, so it must be gone before the fixture is
    // destroyed.
    void TearDown() override { engine::Log::Remove(id); }
    // The expected stamps are exact to the second, so the clock must stay where SetUp puts it.
    engine::Application app { engine::Clock::Mode::Manual };
    engine::Log::Id id {};
    std::vector<Captured> lines;
};

TEST_F(ZRLogTest, LineShapes)
{
    ZRLog::Printf("plain");
    // The flag picks the direction tag, true for Send and false for Receive. The tag is joined to
    // the text without a space.
    ZRLog::PrintfNet("x", true);
    ZRLog::PrintfNet("{\"header\":{}}", false);
    // Warnings and errors gain a time suffix; the three lines before them are compared without
    // one.
    ZRLog::PrintfWarning("careful");
    ZRLog::PrintfError("broken");
    // This has to be fatal, since the indexing below would run past a shorter vector.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0].message, "plain");
    EXPECT_EQ(lines[1].message, "--- Send ---x");
    EXPECT_EQ(lines[2].message, "--- Receive ---{\"header\":{}}");
    // Local time, a day later than UTC here.
    EXPECT_EQ(lines[3].message, "careful , time=03/10/2024 01:05:07");
    EXPECT_EQ(lines[4].message, "broken , time=03/10/2024 01:05:07");
    EXPECT_EQ(lines[0].type, engine::LogType::Info);
    EXPECT_EQ(lines[1].type, engine::LogType::Info);
    EXPECT_EQ(lines[3].type, engine::LogType::Warning);
    EXPECT_EQ(lines[4].type, engine::LogType::Error);
}

TEST(ZRLogRedaction, SecretValuesAreStarredWhereverTheyStand)
{
    struct Case {
        const char* in;
        const char* out;
    };
    // The whole text is compared, so spacing, key order and other values must survive unchanged. A
    // secret becomes a starred string whatever its kind: the number 123456, null and the receipt
    // object are all replaced. Neither the escaped quote in the token nor the brace inside the
    // receipt's string may end the value early. A value cut short gains a closing quote, while a
    // key with nothing after its colon stays as it is.
    const Case cases[] = {
        { R"({"header":{"no":5,"cmd":10000,"ver":"3.2.1"},"body":{"user_id":12,"mobile_id":"abc","t":99,"v":"0cc175b9"}})",
            R"({"header":{"no":5,"cmd":10000,"ver":"3.2.1"},"body":{"user_id":12,"mobile_id":"***","t":99,"v":"***"}})" },
        { R"({"token":"s3cr\"et","x":1})", R"({"token":"***","x":1})" },
        { R"({"mid" : 123456, "email":"a@b.c"})", R"({"mid" : "***", "email":"***"})" },
        { R"({"receipt_data":{"payload":"zz","n":[1,{"k":"}"}]},"after":true})", R"({"receipt_data":"***","after":true})" },
        { R"([{"device_id":"d1"},{"device_id":null}])", R"([{"device_id":"***"},{"device_id":"***"}])" },
        { R"({"gg_id":"g","fb_id":"f","wx_id":"w","gc_id":"c","amazon_id":"a"})",
            R"({"gg_id":"***","fb_id":"***","wx_id":"***","gc_id":"***","amazon_id":"***"})" },
        { R"({"facebook_id":"1","google_id":"2","googleplus_id":"3","wechat_id":"4","ios_gamecenter_id":"5"})",
            R"({"facebook_id":"***","google_id":"***","googleplus_id":"***","wechat_id":"***","ios_gamecenter_id":"***"})" },
        { R"({"transaction_id":"t","org_mobile_id":"o"})", R"({"transaction_id":"***","org_mobile_id":"***"})" },
        { R"({"end_point":"arn:aws:sns:x:1:endpoint/GCM/app/e","worldmap":1})", R"({"end_point":"***","worldmap":1})" },
        // Near names and values that only look like keys stay.
        { R"({"token_count":3,"ver":"v","name":"token","vv":1})", R"({"token_count":3,"ver":"v","name":"token","vv":1})" },
        // JSON carried inside a string is redacted too.
        { R"({"content":"{\"token\":\"abc\",\"n\":1}"})", R"({"content":"{\"token\":\"***\",\"n\":1}"})" },
        // Not JSON at all, or cut short: no crash, secrets still hidden.
        { R"(cmd=1 {"token":"abc)", R"(cmd=1 {"token":"***")" },
        { "", "" },
        { R"("token":)", R"("token":)" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZRLog::RedactSecrets(c.in), c.out) << c.in;
}

// The JSON reader takes "tok\u0065n" for "token" (and signs with its value), so the
// redaction must see the same key, however the server spells it.
TEST(ZRLogRedaction, KeysAreComparedWithTheirEscapesUndone)
{
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        { R"({"tok\u0065n":"abc"})", R"({"tok\u0065n":"***"})" },
        { R"({"\u0076":"0cc175b9","t":1})", R"({"\u0076":"***","t":1})" },
        { R"({"e\u006D\u0061il" : "a@b.c"})", R"({"e\u006D\u0061il" : "***"})" },
        { R"({"mobile\u005fid":"m","body":{"list":[{"devic\u0065_id":"d"}]}})", R"({"mobile\u005fid":"***","body":{"list":[{"devic\u0065_id":"***"}]}})" },
        { R"({"to\/ken":"x","tok\"en":"y"})", R"({"to\/ken":"x","tok\"en":"y"})" }, // other keys stay
        // Inside JSON carried in a string, with its own escapes and with quotes written as \u0022.
        { R"({"content":"{\"tok\\u0065n\":\"abc\"}"})", R"({"content":"{\"tok\\u0065n\":\"***\"}"})" },
        { R"({"content":"{\u0022token\u0022:\u0022abc\u0022}"})", R"({"content":"{\"token\":\"***\"}"})" },
        // Cut short inside an escape of the key or of the value: nothing of the secret shows.
        { R"({"tok\u006)", R"({"tok\u006)" },
        { R"({"tok\u0065n":"ab\)", R"({"tok\u0065n":"***")" },
        { R"({"content":"{\"token\":\"ab\)", R"({"content":"{\"token\":\"***\"")" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZRLog::RedactSecrets(c.in), c.out) << c.in;

    // Every key of the list, each letter escaped, at the top, deep inside and in an array.
    for (auto key : ZRLog::SecretKeys()) {
        std::string escaped;
        for (char ch : key) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned char>(ch));
            escaped += buf;
        }
        // The key appears twice: near the top with a string value, and inside an array with an
        // object value, so both kinds of value are tried for it.
        const std::string packet = "{\"header\":{\"no\":1,\"cmd\":2,\"succ\":1},\"body\":{\"" + escaped + "\":\"SECRET1\",\"a\":{\"b\":[{\"" + escaped
            + "\":{\"n\":\"SECRET2\"}}]}}}";
        const std::string shown = ZRLog::RedactSecrets(packet);
        EXPECT_EQ(shown.find("SECRET"), std::string::npos) << shown;
        // Dropping the pair altogether would satisfy the check above, so the key must also still
        // be there with its starred value.
        EXPECT_NE(shown.find("\"" + escaped + "\":\"***\""), std::string::npos) << shown;
    }
}

// The Facebook bind sends the Facebook user id twice: as "fb_id" and as "id". A secret's
// value is hidden wherever it repeats in the packet; short ones and other values stay.
TEST(ZRLogRedaction, ASecretsValueIsHiddenWhereverItRepeats)
{
    struct Case {
        const char* in;
        const char* out;
    };
    // In the second case the repeated value stands before the key that makes it secret, so a
    // single pass that hides values as it meets them would miss it. The three-letter abc is too
    // short to be hidden elsewhere, while the five characters of fb-77 are enough. An empty secret
    // is starred under its own key but does not match other empty strings.
    const Case cases[] = {
        { R"({"user_id":1001,"fb_id":"fb-77","t":5,"email":"a@b.c","id":"fb-77"})", R"({"user_id":1001,"fb_id":"***","t":5,"email":"***","id":"***"})" },
        { R"({"id":"fb-77","fb_id":"fb-77"})", R"({"id":"***","fb_id":"***"})" },
        { R"({"fb_id":"abc","id":"abc","name":"fb-77"})", R"({"fb_id":"***","id":"abc","name":"fb-77"})" },
        { R"({"fb_id":"","id":""})", R"({"fb_id":"***","id":""})" },
        { R"({"list":["dev-device",{"mid":"dev-device"}]})", R"({"list":["***",{"mid":"***"}]})" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZRLog::RedactSecrets(c.in), c.out) << c.in;
}

TEST_F(ZRLogTest, LongPacketsAreLoggedCutWithTheirLengthAndStillRedacted)
{
    const std::string head = R"({"header":{"no":1,"cmd":13001,"succ":1},"body":{"tok\u0065n":"SECRET1","map":")";
    // The padding pushes the token past the limit, so SECRET2 goes with the cut, while SECRET1
    // stands before it and must be hidden by redaction.
    std::string packet = head + std::string(70000, 'x') + R"(","token":"SECRET2"}})";
    ZRLog::PrintfNet(packet, false);
    // Cut inside a secret's value: what shows of it is hidden too.
    std::string cutInSecret = std::string(ZRLog::NET_LOG_LIMIT - 20, ' ') + R"({"token":"SECRET3SECRET3SECRET3SECRET3"})";
    // Twenty bytes are left before the limit: ten hold the brace, the key, the colon and the
    // opening quote, and ten hold SECRET3SEC. The value therefore has no closing quote when it is
    // redacted.
    ZRLog::PrintfNet(cutInSecret, true);
    // A multi-byte letter across the limit is not split.
    std::string letters = std::string(ZRLog::NET_LOG_LIMIT - 1, 'a') + "\xC3\xA9" + std::string(10, 'b');
    // The letter's two bytes fall on either side of the limit. Cutting exactly there would leave
    // half of it, so the kept text ends one byte sooner.
    ZRLog::PrintfNet(letters, true);
    // At the limit, whole.
    std::string exact(ZRLog::NET_LOG_LIMIT, 'z');
    ZRLog::PrintfNet(exact, true);
    ASSERT_EQ(lines.size(), 4u);

    const std::string& first = lines[0].message;
    EXPECT_TRUE(first.starts_with("--- Receive ---" + std::string(R"({"header":{"no":1,"cmd":13001,"succ":1},"body":{"tok\u0065n":"***","map":"xxx)"))) << first.substr(0, 200);
    // The note gives the size of the packet as passed in, before cutting and redaction.
    EXPECT_TRUE(first.ends_with("x ... (cut, " + std::to_string(packet.size()) + " bytes in all)")) << first.substr(first.size() - 100);
    // The tag takes 15 characters and the cut note 30 for a five-digit size, so 100 leaves room
    // for both.
    EXPECT_LT(first.size(), ZRLog::NET_LOG_LIMIT + 100);
    for (const auto& line : lines)
        EXPECT_EQ(line.message.find("SECRET"), std::string::npos) << line.message.substr(0, 100);
    EXPECT_TRUE(lines[1].message.ends_with(R"({"token":"***" ... (cut, )" + std::to_string(cutInSecret.size()) + " bytes in all)")) << lines[1].message;
    EXPECT_EQ(lines[2].message, "--- Send ---" + std::string(ZRLog::NET_LOG_LIMIT - 1, 'a') + " ... (cut, " + std::to_string(letters.size()) + " bytes in all)");
    EXPECT_EQ(lines[3].message, "--- Send ---" + exact);
}

TEST_F(ZRLogTest, WhatPlayersWriteIsStarredInThePacketsThatCarryItAndOnlyThere)
{
    struct Case {
        int32_t cmd;
        std::string in, out;
    };
    // The command decides which extra keys are hidden: msg is starred for 12002 but stays for
    // 10005, and 13103 hides s_name. Names outside the rule, such as player_name, remain readable.
    // In 12100 the v is starred as an ordinary secret, which shows that both rules apply to one
    // packet.
    const std::vector<Case> cases {
        { 13132, R"({"header":{"no":4,"cmd":13132},"body":{"to_id":1002,"title":"o","content":"meet me at dawn"}})",
            R"({"header":{"no":4,"cmd":13132},"body":{"to_id":1002,"title":"***","content":"***"}})" },
        { 12002, R"({"body":{"msg":"{#&vip&#}hi","player_name":"Bob","time":5}})", R"({"body":{"msg":"***","player_name":"Bob","time":5}})" },
        { 12100, R"({"body":{"msg":"hallo","tolang":"en","v":"abcd"}})", R"({"body":{"msg":"***","tolang":"en","v":"***"}})" },
        { 13131, R"({"body":{"list":[{"id":1,"content":"{\"msg\":\"x\"}","title":"t"}]}})", R"({"body":{"list":[{"id":1,"content":"***","title":"***"}]}})" },
        { 16041, R"({"body":{"allianceid":7,"content":"nice alliance"}})", R"({"body":{"allianceid":7,"content":"***"}})" },
        { 13103, R"({"body":{"s_name":"Kai","page":1}})", R"({"body":{"s_name":"***","page":1}})" },
        { 10005, R"({"body":{"title":"quest","msg":"open"}})", R"({"body":{"title":"quest","msg":"open"}})" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cmd);
        EXPECT_EQ(PacketLog::Redact(c.in, c.cmd), c.out);
        // Lines from the previous case must go, or the size check and lines[0] would refer to old
        // output.
        lines.clear();
        PacketLog::Printf(c.in, true, c.cmd);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].message, "--- Send ---" + c.out);
    }
    // Commands without a case above are checked here for the flag alone, not for the keys they
    // hide.
    for (int32_t cmd : { 12000, 12001, 12002, 12003, 12004, 12010, 12100, 13131, 13132, 13133, 13135, 16040, 16041 })
        EXPECT_TRUE(PacketLog::CarriesPlayerText(cmd)) << cmd;
}

}
