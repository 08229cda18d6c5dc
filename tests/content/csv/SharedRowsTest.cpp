#include "content/csv/SharedRows.h"
#include <gtest/gtest.h>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

// Small rows fill small blocks; large ones reach the blocks of several megabytes.
struct SmallRow {
    int32_t ID { -1 };
};
struct LargeRow {
    int32_t ID { -1 };
    std::array<char, 4096> cells {};
};

template <typename Row>
void RowsStayTheirsWhileMoreAreMade(size_t count)
{
    csv::SharedRows<Row> rows;
    std::vector<std::shared_ptr<Row>> list;
    for (size_t i = 0; i < count; ++i) {
        auto row = rows.Add();
        EXPECT_EQ(row->ID, -1) << "made by the row's constructor";
        row->ID = static_cast<int32_t>(i);
        list.push_back(std::move(row));
    }
    for (size_t i = 0; i < count; ++i)
        ASSERT_EQ(list[i]->ID, static_cast<int32_t>(i));
    // One row kept alone keeps its block, after the maker and the others are gone.
    std::shared_ptr<Row> kept = list[count / 2];
    list.clear();
    EXPECT_EQ(kept->ID, static_cast<int32_t>(count / 2));
}

TEST(SharedRows, RowsKeepTheirValuesAcrossBlocksAndOutliveTheOthers)
{
    for (size_t count : { 1u, 8u, 9u, 5000u })
        RowsStayTheirsWhileMoreAreMade<SmallRow>(count);
    RowsStayTheirsWhileMoreAreMade<LargeRow>(6000);
}

}
