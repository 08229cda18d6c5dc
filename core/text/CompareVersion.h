#pragma once
#include <string_view>

namespace Utils {

// True when version src is older than des, comparing the dot-separated parts from the
// left over the parts of src. A missing part of des reads as 0, a part that is no number
// as its leading digits (or 0). Never throws.
bool CompareVersion(std::string_view src, std::string_view des);

}
