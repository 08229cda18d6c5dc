#include "content/csv/CsvReader.h"
#include <algorithm>
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace csv {

namespace {
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLineBreak(char c) { return c == '\n' || c == '\r'; }

// The characters that end an unquoted field, looked up rather than compared in the
// hot loop.
struct FieldEnds {
    bool table[256] {};
    constexpr FieldEnds()
    {
        table[static_cast<unsigned char>(',')] = true;
        table[static_cast<unsigned char>('\n')] = true;
        table[static_cast<unsigned char>('\r')] = true;
    }
    bool operator()(char c) const { return table[static_cast<unsigned char>(c)]; }
};
constexpr FieldEnds kEndsField;

// One past the last character that ends a field: a scan for a field's end that starts
// before it needs no check for the end of the text.
size_t GuardOf(std::string_view text)
{
    size_t guard = text.size();
    while (guard > 0 && !kEndsField(text[guard - 1]))
        --guard;
    return guard;
}

#if defined(__SSE2__)
// Bit i set where text[i] is a comma, a line break, a quote or a blank, for 64 bytes.
uint64_t SpecialBits(const char* text)
{
    uint64_t bits = 0;
    for (int i = 0; i < 4; ++i) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + 16 * i));
        const __m128i ends = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(chunk, _mm_set1_epi8(',')), _mm_cmpeq_epi8(chunk, _mm_set1_epi8('\n'))),
            _mm_cmpeq_epi8(chunk, _mm_set1_epi8('\r')));
        const __m128i others = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(chunk, _mm_set1_epi8('"')), _mm_cmpeq_epi8(chunk, _mm_set1_epi8(' '))),
            _mm_cmpeq_epi8(chunk, _mm_set1_epi8('\t')));
        bits |= static_cast<uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(ends, others)))) << (16 * i);
    }
    return bits;
}
#endif
}

std::string Error::Text() const
{
    std::string where;
    if (line > 0)
        where = "line " + std::to_string(line) + (record > 0 ? " (row " + std::to_string(record) + ")" : "");
    else if (record > 0)
        where = "row " + std::to_string(record);
    if (!column.empty())
        where += (where.empty() ? "column " : ", column ") + column;
    return where.empty() ? reason : where + ": " + reason;
}

Reader::Reader(std::string_view text) : m_text(text), m_guard(GuardOf(text)), m_windowStart(text.size() + 64)
{
    // Editors on some machines save the tables with a byte order mark.
    if (m_text.substr(0, 3) == "\xEF\xBB\xBF")
        m_pos = 3;
}

bool Reader::Fail(std::string reason)
{
    if (!m_error)
        m_error = Error { m_recordLine, m_record, {}, std::move(reason) };
    return false;
}

Error Reader::At(std::string column, std::string reason) const
{
    return Error { m_recordLine, m_record, std::move(column), std::move(reason) };
}

// Moves past comment records and empty lines; false at the end of the text.
bool Reader::SkipIgnoredLines()
{
    const size_t n = m_text.size();
    while (m_pos < n) {
        size_t p = m_pos;
        if (m_text[p] == '#') {
            while (p < n && !IsLineBreak(m_text[p]))
                ++p;
        } else {
            while (p < n && IsBlank(m_text[p]))
                ++p;
            if (p < n && !IsLineBreak(m_text[p]))
                return true;
        }
        if (p < n && m_text[p] == '\r')
            ++p;
        if (p < n && m_text[p] == '\n')
            ++p;
        ++m_line;
        m_pos = p;
    }
    return false;
}

// A quoted field from the quote at pos; pos ends past its closing quote and the blanks
// after it.
bool Reader::ReadQuoted(std::vector<std::string_view>& fields, size_t& pos)
{
    const size_t n = m_text.size();
    const char* const text = m_text.data();
    ++pos;
    const size_t start = pos;
    bool escaped = false;
    const size_t scratchStart = m_scratch.size();
    for (;;) {
        // Quoted cells are short: a plain loop beats a search call here.
        size_t quote = pos;
        int lines = 0;
        while (quote < n && text[quote] != '"')
            lines += text[quote++] == '\n';
        if (quote == n) {
            m_pos = n;
            return Fail("unterminated quoted field");
        }
        m_line += lines;
        if (quote + 1 < n && text[quote + 1] == '"') {
            escaped = true;
            m_scratch.append(text + pos, quote - pos);
            m_scratch += '"';
            pos = quote + 2;
            continue;
        }
        if (escaped) {
            m_scratch.append(text + pos, quote - pos);
            m_unescaped.push_back({ fields.size(), scratchStart, m_scratch.size() - scratchStart });
            fields.emplace_back();
        } else {
            fields.emplace_back(text + start, quote - start);
        }
        pos = quote + 1;
        break;
    }
    while (pos < n && IsBlank(text[pos]))
        ++pos;
    if (pos < n && text[pos] != ',' && !IsLineBreak(text[pos])) {
        m_pos = pos;
        return Fail("text after the closing quote of a field");
    }
    return true;
}

