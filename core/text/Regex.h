#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace ZR {

// A compiled PCRE2 pattern in UTF and Unicode-property mode, so that \d, \s, \w and the
// letter classes match as the original's regular expressions do on any script.
class Regex final {
public:
    // The non-overlapping matches in a subject, from the left, found one at a time: each
    // Next finds the following one, and nothing is kept of those before. The pattern and
    // the subject must outlive it.
    class Matches final {
    public:
        ~Matches();
        Matches(Matches&& other) noexcept;
        Matches(const Matches&) = delete;
        Matches& operator=(const Matches&) = delete;
        Matches& operator=(Matches&&) = delete;

        // False once no match is left.
        bool Next();
        // Of the match found last:
        size_t Offset() const; // bytes into the subject
        size_t Length() const;
        // Group g's text in the subject (0 is the whole match); nothing for a group that
        // took no part or that the pattern has not.
        std::optional<std::string_view> Group(size_t g) const;

    private:
        friend class Regex;
        Matches(const Regex& regex, std::string_view subject);
        const Regex* m_regex;
        std::string_view m_subject;
        void* m_data { nullptr }; // pcre2_match_data_8
        size_t m_start { 0 };
        bool m_checked { false }; // the subject's UTF-8, by the first match
        bool m_done { false };
    };

    // Nothing when the pattern does not compile (logged once). A match limit above 0
    // bounds the matcher's backtracking: past it the subject does not match.
    static std::shared_ptr<const Regex> Compile(std::string_view pattern, bool ignoreCase = false, uint32_t matchLimit = 0);

    ~Regex();
    Regex(const Regex&) = delete;
    Regex& operator=(const Regex&) = delete;

    // Some part of the subject matches. A subject that is not UTF-8 never matches.
    bool Search(std::string_view subject) const;
    // The matches in subject, walked one at a time.
    Matches FindAll(std::string_view subject) const;
private:
    Regex(void* code, void* context) : m_code(code), m_context(context) { }
    void* m_code { nullptr };    // pcre2_code_8, kept out of this header
    void* m_context { nullptr }; // pcre2_match_context_8 with the limit, or null
};

}
