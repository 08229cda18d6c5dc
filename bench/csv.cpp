// Static data parsing beside the bare library doing the same work. Each data set is read
// three ways: a memchr split into lines and comma-separated fields (the floor: no
// quotes, no trimming, no types), the tables' tokenizer (csv::Reader), and the typed
// tables GDSManager builds. The data sets: the devserver's small tables as they were
// (bench/fixtures/world), once and repeated to about 1 MB, a 10 MB table read by header with quoted list cells, a 10 MB table read by
// position, and tables of about a live game's sizes. After the runs the throughput of
// the tokenizer and of the typed tables is printed as a share of the split's.
#include "content/GDSManager.h"
#include "content/csv/CsvReader.h"
#include "content/tables/GDS.h"
#include "content/tables/GDSTables.h"
#include "bench/BenchSupport.h"
#include <benchmark/benchmark.h>
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// One table's name and text.
using Tables = std::vector<std::pair<std::string_view, std::string>>;

size_t Bytes(const Tables& tables)
{
    size_t bytes = 0;
    for (const auto& [name, text] : tables)
        bytes += text.size();
    return bytes;
}

// The data lines of a table again, their leading id moved by offset so that keyed
// tables and runs of levels stay unique.
void AppendCopy(std::string& out, std::string_view body, int64_t offset)
{
    while (!body.empty()) {
        size_t end = body.find('\n');
        std::string_view line = body.substr(0, end == std::string_view::npos ? body.size() : end + 1);
        body.remove_prefix(line.size());
        int64_t id = 0;
        auto [idEnd, ec] = std::from_chars(line.data(), line.data() + line.size(), id);
        if (offset == 0 || ec != std::errc() || line.front() == '#') {
            out += line;
            continue;
        }
        out += std::to_string(id + offset);
        out.append(idEnd, line.data() + line.size());
    }
}

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every table of the store's catalogue as the devserver served it (the benchmark's own
// copy), once (about 12.5 KB) or each repeated so that the whole set is about 1 MB.
Tables ReadDevserverTables(bool repeat)
{
    const auto dir = std::filesystem::path(ZR_BENCH_WORLD) / "gds";
    Tables originals;
#define ZR_BENCH_TABLE(name, Row, table, Kind) originals.emplace_back(GDS::table, ReadFile(dir / (std::string(GDS::table) + ".csv")));
    ZR_GDS_TABLES(ZR_BENCH_TABLE)
#undef ZR_BENCH_TABLE
    // One table can back two accessors.
    std::map<std::string_view, std::string> unique(originals.begin(), originals.end());
    size_t bytes = 0;
    for (const auto& [name, text] : unique)
        bytes += text.size();
    const size_t copies = !repeat || bytes == 0 ? 1 : (1u << 20) / bytes + 1;
    Tables out;
    for (const auto& [name, text] : unique) {
        const size_t headerEnd = text.find('\n') + 1;
        std::string repeated = text.substr(0, headerEnd);
        repeated.reserve(text.size() * copies);
        for (size_t i = 0; i < copies; ++i)
            AppendCopy(repeated, std::string_view(text).substr(headerEnd), static_cast<int64_t>(i) * 1000000);
        out.emplace_back(name, std::move(repeated));
    }
    return out;
}

const Tables& DevserverTables()
{
    static const Tables tables = ReadDevserverTables(true);
    return tables;
}

const Tables& DevserverTablesOnce()
{
    static const Tables tables = ReadDevserverTables(false);
    return tables;
}

template <typename RowText>
std::string Table(std::string header, RowText row, size_t bytes)
{
    std::string text = std::move(header);
    text.reserve(bytes + 512);
    for (int i = 0; text.size() < bytes; ++i)
        text += row(i);
    return text;
}

constexpr size_t kTenMegabytes = 10u << 20;

std::string UnitsHeader()
{
    return "ID,TYPE,TYPE_NAME,LEVEL,NAME,ATTACK,DEFENSE,HP,RANGE,SPEED,LOAD,UPKEEP,REQ_BUILDING,REQ_BUILDING_LV,REWARD_XP,REWARD_POWER,"
           "COST_TIME,COST_FOOD,COST_WOOD,COST_STONE,COST_ORE,COST_TIME_HEAL,COST_FOOD_HEAL,COST_WOOD_HEAL,COST_STONE_HEAL,COST_ORE_HEAL,"
           "COST_TRAINING_STONE,COST_TRAINING_STONE_HEAL,ADVANTAGE_TYPE_1,ADV_ATK_1,ADV_DEF_1,UNUSED\n";
}

