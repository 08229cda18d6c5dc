#include "core/text/TextChecks.h"
#include "core/text/Regex.h"
#include "core/utils/Utf8Decode.h"
#include <fribidi.h>
#include <memory>
#include <utility>
#include <vector>

namespace Utils {

namespace {

bool Matches(const char* pattern, std::string_view text, bool ignoreCase = false, uint32_t matchLimit = 0)
{
    // Compiled once per pattern; a pattern that fails to compile matches nothing.
    thread_local std::vector<std::pair<const char*, std::shared_ptr<const ZR::Regex>>> cache;
    for (const auto& [p, re] : cache)
        if (p == pattern)
            return re && re->Search(text);
    auto re = ZR::Regex::Compile(pattern, ignoreCase, matchLimit);
    cache.emplace_back(pattern, re);
    return re && re->Search(text);
}

constexpr const char* kNumberSpaceLetter = R"(^[A-Za-z0-9][A-Za-z0-9\s]*[A-Za-z0-9]$)";
constexpr const char* kAlphanumeric = R"(^[A-Za-z0-9]+$)";
constexpr const char* kInt = R"(^\d+$)";
constexpr const char* kChinese = R"([\x{4e00}-\x{9fa5}])";
// Local part quoted or dotted (no two dots in a row, letter or digit at both ends), then
// an IPv4 literal in brackets or dotted labels with a top-level label of 2 to 24.
constexpr const char* kEmail = R"re(^(?(?=")(".+?(?<!\\)"@)|(([0-9a-z]((\.(?!\.))|[-!#\$%&'\*\+/=\?\^`\{\}\|~\w])*)(?<=[0-9a-z])@)))re"
                               R"re((?(?=\[)(\[(\d{1,3}\.){3}\d{1,3}\])|(([0-9a-z][-0-9a-z]*[0-9a-z]*\.)+[a-z0-9][\-a-z0-9]{0,22}[a-z0-9]))$)re";

// Far above what any real address takes (a few hundred steps).
constexpr uint32_t kEmailMatchLimit = 200'000;

bool IsWhiteSpace(char32_t c)
{
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028
        || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

}

bool Is_Number_Space_Letter(std::string_view str) { return Matches(kNumberSpaceLetter, str); }
bool Is_Alphanumeric(std::string_view str) { return Matches(kAlphanumeric, str); }
bool IsInt(std::string_view value) { return Matches(kInt, value); }
bool HasChinese(std::string_view str) { return Matches(kChinese, str); }

bool IsRTL(std::string_view text)
{
    for (size_t i = 0; i < text.size();) {
        const ZR::Utf8CodePoint cp = ZR::DecodeUtf8(text, i);
        const FriBidiCharType type = fribidi_get_bidi_type(static_cast<FriBidiChar>(cp.value));
        if (FRIBIDI_IS_LETTER(type) && FRIBIDI_IS_RTL(type))
            return true;
        i += cp.length;
    }
    return false;
}

bool IsNullOrWhiteSpace(std::string_view value)
{
    for (size_t i = 0; i < value.size();) {
        const ZR::Utf8CodePoint cp = ZR::DecodeUtf8(value, i);
        if (!IsWhiteSpace(cp.value))
            return false;
        i += cp.length;
    }
    return true;
}

bool IsEMail(std::string_view value)
{
    if (value.empty())
        return false;
    // Matcher errors, its backtracking limit among them, come back as no match: a crafted
    // address cannot stall the input field.
    return Matches(kEmail, value, true, kEmailMatchLimit);
}

std::string FilterEmoji(std::string_view source)
{
    std::string out;
    out.reserve(source.size());
    for (size_t i = 0; i < source.size();) {
        const ZR::Utf8CodePoint cp = ZR::DecodeUtf8(source, i);
        if (cp.value <= 0xFFFF)
            out.append(source.substr(i, cp.length));
        i += cp.length;
    }
    return out;
}

}
