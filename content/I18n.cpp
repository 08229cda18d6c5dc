/*
 * Turns a text key into display text, taken from the installed table when there is one and
 * otherwise from the built-in texts of the language in lang, then fills placeholders and turns
 * escaped line breaks into real ones.
 */
#include "content/I18n.h"
#include "content/HardCodeSystem.h"

namespace ZR::I18N {

namespace {

void ReplaceAll(std::string& text, std::string_view from, std::string_view to)
{
    if (from.empty())
        return;
    size_t at = text.find(from);
    while (at != std::string::npos) {
        text.replace(at, from.size(), to);
        // Resuming behind the inserted text keeps a value that itself contains the searched text
        // from being replaced again without end.
        at = text.find(from, at + to.size());
    }
}

}

std::string I18n::T(std::string_view key, const Pair& pair)
{
    std::string text;
    if (s_dic) {
        auto it = s_dic->find(std::string(key));
        if (it == s_dic->end())
            return "@@" + std::string(key);
        text = it->second;
    } else if (lang.empty()) {
        return "@@" + std::string(key);
    } else {
        text = HardCodeSystem::instance().GetTranslation(lang, key);
    }
    for (const auto& [name, value] : pair) {
        if (value)
            ReplaceAll(text, "#{" + name + "}", *value);
    }
    if (text.empty())
        return text;
    ReplaceAll(text, "\\n", "\n");
    return text;
}

bool I18n::Contain(std::string_view key)
{
    return s_dic && s_dic->count(std::string(key)) != 0;
}

void I18n::Init(Table dic)
{
    s_dic = std::move(dic);
}

}
