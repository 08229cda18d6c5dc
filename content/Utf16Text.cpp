/*
 * Converts between UTF-8 and UTF-16 and lowers case one unit at a time. Both decoders share one
 * loop and differ only in whether an ill-formed byte stops it. The lower-case map is a table of
 * ranges found by binary search, so its order is checked at compile time. Because one unit always
 * becomes one unit, an index into a lowered text names the same place in the original.
 */
#include "content/Utf16Text.h"
#include "core/utils/Utf8Decode.h"
#include <algorithm>
#include <array>
#include <cstdint>

namespace Utf16Text {

namespace {

enum class Rule : uint8_t {
    Shift, // every unit of the range moves by value
    Pairs, // upper and lower alternate from the first unit: first + 2k -> first + 2k + 1
    One,   // the single unit first becomes value
};

// Both ends are inclusive. The value is a signed distance for Shift, the resulting unit itself for
// One, and unused for Pairs.
struct LowerRange {
    char16_t first;
    char16_t last;
    Rule rule;
    int32_t value;
};

constexpr LowerRange S(char16_t first, char16_t last, int32_t delta) { return { first, last, Rule::Shift, delta }; }
constexpr LowerRange P(char16_t first, char16_t last) { return { first, last, Rule::Pairs, 0 }; }
constexpr LowerRange O(char16_t from, char16_t to) { return { from, from, Rule::One, to }; }

// Sorted by first unit, no overlaps (checked below).
constexpr auto kLower = std::to_array<LowerRange>({
    S(0x0041, 0x005A, 32), S(0x00C0, 0x00D6, 32), S(0x00D8, 0x00DE, 32),
    P(0x0100, 0x012F), O(0x0130, 0x0069), P(0x0132, 0x0137), P(0x0139, 0x0148), P(0x014A, 0x0177), O(0x0178, 0x00FF), P(0x0179, 0x017E),
    O(0x0181, 0x0253), P(0x0182, 0x0185), O(0x0186, 0x0254), O(0x0187, 0x0188), O(0x0189, 0x0256), O(0x018A, 0x0257), O(0x018B, 0x018C),
    O(0x018E, 0x01DD), O(0x018F, 0x0259), O(0x0190, 0x025B), O(0x0191, 0x0192), O(0x0193, 0x0260), O(0x0194, 0x0263), O(0x0196, 0x0269),
    O(0x0197, 0x0268), O(0x0198, 0x0199), O(0x019C, 0x026F), O(0x019D, 0x0272), O(0x019F, 0x0275), P(0x01A0, 0x01A5), O(0x01A7, 0x01A8),
    O(0x01A9, 0x0283), O(0x01AC, 0x01AD), O(0x01AE, 0x0288), O(0x01AF, 0x01B0), O(0x01B1, 0x028A), O(0x01B2, 0x028B), O(0x01B3, 0x01B4),
    O(0x01B5, 0x01B6), O(0x01B7, 0x0292), O(0x01B8, 0x01B9), O(0x01BC, 0x01BD), O(0x01C4, 0x01C6), O(0x01C5, 0x01C6), O(0x01C7, 0x01C9),
    O(0x01C8, 0x01C9), O(0x01CA, 0x01CC), O(0x01CB, 0x01CC), P(0x01CD, 0x01DC), P(0x01DE, 0x01EF), O(0x01F1, 0x01F3), O(0x01F2, 0x01F3),
    O(0x01F4, 0x01F5), O(0x01F6, 0x0195), O(0x01F7, 0x01BF), P(0x01F8, 0x021F), O(0x0220, 0x019E), P(0x0222, 0x0233), O(0x023A, 0x2C65),
    O(0x023B, 0x023C), O(0x023D, 0x019A), O(0x023E, 0x2C66), O(0x0241, 0x0242), O(0x0243, 0x0180), O(0x0244, 0x0289), O(0x0245, 0x028C),
    P(0x0246, 0x024F),
    O(0x0386, 0x03AC), S(0x0388, 0x038A, 37), O(0x038C, 0x03CC), S(0x038E, 0x038F, 63), S(0x0391, 0x03A1, 32), S(0x03A3, 0x03AB, 32),
    P(0x03D8, 0x03EF), O(0x03F4, 0x03B8), O(0x03F7, 0x03F8), O(0x03F9, 0x03F2), O(0x03FA, 0x03FB), S(0x03FD, 0x03FF, -130),
    S(0x0400, 0x040F, 80), S(0x0410, 0x042F, 32), P(0x0460, 0x0481), P(0x048A, 0x04BF), O(0x04C0, 0x04CF), P(0x04C1, 0x04CE),
    P(0x04D0, 0x052F), S(0x0531, 0x0556, 48),
    S(0x10A0, 0x10C5, 7264), O(0x10C7, 0x2D27), O(0x10CD, 0x2D2D),
    P(0x1E00, 0x1E95), O(0x1E9E, 0x00DF), P(0x1EA0, 0x1EFF),
    S(0x1F08, 0x1F0F, -8), S(0x1F18, 0x1F1D, -8), S(0x1F28, 0x1F2F, -8), S(0x1F38, 0x1F3F, -8), S(0x1F48, 0x1F4D, -8),
    O(0x1F59, 0x1F51), O(0x1F5B, 0x1F53), O(0x1F5D, 0x1F55), O(0x1F5F, 0x1F57), S(0x1F68, 0x1F6F, -8),
    O(0x2126, 0x03C9), O(0x212A, 0x006B), O(0x212B, 0x00E5), S(0x2160, 0x216F, 16), S(0x24B6, 0x24CF, 26), S(0x2C00, 0x2C2E, 48),
    P(0x2C80, 0x2CE3), S(0xFF21, 0xFF3A, 32),
});

// A misplaced or overlapping row would make the binary search pick the wrong range, so it stops
// the build instead. Ranges may touch: one ends at 0x012F and the next starts at 0x0130.
constexpr bool SortedWithoutOverlap()
{
    for (size_t i = 0; i < kLower.size(); ++i) {
        if (kLower[i].first > kLower[i].last)
            return false;
        if (i > 0 && kLower[i - 1].last >= kLower[i].first)
            return false;
    }
    return true;
}
static_assert(SortedWithoutOverlap());

}

char16_t SimpleLower(char16_t c)
{
    if (c < 0x80)
        return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + 32) : c;
    // This finds the first range that starts beyond c, so the one before it is the only range that
    // can hold c. For 0x00D7 that is 0x00C0 to 0x00D6, which ends too early, and the unit is
    // returned unchanged.
    auto it = std::upper_bound(kLower.begin(), kLower.end(), c, [](char16_t unit, const LowerRange& r) { return unit < r.first; });
    if (it == kLower.begin())
        return c;
    const LowerRange& r = *(it - 1);
    if (c > r.last)
        return c;
    switch (r.rule) {
    // For example, 0x0410 + 32 gives 0x0430, and with a negative distance 0x1F08 - 8 gives 0x1F00.
    case Rule::Shift: return static_cast<char16_t>(c + r.value);
    // Parity is counted from the start of the range, not from the unit's own value: 0x0139 has
    // offset 0 and becomes 0x013A, while 0x013A has offset 1 and stays.
    case Rule::Pairs: return (c - r.first) % 2 == 0 ? static_cast<char16_t>(c + 1) : c;
    case Rule::One: return static_cast<char16_t>(r.value);
    }
    return c;
}

