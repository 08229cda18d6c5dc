/*
 * Times one application frame while 10,000 position tweens run, once through Tweens::LocalMove and
 * once through TweenPosition components. Both benchmarks fix the frame length at 1/30 s, create
 * the objects, take one untimed step and then time Step() alone. Each checks afterwards that its
 * tweens still run, so that idle frames are not reported as a result.
 */
#include "engine/Application.h"
#include "engine/SceneObject.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/Tweens.h"
#include <benchmark/benchmark.h>

using namespace engine;

namespace {
constexpr int kTweens = 10000;

// One frame with 10,000 tweens of the tween library moving objects, forever looping.
void BM_LibraryTweensFrame(benchmark::State& state)
{
    Application app(Clock::Mode::Manual);
    app.GetClock().SetFrameLength(1.0 / 30);
    std::vector<std::shared_ptr<SceneObject>> objects;
    objects.reserve(kTweens);
    for (int i = 0; i < kTweens; ++i) {
        objects.push_back(SceneObject::Create("o" + std::to_string(i)));
        // A leg of 2 s at 1/30 s a frame lasts about 60 frames, then reverses.
        Tweens::LocalMove(objects.back(), { 100, static_cast<float>(i), 0 }, 2)->SetEase(Ease::InOutCirc).SetLoops(-1, LoopType::Yoyo);
    }
    app.Step();
    for (auto _ : state)
        app.Step();
    state.SetItemsProcessed(state.iterations() * kTweens);
    // Needs the exact count, so a surplus tween in the shared manager fails it too.
    if (TweenManager::Instance().PlayingCount() != kTweens)
        state.SkipWithError("tweens stopped");
}
BENCHMARK(BM_LibraryTweensFrame)->Unit(benchmark::kMillisecond);

// The same with the widget toolkit's tween components, updated with the frame's components.
void BM_ToolkitTweensFrame(benchmark::State& state)
{
    Application app(Clock::Mode::Manual);
    app.GetClock().SetFrameLength(1.0 / 30);
    std::vector<std::shared_ptr<SceneObject>> objects;
    objects.reserve(kTweens);
    for (int i = 0; i < kTweens; ++i) {
        objects.push_back(SceneObject::Create("o" + std::to_string(i)));
        auto t = objects.back()->AddComponent<TweenPosition>();
        t->To = { 100, static_cast<float>(i), 0 };
        t->Duration = 2;
        t->TweenStyle = UITweener::Style::PingPong;
    }
    app.Step();
    for (auto _ : state)
        app.Step();
    state.SetItemsProcessed(state.iterations() * kTweens);
    // Asks each component in turn; one stopped tween is enough to reject the run.
    for (auto& o : objects)
        if (!o->GetComponent<TweenPosition>()->IsRunning()) {
            state.SkipWithError("tweens stopped");
            break;
        }
}
BENCHMARK(BM_ToolkitTweensFrame)->Unit(benchmark::kMillisecond);
}
