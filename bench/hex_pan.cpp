// The hex layer's pan: the camera moves one cell a step through the interior of a kingdom
// and each step re-lays the window out, refreshes the queued cells and checks whether map
// data is due, in a kingdom of 800 x 800 cells and in one of 100 x 100 (nothing on the
// path may grow with the kingdom). Bare: the same window of coordinates bound into plain
// records, the name and position computed, without scene objects.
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
#include <benchmark/benchmark.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// One kingdom of side cells, a terrain library, the map model with a catalogue that sends
// nothing, the pool and the map's templates, and a layer on a 1920 x 1080 screen.
struct PanWorld {
    explicit PanWorld(int32_t side)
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

void HexLayerPan(benchmark::State& state)
{
    const auto side = static_cast<int32_t>(state.range(0));
    PanWorld world(side);
    auto& layer = *world.layer;
    // Back and forth along the middle row, clear of the edges.
    const int32_t lo = 10, hi = side - 11, row = side / 2;
    layer.GotoMapCoords(lo, row);
    for (int i = 0; i < 40; ++i)
        layer.LateUpdate();
    int32_t x = lo, step = 1;
    const auto& grid = world.map->Layout();
    for (auto _ : state) {
        if (x + step > hi || x + step < lo)
            step = -step;
        x += step;
        layer.MoveCameraPos(grid.MapCoordToPixel1(x, row));
        layer.Update();
        layer.LateUpdate();
    }
    state.SetLabel("per step, kingdom " + std::to_string(side) + " x " + std::to_string(side));
}
BENCHMARK(HexLayerPan)->Arg(800)->Arg(100);

void BarePan(benchmark::State& state)
{
    struct Cell {
        int32_t x { 0 }, y { 0 };
        std::string name;
        engine::Vector3 position {};
    };
    const auto side = static_cast<int32_t>(state.range(0));
    const int32_t rx = 7, ry = 5, lo = 10, hi = side - 11, row = side / 2;
    MapLayout grid;
    std::vector<Cell> window(static_cast<size_t>((2 * rx + 1) * (2 * ry + 1)));
    int32_t x = lo, step = 1;
    for (auto _ : state) {
        if (x + step > hi || x + step < lo)
            step = -step;
        x += step;
        // Only the column entering the window is bound anew.
        const int32_t entering = x + (step > 0 ? rx : -rx);
        for (int32_t dy = -ry; dy <= ry; ++dy) {
            auto& c = window[static_cast<size_t>((dy + ry) * (2 * rx + 1) + Utils::NormalizeIndex(entering, 2 * rx + 1))];
            c.x = entering;
            c.y = row + dy;
            c.name = std::to_string(Utils::NormalizeIndex(c.x, 800)) + "_" + std::to_string(Utils::NormalizeIndex(c.y, 800));
            c.position = grid.MapCoordToPixel1(c.x, c.y);
        }
        benchmark::DoNotOptimize(window.data());
    }
    state.SetLabel("per step");
}
BENCHMARK(BarePan)->Arg(800)->Arg(100);

}