bool Reader::ReadRecord(std::vector<std::string_view>& fields)
{
    const size_t n = m_text.size();
    const char* const text = m_text.data();
    fields.clear();
    m_unescaped.clear();
    m_scratch.clear();
    m_recordLine = m_line;
    size_t pos = m_pos;
    for (;;) {
#if defined(__SSE2__)
        // Most fields hold no quote and no blank: then the next special character the
        // window's bits show is the comma or line break that ends the field, found
        // without a branch on each character. Anything else takes the general way.
        if (pos - m_windowStart >= 64 && n - pos >= 64) {
            m_windowStart = pos;
            m_windowBits = SpecialBits(text + pos);
        }
        if (const size_t into = pos - m_windowStart; into < 64) {
            if (const uint64_t ahead = m_windowBits >> into) {
                const size_t end = pos + static_cast<size_t>(__builtin_ctzll(ahead));
                if (kEndsField(text[end])) {
                    fields.emplace_back(text + pos, end - pos);
                    if (text[end] == ',') {
                        pos = end + 1;
                        continue;
                    }
                    pos = end;
                    if (text[pos] == '\r')
                        ++pos;
                    if (pos < n && text[pos] == '\n')
                        ++pos;
                    ++m_line;
                    break;
                }
            }
        }
#endif
        bool quoted = false;
        if (pos < n && (IsBlank(text[pos]) || text[pos] == '"')) {
            while (pos < n && IsBlank(text[pos]))
                ++pos;
            if (pos < n && text[pos] == '"') {
                if (!ReadQuoted(fields, pos))
                    return false;
                quoted = true;
            }
        }
        if (!quoted) {
            const size_t start = pos;
            if (pos < m_guard) {
                while (!kEndsField(text[pos]))
                    ++pos;
            } else {
                while (pos < n && !kEndsField(text[pos]))
                    ++pos;
            }
            size_t end = pos;
            while (end > start && IsBlank(text[end - 1]))
                --end;
            fields.emplace_back(text + start, end - start);
        }
        if (pos < n && text[pos] == ',') {
            ++pos;
            continue;
        }
        if (pos < n && text[pos] == '\r')
            ++pos;
        if (pos < n && text[pos] == '\n')
            ++pos;
        ++m_line;
        break;
    }
    m_pos = pos;
    for (const Unescaped& field : m_unescaped)
        fields[field.field] = std::string_view(m_scratch).substr(field.offset, field.length);
    return true;
}

size_t Reader::RecordsLeftEstimate() const
{
    const char* p = m_text.data() + m_pos;
    const char* const end = m_text.data() + m_text.size();
    // k records of w fields need w - 1 commas each and a line break between them, and
    // a record of one field at least one character.
    const size_t width = std::max<size_t>(m_header.size(), 2);
    const size_t room = (static_cast<size_t>(end - p) + 1) / width;
    size_t lines = 0;
    while (p < end) {
        const char* first = p;
        while (first < end && IsBlank(*first))
            ++first;
        if (first < end && *p != '#' && !IsLineBreak(*first))
            ++lines;
        const void* lf = std::memchr(first, '\n', static_cast<size_t>(end - first));
        if (!lf)
            break;
        p = static_cast<const char*>(lf) + 1;
    }
    return std::min(lines, room);
}

bool Reader::ReadHeader()
{
    if (m_headerRead)
        return !m_header.empty();
    m_headerRead = true;
    if (!SkipIgnoredLines())
        return false;
    std::vector<std::string_view> fields;
    if (!ReadRecord(fields))
        return false;
    m_header.assign(fields.begin(), fields.end());
    return true;
}

bool Reader::Next(std::vector<std::string_view>& fields)
{
    if (!m_headerRead && !ReadHeader())
        return false;
    if (m_error || m_header.empty() || !SkipIgnoredLines())
        return false;
    ++m_record;
    if (!ReadRecord(fields))
        return false;
    if (fields.size() < m_header.size())
        return Fail("the record has " + std::to_string(fields.size()) + " fields, the header " + std::to_string(m_header.size()));
    return true;
}

}
