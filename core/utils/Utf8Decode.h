#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace ZR {

struct Utf8CodePoint {
    char32_t value { 0xFFFD };
    size_t length { 1 }; // bytes taken, at least 1
};

// The code point starting at byte `at` (which must be inside the text). Ill-formed,
// overlong and surrogate sequences read as U+FFFD taking one byte, so every input is
// consumed.
Utf8CodePoint DecodeUtf8(std::string_view text, size_t at);

// The bytes as UTF-8 text: each byte that starts no well-formed sequence becomes U+FFFD.
std::string ValidUtf8(std::string_view bytes);

// Appends the UTF-8 form of a code point (U+FFFD for surrogates and values past U+10FFFF).
void AppendUtf8(std::string& out, char32_t cp);

}
