// The fog test the hex layer asks for every drawn cell: the 165 cells of a 1920 x 1080
// window against 200 view points (the castle, towers, troops, explored areas), through the
// fog model (the castle check, the skip rules, the walk in list order), beside the bare
// hex test over a plain array of the same circles. Reported per cell.
#include "core/map/MapGeometry.h"
#include "core/mvc/Facade.h"
#include "core/time/Settings.h"
#include "game/city/CityProxy.h"
#include "game/march/MapFogProxy.h"
#include "game/player/PlayerProxy.h"
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

constexpr int32_t CITY_X = 400, CITY_Y = 400;
constexpr int WINDOW_W = 15, WINDOW_H = 11; // 165 cells

struct Circle {
    int32_t x, y, r, end;
};

// The 200 points, spread over the kingdom so that most of a walk misses.
std::vector<Circle> Circles()
{
    std::vector<Circle> out { { CITY_X, CITY_Y, 6, 0 } };
    for (int i = 1; i < 200; ++i) {
        const int32_t x = (i * 97) % 800, y = (i * 193) % 800;
        const int32_t r = i < 40 ? 6 : i < 100 ? 1 : 2;
        out.push_back({ x, y, r, i % 3 == 0 ? 0 : 2'000'000'000 });
    }
    return out;
}

struct Models {
    Models()
    {
        Settings::SetServerTime(1'700'000'000);
        player->playerVO->id = 1001;
        city->City.xCoord = CITY_X;
        city->City.yCoord = CITY_Y;
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(player);
        facade.RegisterProxy(city);
        facade.RegisterProxy(fog);
        const auto circles = Circles();
        for (size_t i = 0; i < circles.size(); ++i) {
            auto p = std::make_shared<MapViewPoint>();
            p->type = i == 0 ? MapViewPointType::CASTLE : i < 40 ? MapViewPointType::TOWER : i < 100 ? MapViewPointType::TROOPS : MapViewPointType::EXPLORE;
            p->playerId = i == 0 ? 1001 : 2000 + static_cast<int32_t>(i);
            p->x = circles[i].x;
            p->y = circles[i].y;
            p->r = circles[i].r;
            p->endTime = circles[i].end;
            fog->viewpoints.push_back(p);
        }
    }
    ~Models() { ZR::MVC::Facade::Instance().RemoveAllProxy(); }
    std::shared_ptr<PlayerProxy> player { std::make_shared<PlayerProxy>() };
    std::shared_ptr<CityProxy> city { std::make_shared<CityProxy>() };
    std::shared_ptr<MapFogProxy> fog { std::make_shared<MapFogProxy>() };
};

// A window's cells a little off the city, as after a short pan.
template <typename Test>
void Window(benchmark::State& state, Test&& test)
{
    for (auto _ : state)
        for (int y = 0; y < WINDOW_H; ++y)
            for (int x = 0; x < WINDOW_W; ++x)
                benchmark::DoNotOptimize(test(CITY_X + 10 + x, CITY_Y + 5 + y));
    state.counters["cell"] = benchmark::Counter(static_cast<double>(state.iterations()) * WINDOW_W * WINDOW_H,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void FogIsInViewPoint(benchmark::State& state)
{
    Models models;
    Window(state, [&](int32_t x, int32_t y) { return models.fog->IsInViewPoint(x, y); });
}
BENCHMARK(FogIsInViewPoint);

void BareHexTest(benchmark::State& state)
{
    const auto circles = Circles();
    const int64_t now = 1'700'000'000;
    Window(state, [&](int32_t x, int32_t y) {
        for (const auto& c : circles)
            if ((c.end < 1 || c.end >= now) && Utils::IsInViewPoint(c.x, c.y, x, y, c.r))
                return true;
        return false;
    });
}
BENCHMARK(BareHexTest);

}
