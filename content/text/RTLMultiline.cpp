#include "content/text/RTLMultiline.h"
#include "content/Utf16Text.h"
#include "content/text/RTLShaper.h"
#include "content/text/ZRFontManager.h"
#include "core/logging/ZRLog.h"
#include "core/utils/RoundToInt.h"
#include "engine/ui/TextMeasurer.h"
#include "engine/ui/UIFont.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/Utf8.h"
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <exception>

namespace {

constexpr double kUnlimitedHeight = 1000000.0;

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// White space as the original engine's strings know it (per UTF-16 unit).
bool IsWhiteSpace(char16_t c)
{
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028
        || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// The code point of the unit at i: a whole pair at its first half.
char32_t CodePointAt(std::u16string_view t, size_t i)
{
    const char16_t c = t[i];
    if (IsHighSurrogate(c) && i + 1 < t.size() && IsLowSurrogate(t[i + 1]))
        return 0x10000 + ((static_cast<char32_t>(c) - 0xD800) << 10) + (static_cast<char32_t>(t[i + 1]) - 0xDC00);
    return c;
}

bool IsPairStart(std::u16string_view t, size_t i) { return CodePointAt(t, i) >= 0x10000; }

// The measurer reads UTF-8 bytes; the wrap counts UTF-16 units. Where each unit's code
// point starts in the bytes (none for the second half of a pair), and back.
struct ByteMap {
    static constexpr size_t None = static_cast<size_t>(-1);
    std::string utf8;
    std::vector<size_t> byteOf;
    std::vector<size_t> unitOf; // per byte and the end: the unit of the code point starting there, else the next one

    explicit ByteMap(std::u16string_view t)
    {
        byteOf.assign(t.size(), None);
        for (size_t i = 0; i < t.size();) {
            const size_t units = IsPairStart(t, i) ? 2 : 1;
            byteOf[i] = utf8.size();
            const size_t before = utf8.size();
            engine::utf8::Append(utf8, CodePointAt(t, i));
            unitOf.push_back(i);
            for (size_t b = before + 1; b < utf8.size(); ++b)
                unitOf.push_back(i + units);
            i += units;
        }
        unitOf.push_back(t.size());
    }
};

// Every character is white space or drawn by the font.
bool AllDrawnBy(std::u16string_view t, const engine::UIFont* font)
{
    if (!font)
        return false;
    for (size_t i = 0; i < t.size(); ++i) {
        if (IsWhiteSpace(t[i]))
            continue;
        const char32_t cp = CodePointAt(t, i);
        if (!font->HasGlyph(cp))
            return false;
        if (cp >= 0x10000)
            ++i;
    }
    return true;
}

}

bool RTLMultiline::IsSpace(char16_t c) { return c == 0x0020 || c == 0x2009 || c == 0x200A || c == 0x200B; }

bool RTLMultiline::IsEastern(char16_t c) { return c >= 0x3000 && c <= 0xFB4F; }

std::vector<std::u16string> RTLMultiline::SeparateByLine(std::u16string_view input)
{
    std::vector<std::u16string> lines;
    size_t start = 0;
    for (size_t i = 0; i < input.size(); ++i) {
        if (input[i] == u'\n') {
            lines.emplace_back(input.substr(start, i - start));
            start = i + 1;
        } else if (input[i] == u'\r' && i + 1 < input.size() && input[i + 1] == u'\n') {
            lines.emplace_back(input.substr(start, i - start));
            start = i + 2;
            ++i;
        }
    }
    lines.emplace_back(input.substr(start));
    return lines;
}

std::u16string RTLMultiline::ReverseWords(std::u16string_view line)
{
    std::vector<std::u16string_view> pieces;
    size_t start = 0;
    for (size_t i = 0; i <= line.size(); ++i)
        if (i == line.size() || line[i] == u' ') {
            pieces.push_back(line.substr(start, i - start));
            start = i + 1;
        }
    std::u16string out;
    out.reserve(line.size());
    for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) {
        if (it != pieces.rbegin())
            out.push_back(u' ');
        out.append(*it);
    }
    return out;
}

void RTLMultiline::ReplaceSpaceWithNewline(std::u16string& s)
{
    if (s.size() >= 2 && IsSpace(s.back()))
        s.back() = u'\n';
}

void RTLMultiline::EndLine(std::u16string& s)
{
    if (s.size() >= 2 && IsSpace(s.back()))
        s.back() = u'\n';
    else
        s.push_back(u'\n');
}

