/*
 * Runs CSV texts through csv::Reader and compares header, records and error with the expected
 * ones. Parse drives the reader in the order it needs: the header first, then records until Next
 * returns false, then the error, because false alone does not tell the end of the text from a
 * failure. The case tables cover the accepted dialect and the place reported for broken input. A
 * generated text then repeats the field rules at many different offsets.
 */
#include "content/csv/CsvReader.h"
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::vector<std::string>>;

// Owns copies of everything read, so it stays valid after the reader and its text are gone.
struct Parsed {
    std::vector<std::string> header;
    Rows rows;
    std::optional<csv::Error> error;
};

Parsed Parse(std::string_view text)
{
    Parsed out;
    csv::Reader reader(text);
    // The loop below runs even when no header was read. For empty text or a broken header Next
    // must then return false at once, which the cases with no rows check.
    if (reader.ReadHeader())
        out.header = reader.Header();
    std::vector<std::string_view> fields;
    // The vector of views is reused for each record, so the fields are copied into strings before
    // the next call refills it.
    while (reader.Next(fields))
        out.rows.emplace_back(fields.begin(), fields.end());
    out.error = reader.GetError();
    return out;
}

struct DialectCase {
    const char* name;
    std::string text;
    std::vector<std::string> header;
    Rows rows;
};

TEST(CsvDialect, RecordsAndFields)
{
    // The byte order mark is written as a separate literal because a hex escape takes every hex
    // digit that follows, and the "a" of the header would become part of it. In the second case a
    // comma, a doubled quote and a line break inside quotes all stay in one field, next to the
    // plain 2.
    const std::vector<DialectCase> cases {
        { "plain", "a,b\n1,2\n3,4", { "a", "b" }, { { "1", "2" }, { "3", "4" } } },
        { "quoted comma, doubled quote and line break are one field", "a,b\n\"x, \"\"y\"\"\nz\",2\n", { "a", "b" }, { { "x, \"y\"\nz", "2" } } },
        { "comments and empty lines are skipped", "# about\na,b\n#1,2\n\n  \t\n1,2\n#\n", { "a", "b" }, { { "1", "2" } } },
        { "a # inside a record is text", "a,b\n1,#2\n", { "a", "b" }, { { "1", "#2" } } },
        { "blanks around unquoted fields are trimmed", "a , b\n  1 ,\t2\t\n", { "a", "b" }, { { "1", "2" } } },
        { "a quoted field keeps its blanks", "a,b\n\" 1 \" , 2\n", { "a", "b" }, { { " 1 ", "2" } } },
        { "CRLF and a last line without a break", "a,b\r\n1,2\r\n3,4", { "a", "b" }, { { "1", "2" }, { "3", "4" } } },
        { "byte order mark", "\xEF\xBB\xBF" "a,b\n1,2\n", { "a", "b" }, { { "1", "2" } } },
        { "trailing comma is an empty last field", "a,b\n1,\n", { "a", "b" }, { { "1", "" } } },
        { "a record may be longer than the header", "a\n1,2\n", { "a" }, { { "1", "2" } } },
        { "a quote inside an unquoted field is text", "a\n1\"2\n", { "a" }, { { "1\"2" } } },
        { "an empty quoted field", "a,b\n\"\",x\n", { "a", "b" }, { { "", "x" } } },
        { "header only", "a,b\n", { "a", "b" }, {} },
        { "empty text", "", {}, {} },
        { "comments only", "# nothing\n\n", {}, {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto parsed = Parse(c.text);
        EXPECT_FALSE(parsed.error) << parsed.error->Text();
        EXPECT_EQ(parsed.header, c.header);
        EXPECT_EQ(parsed.rows, c.rows);
    }
}

struct ErrorCase {
    const char* name;
    std::string text;
    // Records read before the error remain delivered, since the reader hands them out one at a
    // time.
    size_t rowsBefore;
    int line;
    // Counts data records from 1; 0 means the header itself is broken.
    int record;
    const char* reason;
};

TEST(CsvDialect, FormatErrorsSayWhere)
{
    const std::vector<ErrorCase> cases {
        { "a record shorter than the header", "a,b,c\n1,2,3\n1,2\n", 1, 3, 2, "the record has 2 fields, the header 3" },
        { "an unterminated quote", "a,b\n1,\"open\n2,3\n", 0, 2, 1, "unterminated quoted field" },
        { "text after a closing quote", "a\n\"x\"y\n", 0, 2, 1, "text after the closing quote" },
        { "lines inside quotes count", "a,b\n\"x\ny\",1\n# c\n1\n", 1, 5, 2, "the record has 1 fields" },
        { "a broken header", "\"a,b\n1,2\n", 0, 1, 0, "unterminated quoted field" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto parsed = Parse(c.text);
        ASSERT_TRUE(parsed.error);
        EXPECT_EQ(parsed.rows.size(), c.rowsBefore);
        EXPECT_EQ(parsed.error->line, c.line);
        EXPECT_EQ(parsed.error->record, c.record);
        // A substring is enough, so a case may give just the telling part of the reason.
        EXPECT_NE(parsed.error->reason.find(c.reason), std::string::npos) << parsed.error->reason;
    }
}

TEST(CsvDialect, ErrorTextNamesLineRowAndColumn)
{
    csv::Error error { 7, 3, "HP_MAX", "\"x\" is not an int32" };
    EXPECT_EQ(error.Text(), "line 7 (row 3), column HP_MAX: \"x\" is not an int32");
}

// Long records are read a window of characters at a time: a field may start and end
// anywhere in a window, and the general rules still hold across windows.
TEST(CsvDialect, LongRecordsReadAsShortOnes)
{
    // One of each kind: trimmed blanks, a quoted comma, a quote inside plain text, an empty field,
    // a doubled quote, a long run without specials and a leading tab.
    const std::string cells = "1, 2 ,\"a,b\",x\"y,,\"q\"\"q\",no_specials_in_this_rather_long_field_0123456789,\t3";
    const std::vector<std::string> expected { "1", "2", "a,b", "x\"y", "", "q\"q", "no_specials_in_this_rather_long_field_0123456789", "3" };
    const char* ends[] = { "\n", "\r\n", "\r" };
    std::string text = "a\n";
    Rows rows;
    // Each record starts with one more "p" than the last, which moves every comma and quote along
    // by one character. The line break rotates through LF, CRLF and a lone CR. The header has one
    // column and the records nine fields, which the dialect allows.
    for (size_t shift = 0; shift < 140; ++shift) {
        text += std::string(shift, 'p') + "," + cells + ends[shift % 3];
        rows.push_back({ std::string(shift, 'p') });
        rows.back().insert(rows.back().end(), expected.begin(), expected.end());
    }
    auto parsed = Parse(text);
    EXPECT_FALSE(parsed.error) << parsed.error->Text();
    EXPECT_EQ(parsed.rows, rows);
}

}
