// One frame of a chat channel's list dragged by a fixed step, with 100,000 lines and with
// 1,000: bubble rows from the chat's row templates (others' lines and the player's own
// pooled apart), each line's height measured once on a hidden row and kept in the line,
// the list moved 30 up or down and one frame run with only that list active; beside it
// the bare toolkit's frame with a scroll view moved the same step and nobody listening.
// Then the reload after a pushed line at 100,000 lines (the line in front, the list laid
// out again), measured and reported with no target. The cases run in turns in one
// benchmark, timed in thread CPU time; after the runs a table gives the frame with 100,000
// lines against the frame with 1,000 (the goal: within 1.1x, the list's work a frame not
// growing with the lines held) and against the bare frame.
#include "bench/BenchSupport.h"
#include "engine/Application.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "game/social/chat/ChatMessageListItem.h"
#include "game/social/chat/ChatTemplates.h"
#include "game/social/chat/ChatVO.h"
#include "ui/list/ZRListView.h"
#include <benchmark/benchmark.h>
#include <any>
#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using benchsupport::Median;
using benchsupport::Now;

constexpr float kStep = 30;
const int kLoaded[] = { 1000, 100000 };
const char* const kTexts[] = {
    "hello kingdom",
    "Anyone selling food? Meet me at 142:362",
    "DVG is recruiting, castle 8 and up, active players only, join us before the next event starts",
    "#012#013",
    "Rally at 20:00, be online",
};

// A channel's list with lines, newest first, scrolled half-way down.
struct ChannelList {
    std::shared_ptr<engine::SceneObject> root = engine::SceneObject::Create("channel");
    std::array<std::shared_ptr<ChatMessageListItem>, 2> rows;
    std::shared_ptr<ChatMessageListItem> measure;
    std::shared_ptr<ZRListView> list;
    ZRView::ChatList lines;
    float direction { 1 };
    int pushed { 0 };

