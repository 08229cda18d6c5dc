#include "engine/Application.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "ui/list/ViewListItem.h"
#include "ui/list/ZRListView.h"
#include <benchmark/benchmark.h>

using namespace engine;

namespace {
constexpr int kRows = 10000;
constexpr float kStep = 30;

// A vertical list of 10,000 rows of 100 in a 400-high clip, fed by the usual host pattern,
// scrolled to the row given as the benchmark's argument.
struct Host {
    Application app { Clock::Mode::Manual };
    std::shared_ptr<SceneObject> root = SceneObject::Create("root");
    std::shared_ptr<ViewListItem> row;
    std::shared_ptr<ZRListView> list;

    explicit Host(bool heightCallback)
    {
        auto shelf = SceneObject::Create("shelf", root);
        shelf->SetActive(false);
        row = SceneObject::Create("row", shelf)->AddComponent<ViewListItem>();
        list = SceneObject::Create("list", root)->AddComponent<ZRListView>();
        list->numOfRows = [](ZRListView&) { return kRows; };
        if (heightCallback)
            list->heightForRowAtIndexPath = [](ZRListView&, int) { return 100.f; };
        list->itemForRowAtIndexPath = [this](ZRListView& l, int i) -> std::shared_ptr<IListItem> {
            auto r = l.DequeueReusableItem(std::string(ViewListItem::TYPE_NAME));
            if (!r)
                r = l.CreateNewItem(row);
            r->SetData(i);
            return r;
        };
        list->ReloadData();
    }
    void ScrollTo(int startRow) { list->dragPanel.Get()->MoveRelative({ 0, static_cast<float>(startRow) * 100, 0 }); }
};

// One move of the content: rows scroll in and out, and with a height callback the start
// index is found by summing heights from row 0. Moves alternate up and down by 30.
void ScrollMove(benchmark::State& state, bool heightCallback)
{
    Host host(heightCallback);
    host.ScrollTo(static_cast<int>(state.range(0)));
    auto sv = host.list->dragPanel.Get();
    float direction = 1;
    for (auto _ : state) {
        sv->MoveRelative({ 0, kStep * direction, 0 });
        direction = -direction;
    }
    state.SetLabel("per move");
    if (host.list->VisibleItems().size() > 6)
        state.SkipWithError("more rows than the clip holds");
}

void BM_ListMoveHeightCallback(benchmark::State& state) { ScrollMove(state, true); }
void BM_ListMoveUniformRows(benchmark::State& state) { ScrollMove(state, false); }
BENCHMARK(BM_ListMoveHeightCallback)->Arg(0)->Arg(5000)->Arg(9990);
BENCHMARK(BM_ListMoveUniformRows)->Arg(0)->Arg(5000)->Arg(9990);

// The bare toolkit: the same move of a scroll view's content with nobody listening.
void BM_BareScrollViewMove(benchmark::State& state)
{
    Application app(Clock::Mode::Manual);
    auto o = SceneObject::Create("scrollView");
    auto panel = o->AddComponent<UIPanel>();
    panel->SetClipping(UIPanel::Clipping::SoftClip);
    auto sv = o->AddComponent<UIScrollView>();
    sv->SetMovement(UIScrollView::Movement::Vertical);
    sv->SetCustomBounds(Bounds({ 400, -kRows * 50.f, 0 }, { 800, kRows * 100.f, 0 }));
    float direction = 1;
    for (auto _ : state) {
        sv->MoveRelative({ 0, kStep * direction, 0 });
        direction = -direction;
    }
    state.SetLabel("per move");
}
BENCHMARK(BM_BareScrollViewMove);
}
