// One frame of a chat channel's list dragged by a fixed step, with 100,000 lines and with
// 1,000: bubble rows from the chat's row templates (others' lines and the player's own
// pooled apart), each line's height measured once on a hidden row and kept in the line,
// the list moved 30 up or down and one frame run with only that list active; beside it
// the bare toolkit's frame with a scroll view moved the same step and nobody listening.
// The cases run in turns in one benchmark, timed in thread CPU time; after the runs a
// table gives the frame with 100,000 lines against the frame with 1,000 (the goal: within
// 1.1x, the list's work a frame not growing with the lines held) and against the bare frame.
//
// Then a pushed line on the chat dialog's kingdom page holding 1,000, 10,000 and 100,000
// lines, read half-way down (so the page keeps the reader's lines in place and counts the
// new one): the page's own handling of the push, its list included; beside it the bare
// work, a pointer put in front of a deque and a bare scroll view moved by the row's
// height. The table gives the push at 100,000 lines against the push at 1,000 (the goal:
// within 2x, no line but the new one measured or laid out again).
#include "bench/BenchSupport.h"
#include "engine/Application.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "game/social/chat/Chat.h"
#include "game/social/chat/ChatChannelViews.h"
#include "game/social/chat/ChatMessageListItem.h"
#include "game/social/chat/ChatNavigation.h"
#include "game/social/chat/ChatTemplates.h"
#include "game/social/chat/ChatVO.h"
#include "ui/frame/ContentID.h"
#include "ui/list/ZRListView.h"
#include <benchmark/benchmark.h>
#include <any>
#include <array>
#include <deque>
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
    std::vector<std::vector<double>> ns(channels.size() + 1);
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
        state.SetIterationTime(spent * BATCH / 1e9);
    }
    for (const auto& channel : channels)
        if (channel->list->VisibleItems().size() > 12)
            state.SkipWithError("more rows than the clip holds");
    for (size_t c = 0; c < channels.size(); ++c)
        state.counters["lines" + std::to_string(kLoaded[c]) + "_ns"] = Median(ns[c]);
    state.counters["bare_ns"] = Median(ns.back());
    state.SetLabel("ns a frame");
}
BENCHMARK(ChatListDrag)->UseManualTime()->Unit(benchmark::kMicrosecond);

const int kChannel[] = { 1000, 10000, 100000 };

// The chat dialog's kingdom page, filled with the first lines of one long history (their
// heights, measured once, stay in the lines) and read half-way down.
struct ChatPage {
    std::shared_ptr<engine::SceneObject> root;
    std::shared_ptr<ChatView> view;
    std::vector<std::shared_ptr<ZRView::ChatVO>> history;
    int pushed { 0 };

    ChatPage()
    {
        root = engine::SceneObject::Instantiate(*engine::Resources::LoadTemplate("Prefabs/UI/Chat/" + std::string(ContentID::CHAT_NAVIGATION)));
        view = root->GetComponent<ChatNavigation>()->kingdomView.Get();
        for (int i = 0; i < kChannel[std::size(kChannel) - 1]; ++i)
            history.push_back(ChannelList::Line(i));
    }
    ZRListView& List() const { return *view->chat.Get()->listview.Get(); }
    void Fill(int count)
    {
        view->_ChatList.assign(history.begin(), history.begin() + count);
        view->totalCount = view->currentCount = count;
        List().ReloadData();
        List().dragPanel.Get()->MoveRelative({ 0, List().getTotalHeight() / 2 - List().OffsetY(), 0 });
    }
    void Push() { view->AddChatMsg(ChannelList::Line(++pushed)); }
};

// The bare work of a push: the line in front of a deque, the content moved by its row.
struct BarePush {
    Bare scroll;
    std::deque<std::shared_ptr<ZRView::ChatVO>> lines;
    std::shared_ptr<ZRView::ChatVO> line = ChannelList::Line(1);
    void Push()
    {
        lines.push_front(line);
        scroll.sv->MoveRelative({ 0, 75, 0 });
    }
};

void ChatPush(benchmark::State& state)
{
    engine::Application app(engine::Clock::Mode::Manual);
    ChatTemplates::Register();
    ChatPage page;
    BarePush bare;
    app.Step();
    constexpr int PUSHES = 10;
    std::vector<std::vector<double>> ns(std::size(kChannel) + 1);
    for (auto _ : state) {
        double spent = 0;
        for (size_t c = 0; c < std::size(kChannel); ++c) {
            page.Fill(kChannel[c]);
            const double start = Now();
            for (int i = 0; i < PUSHES; ++i)
                page.Push();
            spent += ns[c].emplace_back((Now() - start) / PUSHES);
        }
        const double start = Now();
        for (int i = 0; i < PUSHES; ++i)
            bare.Push();
        spent += ns.back().emplace_back((Now() - start) / PUSHES);
        state.SetIterationTime(spent * PUSHES / 1e9);
    }
    if (page.view->isTop || page.List().VisibleItems().size() > 12)
        state.SkipWithError("the page is not read half-way down");
    for (size_t c = 0; c < std::size(kChannel); ++c)
        state.counters["lines" + std::to_string(kChannel[c]) + "_ns"] = Median(ns[c]);
    state.counters["bare_ns"] = Median(ns.back());
    state.SetLabel("ns a push");
}
BENCHMARK(ChatPush)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(benchsupport::Smoke() ? 1 : 60);

class RatioReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                (run.counters.count("lines10000_ns") ? m_pushes : m_drags).push_back(run);
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\n%-16s %14s %14s %10s %12s\n", "frame", "1,000 lines", "100,000 lines", "ratio", "/ bare");
        for (const auto& run : m_drags) {
            const double few = run.counters.at("lines1000_ns").value, many = run.counters.at("lines100000_ns").value;
            const double bare = run.counters.at("bare_ns").value;
            std::printf("%-16s %12.0fns %12.0fns %9.2fx %11.1fx\n", run.run_name.function_name.c_str(), few, many, many / few, many / bare);
        }
        std::printf("\n%-16s %14s %14s %14s %10s %10s %12s\n", "push", "1,000 lines", "10,000 lines", "100,000 lines", "10k/1k", "100k/1k", "1k / bare");
        for (const auto& run : m_pushes) {
            const double few = run.counters.at("lines1000_ns").value, more = run.counters.at("lines10000_ns").value;
            const double many = run.counters.at("lines100000_ns").value, bare = run.counters.at("bare_ns").value;
            std::printf("%-16s %12.0fns %12.0fns %12.0fns %9.2fx %9.2fx %11.1fx\n", run.run_name.function_name.c_str(), few, more, many, more / few,
                many / few, few / bare);
        }
    }

private:
    std::vector<Run> m_drags;
    std::vector<Run> m_pushes;
};

}

int main(int argc, char** argv)
{
    RatioReporter reporter;
    return benchsupport::Run(argc, argv, reporter);
}
