// One move of a virtualised list's content, rows scrolling in and out, in a list of
// 100,000 rows of 400-high clip fed by the usual host pattern: with a height callback
// (rows of 60 to 139) and with uniform rows of 100, scrolled to rows 0, 9,990 and 99,990
// beforehand; beside it the bare toolkit's move of a scroll view's content with nobody
// listening. Moves go 20 steps of 30 down and as many back up, so that at every start rows
// cross both edges alike (a move to and fro on one spot recycled a row each time at one
// start and none at another). The cases run in turns in one benchmark, timed in thread
// CPU time; after the runs a table gives each position's move against the move at row 0
// (the goal: within 2x) and against the bare move.
#include "engine/Application.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "ui/list/ViewListItem.h"
#include "ui/list/ZRListView.h"
#include "bench/BenchSupport.h"
#include <benchmark/benchmark.h>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {
using benchsupport::Median;
using benchsupport::Now;

constexpr int kRows = 100000;
constexpr float kStep = 30;
constexpr int kSteps = 20;
const int kStarts[] = { 0, 9990, 99990 };

float Height(int i) { return 60.f + static_cast<float>(i * 37 % 80); }

// The moves of a walk: kSteps of kStep one way, then as many back.
struct Walk {
    float direction { 1 };
    int steps { 0 };
    engine::Vector3 Next()
    {
        const engine::Vector3 move { 0, kStep * direction, 0 };
        if (++steps == kSteps) {
            steps = 0;
            direction = -direction;
        }
        return move;
    }
};

// A vertical list fed by the usual host pattern, scrolled to a start row.
struct Host {
    std::shared_ptr<SceneObject> root = SceneObject::Create("root");
    std::shared_ptr<ViewListItem> row;
    std::shared_ptr<ZRListView> list;
    Walk walk;

    Host(bool heightCallback, int startRow)
    {
        auto shelf = SceneObject::Create("shelf", root);
        shelf->SetActive(false);
        row = SceneObject::Create("row", shelf)->AddComponent<ViewListItem>();
        list = SceneObject::Create("list", root)->AddComponent<ZRListView>();
        list->numOfRows = [](ZRListView&) { return kRows; };
        if (heightCallback)
            list->heightForRowAtIndexPath = [](ZRListView&, int i) { return Height(i); };
        list->itemForRowAtIndexPath = [this](ZRListView& l, int i) -> std::shared_ptr<IListItem> {
            auto r = l.DequeueReusableItem(std::string(ViewListItem::TYPE_NAME));
            if (!r)
                r = l.CreateNewItem(row);
            r->SetData(i);
            return r;
        };
        list->ReloadData();
        float offset = 0;
        for (int i = 0; i < startRow; ++i)
            offset += heightCallback ? Height(i) : 100.f;
        list->dragPanel.Get()->MoveRelative({ 0, offset, 0 });
    }
    void Move() { list->dragPanel.Get()->MoveRelative(walk.Next()); }
};

// The bare toolkit: the same move of a scroll view's content with nobody listening.
struct Bare {
    std::shared_ptr<SceneObject> o = SceneObject::Create("scrollView");
    std::shared_ptr<UIScrollView> sv;
    Walk walk;
    Bare()
    {
        auto panel = o->AddComponent<UIPanel>();
        panel->SetClipping(UIPanel::Clipping::SoftClip);
        sv = o->AddComponent<UIScrollView>();
        sv->SetMovement(UIScrollView::Movement::Vertical);
        sv->SetCustomBounds(Bounds({ 400, -kRows * 50.f, 0 }, { 800, kRows * 100.f, 0 }));
    }
    void Move() { sv->MoveRelative(walk.Next()); }
};

// Batches of moves at each start row and of the bare move in turns; each is the median
// of its batches, ns a move.
void ListMove(benchmark::State& state, bool heightCallback)
{
    Application app(Clock::Mode::Manual);
    std::vector<std::unique_ptr<Host>> hosts;
    for (int start : kStarts)
        hosts.push_back(std::make_unique<Host>(heightCallback, start));
    Bare bare;
    constexpr int BATCH = 50;
    std::vector<std::vector<double>> ns(hosts.size() + 1);
    auto batch = [&](auto& subject) {
        const double start = Now();
        for (int i = 0; i < BATCH; ++i)
            subject.Move();
        return (Now() - start) / BATCH;
    };
    for (auto _ : state) {
        double spent = 0;
        for (size_t h = 0; h < hosts.size(); ++h)
            spent += (ns[h].emplace_back(batch(*hosts[h])));
        spent += ns.back().emplace_back(batch(bare));
        state.SetIterationTime(spent * BATCH / 1e9);
    }
    for (const auto& host : hosts)
        if (host->list->VisibleItems().size() > 8)
            state.SkipWithError("more rows than the clip holds");
    for (size_t h = 0; h < hosts.size(); ++h)
        state.counters["row" + std::to_string(kStarts[h]) + "_ns"] = Median(ns[h]);
    state.counters["bare_ns"] = Median(ns.back());
    state.SetLabel("ns a move");
}

void ListMoveHeightCallback(benchmark::State& state) { ListMove(state, true); }
void ListMoveUniformRows(benchmark::State& state) { ListMove(state, false); }
BENCHMARK(ListMoveHeightCallback)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(ListMoveUniformRows)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The console output, then one line a case and start row: the move, against row 0 and
// against the bare move.
class RatioReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred && run.counters.count("bare_ns"))
                m_runs.push_back(run);
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\n%-24s %8s %12s %12s %12s\n", "case", "row", "ns a move", "/ row 0", "/ bare");
        for (const auto& run : m_runs) {
            const double first = run.counters.at("row0_ns").value, bare = run.counters.at("bare_ns").value;
            for (int start : kStarts) {
                const double at = run.counters.at("row" + std::to_string(start) + "_ns").value;
                std::printf("%-24s %8d %12.0f %11.2fx %11.1fx\n", run.run_name.function_name.c_str(), start, at, at / first, at / bare);
            }
        }
    }

private:
    std::vector<Run> m_runs;
};

}

int main(int argc, char** argv)
{
    RatioReporter reporter;
    return benchsupport::Run(argc, argv, reporter);
}
