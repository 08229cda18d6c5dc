#pragma once
#include <cstdint>
#include <string_view>

namespace ZR {

// The length of a UTF-8 text in UTF-16 code units, as the original's strings count
// characters: 1 for each code point of the Basic Multilingual Plane, 2 above it. A byte
// that starts no well-formed sequence counts as one unit (it would read as U+FFFD).
int32_t Utf16Length(std::string_view utf8);

// The first `units` UTF-16 units of a UTF-8 text, cut between whole code points: a cut
// inside a surrogate pair keeps the pair, so no character is split.
std::string_view Utf16Prefix(std::string_view utf8, int32_t units);

}
