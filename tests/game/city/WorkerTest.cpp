// The timed job record: seeding, its times on the server clock, payloads, key text,
// icons and the gold for the time left.
#include "core/json/JsonUtil.h"
#include "core/reward/GoldPrice.h"
#include "core/services/IGameConfigGDS.h"
#include "core/services/Service.h"
#include "core/time/Settings.h"
#include "engine/Application.h"
#include "game/city/CityProxy.h"
#include "game/city/Worker.h"
#include "game/property/PropertyProxy.h"
#include "net/records/CityRecords.h"
#include "tests/support/EmptyFacade.h"
#include <boost/describe/enumerators.hpp>
#include <boost/json/object.hpp>
#include <boost/mp11/algorithm.hpp>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using ZRClient::Worker;

// The status of a job record is a plain int32_t, so the cases pass these numbers and later compare
// them with WorkerStatus::BUSY and IDLE.
constexpr int32_t BUSY = 1, IDLE = 0;

// An empty content string leaves job.content unset, which is not the same as "{}", an object
// without keys; the payload cases rely on that difference.
ZRServer::ApiJobVO Job(int64_t id, int32_t type, int32_t start, int32_t end, int32_t status, const std::string& content = "")
{
    ZRServer::ApiJobVO job;
    job.id = id;
    job.type = type;
    job.start_time = start;
    job.end_time = end;
    job.status = status;
    if (!content.empty()) {
        auto value = JsonUtil::Parse(content);
        // EXPECT and not ASSERT, because ASSERT needs a function that returns void. The test goes
        // on after a failure, so the next line checks the value again before using it.
        EXPECT_TRUE(value && value->is_object()) << content;
        if (value && value->is_object())
            job.content = ZR::Json::SharedObject(value->get_object());
    }
    return job;
}

// The server clock reads `now`.
void At(int32_t now) { Settings::SetServerTime(now - 1); }

// Fixed numbers make the gold prices repeatable. Only the resource "Time" has a rate; any other
// name gives no value.
class PriceTable final : public IGameConfigGDS {
public:
    int32_t chat_wait_time() override { return 5; }
    int32_t gold_formula_first() override { return 190; }
    float gold_formula_second() override { return -0.16f; }
    int32_t gold_formula_percent_limit() override { return 40; }
    std::optional<float> TimeResGold(std::string_view name) override { return name == "Time" ? std::optional<float>(0.1f) : std::nullopt; }
};

// Each test gets a new fixture object and so a city of its own. The facade is global and is
// emptied on both sides of a test, so no proxy passes from one test to the next.
class WorkerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::EmptyFacade();
        ZR::MVC::Facade::Instance().RegisterProxy(city);
    }
    void TearDown() override
    {
        testsupport::EmptyFacade();
        // The price table is global too. Only one test installs it, but removing it here covers
        // that test even when an ASSERT ends it early.
        Service<IGameConfigGDS>::Install(nullptr);
    }

    engine::Application app { engine::Clock::Mode::Manual };
    std::shared_ptr<CityProxy> city { std::make_shared<CityProxy>() };
};

