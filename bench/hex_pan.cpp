// The hex layer's pan: the camera moves one cell a step through the interior of a kingdom
// and each step re-lays the window out, refreshes the queued cells and checks whether map
// data is due, in kingdoms of 100 x 100 and 800 x 800 cells whose map model holds 2,000 or
// 20,000 objects (nothing on the path may grow with the kingdom or the objects held: the
// objects along the path are the same hundred in every case). Bare: the same window of
// coordinates bound into plain records, the name and position computed, without scene
// objects. Both run in turns in one benchmark, timed in thread CPU time; after the runs a
// table gives each case's step against the bare step (the goal: at most 100x).
#include "content/resources/MapLib.h"
#include "core/map/MapGeometry.h"
#include "core/map/MapLayout.h"
#include "core/mvc/Facade.h"
#include "engine/Application.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/pool/SpawnPool.h"
#include "engine/render/Camera.h"
#include "game/catalogue/ServerProxy.h"
#include "game/map/HexLayer.h"
#include "game/map/HexLayerTemplates.h"
#include "game/map/MapCache.h"
#include "game/map/MapProxy.h"
#include "game/map/MapVO.h"
#include "net/records/MapRecords.h"
#include "bench/BenchSupport.h"
#include <benchmark/benchmark.h>
#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using benchsupport::Median;
using benchsupport::Now;

// A castle, resource field or monster at (x, y).
ZRServer::ApiSceneObj Object(int64_t id, int32_t x, int32_t y)
{
    static constexpr int32_t TYPES[] = { 2, 4, 5 };
    ZRServer::ApiSceneObj o;
    o.obj_type = TYPES[id % 3];
    o.obj_id = 8589934592LL + id;
    o.obj_typeid = 20000 + static_cast<int32_t>(id % 50);
    o.x = x;
    o.y = y;
    o.kind = 1;
    o.level = 1 + static_cast<int32_t>(id % 30);
    o.name = "obj_" + std::to_string(id);
    o.player_id = 1000 + static_cast<int32_t>(id);
    return o;
}

// A hundred objects along the middle row's band, the rest elsewhere in the kingdom.
std::vector<ZRServer::ApiSceneObj> Objects(int32_t side, int32_t count)
{
    const int32_t row = side / 2, band = 8;
    std::vector<ZRServer::ApiSceneObj> out;
    for (int32_t i = 0; i < 100 && i < count; ++i)
        out.push_back(Object(i, 10 + i * (side - 21) / 100, row - band + i * 7 % (2 * band + 1)));
    for (int64_t i = 100; i < count; ++i) {
        const auto x = static_cast<int32_t>(i * 7919 % side);
        auto y = static_cast<int32_t>(i * 104729 % side);
        if (y >= row - 2 * band && y <= row + 2 * band)
            y = (y + 4 * band) % side;
        out.push_back(Object(i, x, y));
    }
    return out;
}

// One kingdom of side cells, a terrain library, the map model with a catalogue that sends
// nothing, the pool and the map's templates, and a layer on a 1920 x 1080 screen.
struct PanWorld {
    PanWorld(int32_t side, int32_t objects)
    {
        engine::Camera::SetScreenSize(1920, 1080);
        auto servers = std::make_shared<ServerProxy>();
        auto k = std::make_shared<ZRClient::ServerVO>();
        k->world_id = 1;
        k->x_max = side - 1;
        k->y_max = side - 1;
        servers->servers.push_back(k);
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(servers);
        auto lib = std::make_shared<MapLib>();
        lib->rawData.assign(MapLib::ENTRIES, 1);
        lib->rawDecData.assign(MapLib::ENTRIES, 40);
        engine::Resources::Register<MapLib>(std::string(ZRClient::MapVO::LIB_PATH), lib);
        map = std::make_shared<MapProxy>();
        map->sendMapRequest = [](const auto&, const auto&, auto) { };
        facade.RegisterProxy(map);
        HexLayerTemplates::Register();
        pool = engine::SpawnPool::Create(std::string(MapCache::POOL_NAME));
        root = engine::SceneObject::Create("Map");
        auto layerObject = engine::SceneObject::Create("HexLayer", root);
        layerObject->SetActive(false);
        auto camera = engine::SceneObject::Create("MapCamera", layerObject)->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        layer = layerObject->AddComponent<HexLayer>();
        layer->curCamera = camera;
        layerObject->SetActive(true);
        map->SeedMap(Objects(side, objects), 1);
    }
    ~PanWorld()
    {
        engine::SceneObject::DestroyImmediate(root);
        engine::SceneObject::DestroyImmediate(pool->ObjectPtr());
        ZR::MVC::Facade::Instance().RemoveAllProxy();
        engine::Resources::Clear();
    }
    engine::Application app { engine::Clock::Mode::Manual };
    std::shared_ptr<MapProxy> map;
    std::shared_ptr<engine::SpawnPool> pool;
    std::shared_ptr<engine::SceneObject> root;
    std::shared_ptr<HexLayer> layer;
};

