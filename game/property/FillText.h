#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

// Small text helpers of the skill and research views.

// A decimal id read as a number; 0 for a text that is not one (ids are data).
int32_t ParseId(std::string_view text);
// The translation's "{0}", "{1}", ... replaced by the values in order; other text kept.
std::string FillIndexed(std::string text, std::initializer_list<std::string> values);
