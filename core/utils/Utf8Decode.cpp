/*
 * Decodes and repairs UTF-8 on top of the engine's reader, which moves a byte position past what
 * it read. ValidUtf8 copies well-formed bytes unchanged and re-encodes only the replacements.
 */
#include "core/utils/Utf8Decode.h"
#include "engine/ui/Utf8.h"
#include <string>

namespace ZR {

Utf8CodePoint DecodeUtf8(std::string_view text, size_t at)
{
    size_t next = at;
    const char32_t cp = engine::utf8::Next(text, next);
    return { cp, next - at };
}

std::string ValidUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    for (size_t at = 0; at < bytes.size();) {
        // Runs of ASCII, most of a report's JSON, go over as they are.
        if (static_cast<unsigned char>(bytes[at]) < 0x80) {
            const size_t from = at;
            while (at < bytes.size() && static_cast<unsigned char>(bytes[at]) < 0x80)
                ++at;
            out.append(bytes.substr(from, at - from));
            continue;
        }
        const size_t from = at;
        const char32_t cp = engine::utf8::Next(bytes, at);
        // The length tells a bad byte from a genuine U+FFFD in the input: the genuine one takes
        // three bytes and is copied like other text.
        if (cp == U'\uFFFD' && at == from + 1)
            AppendUtf8(out, cp);
        else
            out.append(bytes.substr(from, at - from));
    }
    return out;
}

void AppendUtf8(std::string& out, char32_t cp) { engine::utf8::Append(out, cp); }

}
