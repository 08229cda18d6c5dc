/*
 * Checks number texts and the numeric helpers around them with tables of input and expected
 * output. The rounding rules differ by function and must not be mixed up: the short form cuts
 * digits, the fixed-decimal texts round halves away from zero, and the integer rounding takes
 * halves to the even neighbour. The tables also pin signs, grouping, range limits and malformed
 * UTF-8.
 */
#include "core/utils/ExtraMethods.h"
#include "core/utils/InvariantNumber.h"
#include "core/utils/NumberText.h"
#include "core/utils/RoundToInt.h"
#include "core/utils/TruncateToInt.h"
#include "core/utils/Utf16Length.h"
#include <gtest/gtest.h>
#include <climits>
#include <cmath>

namespace {

TEST(FormatNumber, SimplifiedFormCutsDigits)
{
    // At most three digits are kept below the largest unit and the rest is cut: 1099 gives 1.09
    // and 99999 gives 99.9. A fraction that cuts to zero disappears, so 1005 is "1 K", yet 1500
    // keeps both decimals as "1.50 K". Negative numbers are not shortened, and past B there is no
    // larger unit, so the number in front just grows.
    const std::pair<int64_t, const char*> cases[] = {
        { 0, "0" },
        { -5, "-5" },
        { -1234567, "-1234567" },
        { 999, "999" },
        { 1000, "1 K" },
        { 1005, "1 K" },
        { 1010, "1.01 K" },
        { 1050, "1.05 K" },
        { 1099, "1.09 K" },
        { 1500, "1.50 K" },
        { 9999, "9.99 K" },
        { 10000, "10 K" },
        { 12345, "12.3 K" },
        { 99999, "99.9 K" },
        { 100000, "100 K" },
        { 123456, "123 K" },
        { 999999, "999 K" },
        { 1000000, "1 M" },
        { 1050000, "1.05 M" },
        { 9999999, "9.99 M" },
        { 250000000, "250 M" },
        { 999999999, "999 M" },
        { 1000000000, "1 B" },
        { 10500000000, "10.5 B" },
        { 999000000000, "999 B" },
        { INT64_MAX, "9223372036 B" },
    };
    for (const auto& [n, want] : cases) {
        EXPECT_EQ(ExtraMethods::FormatSimlify(n), want) << n;
        EXPECT_EQ(ExtraMethods::FormatWithSimlify(n), want) << n;
    }
}

TEST(FormatNumber, CommaGroupsThousands)
{
    // The sign does not count as a digit, so -999 gets no comma. INT64_MIN has no positive
    // counterpart in int64_t, so its digits cannot be obtained by simply negating it.
    const std::pair<int64_t, const char*> cases[] = {
        { 0, "0" },
        { 7, "7" },
        { 999, "999" },
        { 1000, "1,000" },
        { -1000, "-1,000" },
        { -999, "-999" },
        { 1234567, "1,234,567" },
        { INT32_MIN, "-2,147,483,648" },
        { INT64_MIN, "-9,223,372,036,854,775,808" },
    };
    for (const auto& [n, want] : cases)
        EXPECT_EQ(ExtraMethods::FormatWithComma(n), want) << n;
}

TEST(FormatNumber, InvariantTextsRoundHalfAwayFromZero)
{
    EXPECT_EQ(ZR::FormatN0(2.5), "3");
    EXPECT_EQ(ZR::FormatN0(-2.5), "-3");
    // A value that rounds to zero loses its minus sign.
    EXPECT_EQ(ZR::FormatN0(-0.4), "0");
    EXPECT_EQ(ZR::FormatN0(999.5), "1,000");
    EXPECT_EQ(ZR::FormatN0(1234567.49), "1,234,567");
    EXPECT_EQ(ZR::FormatF2(0.125), "0.13");
    EXPECT_EQ(ZR::FormatF2(2.675), "2.67"); // the double is just below the half
    EXPECT_EQ(ZR::FormatF2(-0.001), "0.00");
    // Like 2.675, the nearest double lies slightly below the half, so this does not become 10.00.
    // By contrast 0.125 is exact and rounds up.
    EXPECT_EQ(ZR::FormatF2(9.995), "9.99");
    EXPECT_EQ(ZR::FormatF2(99.999), "100.00");
    EXPECT_EQ(ZR::FormatF2(1234.5), "1,234.50");
    EXPECT_EQ(ZR::FormatFixed(0.5, 0), "1");
    // The sign depends on the rounded text, not on the value: -0.04 is "0.0" with one decimal but
    // "-0.04" with two. Rounding may also carry into a new group, as 999999.96 does.
    const std::tuple<double, const char*, const char*> grouped[] = {
        // value, N1, N2
        { 0, "0.0", "0.00" },
        { 2.25, "2.3", "2.25" },
        { -2.25, "-2.3", "-2.25" },
        { 0.125, "0.1", "0.13" },
        { -0.04, "0.0", "-0.04" },
        { 1234.56, "1,234.6", "1,234.56" },
        { 999999.96, "1,000,000.0", "999,999.96" },
        { static_cast<double>(0.1f), "0.1", "0.10" },
        { -1234567.891, "-1,234,567.9", "-1,234,567.89" },
    };
    for (const auto& [v, n1, n2] : grouped) {
        EXPECT_EQ(ZR::FormatN1(v), n1) << v;
        EXPECT_EQ(ZR::FormatN2(v), n2) << v;
    }
    EXPECT_EQ(ZR::FormatFixed(1.25, 1), "1.3");
}

TEST(FormatNumber, FloatDefaultText)
{
    // Seven significant digits are kept, so 12.345678 ends in 68. Plain notation holds for 1234567
    // and 0.0001; 12345678 and 0.00001 switch to an exponent of at least two digits. Negative zero
    // prints without a sign.
    const std::pair<float, const char*> cases[] = {
        { 0.0f, "0" },
        { -0.0f, "0" },
        { 1.0f, "1" },
        { 1.5f, "1.5" },
        { 0.1f, "0.1" },
        { -2.25f, "-2.25" },
        { 12.345678f, "12.34568" },
        { 1234567.0f, "1234567" },
        { 12345678.0f, "1.234568E+07" },
        { 0.0001f, "0.0001" },
        { 0.00001f, "1E-05" },
    };
    for (const auto& [v, want] : cases)
        EXPECT_EQ(ZR::FloatText(v), want) << v;
}

TEST(FormatNumber, RoundAndTruncate)
{
    // Halves go to the even neighbour, so 0.5 gives 0 while 1.5 and 2.5 both give 2; FormatN0
    // turns 2.5 into 3. Converting an out-of-range double or a NaN to int is undefined in C++, so
    // these inputs need their own results: the nearest limit, and 0 for NaN.
    const std::tuple<double, int32_t, int32_t> cases[] = {
        // value, RoundToInt, TruncateToInt
        { 0.5, 0, 0 },
        { 1.5, 2, 1 },
        { 2.5, 2, 2 },
        { -0.5, 0, 0 },
        { -1.5, -2, -1 },
        { -2.7, -3, -2 },
        { 2.4999, 2, 2 },
        { 1e12, INT32_MAX, INT32_MAX },
        { -1e12, INT32_MIN, INT32_MIN },
        { std::nan(""), 0, 0 },
    };
    for (const auto& [v, round, trunc] : cases) {
        EXPECT_EQ(ZR::RoundToInt(v), round) << v;
        EXPECT_EQ(ZR::TruncateToInt(v), trunc) << v;
    }
}

TEST(FormatNumber, Utf16LengthCountsCodeUnits)
{
    // Four-byte sequences need a surrogate pair and count as 2. Bytes that form no complete
    // sequence count 1 each.
    EXPECT_EQ(ZR::Utf16Length(""), 0);
    EXPECT_EQ(ZR::Utf16Length("abc"), 3);
    EXPECT_EQ(ZR::Utf16Length("\xC3\xA9"), 1);         // é
    EXPECT_EQ(ZR::Utf16Length("\xE4\xB8\xAD"), 1);     // 中
    EXPECT_EQ(ZR::Utf16Length("\xF0\x9F\x98\x80"), 2); // an emoji above U+FFFF
    EXPECT_EQ(ZR::Utf16Length("\xFF"), 1);             // a stray byte
    EXPECT_EQ(ZR::Utf16Length("\xE4\xB8"), 2);         // a cut sequence, byte by byte
}

TEST(FormatNumber, RankValue)
{
    // The first argument selects the format and does not appear in the text: an empty one gives
    // grouped digits, while "%" and "pts" give the plain float text.
    EXPECT_EQ(Utils::rankValue("%", 12.5f), "12.5");
    EXPECT_EQ(Utils::rankValue("%", 3.0f), "3");
    EXPECT_EQ(Utils::rankValue("", 1234567.0f), "1,234,567");
    EXPECT_EQ(Utils::rankValue("", 0.0f), "0");
    EXPECT_EQ(Utils::rankValue("pts", 2.5f), "2.5");
    EXPECT_EQ(Utils::OverString(), "99+");
}

}
