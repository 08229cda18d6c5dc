// Wraps PCRE2 for UTF-8 text, with a shared compiled pattern, a yes-or-no search and a walk over
// successive matches. A walk owns its match data but only points to the Regex and the subject, so
// both must outlive it. Next() has to return true before Offset(), Length() or Group() is called,
// and each further Next() overwrites what they read. All offsets are in bytes.
#define PCRE2_CODE_UNIT_WIDTH 8
#include "core/text/Regex.h"
#include "core/logging/ZRLog.h"
#include <pcre2.h>
#include <utility>

namespace ZR {

namespace {

pcre2_code* Code(void* p)
{
    return static_cast<pcre2_code*>(p);
}

// Frees the match data on every way out of Search(); copying is disabled because two owners would
// free it twice.
struct MatchData {
    explicit MatchData(const pcre2_code* code) : data(pcre2_match_data_create_from_pattern(code, nullptr)) { }
    ~MatchData() { pcre2_match_data_free(data); }
    MatchData(const MatchData&) = delete;
    MatchData& operator=(const MatchData&) = delete;
    pcre2_match_data* data;
};

}

std::shared_ptr<const Regex> Regex::Compile(std::string_view pattern, bool ignoreCase, uint32_t matchLimit)
{
    int error = 0;
    PCRE2_SIZE errorOffset = 0;
    // With PCRE2_UCP, \w also covers letters and digits outside ASCII.
    const uint32_t options = PCRE2_UTF | PCRE2_UCP | (ignoreCase ? PCRE2_CASELESS : 0u);
    pcre2_code* code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(), options, &error, &errorOffset, nullptr);
    if (code == nullptr) {
        PCRE2_UCHAR message[256];
        pcre2_get_error_message(error, message, sizeof message);
        ZRLog::PrintfError("regex does not compile at " + std::to_string(errorOffset) + ": " + reinterpret_cast<const char*>(message));
        return nullptr;
    }
    // A null context makes PCRE2 match with its default limits.
    pcre2_match_context* context = nullptr;
    if (matchLimit > 0) {
        context = pcre2_match_context_create(nullptr);
        if (context != nullptr)
            pcre2_set_match_limit(context, matchLimit);
    }
    return std::shared_ptr<const Regex>(new Regex(code, context));
}

Regex::~Regex()
{
    pcre2_match_context_free(static_cast<pcre2_match_context*>(m_context));
    pcre2_code_free(Code(m_code));
}

bool Regex::Search(std::string_view subject) const
{
    MatchData md(Code(m_code));
    // No match and any error, such as reaching the match limit, are both negative and so both give
    // false.
    return pcre2_match(Code(m_code), reinterpret_cast<PCRE2_SPTR>(subject.data()), subject.size(), 0, 0, md.data, static_cast<pcre2_match_context*>(m_context)) >= 0;
}

Regex::Matches Regex::FindAll(std::string_view subject) const { return Matches(*this, subject); }

Regex::Matches::Matches(const Regex& regex, std::string_view subject)
    : m_regex(&regex), m_subject(subject), m_data(pcre2_match_data_create_from_pattern(Code(regex.m_code), nullptr))
{
    m_done = m_data == nullptr;
}

// The source is marked done as it loses its data, so Next() on it returns false without touching
// the null pointer.
Regex::Matches::Matches(Matches&& other) noexcept
    : m_regex(other.m_regex), m_subject(other.m_subject), m_data(std::exchange(other.m_data, nullptr)), m_start(other.m_start),
      m_checked(other.m_checked), m_done(std::exchange(other.m_done, true))
{
}

Regex::Matches::~Matches() { pcre2_match_data_free(static_cast<pcre2_match_data*>(m_data)); }

bool Regex::Matches::Next()
{
    // A start equal to the size is still tried, since an empty match can sit at the very end; the
    // step after that match goes beyond the size and ends the walk.
    if (m_done || m_start > m_subject.size()) {
        m_done = true;
        return false;
    }
    // The whole subject is passed with a start offset, not a shortened view, so a lookbehind still
    // sees the text before m_start.
    auto* md = static_cast<pcre2_match_data*>(m_data);
    // The subject's UTF-8 is checked by the first match only: checking it again on every
    // match made a long line cost the square of its length.
    const int rc = pcre2_match(Code(m_regex->m_code), reinterpret_cast<PCRE2_SPTR>(m_subject.data()), m_subject.size(), m_start,
        m_checked ? PCRE2_NO_UTF_CHECK : 0u, md, static_cast<pcre2_match_context*>(m_regex->m_context));
    if (rc < 0) {
        m_done = true;
        return false;
    }
    m_checked = true;
    const PCRE2_SIZE* ov = pcre2_get_ovector_pointer(md);
    if (ov[1] == ov[0]) {
        // An empty match: step past one whole code point.
        PCRE2_SIZE next = ov[1] + 1;
        // Bytes of the form 10xxxxxx continue a character: an empty match at 3 before a two-byte
        // character moves the start to 5, not into its middle.
        while (next < m_subject.size() && (static_cast<unsigned char>(m_subject[next]) & 0xC0) == 0x80)
            ++next;
        m_start = next;
    } else {
        m_start = ov[1];
    }
    return true;
}

size_t Regex::Matches::Offset() const { return pcre2_get_ovector_pointer(static_cast<pcre2_match_data*>(m_data))[0]; }

size_t Regex::Matches::Length() const
{
    const PCRE2_SIZE* ov = pcre2_get_ovector_pointer(static_cast<pcre2_match_data*>(m_data));
    return ov[1] - ov[0];
}

std::optional<std::string_view> Regex::Matches::Group(size_t g) const
{
    auto* md = static_cast<pcre2_match_data*>(m_data);
    if (g >= pcre2_get_ovector_count(md))
        return std::nullopt;
    // Start and end offsets are stored in pairs, pair 0 being the whole match. For COORD_PATTERN
    // on "go 800:5" pair 1 is (3, 6), which gives "800".
    const PCRE2_SIZE* ov = pcre2_get_ovector_pointer(md);
    // A group that took no part in the match gives nothing, unlike one that matched an empty text.
    if (ov[2 * g] == PCRE2_UNSET)
        return std::nullopt;
    return m_subject.substr(ov[2 * g], ov[2 * g + 1] - ov[2 * g]);
}


}
