/*
 * Binds described row structs to CSV headers by field name and checks the rows, or the error, that
 * a load yields. Most cases go through Load, which binds a new reader to SampleRow and parses one
 * text, while tables of cases keep input and expected outcome side by side. Other tests cover the
 * binding to a single row type, loading by resource path, the storage reserved for rows and
 * running out of memory. The resource root and Starving::rowsLeft are process-wide, so each is put
 * back before the first fatal assertion, which would otherwise leave it changed for later tests.
 */
#include "tests/support/GDSFixture.h"
#include "content/csv/BestCSVMap.h"
#include "content/csv/IndexTableReader.h"
#include <boost/describe/class.hpp>
#include <gtest/gtest.h>
#include <new>

namespace {

struct SampleRow {
    int32_t ID { 0 };
    int64_t BIG { 0 };
    float RATE { 0 };
    std::string NAME;
    // The default is not zero so that a field left alone (7) can be told from one overwritten with
    // an empty value (0).
    int32_t KEPT { 7 };

    bool operator==(const SampleRow&) const = default;
};
// Columns are bound to the names described here, so a field missing from this list would never be
// filled.
BOOST_DESCRIBE_STRUCT(SampleRow, (), (ID, BIG, RATE, NAME, KEPT))

struct OtherRow {
    int32_t ID { 0 };
};
BOOST_DESCRIBE_STRUCT(OtherRow, (), (ID))

csv::Result<SampleRow> Load(std::string_view text)
{
    // A new reader for each text keeps a binding from one case out of the next.
    BestCSVMap reader;
    reader.defineColumns<SampleRow>();
    return reader.loadCsvFromString<SampleRow>(text);
}

struct MapCase {
    const char* name;
    std::string text;
    std::vector<SampleRow> rows;
};

TEST(BestCSVMap, MapsHeadersToFields)
{
    // Defaults carry much of the proof. In "ID,KEPT,RATE" with the record ",," KEPT stays 7 rather
    // than becoming 0, and in "id,Name,KEPT" only KEPT matches a field, so 9 and x are dropped and
    // 2 is stored.
    const std::vector<MapCase> cases {
        { "every kind of field", "ID,BIG,RATE,NAME,KEPT\n5,5000000000,1.25,five,1\n", { { 5, 5000000000, 1.25f, "five", 1 } } },
        { "column order is free", "NAME,ID\nx,3\n", { { 3, 0, 0, "x", 7 } } },
        { "a column no field names is ignored", "ID,EXTRA\n1,whatever\n", { { 1, 0, 0, "", 7 } } },
        { "a field no column names keeps its constructor value", "ID\n1\n2\n", { { 1, 0, 0, "", 7 }, { 2, 0, 0, "", 7 } } },
        { "empty cells keep the constructor values", "ID,KEPT,RATE\n,,\n", { { 0, 0, 0, "", 7 } } },
        { "headers match case-sensitively", "id,Name,KEPT\n9,x,2\n", { { 0, 0, 0, "", 2 } } },
        { "signs and blanks in numbers", "ID,BIG,RATE\n-4,+12,\" -0.5 \"\n", { { -4, 12, -0.5f, "", 7 } } },
        { "texts are kept as read", "NAME\n\"a, \"\"b\"\"\"\n", { { 0, 0, 0, "a, \"b\"", 7 } } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto result = Load(c.text);
        // The streamed part is evaluated only when the assertion fails, which is when an error
        // exists to be read.
        ASSERT_TRUE(result.Ok()) << result.error->Text();
        EXPECT_EQ(result.rows, c.rows);
    }
}

struct BadCellCase {
    const char* name;
    std::string text;
    const char* error;
};

TEST(BestCSVMap, ACellThatDoesNotConvertStopsTheWholeTable)
{
    const std::vector<BadCellCase> cases {
        { "text in an int32", "ID\n1\nabc\n", "line 3 (row 2), column ID: \"abc\" is not an int32" },
        { "int32 overflow", "ID\n3000000000\n", "column ID: \"3000000000\" is not an int32" },
        { "a decimal comma", "RATE\n\"1,5\"\n", "column RATE: \"1,5\" is not a float" },
        { "a fraction in an integer", "BIG\n1.0\n", "column BIG: \"1.0\" is not an int64" },
        { "a short record", "ID,NAME\n1\n", "the record has 1 fields, the header 2" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto result = Load(c.text);
        ASSERT_FALSE(result.Ok());
        // All or nothing: in the first case row 1 converts well, yet it must not be handed out
        // once row 2 fails.
        EXPECT_TRUE(result.rows.empty());
        EXPECT_NE(result.error->Text().find(c.error), std::string::npos) << result.error->Text();
    }
}

TEST(BestCSVMap, ReadsOnlyTheRowTypeItIsBoundTo)
{
    BestCSVMap reader;
    EXPECT_FALSE(reader.loadCsvFromString<SampleRow>("ID\n1\n").Ok());
    // A later defineColumns replaces the earlier binding instead of adding to it: the count goes
    // from 1 to 5, not to 6.
    reader.defineColumns<OtherRow>();
    EXPECT_EQ(reader.ColumnCount(), 1u);
    EXPECT_FALSE(reader.loadCsvFromString<SampleRow>("ID\n1\n").Ok());
    reader.defineColumns<SampleRow>();
    EXPECT_EQ(reader.ColumnCount(), 5u);
    EXPECT_TRUE(reader.loadCsvFromString<SampleRow>("ID\n1\n").Ok());
}

TEST(BestCSVMap, LoadsABuiltInResource)
{
    auto saved = engine::Resources::Root();
    engine::Resources::SetRoot(contenttest::FixtureRoot());
    BestCSVMap reader;
    reader.defineColumns<SampleRow>();
    auto found = reader.loadCsvFromFile<SampleRow>("GDS/GDS_scoutCost");
    auto missing = reader.loadCsvFromFile<SampleRow>("GDS/GDS_nothing_here");
    // Both loads are done by now, so the root can go back before an ASSERT may leave the test.
    engine::Resources::SetRoot(saved);
    ASSERT_TRUE(found.Ok());
    EXPECT_EQ(found.rows.size(), 40u);
    ASSERT_FALSE(missing.Ok());
    EXPECT_NE(missing.error->reason.find("GDS/GDS_nothing_here"), std::string::npos);
}

std::string Repeat(std::string_view line, size_t times)
{
    std::string text;
    text.reserve(line.size() * times);
    for (size_t i = 0; i < times; ++i)
        text += line;
    return text;
}

struct ReserveCase {
    const char* name;
    std::string text;
    size_t rows;
    // Upper bound for the capacity of the row vector, not for its size.
    size_t mostReserved;
};

TEST(BestCSVMap, ReservesNoMoreRowsThanTheTextCanHold)
{
    // Reserving by line count would ask for millions of rows in the first case. In the second,
    // each repeat adds three skipped lines, and only "1" and the unterminated "2" are records.
    const std::vector<ReserveCase> cases {
        { "a header and millions of blank lines", "ID\n" + std::string(4'000'000, '\n'), 0, 0 },
        { "blank, comment and CRLF lines", "ID\r\n" + Repeat("  \t\r\n#1\r\n\r\n", 300'000) + "1\r\n2", 2, 2 },
        { "records of the header's width", "ID,BIG,RATE,NAME\n" + Repeat(",,,\n", 1000), 1000, 1000 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto result = Load(c.text);
        ASSERT_TRUE(result.Ok()) << result.error->Text();
        EXPECT_EQ(result.rows.size(), c.rows);
        // Capacity shows what was reserved. Growing by doubling up to 1000 rows would end at 1024
        // and fail the last case.
        EXPECT_LE(result.rows.capacity(), c.mostReserved);
    }
}

// A row whose making runs out of memory once the given number of rows are made.
struct Starving {
    static inline int rowsLeft = -1; // -1: never
    Starving()
    {
        // The test comes before the countdown, so a start value of 2 lets two rows through (2, 1,
        // 0) and the third throws. A negative value passes both conditions untouched.
        if (rowsLeft == 0)
            throw std::bad_alloc();
        if (rowsLeft > 0)
            --rowsLeft;
    }
};
// The member's constructor throws while the row is being made. It is left out of the description
// below, so no column is bound to it.
struct StarvedRow {
    int32_t ID { 0 };
    Starving memory;
};
BOOST_DESCRIBE_STRUCT(StarvedRow, (), (ID))

TEST(BestCSVMap, RunningOutOfMemoryIsTheTablesError)
{
    const std::string text = "ID\n1\n2\n3\n4\n";
    BestCSVMap reader;
    reader.defineColumns<StarvedRow>();
    Starving::rowsLeft = 2;
    auto byHeader = reader.loadCsvFromString<StarvedRow>(text);
    // The first load has used the counter up, so it is set again for the second reader.
    Starving::rowsLeft = 2;
    size_t handed = 0;
    auto byPosition = csv::ReadIndexRows<StarvedRow>(text, [&](std::shared_ptr<StarvedRow>, const std::vector<std::string_view>&) {
        ++handed;
        return std::string();
    });
    Starving::rowsLeft = -1;

    ASSERT_FALSE(byHeader.Ok());
    EXPECT_TRUE(byHeader.rows.empty());
    EXPECT_EQ(byHeader.error->Text(), "line 4 (row 3): not enough memory for the table");
    // ReadIndexRows returns the error itself, so true means failure here, the reverse of Ok()
    // above.
    ASSERT_TRUE(byPosition);
    EXPECT_EQ(handed, 2u); // rows by position before the error stay with the caller
    EXPECT_EQ(byPosition->Text(), "line 4 (row 3): not enough memory for the table");
}

}
