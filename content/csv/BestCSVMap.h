#pragma once
#include "content/csv/CsvConvert.h"
#include "content/csv/CsvReader.h"
#include <boost/describe/members.hpp>
#include <boost/describe/modifiers.hpp>
#include <boost/mp11/algorithm.hpp>
#include <array>
#include <cstddef>
#include <cstdint>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace csv {

// The rows of a table, or what stopped it (then no rows: a table is whole or nothing).
template <typename T>
struct Result {
    std::vector<T> rows;
    std::optional<Error> error;

    bool Ok() const { return !error; }
};

}

// The header-mapped reader: each data record becomes one row of the bound row type,
// its cells stored in the fields named exactly (case included) by the column headers.
// Columns no field names are ignored; missing and empty cells leave the field as the
// row's constructor made it. One instance is shared, so bind it right before each load.
class BestCSVMap final {
public:
    BestCSVMap() = default;

    template <typename T>
    void defineColumns()
    {
        m_columnMap = &ColumnsOf<T>();
        m_classTemplate = std::type_index(typeid(T));
    }

    const std::optional<std::type_index>& ClassTemplate() const { return m_classTemplate; }
    size_t ColumnCount() const { return m_columnMap ? m_columnMap->size() : 0; }

    template <typename T>
    csv::Result<T> loadCsvFromString(std::string_view data) const
    {
        csv::Result<T> result;
        result.error = ReadRows<T>(data, [&]() -> T& { return result.rows.emplace_back(); }, [&](size_t rows) { result.rows.reserve(rows); });
        if (result.error)
            result.rows.clear();
        return result;
    }

    // The same into rows of the caller's: newRow() gives the next row to fill (made by
    // T's constructor), reserve(n) is told how many rows to expect. On an error the
    // rows given so far are no table. Running out of memory is such an error.
    template <typename T, typename NewRow, typename Reserve>
    std::optional<csv::Error> ReadRows(std::string_view data, NewRow&& newRow, Reserve&& reserve) const
    {
        if (m_classTemplate != std::type_index(typeid(T)))
            return csv::Error { 0, 0, {}, "the reader is not bound to this row type" };
        csv::Reader reader(data);
        try {
            if (!reader.ReadHeader())
                return reader.GetError();
            // The header decides once which field each column fills; the columns are
            // also grouped by the field's type, so that a row is filled a type at a time.
            std::vector<Field> columns;
            columns.reserve(reader.Header().size());
            Plan plan;
            for (const auto& name : reader.Header()) {
                auto it = m_columnMap->find(name);
                columns.push_back(it == m_columnMap->end() ? Field {} : it->second);
                if (columns.back().kind != Kind::None)
                    plan[static_cast<size_t>(columns.back().kind)].push_back({ columns.size() - 1, columns.back().offset });
            }
            // Rows are large; growing the list row by row would move each several times.
            reserve(reader.RecordsLeftEstimate());
            std::vector<std::string_view> fields;
            while (reader.Next(fields)) {
                T& made = newRow();
                auto* row = reinterpret_cast<unsigned char*>(&made);
                if (StoreAll<int32_t>(plan, Kind::Int32, fields, row) && StoreAll<int64_t>(plan, Kind::Int64, fields, row)
                    && StoreAll<float>(plan, Kind::Float, fields, row) && StoreAll<double>(plan, Kind::Double, fields, row)
                    && StoreAll<std::string>(plan, Kind::Text, fields, row))
                    continue;
                // A cell did not convert: the error names the first such in the record.
                for (size_t i = 0; i < columns.size(); ++i) {
                    if (columns[i].kind == Kind::None || fields[i].empty())
                        continue;
                    if (const char* wanted = Store(columns[i], row, fields[i]))
                        return reader.At(reader.Header()[i], csv::NotConverted(fields[i], wanted));
                }
            }
        } catch (const std::bad_alloc&) {
            return reader.At({}, csv::kOutOfMemory);
        }
        return reader.GetError();
    }

