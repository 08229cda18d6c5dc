// What the catalogue's replies seed into the map-action models: the watchtower, the
// bookmarks, the merchant, the fog's view points, and the rally notices of the broadcast.
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/Facade.h"
#include "core/mvc/Mediator.h"
#include "engine/Application.h"
#include "game/city/CityProxy.h"
#include "game/march/BookmarkProxy.h"
#include "game/march/MapFogProxy.h"
#include "game/march/MapMerchantProxy.h"
#include "game/march/MarchProxy.h"
#include "core/time/Settings.h"
#include "game/city/CityStateNotification.h"
#include "game/march/WatcherTowerProxy.h"
#include "game/alliance/AllianceTipProxy.h"
#include "game/social/mail/MessageProxy.h"
#include "tests/game/GameFakes.h"
#include "net/records/BookmarkRecords.h"
#include "net/records/DefenceRecords.h"
#include "net/records/LoginChestRecords.h"
#include "net/records/MapRecords.h"
#include "tests/support/EmptyFacade.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// Writes down each notification it listens for as one line of text, in order of arrival, so a test
// can compare the kind, number and order of notices in one go.
class Heard final : public ZR::MVC::Mediator {
public:
    Heard() : Mediator("MarchSeedsHeard") { }
    Lines lines;
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        auto glow = [this](const ZR::MVC::NotificationPtr& n) {
            auto g = std::dynamic_pointer_cast<CityStateNotification>(n);
            // The number after the name is the march type carried along. A notification of another
            // class under this name shows as -1 and so fails the comparison.
            lines.push_back(std::string(n->Name()) + " " + std::to_string(g ? g->marchType : -1));
        };
        auto name = [this](const ZR::MVC::NotificationPtr& n) { lines.push_back(std::string(n->Name())); };
        auto merchant = [this](const ZR::MVC::NotificationPtr& n) {
            auto m = std::dynamic_pointer_cast<UpdateMerchantNotication>(n);
            // The merchant is written as id@obj_id. If none is carried the bare name is recorded,
            // which also keeps the null pointer from being read.
            lines.push_back(std::string(n->Name()) + (m && m->merchant ? " " + std::to_string(m->merchant->id) + "@" + std::to_string(m->merchant->obj_id) : ""));
        };
        return { { CityStateNotification::SHOW_WATCH_TOWER_GLOW, glow }, { CityStateNotification::HIDE_WATCH_TOWER_GLOW, glow }, { WatcherTowerProxy::UPDATE_WATCH_TOWER, name },
            { DefaultNotication::UPDATE_VIEW_POINT, name }, { MapMerchantProxy::UPDATE_MARCHANT_ITEMS, name }, { UpdateMerchantNotication::NAME, merchant } };
    }
};

class MarchSeedsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The facade is one shared instance, so it is emptied before and after each test; a proxy
        // or mediator left by another test could otherwise answer or add lines. The listener is
        // registered after that, or it would be removed again.
        testsupport::EmptyFacade();
        ZR::MVC::Facade::Instance().RegisterMediator(heard);
    }
    void TearDown() override { testsupport::EmptyFacade(); }
    // The clock is manual, so time does not pass by itself during a test.
    engine::Application app { engine::Clock::Mode::Manual };
    std::shared_ptr<Heard> heard { std::make_shared<Heard>() };
};

// A nonzero ignore marks a march the player has dismissed, which counts as not seen in the cases
// below.
ZRServer::ApiMarchInfo March(int32_t type, int32_t ignore)
{
    ZRServer::ApiMarchInfo m;
    m.march_type = type;
    m.ignore = ignore;
    return m;
}

