/*
 * Builds short display strings by concatenation and measures texts by walking their UTF-8 code
 * points. Nothing is stored between calls: the game language and the translations are asked for
 * anew each time.
 */
#include "core/text/TextCompose.h"
#include "core/services/ILanguageManager.h"
#include "core/services/Service.h"
#include "core/utils/Translate.h"
#include "core/utils/Utf16Length.h"
#include "core/utils/Utf8Decode.h"
#include <charconv>

namespace Utils {

std::string AddBrackets(std::string_view first, std::string_view second)
{
    if (first.empty())
        return std::string(second);
    // A null language service falls through to the left-to-right form.
    const auto language = Service<ILanguageManager>::Get();
    if (language && language->isGameLangRTL())
        return " (" + std::string(first) + ") " + std::string(second);
    return "(" + std::string(first) + ")" + std::string(second);
}

std::string GetAllianceFullName(std::string_view tag, std::string_view name)
{
    if (tag.empty() || name.empty())
        return std::string();
    return "(" + std::string(tag) + ")" + std::string(name);
}

std::string GetCampsiteName(int32_t level)
{
    return ZR::Translate("common.barbariancamp") + " " + ZR::Translate("common.lv") + std::to_string(level);
}

std::optional<std::string> asciiToString(std::string_view ascii)
{
    int value = -1;
    const auto [end, ec] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    // The end check refuses trailing characters: "65x" parses as 65 but stops at the x. "-1"
    // parses whole and falls to the range check, while an empty text or a leading space already
    // fails in from_chars.
    if (ec != std::errc() || end != ascii.data() + ascii.size() || value < 0 || value > 255)
        return std::nullopt;
    // Bytes outside ASCII decode as "?", as an ASCII decoder reads them.
    return std::string(1, value < 128 ? static_cast<char>(value) : '?');
}

std::string getDoubleQuotationMarks(std::string_view src)
{
    return "\"" + std::string(src) + "\"";
}

int32_t GetByteLength(std::string_view src)
{
    // The letter a, U+00E9 and U+1F600 together weigh 1 + 2 + 4 = 7, while they are 4 UTF-16
    // units.
    int32_t n = 0;
    for (size_t i = 0; i < src.size();) {
        const ZR::Utf8CodePoint cp = ZR::DecodeUtf8(src, i);
        // A code point above U+FFFF is two surrogate units, each weighing 2.
        n += cp.value < 0x80 ? 1 : cp.value > 0xFFFF ? 4 : 2;
        i += cp.length;
    }
    return n;
}

int32_t GetLength(std::string_view src)
{
    return ZR::Utf16Length(src);
}

std::string CreatePushChat(const std::vector<std::string>& names)
{
    // The prefix stands even when names is empty; the names "a" and "b" give "{#&i18&#}a@b".
    std::string out = "{#&i18&#}";
    for (size_t i = 0; i < names.size(); ++i) {
        if (i > 0)
            out += "@";
        out += names[i];
    }
    return out;
}

}
