#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// The array shapes of list cells.
using IntArray = std::vector<int32_t>;
using IntArrays = std::vector<std::vector<int32_t>>;
using Int64Arrays = std::vector<std::vector<int64_t>>;
using FloatArrays = std::vector<std::vector<float>>;

namespace csv {

// The list-or-value rule: a cell holds a list only when it is not empty and its first
// character is "[".
bool IsListCell(std::string_view raw);

// A list cell read by the JSON reader after the brace rule (Utils::ParseCSVArray). An
// empty cell is an empty list. Text that is no array of that shape, or an entry with
// fewer than minWidth numbers, throws GDSError naming the column.
IntArray ReadIntArray(std::string_view cell, std::string_view column);
IntArrays ReadIntArrays(std::string_view cell, std::string_view column, size_t minWidth = 0);
Int64Arrays ReadInt64Arrays(std::string_view cell, std::string_view column, size_t minWidth = 0);
FloatArrays ReadFloatArrays(std::string_view cell, std::string_view column, size_t minWidth = 0);

// The same for cells that are JSON as written, braces not turned into brackets.
IntArray ReadJsonIntArray(std::string_view json, std::string_view column);

}
