#pragma once
#include <string>
#include <string_view>

namespace ZR {

// A text formatted with no arguments: doubled braces undoubled, anything else (a
// placeholder, a lone brace) left as it stands, so a bad translation never throws.
std::string WithoutArguments(std::string_view text);

}
