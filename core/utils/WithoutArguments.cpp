/*
 * Copies byte by byte, skipping the second brace of each equal pair: "{{{0}}}" becomes "{{0}}".
 */
#include "core/utils/WithoutArguments.h"

namespace ZR {

std::string WithoutArguments(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        out += text[i];
        if ((text[i] == '{' || text[i] == '}') && i + 1 < text.size() && text[i + 1] == text[i])
            ++i;
    }
    return out;
}

}
