// The declared request: keys and widths, conditions, fixed values, the gold rule, the
// busy rule, the roads, and a reply's steps with parts left out.
#include "tests/game/catalogue/CatalogueFixture.h"
#include "game/catalogue/NetSteps.h"
#include "net/records/BuildingRecords.h"
#include <boost/describe/enum.hpp>
#include <limits>
#include <optional>
#include <set>

namespace cataloguetest {

// Checks declared requests from both ends: what a call puts on the wire, and what its reply sets
// off. The entries below are constants that describe keys, gold rule, busy rule, road and steps;
// the tests fill them through NetCall and send them to the test server. Bodies, received codes,
// log lines and the journal are then compared with tables of cases. Step functions report through
// one shared list of strings, which has to be emptied before each use. Colour serves as an enum
// argument.
enum class Colour { RED, GREEN };
// Boost.Describe wants this in the enum's own namespace, with the enumerators listed. It makes
// their names available at run time, and the body expects Colour::GREEN as "GREEN".
BOOST_DESCRIBE_ENUM(Colour, RED, GREEN)

namespace {

using ZRServer::ReceiveBuildingConstructVO;
using R = ReceiveBuildingConstructVO;
using K = NetKey;

// Shared by the whole file because the steps are plain functions named in constant entries and
// have no fixture to write to.
std::vector<std::string> g_steps;

void Record(const std::string& what) { g_steps.push_back(what); }
void JobStep(const ZRServer::ApiJobVO& job) { Record("job " + std::to_string(job.id)); }
void ResourceStep(const ZRServer::ApiResourceVO& r) { Record("resource gold " + std::to_string(r.gold)); }
void InventoryStep(const NetSteps::Counts& items) { Record("inventory of " + std::to_string(items.size())); }
// Stands in the entry without NetSteps::Part, so it gets the whole reply and runs even for {}. It
// has to test reply.building itself.
void Own(const R& reply, NetCall<R>& call)
{
    Record("own, code " + std::to_string(call.Code()) + (reply.building ? ", building" : ", no building"));
}

constexpr int32_t CODE = 13011;
constexpr int32_t GUEST = 11008;

// Eleven keys but nine arguments: the two Fixed keys bring their own values and take none from
// Args. "maybe" does use up an argument, even when that is empty and the key is left out.
const NetEntry<R> WIDTHS { {
    .code = CODE, .road = NetRoad::Send,
    .keys = { K::Int32("a"), K::Int64("b"), K::Fixed("fixed", 7), K::Bool("c"), K::Text("d"), K::JsonString("e"), K::JsonString("f"),
        K::Array("g"), K::Object("h"), K::Int32("maybe").Only("when given"), K::Fixed("last", 2) } },
    { NetSteps::CallBack() } };

const NetEntry<R> ONE_INT { { .code = CODE, .road = NetRoad::Send, .keys = { K::Int32("a") } }, { NetSteps::CallBack() } };
// OrNull keeps the key in the body with null, whereas Only, used in WIDTHS, leaves the key out.
const NetEntry<R> NULLABLE { { .code = CODE, .road = NetRoad::Send, .keys = { K::Int32("a"), K::Text("b").OrNull() } }, { NetSteps::CallBack() } };

// The price is found inside an argument: member "gold" of the object sent as "resource".
// GOLD_WITH_ERROR reads it from the number "gems" directly.
const NetEntry<R> GOLD { {
    .code = CODE, .road = NetRoad::Send,
    .keys = { K::Object("resource") },
    .gold = NetGold::Of("resource", "gold") },
    { NetSteps::CallBack() } };

// ErrorWhenShort is what lets the WhenShort callback run; without it a short price sends nothing
// and leaves that callback alone.
const NetEntry<R> GOLD_WITH_ERROR { {
    .code = CODE, .road = NetRoad::Send,
    .keys = { K::Int32("gems") },
    .gold = NetGold::Of("gems").ErrorWhenShort() },
    { NetSteps::CallBack() } };

const NetEntry<R> BUSY { { .code = CODE, .road = NetRoad::Send1, .busy = NetBusy::Caller }, { NetSteps::CallBack() } };
const NetEntry<R> NOT_BUSY { { .code = CODE, .road = NetRoad::Send }, { NetSteps::CallBack() } };
const NetEntry<R> GUEST_READ { { .code = GUEST, .road = NetRoad::GuestSend }, { NetSteps::CallBack() } };

// The order written here is the order of running. CallBackWith hangs on the job part and is
// skipped without it, while the plain CallBack at the end runs in all three cases.
const NetEntry<R> STEPS { { .code = CODE, .road = NetRoad::Send },
    { NetSteps::Part(&R::job, &JobStep), NetSteps::Part(&R::player_resource, &ResourceStep), Own,
        NetSteps::Part(&R::inventory, &InventoryStep), NetSteps::CallBackWith(&R::job), NetSteps::CallBack() } };

class NetEntryTest : public CatalogueTest {
protected:
    void SetUp() override
    {
        CatalogueTest::SetUp();
        g_steps.clear();
    }
    // The body the call sent, or "none" when it sent nothing.
    std::string BodyOf(const std::function<void()>& call)
    {
        // Clears what the server got before, so that the body returned belongs to this call and
        // not to an earlier one.
        server.ClearReceived();
        call();
        Settle();
        return Body(CODE);
    }
};

TEST_F(NetEntryTest, ValuesGoInTheKeysOrderAtTheirWidthsWithFixedKeysInPlaceAndConditionsKept)
{
    struct Case {
        const char* name;
        std::optional<int32_t> maybe;
        const char* body;
    };
    // 4294967296 is 2 to the power of 32, one more than 32 bits can hold, so "b" would arrive as 0
    // if it were cut. In "h" the key 2 comes before 10: the map sorts them as numbers, while text
    // order would put "10" first.
    const Case cases[] = {
        { "condition met", 5,
            R"({"a":-3,"b":4294967296,"fixed":7,"c":true,"d":"text","e":"GREEN","f":"12345678901","g":[1,2],"h":{"2":0,"10":1},"maybe":5,"last":2})" },
        { "condition not met", std::nullopt,
            R"({"a":-3,"b":4294967296,"fixed":7,"c":true,"d":"text","e":"GREEN","f":"12345678901","g":[1,2],"h":{"2":0,"10":1},"last":2})" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BodyOf([&] {
            NetCall(WIDTHS)
                .Args(-3, int64_t { 4294967296 }, true, std::string("text"), Colour::GREEN, int64_t { 12345678901 }, std::vector<int32_t> { 1, 2 },
                    std::map<int32_t, int32_t> { { 10, 1 }, { 2, 0 } }, c.maybe)
                .Send();
        }),
            c.body);
    }
}

TEST_F(NetEntryTest, ANullableKeyGoesAsNullWithoutAValue)
{
    // An empty optional, a filled one and a plain string are all accepted for the same nullable
    // key.
    EXPECT_EQ(BodyOf([] { NetCall(NULLABLE).Args(1, std::optional<std::string>()).Send(); }), R"({"a":1,"b":null})");
    EXPECT_EQ(BodyOf([] { NetCall(NULLABLE).Args(1, std::optional<std::string>("x")).Send(); }), R"({"a":1,"b":"x"})");
    EXPECT_EQ(BodyOf([] { NetCall(NULLABLE).Args(1, std::string("y")).Send(); }), R"({"a":1,"b":"y"})");
}

TEST_F(NetEntryTest, ValuesThatDoNotFitTheirKeysSendNothingAndSayWhy)
{
    struct Case {
        const char* name;
        std::function<void()> call;
        const char* logged;
    };
    // The values are refused and not converted: neither the text "1" nor true passes for a number,
    // and 1 << 40 is not cut to 32 bits.
    const Case cases[] = {
        { "an int64 beyond int32", [] { NetCall(ONE_INT).Args(int64_t { 1 } << 40).Send(); }, "13011: argument \"a\" does not fit its width" },
        { "a text for a number", [] { NetCall(ONE_INT).Args(std::string("1")).Send(); }, "13011: argument \"a\" does not fit its width" },
        { "a boolean for a number", [] { NetCall(ONE_INT).Args(true).Send(); }, "13011: argument \"a\" does not fit its width" },
        { "too few values", [] { NetCall(ONE_INT).Args().Send(); }, "13011: argument \"a\" has no value" },
        { "too many values", [] { NetCall(ONE_INT).Args(1, 2).Send(); }, "13011: more values than keys, request not sent" },
        { "an optional for a key sent always", [] { NetCall(ONE_INT).Args(std::optional<int32_t>(1)).Send(); },
            "13011: argument \"a\" is sent always, not on a condition" },
        { "a guest read without an address", [] { NetCall(GUEST_READ).Args().Send(); },
            "11008: no kingdom address for the guest socket, request not sent" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, the count of 1 below could include the same message from the case before,
        // as three cases expect the same text.
        log.lines.clear();
        server.ClearReceived();
        c.call();
        Settle();
        // With the list emptied beforehand, MARKER standing alone proves that the request did not
        // go out.
        EXPECT_EQ(Sent(), (std::vector<int32_t> { MARKER }));
        EXPECT_EQ(log.Count(c.logged), 1);
    }
}

TEST_F(NetEntryTest, ShortGoldSendsNothingAndRunsTheErrorCallbackOnlyWhereTheRuleSaysSo)
{
    struct Case {
        const char* name;
        // A reference, not a copy, because the loop tells the entries apart by their address.
        const NetEntry<R>& entry;
        int64_t gold;
        bool sent;
        int shortCalls;
    };
    // 500 is sent and 501 is not, so the player's gold here is 500. The low 32 bits of 1 << 32 are
    // all zero: cut to int32 the price would be 0 and the request would go out.
    const Case cases[] = {
        { "enough, from inside an argument", GOLD, 500, true, 0 },
        { "short, from inside an argument", GOLD, 501, false, 0 },
        { "short, error callback by the rule", GOLD_WITH_ERROR, 501, false, 1 },
        { "enough, error callback by the rule", GOLD_WITH_ERROR, 500, true, 0 },
        { "beyond int32 saturates, never wraps", GOLD, int64_t { 1 } << 32, false, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal->lines.clear();
        int shortCalls = 0;
        int replies = 0;
        const auto codes = SentBy([&] {
            NetCall call(c.entry);
            // GOLD expects a map with the price inside, the other entry a bare int32. The cast
            // loses nothing, since the large price is used with GOLD alone.
            if (&c.entry == &GOLD)
                call.Args(std::map<std::string, int64_t> { { "gold", c.gold } });
            else
                call.Args(static_cast<int32_t>(c.gold));
            // Both callbacks are given in all cases, so a WhenShort count of 0 comes from the
            // entry's rule and not from a missing callback.
            call.Callback([&] { ++replies; }).WhenShort([&] { ++shortCalls; }).Send();
        });
        EXPECT_EQ(codes, c.sent ? std::vector<int32_t> { CODE } : std::vector<int32_t> {});
        EXPECT_EQ(shortCalls, c.shortCalls);
        EXPECT_EQ(journal->lines, c.sent ? std::vector<std::string> {} : std::vector<std::string> { "gold_not_enough" });
        if (c.sent) {
            // The callbacks refer to counters local to this turn of the loop, so the reply must
            // come in before they go out of scope.
            EXPECT_TRUE(Pump([&] { return replies == 1; }));
        }
    }
}

TEST_F(NetEntryTest, OnlyAnEntryWithTheCallersIndicatorShowsIt)
{
    for (const NetEntry<R>* entry : { &BUSY, &NOT_BUSY }) {
        SCOPED_TRACE(entry == &BUSY ? "caller's" : "none");
        // Holding the reply keeps the request open long enough to look at the indicator. Both
        // entries get the same Busy() argument, so the difference comes from the entry.
        server.HoldReplies(CODE);
        NetCall(*entry).Args().Busy(Busy()).Send();
        EXPECT_EQ(Showing(CODE), entry == &BUSY);
        server.ReleaseHeld();
        ASSERT_TRUE(Pump([&] { return !Showing(CODE); }));
    }
}

TEST_F(NetEntryTest, StepsRunInOrderAndAPartLeftOutSkipsOnlyItsOwnStepsLoggedOnce)
{
    struct Case {
        const char* name;
        const char* reply;
        std::vector<std::string> steps;
    };
    const Case cases[] = {
        { "every part", R"({"job":{"id":5},"player_resource":{"gold":9},"inventory":{"1":2},"building":{}})",
            { "job 5", "resource gold 9", "own, code 13011, building", "inventory of 1", "callback with job 5", "callback" } },
        { "no job, no inventory", R"({"player_resource":{"gold":9}})", { "resource gold 9", "own, code 13011, no building", "callback" } },
        { "nothing at all", R"({})", { "own, code 13011, no building", "callback" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_steps.clear();
        server.SetReply(CODE, c.reply);
        ASSERT_TRUE(Handled(CODE, [&] {
            NetCall(STEPS)
                .Args()
                .Callback([] { Record("callback"); })
                .CallbackWith<ZRServer::ApiJobVO>([](const ZRServer::ApiJobVO& job) { Record("callback with job " + std::to_string(job.id)); })
                .Send();
        }));
        EXPECT_EQ(g_steps, c.steps);
    }
    // Counted over all three cases, as the log is not cleared between them. The job is missing
    // from two replies, and two steps depend on it, yet one line is written.
    EXPECT_EQ(log.Count("13011: the reply has no job, its steps are skipped"), 1);
    EXPECT_EQ(log.Count("13011: the reply has no inventory, its steps are skipped"), 1);
}

TEST_F(NetEntryTest, EveryEntryIsRegisteredOnce)
{
    const auto all = NetEntries::All();
    // STEPS is never added by hand, so finding it shows that a declared entry gets into the list
    // by itself.
    EXPECT_NE(std::find(all.begin(), all.end(), &STEPS), all.end());
    // A set drops repeated pointers, so equal sizes mean that no entry is listed twice.
    std::set<const NetEntryInfo*> unique(all.begin(), all.end());
    EXPECT_EQ(unique.size(), all.size());
}

}

}
