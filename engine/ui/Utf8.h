#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace engine::utf8 {

// The code point at index, moving index past it. A malformed or cut sequence reads as
// U+FFFD one byte at a time, so no input can stall or overrun a reader.
char32_t Next(std::string_view text, size_t& index);
// Surrogates and values past U+10FFFF are written as U+FFFD.
void Append(std::string& out, char32_t cp);
// Length as the engine we stand in for counts string characters (UTF-16 code units).
size_t Utf16Length(std::string_view text);
// Index of the last code point's first byte; 0 for an empty text.
size_t LastCodePointStart(std::string_view text);

}
