// Cost of one frame of the loop, as a share of a 60 Hz frame (16.7 ms).
// MainScene: the client logged in to the devserver (in process, on loopback, the
// benchmark's own copy of its world) with the city and the HUD live; the frame is also
// given per object and per component of the scene. Invokes: a busy scene of its own,
// 1,000 updating components each with a pending deferred call, and 100 routines waiting a
// frame at a time. Frames are timed in thread CPU time, in batches with a pause between
// them (untimed) that lets the loopback sockets answer; after the runs a table gives the
// medians, the 99th percentile and the shares.
#include "app/Options.h"
#include "app/startup/ClientStart.h"
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/Facade.h"
#include "core/mvc/Mediator.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "tools/devserver/DevServer.h"
#include "bench/BenchSupport.h"
#include <benchmark/benchmark.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using benchsupport::Now;
using benchsupport::Percentile;

constexpr double kFrame60 = 1e9 / 60;

// Frames timed one by one, in batches with a pause between them.
void TimeFrames(benchmark::State& state, engine::Application& app, int batch, int pauseMs)
{
    std::vector<double> ns;
    for (auto _ : state) {
        double spent = 0;
        for (int i = 0; i < batch; ++i) {
            const double start = Now();
            app.Step();
            spent += ns.emplace_back(Now() - start);
        }
        state.SetIterationTime(spent / 1e9);
        if (pauseMs > 0) {
            state.PauseTiming();
            std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
            state.ResumeTiming();
        }
    }
    state.counters["frame_ns"] = Percentile(ns, 0.5);
    state.counters["p99_ns"] = Percentile(ns, 0.99);
}

// Scene objects and components in the loaded scenes.
std::pair<size_t, size_t> Census(engine::Application& app)
{
    size_t objects = 0, components = 0;
    auto count = [&](engine::Scene& scene) {
        for (auto& root : scene.RootObjects())
            root->Visit(true, [&](const engine::SceneObject& o) {
                ++objects;
                components += o.AllComponents().size();
                return true;
            });
    };
    for (auto& scene : app.Scenes().Scenes())
        count(*scene);
    count(app.Scenes().KeptAcrossLoads());
    return { objects, components };
}

// When the main object's first frame ran (it sends "cityCommand").
class CityWatch final : public ZR::MVC::Mediator {
public:
    CityWatch() : Mediator("FrameBenchCityWatch") { }
    bool cityShown { false };
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        return { { DefaultNotication::CITY_COMMAND, [this](const ZR::MVC::NotificationPtr&) { cityShown = true; } } };
    }
};

void MainScene(benchmark::State& state)
{
    const auto data = std::filesystem::temp_directory_path() / ("zr-bench-frame-" + std::to_string(::getpid()));
    std::filesystem::create_directories(data);
    {
        engine::Application app(engine::Clock::Mode::Manual);
        app.GetClock().SetFrameLength(1.0 / 60);
        const auto quiet = engine::Log::OnMessage([](const std::string&, const std::string&, engine::LogType) { });
        devserver::DevServer server { { ZR_BENCH_WORLD, 0, false } };
        if (!server.Start()) {
            state.SkipWithError(("the devserver did not start: " + server.Error()).c_str());
            return;
        }
        Options options;
        options.dataDir = data.string();
        options.env = "dev";
        options.lineServer = server.WebSocketUrl();
        if (auto error = StartClient(options); !error.empty()) {
            state.SkipWithError(error.c_str());
            return;
        }
        auto watch = std::make_shared<CityWatch>();
        ZR::MVC::Facade::Instance().RegisterMediator(watch);
        // Logged in, the city shown and the staged requests of the first seconds answered.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        float shownAt = -1;
        while (shownAt < 0 || engine::Time::TimeSinceStart() < shownAt + 3) {
            if (std::chrono::steady_clock::now() > until) {
                state.SkipWithError("the city was not shown within 30 s");
                StopClient();
                return;
            }
            app.Step();
            if (watch->cityShown && shownAt < 0)
                shownAt = engine::Time::TimeSinceStart();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        TimeFrames(state, app, 10, 5);
        const auto [objects, components] = Census(app);
        state.counters["objects"] = static_cast<double>(objects);
        state.counters["components"] = static_cast<double>(components);
        state.counters["ns_per_component"] = state.counters["frame_ns"].value / static_cast<double>(std::max<size_t>(1, components));
        StopClient();
        ZR::MVC::Facade::Instance().RemoveAllMediator();
        ZR::MVC::Facade::Instance().RemoveAllProxy();
        engine::Log::Remove(quiet);
    }
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
}
BENCHMARK(MainScene)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(benchsupport::Smoke() ? 5 : 200);

class Spinner final : public engine::Component {
public:
    float angle { 0 };
    void Update() override { angle += engine::Time::DeltaTime(); }
    void Later() { angle = 0; }
    const engine::MethodTable& Methods() const override
    {
        static const engine::MethodTable t = engine::MethodTable::Of<Spinner>(Component::Methods(), { { "Later", &Spinner::Later } });
        return t;
    }
};

engine::Routine Forever()
{
    for (;;)
        co_await engine::NextFrame();
}

void Invokes(benchmark::State& state)
{
    engine::Application app(engine::Clock::Mode::Manual);
    app.GetClock().SetFrameLength(1.0 / 30);
    auto root = engine::SceneObject::Create("root");
    std::vector<std::shared_ptr<Spinner>> spinners;
    for (int i = 0; i < 1000; ++i) {
        auto o = engine::SceneObject::Create("o" + std::to_string(i), root);
        spinners.push_back(o->AddComponent<Spinner>());
        spinners.back()->Invoke("Later", 1e9f); // pending for the whole run
    }
    for (int i = 0; i < 100; ++i)
        spinners[static_cast<size_t>(i)]->StartCoroutine(Forever());
    app.Step();
    TimeFrames(state, app, 100, 0);
    const auto [objects, components] = Census(app);
    state.counters["objects"] = static_cast<double>(objects);
    state.counters["components"] = static_cast<double>(components);
    state.counters["ns_per_component"] = state.counters["frame_ns"].value / static_cast<double>(components);
    state.counters["invokes"] = static_cast<double>(app.PendingInvokeCount());
    state.counters["routines"] = static_cast<double>(app.RoutineCount());
}
BENCHMARK(Invokes)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The console output, then one line a case.
class ShareReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred && run.counters.count("frame_ns"))
                m_runs.push_back(run);
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\n%-10s %8s %11s %10s %10s %8s %9s %9s\n", "case", "objects", "components", "frame us", "p99 us", "ns/comp", "of 16.7ms", "p99");
        for (const auto& run : m_runs) {
            const auto& c = run.counters;
            std::printf("%-10s %8.0f %11.0f %10.1f %10.1f %8.1f %8.2f%% %8.2f%%\n", run.run_name.function_name.c_str(), c.at("objects").value,
                c.at("components").value, c.at("frame_ns").value / 1e3, c.at("p99_ns").value / 1e3, c.at("ns_per_component").value,
                100 * c.at("frame_ns").value / kFrame60, 100 * c.at("p99_ns").value / kFrame60);
        }
    }

private:
    std::vector<Run> m_runs;
};

}

int main(int argc, char** argv)
{
    ShareReporter reporter;
    return benchsupport::Run(argc, argv, reporter);
}
