#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace csv {

namespace detail {
// The general conversions, for cells the quick ones below leave.
const char* ConvertAny(std::string_view cell, int32_t& out);
const char* ConvertAny(std::string_view cell, int64_t& out);
const char* ConvertAny(std::string_view cell, float& out);
const char* ConvertAny(std::string_view cell, double& out);

// Most cells are a plain "-?[0-9]+(\.[0-9]+)?": read here with the same results as the
// general conversion (an integer short enough not to overflow; a fraction whose digits
// and power of ten are exact in T, so one correctly rounded division gives the nearest
// value). Anything else is left to the general conversion.
template <typename T, unsigned MaxDigits, uint64_t MaxMantissa = 0, unsigned MaxScale = 0>
[[gnu::always_inline]] inline bool QuickNumber(std::string_view cell, T& out)
{
    const char* p = cell.data();
    const char* const end = p + cell.size();
    const bool negative = p != end && *p == '-';
    p += negative;
    const char* const digits = p;
    uint64_t value = 0;
    while (p != end && static_cast<unsigned char>(*p - '0') <= 9)
        value = value * 10 + static_cast<unsigned char>(*p++ - '0');
    const auto wholeDigits = static_cast<size_t>(p - digits);
    if (wholeDigits == 0 || wholeDigits > MaxDigits)
        return false;
    if (p == end) {
        if constexpr (MaxScale == 0) {
            out = static_cast<T>(negative ? -static_cast<int64_t>(value) : static_cast<int64_t>(value));
        } else {
            if (value > MaxMantissa)
                return false;
            out = negative ? -static_cast<T>(value) : static_cast<T>(value);
        }
        return true;
    }
    if constexpr (MaxScale == 0) {
        return false;
    } else {
        if (*p != '.')
            return false;
        const char* const fraction = ++p;
        while (p != end && static_cast<unsigned char>(*p - '0') <= 9)
            value = value * 10 + static_cast<unsigned char>(*p++ - '0');
        const auto scale = static_cast<size_t>(p - fraction);
        if (p != end || scale == 0 || scale > MaxScale || wholeDigits + scale > MaxDigits || value > MaxMantissa)
            return false;
        static constexpr T kPowers[] { 1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19,
            1e20, 1e21, 1e22 };
        static_assert(MaxScale < sizeof(kPowers) / sizeof(kPowers[0]));
        const T magnitude = static_cast<T>(value) / kPowers[scale];
        out = negative ? -magnitude : magnitude;
        return true;
    }
}
}

// Cell text to a row field. Each returns nullptr when the cell converted, else what the
// field wanted ("an int32"). Numbers are decimal, "." the decimal point, with an
// optional sign; blanks around them are allowed (quoted cells keep theirs).
[[gnu::always_inline]] inline const char* Convert(std::string_view cell, int32_t& out)
{
    return detail::QuickNumber<int32_t, 9>(cell, out) ? nullptr : detail::ConvertAny(cell, out);
}
[[gnu::always_inline]] inline const char* Convert(std::string_view cell, int64_t& out)
{
    return detail::QuickNumber<int64_t, 18>(cell, out) ? nullptr : detail::ConvertAny(cell, out);
}
// Exact in a float: integers to 2^24 and powers of ten to 1e10; in a double: to 2^53
// and 1e22.
[[gnu::always_inline]] inline const char* Convert(std::string_view cell, float& out)
{
    return detail::QuickNumber<float, 19, (uint64_t { 1 } << 24), 10>(cell, out) ? nullptr : detail::ConvertAny(cell, out);
}
[[gnu::always_inline]] inline const char* Convert(std::string_view cell, double& out)
{
    return detail::QuickNumber<double, 19, (uint64_t { 1 } << 53), 22>(cell, out) ? nullptr : detail::ConvertAny(cell, out);
}
inline const char* Convert(std::string_view cell, std::string& out)
{
    if (cell.empty())
        out.clear();
    else
        out.assign(cell.data(), cell.size());
    return nullptr;
}

// Why a cell did not convert: '"abc" is not an int32'.
std::string NotConverted(std::string_view cell, const char* wanted);

}