    static std::shared_ptr<ZRView::ChatVO> Line(int i)
    {
        return std::make_shared<ZRView::ChatVO>(1000 + i % 7, "p" + std::to_string(i % 7), kTexts[i % 5], 2, 0, 1'767'000'000 - i, 1, "");
    }
    static int Side(int i) { return i % 4 == 0 ? 1 : 0; }

    explicit ChannelList(int count)
    {
        auto shelf = engine::SceneObject::Create("shelf", root);
        shelf->SetActive(false);
        for (int side : { 0, 1 })
            rows[static_cast<size_t>(side)] = engine::SceneObject::Instantiate(*engine::Resources::LoadTemplate(ChatTemplates::MessageRowPath(side)), shelf)
                                                  ->GetComponent<ChatMessageListItem>();
        measure = rows[0];
        for (int i = 0; i < count; ++i)
            lines.push_back(Line(i));
        list = engine::SceneObject::Create("list", root)->AddComponent<ZRListView>();
        list->numOfRows = [this](ZRListView&) { return static_cast<int>(lines.size()); };
        list->heightForRowAtIndexPath = [this](ZRListView&, int i) { return measure->GetItemHeight(lines[static_cast<size_t>(i)]); };
        list->itemForRowAtIndexPath = [this](ZRListView& l, int i) -> std::shared_ptr<IListItem> {
            const int side = Side(i);
            auto r = l.DequeueReusableItem(std::string(ChatMessageListItem::TYPE_NAME) + std::to_string(side));
            if (!r)
                r = l.CreateNewItem(rows[static_cast<size_t>(side)]);
            if (r)
                r->SetData(std::any(lines[static_cast<size_t>(i)]));
            return r;
        };
        list->ReloadData();
        float offset = 0;
        for (int i = 0; i < count / 2; ++i)
            offset += measure->GetItemHeight(lines[static_cast<size_t>(i)]);
        list->dragPanel.Get()->MoveRelative({ 0, offset, 0 });
    }
    void Drag(engine::Application& app)
    {
        list->dragPanel.Get()->MoveRelative({ 0, kStep * direction, 0 });
        direction = -direction;
        app.Step();
    }
    // A pushed line goes in front and the list is laid out again, as a channel view does.
    void Push()
    {
        lines.insert(lines.begin(), Line(++pushed));
        list->ReloadData();
    }
};

// The bare toolkit: the same step of a scroll view's content and one frame, nobody listening.
struct Bare {
    std::shared_ptr<engine::SceneObject> root = engine::SceneObject::Create("scrollView");
    std::shared_ptr<engine::UIScrollView> sv;
    float direction { 1 };
    Bare()
    {
        auto panel = root->AddComponent<engine::UIPanel>();
        panel->SetClipping(engine::UIPanel::Clipping::SoftClip);
        sv = root->AddComponent<engine::UIScrollView>();
        sv->SetMovement(engine::UIScrollView::Movement::Vertical);
        sv->SetCustomBounds(engine::Bounds({ 400, -kLoaded[1] * 50.f, 0 }, { 800, kLoaded[1] * 100.f, 0 }));
    }
    void Drag(engine::Application& app)
    {
        sv->MoveRelative({ 0, kStep * direction, 0 });
        direction = -direction;
        app.Step();
    }
};

void ChatListDrag(benchmark::State& state)
{
    engine::Application app(engine::Clock::Mode::Manual);
    ChatTemplates::Register();
    std::vector<std::unique_ptr<ChannelList>> channels;
    for (int count : kLoaded)
        channels.push_back(std::make_unique<ChannelList>(count));
    Bare bare;
    app.Step();
    constexpr int BATCH = 20;
    constexpr int PUSHES = 2;
    std::vector<std::vector<double>> ns(channels.size() + 1);
    std::vector<double> pushNs;
    const auto only = [&](const std::shared_ptr<engine::SceneObject>& shown) {
        for (const auto& channel : channels)
            channel->root->SetActive(channel->root == shown);
        bare.root->SetActive(bare.root == shown);
        app.Step();
    };
    for (auto _ : state) {
        double spent = 0;
        for (size_t c = 0; c < channels.size(); ++c) {
            // Only the list measured is in the running scene.
            only(channels[c]->root);
            const double start = Now();
            for (int i = 0; i < BATCH; ++i)
                channels[c]->Drag(app);
            spent += ns[c].emplace_back((Now() - start) / BATCH);
        }
        only(bare.root);
        double start = Now();
        for (int i = 0; i < BATCH; ++i)
            bare.Drag(app);
        spent += ns.back().emplace_back((Now() - start) / BATCH);
        only(channels.back()->root);
        start = Now();
        for (int i = 0; i < PUSHES; ++i)
            channels.back()->Push();
        spent += pushNs.emplace_back((Now() - start) / PUSHES);
        state.SetIterationTime(spent * BATCH / 1e9);
    }
    for (const auto& channel : channels)
        if (channel->list->VisibleItems().size() > 12)
            state.SkipWithError("more rows than the clip holds");
    for (size_t c = 0; c < channels.size(); ++c)
        state.counters["lines" + std::to_string(kLoaded[c]) + "_ns"] = Median(ns[c]);
    state.counters["bare_ns"] = Median(ns.back());
    state.counters["push_reload_ns"] = Median(pushNs);
    state.SetLabel("ns a frame");
}
BENCHMARK(ChatListDrag)->UseManualTime()->Unit(benchmark::kMicrosecond);

class RatioReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred && run.counters.count("lines1000_ns"))
                m_runs.push_back(run);
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\n%-16s %14s %14s %10s %12s %18s\n", "case", "1,000 lines", "100,000 lines", "ratio", "/ bare", "push at 100,000");
        for (const auto& run : m_runs) {
            const double few = run.counters.at("lines1000_ns").value, many = run.counters.at("lines100000_ns").value;
            const double bare = run.counters.at("bare_ns").value, push = run.counters.at("push_reload_ns").value;
            std::printf("%-16s %12.0fns %12.0fns %9.2fx %11.1fx %16.0fns\n", run.run_name.function_name.c_str(), few, many, many / few, many / bare, push);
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
