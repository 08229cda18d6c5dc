#include "core/logging/ZRLog.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include <gtest/gtest.h>
#include <chrono>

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
        app.GetClock().SetUtcNow(sys_days { year { 2024 } / 3 / 9 } + hours { 22 } + minutes { 5 } + seconds { 7 });
        app.GetClock().SetLocalOffset(hours { 3 });
        id = engine::Log::OnMessage([this](const std::string& m, const std::string&, engine::LogType t) { lines.push_back({ m, t }); });
    }
    void TearDown() override { engine::Log::Remove(id); }
    engine::Application app { engine::Clock::Mode::Manual };
    engine::Log::Id id {};
    std::vector<Captured> lines;
};

TEST_F(ZRLogTest, LineShapes)
{
    ZRLog::Printf("plain");
    ZRLog::PrintfNet("x", true);
    ZRLog::PrintfNet("{\"header\":{}}", false);
    ZRLog::PrintfWarning("careful");
    ZRLog::PrintfError("broken");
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

}
