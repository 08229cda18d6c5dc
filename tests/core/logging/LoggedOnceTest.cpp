/*
 * Tests a filter that accepts a key the first time, stops accepting new keys at MAX_KEPT, and can
 * be emptied through LoggedOnceKeys.
 */
#include "core/logging/LoggedOnce.h"
#include <gtest/gtest.h>
#include <string>
#include <utility>

TEST(LoggedOnce, AKeyIsToldOnceAtMostTheBoundOfKeysAndTestsStartFromNone)
{
    LoggedOnce<std::pair<int, std::string>> told;
    EXPECT_TRUE(told.First({ 1, "a" }));
    EXPECT_FALSE(told.First({ 1, "a" }));
    EXPECT_TRUE(told.First({ 1, "b" })) << "the whole key counts";

    LoggedOnce<int> many;
    int firsts = 0;
    for (int key = 0; key < 3000; ++key)
        firsts += many.First(key);
    EXPECT_EQ(firsts, static_cast<int>(LoggedOnce<int>::MAX_KEPT)) << "outside data cannot grow it without end";
    // Key 5000 was never seen, yet a full set refuses it, so false does not prove a repeat.
    EXPECT_FALSE(many.First(5000));

    LoggedOnceKeys::ForgetAllForTests();
    EXPECT_TRUE(told.First({ 1, "a" }));
    EXPECT_TRUE(many.First(5000));
}