TEST_F(MarchSeedsTest, TheTowerGlowsWhileAnyMarchIsSeenInTheColourOfTheLastSeenAndAnEmptyListHidesIt)
{
    struct Case {
        const char* name;
        std::vector<ZRServer::ApiMarchInfo> marches;
        const char* glow;
    };
    // The glow shows when at least one march is not ignored, with the type of the last such march:
    // of 1, 3 and an ignored 4 it is 3. With every march ignored it hides, carrying the last type
    // in the list, and an empty list gives 0.
    const Case cases[] = {
        { "the last one ignored", { March(1, 0), March(2, 1) }, "show_watch_tower_glow 1" },
        { "the last one seen", { March(1, 1), March(3, 0) }, "show_watch_tower_glow 3" },
        { "none", {}, "hide_watch_tower_glow 0" },
        { "two seen, the last ignored", { March(1, 0), March(3, 0), March(4, 1) }, "show_watch_tower_glow 3" },
        { "all ignored", { March(1, 1), March(3, 1) }, "hide_watch_tower_glow 3" },
        { "two ignored, the last seen", { March(1, 1), March(3, 1), March(4, 0) }, "show_watch_tower_glow 4" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WatcherTowerProxy tower;
        // The tower starts with three marches, so the size check below would catch a seed that
        // appends to the list.
        tower.Seed({ March(9, 0), March(9, 0), March(9, 0) });
        // Drops the notices of that first seed, leaving those of the case itself.
        heard->lines.clear();
        tower.Seed(c.marches);
        // The order matters too: the glow is announced before the general update.
        EXPECT_EQ(heard->lines, (Lines { c.glow, "update_watch_tower" }));
        ASSERT_EQ(tower.watchList.size(), c.marches.size()) << "rebuilt, not added to";
        for (size_t i = 0; i < c.marches.size(); ++i)
            EXPECT_EQ(tower.watchList[i]->attack_type, c.marches[i].march_type);
    }
}

TEST_F(MarchSeedsTest, ABookmarkIsSeededIntoTheRecordOfItsIdOrAdded)
{
    BookmarkProxy marks;
    ZRServer::ApiReceiveBookMarkVO record { 5, 1, "mine", 2, 10, 20 };
    marks.SeedBookmark(record);
    // Keeps the shared pointer itself, so the checks below can tell an updated record from a new
    // one with equal values.
    const auto first = marks.BookMarkList().at(0);
    record.name = "old mine";
    marks.SeedBookmark(record);
    // A new id on the otherwise unchanged record is enough to add a second bookmark.
    record.id = 6;
    marks.SeedBookmark(record);
    ASSERT_EQ(marks.BookMarkList().size(), 2u);
    // The record is updated in place, so anyone already holding the pointer sees the new name.
    EXPECT_EQ(marks.BookMarkList()[0], first) << "the same record";
    EXPECT_EQ(first->name.Raw(), "old mine");
    EXPECT_EQ(first->kingdomId, 2);
    EXPECT_EQ(first->x, 10);
}

TEST_F(MarchSeedsTest, AFullBookmarkListReplacesTheHeldOneAndKeepsTheRecordsOfTheIdsItLists)
{
    BookmarkProxy marks;
    for (const int64_t id : { 5, 6, 7 })
        marks.SeedBookmark({ id, 1, "mark", 1, 10, 20 });
    const auto six = marks.BookMarkList().at(1);
    // showDelete is not part of the server's record, so a reseed that built a new object would
    // lose it.
    six->showDelete = true;
    // The result follows the order of the given list. Id 6 appears twice but takes one place, and
    // the later entry sets its name.
    marks.SeedBookmarkList({ { 8, 1, "new", 1, 30, 40 }, { 6, 2, "renamed", 1, 10, 20 }, { 6, 2, "renamed again", 1, 10, 20 } });
    ASSERT_EQ(marks.BookMarkList().size(), 2u) << "5 and 7 were deleted elsewhere";
    EXPECT_EQ(marks.BookMarkList()[0]->id, 8);
    EXPECT_EQ(marks.BookMarkList()[1], six) << "the same record";
    EXPECT_EQ(six->name.Raw(), "renamed again");
    EXPECT_TRUE(six->showDelete) << "the page's own state stays";
    // An empty list is a valid full list and clears everything; it is not read as a lack of news.
    marks.SeedBookmarkList({});
    EXPECT_TRUE(marks.BookMarkList().empty());
}

// A full list is outside data as a single mark is: a place off the map never becomes a
// mark the player could jump to.
TEST_F(MarchSeedsTest, AFullBookmarkListLeavesOutMarksOffTheMapAndAHeldMarkKeepsItsPlace)
{
    struct Case {
        const char* name;
        std::vector<ZRServer::ApiReceiveBookMarkVO> list;
        std::vector<std::string> marks; // id name x,y, in list order
    };
    // Both coordinates must lie from 0 to 799, so 799,799 is accepted while 800 or -1 is not. A
    // rejected entry is dropped whole: the held mark keeps its old name as well as its old place.
    // When an id is listed twice, a rejected second entry leaves the values of the first.
    const Case cases[] = {
        { "a new mark off the map", { { 8, 1, "far", 1, 99999, -7 }, { 9, 1, "near", 1, 30, 40 } }, { "9 near 30,40" } },
        { "a held mark moved off the map", { { 6, 1, "moved", 1, 800, 20 } }, { "6 mark 10,20" } },
        { "below the map", { { 6, 1, "moved", 1, 10, -1 }, { 7, 1, "kept", 1, 799, 799 } }, { "6 mark 10,20", "7 kept 799,799" } },
        { "listed twice, the second off the map", { { 6, 1, "renamed", 1, 11, 21 }, { 6, 1, "again", 1, -5, 21 } }, { "6 renamed 11,21" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BookmarkProxy marks;
        // Marks 5 and 6 are held at the start. No case lists 5, so it has to be gone in each of
        // them, while 6 stays where it is listed, even with an unusable place.
        for (const int64_t id : { 5, 6 })
            marks.SeedBookmark({ id, 1, "mark", 1, 10, 20 });
        marks.SeedBookmarkList(c.list);
        std::vector<std::string> held;
        for (const auto& m : marks.BookMarkList())
            held.push_back(std::to_string(m->id) + " " + m->name + " " + std::to_string(m->x) + "," + std::to_string(m->y));
        EXPECT_EQ(held, c.marks);
    }
}

// Map cells bring merchants too, and they are matched by obj_id. Cell 901 must not touch the held
// merchant 900, even though its status and times differ.
TEST_F(MarchSeedsTest, TheMerchantTakesStatusAndTimesOnlyFromItsOwnRecord)
{
    MapMerchantProxy proxy;
    auto open = std::make_shared<MapMerchantVO>();
    open->obj_id = 900;
    open->status = MapMerchantStatus::OPEN;
    open->startTime = 100;
    open->endTime = 200;
    proxy.SeedMerchant(open, {});
    auto other = std::make_shared<MapMerchantVO>();
    other->obj_id = 901;
    other->status = MapMerchantStatus::CLOSE;
    other->startTime = 1;
    other->endTime = 2;
    proxy.SeedMerchantVO(other);
    EXPECT_EQ(proxy.currentMerchant->status, MapMerchantStatus::OPEN) << "another merchant's cell";
    EXPECT_EQ(proxy.currentMerchant->endTime, 200);
    // The same object is sent again under the held id, so the id alone decides that its status,
    // start and end are taken now.
    other->obj_id = 900;
    proxy.SeedMerchantVO(other);
    EXPECT_EQ(proxy.currentMerchant->status, MapMerchantStatus::CLOSE);
    EXPECT_EQ(proxy.currentMerchant->startTime, 1);
    EXPECT_EQ(proxy.currentMerchant->endTime, 2);
}

TEST_F(MarchSeedsTest, TheMerchantIsACopyAndTheCityMerchantIsAnnounced)
{
    MapMerchantProxy proxy;
    auto given = std::make_shared<MapMerchantVO>();
    given->id = 3;
    given->obj_id = 900;
    proxy.SeedMerchant(given, { { 1, 0, 0 }, { 2, 4, 1 } });
    ASSERT_TRUE(proxy.currentMerchant);
    // Compares addresses. With a copy, later changes to the given object do not reach the current
    // merchant.
    EXPECT_NE(proxy.currentMerchant, given) << "a copy";
    EXPECT_EQ(proxy.currentMerchant->obj_id, 900);
    proxy.SeedMerchant(nullptr, {});
    EXPECT_TRUE(proxy.currentMerchant) << "no merchant given keeps the current one";
    // Seeding the merchant announces nothing, so the lines checked at the end come from the calls
    // that follow.
    EXPECT_TRUE(heard->lines.empty());
    proxy.SeedMerchantItems({}, true);
    ZRServer::ApiMerchantInCityVO inCity { 5, 41, 1, 100, 200 };
    // The city merchant is announced with id 41, the second field of its record. It is not an
    // object on the map, and its obj_id shows as -1.
    proxy.SeedMerchantVOInCity(&inCity);
    // A null record is accepted and sends nothing, so a single merchant line is expected below.
    proxy.SeedMerchantVOInCity(nullptr);
    EXPECT_EQ(heard->lines, (Lines { "update_merchant_items", "UpdateMerchantNotication 41@-1" }));
}

TEST_F(MarchSeedsTest, ViewPointsReplaceThoseOfTheSamePlaceAndKindAndTheCastlePointFollowsTheCity)
{
    auto city = std::make_shared<CityProxy>();
    ZR::MVC::Facade::Instance().RegisterProxy(city);
    MapFogProxy fog;
    // Writes each point as type@x,y and r with its radius, in list order, so a changed order would
    // fail as well.
    auto points = [&] {
        std::string text;
        for (const auto& p : fog.viewpoints)
            text += " " + std::to_string(static_cast<int>(p->type)) + "@" + std::to_string(p->x) + "," + std::to_string(p->y) + "r" + std::to_string(p->r);
        return text;
    };
    ZRServer::ApiMapViewPoint castle, tower, wider;
    castle.type = 2;
    castle.x = 100;
    castle.y = 200;
    castle.radius = 1;
    tower.type = 3;
    tower.x = 100;
    tower.y = 200;
    // Same type and place as the castle with another radius, so it must replace that point and not
    // join it. The tower shares the place but has another type, and stays.
    wider = castle;
    wider.radius = 5;
    fog.SeedViewPoints({ castle, tower }, false);
    fog.SeedViewPoints({ wider }, true);
    EXPECT_EQ(points(), " 2@100,200r5 3@100,200r0");
    city->City.xCoord = 140;
    city->City.yCoord = 250;
    // Moves the point of type 2 to the city's present coordinates. Its radius of 5 and its
    // position in the list stay, and the tower's point is left alone.
    fog.UpdateCityPoint();
    EXPECT_EQ(points(), " 2@140,250r5 3@100,200r0");
    // The three calls above lead to two notices.
    EXPECT_EQ(heard->lines, (Lines { "update_view_point", "update_view_point" }));
    fog.ClearViewpoints();
    EXPECT_TRUE(fog.viewpoints.empty());
}

TEST_F(MarchSeedsTest, RallyNoticesWaitInTheMailboxUntilTheGameIsInPlayAndEachBatchAsksTheAllianceCountersAgain)
{
    auto& facade = ZR::MVC::Facade::Instance();
    auto mail = std::make_shared<MessageProxy>();
    facade.RegisterProxy(mail);
    // Without a player model the counters are cleared, which announces them.
    facade.RegisterProxy(std::make_shared<AllianceTipProxy>());
    // Listens for two rally notices and the counters' own announcement, so the order between them
    // can be checked as well.
    auto heardNames = std::make_shared<gametest::Names>(
        std::vector<std::string> { "rally_defend_startNotification", "fight_ice_failedNotification", std::string(DefaultNotication::UPDATE_NOTICE_TIP) });
    facade.RegisterMediator(heardNames);
    const auto names = [&] { return heardNames->seen; };
    MarchProxy marches;
    // InitDone is static and shared by the whole process, so the test sets it itself and does not
    // rely on what ran before.
    Settings::InitDone = false;
    // Two notices in one batch lead to a single refresh of the counters. Neither is broadcast yet;
    // both go to the mailbox as they came, with their parameters.
    marches.NotifyRallyInfo(std::vector<std::string> { "rally_defend_start,,Bob", "fight_ice_failed" });
    marches.NotifyRallyInfo("");
    marches.NotifyRallyInfo(std::nullopt);
    EXPECT_EQ(mail->uiNotifies, (Lines { "rally_defend_start,,Bob", "fight_ice_failed" }));
    EXPECT_EQ(names(), (Lines { "update_notice_tip" })) << "an empty notice and none do nothing";

    Settings::InitDone = true;
    // In play the notice is sent at once, under its text with "Notification" appended, and the
    // counters are asked after it.
    marches.NotifyRallyInfo("fight_ice_failed");
    // Put back before the checks, so later tests do not find the game in play.
    Settings::InitDone = false;
    EXPECT_EQ(names(), (Lines { "update_notice_tip", "fight_ice_failedNotification", "update_notice_tip" }));
    EXPECT_EQ(mail->uiNotifies.size(), 2u) << "the waiting ones wait for the mailbox's first showing";
}

}
