#pragma once
#include <string>

// The dialogs' "{0}" and "{1}" texts. A translation that is no valid format shows as it
// is, since a wrong text in the language files must never stop a dialog.
namespace DefenceText {

std::string Format(const std::string& text, const std::string& first);
std::string Format(const std::string& text, const std::string& first, const std::string& second);

}
