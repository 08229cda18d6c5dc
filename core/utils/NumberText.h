#pragma once
#include <string>
#include <string_view>

// Counts and ranking values as the lists show them.
namespace Utils {

// Shown instead of counts above 99.
std::string OverString();

// "%" units show the float's default text; other units a whole value with thousands
// separators, or the default text when it has a fraction.
std::string rankValue(std::string_view unitType, float rank);

}
