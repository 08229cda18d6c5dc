/*
 * Fills placeholders in texts known at run time and falls back to the raw text on a format error,
 * such as "{1}" with one argument.
 */
#include "game/troops/DefenceText.h"
#include <fmt/format.h>

namespace DefenceText {

std::string Format(const std::string& text, const std::string& first)
{
    try {
        return fmt::format(fmt::runtime(text), first);
    } catch (const fmt::format_error&) {
        return text;
    }
}

std::string Format(const std::string& text, const std::string& first, const std::string& second)
{
    try {
        return fmt::format(fmt::runtime(text), first, second);
    } catch (const fmt::format_error&) {
        return text;
    }
}

}
