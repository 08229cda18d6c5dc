// The cell cache on the hex layer's hot path: a hit (kingdom lookup, two reductions and
// the slot check, no allocation; bare: the same over a plain list of bounds and the
// array) and a take-over (every access moves a record to another
// cell and looks its terrain up again), each against the bare array work doing the same;
// and reading the terrain library against copying its bytes.
#include "content/resources/MapLib.h"
#include "core/map/MapGeometry.h"
#include "core/mvc/Facade.h"
#include "engine/Resources.h"
#include "game/catalogue/ServerProxy.h"
#include "game/map/MapCellVO.h"
#include "game/map/MapVO.h"
#include <array>
#include <benchmark/benchmark.h>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// Kingdom 1 and its three neighbours, and a terrain library in memory.
struct World {
    World()
    {
        auto servers = std::make_shared<ServerProxy>();
        for (int id = 0; id < 4; ++id) {
            auto k = std::make_shared<ZRClient::ServerVO>();
            k->world_id = id + 1;
            k->x_min = 800 * (id % 2);
            k->y_min = 800 * (id / 2);
            k->x_max = k->x_min + 799;
            k->y_max = k->y_min + 799;
            k->has_throne_contest = 1;
            servers->servers.push_back(k);
        }
        ZR::MVC::Facade::Instance().RegisterProxy(servers);
        auto lib = std::make_shared<MapLib>();
        lib->rawData.assign(MapLib::ENTRIES, 1);
        lib->rawDecData.assign(MapLib::ENTRIES, 0);
        engine::Resources::Register<MapLib>(std::string(ZRClient::MapVO::LIB_PATH), lib);
    }
    ~World()
    {
        ZR::MVC::Facade::Instance().RemoveAllProxy();
        engine::Resources::Clear();
    }
};

void GetCellHit(benchmark::State& state)
{
    World world;
    ZRClient::MapVO cache;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x)
            cache.GetCell(1000 + x, 300 + y);
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(cache.GetCell(1000 + i % 30, 300 + i / 30 % 30));
        ++i;
    }
    state.SetLabel("per cell");
}
BENCHMARK(GetCellHit);

void BareArrayLookup(benchmark::State& state)
{
    struct Bounds {
        int32_t id, xMin, yMin, xMax, yMax;
    };
    const std::vector<Bounds> kingdoms { { 1, 0, 0, 799, 799 }, { 2, 800, 0, 1599, 799 }, { 3, 0, 800, 799, 1599 }, { 4, 800, 800, 1599, 1599 } };
    std::array<std::array<std::shared_ptr<ZRClient::MapCellVO>, 30>, 30> cells;
    for (auto& column : cells)
        for (auto& cell : column)
            cell = std::make_shared<ZRClient::MapCellVO>();
    int i = 0;
    for (auto _ : state) {
        const int32_t wx = 1000 + i % 30, wy = 300 + i / 30 % 30;
        int32_t kid = 1;
        for (const auto& k : kingdoms)
            if (wx >= k.xMin && wx <= k.xMax && wy >= k.yMin && wy <= k.yMax) {
                kid = k.id;
                break;
            }
        benchmark::DoNotOptimize(kid);
        const int32_t x = Utils::NormalizeIndex(wx, 800), y = Utils::NormalizeIndex(wy, 800);
        auto cell = cells[static_cast<size_t>(x % 30)][static_cast<size_t>(y % 30)];
        benchmark::DoNotOptimize(cell);
        ++i;
    }
    state.SetLabel("per cell");
}
BENCHMARK(BareArrayLookup);

// Rows of a window 30 cells wide moving one cell right each row: every access re-seeds.
void GetCellTakeOver(benchmark::State& state)
{
    World world;
    ZRClient::MapVO cache;
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(cache.GetCell(1000 + i % 30 + i / 30, 300));
        ++i;
    }
    state.SetLabel("per cell");
}
BENCHMARK(GetCellTakeOver);

// The same take-over on bare records: reduce, pick the slot, reset the object and read
// both terrain ids from plain arrays.
void BareTakeOver(benchmark::State& state)
{
    struct Cell {
        int32_t x { 0 }, y { 0 }, type { 0 }, dectype { 0 }, obj_type { -1 };
    };
    std::array<std::array<Cell, 30>, 30> cells {};
    const std::vector<int32_t> base(MapLib::ENTRIES, 1), dec(MapLib::ENTRIES, 0);
    int i = 0;
    for (auto _ : state) {
        const int32_t x = Utils::NormalizeIndex(1000 + i % 30 + i / 30, 800), y = Utils::NormalizeIndex(300, 800);
        Cell& cell = cells[static_cast<size_t>(x % 30)][static_cast<size_t>(y % 30)];
        if (cell.x != x || cell.y != y) {
            cell = { x, y, 0, 0, -1 };
            const size_t entry = static_cast<size_t>(x % 80 + 80 * (y % 80));
            cell.type = base[entry];
            cell.dectype = dec[entry];
        }
        benchmark::DoNotOptimize(cell);
        ++i;
    }
    state.SetLabel("per cell");
}
BENCHMARK(BareTakeOver);

// The built-in library's bytes read into its two arrays, against a plain copy of them.
std::vector<uint8_t> LibBytes()
{
    MapLib lib;
    lib.rawData.assign(MapLib::ENTRIES, 16007);
    lib.rawDecData.assign(MapLib::ENTRIES, 7003);
    return lib.ToBytes();
}

void MapLibFromBytes(benchmark::State& state)
{
    const auto bytes = LibBytes();
    std::string error;
    for (auto _ : state)
        benchmark::DoNotOptimize(MapLib::FromBytes(bytes, error));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(MapLibFromBytes);

void BareCopyOfTheBytes(benchmark::State& state)
{
    const auto bytes = LibBytes();
    for (auto _ : state) {
        std::vector<int32_t> base(MapLib::ENTRIES), dec(MapLib::ENTRIES);
        std::memcpy(base.data(), bytes.data() + 12, MapLib::ENTRIES * 4);
        std::memcpy(dec.data(), bytes.data() + 12 + MapLib::ENTRIES * 4, MapLib::ENTRIES * 4);
        benchmark::DoNotOptimize(base.data());
        benchmark::DoNotOptimize(dec.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BareCopyOfTheBytes);

}
