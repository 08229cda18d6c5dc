#pragma once
#include "content/csv/CsvConvert.h"
#include "content/csv/CsvReader.h"
#include "content/csv/SharedRows.h"
#include <boost/describe/members.hpp>
#include <boost/describe/modifiers.hpp>
#include <boost/mp11/algorithm.hpp>
#include <boost/mp11/list.hpp>
#include <array>
#include <cstdint>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>

namespace csv {

// How a table read by position takes one column.
enum class IndexRule : uint8_t {
    Strict,   // the cell must be there; a number must convert (an empty cell does not)
    Optional, // read only when the table has the column and the cell is not empty
    Guarded,  // the guarded columns are read in turn until one is missing or does not convert
};

struct IndexColumn {
    constexpr IndexColumn(int position, IndexRule rule = IndexRule::Strict) : position(position), rule(rule) { }
    int position;
    IndexRule rule;
};

// A row type read by position may declare INDEX_COLUMNS, one entry per described
// member in order; without it member i is column i, strict.
template <typename T>
concept DeclaresIndexColumns = requires { T::INDEX_COLUMNS; };

namespace detail {
template <typename T>
using IndexMembers = boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>;

template <typename T>
constexpr IndexColumn ColumnOf(size_t member)
{
    if constexpr (DeclaresIndexColumns<T>) {
        static_assert(T::INDEX_COLUMNS.size() == boost::mp11::mp_size<IndexMembers<T>>::value, "one index column per described member");
        return T::INDEX_COLUMNS[member];
    } else {
        return IndexColumn { static_cast<int>(member), IndexRule::Strict };
    }
}
}

// Reads a table by column position: the header line only counts the table's columns;
// every data record becomes a new row handed to insert with the record's cells, which
// returns why it could not take the row (empty when it did). Rows handed over before an
// error stay with the caller; the error says where the table stopped (running out of
// memory is such an error too).
template <typename T, typename Insert>
std::optional<Error> ReadIndexRows(std::string_view text, Insert&& insert)
{
    Reader reader(text);
    try {
        if (!reader.ReadHeader())
            return reader.GetError();
        const size_t width = reader.Header().size();
        using Members = detail::IndexMembers<T>;
        SharedRows<T> rows;
        std::vector<std::string_view> fields;
        while (reader.Next(fields)) {
            std::shared_ptr<T> row = rows.Add();
            // The first column that failed; its error is written once the row is left.
            const char* failed = nullptr;
            const char* wanted = nullptr;
            size_t failedAt = 0;
            bool guardOpen = true;
            boost::mp11::mp_for_each<boost::mp11::mp_iota<boost::mp11::mp_size<Members>>>([&](auto index) {
                using Member = boost::mp11::mp_at_c<Members, decltype(index)::value>;
                constexpr IndexColumn column = detail::ColumnOf<T>(decltype(index)::value);
                constexpr auto position = static_cast<size_t>(column.position);
                if (failed)
                    return;
                auto& field = (*row).*Member::pointer;
                const char* why = nullptr;
                if constexpr (column.rule == IndexRule::Strict) {
                    if (position >= fields.size())
                        failed = Member::name;
                    else if ((why = Convert(fields[position], field)))
                        failed = Member::name;
                } else if constexpr (column.rule == IndexRule::Optional) {
                    if (position < width && position < fields.size() && !fields[position].empty() && (why = Convert(fields[position], field)))
                        failed = Member::name;
                } else {
                    if (guardOpen && (position >= fields.size() || Convert(fields[position], field) != nullptr))
                        guardOpen = false;
                }
                if (failed) {
                    wanted = why;
                    failedAt = position;
                }
            });
            if (failed)
                return reader.At(failed, wanted ? NotConverted(fields[failedAt], wanted) : "missing");
            if (std::string reason = insert(std::move(row), fields); !reason.empty())
                return reader.At({}, std::move(reason));
        }
    } catch (const std::bad_alloc&) {
        return reader.At({}, kOutOfMemory);
    }
    return reader.GetError();
}

}
