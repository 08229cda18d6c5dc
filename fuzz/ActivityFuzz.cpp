// A reply body of the events, read as the list, a page and a log, each seeded by the
// event model; then every derived value of the records it made is read: the parsed
// reward and range texts, the rank rows, the demand texts and the log rows.
#include "fuzz/FuzzTarget.h"
#include "content/GDSManager.h"
#include "content/tables/GDS.h"
#include "core/json/Json.h"
#include "core/mvc/Facade.h"
#include "core/mvc/Mediator.h"
#include "core/time/Settings.h"
#include "game/events/activity/ActivityNotification.h"
#include "game/events/activity/ActivityProxy.h"
#include "game/property/ResearchProxy.h"
#include "net/records/ActivityRecords.h"
#include <boost/json/parse.hpp>
#include <memory>

namespace {

// Reads every derived value of the logs the model sends.
class Logs final : public ZR::MVC::Mediator {
public:
    Logs() : Mediator("ActivityFuzzLogs") { }
    // One handler serves both log notifications, so the payment log and the lord log must pass the
    // same checks.
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        auto read = [](const ZR::MVC::NotificationPtr& n) {
            auto note = std::dynamic_pointer_cast<ActivityNotification>(n);
            fuzz::Check(note && note->log, "a log notification carries its logs");
            for (auto& run : note->log->list) {
                (void)run.StartTime();
                (void)run.EndTime();
                // The size is taken before the call, so a list that grows here fails the check:
                // the rank rows must already be in when a log is sent.
                const size_t rows = run.list.size();
                run.insertAllRankData();
                fuzz::Check(run.list.size() == rows, "the rank rows are added once");
                for (const auto& row : run.list) {
                    (void)row.title_name();
                    fuzz::Check(row.rewards().size() == 1, "a row has one reward view");
                }
            }
        };
        return { { ActivityNotification::GET_PAYMENT_ACTIVITY_LOG, read }, { ActivityNotification::GET_PAYMENT_ACTIVITY_LORD_LOG, read } };
    }
};

// Builds what the model runs on: two one-row tables, the proxies and the listener. The listener
// has to be registered before an input is seeded, or the log checks would miss its notifications.
void MakeWorld()
{
    auto& facade = ZR::MVC::Facade::Instance();
    auto gds = std::make_shared<GDSManager>();
    gds->SetGDSText(GDS::GDS_buildings, "ID,TYPE,LOCATION,ORDER,MAX_AMOUNT,MAX_LEVEL\n1,Castle,0,1,1,25\n");
    gds->SetGDSText(GDS::GDS_research, "ID,TYPE,NAME,MAX_LEVEL\n1001,1,research.1001,5\n");
    facade.RegisterProxy(gds);
    facade.RegisterProxy(std::make_shared<ResearchProxy>());
    facade.RegisterProxy(std::make_shared<ActivityProxy>());
    facade.RegisterMediator(std::make_shared<Logs>());
    // The server time starts from a constant and not from the day of the run, so a replayed input
    // starts at the same time.
    Settings::SetServerTime(1'767'000'000);
}

// Each call fills a new record through a new context, so nothing carries over between the three
// readings of one body. The context is not looked at afterwards.
template <typename T>
T ReadAs(const boost::json::value& body)
{
    T record;
    ZR::Json::ReadContext ctx;
    ZR::Json::Read(body, record, ctx);
    return record;
}

void ReadPage(ZRView::Activity_PaymentDataVO& page)
{
    (void)page.phase();
    (void)page.left_time();
    // Held by reference on purpose: the check below compares addresses, so a second call must
    // return the same list object and not an equal copy.
    const auto& stages = page.rewardGDSList();
    fuzz::Check(stages.size() == page.reward_content.size(), "one stage entry a text");
    fuzz::Check(&page.rewardGDSList() == &stages, "the parsed list is kept");
    // The flag selects which reward texts become rows, so the page is taken by non-const
    // reference. With three texts in event_group_reward_content, the lord pass must give three
    // rows. The flag is left true afterwards.
    for (bool lord : { false, true }) {
        page.isShowLordReward = lord;
        const auto rows = page.order_view_rewards();
        fuzz::Check(rows.size() == (lord ? page.event_group_reward_content : page.order_reward_content).size(), "one row a reward text");
        for (const auto& row : rows)
            (void)row.number();
    }
    for (const auto& demand : page.demande)
        (void)demand.desc();
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The static runs MakeWorld once per process, on the first input. Nothing here resets the
    // proxies, so the model may still hold state from earlier inputs.
    static const bool world = (MakeWorld(), true);
    (void)world;
    boost::json::error_code ec;
    const auto body = boost::json::parse(fuzz::Text(data, size), ec);
    if (ec)
        return 0;
    auto model = ActivityProxy::Instance();
    if (const auto list = model->SeedActivity(ReadAs<ZRServer::ActivityListServerVO>(body).list)) {
        for (const auto& event : *list) {
            (void)event->isSettlement();
            (void)event->total_point();
            (void)event->activity_title();
        }
        // Having no top-up event is allowed; only a pick of the wrong kind fails.
        fuzz::Check(!model->topupActivity || model->topupActivity->isTopUp(), "the top-up pick is the top-up event");
    }
    // The same body is read again as a page, whatever it was as a list. Seeding must give a page
    // with its info for any JSON that parses, and the check comes before the page is dereferenced.
    const auto page = model->SeedPaymentData(ReadAs<ZRServer::Activity_PaymentDataServerVO>(body));
    fuzz::Check(page && page->info, "a page holds an event");
    ReadPage(*page);
    // The result is checked in Logs, through the notifications. The last two arguments are the
    // same for every input, so only this combination is run.
    model->SeedActivityPaymentLog(ReadAs<ZRServer::Activity_PaymentListLogVO>(body).list, 2, false);
    return 0;
}
