// Cost of one frame of the loop with a busy scene: 1,000 updating components,
// 1,000 pending deferred calls and 100 routines waiting a frame at a time.
#include "engine/Application.h"
#include "engine/SceneObject.h"
#include <benchmark/benchmark.h>

namespace {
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

void BM_Frame(benchmark::State& state)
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
    for (auto _ : state)
        app.Step();
    state.counters["components"] = 1000;
    state.counters["invokes"] = static_cast<double>(app.PendingInvokeCount());
    state.counters["routines"] = static_cast<double>(app.RoutineCount());
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);
}
