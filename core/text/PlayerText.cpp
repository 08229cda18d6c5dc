/*
 * Makes foreign text printable in a label by escaping its "[" characters, optionally letting
 * well-formed link tags through unescaped.
 */
#include "core/text/PlayerText.h"
#include "engine/ui/MarkupEscape.h"
#include <algorithm>

namespace ZR {

namespace {

constexpr std::string_view LINK_OPEN = "[url=";
constexpr std::string_view LINK_CLOSE = "[/url]";

// The length of the link tag at the start of text; 0 when it starts none.
size_t LinkTagLength(std::string_view text)
{
    if (text.starts_with(LINK_CLOSE))
        return LINK_CLOSE.size();
    if (!text.starts_with(LINK_OPEN))
        return 0;
    // For "[url=a]x" the "]" is at 6, so the tag is 7 long. An empty address, as in "[url=]", is
    // not accepted as a link.
    const size_t close = text.find(']', LINK_OPEN.size());
    // An address holding "[" would hide an escape inside the tag.
    if (close == std::string_view::npos || close == LINK_OPEN.size() || text.substr(0, close).find('[', 1) != std::string_view::npos)
        return 0;
    return close + 1;
}

}

std::string EscapeMarkup(std::string_view outside) { return engine::EscapeSymbols(outside); }

std::string EscapeMarkupKeepLinks(std::string_view outside)
{
    std::string out;
    out.reserve(outside.size());
    size_t begin = 0;
    while (begin < outside.size()) {
        // Without another bracket this is the end of the text, so the last plain run is still
        // written before the loop stops.
        const size_t bracket = std::min(outside.find('[', begin), outside.size());
        out += engine::EscapeSymbols(outside.substr(begin, bracket - begin));
        if (bracket == outside.size())
            break;
        if (const size_t tag = LinkTagLength(outside.substr(bracket)); tag > 0) {
            out += outside.substr(bracket, tag);
            begin = bracket + tag;
        } else {
            out += engine::ESCAPED_BRACKET;
            // Steps over the bracket alone; what follows is scanned again and may itself start a
            // link.
            begin = bracket + 1;
        }
    }
    return out;
}

}
