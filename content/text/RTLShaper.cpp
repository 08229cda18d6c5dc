/*
 * Turns logical-order text into display order, one line at a time. Fix cuts the text at line
 * breaks, widens each line to code points, lets ShapeLine run FriBidi over it, and writes the
 * result back as UTF-16 with the breaks unchanged. The UTF-8 overload only converts around the
 * UTF-16 one. No state is kept between lines or calls.
 */
#include "content/text/RTLShaper.h"
#include "content/Utf16Text.h"
#include <fribidi.h>
#include <limits>
#include <stdexcept>
#include <vector>

namespace {

// FriBidi works on whole code points, so pairs are joined first: D83D DE00 gives 0x10000 + (0x3D
// << 10) + 0x200 = U+1F600. A surrogate without its partner becomes U+FFFD.
std::u32string ToCodePoints(std::u16string_view text)
{
    std::u32string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            out.push_back(0x10000 + ((static_cast<char32_t>(c) - 0xD800) << 10) + (static_cast<char32_t>(text[i + 1]) - 0xDC00));
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            out.push_back(0xFFFD);
        } else {
            out.push_back(c);
        }
    }
    return out;
}

// The reverse of ToCodePoints: U+1F600 leaves v = 0xF600, giving D83D and DE00. Values that UTF-16
// cannot hold become U+FFFD.
void AppendUnits(std::u16string& out, char32_t cp)
{
    if (cp >= 0x10000 && cp <= 0x10FFFF) {
        const char32_t v = cp - 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (v >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (v & 0x3FF)));
    } else if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        out.push_back(u'\uFFFD');
    } else {
        out.push_back(static_cast<char16_t>(cp));
    }
}

// Digits after an Arabic letter take the Arabic-Indic shapes.
void ShapeDigitsByContext(std::u32string& line)
{
    // Starts false on each line, so digits before the first letter stay ASCII. Spaces and
    // punctuation are not strong letters and leave it unchanged: after an Arabic letter and a
    // space, "25" still becomes U+0662 U+0665, while a Latin letter in between switches it off.
    bool arabic = false;
    for (auto& cp : line) {
        const FriBidiCharType type = fribidi_get_bidi_type(static_cast<FriBidiChar>(cp));
        if (FRIBIDI_IS_STRONG(type) && FRIBIDI_IS_LETTER(type))
            arabic = type == FRIBIDI_TYPE_AL;
        else if (arabic && cp >= U'0' && cp <= U'9')
            cp = 0x0660 + (cp - U'0');
    }
}

std::u32string ShapeLine(std::u32string line, int numberFormat, bool isLTRContext)
{
    if (line.empty())
        return line;
    if (line.size() > static_cast<size_t>(std::numeric_limits<FriBidiStrIndex>::max()))
        throw std::length_error("line too long to shape");
    // Must come before the reordering, since the rule looks at what precedes a digit in reading
    // order.
    if (numberFormat == RTLShaper::NumberFormatByContext)
        ShapeDigitsByContext(line);
    const auto len = static_cast<FriBidiStrIndex>(line.size());
    std::vector<FriBidiChar> logical(line.begin(), line.end());
    std::vector<FriBidiChar> visual(line.size());
    std::vector<FriBidiStrIndex> toLogical(line.size());
    // Not const, because FriBidi takes it by pointer and writes the resolved direction back.
    FriBidiParType base = isLTRContext ? FRIBIDI_PAR_LTR : FRIBIDI_PAR_RTL;
    if (fribidi_log2vis(logical.data(), len, &base, visual.data(), nullptr, toLogical.data(), nullptr) == 0)
        throw std::runtime_error("fribidi_log2vis failed");
    // A lam-alef ligature leaves a filler where its second letter was; it is no text.
    std::u32string out;
    out.reserve(line.size());
    for (size_t v = 0; v < visual.size(); ++v) {
        // toLogical leads from a display position back to the input. A filler whose source
        // character was something else was put in by shaping and is dropped; one that the input
        // itself held is kept.
        const auto from = static_cast<size_t>(toLogical[v]);
        if (visual[v] == FRIBIDI_CHAR_FILL && from < line.size() && line[from] != FRIBIDI_CHAR_FILL)
            continue;
        out.push_back(static_cast<char32_t>(visual[v]));
    }
    return out;
}

}

std::u16string RTLShaper::Fix(std::u16string_view text, int numberFormat, bool isLTRContext)
{
    std::u16string out;
    out.reserve(text.size());
    size_t start = 0;
    // With "<=", the empty piece after a final "\n" is still visited, and the missing next "\n"
    // ends the loop there.
    while (start <= text.size()) {
        size_t nl = text.find(u'\n', start);
        size_t end = nl == std::u16string_view::npos ? text.size() : nl;
        // A "\r" is split off only directly before "\n". In "ab\r\ncd", nl is 3 and lineEnd 2, so
        // "ab" is shaped alone, then "\r" and "\n" follow and the next line starts at 4.
        size_t lineEnd = end > start && text[end - 1] == u'\r' && nl != std::u16string_view::npos ? end - 1 : end;
        for (char32_t cp : ShapeLine(ToCodePoints(text.substr(start, lineEnd - start)), numberFormat, isLTRContext))
            AppendUnits(out, cp);
        out.append(text.substr(lineEnd, end - lineEnd)); // the "\r" of "\r\n"
        if (nl == std::u16string_view::npos)
            break;
        out.push_back(u'\n');
        start = nl + 1;
    }
    return out;
}

std::string RTLShaper::Fix(std::string_view text, int numberFormat, bool isLTRContext)
{
    return Utf16Text::ToUtf8(Fix(Utf16Text::FromUtf8Lenient(text), numberFormat, isLTRContext));
}