    // The same for the built-in text resource at fileName; a missing one is an error.
    template <typename T>
    csv::Result<T> loadCsvFromFile(const std::string& fileName) const
    {
        auto text = LoadResourceText(fileName);
        if (!text) {
            csv::Result<T> result;
            result.error = csv::Error { 0, 0, {}, "no built-in resource " + fileName };
            return result;
        }
        return loadCsvFromString<T>(*text);
    }

private:
    // The field types a column can fill.
    enum class Kind : uint8_t { None, Int32, Int64, Float, Double, Text };
    // One field of the bound row type: its type and its place in the row.
    struct Field {
        Kind kind { Kind::None };
        size_t offset { 0 };
    };

    // The columns that fill fields of one type: the column, and the field's place.
    struct Slot {
        size_t column;
        size_t offset;
    };
    using Plan = std::array<std::vector<Slot>, static_cast<size_t>(Kind::Text) + 1>;
    using ColumnMap = std::unordered_map<std::string, Field>;

    // Where each field of T sits in a row, by its name: it depends on the type alone, so
    // it is measured once, on one row.
    template <typename T>
    static const ColumnMap& ColumnsOf()
    {
        static const ColumnMap columns = [] {
            ColumnMap map;
            const T sample {};
            const auto* base = reinterpret_cast<const unsigned char*>(&sample);
            boost::mp11::mp_for_each<boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>>([&](auto member) {
                const auto& field = sample.*member.pointer;
                const auto offset = static_cast<size_t>(reinterpret_cast<const unsigned char*>(&field) - base);
                map.insert_or_assign(std::string(member.name), Field { KindOf<std::remove_cvref_t<decltype(field)>>(), offset });
            });
            return map;
        }();
        return columns;
    }

    template <typename F>
    static constexpr Kind KindOf()
    {
        if constexpr (std::is_same_v<F, int32_t>)
            return Kind::Int32;
        else if constexpr (std::is_same_v<F, int64_t>)
            return Kind::Int64;
        else if constexpr (std::is_same_v<F, float>)
            return Kind::Float;
        else if constexpr (std::is_same_v<F, double>)
            return Kind::Double;
        else if constexpr (std::is_same_v<F, std::string>)
            return Kind::Text;
        else
            static_assert(sizeof(F) == 0, "a table field is an int32, an int64, a float, a double or a text");
    }

    template <typename F>
    static F& At(unsigned char* row, size_t offset)
    {
        return *std::launder(reinterpret_cast<F*>(row + offset));
    }

    // The cells of the columns of one type into their fields; false when one does not
    // convert.
    template <typename F>
    static bool StoreAll(const Plan& plan, Kind kind, const std::vector<std::string_view>& fields, unsigned char* row)
    {
        for (const Slot& slot : plan[static_cast<size_t>(kind)]) {
            const std::string_view cell = fields[slot.column];
            if (!cell.empty() && csv::Convert(cell, At<F>(row, slot.offset)))
                return false;
        }
        return true;
    }

    // One cell into its field; what the field wanted when it does not convert.
    static const char* Store(const Field& field, unsigned char* row, std::string_view cell)
    {
        switch (field.kind) {
        case Kind::Int32:
            return csv::Convert(cell, At<int32_t>(row, field.offset));
        case Kind::Int64:
            return csv::Convert(cell, At<int64_t>(row, field.offset));
        case Kind::Float:
            return csv::Convert(cell, At<float>(row, field.offset));
        case Kind::Double:
            return csv::Convert(cell, At<double>(row, field.offset));
        case Kind::Text:
            return csv::Convert(cell, At<std::string>(row, field.offset));
        case Kind::None:
            break;
        }
        return nullptr;
    }

    static std::optional<std::string> LoadResourceText(const std::string& fileName);

    std::optional<std::type_index> m_classTemplate;
    const ColumnMap* m_columnMap { nullptr };
};
