#pragma once
#include <string>
#include <string_view>

// The rule that picks the one translation table of the current language.
namespace GDS {

// "GDS_localization_" + the current language's code, e.g. GDS_localization_zh_cn.
std::string GDS_language();
// False only for the translation tables of the other languages.
bool isMatchLang(std::string_view Src);

}
