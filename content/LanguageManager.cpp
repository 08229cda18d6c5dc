/*
 * Resolves the language the game runs in and answers questions about it from two constant tables.
 * One ties each language to its code, display name and ISO code; the other maps device language
 * names onto those languages. The current language is not cached: each query reads the preference
 * and then, if needed, the device, so a newly stored choice shows in the next query.
 */
#include "content/LanguageManager.h"
#include "engine/platform/Device.h"
#include "engine/platform/PlayerPrefs.h"
#include <algorithm>
#include <array>

namespace {

// The views point at string literals, so they stay valid for the whole run and Code can hand them
// out without copying.
struct LanguageInfo {
    LanguageConstants language;
    std::string_view code;
    std::string_view name;
    std::string_view iso;
};

// The Russian name starts with a Latin capital P, as the game has always shown it.
constexpr std::array<LanguageInfo, 14> kLanguages { {
    { LanguageConstants::en, "en", "English", "en" },
    { LanguageConstants::fr, "fr", "Français", "fr" },
    { LanguageConstants::de, "de", "Deutsch", "de" },
    { LanguageConstants::it, "it", "Italiano", "it" },
    { LanguageConstants::es, "es", "Español", "es" },
    { LanguageConstants::pt, "pt", "Português", "pt" },
    { LanguageConstants::ru, "ru", "P" "усский", "ru" },
    { LanguageConstants::ko, "ko", "한국어", "ko" },
    { LanguageConstants::ja, "ja", "日本語", "ja" },
    { LanguageConstants::zh_cn, "zh_cn", "简体中文", "zh-CN" },
    { LanguageConstants::zh_tw, "zh_tw", "繁體中文", "zh-TW" },
    { LanguageConstants::ar, "ar", "العربية", "ar" },
    { LanguageConstants::fa, "fa", "فارسی", "fa" },
    { LanguageConstants::tr, "tr", "Türkçe", "tr" },
} };

// The engine's device languages the game offers; Persian is reached only by choosing it.
constexpr std::array<std::pair<std::string_view, LanguageConstants>, 13> kSystemLanguages { {
    { "Arabic", LanguageConstants::ar },
    { "Chinese", LanguageConstants::zh_cn },
    { "ChineseSimplified", LanguageConstants::zh_cn },
    { "ChineseTraditional", LanguageConstants::zh_tw },
    { "French", LanguageConstants::fr },
    { "German", LanguageConstants::de },
    { "Italian", LanguageConstants::it },
    { "Japanese", LanguageConstants::ja },
    { "Korean", LanguageConstants::ko },
    { "Portuguese", LanguageConstants::pt },
    { "Russian", LanguageConstants::ru },
    { "Spanish", LanguageConstants::es },
    { "Turkish", LanguageConstants::tr },
} };

// A value outside the table gets the first row, so the reference is always valid. English must
// therefore stay first in kLanguages.
const LanguageInfo& Info(LanguageConstants language)
{
    for (const auto& info : kLanguages)
        if (info.language == language)
            return info;
    return kLanguages.front();
}

}

// kLanguages is a compile-time constant, so it is ready when these strings are built at start-up.
// Static initialisers in other source files have no guaranteed order relative to them.
const std::string LanguageManager::ArabicLangName { Info(LanguageConstants::ar).name };
const std::string LanguageManager::IranLangName { Info(LanguageConstants::fa).name };

std::string_view LanguageManager::Code(LanguageConstants language)
{
    return Info(language).code;
}

// The match is exact and case-sensitive: "zh_cn" gives zh_cn, while the ISO form "zh-CN" gives
// nothing.
std::optional<LanguageConstants> LanguageManager::FromCode(std::string_view code)
{
    for (const auto& info : kLanguages)
        if (info.code == code)
            return info.language;
    return std::nullopt;
}

// "Chinese" and "ChineseSimplified" both give zh_cn. "English" has no row of its own and reaches
// en through the fallback, just as an unlisted name such as "Dutch" does.
LanguageConstants LanguageManager::FromSystemLanguage(std::string_view systemLanguage)
{
    for (const auto& [name, language] : kSystemLanguages)
        if (name == systemLanguage)
            return language;
    return LanguageConstants::en;
}

LanguageConstants LanguageManager::currentLanguage()
{
    if (engine::PlayerPrefs::HasKey(LAN_KEY)) {
        // Only the setter writes the key; a value naming no language falls back to the device.
        if (auto stored = FromCode(engine::PlayerPrefs::GetString(LAN_KEY)))
            return *stored;
    }
    return FromSystemLanguage(engine::Device::SystemLanguage());
}

void LanguageManager::SetCurrentLanguage(LanguageConstants language)
{
    engine::PlayerPrefs::SetString(LAN_KEY, Code(language));
}

const std::map<LanguageConstants, std::string>& LanguageManager::languageNames()
{
    // Built on the first call and kept, so the returned reference stays valid. The map orders by
    // enum value, so iterating runs from en to tr.
    static const std::map<LanguageConstants, std::string> names = [] {
        std::map<LanguageConstants, std::string> out;
        for (const auto& info : kLanguages)
            out.emplace(info.language, std::string(info.name));
        return out;
    }();
    return names;
}

std::string LanguageManager::GetLangName(std::string_view abb)
{
    if (auto language = FromCode(abb))
        return std::string(Info(*language).name);
    return std::string(Info(LanguageConstants::en).name);
}

std::string LanguageManager::GetGameLangISOCode()
{
    return std::string(Info(currentLanguage()).iso);
}

bool LanguageManager::isGameLangChinese()
{
    const auto language = currentLanguage();
    return language == LanguageConstants::zh_cn || language == LanguageConstants::zh_tw;
}

bool LanguageManager::isGameLangRTL()
{
    const auto language = currentLanguage();
    return language == LanguageConstants::ar || language == LanguageConstants::fa;
}
