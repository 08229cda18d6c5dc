/*
 * Walks UTF-8 text one decoded code point at a time, adding up UTF-16 units to measure the text or
 * to cut it.
 */
#include "core/utils/Utf16Length.h"
#include "core/utils/Utf8Decode.h"

namespace ZR {

int32_t Utf16Length(std::string_view utf8)
{
    int32_t units = 0;
    size_t i = 0;
    while (i < utf8.size()) {
        const Utf8CodePoint cp = DecodeUtf8(utf8, i);
        units += cp.value > 0xFFFF ? 2 : 1;
        i += cp.length;
    }
    return units;
}

std::string_view Utf16Prefix(std::string_view utf8, int32_t units)
{
    int32_t taken = 0;
    size_t i = 0;
    while (i < utf8.size() && taken < units) {
        const Utf8CodePoint cp = DecodeUtf8(utf8, i);
        taken += cp.value > 0xFFFF ? 2 : 1;
        i += cp.length;
    }
    // A view into the caller's bytes, empty when units is 0 or less.
    return utf8.substr(0, i);
}

}
