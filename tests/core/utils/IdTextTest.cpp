/*
 * Runs ParseIdText and ParseIntText over one table of texts, so that each row shows both answers
 * side by side and where the two part: surrounding blanks and a leading plus pass only the second.
 */
#include "core/utils/IdText.h"
#include <gtest/gtest.h>
#include <optional>
#include <string_view>

namespace {

TEST(IdTextTest, IdsAreBareDigitsAndTableNumbersMayCarrySpaceAndSign)
{
    // nullopt means refused; 2147483647 is the largest int32_t, so one more must not wrap.
    struct Case {
        std::string_view text;
        std::optional<int32_t> id, number;
    } cases[] = {
        { "40101", 40101, 40101 },
        { "-3", -3, -3 },
        { " 15\t", std::nullopt, 15 },
        { "+60", std::nullopt, 60 },
        { "+-1", std::nullopt, std::nullopt },
        { "+", std::nullopt, std::nullopt },
        { "", std::nullopt, std::nullopt },
        { "   ", std::nullopt, std::nullopt },
        { "1.5", std::nullopt, std::nullopt },
        { "12a", std::nullopt, std::nullopt },
        { "1 2", std::nullopt, std::nullopt },
        { "2147483647", 2147483647, 2147483647 },
        { "2147483648", std::nullopt, std::nullopt }, // out of range
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseIdText(c.text), c.id) << "'" << c.text << "'";
        EXPECT_EQ(ParseIntText(c.text), c.number) << "'" << c.text << "'";
    }
}

}
