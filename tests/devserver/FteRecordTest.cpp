// The devserver keeps each account's first-time tutorial progress as a game server does,
// and shows it in that account's later player configurations.
#include "tools/devserver/FteRecord.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using devserver::FteRecord;

// Each case feeds the saves of account 1002 to a fresh record through Note, then passes one reply
// through Apply and compares the text that comes back. The saves must go in first, since Apply
// fills the reply from what was noted before. The comparison is of strings, so member order and
// spacing count too.
TEST(FteRecord, TheSavedStepAndTheCompletionShowInTheAccountsLaterConfigurations)
{
    struct Case {
        const char* name;
        // Replayed in this order: a completion after step 44 must show 100, not 44.
        std::vector<std::pair<int32_t, std::string>> saves; // cmd, request body, by account 1002
        int32_t cmd;
        std::string reply, expected;
    };
    // Steps "x" and 101 are both ignored, so fte_step stays 0 there. Request 13002 and the array
    // reply pass through unchanged although step 3 is held.
    const std::vector<Case> cases {
        { "nothing saved", {}, FteRecord::PLAYER_CONFIG, R"({"player_id":1002,"fte_step":0})", R"({"player_id":1002,"fte_step":0})" },
        { "a step", { { FteRecord::SAVE_FTE_STEP, R"({"step":7})" } }, FteRecord::PLAYER_CONFIG, R"({"player_id":1002,"fte_step":0})",
            R"({"player_id":1002,"fte_step":7})" },
        { "the step's own reply", { { FteRecord::SAVE_FTE_STEP, R"({"step":44})" } }, FteRecord::SAVE_FTE_STEP, R"({"id":1002,"fte_step":0})",
            R"({"id":1002,"fte_step":44})" },
        { "the completion", { { FteRecord::SAVE_FTE_STEP, R"({"step":44})" }, { FteRecord::SAVE_FTE_COMPLETE, "{}" } }, FteRecord::PLAYER_CONFIG,
            R"({"player_id":1002,"fte_step":0})", R"({"player_id":1002,"fte_step":100})" },
        { "the completion's reply", { { FteRecord::SAVE_FTE_COMPLETE, "{}" } }, FteRecord::SAVE_FTE_COMPLETE,
            R"({"inventory":{},"player_config":{"id":1002,"fte_step":0}})", R"({"inventory":{},"player_config":{"id":1002,"fte_step":100}})" },
        { "a step that is no step", { { FteRecord::SAVE_FTE_STEP, R"({"step":"x"})" }, { FteRecord::SAVE_FTE_STEP, R"({"step":101})" } },
            FteRecord::PLAYER_CONFIG, R"({"fte_step":0})", R"({"fte_step":0})" },
        { "another request", { { FteRecord::SAVE_FTE_STEP, R"({"step":3})" } }, 13002, R"({"fte_step":0})", R"({"fte_step":0})" },
        { "a reply that is no object", { { FteRecord::SAVE_FTE_STEP, R"({"step":3})" } }, FteRecord::PLAYER_CONFIG, "[1]", "[1]" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FteRecord record;
        for (const auto& [cmd, body] : c.saves)
            record.Note(1002, cmd, body);
        EXPECT_EQ(record.Apply(1002, c.cmd, c.reply), c.expected);
        // Nothing was noted for 1001, so its reply must come back as it went in, even while the
        // same record holds progress for 1002.
        EXPECT_EQ(record.Apply(1001, c.cmd, c.reply), c.reply) << "another account's are its own";
    }
}

}