// Which payloads a record holds, with the values the cases set.
std::string Payloads(const Worker& w)
{
    // The payloads are checked one by one, not as alternatives, and joined with " | ". An expected
    // text that names one payload therefore also proves that the six others are absent.
    std::string text;
    const auto add = [&](const std::string& part) { text += (text.empty() ? "" : " | ") + part; };
    // Tells a missing map ("none") from one without entries ("empty"). The keys are strings in a
    // sorted map, so the text does not depend on the order in the JSON.
    const auto counts = [](const std::optional<std::map<std::string, int32_t>>& map) {
        if (!map)
            return std::string("none");
        std::string list;
        for (const auto& [k, v] : *map)
            list += (list.empty() ? "" : ",") + k + "=" + std::to_string(v);
        return list.empty() ? std::string("empty") : list;
    };
    if (const auto& b = w.buildingWorker)
        add("building " + std::to_string(b->b_id) + " " + std::to_string(b->b_type) + " " + std::to_string(b->to_level) + " " + std::to_string(b->slot));
    if (const auto& r = w.researchWorker)
        add("research " + std::to_string(r->t_id) + " " + std::to_string(r->to_level));
    if (const auto& a = w.allianceResearchWorker)
        add("alliance research " + std::to_string(a->r_id) + " " + std::to_string(a->to_level));
    if (const auto& t = w.troopWorker)
        add("troop " + std::to_string(t->t_type) + " " + std::to_string(t->t_count));
    if (const auto& m = w.marchWorker)
        add("march to " + std::to_string(m->end_x) + "," + std::to_string(m->end_y) + " target " + std::to_string(m->target_objid) + " troops "
            + counts(m->troops) + " rally " + std::to_string(m->rally_duration()) + " dragon " + std::to_string(m->dragon_type));
    if (const auto& h = w.hospitalWorker)
        add("hospital " + counts(h->troop_list));
    if (const auto& e = w.equipWorker) {
        // Each material brings its own leading space, written as id x count @ position: m_id 4001,
        // count 2, pos 1 gives " 4001x2@1", and no materials leave no gap before " sub".
        std::string materials;
        for (const auto& m : e->material_list)
            materials += " " + std::to_string(m.m_id) + "x" + std::to_string(m.count) + "@" + std::to_string(m.pos);
        add("equip " + std::to_string(e->equip_type) + materials + " sub " + std::to_string(e->sub_equip_gds_id));
    }
    return text;
}

}

