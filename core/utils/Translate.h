#pragma once
#include <map>
#include <string>
#include <string_view>

namespace ZR {

// Translation through the installed II18n (content installs it at start). Until then the
// key itself stands for its text, so helpers stay usable in start-up and tests.
std::string Translate(std::string_view key, const std::map<std::string, std::string>& pairs = {});

}