// The layer's pan, one cell a step back and forth along the middle row clear of the edges.
class LayerPan {
public:
    LayerPan(int32_t side, int32_t objects) : m_world(side, objects), m_lo(10), m_hi(side - 11), m_row(side / 2)
    {
        m_world.layer->GotoMapCoords(m_lo, m_row);
        for (int i = 0; i < 40; ++i)
            m_world.layer->LateUpdate();
        m_x = m_lo;
    }
    void Step()
    {
        if (m_x + m_step > m_hi || m_x + m_step < m_lo)
            m_step = -m_step;
        m_x += m_step;
        auto& layer = *m_world.layer;
        layer.MoveCameraPos(m_world.map->Layout().MapCoordToPixel1(m_x, m_row));
        layer.Update();
        layer.LateUpdate();
    }

private:
    PanWorld m_world;
    int32_t m_lo, m_hi, m_row, m_x { 0 }, m_step { 1 };
};

// The same window of coordinates bound into plain records.
class BarePan {
public:
    explicit BarePan(int32_t side) : m_lo(10), m_hi(side - 11), m_row(side / 2), m_x(m_lo), m_window(static_cast<size_t>((2 * RX + 1) * (2 * RY + 1))) { }
    void Step()
    {
        if (m_x + m_step > m_hi || m_x + m_step < m_lo)
            m_step = -m_step;
        m_x += m_step;
        // Only the column entering the window is bound anew.
        const int32_t entering = m_x + (m_step > 0 ? RX : -RX);
        for (int32_t dy = -RY; dy <= RY; ++dy) {
            auto& c = m_window[static_cast<size_t>((dy + RY) * (2 * RX + 1) + Utils::NormalizeIndex(entering, 2 * RX + 1))];
            c.x = entering;
            c.y = m_row + dy;
            c.name = std::to_string(Utils::NormalizeIndex(c.x, 800)) + "_" + std::to_string(Utils::NormalizeIndex(c.y, 800));
            c.position = m_grid.MapCoordToPixel1(c.x, c.y);
        }
        benchmark::DoNotOptimize(m_window.data());
    }

private:
    struct Cell {
        int32_t x { 0 }, y { 0 };
        std::string name;
        engine::Vector3 position {};
    };
    static constexpr int32_t RX = 7, RY = 5;
    MapLayout m_grid;
    int32_t m_lo, m_hi, m_row, m_x, m_step { 1 };
    std::vector<Cell> m_window;
};

// Batches of steps of the layer and of the bare pan in turns, so that a busy machine
// slows both alike; each is the median of its batches, ns a step.
void Pan(benchmark::State& state)
{
    const auto side = static_cast<int32_t>(state.range(0)), objects = static_cast<int32_t>(state.range(1));
    LayerPan layer(side, objects);
    BarePan bare(side);
    constexpr int BATCH = 20, BARE_BATCH = 2000;
    std::vector<double> layerNs, bareNs;
    for (auto _ : state) {
        double start = Now();
        for (int i = 0; i < BATCH; ++i)
            layer.Step();
        layerNs.push_back((Now() - start) / BATCH);
        start = Now();
        for (int i = 0; i < BARE_BATCH; ++i)
            bare.Step();
        bareNs.push_back((Now() - start) / BARE_BATCH);
        state.SetIterationTime((layerNs.back() * BATCH + bareNs.back() * BARE_BATCH) / 1e9);
    }
    state.counters["step_ns"] = Median(layerNs);
    state.counters["bare_ns"] = Median(bareNs);
    state.counters["ratio"] = Median(layerNs) / Median(bareNs);
    state.SetLabel("kingdom " + std::to_string(side) + " x " + std::to_string(side) + ", " + std::to_string(objects) + " objects");
}
BENCHMARK(Pan)->Args({ 100, 2000 })->Args({ 800, 2000 })->Args({ 100, 20000 })->Args({ 800, 20000 })->UseManualTime()->Unit(benchmark::kMicrosecond);

// The console output, then one line a case: the layer's step, the bare step and their ratio.
class RatioReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred && run.counters.count("ratio"))
                m_lines.push_back({ run.report_label, run.counters.at("step_ns").value, run.counters.at("bare_ns").value, run.counters.at("ratio").value });
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\n%-36s %12s %12s %10s\n", "case", "step us", "bare us", "ratio");
        for (const auto& l : m_lines)
            std::printf("%-36s %12.2f %12.3f %9.0fx\n", l.label.c_str(), l.step / 1e3, l.bare / 1e3, l.ratio);
    }

private:
    struct Line {
        std::string label;
        double step, bare, ratio;
    };
    std::vector<Line> m_lines;
};

}

int main(int argc, char** argv)
{
    RatioReporter reporter;
    return benchsupport::Run(argc, argv, reporter);
}
