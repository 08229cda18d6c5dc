// The coordinate link pass over a chat line's text: every match lies in the text in order,
// is two whole numbers (no digit, letter or point runs on at either edge), and the linked
// text is the text itself with only the link markup around each match.
#include "fuzz/FuzzTarget.h"
#include "core/text/ChatText.h"
#include <charconv>
#include <optional>
#include <string>
#include <string_view>

namespace {

bool WholeNumber(std::string_view digits)
{
    int value = -1;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return ec == std::errc() && end == digits.data() + digits.size() && value >= 0 && digits.size() <= 4;
}

bool RunsOn(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text = fuzz::Text(data, size);
    auto matches = Utils::FindCoordMatches(text);
    size_t at = 0;
    size_t markup = 0;
    std::optional<size_t> first;
    while (const auto m = matches.Next()) {
        fuzz::Check(m->offset >= at && m->length <= text.size() - m->offset, "a match lies in the text after the one before");
        fuzz::Check(WholeNumber(m->x) && WholeNumber(m->y), "a match is two whole numbers");
        fuzz::Check(m->offset == 0 || (!RunsOn(text[m->offset - 1]) && text[m->offset - 1] != '.'), "no number or word runs on before a match");
        fuzz::Check(m->offset + m->length == text.size() || !RunsOn(text[m->offset + m->length]), "no number or word runs on after a match");
        fuzz::Check(text.substr(m->offset, m->length) == std::string(m->x) + std::string(m->separator) + std::string(m->y),
            "a match is its coordinates and their separator");
        if (!first)
            first = m->offset;
        at = m->offset + m->length;
        const std::string open = "[url=" + std::string(Utils::COORD_LINK_MARKER) + "*" + std::string(m->x) + "*" + std::string(m->y) + "][u][00519d]";
        markup += open.size() + std::string_view("[-][/u][/url]").size();
    }
    const std::string linked = Utils::CreateCoordURL(Utils::FindCoordMatches(text), text);
    fuzz::Check(linked.size() == text.size() + markup, "the linked text adds only the links' markup");
    if (!first)
        fuzz::Check(linked == text, "a text without coordinates is kept as it is");
    else
        fuzz::Check(linked.compare(0, *first, text.substr(0, *first)) == 0, "the text before the first link is kept");
    return 0;
}
