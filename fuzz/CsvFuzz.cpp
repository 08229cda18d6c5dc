// A static-data table as the store downloads it: the CSV dialect record by record, then
// the header-mapped reader into a row of every cell kind, and a list cell of its rows.
#include "fuzz/FuzzTarget.h"
#include "content/csv/BestCSVMap.h"
#include "content/csv/CsvReader.h"
#include "content/csv/ListCell.h"
#include "content/tables/GDSError.h"
#include <boost/describe/class.hpp>

namespace {
struct FuzzRow {
    int32_t id { 0 };
    int64_t big { 0 };
    float rate { 0 };
    double exact { 0 };
    std::string name;
    std::string cost;
};
BOOST_DESCRIBE_STRUCT(FuzzRow, (), (id, big, rate, exact, name, cost))
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text = fuzz::Text(data, size);
    csv::Reader reader(text);
    if (reader.ReadHeader()) {
        std::vector<std::string_view> fields;
        while (reader.Next(fields))
            fuzz::Check(fields.size() >= reader.Header().size(), "no record is shorter than the header");
    }

    BestCSVMap map;
    map.defineColumns<FuzzRow>();
    auto table = map.loadCsvFromString<FuzzRow>(text);
    fuzz::Check(table.Ok() || table.rows.empty(), "a table is whole or nothing");
    for (const auto& row : table.rows) {
        if (!csv::IsListCell(row.cost))
            continue;
        try {
            (void)csv::ReadIntArrays(row.cost, "cost", 2);
            (void)csv::ReadFloatArrays(row.cost, "cost");
        } catch (const GDSError&) {
        }
    }
    return 0;
}
