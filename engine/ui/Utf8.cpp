/*
 * Decodes and encodes UTF-8 one code point at a time. The length and last-start scans walk the
 * text through Next, so they split malformed bytes exactly as it does. Next needs index below
 * text.size(), because it reads the lead byte before any check. Each of its paths moves index
 * forward, and that is what ends the loops here.
 */
#include "engine/ui/Utf8.h"

namespace engine::utf8 {

char32_t Next(std::string_view text, size_t& index)
{
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char b0 = byte(index);
    // The lead byte's high bits give the number of bytes that follow: 0xE2 >> 4 is 0xE, so two; a
    // stray 0x80 fits no pattern and gives -1.
    int extra = b0 < 0x80 ? 0 : (b0 >> 5) == 0x6 ? 1 : (b0 >> 4) == 0xE ? 2 : (b0 >> 3) == 0x1E ? 3 : -1;
    if (extra < 0 || index + static_cast<size_t>(extra) >= text.size()) {
        ++index;
        return U'\uFFFD';
    }
    char32_t cp = extra == 0 ? b0 : extra == 1 ? (b0 & 0x1F) : extra == 2 ? (b0 & 0x0F) : (b0 & 0x07);
    for (int k = 1; k <= extra; ++k) {
        unsigned char b = byte(index + static_cast<size_t>(k));
        if ((b & 0xC0) != 0x80) {
            ++index;
            return U'\uFFFD';
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    // Smallest value each length may carry; C0 80 decodes to 0, below 0x80, and is refused as
    // overlong.
    static constexpr char32_t minimum[] { 0, 0x80, 0x800, 0x10000 };
    if (cp < minimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++index;
        return U'\uFFFD';
    }
    index += static_cast<size_t>(extra) + 1;
    return cp;
}

void Append(std::string& out, char32_t cp)
{
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        cp = U'\uFFFD';
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

size_t Utf16Length(std::string_view text)
{
    size_t n = 0;
    for (size_t i = 0; i < text.size();)
        n += Next(text, i) >= 0x10000 ? 2 : 1;
    return n;
}

size_t LastCodePointStart(std::string_view text)
{
    size_t last = 0;
    for (size_t i = 0; i < text.size();) {
        last = i;
        Next(text, i);
    }
    return last;
}

}
