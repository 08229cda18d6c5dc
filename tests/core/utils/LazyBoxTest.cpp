/*
 * Checks that a LazyBox reads as a default value before any write, and that copies hold separate
 * strings while a move carries the value along.
 */
#include "core/utils/LazyBox.h"
#include <gtest/gtest.h>
#include <string>
#include <utility>

namespace {

TEST(LazyBoxTest, MadeOnFirstUseAndCopiedAsAPlainMemberWouldBe)
{
    const ZR::LazyBox<std::string> empty;
    EXPECT_EQ(*empty, "") << "read through a const box";
    ZR::LazyBox<std::string> a;
    *a = "kept";
    ZR::LazyBox<std::string> b = a;
    *b = "changed";
    EXPECT_EQ(*a, "kept") << "a copy owns its own value";
    a = b;
    EXPECT_EQ(*a, "changed");
    const auto& same = a;
    a = same;
    EXPECT_EQ(a->size(), 7u) << "self-assignment keeps the value";
    // This box is copied before anything has read or written it.
    const ZR::LazyBox<std::string> untouched;
    ZR::LazyBox<std::string> copied = untouched;
    EXPECT_EQ(*copied, "");
    ZR::LazyBox<std::string> moved = std::move(b);
    EXPECT_EQ(*moved, "changed");
}

}
