#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

// The fourteen game languages; a member's name is the language code of table names,
// of the "lan" preference and of the built-in texts.
enum class LanguageConstants : int32_t { en = 0, fr, de, it, es, pt, ru, ko, ja, zh_cn, zh_tw, ar, fa, tr };

// Which language the game speaks: the player's choice in the preference "lan", else the
// device's language mapped onto the fourteen. Every read consults the preference.
class LanguageManager final {
public:
    static constexpr std::string_view LAN_KEY = "lan";
    static const std::string ArabicLangName;
    static const std::string IranLangName;

    // Reading stores nothing: until the player chooses, each start follows the device.
    static LanguageConstants currentLanguage();
    // Stores the language's code under "lan".
    static void SetCurrentLanguage(LanguageConstants language);

    // Each language's name in its own script.
    static const std::map<LanguageConstants, std::string>& languageNames();
    // The display name of the language with that code; "English" for any other text.
    static std::string GetLangName(std::string_view abb);
    // "zh-CN" and "zh-TW" for the Chinese languages, else the code itself.
    static std::string GetGameLangISOCode();
    static bool isGameLangChinese();
    static bool isGameLangRTL();

    // The code of a language ("zh_cn"), and the language of an exact code.
    static std::string_view Code(LanguageConstants language);
    static std::optional<LanguageConstants> FromCode(std::string_view code);
    // The game language for the engine's name of a device language ("German",
    // "ChineseTraditional"); en for every language the game does not offer.
    static LanguageConstants FromSystemLanguage(std::string_view systemLanguage);
};