// Surrogates lie in no range and pass through untouched, so pairs stay intact and letters above
// U+FFFF keep their case.
std::u16string SimpleLower(std::u16string text)
{
    for (auto& c : text)
        c = SimpleLower(c);
    return text;
}

namespace {
// False at the first ill-formed byte when strict; else it reads as U+FFFD.
bool Decode(std::string_view text, bool strict, std::u16string& out)
{
    // UTF-16 never needs more units than the UTF-8 text has bytes, so one reservation is enough.
    out.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        const ZR::Utf8CodePoint cp = ZR::DecodeUtf8(text, at);
        // Only an ill-formed byte reads as U+FFFD of one byte; the real one takes three.
        if (strict && cp.value == 0xFFFD && cp.length == 1)
            return false;
        if (cp.value >= 0x10000) {
            // U+1F600 leaves v = 0xF600: the upper bits, 0x3D, give 0xD83D and the lower ten,
            // 0x200, give 0xDE00.
            const char32_t v = cp.value - 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (v >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (v & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp.value));
        }
        at += cp.length;
    }
    return true;
}
}

std::optional<std::u16string> FromUtf8(std::string_view text)
{
    std::u16string out;
    if (!Decode(text, true, out))
        return std::nullopt;
    return out;
}

std::u16string FromUtf8Lenient(std::string_view text)
{
    std::u16string out;
    // The result can be ignored, since without strict the decoding has no failing path.
    Decode(text, false, out);
    return out;
}

std::string ToUtf8(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            ZR::AppendUtf8(out, 0x10000 + ((static_cast<char32_t>(c) - 0xD800) << 10) + (static_cast<char32_t>(text[i + 1]) - 0xDC00));
            // Steps over the low half just consumed, which would otherwise be written a second
            // time as a lone surrogate.
            ++i;
        } else {
            ZR::AppendUtf8(out, c); // a lone surrogate becomes U+FFFD
        }
    }
    return out;
}

}
