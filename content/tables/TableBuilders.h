#pragma once
// The generic builders behind GDSManager's tables; only the catalogue's sources
// include this.
#include "content/GDSManager.h"
#include "content/tables/GDS.h"
#include "content/csv/IndexTableReader.h"
#include <boost/describe/enum_to_string.hpp>
#include <new>
#include <string>
#include <type_traits>

// The builder of one catalogue row, for its group's source.
#define ZR_GDS_DEFINE_BUILDER(name, Row, table, Kind) \
    void GDSManager::Build_##name() { BuildTable<tables::Kind, Row>(GDS::table, m_##name); }

namespace tables {

template <typename K>
std::string KeyText(const K& key)
{
    if constexpr (std::is_same_v<K, std::string>)
        return "\"" + key + "\"";
    else if constexpr (std::is_enum_v<K>)
        return std::to_string(static_cast<std::underlying_type_t<K>>(key));
    else
        return std::to_string(key);
}

// Inserters for tables read by position.
struct AppendRow {
    template <typename T>
    std::string operator()(GDSList<T>& list, std::shared_ptr<T> row, const std::vector<std::string_view>&) const
    {
        list.push_back(std::move(row));
        return {};
    }
};

template <typename Key>
struct InsertByKey {
    Key key;
    template <typename K, typename T>
    std::string operator()(GDSMap<K, T>& map, std::shared_ptr<T> row, const std::vector<std::string_view>& fields) const
    {
        K k = key(*row, fields);
        if (!map.TryAdd(k, std::move(row)))
            return "duplicate key " + KeyText(k);
        return {};
    }
};
template <typename Key>
InsertByKey(Key) -> InsertByKey<Key>;

}

template <typename T>
GDSList<T> GDSManager::LoadHeaderList(std::string_view gds)
{
    csv.defineColumns<T>();
    auto text = GetSharedGDS(gds);
    if (!text)
        throw GDSError("GDS: " + std::string(gds) + " not find!");
    csv::SharedRows<T> rows;
    GDSList<T> list;
    auto error = csv.ReadRows<T>(
        *text,
        [&]() -> T& {
            list.push_back(rows.Add());
            return *list.back();
        },
        [&](size_t count) { list.reserve(count); });
    if (error)
        Fail(gds, *error);
    return list;
}

// The second pass of a header table held as a map, into a map the caller installs only
// when the pass succeeded.
template <typename K, typename T, typename Key>
void GDSManager::FillMap(std::string_view gds, GDSMap<K, T>& map, const GDSList<T>& rows, Key key)
{
    for (size_t i = 0; i < rows.size(); ++i) {
        K k = key(*rows[i]);
        if (!map.TryAdd(k, rows[i]))
            Fail(gds, csv::Error { 0, static_cast<int>(i + 1), {}, "duplicate key " + tables::KeyText(k) });
    }
}

// The collection is installed only when the whole text read: a table that fails halfway
// (or has no text) stays unbuilt, so every later access reports its error again rather
// than serving the rows before it.
template <typename T, typename C, typename Insert>
void GDSManager::LoadIndexTable(std::string_view gds, std::optional<C>& field, Insert insert)
{
    auto text = GetSharedGDS(gds);
    if (!text)
        Fail(gds, csv::Error { 0, 0, {}, "no text" });
    C table;
    auto error = csv::ReadIndexRows<T>(*text, [&](std::shared_ptr<T> row, const std::vector<std::string_view>& fields) { return insert(table, std::move(row), fields); });
    if (error)
        Fail(gds, *error);
    field = std::move(table);
}

// Consecutive rows of one ID form one run, keyed by the ID's decimal text; a run is
// inserted when the next one starts, the last after the final row.
template <typename T>
void GDSManager::LoadLevelRuns(std::string_view gds, std::optional<GDSLevelRuns<T>>& field)
{
    int32_t runId = 0;
    OrderedMap<int32_t, std::shared_ptr<T>> levels;
    auto closeRun = [&](GDSLevelRuns<T>& runs) -> std::string {
        std::string key = std::to_string(runId);
        if (!runs.TryAdd(key, std::move(levels)))
            return "the rows of " + key + " are not one run";
        levels = {};
        return {};
    };
    std::optional<GDSLevelRuns<T>> read;
    LoadIndexTable<T>(gds, read, [&](GDSLevelRuns<T>& runs, std::shared_ptr<T> row, const std::vector<std::string_view>&) -> std::string {
        if (runId == 0)
            runId = row->ID;
        if (row->ID != runId) {
            if (std::string reason = closeRun(runs); !reason.empty())
                return reason;
            runId = row->ID;
        }
        const int32_t level = row->LEVEL;
        if (!levels.TryAdd(level, std::move(row)))
            return "level " + std::to_string(level) + " twice in the run of " + std::to_string(runId);
        return {};
    });
    if (!levels.empty()) {
        if (std::string reason = closeRun(*read); !reason.empty())
            Fail(gds, csv::Error { 0, 0, {}, reason });
    }
    field = std::move(read);
}

// One table of the catalogue, read and held as its kind says. Running out of memory
// is the table's error, as a cell that does not convert is.
template <typename Kind, typename T, typename C>
void GDSManager::BuildTable(std::string_view gds, std::optional<C>& field)
{
    using namespace tables;
    try {
        if constexpr (std::is_same_v<Kind, ByHeader>) {
            field = LoadHeaderList<T>(gds);
        } else if constexpr (IsKeyedKind<Kind, ByHeaderKeyed>) {
            C map;
            FillMap(gds, map, LoadHeaderList<T>(gds), [](const T& row) { return row.*Kind::key; });
            field = std::move(map);
        } else if constexpr (IsKeyedKind<Kind, ByHeaderKeyedText>) {
            C map;
            FillMap(gds, map, LoadHeaderList<T>(gds), [](const T& row) { return std::to_string(row.*Kind::key); });
            field = std::move(map);
        } else if constexpr (std::is_same_v<Kind, ByPosition>) {
            LoadIndexTable<T>(gds, field, AppendRow {});
        } else if constexpr (IsKeyedKind<Kind, ByPositionKeyed>) {
            LoadIndexTable<T>(gds, field, InsertByKey { [](const T& row, const std::vector<std::string_view>&) { return row.*Kind::key; } });
        } else if constexpr (std::is_same_v<Kind, ByPositionFirstCell>) {
            LoadIndexTable<T>(gds, field, InsertByKey { [](const T&, const std::vector<std::string_view>& fields) { return std::string(fields[0]); } });
        } else if constexpr (std::is_same_v<Kind, LevelRuns>) {
            LoadLevelRuns<T>(gds, field);
        } else {
            BuildJoint(std::type_identity<T> {});
        }
    } catch (const std::bad_alloc&) {
        Fail(gds, csv::Error { 0, 0, {}, csv::kOutOfMemory });
    }
}
