// The event records' derived values: times against the server clock, texts, stages,
// parsed rewards and ranges, demand texts and the log rows with their titles.
#include "content/GDSManager.h"
#include "content/tables/GDS.h"
#include "core/mvc/Facade.h"
#include "core/services/II18n.h"
#include "core/services/Service.h"
#include "core/time/Settings.h"
#include "engine/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/events/activity/ActivityVO.h"
#include "game/events/activity/Activity_PaymentDataVO.h"
#include "game/events/activity/Activity_PaymentLogListVO.h"
#include "game/property/ResearchProxy.h"
#include "tests/support/EmptyFacade.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Texts of a small table, with their placeholders filled; a key it lacks stands for itself.
struct TableI18n final : II18n {
    // The transparent std::less<> lets find and count take the string_view as it is, without
    // building a std::string for each lookup.
    std::map<std::string, std::string, std::less<>> texts;
    std::string T(std::string_view key, const std::map<std::string, std::string>& pair) override
    {
        const auto found = texts.find(key);
        std::string text = found == texts.end() ? std::string(key) : found->second;
        // Fills each occurrence of a placeholder, not just the first. The 3 added to the name's
        // length covers "#{" and "}", so "num" replaces six characters. The search resumes behind
        // the inserted value; a value that held its own placeholder would otherwise be replaced
        // without end.
        for (const auto& [name, value] : pair)
            for (size_t at = text.find("#{" + name + "}"); at != std::string::npos; at = text.find("#{" + name + "}", at + value.size()))
                text.replace(at, name.size() + 3, value);
        return text;
    }
    bool Contain(std::string_view key) override { return texts.count(key) != 0; }
};

class ActivityRecordsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Emptied both before and after a test, so proxies registered by one test do not reach the
        // next.
        testsupport::EmptyFacade();
        Service<II18n>::Install(i18n);
        Settings::SetServerTime(NOW);
    }
    void TearDown() override
    {
        Service<II18n>::Install(nullptr);
        testsupport::EmptyFacade();
    }
    // Reads the clock instead of returning NOW, because after SetUp the clock stands at NOW + 1.
    // Tests take their offsets from this value.
    static int32_t Now() { return Settings::ServerTime(); }
    // The server clock reads t (a time set reads one second on).
    static void SetNow(int32_t t) { Settings::SetServerTime(t - 1); }

    static constexpr int32_t NOW = 1'767'000'000;
    // The exact time comparisons need the clock to stand still between two reads; no test of this
    // fixture steps the application.
    engine::Application app { engine::Clock::Mode::Manual };
    std::shared_ptr<TableI18n> i18n { std::make_shared<TableI18n>() };
    PlatformTempFolder folder;
};

// Writes through page.info without creating it, so it relies on a default-built page already
// holding an event.
ZRView::Activity_PaymentDataVO PageWith(std::vector<int32_t> requirement, int32_t points)
{
    ZRView::Activity_PaymentDataVO page;
    page.info->requirement = std::move(requirement);
    page.info->event_point = points;
    return page;
}

}

