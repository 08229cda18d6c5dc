#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace csv {

// Cell text to a row field. Each returns nullptr when the cell converted, else what the
// field wanted ("an int32"). Numbers are decimal, "." the decimal point, with an
// optional sign; blanks around them are allowed (quoted cells keep theirs).
const char* Convert(std::string_view cell, int32_t& out);
const char* Convert(std::string_view cell, int64_t& out);
const char* Convert(std::string_view cell, float& out);
const char* Convert(std::string_view cell, double& out);
const char* Convert(std::string_view cell, std::string& out);

// Why a cell did not convert: '"abc" is not an int32'.
std::string NotConverted(std::string_view cell, const char* wanted);

}