std::vector<std::u16string> RTLMultiline::GetLineTextList(std::u16string_view text, bool keepCharCount)
{
    auto label = textLabel.Get();
    if (!label)
        return SeparateByLine(text);

    // A line the Arabic bitmap font draws whole is measured with it; any other with the
    // dynamic font. Without fonts the label keeps its own.
    auto arabic = ZRFontManager::arabicFont();
    auto font = AllDrawnBy(text, arabic.get()) ? arabic : ZRFontManager::dynamicFont();
    if (font && label->Font() != font)
        label->SetFont(font);

    engine::TextMeasurer measurer;
    measurer.Load(*label);
    // Glyphs print at the label's own size with any font here, so that is the printed
    // size measured at (a shrinking label's smaller size would wrap too late).
    auto& settings = measurer.Current();
    settings.fontSize = settings.finalSize = std::abs(label->FontSize());
    const ByteMap bytes(text);
    measurer.Prepare(bytes.utf8);

    const float fontScale = measurer.FontScale();
    const double lineHeight = static_cast<double>(fontScale) * label->FontSize();
    const int maxLines = label->MaxLineCount();
    int maxLineCount = maxLines >= 1 ? maxLines : static_cast<int>(kUnlimitedHeight);
    if (lineHeight > 0) {
        const double height = maxLines < 1 ? kUnlimitedHeight : std::min(kUnlimitedHeight, lineHeight * maxLines);
        const double lines = std::min(maxLines >= 1 ? static_cast<double>(maxLines) : kUnlimitedHeight, height / lineHeight);
        maxLineCount = static_cast<int>(std::floor(lines + 0.01));
    }
    const float regionWidth = static_cast<float>(label->Width());
    const float spacing = fontScale * static_cast<float>(label->SpacingX());
    const bool encoding = label->SupportEncoding();
    const int defaultSize = label->Font() ? label->Font()->DefaultSize() : label->DefaultFontSize();

    std::u16string buffer;
    const auto length = static_cast<std::ptrdiff_t>(text.size());
    std::ptrdiff_t start = 0;
    int lineCount = 1;
    bool lineIsEmpty = true;
    bool eastern = false;
    char32_t prev = 0;
    float remaining = regionWidth;
    auto endLine = [&] {
        if (keepCharCount)
            ReplaceSpaceWithNewline(buffer);
        else
            EndLine(buffer);
    };
    auto finish = [&] {
        measurer.Release();
        return SeparateByLine(buffer);
    };

    for (std::ptrdiff_t offset = 0; offset < length; ++offset) {
        const auto at = static_cast<size_t>(offset);
        const char16_t ch = text[at];
        if (IsEastern(ch))
            eastern = true;
        const size_t byte = bytes.byteOf[at];

        if (encoding && byte != ByteMap::None) {
            size_t end = byte;
            if (engine::TextMeasurer::ParseSymbol(bytes.utf8, end)) {
                offset = static_cast<std::ptrdiff_t>(bytes.unitOf[end]) - 1; // its last character
                continue;
            }
        }

        const engine::BitmapSymbol* symbol = encoding && byte != ByteMap::None ? measurer.MatchSymbol(bytes.utf8, byte) : nullptr;
        float width = 0;
        if (symbol) {
            width = fontScale * static_cast<float>(symbol->Advance(defaultSize));
        } else {
            // A pair counts once, at its first half.
            width = IsLowSurrogate(ch) && byte == ByteMap::None ? 0.f : measurer.GetGlyphWidth(CodePointAt(text, at), prev);
            if (width == 0)
                continue;
        }
        remaining -= spacing + width;

        // A word ends at a space (not in eastern text, which breaks anywhere).
        if (IsSpace(ch) && !eastern && start < offset) {
            std::ptrdiff_t end = offset - start + 1;
            if (lineCount == maxLineCount && remaining <= 0 && (ch < 0x20 || IsSpace(ch)))
                --end;
            buffer.append(text.substr(static_cast<size_t>(start), static_cast<size_t>(end)));
            lineIsEmpty = false;
            start = offset + 1;
        }

        if (ZR::RoundToInt(remaining) < 0) {
            if (!lineIsEmpty && lineCount != maxLineCount) {
                // The word moves to the next line and is measured again there.
                endLine();
                ++lineCount;
                lineIsEmpty = true;
                prev = 0;
                remaining = regionWidth;
                offset = start - 1;
                continue;
            }
            if (offset > start)
                buffer.append(text.substr(static_cast<size_t>(start), static_cast<size_t>(offset - start)));
            if (lineCount == maxLineCount)
                return finish();
            endLine();
            ++lineCount;
            lineIsEmpty = true;
            prev = 0;
            if (IsSpace(ch)) {
                start = offset + 1;
                remaining = regionWidth;
            } else {
                start = offset;
                remaining = regionWidth - (spacing + width);
            }
            if (symbol)
                offset = static_cast<std::ptrdiff_t>(bytes.unitOf[byte + symbol->sequence.size()]) - 1;
            continue;
        }

        if (symbol) {
            offset = static_cast<std::ptrdiff_t>(bytes.unitOf[byte + symbol->sequence.size()]) - 1;
            prev = 0;
        } else {
            prev = CodePointAt(text, at);
        }
    }
    if (start < length)
        buffer.append(text.substr(static_cast<size_t>(start)));
    return finish();
}

std::string RTLMultiline::Convert(const std::shared_ptr<engine::UILabel>& label, std::string_view originalText, int elementWidth,
    std::nullptr_t guiStyle, int numberFormat, bool isLTRContext)
{
    try {
        if (!label)
            return {};
        textLabel = label;
        const std::u16string original = Utf16Text::FromUtf8Lenient(originalText);
        std::vector<std::u16string> lines = SeparateByLine(original);
        // The empty piece after a final "\n" is no line of its own: that "\n" is kept
        // as the result's last character, and no second one is added for it.
        const bool endsWithNewline = !original.empty() && original.back() == u'\n';
        if (endsWithNewline)
            lines.pop_back();
        std::u16string result;
        for (const auto& line : lines) {
            std::u16string shaped = RTLShaper::Fix(line, numberFormat, isLTRContext);
            // Words in reading order for the wrap.
            if (!isLTRContext)
                shaped = ReverseWords(shaped);
            for (const auto& piece : GetLineTextList(shaped, true)) {
                result += ReverseWords(isLTRContext ? ReverseWords(piece) : piece);
                result += u'\n';
            }
        }
        if (!endsWithNewline && !result.empty() && result.back() == u'\n')
            result.pop_back();
        return Utf16Text::ToUtf8(result);
    } catch (const std::exception& e) {
        ZRLog::PrintfError(std::string("RTLMultiline: conversion failed: ") + e.what());
        return {};
    }
}