TEST_F(ActivityRecordsTest, TextsAreKeyedByLabelAndEventIdAndTheKindsByTheirNumbers)
{
    ZRClient::ActivityVO event;
    // Label and event id differ on purpose: the title must come from the label, the name and
    // description from the event id. The text table is empty here, so each getter returns its bare
    // key.
    event.label = 7;
    event.event_id = 2001;
    event.event_type = 1;
    EXPECT_EQ(event.activity_title(), "event.7.title");
    EXPECT_EQ(event.activity_name(), "event.2001.name");
    EXPECT_EQ(event.activity_desc(), "event.2001.desc");
    struct Case {
        int32_t eventId, type, count;
        bool topUp, cross, group;
    };
    // Each flag follows one field. The top-up kind compares the whole event id: 133001 counts
    // under types 1 and 4, while 1330010, which begins with the same digits, does not. Cross goes
    // with type 3, and a group needs a positive count, so both 0 and -1 give false.
    for (const Case& c : { Case { 133001, 1, 0, true, false, false }, Case { 133002, 3, 0, false, true, false }, Case { 1330010, 2, 4, false, false, true },
             Case { 133001, 4, -1, true, false, false } }) {
        event.event_id = c.eventId;
        event.event_type = c.type;
        event.event_count = c.count;
        EXPECT_EQ(event.isTopUp(), c.topUp) << c.eventId;
        EXPECT_EQ(event.isCross(), c.cross) << c.type;
        EXPECT_EQ(event.isGroupActivity(), c.group) << c.count;
    }
    // Two values that each fit an int32_t, but whose sum exceeds its limit of 2,147,483,647; added
    // in 32 bits they would come out as -294,967,296.
    event.requirement = { 2'000'000'000, 2'000'000'000 };
    EXPECT_EQ(event.total_point(), 4'000'000'000) << "the sum does not wrap";
}

TEST_F(ActivityRecordsTest, TimesLeftAndTheSettlementFollowTheServerClock)
{
    // Read once, so that the four times and the later clock settings share one base.
    const int32_t now = Now();
    ZRClient::ActivityVO event;
    event.show_time = now - 100;
    event.start_time = now - 50;
    event.end_time = now + 10;
    event.show_end_time = now + 20;
    // Each result is the moment minus the clock, so a moment already past gives a negative number
    // and is not cut off at 0.
    EXPECT_EQ(event.start_show_time(), -100);
    EXPECT_EQ(event.start_left_time(), -50);
    EXPECT_EQ(event.end_left_time(), 10);
    EXPECT_EQ(event.end_show_time(), 20);
    EXPECT_TRUE(event.isStarted());
    struct Case {
        int32_t at;
        bool settlement;
    };
    // Strictly after the end and strictly before the listing ends.
    for (const Case& c : { Case { 9, false }, Case { 10, false }, Case { 11, true }, Case { 19, true }, Case { 20, false }, Case { 30, false } }) {
        // SetNow makes the clock read exactly now + at. The borders depend on it: at +10 the time
        // left is 0 and settlement has not begun, at +11 it has, and at +20 it is over.
        SetNow(now + c.at);
        EXPECT_EQ(event.isSettlement(), c.settlement) << "at +" << c.at;
        EXPECT_EQ(event.end_left_time(), 10 - c.at);
    }
    // Ten seconds before the start at now - 50, though the clock had already passed it above: the
    // state is worked out from the clock at each call and not remembered.
    SetNow(now - 60);
    EXPECT_FALSE(event.isStarted());
}

TEST_F(ActivityRecordsTest, TheSeenFlagIsTheDevicePreferenceUnderTheDecimalId)
{
    ZRClient::ActivityVO event;
    // Too large for 32 bits, so the preference key must be written from the full 64-bit id.
    event.id = 90'000'000'001;
    EXPECT_EQ(event.tips_state(), 0) << "missing reads 0";
    // The key is the bare number without a prefix. The flag was already read once as 0, so the
    // next read has to go back to the preferences.
    engine::PlayerPrefs::SetInt("90000000001", 1);
    EXPECT_EQ(event.tips_state(), 1);
}

TEST_F(ActivityRecordsTest, APageHoldsAnEmptyEventAndCountsTheThresholdsItsPointsReach)
{
    ZRView::Activity_PaymentDataVO fresh;
    // An ASSERT, since the following lines and PageWith dereference info.
    ASSERT_TRUE(fresh.info);
    EXPECT_EQ(fresh.info->id, 0);
    EXPECT_TRUE(fresh.demande.empty() && fresh.alliance_points.empty() && fresh.kvklist.empty());
    struct Case {
        int32_t points, phase;
    };
    // A threshold counts as soon as the points equal it: 99 reaches none of the three, 100 reaches
    // one. Points beyond the last threshold, such as 1000, still give 3.
    for (const Case& c : { Case { 200, 2 }, Case { 99, 0 }, Case { 100, 1 }, Case { 300, 3 }, Case { 1000, 3 } })
        EXPECT_EQ(PageWith({ 100, 200, 300 }, c.points).phase(), c.phase) << c.points;
    auto page = PageWith({}, 0);
    // The end is set on the event after the page was built, so left_time has to read it through
    // info.
    page.info->end_time = Now() + 75;
    EXPECT_EQ(page.left_time(), 75);
}

TEST_F(ActivityRecordsTest, RewardsAndRangesAreParsedOnceAndGiveTheirRankNotices)
{
    ZRView::Activity_PaymentDataVO page;
    page.reward_content = { "{{1,4001,1},{2,3,500}}" };
    // Three rewards against two ranges below: rewards and ranges are paired by position, and the
    // third reward is left without a partner.
    page.order_reward_content = { "{{1,4001,5}}", "{{1,4002,1}}", "{{1,4002,2}}" };
    page.order_reward_range = { "{5,5}", "{4,10}" };
    page.event_group_reward_content = { "{{1,4003,1}}" };
    page.event_group_reward_range = { "[1,3]" };
    // Held by reference, so that the address can be compared after the source texts have changed.
    const auto& stages = page.rewardGDSList();
    ASSERT_EQ(stages.size(), 1u);
    EXPECT_EQ(stages[0], (ZRView::RewardArrays { { 1, 4001, 1 }, { 2, 3, 500 } }));
    // Added after the first read and therefore without effect. Whoever fills a page must set its
    // reward texts before the first call of rewardGDSList.
    page.reward_content.push_back("{{9,9,9}}");
    EXPECT_EQ(&page.rewardGDSList(), &stages) << "the same list, never rebuilt";
    EXPECT_EQ(page.rewardGDSList().size(), 1u);

    struct Row {
        std::string notice;
        int32_t firstId;
    };
    // Captures the page by reference, so the second call sees isShowLordReward switched on. The id
    // is the second number of a reward entry, and 0 stands for a row without rewards.
    auto rows = [&page] {
        std::vector<Row> out;
        for (const auto& view : page.order_view_rewards())
            out.push_back({ view.notice, view.rewards.empty() ? 0 : view.rewards[0][1] });
        return out;
    };
    const auto order = rows();
    ASSERT_EQ(order.size(), 3u) << "one row a reward, the range list is shorter";
    // A range whose two bounds are equal shows one number: "{5,5}" gives "5", while "{4,10}" gives
    // "4~10".
    EXPECT_EQ(order[0].notice, "5");
    EXPECT_EQ(order[1].notice, "4~10");
    EXPECT_EQ(order[2].notice, "") << "no range: no notice";
    EXPECT_EQ(order[2].firstId, 4002);
    // Switched after the order rows were already parsed. The flag is looked at in each call and
    // selects the event_group texts, which are held apart from the order ones.
    page.isShowLordReward = true;
    const auto lord = rows();
    ASSERT_EQ(lord.size(), 1u);
    // The group range is written "[1,3]"; square brackets are read like braces.
    EXPECT_EQ(lord[0].notice, "1~3");
    EXPECT_EQ(lord[0].firstId, 4003);

    // Added only now, because number() looks the text up when called and puts the row's notice in
    // for the placeholder.
    i18n->texts["event.rewardlist.number"] = "Rank #{number}";
    EXPECT_EQ(page.order_view_rewards()[0].number(), "Rank 1~3");
}

TEST_F(ActivityRecordsTest, TextsThatDoNotParseGiveEmptyEntriesAndShortRangesNoNotice)
{
    // Must exist before the first parse, as the texts are parsed when the list is first asked for.
    LogCapture log;
    ZRView::Activity_PaymentDataVO page;
    // In order: a good list, one cut off before its closing braces, an empty text, another good
    // list, and a quoted text that is no list.
    page.order_reward_content = { "{{1,4001,1}}", "{{1,4001", "", "{{1,4002,1}}", "\"text\"" };
    page.order_reward_range = { "{1}", "{2,3}", "{x}", "{}", "{7,8,9}" };
    const auto& rewards = page.orderRewardGDSList();
    // An unusable text leaves an empty entry instead of being dropped. Dropping the second would
    // move the fourth reward to another place and pair it with a wrong range.
    ASSERT_EQ(rewards.size(), 5u) << "entries keep their texts' places";
    EXPECT_FALSE(rewards[0].empty());
    EXPECT_TRUE(rewards[1].empty());
    EXPECT_TRUE(rewards[2].empty());
    EXPECT_FALSE(rewards[3].empty());
    EXPECT_TRUE(rewards[4].empty());
    const auto views = page.order_view_rewards();
    ASSERT_EQ(views.size(), 5u);
    std::vector<std::string> notices;
    for (const auto& v : views)
        notices.push_back(v.notice);
    // A notice needs two readable numbers. "{1}", "{x}" and "{}" have fewer and give an empty one;
    // of "{7,8,9}" the first two count.
    EXPECT_EQ(notices, (std::vector<std::string> { "", "2~3", "", "", "7~8" }));
    // A lower bound, so the check does not fix which of the three unusable texts are logged.
    EXPECT_GE(log.Count("event rank rewards"), 2) << "each bad text is logged";
}

TEST_F(ActivityRecordsTest, ADemandTextFillsEachPlaceholderItHolds)
{
    auto gds = std::make_shared<GDSManager>();
    // The building's text key is formed from its TYPE in lower case, Castle giving
    // building.castle.name, whereas the items and research tables carry their text key in NAME.
    gds->SetGDSText(GDS::GDS_buildings, "ID,TYPE,LOCATION,ORDER,MAX_AMOUNT,MAX_LEVEL\n1,Castle,0,1,1,15\n");
    gds->SetGDSText(GDS::GDS_items, "ID,TYPE,VALUE,NAME,ICON_NAME,ICON_BG,ORG_PRICE,STORE_PRICE,ALLIANCE_PRICE,UNLOCK_LEVEL,USEABLE,MULTIPLE_USE,"
                                    "LINK_FROM,LINK_NUM,HIDE_PACK\n4001,400,60,item.4001.name,item_speedup_1,,5,4,0,1,1,1,,0,0\n");
    gds->SetGDSText(GDS::GDS_research, "ID,TYPE,NAME,MAX_LEVEL\n1001,1,research.1001,5\n");
    auto& facade = ZR::MVC::Facade::Instance();
    facade.RegisterProxy(gds);
    facade.RegisterProxy(std::make_shared<ResearchProxy>());
    i18n->texts = {
        { "event.demande.1", "Gather #{num} #{resource_name} (#{type})" },
        { "event.demande.2", "Use #{item_name} #{num} times, #{num}!" },
        { "event.demande.3", "Upgrade #{building_name}" },
        { "event.demande.4", "Learn #{research_name}" },
        { "event.demande.5", "Nothing to fill" },
        { "common.food.name", "Food" },
        { "item.4001.name", "Speed-up" },
        { "building.castle.name", "Castle" },
        { "research.1001", "Farming" },
    };
    struct Case {
        int32_t type, id, count;
        const char* text;
    };
    // The type selects both the text and the table in which the id is looked up: 1 is a resource,
    // 2 an item, 3 a building, 4 a research. Building 77 is not in the table, so its placeholder
    // becomes empty and "Upgrade " keeps its trailing space. Type 6 has no text and shows its key.
    for (const Case& c : { Case { 1, 1, 1000, "Gather 1000 Food (1)" }, Case { 2, 4001, 3, "Use Speed-up 3 times, 3!" }, Case { 3, 1, 0, "Upgrade Castle" },
             Case { 3, 77, 0, "Upgrade " }, Case { 4, 1001, 0, "Learn Farming" }, Case { 5, 0, 0, "Nothing to fill" },
             Case { 6, 0, 0, "event.demande.6" } }) {
        ZRView::Activity_PaymentDemandVO demand;
        demand.type = c.type;
        demand.id = c.id;
        demand.count = c.count;
        EXPECT_EQ(demand.desc(), c.text) << c.type << " " << c.id;
    }
}

namespace {

ZRClient::Activity_PaymentLogSubVO Ranked(int32_t order, std::string name)
{
    ZRClient::Activity_PaymentLogSubVO row;
    row.order = order;
    row.name = std::move(name);
    return row;
}

// "T:title", "K1:name" or the name of each row.
std::vector<std::string> Rows(const ZRClient::Activity_PaymentLogVO& log)
{
    // The title is tested first, so a heading is recognised before the kingdom flag or the name is
    // looked at.
    std::vector<std::string> out;
    for (const auto& row : log.list)
        out.push_back(!row.titleName.empty() ? "T:" + row.titleName : row.isKingdom ? "K" + std::to_string(row.order) + ":" + row.name.Raw() : row.name.Raw());
    return out;
}

}

TEST_F(ActivityRecordsTest, RankRowsGetTheirTitlesAndTheKingdomsInFrontOnce)
{
    // The only text given, so the headings appear as their keys while kingdom names are readable.
    i18n->texts["common.kingdom"] = "Kingdom";
    using Lines = std::vector<std::string>;
    struct Case {
        const char* name;
        int32_t type;
        std::vector<int32_t> worlds;
        int ranked;
        Lines rows;
    };
    // Kingdoms rank by their place in world_rank, not by number: { 12, 7 } makes 12 the first and
    // 7 the second. A heading appears only above a group that has rows, so an empty log stays
    // empty. Type 2 heads its ranked rows as alliances, types 1 and 3 as lords.
    const Case cases[] = {
        { "an alliance log with two kingdoms", 2, { 12, 7 }, 3,
            { "T:common.top.kingdom", "K1:Kingdom 12 #12", "K2:Kingdom 7 #7", "T:common.top.alliance", "a", "b", "c" } },
        { "a lord log", 1, {}, 2, { "T:common.top.lord", "a", "b" } },
        { "a cross-kingdom log is of lords", 3, { 5 }, 1, { "T:common.top.kingdom", "K1:Kingdom 5 #5", "T:common.top.lord", "a" } },
        { "no rows and no kingdoms", 1, {}, 0, {} },
        { "kingdoms only", 2, { 3 }, 0, { "T:common.top.kingdom", "K1:Kingdom 3 #3" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZRClient::Activity_PaymentLogVO log;
        log.type = c.type;
        log.world_rank = c.worlds;
        for (int i = 0; i < c.ranked; ++i)
            log.list.push_back(Ranked(i + 1, std::string(1, static_cast<char>('a' + i))));
        log.insertAllRankData();
        EXPECT_EQ(Rows(log), c.rows);
        // The rows are inserted into the list itself. Without a guard, a second call would add the
        // two headings and two kingdoms of the first case again, making eleven rows of seven.
        log.insertAllRankData();
        EXPECT_EQ(Rows(log), c.rows) << "a second call changes nothing";
    }
}

TEST_F(ActivityRecordsTest, ALogRowNamesItsTagAndKingdomAndListsItsRewardsInArrivalOrder)
{
    struct Case {
        const char* tag;
        int32_t world;
        const char* worldName;
        const char* title;
    };
    // The title is the tag in parentheses, the name, then world_name, which brings its own leading
    // space. An empty tag drops the parentheses too, and world 0 means no kingdom is named.
    for (const Case& c : { Case { "AB", 12, " #12", "(AB)Kim #12" }, Case { "", 12, " #12", "Kim #12" }, Case { "AB", 0, "", "(AB)Kim" } }) {
        auto row = Ranked(4, "Kim");
        row.alliance_tag = c.tag;
        row.world = c.world;
        EXPECT_EQ(row.world_name(), c.worldName);
        EXPECT_EQ(row.title_name(), c.title);
    }
    auto row = Ranked(4, "Kim");
    // 4002 stands before 4001 so that a container sorted by key would show up as a changed order.
    row.items = { { "4002", 1 }, { "4001", 7 }, { "x1", 5 } };
    const auto views = row.rewards();
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(views[0].notice, "4");
    // The entries here are pairs of id and count, unlike the three-number entries of a page's
    // rewards.
    EXPECT_EQ(views[0].rewards, (std::vector<std::vector<int32_t>> { { 4002, 1 }, { 4001, 7 } })) << "as sent; a key that is no number skipped";

    ZRClient::Activity_PaymentLogVO log;
    // The expected text is in UTC and must not depend on the machine's time zone. An end of 0 is
    // formatted like other times and gives the epoch, not an empty text.
    log.start_time = 1'766'300'000;
    log.end_time = 0;
    EXPECT_EQ(log.StartTime(), "2025-12-21 06:53:20");
    EXPECT_EQ(log.EndTime(), "1970-01-01 00:00:00");
}
