// The activity and view-point requests through the devserver.
#include "core/mvc/DefaultNotication.h"
#include "tests/game/catalogue/CatalogueFixture.h"
#include "tests/game/catalogue/MoreJournal.h"
#include "game/events/activity/ActivityNotification.h"
#include "game/events/activity/ActivityProxy.h"
#include "game/march/MapFogProxy.h"
#include "net/records/ActivityRecords.h"
#include "core/time/Settings.h"
#include <algorithm>
#include <optional>

namespace cataloguetest {
namespace {

using Lines = std::vector<std::string>;

// A case calls the proxy, then compares three things: the body sent, the journal lines the reply
// caused, and State(), a one-line picture of the two models. Reset gives each case fresh models,
// so nothing seeded by one reply is seen in the next.
class NetProxyActivityTest : public CatalogueTest {
public:
    void SetUp() override
    {
        CatalogueTest::SetUp();
        Reset();
    }
    // Called from SetUp and again at the start of each turn of the loops. The order counts: old
    // models go first, then the clock is set, then the new models and their journal are
    // registered.
    void Reset()
    {
        ResetModels();
        // The top-up activity has ended, the other runs on.
        Settings::SetServerTime(1767000000);
        // Kept in the fixture as well as registered with the facade, so that State() reads the
        // same objects that the replies fill.
        activities = std::make_shared<ActivityProxy>();
        fog = std::make_shared<MapFogProxy>();
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(activities);
        facade.RegisterProxy(fog);
        // One writer for the four activity notifications. It adds a part for each field that is
        // filled, so a notification with no list, page or log gives just its name.
        auto line = [](const ZR::MVC::NotificationPtr& n) {
            std::string text(n->Name());
            auto a = std::dynamic_pointer_cast<ActivityNotification>(n);
            // Anything that is not an ActivityNotification is written as its bare name.
            if (!a)
                return text;
            // The ids are written in list order, so a wrongly sorted list shows up as a different
            // line.
            for (const auto& activity : a->activity_list)
                text += " " + std::to_string(activity->event_id);
            // at(0) throws on an empty list, so a page used here needs at least one alliance
            // point.
            if (a->data)
                text += " page " + std::to_string(a->data->id) + " first " + a->data->alliance_points.at(0).player_name;
            if (a->log) {
                const auto& run = a->log->list.at(0);
                // Looks for the first row that is a plain entry, passing over those with a title
                // and those for a kingdom. The row count beside it includes them all, which is why
                // a log can have 5 rows and still start with "Ally". Without a plain entry a dash
                // is written.
                const auto ranked = std::find_if(run.list.begin(), run.list.end(), [](const auto& row) { return row.titleName.empty() && !row.isKingdom; });
                text += " log type " + std::to_string(run.type) + " runs " + std::to_string(a->log->list.size()) + " rows "
                    + std::to_string(run.list.size()) + " first " + (ranked == run.list.end() ? "-" : ranked->name);
            }
            return text;
        };
        // Writes into the shared journal's own list, so these lines and those of the shared
        // journal stand in the order they came.
        facade.RegisterMediator(std::make_shared<MoreJournal>(journal->lines,
            std::vector<std::pair<std::string_view, MoreJournal::Line>> { { ActivityNotification::GET_ACTIVITY_LIST, line },
                { ActivityNotification::GET_PAYMENT_ACTIVITY_INFO, line }, { ActivityNotification::GET_PAYMENT_ACTIVITY_LOG, line },
                { ActivityNotification::GET_PAYMENT_ACTIVITY_LORD_LOG, line }, { DefaultNotication::UPDATE_VIEW_POINT, MoreJournal::Name() } }));
        // Drops what the registering above may have written, so a case begins with an empty
        // journal.
        journal->lines.clear();
    }
    // Fresh models give "main 0 top-up 0 | points". A view point is added as type, place and r:
    // type 2 at 100,200 with r 3 becomes "2@100,200r3".
    std::string State() const
    {
        std::string points;
        for (const auto& p : fog->viewpoints)
            points += " " + std::to_string(static_cast<int>(p->type)) + "@" + std::to_string(p->x) + "," + std::to_string(p->y) + "r" + std::to_string(p->r);
        // Which activity is the main one depends on the clock: the model's own table tests it.
        return std::string("main ") + (activities->topupActivity ? "-" : "0") + " top-up "
            + std::to_string(activities->topupActivity ? activities->topupActivity->id : 0) + " | points" + points;
    }

