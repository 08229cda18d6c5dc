#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace csv {

// Why a table could not be read whole: memory ran out.
inline constexpr const char* kOutOfMemory = "not enough memory for the table";

// What stopped a table: where (the physical line the record starts on and the data
// record's number, both from 1), the column when one is to blame, and why.
struct Error {
    int line { 0 };
    int record { 0 };
    std::string column;
    std::string reason;

    std::string Text() const;
};

// The tables' CSV dialect: comma separated, one record a line; double-quoted fields
// may hold commas, line breaks and doubled quotes; records starting with "#" and empty
// lines are skipped; white space around unquoted fields is trimmed; the first record
// is the header and no data record may be shorter than it.
//
// Fields are views into the text (or into the reader for unescaped quotes), valid
// until the next call of Next.
class Reader final {
public:
    explicit Reader(std::string_view text);

    // Reads the header record; false when the text holds none (an empty table) or on
    // an error.
    bool ReadHeader();
    const std::vector<std::string>& Header() const { return m_header; }

    // The next data record; false at the end of the text or on an error.
    bool Next(std::vector<std::string_view>& fields);

    const std::optional<Error>& GetError() const { return m_error; }
    // Where the record last returned starts.
    int Line() const { return m_recordLine; }
    int Record() const { return m_record; }

    // An error of the caller's at the current record (a cell that does not convert).
    Error At(std::string column, std::string reason) const;

    // How many data records the rest of the text may hold, for reserving rows: no more
    // than its lines that can start one (not empty, blank or a comment), nor than it
    // has room for at the header's width. Lines inside quotes count; lone carriage
    // returns, which also end records, do not.
    size_t RecordsLeftEstimate() const;

private:
    // A field whose doubled quotes were undone in m_scratch: its place in the record
    // and in the scratch. Set into the record once the record is whole, as the scratch
    // may move while it grows.
    struct Unescaped {
        size_t field;
        size_t offset;
        size_t length;
    };

    bool ReadRecord(std::vector<std::string_view>& fields);
    bool ReadQuoted(std::vector<std::string_view>& fields, size_t& pos);
    bool SkipIgnoredLines();
    bool Fail(std::string reason);

    std::string_view m_text;
    // One past the last comma or line break of the text.
    size_t m_guard { 0 };
    size_t m_pos { 0 };
    int m_line { 1 };
    int m_recordLine { 0 };
    int m_record { 0 };
    bool m_headerRead { false };
    std::vector<std::string> m_header;
    std::vector<Unescaped> m_unescaped;
    std::string m_scratch;
    std::optional<Error> m_error;
    // Which of the 64 characters from m_windowStart are special (see ReadRecord): bit i
    // for m_windowStart + i. It starts out of the text.
    size_t m_windowStart { 0 };
    uint64_t m_windowBits { 0 };
};

}
