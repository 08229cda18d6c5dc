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

void AppendUtf8(std::string& out, char32_t cp) { engine::utf8::Append(out, cp); }

}
