// One frame of a private conversation's bubble list dragged by a fixed step, with 100,000
// loaded mails and with 1,000: the conversation from its template, mails in memory (every
// third the player's own, so both row pools work), the list moved 30 up or down and one
// frame run with only that conversation active. The two run in turns in one benchmark,
// timed in thread CPU time; after the runs a table gives the frame with 100,000 mails
// against the frame with 1,000 (the goal: within 1.1x, the list's work a frame not
// growing with the mails loaded, their heights measured once and kept in the mails).
#include "bench/BenchSupport.h"
#include "core/mvc/Facade.h"
#include "engine/Application.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/ui/UIScrollView.h"
#include "game/player/PlayerProxy.h"
#include "game/social/mail/MessageContentFactory.h"
#include "game/social/mail/MessageContentType.h"
#include "game/social/mail/MessageList.h"
#include "game/social/mail/MessageSummaryVO.h"
#include "game/social/mail/PrivateTemplate.h"
#include "game/social/mail/PrivateTemplates.h"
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
constexpr int64_t kConversation = 10000001003;
const int kLoaded[] = { 1000, 100000 };

struct Conversation {
    std::shared_ptr<engine::SceneObject> root;
    std::shared_ptr<PrivateTemplate> view;
    float direction { 1 };

    explicit Conversation(int mails)
    {
        root = engine::SceneObject::Instantiate(*engine::Resources::LoadTemplate(std::string(MessageList::TEMPLATE_ROOT) + "PrivateTemplate"));
        view = root->GetComponent<PrivateTemplate>();
        std::vector<ZRClient::MessageContentPtr> list;
        for (int i = 0; i < mails; ++i) {
            // A conversation stores its mails under its relation id, with the private record.
            auto mail = MessageContentFactory::Create(MessageContentType::ContentKind(kConversation));
            mail->id = mails - i;
            mail->type = kConversation;
            mail->created_at = 1'767'000'000 - i;
            const bool own = i % 3 == 0;
            mail->from_id = own ? 1001 : 1003;
            mail->to_id = own ? 1003 : 1001;
            mail->content("a line of the conversation, number " + std::to_string(i) + (i % 5 == 0 ? " and a longer tail that wraps onto a second line" : ""));
            list.push_back(mail);
        }
        auto summary = std::make_shared<ZRClient::MessageSummaryVO>();
        summary->SetContent(std::move(list));
        view->Show(summary);
        view->listView.Get()->dragPanel.Get()->MoveRelative({ 0, 100.f * static_cast<float>(mails / 2), 0 });
    }
    void Drag(engine::Application& app)
    {
        view->listView.Get()->dragPanel.Get()->MoveRelative({ 0, kStep * direction, 0 });
        direction = -direction;
        app.Step();
    }
};

void ConversationListDrag(benchmark::State& state)
{
    engine::Application app(engine::Clock::Mode::Manual);
    auto player = std::make_shared<PlayerProxy>();
    ZR::MVC::Facade::Instance().RegisterProxy(player);
    player->playerVO->id = 1001;
    PrivateTemplates::Register();
    std::vector<std::unique_ptr<Conversation>> talks;
    for (int mails : kLoaded)
        talks.push_back(std::make_unique<Conversation>(mails));
    app.Step();
    constexpr int BATCH = 20;
    std::vector<std::vector<double>> ns(talks.size());
    for (auto _ : state) {
        double spent = 0;
        for (size_t t = 0; t < talks.size(); ++t) {
            // Only the conversation measured is in the running scene.
            for (size_t other = 0; other < talks.size(); ++other)
                talks[other]->root->SetActive(other == t);
            app.Step();
            const double start = Now();
            for (int i = 0; i < BATCH; ++i)
                talks[t]->Drag(app);
            spent += ns[t].emplace_back((Now() - start) / BATCH);
        }
        state.SetIterationTime(spent * BATCH / 1e9);
    }
    for (const auto& talk : talks)
        if (talk->view->listView.Get()->VisibleItems().size() > 12)
            state.SkipWithError("more rows than the clip holds");
    for (size_t t = 0; t < talks.size(); ++t)
        state.counters["mails" + std::to_string(kLoaded[t]) + "_ns"] = Median(ns[t]);
    state.SetLabel("ns a frame");
    ZR::MVC::Facade::Instance().RemoveProxy(PlayerProxy::NAME);
}
BENCHMARK(ConversationListDrag)->UseManualTime()->Unit(benchmark::kMicrosecond);

class RatioReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred && run.counters.count("mails1000_ns"))
                m_runs.push_back(run);
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\n%-22s %14s %16s %10s\n", "case", "1,000 mails", "100,000 mails", "ratio");
        for (const auto& run : m_runs) {
            const double few = run.counters.at("mails1000_ns").value, many = run.counters.at("mails100000_ns").value;
            std::printf("%-22s %12.0fns %14.0fns %9.2fx\n", run.run_name.function_name.c_str(), few, many, many / few);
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
