/*
 * Copies the text byte by byte, so "a[b]" becomes "a[[]b]" with "]" left alone.
 */
#include "engine/ui/MarkupEscape.h"

namespace engine {

std::string EscapeSymbols(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (c == '[')
            out += ESCAPED_BRACKET;
        else
            out += c;
    }
    return out;
}

}