std::string UnitsRow(int i)
{
    const std::string n = std::to_string(i);
    return n + ",1,infantry," + std::to_string(i % 10 + 1) + ",troop.name." + n + ",10.5,8.25,100," + std::to_string(i % 3) + ",1.25,12,0.5,5,"
        + std::to_string(i % 40 + 1) + ",2,4,20,30,40,0,0,10,15,20,0,0,\"[{60001," + std::to_string(i % 7) + "}]\",\"[[60002,1]]\",\"[2,3]\",10,5,x\n";
}

std::string BuildingLevelsHeader()
{
    return "ID,TYPE,LEVEL,INSTANT_BUILD,COST_TIME,COST_FOOD,COST_WOOD,COST_STONE,COST_ORE,COST_ITEM,COST_ITEM_CNT,REQ_BUILDING1,REQ_BUILDING1_LV,"
           "REQ_BUILDING2,REQ_BUILDING2_LV,REWARD_XP,REWARD_POWER,EFFECT_1,EFFECT_1_VALUE,EFFECT_2,EFFECT_2_VALUE,EFFECT_3,EFFECT_3_VALUE,"
           "EFFECT_4,EFFECT_4_VALUE,EFFECTS,UNLOCK,COST_ITEM_2,COST_ITEM_CNT_2\n";
}

std::string BuildingLevelsRow(int i)
{
    const int type = i / 40 + 1;
    const int level = i % 40 + 1;
    return std::to_string(type) + ",Type" + std::to_string(type) + "," + std::to_string(level) + "," + std::to_string(level * 10) + ","
        + std::to_string(level * 60) + "," + std::to_string(level * 1000) + "," + std::to_string(level * 2000) + ",0,0,0,0,1," + std::to_string(level)
        + ",0,0,5,3,1010011," + std::to_string(level) + ",0,0,0,0,0,0,\"[{1,2}]\",,0,0\n";
}

const Tables& HeaderTable()
{
    static const Tables tables { { GDS::GDS_units_levels, Table(UnitsHeader(), UnitsRow, kTenMegabytes) } };
    return tables;
}

const Tables& PositionTable()
{
    static const Tables tables { { GDS::GDS_building_levels, Table(BuildingLevelsHeader(), BuildingLevelsRow, kTenMegabytes) } };
    return tables;
}

const Tables& TypicalTables()
{
    static const Tables tables = [] {
        Tables t;
        t.emplace_back(GDS::GDS_units_levels, Table(UnitsHeader(), UnitsRow, 40u << 10));
        t.emplace_back(GDS::GDS_building_levels, Table(BuildingLevelsHeader(), BuildingLevelsRow, 160u << 10));
        auto item = [](int i) {
            const std::string n = std::to_string(i);
            return std::to_string(10000 + i) + ",101,\"[{1,10001,2},{2,1,500}]\",item." + n + ",Textures/Item/i" + n + ",,100,80,0,1,1,1,,0,0\n";
        };
        auto store = [](int i) { return std::to_string(i % 6) + "," + std::to_string(10000 + i) + "," + std::to_string(i) + ",100,80,0\n"; };
        auto buff = [](int i) { return std::to_string(30000 + i) + ",buff." + std::to_string(i) + ",1,1,3600,1060011,20,0,0,\n"; };
        t.emplace_back(GDS::GDS_items,
            Table("ID,TYPE,VALUE,NAME,ICON_NAME,ICON_BG,ORG_PRICE,STORE_PRICE,ALLIANCE_PRICE,UNLOCK_LEVEL,USEABLE,MULTIPLE_USE,LINK_FROM,LINK_NUM,HIDE_PACK\n", item, 300u << 10));
        t.emplace_back(GDS::GDS_store, Table("TAB,ID,ORDER,ORG_PRICE,STORE_PRICE,HOT_NUM\n", store, 20u << 10));
        t.emplace_back(GDS::GDS_buffs, Table("ID,NAME,TYPE,SUBTYPE,LIFETIME,EFFECT_1,EFFECT_1_VALUE,EFFECT_2,EFFECT_2_VALUE,EFFECTS\n", buff, 20u << 10));
        return t;
    }();
    return tables;
}

// The floor: lines by memchr, then fields by memchr, each field a view as the
// tokenizer hands them out.
size_t SplitFields(std::string_view text, std::vector<std::string_view>& fields)
{
    size_t cells = 0;
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p < end) {
        const char* nl = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p)));
        if (!nl)
            nl = end;
        fields.clear();
        const char* field = p;
        while (const char* comma = static_cast<const char*>(std::memchr(field, ',', static_cast<size_t>(nl - field)))) {
            fields.emplace_back(field, static_cast<size_t>(comma - field));
            field = comma + 1;
        }
        fields.emplace_back(field, static_cast<size_t>(nl - field));
        cells += fields.size();
        p = nl + 1;
    }
    return cells;
}

