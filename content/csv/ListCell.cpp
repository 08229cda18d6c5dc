/*
 * Turns list cells into arrays of numbers by way of JSON. The readers that take a raw cell run it
 * through ParseCSVArray first, while ReadJsonIntArray takes text that is JSON already; both end in
 * ReadJson, which parses, checks widths and throws GDSError naming the column.
 */
#include "content/csv/ListCell.h"
#include "content/csv/ParseCSVArray.h"
#include "content/tables/GDSError.h"
#include "core/json/JsonUtil.h"
#include <string>

namespace csv {

namespace {
bool IsBlank(std::string_view text)
{
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

template <typename T>
T ReadJson(std::string_view json, std::string_view column, size_t minWidth)
{
    // A blank cell gives an empty list, not an error, and minWidth is not applied.
    if (IsBlank(json))
        return T {};
    const std::string where = "list cell " + std::string(column);
    std::optional<T> read = JsonUtil::ToObject<T>(json, where);
    if (!read)
        throw GDSError("GDS " + where + ": \"" + std::string(json) + "\" is not a list of the column's kind");
    T& out = *read;
    // IntArray holds plain numbers, so only nested lists have a width to check. With minWidth 2,
    // [[1,2],[3]] throws for entry 1.
    if constexpr (!std::is_same_v<T, IntArray>) {
        for (size_t i = 0; i < out.size(); ++i) {
            if (out[i].size() < minWidth)
                throw GDSError("GDS " + where + ": entry " + std::to_string(i) + " of \"" + std::string(json) + "\" holds fewer than " + std::to_string(minWidth) + " numbers");
        }
    }
    // out is a reference, so without the move the list would be copied.
    return std::move(out);
}
}

bool IsListCell(std::string_view raw)
{
    // Only the first character counts: a blank before the bracket gives false.
    return !raw.empty() && raw.front() == '[';
}

IntArray ReadIntArray(std::string_view cell, std::string_view column)
{
    return ReadJson<IntArray>(Utils::ParseCSVArray(cell), column, 0);
}

IntArrays ReadIntArrays(std::string_view cell, std::string_view column, size_t minWidth)
{
    return ReadJson<IntArrays>(Utils::ParseCSVArray(cell), column, minWidth);
}

Int64Arrays ReadInt64Arrays(std::string_view cell, std::string_view column, size_t minWidth)
{
    return ReadJson<Int64Arrays>(Utils::ParseCSVArray(cell), column, minWidth);
}

FloatArrays ReadFloatArrays(std::string_view cell, std::string_view column, size_t minWidth)
{
    return ReadJson<FloatArrays>(Utils::ParseCSVArray(cell), column, minWidth);
}

IntArray ReadJsonIntArray(std::string_view json, std::string_view column)
{
    return ReadJson<IntArray>(json, column, 0);
}

}
