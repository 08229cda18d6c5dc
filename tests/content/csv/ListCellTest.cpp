/*
 * Checks how list cells are rewritten, recognised and read into typed arrays. Cells may write
 * lists with braces, which ParseCSVArray turns into JSON brackets; the plain array readers accept
 * that form, while the JSON reader takes a cell as written. Malformed cells must throw a GDSError
 * that names the column.
 */
#include "content/csv/ListCell.h"
#include "content/csv/ParseCSVArray.h"
#include "content/tables/GDSError.h"
#include <gtest/gtest.h>
#include <string>

namespace {

TEST(ListCell, BracesBecomeBrackets)
{
    const std::vector<std::pair<std::string, std::string>> cases {
        { "{1,6}", "[1,6]" },
        { "[{0,10},{20702,10}]", "[[0,10],[20702,10]]" },
        { "{{1,2}}", "[[1,2]]" },
        { "", "" },
        { "no braces [1]", "no braces [1]" },
    };
    for (const auto& [src, expected] : cases)
        EXPECT_EQ(Utils::ParseCSVArray(src), expected) << src;
}

TEST(ListCell, ListOrValueRuleLooksAtTheFirstCharacter)
{
    // No blanks are skipped and braces do not count, so " [1]" and "{1,2}" are both values under
    // this rule.
    const std::vector<std::pair<std::string, bool>> cases {
        { "[1,2]", true }, { "[]", true }, { "", false }, { "5", false }, { "{1,2}", false }, { " [1]", false },
    };
    for (const auto& [cell, isList] : cases)
        EXPECT_EQ(csv::IsListCell(cell), isList) << cell;
}

TEST(ListCell, ReadsTheArrayShapes)
{
    EXPECT_EQ(csv::ReadIntArrays("[{1,6}]", "C"), (IntArrays { { 1, 6 } }));
    EXPECT_EQ(csv::ReadIntArrays("[{0,10},{20702,10}]", "C"), (IntArrays { { 0, 10 }, { 20702, 10 } }));
    EXPECT_EQ(csv::ReadIntArrays("[]", "C"), IntArrays {});
    EXPECT_EQ(csv::ReadIntArrays("", "C"), IntArrays {});
    EXPECT_EQ(csv::ReadIntArray("{1,2,3}", "C"), (IntArray { 1, 2, 3 }));
    EXPECT_EQ(csv::ReadInt64Arrays("[[2,5000000000]]", "C"), (Int64Arrays { { 2, 5000000000 } }));
    EXPECT_EQ(csv::ReadFloatArrays("[{1010011,1.5},{1020012,-2}]", "C"), (FloatArrays { { 1010011.0f, 1.5f }, { 1020012.0f, -2.0f } }));
    EXPECT_EQ(csv::ReadJsonIntArray("[2,3]", "C"), (IntArray { 2, 3 }));
}

TEST(ListCell, AMalformedCellThrowsNamingTheColumn)
{
    // In order: an unclosed list, a text among numbers, a bare number, a number beside a list, and
    // a value above the int32 limit of 2147483647.
    const std::vector<std::string> bad { "[1,2", "[[1,\"x\"]]", "5", "[[1,2],3]", "[[3000000000]]" };
    for (const auto& cell : bad) {
        try {
            csv::ReadIntArrays(cell, "REWARD");
            // Reached only if nothing was thrown. It does not end the test, so the remaining cells
            // are still tried.
            ADD_FAILURE() << cell;
        } catch (const GDSError& e) {
            EXPECT_NE(std::string(e.what()).find("REWARD"), std::string::npos) << e.what();
        }
    }
    // The last argument is the least length of an inner list: with 2, one item is refused and
    // three pass.
    EXPECT_THROW(csv::ReadIntArrays("[[1]]", "C", 2), GDSError);
    EXPECT_NO_THROW(csv::ReadIntArrays("[[1,2,3]]", "C", 2));
    // Cells read as written keep their braces, which JSON takes for an object.
    EXPECT_THROW(csv::ReadJsonIntArray("{2,3}", "C"), GDSError);
}

}
