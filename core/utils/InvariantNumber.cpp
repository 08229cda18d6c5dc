/*
 * Writes numbers as text with "." for the decimal point and "," between thousands, whatever the
 * locale. Doubles pass through RoundedDigits, which works on the magnitude alone; the callers then
 * group the integer digits where wanted and put the sign back last. NaN and infinities are turned
 * into words before that, because the digit code expects a decimal point in its input.
 */
#include "core/utils/InvariantNumber.h"
#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace ZR {

namespace {

// Digits of |value| rounded half away from zero to `decimals`, e.g. "1234.57".
std::string RoundedDigits(double value, int decimals)
{
    // The exact binary value, written far past any tie, then rounded by hand: printf's
    // rounding would take exact halves to even.
    std::string exact = fmt::format("{:.{}f}", std::fabs(value), decimals + 30);
    const size_t dot = exact.find('.');
    const size_t keep = dot + (decimals > 0 ? static_cast<size_t>(decimals) + 1 : 0);
    // The first dropped digit alone decides: 0.125 to two decimals goes up to "0.13", and 2.5 to
    // none gives "3".
    const bool up = exact[dot + static_cast<size_t>(decimals) + 1] >= '5';
    std::string digits = exact.substr(0, keep);
    if (up) {
        bool carry = true;
        // Adds one to the last kept digit and carries leftwards over nines, stepping over the
        // point. A carry left at the front needs a new digit: 9.996 to two decimals goes from
        // "9.99" to "10.00".
        for (size_t i = digits.size(); i > 0 && carry; --i) {
            char& d = digits[i - 1];
            if (d == '.')
                continue;
            carry = d == '9';
            d = carry ? '0' : static_cast<char>(d + 1);
        }
        if (carry)
            digits.insert(digits.begin(), '1');
    }
    return digits;
}

// Expects bare digits, with no sign or point, as it counts places from the right end: "1234567"
// becomes "1,234,567".
std::string Group(const std::string& intDigits)
{
    std::string out;
    const size_t n = intDigits.size();
    for (size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out.push_back(',');
        out.push_back(intDigits[i]);
    }
    return out;
}

// Lets callers drop the minus from a value that rounded to nothing, so -0.004 to two decimals
// reads "0.00".
bool AllZero(const std::string& digits)
{
    return std::all_of(digits.begin(), digits.end(), [](char c) { return c == '0' || c == '.' || c == ','; });
}

}

std::string FormatN0(int64_t value)
{
    const bool negative = value < 0;
    // Unsigned magnitude so that the smallest int64 has one too.
    const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    std::string out = Group(std::to_string(magnitude));
    return negative ? "-" + out : out;
}

std::string FormatN0(double value)
{
    if (!std::isfinite(value))
        return std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
    std::string out = Group(RoundedDigits(value, 0));
    return value < 0 && !AllZero(out) ? "-" + out : out;
}

std::string FormatFixed(double value, int decimals)
{
    // The clamp also keeps the digit index in RoundedDigits from going negative.
    decimals = std::clamp(decimals, 0, 15);
    if (!std::isfinite(value))
        return std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
    std::string out = RoundedDigits(value, decimals);
    return value < 0 && !AllZero(out) ? "-" + out : out;
}

namespace {

// Grouped digits with `decimals` (1 or more) after the point.
std::string GroupedFixed(double value, int decimals)
{
    if (!std::isfinite(value))
        return FormatFixed(value, decimals);
    std::string digits = RoundedDigits(value, decimals);
    const size_t dot = digits.find('.');
    std::string out = Group(digits.substr(0, dot)) + digits.substr(dot);
    return value < 0 && !AllZero(out) ? "-" + out : out;
}

}

std::string FormatF2(double value) { return GroupedFixed(value, 2); }

std::string FormatN1(double value) { return GroupedFixed(value, 1); }

std::string FormatN2(double value) { return GroupedFixed(value, 2); }

std::string FloatText(float value)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    // Catches negative zero as well, which would otherwise print with a sign.
    if (value == 0.0f)
        return "0";
    // At most seven significant digits, without trailing zeros, switching to an exponent for large
    // or tiny values: 0.1f gives "0.1" and 10000000 gives "1E+07".
    return fmt::format("{:.7G}", static_cast<double>(value));
}

}
