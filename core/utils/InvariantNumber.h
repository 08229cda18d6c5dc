#pragma once
#include <cstdint>
#include <string>

namespace ZR {

// Number texts of the invariant culture, as the original's "N0" and "F2" formats write
// them: "," between thousands, "." before decimals, "-" in front, halves rounded away
// from zero on the exact value.
std::string FormatN0(int64_t value);
std::string FormatN0(double value);
std::string FormatF2(double value);
// "N1" and "N2": thousands separators and one or two decimals ("1,234.5", "-0.25").
std::string FormatN1(double value);
std::string FormatN2(double value);
// Fixed-point text with the given number of decimals (0 to 15), no separators.
std::string FormatFixed(double value, int decimals);
// The original's default text of a float: up to 7 significant digits, shortest form,
// exponent as "E+XX" for very large or small values.
std::string FloatText(float value);

}
