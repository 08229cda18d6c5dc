#pragma once
#include "content/csv/CsvConvert.h"
#include "content/csv/CsvReader.h"
#include <boost/describe/members.hpp>
#include <boost/describe/modifiers.hpp>
#include <boost/mp11/algorithm.hpp>
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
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
        m_columnMap.clear();
        boost::mp11::mp_for_each<boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>>([&](auto member) {
            m_columnMap.insert_or_assign(std::string(member.name), &SetMember<T, decltype(member)>);
        });
        m_classTemplate = std::type_index(typeid(T));
    }

    const std::optional<std::type_index>& ClassTemplate() const { return m_classTemplate; }
    size_t ColumnCount() const { return m_columnMap.size(); }

    template <typename T>
    csv::Result<T> loadCsvFromString(std::string_view data) const
    {
        csv::Result<T> result;
        if (m_classTemplate != std::type_index(typeid(T))) {
            result.error = csv::Error { 0, 0, {}, "the reader is not bound to this row type" };
            return result;
        }
        csv::Reader reader(data);
        if (!reader.ReadHeader()) {
            result.error = reader.GetError();
            return result;
        }
        // The header decides once which field each column fills.
        std::vector<Setter> setters;
        setters.reserve(reader.Header().size());
        for (const auto& name : reader.Header()) {
            auto it = m_columnMap.find(name);
            setters.push_back(it == m_columnMap.end() ? nullptr : it->second);
        }
        // Rows are large; growing the list row by row would move each several times.
        result.rows.reserve(static_cast<size_t>(std::count(data.begin(), data.end(), '\n')));
        std::vector<std::string_view> fields;
        while (reader.Next(fields)) {
            T& row = result.rows.emplace_back();
            for (size_t i = 0; i < setters.size(); ++i) {
                if (!setters[i] || fields[i].empty())
                    continue;
                if (const char* wanted = setters[i](&row, fields[i])) {
                    result.error = reader.At(reader.Header()[i], csv::NotConverted(fields[i], wanted));
                    result.rows.clear();
                    return result;
                }
            }
        }
        if (reader.GetError()) {
            result.error = reader.GetError();
            result.rows.clear();
        }
        return result;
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
    using Setter = const char* (*)(void* row, std::string_view cell);

    template <typename T, typename Member>
    static const char* SetMember(void* row, std::string_view cell)
    {
        return csv::Convert(cell, static_cast<T*>(row)->*Member::pointer);
    }

    static std::optional<std::string> LoadResourceText(const std::string& fileName);

    std::optional<std::type_index> m_classTemplate;
    std::unordered_map<std::string, Setter> m_columnMap;
};
