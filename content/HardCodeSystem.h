#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

// The texts built into the application (the resource "Json/i18n": language code ->
// key -> text), shown before the first translation table is installed: the loading
// tips and the start-up alerts. Read once, at the first lookup; main thread.
class HardCodeSystem final {
public:
    static constexpr std::string_view RESOURCE = "Json/i18n";

    static HardCodeSystem& instance();

    // Only instance() makes one.
    class Token {
        friend class HardCodeSystem;
        Token() = default;
    };
    explicit HardCodeSystem(Token);

    // The built-in text, or "@@" + Key when the language or the key is missing.
    std::string GetTranslation(std::string_view lang, std::string_view Key) const;
    // The same in the language of I18n.lang.
    std::string GetTranslation(std::string_view Key) const;

    const std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>>& stringDic() const { return m_stringDic; }

    // Tests: read the resource again at the next lookup.
    static void ResetForTests();

private:
    std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> m_stringDic;
};
