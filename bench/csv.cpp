// Static data table parsing: a 10 MB table read by header and by position, the
// tokenizer alone, and a typical set of tables built through the store, each beside a
// plain line split of the same bytes (the memory-bandwidth floor).
#include "content/GDSManager.h"
#include "content/csv/BestCSVMap.h"
#include "content/csv/IndexTableReader.h"
#include "content/tables/GDS.h"
#include <benchmark/benchmark.h>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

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

template <typename RowText>
std::string Table(std::string header, RowText row, size_t bytes)
{
    std::string text = std::move(header);
    text.reserve(bytes + 512);
    for (int i = 0; text.size() < bytes; ++i)
        text += row(i);
    return text;
}

const std::string& TenMegabyteUnits()
{
    static const std::string text = Table(UnitsHeader(), UnitsRow, kTenMegabytes);
    return text;
}

const std::string& TenMegabyteBuildingLevels()
{
    static const std::string text = Table(BuildingLevelsHeader(), BuildingLevelsRow, kTenMegabytes);
    return text;
}

void LineSplit(benchmark::State& state, const std::string& text)
{
    for (auto _ : state) {
        size_t lines = 0;
        const char* p = text.data();
        const char* end = p + text.size();
        while (const void* nl = std::memchr(p, '\n', static_cast<size_t>(end - p))) {
            ++lines;
            p = static_cast<const char*>(nl) + 1;
        }
        benchmark::DoNotOptimize(lines);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void BM_LineSplit_10MB(benchmark::State& state) { LineSplit(state, TenMegabyteUnits()); }

void BM_Tokenize_10MB(benchmark::State& state)
{
    const auto& text = TenMegabyteUnits();
    for (auto _ : state) {
        csv::Reader reader(text);
        reader.ReadHeader();
        std::vector<std::string_view> fields;
        size_t cells = 0;
        while (reader.Next(fields))
            cells += fields.size();
        benchmark::DoNotOptimize(cells);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void BM_HeaderMapped_10MB(benchmark::State& state)
{
    const auto& text = TenMegabyteUnits();
    BestCSVMap reader;
    reader.defineColumns<UnitsGDS>();
    size_t rows = 0;
    for (auto _ : state) {
        auto result = reader.loadCsvFromString<UnitsGDS>(text);
        if (!result.Ok())
            state.SkipWithError(result.error->Text().c_str());
        rows = result.rows.size();
        benchmark::DoNotOptimize(result.rows.data());
    }
    state.counters["rows"] = static_cast<double>(rows);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void BM_LineSplit_10MB_ByPosition(benchmark::State& state) { LineSplit(state, TenMegabyteBuildingLevels()); }

void BM_ByPosition_10MB(benchmark::State& state)
{
    const auto& text = TenMegabyteBuildingLevels();
    size_t rows = 0;
    for (auto _ : state) {
        GDSList<BuildingLevelGDS> list;
        auto error = csv::ReadIndexRows<BuildingLevelGDS>(text, [&](std::shared_ptr<BuildingLevelGDS> row, const std::vector<std::string_view>&) {
            list.push_back(std::move(row));
            return std::string {};
        });
        if (error)
            state.SkipWithError(error->Text().c_str());
        rows = list.size();
        benchmark::DoNotOptimize(list.data());
    }
    state.counters["rows"] = static_cast<double>(rows);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

// Tables of about a live game's sizes, built through the store's accessors as a
// session's first uses do.
struct TypicalSet {
    std::vector<std::pair<std::string_view, std::string>> texts;
    size_t bytes { 0 };
};

const TypicalSet& Typical()
{
    static const TypicalSet set = [] {
        TypicalSet s;
        s.texts.emplace_back(GDS::GDS_units_levels, Table(UnitsHeader(), UnitsRow, 40u << 10));
        s.texts.emplace_back(GDS::GDS_building_levels, Table(BuildingLevelsHeader(), BuildingLevelsRow, 160u << 10));
        auto item = [](int i) {
            const std::string n = std::to_string(i);
            return std::to_string(10000 + i) + ",101,\"[{1,10001,2},{2,1,500}]\",item." + n + ",Textures/Item/i" + n + ",,100,80,0,1,1,1,,0,0\n";
        };
        auto store = [](int i) { return std::to_string(i % 6) + "," + std::to_string(10000 + i) + "," + std::to_string(i) + ",100,80,0\n"; };
        auto buff = [](int i) { return std::to_string(30000 + i) + ",buff." + std::to_string(i) + ",1,1,3600,1060011,20,0,0,\n"; };
        s.texts.emplace_back(GDS::GDS_items,
            Table("ID,TYPE,VALUE,NAME,ICON_NAME,ICON_BG,ORG_PRICE,STORE_PRICE,ALLIANCE_PRICE,UNLOCK_LEVEL,USEABLE,MULTIPLE_USE,LINK_FROM,LINK_NUM,HIDE_PACK\n", item, 300u << 10));
        s.texts.emplace_back(GDS::GDS_store, Table("TAB,ID,ORDER,ORG_PRICE,STORE_PRICE,HOT_NUM\n", store, 20u << 10));
        s.texts.emplace_back(GDS::GDS_buffs, Table("ID,NAME,TYPE,SUBTYPE,LIFETIME,EFFECT_1,EFFECT_1_VALUE,EFFECT_2,EFFECT_2_VALUE,EFFECTS\n", buff, 20u << 10));
        for (const auto& [name, text] : s.texts)
            s.bytes += text.size();
        return s;
    }();
    return set;
}

void BM_TypicalSet(benchmark::State& state)
{
    const auto& set = Typical();
    for (auto _ : state) {
        GDSManager store;
        for (const auto& [name, text] : set.texts)
            store.SetGDSText(name, text);
        benchmark::DoNotOptimize(store.unitsGDS().size());
        benchmark::DoNotOptimize(store.buildingLevelGDS().size());
        benchmark::DoNotOptimize(store.itemGDS().size());
        benchmark::DoNotOptimize(store.storeGDS().size());
        benchmark::DoNotOptimize(store.buffGDS().size());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * set.bytes));
}

void BM_LineSplit_TypicalSet(benchmark::State& state)
{
    const auto& set = Typical();
    std::string all;
    for (const auto& [name, text] : set.texts)
        all += text;
    LineSplit(state, all);
}

}

BENCHMARK(BM_LineSplit_10MB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Tokenize_10MB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeaderMapped_10MB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LineSplit_10MB_ByPosition)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ByPosition_10MB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LineSplit_TypicalSet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TypicalSet)->Unit(benchmark::kMillisecond);
