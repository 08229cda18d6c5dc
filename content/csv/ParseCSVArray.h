#pragma once
#include <string>
#include <string_view>

namespace Utils {

// The tables write list cells with braces or brackets; JSON wants brackets.
std::string ParseCSVArray(std::string_view src);

}
