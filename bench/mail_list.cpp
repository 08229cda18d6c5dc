// One frame of the mailbox list dragged by a fixed step, with 100,000 loaded rows and with
// 1,000: the mailbox page from its template, rows in memory, the list moved 30 up or down
// and one frame run with only that mailbox active. The two run in turns in one benchmark, timed in thread CPU time;
// after the runs a table gives the frame with 100,000 rows against the frame with 1,000
// (the goal: within 1.1x, the list's work a frame not growing with the rows loaded).
#include "bench/BenchSupport.h"
#include "engine/Application.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/ui/UIScrollView.h"
#include "game/social/mail/MailTemplates.h"
#include "game/social/mail/MessageContentFactory.h"
#include "game/social/mail/MessageList.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/list/ZRListView.h"
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using benchsupport::Median;
using benchsupport::Now;

constexpr float kStep = 30;
const int kLoaded[] = { 1000, 100000 };

// The mailbox page with rows loaded, scrolled half-way down.
struct Mailbox {
    std::shared_ptr<engine::SceneObject> root;
    std::shared_ptr<MessageList> page;
    float direction { 1 };

    explicit Mailbox(int rows)
    {
        root = engine::SceneObject::Instantiate(*engine::Resources::LoadTemplate(FrameTemplates::ContentPath(ContentID::MESSAGE_LIST)));
        page = root->GetComponent<MessageList>();
        for (int i = 0; i < rows; ++i) {
            auto mail = MessageContentFactory::Create(0);
            mail->id = rows - i;
            mail->created_at = 1'767'000'000 - i;
            auto row = std::make_shared<ZRClient::MessageSummaryVO>();
            row->SetContent({ mail });
            page->messageList.push_back(row);
        }
        page->totalCount = rows;
        auto& list = *page->listView.Get();
        list.ReloadData();
        list.dragPanel.Get()->MoveRelative({ 0, MessageList::ROW_HEIGHT * static_cast<float>(rows / 2), 0 });
    }
    void Drag(engine::Application& app)
    {
        page->listView.Get()->dragPanel.Get()->MoveRelative({ 0, kStep * direction, 0 });
        direction = -direction;
        app.Step();
    }
};

void MailListDrag(benchmark::State& state)
{
    engine::Application app(engine::Clock::Mode::Manual);
    MailTemplates::Register();
    std::vector<std::unique_ptr<Mailbox>> boxes;
    for (int rows : kLoaded)
        boxes.push_back(std::make_unique<Mailbox>(rows));
    app.Step();
    constexpr int BATCH = 20;
    std::vector<std::vector<double>> ns(boxes.size());
    for (auto _ : state) {
        double spent = 0;
        for (size_t b = 0; b < boxes.size(); ++b) {
            // Only the mailbox measured is in the running scene.
            for (size_t other = 0; other < boxes.size(); ++other)
                boxes[other]->root->SetActive(other == b);
            app.Step();
            const double start = Now();
            for (int i = 0; i < BATCH; ++i)
                boxes[b]->Drag(app);
            spent += ns[b].emplace_back((Now() - start) / BATCH);
        }
        state.SetIterationTime(spent * BATCH / 1e9);
    }
    for (const auto& box : boxes)
        if (box->page->listView.Get()->VisibleItems().size() > 12)
            state.SkipWithError("more rows than the clip holds");
    for (size_t b = 0; b < boxes.size(); ++b)
        state.counters["rows" + std::to_string(kLoaded[b]) + "_ns"] = Median(ns[b]);
    state.SetLabel("ns a frame");
}
BENCHMARK(MailListDrag)->UseManualTime()->Unit(benchmark::kMicrosecond);

class RatioReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred && run.counters.count("rows1000_ns"))
                m_runs.push_back(run);
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\n%-16s %14s %14s %10s\n", "case", "1,000 rows", "100,000 rows", "ratio");
        for (const auto& run : m_runs) {
            const double few = run.counters.at("rows1000_ns").value, many = run.counters.at("rows100000_ns").value;
            std::printf("%-16s %12.0fns %12.0fns %9.2fx\n", run.run_name.function_name.c_str(), few, many, many / few);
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
