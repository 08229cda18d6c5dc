#define PCRE2_CODE_UNIT_WIDTH 8
#include "core/text/Regex.h"
#include "core/logging/ZRLog.h"
#include <pcre2.h>

namespace ZR {

namespace {

pcre2_code* Code(void* p)
{
    return static_cast<pcre2_code*>(p);
}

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
    const uint32_t options = PCRE2_UTF | PCRE2_UCP | (ignoreCase ? PCRE2_CASELESS : 0u);
    pcre2_code* code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(), options, &error, &errorOffset, nullptr);
    if (code == nullptr) {
        PCRE2_UCHAR message[256];
        pcre2_get_error_message(error, message, sizeof message);
        ZRLog::PrintfError("regex does not compile at " + std::to_string(errorOffset) + ": " + reinterpret_cast<const char*>(message));
        return nullptr;
    }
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
    return pcre2_match(Code(m_code), reinterpret_cast<PCRE2_SPTR>(subject.data()), subject.size(), 0, 0, md.data, static_cast<pcre2_match_context*>(m_context)) >= 0;
}

std::vector<Regex::Match> Regex::FindAll(std::string_view subject) const
{
    std::vector<Match> out;
    MatchData md(Code(m_code));
    PCRE2_SIZE start = 0;
    // The subject's UTF-8 is checked by the first match only: checking it again on every
    // match made a long line cost the square of its length.
    uint32_t options = 0;
    while (start <= subject.size()) {
        const int rc = pcre2_match(Code(m_code), reinterpret_cast<PCRE2_SPTR>(subject.data()), subject.size(), start, options, md.data, static_cast<pcre2_match_context*>(m_context));
        if (rc < 0)
            break;
        options = PCRE2_NO_UTF_CHECK;
        const PCRE2_SIZE* ov = pcre2_get_ovector_pointer(md.data);
        const uint32_t pairs = pcre2_get_ovector_count(md.data);
        Match m;
        m.offset = ov[0];
        m.length = ov[1] - ov[0];
        m.groups.reserve(pairs);
        for (uint32_t g = 0; g < pairs; ++g) {
            if (ov[2 * g] == PCRE2_UNSET)
                m.groups.emplace_back(std::nullopt);
            else
                m.groups.emplace_back(std::string(subject.substr(ov[2 * g], ov[2 * g + 1] - ov[2 * g])));
        }
        out.push_back(std::move(m));
        if (ov[1] == ov[0]) {
            // An empty match: step past one whole code point.
            PCRE2_SIZE next = ov[1] + 1;
            while (next < subject.size() && (static_cast<unsigned char>(subject[next]) & 0xC0) == 0x80)
                ++next;
            start = next;
        } else {
            start = ov[1];
        }
    }
    return out;
}


}
