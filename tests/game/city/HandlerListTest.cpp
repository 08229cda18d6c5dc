// A component event's subscribers: called in order, a removal during the raise neither
// calls the removed one nor skips the next, an addition waits for the next raise.
#include "game/city/HandlerList.h"
#include <gtest/gtest.h>
#include <string>

namespace {

TEST(HandlerListTest, RemovalsAndAdditionsDuringARaiseTakeEffectWithoutSkippingAnyone)
{
    HandlerList<int> event;
    std::string calls;
    HandlerList<int>::Id second = 0, third = 0;
    event.Add([&](int v) {
        calls += "a" + std::to_string(v);
        event.Remove(second);
        event.Add([&](int) { calls += "n"; });
    });
    second = event.Add([&](int) { calls += "b"; });
    third = event.Add([&](int) { calls += "c"; });
    event.Add([&](int) {
        calls += "d";
        event.Remove(third);
    });
    event.Raise(1);
    EXPECT_EQ(calls, "a1cd") << "b removed before its turn, c already called";
    calls.clear();
    event.Raise(2);
    EXPECT_EQ(calls, "a2dn");
    EXPECT_FALSE(event.Empty());
}

TEST(HandlerListTest, ASelfRemovingHandlerLeavesTheNextOneCalled)
{
    HandlerList<> event;
    std::string calls;
    HandlerList<>::Id first = 0;
    first = event.Add([&] {
        calls += "1";
        event.Remove(first);
    });
    event.Add([&] { calls += "2"; });
    event.Raise();
    event.Raise();
    EXPECT_EQ(calls, "122");
    HandlerList<> empty;
    auto id = empty.Add([] { });
    empty.Remove(id);
    EXPECT_TRUE(empty.Empty());
}

}
