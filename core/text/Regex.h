#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ZR {

// A compiled PCRE2 pattern in UTF and Unicode-property mode, so that \d, \s, \w and the
// letter classes match as the original's regular expressions do on any script.
class Regex final {
public:
    struct Match {
        size_t offset { 0 }; // bytes into the subject
        size_t length { 0 };
        std::vector<std::optional<std::string>> groups; // 0 is the whole match
    };

    // Nothing when the pattern does not compile (logged once). A match limit above 0
    // bounds the matcher's backtracking: past it the subject does not match.
    static std::shared_ptr<const Regex> Compile(std::string_view pattern, bool ignoreCase = false, uint32_t matchLimit = 0);

    ~Regex();
    Regex(const Regex&) = delete;
    Regex& operator=(const Regex&) = delete;

    // Some part of the subject matches. A subject that is not UTF-8 never matches.
    bool Search(std::string_view subject) const;
    // Every non-overlapping match, from the left.
    std::vector<Match> FindAll(std::string_view subject) const;
private:
    Regex(void* code, void* context) : m_code(code), m_context(context) { }
    void* m_code { nullptr };    // pcre2_code_8, kept out of this header
    void* m_context { nullptr }; // pcre2_match_context_8 with the limit, or null
};

}