TEST_F(WorkerTest, TimesFollowTheServerClockAndTheStatusTheJobArrivedWith)
{
    struct Case {
        const char* name;
        int32_t start, end, status, now;
        int32_t left;
        bool reachEnd, finished;
        float percent;
        int32_t resDuration;
    };
    // The percent is 1 - (end - now) / resDuration and is not clamped: at 500 it is 1 - 1500/1000
    // = -0.5, at 2500 it is 1 + 500/1000 = 1.5. The time left is clamped to 0 and the whole
    // duration, so the percent cannot be worked out from it. Without a reference duration the
    // percent is 1.
    const Case cases[] = {
        { "before its start: the whole duration", 1000, 2000, BUSY, 500, 1000, false, false, -0.5f, 1000 },
        { "running", 1000, 2000, BUSY, 1250, 750, false, false, 0.25f, 1000 },
        { "at its end", 1000, 2000, BUSY, 2000, 0, false, false, 1.0f, 1000 },
        { "busy past its end: not finished, progress above 1", 1000, 2000, BUSY, 2500, 0, true, false, 1.5f, 1000 },
        { "idle before its end", 1000, 2000, IDLE, 1500, 500, false, false, 0.5f, 1000 },
        { "arrived idle after its end: no reference duration", 1000, 2000, IDLE, 2500, 0, true, true, 1.0f, 0 },
        { "no end time", 0, 0, BUSY, 2500, 0, false, false, 1.0f, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // At sets the clock one lower than its argument. With At(1250) and an end of 2000 the
        // cases count 750 seconds left, not 751.
        At(c.now);
        Worker w;
        w.Seed(Job(5, 20, c.start, c.end, c.status));
        EXPECT_EQ(w.Lefttime(), c.left);
        // The end must be passed, not just met: 2000 of 2000 is still false. An end time of 0
        // counts as no end and is never reached.
        EXPECT_EQ(w.ReachEndTime(), c.reachEnd);
        // Finished needs both an idle status and an end that has passed; either one alone gives
        // false.
        EXPECT_EQ(w.IsFinish(), c.finished);
        EXPECT_FLOAT_EQ(w.percent(), c.percent);
        EXPECT_EQ(w.resDuration, c.resDuration);
        EXPECT_EQ(w.duration(), c.end - c.start);
    }

    // A speed-up moves the end; the first duration stays the reference.
    At(1200);
    Worker w;
    w.Seed(Job(5, 20, 1000, 2000, BUSY));
    EXPECT_FLOAT_EQ(w.percent(), 0.2f);
    // Seeding the same record again is how an update arrives. The reference stays at 1000 while
    // duration() follows the new end.
    w.Seed(Job(5, 20, 1000, 1500, BUSY));
    EXPECT_EQ(w.resDuration, 1000);
    EXPECT_EQ(w.duration(), 500);
    EXPECT_EQ(w.Lefttime(), 300);
    // 1 - 300/1000 = 0.7. Measured against the new duration of 500 it would be 200/500 = 0.4.
    EXPECT_FLOAT_EQ(w.percent(), 0.7f) << "jumps forward by the time saved";
    // Finished and told so: the reference goes.
    At(1600);
    w.Seed(Job(5, 20, 1000, 1500, IDLE));
    EXPECT_EQ(w.resDuration, 0);
    // The previous status comes from the seeding before this one, so a record must be updated in
    // place for the change from busy to idle to show.
    EXPECT_EQ(w.previousStatus(), WorkerStatus::BUSY);
    EXPECT_FLOAT_EQ(w.percent(), 1.0f);

    // A bare record, as the speed-up windows get one: the values work on it too.
    Worker bare;
    // Only the two times are set, without Seed, so resDuration keeps its default. The percent must
    // then come out as 1 and not divide by zero.
    bare.start_time = 1000;
    bare.end_time = 2000;
    At(1100);
    EXPECT_EQ(bare.Lefttime(), 900);
    EXPECT_FLOAT_EQ(bare.percent(), 1.0f) << "no reference duration";
}

TEST_F(WorkerTest, ABuildingJobWithinTheFreeTimeCostsNothingAndOneSecondMorePricesTheWholeTime)
{
    Service<IGameConfigGDS>::Install(std::make_shared<PriceTable>());
    struct Case {
        const char* name;
        int32_t type, left;
        float freeBonus;
        int32_t priced; // seconds priced, 0: free
    };
    // The limit is inclusive and is no discount: 300 s cost nothing, while 301 s are priced as 301
    // and not as 1. Only building jobs have it; research pays from 300 s as well.
    const Case cases[] = {
        { "a building job at the free time", 10, 300, 0, 0 },
        { "one second more", 10, 301, 0, 301 },
        { "nothing left", 10, 0, 0, 0 },
        { "a research job at 300 s is priced", 20, 300, 0, 300 },
        { "a research job with nothing left", 20, 0, 0, 0 },
        { "60 s more free time", 10, 360, 60, 0 },
        { "past the longer free time", 10, 361, 60, 361 },
    };
    auto properties = std::make_shared<PropertyProxy>();
    ZR::MVC::Facade::Instance().RegisterProxy(properties);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one proxy, so a bonus left from an earlier case would lengthen the free
        // time of the next.
        properties->effectDic.clear();
        if (c.freeBonus != 0) // an absolute bonus of BUILDING_FREESPEED
            properties->effectDic[801004][0][1] = { 1, 8010041, c.freeBonus };
        // The bonus is added in seconds to a base of 300, so 60 gives 360.
        EXPECT_EQ(CityProxy::getBuildingFreeTime(), 300 + static_cast<int32_t>(c.freeBonus));
        At(5000);
        Worker w;
        // The clock stands at 5000 and the job began at 4000, so it is running and the time left
        // is exactly c.left.
        w.Seed(Job(5, c.type, 4000, 5000 + c.left, BUSY));
        // The price rests on this value, so a wrong one ends the test here instead of showing up
        // as a wrong price.
        ASSERT_EQ(w.Lefttime(), c.left);
        if (c.priced == 0) {
            EXPECT_EQ(w.LeftTime2Gold(), 0.0f);
        } else {
            // One second less must cost less. Without this check, a price that is flat around this
            // time would pass the next line even if the wrong number of seconds were priced.
            EXPECT_GT(w.LeftTime2Gold(), Utils::res2Gold("Time", c.priced - 1));
            EXPECT_EQ(w.LeftTime2Gold(), Utils::res2Gold("Time", c.priced));
        }
    }
    // The last case left a bonus of 60 in effectDic, so the 300 expected next shows that the bonus
    // goes together with its proxy.
    ZR::MVC::Facade::Instance().RemoveProxy(PropertyProxy::NAME);
    EXPECT_EQ(CityProxy::getBuildingFreeTime(), 300) << "no calculator: the base";
}