    std::shared_ptr<ActivityProxy> activities;
    std::shared_ptr<MapFogProxy> fog;
};

TEST_F(NetProxyActivityTest, EachRequestSendsItsKeysAndItsReplySeedsTheModels)
{
    struct Case {
        const char* name;
        int32_t code;
        // Takes the fixture as a parameter, so that the lambdas in the table need no capture to
        // reach net, Busy() and the journal.
        std::function<void(NetProxyActivityTest&)> call;
        const char* body;
        Lines journal;
        const char* state;
        // Whether the indicator must show between the sending and the reply. The instant pages and
        // the view points are called without one.
        bool busy;
    };
    const Case cases[] = {
        { "the list, ordered, with its main and top-up activity; the caller gets it", 13300,
            [](auto& t) {
                // The list is read without a test for an empty optional, because this reply has
                // one; the test below covers the reply without it.
                t.net.OnGetActivityList(t.Busy(), [&t](const std::optional<ActivityProxy::List>& list) {
                    t.journal->lines.push_back("callback " + std::to_string(list->size()) + " first " + std::to_string(list->at(0)->event_id));
                });
            },
            "{}", { "get_activity_list 133001 133002 133003 133004 133005", "callback 5 first 133001" }, "main - top-up 900001 | points", true },
        { "a page", 13301, [](auto& t) { t.net.OnGetActivityInfo(900002, t.Busy()); }, R"({"id":900002})",
            { "get_payment_activity_info page 900002 first DevLord" }, "main 0 top-up 0 | points", true },
        { "a page for its caller only", 13301,
            [](auto& t) {
                // The callback's line is the whole expected journal, so the instant call must send
                // no page notification. Without a callback the same reply leaves no trace at all.
                t.net.OnGetActivityInfoInstant(900002, [&t](const ZRView::PaymentDataPtr& page) {
                    t.journal->lines.push_back("callback " + std::to_string(page->id) + " kingdoms " + std::to_string(page->kvklist.size()));
                });
            },
            R"({"id":900002})", { "callback 900002 kingdoms 1" }, "main 0 top-up 0 | points", false },
        { "an instant page without a callback is dropped", 13301, [](auto& t) { t.net.OnGetActivityInfoInstant(900002); }, R"({"id":900002})", {},
            "main 0 top-up 0 | points", false },
        { "a log: its type is kept, not sent", 13302, [](auto& t) { t.net.OnGetActivityLog(900002, 1, 7, t.Busy()); }, R"({"id":900002,"page":1})",
            { "get_payment_activity_log log type 7 runs 1 rows 5 first Ally" }, "main 0 top-up 0 | points", true },
        { "a lord log", 13303, [](auto& t) { t.net.OnGetActivityLordLog(900002, 1, 3, t.Busy()); }, R"({"id":900002,"page":1})",
            { "get_payment_activity_lord_log log type 3 runs 1 rows 2 first DevLord" }, "main 0 top-up 0 | points", true },
        { "the view points go out with no argument map at all", 13402, [](auto& t) { t.net.InitViewPoints(); }, "null", { "update_view_point" },
            "main 0 top-up 0 | points 2@100,200r3 1@130,230r2 3@140,250r6 3@90,180r6", false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        ASSERT_TRUE(Handled(c.code, [&] {
            c.call(*this);
            // Checked inside the call, while the request is still open; after Handled returns the
            // reply has been dealt with and the indicator could be gone.
            EXPECT_EQ(Showing(c.code), c.busy);
            // Cleared after the call but before its reply, so that just the lines caused by the
            // reply are compared.
            journal->lines.clear();
        }));
        EXPECT_EQ(Body(c.code), c.body);
        EXPECT_EQ(journal->lines, c.journal);
        EXPECT_EQ(State(), c.state);
    }
}

TEST_F(NetProxyActivityTest, RepliesWithoutTheirListsChangeNothingAndSendNothing)
{
    struct Case {
        int32_t code;
        std::function<void(NetProxyActivityTest&)> call;
        Lines journal;
    };
    // The two logs and the view points must stay silent, while the list request still runs its
    // callback, with an empty optional. The caller can thus tell a missing list from one that has
    // no entries.
    const Case cases[] = {
        { 13302, [](auto& t) { t.net.OnGetActivityLog(1, 1, 1); }, {} },
        { 13303, [](auto& t) { t.net.OnGetActivityLordLog(1, 1, 1); }, {} },
        { 13300,
            [](auto& t) {
                t.net.OnGetActivityList({}, [&t](const std::optional<ActivityProxy::List>& list) {
                    t.journal->lines.push_back(list ? "callback with a list" : "callback with nothing");
                });
            },
            { "callback with nothing" } },
        { 13402, [](auto& t) { t.net.InitViewPoints(); }, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Reset();
        // An empty object, not null: the reply is there, but the list it should carry is not.
        server.SetReply(c.code, "{}");
        ASSERT_TRUE(Handled(c.code, [&] { c.call(*this); }));
        EXPECT_EQ(journal->lines, c.journal);
        // The same text that untouched models give, so a reply without its list must leave them as
        // they were.
        EXPECT_EQ(State(), "main 0 top-up 0 | points");
    }
}

}
}
