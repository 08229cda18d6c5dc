/*
 * Checks the fault generator in two halves: FaultPlan, which draws faults from a seed, and
 * FaultState, which turns an applied fault into changes in what is sent. Replies pass through
 * Reply, which returns the texts to send now, and Flush hands over whatever is still held back.
 * The last test looks at the malformed and oversized frames themselves.
 */
#include "tools/devserver/Faults.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <set>

using namespace devserver;
using std::chrono::milliseconds;

TEST(DevServerFaults, ASeedGivesTheSameRoundsOfEveryKindWithTheDropLast)
{
    FaultPlan a(7), b(7), c(8);
    bool differs = false;
    for (int round = 0; round < 4; ++round) {
        std::set<FaultKind> kinds;
        // A round is nine faults. The set reaching size 9 proves that no kind came twice, and the
        // drop must be the last, at i == 8.
        for (int i = 0; i < 9; ++i) {
            auto fa = a.Next();
            auto fb = b.Next();
            // The |= evaluates its right side every time, so c is drawn once per step and stays
            // level with a and b.
            differs |= c.Next().kind != fa.kind;
            EXPECT_EQ(fa.kind, fb.kind);
            EXPECT_EQ(fa.variant, fb.variant);
            EXPECT_EQ(fa.wait, fb.wait);
            EXPECT_GE(fa.wait, milliseconds(50));
            EXPECT_LE(fa.wait, milliseconds(250));
            EXPECT_EQ(fa.kind == FaultKind::Drop, i == 8) << "round " << round << ", fault " << i;
            kinds.insert(fa.kind);
        }
        EXPECT_EQ(kinds.size(), 9u);
    }
    EXPECT_TRUE(differs) << "another seed, another order";
}

TEST(DevServerFaults, RepliesAreDoubledSwappedReplayedAndDelayed)
{
    using Send = FaultState::Send;
    auto texts = [](const std::vector<Send>& sends) {
        std::vector<std::string> out;
        for (const auto& s : sends)
            out.push_back(s.text);
        return out;
    };
    const auto now = FaultState::Clock::now();
    FaultState state;
    EXPECT_EQ(texts(state.Reply("a")), (std::vector<std::string> { "a" }));

    // A fault is used up by one reply: b goes out twice, c once again.
    state.Apply({ FaultKind::DuplicateReply, {}, {}, 0 }, now);
    EXPECT_EQ(texts(state.Reply("b")), (std::vector<std::string> { "b", "b" }));
    EXPECT_EQ(texts(state.Reply("c")), (std::vector<std::string> { "c" }));

    state.Apply({ FaultKind::OutOfOrderReplies, {}, {}, 0 }, now);
    // d is held back and leaves only behind the next reply, hence e before d.
    EXPECT_TRUE(state.Reply("d").empty());
    EXPECT_EQ(texts(state.Reply("e")), (std::vector<std::string> { "e", "d" }));
    state.Apply({ FaultKind::OutOfOrderReplies, {}, {}, 0 }, now);
    EXPECT_TRUE(state.Reply("f").empty());
    EXPECT_EQ(texts(state.Flush()), (std::vector<std::string> { "f" })) << "no later reply: the held one goes at the next fault";

    // With 1 in the last field the copy is not sent at once but kept for Flush.
    state.Apply({ FaultKind::DuplicateReply, {}, {}, 1 }, now);
    EXPECT_EQ(texts(state.Reply("g")), (std::vector<std::string> { "g" }));
    EXPECT_EQ(texts(state.Flush()), (std::vector<std::string> { "g" })) << "a late copy of an answered reply";

    state.Apply({ FaultKind::SlowReply, {}, milliseconds(700), 0 }, now);
    auto slow = state.Reply("h");
    ASSERT_EQ(slow.size(), 1u);
    EXPECT_EQ(slow[0].delay, milliseconds(700));
    EXPECT_EQ(state.Reply("i")[0].delay, milliseconds(0));

    state.Apply({ FaultKind::HeartbeatSilence, {}, milliseconds(500), 0 }, now);
    // The silence ends exactly at its length: 499 ms is inside, 500 ms is not.
    EXPECT_TRUE(state.HeartbeatSilent(now + milliseconds(499)));
    EXPECT_FALSE(state.HeartbeatSilent(now + milliseconds(500)));
}

TEST(DevServerFaults, GarbageIsWhatNoServerShouldSend)
{
    for (uint32_t v = 0; v < 24; ++v) {
        EXPECT_FALSE(MalformedText(v).empty()) << v;
        EXPECT_NE(UnknownCommand(v).find("\"succ\":1"), std::string::npos);
    }
    // The zlib bomb is small on the wire and inflates past the client's 64 MiB.
    auto [bomb, binary] = OversizedFrame(0);
    EXPECT_TRUE(binary);
    // Deflate shrinks at most about 1032 to 1, so 64 MiB needs some 65,000 bytes; the limit leaves
    // room above that.
    EXPECT_LT(bomb.size(), 200000u);
    EXPECT_GT(OversizedFrame(1).first.size(), size_t { 1 } << 20);
    EXPECT_EQ(FaultName(FaultKind::OutOfOrderReplies), "out-of-order replies");
}