TEST_F(WorkerTest, TheKeyTextNamesTheTypeByItsJobAndTheIconComesFromTheTable)
{
    struct Case {
        int64_t id;
        int32_t type, subType;
        const char* uid;
        const char* icon;
    };
    // The text is id_TYPE_subType. The type appears under its enumerator's exact spelling, CHAIOT
    // included, and as a number when no enumerator has that value, as with 119 and 0. Negative
    // numbers keep their sign. For a building job, sub type 1 and 2 give different icons; types
    // without an icon give an empty string.
    const Case cases[] = {
        { 7, 10, 2, "7_BUILDING_2", "ico_upgrading" },
        { 7, 10, 1, "7_BUILDING_1", "ico_building" },
        { 8, 41, 0, "8_BARRACKS_0", "ico_bu_training" },
        { 8, 42, 0, "8_RANGE_0", "ico_gong_training" },
        { 8, 43, 0, "8_STABLES_0", "ico_qi_training" },
        { 8, 44, 0, "8_CHAIOT_0", "ico_che_training" },
        { 8, 45, 0, "8_TRAP_0", "ico_trap_training" },
        { 8, 20, 0, "8_RESEARCH_0", "ico_researching" },
        { 8, 50, 0, "8_HOSPITAL_0", "ico_healing" },
        { 8, 90, 0, "8_EQUIPMENT_0", "ico_crafting" },
        { 9, 30, 5, "9_MARCH_5", "" },
        { 9, 101, 0, "9_PEACE_SHIELD_0", "" },
        { 9, 114, 3, "9_ORE_3", "" },
        { 9, 202, 0, "9_ALLIANCE_RESEARCH_0", "" },
        { 9, 119, 0, "9_119_0", "" },
        { -1, 0, -4, "-1_0_-4", "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.uid);
        Worker w;
        auto job = Job(c.id, c.type, 0, 0, IDLE);
        // Job has no parameter for the sub type, so it has to be set before the record is seeded.
        job.sub_type = c.subType;
        w.Seed(job);
        EXPECT_EQ(w.uid(), c.uid);
        EXPECT_EQ(w.workerico(), c.icon);
    }
    // Checks the order in which the table is walked, which is not by type number: the research
    // sprite follows those of 41 to 45. The sprite for upgrading is not in the table, and the last
    // entry is empty.
    std::vector<std::string_view> order;
    for (const auto& [type, sprite] : Worker::picLib)
        order.push_back(sprite);
    EXPECT_EQ(order, (std::vector<std::string_view> { "ico_building", "ico_bu_training", "ico_gong_training", "ico_qi_training", "ico_che_training",
                         "ico_trap_training", "ico_researching", "ico_healing", "ico_crafting", "" }));
}

// A plain TEST, since the enum needs neither a city nor a clock.
TEST(WorkerTypeTable, ThirtySevenJobsNamedAndTheItemBuffBounds)
{
    std::vector<std::pair<std::string, int32_t>> rows;
    // Calls the lambda once per described enumerator, in the order of description, so the row
    // numbers below check that order as well as the values.
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<WorkerType>>(
        [&](auto e) { rows.emplace_back(e.name, static_cast<int32_t>(e.value)); });
    // ASSERT, because the lines below index up to row 35 and would read past the end of a shorter
    // list.
    ASSERT_EQ(rows.size(), 37u);
    EXPECT_EQ(rows.front(), (std::pair<std::string, int32_t> { "BUILDING", 10 }));
    EXPECT_EQ(rows[15], (std::pair<std::string, int32_t> { "ALLIANCE_RESEARCH", 202 }));
    EXPECT_EQ(rows[16], (std::pair<std::string, int32_t> { "DRAGON_STAGE", 303 }));
    // The rows are not sorted by value: 101 comes after 303. Moving an enumerator in the
    // description fails here even if its number is unchanged.
    EXPECT_EQ(rows[17], (std::pair<std::string, int32_t> { "PEACE_SHIELD", 101 }));
    EXPECT_EQ(rows[35], (std::pair<std::string, int32_t> { "DRAGON_BUFF_3", 120 }));
    EXPECT_EQ(rows.back(), (std::pair<std::string, int32_t> { "DRAGON_BUFF_4", 121 }));
    // 119 is a gap between the named jobs. The key text "9_119_0" in the test above depends on it
    // having no name.
    for (const auto& [name, value] : rows)
        EXPECT_NE(value, 119) << name;
    EXPECT_EQ(static_cast<int32_t>(WorkerType::ITEM_BUFF_MIN), 101);
    EXPECT_EQ(static_cast<int32_t>(WorkerType::ITEM_BUFF_MAX), 114);
    // The bounds share their numbers with PEACE_SHIELD (101) and ORE (114). One number then has
    // two names, and the JSON text must use the job's.
    EXPECT_EQ(JsonUtil::ToJson(WorkerType::ITEM_BUFF_MIN), "\"PEACE_SHIELD\"") << "a request names a job, not a bound";
    EXPECT_EQ(JsonUtil::ToJson(WorkerType::ITEM_BUFF_MAX), "\"ORE\"");
    EXPECT_EQ(static_cast<int32_t>(WorkerStatus::FIRE), -1);
    EXPECT_EQ(static_cast<int32_t>(WorkerStatus::WAIT), 2);
}

TEST_F(WorkerTest, TypeTestsCoverTheirRanges)
{
    struct Case {
        int32_t type;
        bool trap, troop, train, buff;
    };
    // The rows sit on both sides of each edge: troops are 41 to 44, traps 45 alone, training is
    // both together (41 to 45), and buffs are 101 to 114 with both ends included.
    const Case cases[] = {
        { 10, false, false, false, false },
        { 40, false, false, false, false },
        { 41, false, true, true, false },
        { 44, false, true, true, false },
        { 45, true, false, true, false },
        { 46, false, false, false, false },
        { 100, false, false, false, false },
        { 101, false, false, false, true },
        { 114, false, false, false, true },
        { 115, false, false, false, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Worker w;
        w.type = static_cast<WorkerType>(c.type);
        EXPECT_EQ(w.isTrapWorker(), c.trap);
        EXPECT_EQ(w.isTroopWorker(), c.troop);
        EXPECT_EQ(w.IsTrainWorker(), c.train);
        EXPECT_EQ(w.IsBuffWorker(), c.buff);
    }
    Worker w;
    w.type = WorkerType::BUILDING;
    // The channel stays at 1 for both checks, so only the change of type turns the answer to
    // false.
    w.jw_channel = 1;
    EXPECT_TRUE(w.isPayBuildingWorker());
    w.type = WorkerType::RESEARCH;
    EXPECT_FALSE(w.isPayBuildingWorker());
}

TEST_F(WorkerTest, TheContentBecomesThePayloadOfTheTypeByFieldName)
{
    struct Case {
        const char* name;
        int32_t type;
        const char* content;
        const char* payloads;
        bool hospitalTroops;
    };
    // The type picks the payload, and the content fills it by key. A bad value costs only its own
    // field: "x" leaves t_type at 0 while t_count is still read as 7. The target 9000000001 does
    // not fit in 32 bits, and the rally lasts 1600 - 1000 = 600.
    const Case cases[] = {
        { "building, unknown keys ignored", 10, R"({"b_id":3,"b_type":16,"to_level":2,"slot":4,"junk":"x"})", "building 3 16 2 4", false },
        { "building, missing keys keep their defaults", 10, R"({"b_id":3})", "building 3 0 0 0", false },
        { "research", 20, R"({"t_id":1001,"to_level":5})", "research 1001 5", false },
        { "march", 30,
            R"({"end_x":5,"end_y":6,"troops":{"10001":20},"target_objid":9000000001,"rally_start_time":1000,"rally_end_time":1600,"dragon_type":2})",
            "march to 5,6 target 9000000001 troops 10001=20 rally 600 dragon 2", false },
        { "a march without troops or dragon", 30, R"({"end_x":1})", "march to 1,0 target 0 troops none rally 0 dragon -1", false },
        { "trap training", 45, R"({"t_type":50001,"t_count":7})", "troop 50001 7", false },
        { "a value of the wrong kind keeps its default", 41, R"({"t_type":"x","t_count":7})", "troop 0 7", false },
        { "healing", 50, R"({"troop_list":{"10001":5}})", "hospital 10001=5", true },
        { "healing without a troop list gets an empty one", 50, R"({"x":1})", "hospital empty", true },
        { "healing without content has no payload", 50, "", "", false },
        { "crafting", 90, R"({"equip_type":3,"material_list":[{"pos":1,"m_id":4001,"count":2}],"sub_equip_gds_id":0})", "equip 3 4001x2@1 sub 0", false },
        { "alliance research", 202, R"({"r_id":9,"to_level":2})", "alliance research 9 2", false },
        { "another type has no payload", 70, R"({"b_id":3})", "", false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Worker w;
        w.Seed(Job(5, c.type, 1000, 2000, BUSY, c.content));
        EXPECT_EQ(Payloads(w), c.payloads);
        // True for an empty troop list too, so it says that a list is there and not that troops
        // are in it. Healing without content has no list and gives false.
        EXPECT_EQ(w.HaveHospitalTroops(), c.hospitalTroops);
    }
}

TEST_F(WorkerTest, AnEmptyContentIdlingAndStatusChangesKeepTheCraftingPayload)
{
    Worker w;
    w.Seed(Job(5, 90, 1000, 2000, BUSY, R"({"equip_type":3})"));
    // Keeps the pointer, so that the check below can tell the same payload from a new one with
    // equal values.
    const auto craft = w.equipWorker;
    ASSERT_TRUE(craft);
    // Every other payload as a record could hold them.
    w.buildingWorker = std::make_shared<ZRClient::BuildingWorker>();
    w.researchWorker = std::make_shared<ZRClient::ResearchWorker>();
    w.allianceResearchWorker = std::make_shared<ZRClient::AllianceResearchWorker>();
    w.troopWorker = std::make_shared<ZRClient::TroopWorker>();
    w.marchWorker = std::make_shared<ZRClient::MarchWorker>();
    w.hospitalWorker = std::make_shared<ZRClient::HospitalWorker>();
    // "{}" is a content without keys. It clears the other payloads but does not rebuild the
    // crafting one, whose equip_type would otherwise fall from 3 to its default.
    w.Seed(Job(5, 90, 1000, 2000, BUSY, "{}"));
    EXPECT_EQ(Payloads(w), "equip 3 sub 0");
    EXPECT_EQ(w.equipWorker, craft);

    // A stray payload is put back, since the seeding above has just removed them; otherwise Idle
    // would have nothing to clear.
    w.marchWorker = std::make_shared<ZRClient::MarchWorker>();
    w.Idle();
    EXPECT_EQ(Payloads(w), "equip 3 sub 0");
    EXPECT_EQ(w.start_time, 0);
    EXPECT_EQ(w.end_time, 0);
    EXPECT_EQ(w.resDuration, 0);
    EXPECT_EQ(w.status(), WorkerStatus::IDLE);
    EXPECT_EQ(w.previousStatus(), WorkerStatus::BUSY);

    // Each change moves the current status into previousStatus, so only one step of history is
    // kept: after WAIT and FIRE the earlier IDLE is gone.
    w.setStatus(WorkerStatus::WAIT);
    EXPECT_EQ(w.previousStatus(), WorkerStatus::IDLE);
    w.setStatus(WorkerStatus::FIRE);
    EXPECT_EQ(w.previousStatus(), WorkerStatus::WAIT);
    EXPECT_EQ(w.status(), WorkerStatus::FIRE);
    // Idle and busy are not opposites: FIRE is neither, so code must not take "not idle" to mean
    // "busy".
    EXPECT_FALSE(w.IsIdle());
    EXPECT_FALSE(w.isBusy());
}

TEST_F(WorkerTest, AConstructionPutsItsBuildingIntoAnEmptySlotOnce)
{
    // Slot 3 is taken before any job arrives, so the upgrade further down has a building to find.
    auto standing = std::make_shared<ZRClient::BuildingVO>();
    standing->id = 1;
    standing->slot = 3;
    standing->level = 4;
    city->City.AddBuildings(standing);

    const auto construction = Job(21, 10, 1000, 2000, BUSY, R"({"b_id":22,"b_type":16,"to_level":1,"slot":5})");
    city->SeedWorker(construction, false);
    auto w = city->City.FindWorker(21, WorkerType::BUILDING);
    // Both pointers are dereferenced below, so the test stops here if either is missing.
    ASSERT_TRUE(w && w->buildingWorker);
    ASSERT_EQ(city->City.buildings.size(), 2u);
    const auto placed = city->City.FindBuildingBySlot(5);
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed, w->buildingWorker->Building()) << "the job's record, made once";
    EXPECT_EQ(placed->id, 22);
    EXPECT_EQ(placed->type_id, 16);
    // The job builds up to level 1, but the building stands at level 0 while the work runs.
    EXPECT_EQ(placed->level, 0);
    EXPECT_EQ(placed->status, 0);
    EXPECT_EQ(placed->last_collect_count, 0);
    EXPECT_EQ(placed->collect_time, 0);

    city->SeedWorker(construction, false);
    EXPECT_EQ(city->City.buildings.size(), 2u) << "the slot is taken now";
    // This job names the standing building by its id 1 and its slot 3. The slot is taken, so
    // nothing is added and the level 4 record stays the same object.
    city->SeedWorker(Job(23, 10, 1000, 2000, BUSY, R"({"b_id":1,"b_type":16,"to_level":5,"slot":3})"), false);
    EXPECT_EQ(city->City.buildings.size(), 2u) << "an upgrade finds its building standing";
    EXPECT_EQ(city->City.FindBuildingBySlot(3), standing);
    EXPECT_EQ(city->City.FindBuildingBySlot(7), nullptr);

    // A record outside the city model has nowhere to put it.
    testsupport::EmptyFacade();
    // The fixture still holds its city, but the facade no longer knows it. Seeding must still fill
    // the payload and merely skip placing the building.
    Worker bare;
    bare.Seed(construction);
    EXPECT_EQ(Payloads(bare), "building 22 16 1 5");
}

TEST_F(WorkerTest, TheRallyTimeLeftNeedsAMarchPayload)
{
    Worker w;
    w.Seed(Job(5, 30, 900, 2000, BUSY, R"({"rally_start_time":1000,"rally_end_time":1600})"));
    struct Time {
        int32_t now, left;
    };
    // The rally runs from 1000 to 1600 inside a job from 900 to 2000. The result is clamped at
    // both ends: 600 and not 700 at 900, and 0 and not -100 at 1700.
    for (const Time t : { Time { 900, 600 }, Time { 1300, 300 }, Time { 1600, 0 }, Time { 1700, 0 } }) {
        At(t.now);
        EXPECT_EQ(w.RallyLefttime(), t.left) << "at " << t.now;
    }
    w.marchWorker.reset();
    // With the payload this time gave 300, so the 0 below comes from the missing payload and not
    // from the clock.
    At(1300);
    EXPECT_EQ(w.RallyLefttime(), 0);
}

TEST_F(WorkerTest, TheCityListAddsFindsAndRemovesRecordsByIdAndType)
{
    // Both records have id 5, so only the type tells them apart. A lookup or removal by id alone
    // would hit the wrong one.
    auto& cityVO = city->City;
    auto a = std::make_shared<Worker>();
    a->id = 5;
    a->type = WorkerType::BUILDING;
    auto b = std::make_shared<Worker>();
    b->id = 5;
    b->type = WorkerType::RESEARCH;
    cityVO.AddWorker(a);
    cityVO.AddWorker(b);
    // A null record is ignored and takes no place in the list.
    cityVO.AddWorker(nullptr);
    EXPECT_EQ(cityVO.workers, (std::vector<ZRClient::WorkerPtr> { a, b }));
    // The type may be given as a raw number or as a WorkerType.
    EXPECT_EQ(cityVO.FindWorker(5, 20), b);
    EXPECT_EQ(cityVO.FindWorker(5, WorkerType::MARCH), nullptr);
    cityVO.RemoveWorker(a);
    // Removing a record that is already gone changes nothing; above all it must not take the other
    // record with id 5.
    cityVO.RemoveWorker(a);
    EXPECT_EQ(cityVO.workers, (std::vector<ZRClient::WorkerPtr> { b }));
}
