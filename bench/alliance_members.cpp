// The alliance member list at a live kingdom's size: opening it (the page from its template,
// every rank open, as the support modes show it, filled from a decoded reply) and one frame
// with it open and scrolled a step, with 5,000 members and with 50. The two sizes run in turns
// in one benchmark, timed in thread CPU time; after the runs a table gives 5,000 against 50
// (the goals: opening within 3x, a frame within 1.2x) and the rows each page made.
#include "bench/BenchSupport.h"
#include "engine/Application.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/ui/UIScrollView.h"
#include "game/alliance/AllianceMembersTemplates.h"
#include "game/alliance/AllianceMembersView.h"
#include "ui/frame/FrameTemplates.h"
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using benchsupport::Median;
using benchsupport::Now;

constexpr float kStep = 30;
// The counter names are built from these sizes, and RatioReporter looks up "open50_ns",
// "open5000_ns" and the like by fixed text, so a change here needs one there.
const int kMembers[] = { 50, 5000 };

// Builds the same list on each call, so runs can be compared. Power falls by 7 a member and stays
// positive at the larger size: the last of 5,000 has 1,000,000 - 4,999 * 7 = 965,007.
std::vector<ZRServer::AllianceMemberVO> Reply(int members)
{
    std::vector<ZRServer::AllianceMemberVO> list(static_cast<size_t>(members));
    for (int i = 0; i < members; ++i) {
        auto& m = list[static_cast<size_t>(i)];
        m.id = 10000 + i;
        m.name = "Member" + std::to_string(i);
        m.avatar = 1;
        m.power = 1'000'000 - i * 7;
        m.alliance_id = 77;
        // A leader, a few officers, most in the lower ranks.
        m.alliance_pos = i == 0 ? 5 : i < 5 ? 4 : i % 3 + 1;
        m.last_update = 1'767'000'000 - i;
    }
    return list;
}

// Counts the rows that exist in the ranks, which need not equal the members in the reply.
size_t Rows(const AllianceMembersView& view)
{
    size_t rows = 0;
    for (const auto& w : view.ranks)
        if (auto rank = w.Get())
            rows += rank->rows.size();
    return rows;
}

// One opened member list. The constructor does the whole opening, so timing it together with the
// first step after it gives the opening time.
struct Page {
    std::shared_ptr<engine::SceneObject> root;
    std::shared_ptr<AllianceMembersView> view;
    float direction { 1 };

    Page(const std::shared_ptr<engine::Template>& tmpl, const std::vector<ZRServer::AllianceMemberVO>& reply)
    {
        root = engine::SceneObject::Instantiate(*tmpl);
        view = root->GetComponent<AllianceMembersView>();
        view->Setup(AllianceMembersView::TYPE_RES_SUPPORT, nullptr);
        view->expandTitle();
        // The same alliance id that Reply writes into each member.
        view->SetMemberList(reply, 77);
    }
    void Frame(engine::Application& app)
    {
        // The direction turns after each frame, so an even number of frames moves the list as far
        // back as forth, and it stays near its start.
        view->scrollView.Get()->MoveRelative({ 0, kStep * direction, 0 });
        direction = -direction;
        app.Step();
    }
};

void MemberList(benchmark::State& state)
{
    engine::Application app(engine::Clock::Mode::Manual);
    AllianceMembersTemplates::Register();
    // Loaded once before the loop, so the times cover building a page from the template but not
    // loading the template.
    auto tmpl = engine::Resources::LoadTemplate(FrameTemplates::ContentPath(AllianceMembersView::CONTENT_ID));
    if (!tmpl) {
        state.SkipWithError("no member list template");
        return;
    }
    std::vector<std::vector<ZRServer::AllianceMemberVO>> replies;
    for (int members : kMembers)
        replies.push_back(Reply(members));
    constexpr int FRAMES = 20;
    std::vector<std::vector<double>> open(replies.size()), frame(replies.size());
    std::vector<size_t> rows(replies.size());
    // Both sizes are timed within each iteration, so a slow spell of the machine tends to fall on
    // both and disturbs their ratio less.
    for (auto _ : state) {
        double spent = 0;
        for (size_t r = 0; r < replies.size(); ++r) {
            double start = Now();
            auto page = std::make_unique<Page>(tmpl, replies[r]);
            app.Step();
            // emplace_back returns the stored sample, which is added to the iteration's total in
            // the same step.
            spent += open[r].emplace_back(Now() - start);
            start = Now();
            for (int i = 0; i < FRAMES; ++i)
                page->Frame(app);
            // Stored per frame but added to the total as the whole batch: 20 frames taking
            // 4,000,000 ns store 200,000 and add 4,000,000.
            spent += frame[r].emplace_back((Now() - start) / FRAMES) * FRAMES;
            // Counting and destroying happen after the clock was read, so neither is timed. The
            // page goes before the next is built, so no measured frame carries two lists.
            rows[r] = Rows(*page->view);
            engine::SceneObject::DestroyImmediate(page->root);
        }
        // The library takes manual time in seconds, while Now gives nanoseconds.
        state.SetIterationTime(spent / 1e9);
    }
    for (size_t r = 0; r < replies.size(); ++r) {
        const std::string size = std::to_string(kMembers[r]);
        // A median keeps a single slow sample from moving the result.
        state.counters["open" + size + "_ns"] = Median(open[r]);
        state.counters["frame" + size + "_ns"] = Median(frame[r]);
        state.counters["rows" + size] = static_cast<double>(rows[r]);
    }
}
BENCHMARK(MemberList)->UseManualTime()->Unit(benchmark::kMillisecond);

class RatioReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        // Aggregates and failed runs are left out. A run that stopped for want of the template has
        // no counters, and Finalize reads them with at(), which throws on a missing name.
        for (const auto& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred && run.counters.count("open50_ns"))
                m_runs.push_back(run);
    }
    void Finalize() override
    {
        // The library's own output is finished first, so the table stands below it.
        ConsoleReporter::Finalize();
        std::printf("\n%-8s %14s %14s %10s %8s\n", "what", "50 members", "5,000 members", "ratio", "goal");
        for (const auto& run : m_runs) {
            for (const char* what : { "open", "frame" }) {
                const double few = run.counters.at(std::string(what) + "50_ns").value, many = run.counters.at(std::string(what) + "5000_ns").value;
                std::printf("%-8s %12.0fns %12.0fns %9.2fx %7.1fx\n", what, few, many, many / few, std::string(what) == "open" ? 3.0 : 1.2);
            }
            std::printf("%-8s %14.0f %14.0f\n", "rows", run.counters.at("rows50").value, run.counters.at("rows5000").value);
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