void Split(benchmark::State& state, const Tables& tables)
{
    std::vector<std::string_view> fields;
    for (auto _ : state) {
        size_t cells = 0;
        for (const auto& [name, text] : tables)
            cells += SplitFields(text, fields);
        benchmark::DoNotOptimize(cells);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Bytes(tables)));
}

void Tokenize(benchmark::State& state, const Tables& tables)
{
    std::vector<std::string_view> fields;
    for (auto _ : state) {
        size_t cells = 0;
        for (const auto& [name, text] : tables) {
            csv::Reader reader(text);
            reader.ReadHeader();
            while (reader.Next(fields))
                cells += fields.size();
            if (reader.GetError())
                state.SkipWithError(reader.GetError()->Text().c_str());
        }
        benchmark::DoNotOptimize(cells);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Bytes(tables)));
}

// Every table of the catalogue whose text was handed in, built as a session's first
// uses build them.
size_t BuildAll(GDSManager& store, const Tables& tables)
{
    size_t rows = 0;
    std::vector<std::string_view> given;
    for (const auto& [name, text] : tables)
        given.push_back(name);
    auto has = [&](std::string_view table) { return std::find(given.begin(), given.end(), table) != given.end(); };
#define ZR_BENCH_BUILD(name, Row, table, Kind) \
    if (has(GDS::table)) \
        rows += store.name().size();
    ZR_GDS_TABLES(ZR_BENCH_BUILD)
#undef ZR_BENCH_BUILD
    return rows;
}

void Typed(benchmark::State& state, const Tables& tables)
{
    size_t rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto store = std::make_unique<GDSManager>();
        for (const auto& [name, text] : tables)
            store->SetGDSText(name, text);
        state.ResumeTiming();
        try {
            rows = BuildAll(*store, tables);
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
        }
        benchmark::DoNotOptimize(rows);
        state.PauseTiming();
        store.reset();
        state.ResumeTiming();
    }
    state.counters["rows"] = static_cast<double>(rows);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Bytes(tables)));
}

// name, data set
const std::vector<std::pair<std::string, const Tables& (*)()>> kDataSets {
    { "devserver_12KB", &DevserverTablesOnce },
    { "devserver_1MB", &DevserverTables },
    { "header_10MB", &HeaderTable },
    { "position_10MB", &PositionTable },
    { "typical_540KB", &TypicalTables },
};

// Each run repeated, so that the ratios below compare medians.
void Register()
{
    auto repeated = [](benchmark::internal::Benchmark* b) { b->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond); };
    for (const auto& [name, tables] : kDataSets) {
        auto get = tables;
        repeated(benchmark::RegisterBenchmark(("Split/" + name).c_str(), [get](benchmark::State& s) { Split(s, get()); }));
        repeated(benchmark::RegisterBenchmark(("Tokenize/" + name).c_str(), [get](benchmark::State& s) { Tokenize(s, get()); }));
        repeated(benchmark::RegisterBenchmark(("Typed/" + name).c_str(), [get](benchmark::State& s) { Typed(s, get()); }));
    }
}

// The console report, then each data set's tokenizer and typed tables as a share of
// its split (medians when the runs are repeated).
class RatioReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred)
                continue;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type == Run::RT_Aggregate && !median)
                continue;
            auto it = run.counters.find("bytes_per_second");
            if (it == run.counters.end())
                continue;
            const std::string& name = run.run_name.function_name;
            auto& slot = m_rates[name];
            if (median || !slot.second)
                slot = { it->second.value, median };
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\n%-16s %12s %12s %12s %10s %10s\n", "data set", "split MB/s", "tokens MB/s", "typed MB/s", "tokens/x", "typed/x");
        for (const auto& [name, tables] : kDataSets) {
            const double split = Rate("Split/" + name);
            const double tokens = Rate("Tokenize/" + name);
            const double typed = Rate("Typed/" + name);
            if (split <= 0)
                continue;
            std::printf("%-16s %12.0f %12.0f %12.0f %10.2f %10.2f\n", name.c_str(), split / 1e6, tokens / 1e6, typed / 1e6, tokens / split, typed / split);
        }
    }

private:
    double Rate(const std::string& name) const
    {
        auto it = m_rates.find(name);
        return it == m_rates.end() ? 0 : it->second.first;
    }

    // run name -> bytes per second, and whether it is a median
    std::map<std::string, std::pair<double, bool>> m_rates;
};

}

int main(int argc, char** argv)
{
    Register();
    RatioReporter reporter;
    return benchsupport::Run(argc, argv, reporter);
}
