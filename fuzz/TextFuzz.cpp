// The text helpers that take what players and servers wrote: the widget toolkit's markup
// and layout, version comparison, right-to-left and other checks, chat links, numbers of
// ids and table cells. The input is
// "settings byte, text" for the layout, and "a\nb" for the versions.
#include "fuzz/FuzzTarget.h"
#include "core/text/ChatText.h"
#include "core/text/CompareVersion.h"
#include "core/text/TextChecks.h"
#include "core/utils/IdText.h"
#include "engine/ui/TextMeasurer.h"

// Apart from the explicit checks, the helpers are called for their side effects on memory and
// control flow alone, so their results are dropped.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const std::string_view text = fuzz::Text(data + 1, size - 1);

    engine::TextMeasurer::Settings settings;
    // The one settings byte drives every field, so the settings vary together. A byte of 0xC5
    // (197) gives size 8 + 5 = 13, spacing 2, width 5 * 8 = 40, 2 lines and colored symbols.
    settings.fontSize = settings.finalSize = 8 + data[0] % 24;
    settings.spacingX = data[0] % 3;
    settings.regionWidth = data[0] & 0x80 ? static_cast<float>(data[0] % 64 * 8) : engine::TextMeasurer::Unlimited;
    settings.maxLines = data[0] % 5;
    settings.symbolStyle = data[0] & 0x40 ? engine::TextMeasurer::SymbolStyle::Colored : engine::TextMeasurer::SymbolStyle::Normal;
    engine::TextMeasurer measurer(settings);
    auto layout = measurer.Layout(text);
    fuzz::Check(layout.size.x >= 0 && layout.size.y >= 0, "a layout has no negative size");
    std::string wrapped;
    measurer.WrapText(text, wrapped);
    (void)engine::TextMeasurer::StripSymbols(text);
    engine::MarkupState state;
    // ParseSymbol moves at past a symbol it accepts. Where it refuses, or accepts without moving,
    // the loop steps one byte itself, so it ends on every input.
    for (size_t i = 0; i < text.size();) {
        size_t at = i;
        if (!engine::TextMeasurer::ParseSymbol(text, at, state) || at <= i)
            ++i;
        else
            i = at;
    }

    // Without a line break split is npos: a is then the whole text and b is empty.
    const size_t split = text.find('\n');
    const std::string_view a = text.substr(0, split);
    const std::string_view b = split == std::string_view::npos ? std::string_view {} : text.substr(split + 1);
    fuzz::Check(!Utils::CompareVersion(a, a), "no version is older than itself");
    fuzz::Check(!(Utils::CompareVersion(a, b) && Utils::CompareVersion(b, a)), "of two versions at most one is older");

    (void)Utils::IsRTL(text);
    (void)Utils::HasChinese(text);
    (void)Utils::FilterEmoji(text);
    (void)Utils::Is_Number_Space_Letter(text);
    if (text.size() < 512)
        (void)Utils::IsEMail(text);
    (void)Utils::CreateCoordURL(Utils::FindCoordMatches(text), text);
    (void)Utils::GetUrlFromText(text);

    if (const auto id = ParseIdText<int64_t>(text))
        fuzz::Check(ParseIntText<int64_t>(text) == id, "an id text is a number text");
    // The digits are written anew by to_string, so this check is about the number's plain decimal
    // form and not the spelling in the input.
    if (const auto number = ParseIntText(text))
        fuzz::Check(ParseIdText(std::to_string(*number)) == number, "a number reads back from its digits");
    return 0;
}
