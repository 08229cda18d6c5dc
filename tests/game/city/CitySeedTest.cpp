// The city record and the castle as the server seeds them: the move on the world map,
// the kingdoms of a stay elsewhere, the title the states carry and the castle's reports.
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/Facade.h"
#include "core/mvc/Mediator.h"
#include "core/records/ZRGameVO.h"
#include "core/scene/SearchMapNotification.h"
#include "engine/Application.h"
#include "game/catalogue/NetProxy.h"
#include "game/catalogue/ServerProxy.h"
#include "game/catalogue/ServerVO.h"
#include "game/city/CityProxy.h"
#include "game/city/UpdateCityNotification.h"
#include "game/mainscene/SceneProxy.h"
#include "game/map/MapCellVO.h"
#include "game/map/MapProxy.h"
#include "game/map/MapVO.h"
#include "game/player/PlayerProxy.h"
#include "net/records/CityRecords.h"
#include "net/records/ServerResponseVO.h"
#include "tests/support/StorelessPlatForm.h"
#include "platform/facade/ZRPlatform.h"
#include "tests/support/EmptyFacade.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// Turns a cell into text, so that a whole move can be compared as one string, such as "105,210
// type 2 player 1001 teleport". The coordinates are those of the world, not of the kingdom; the
// last word appears only when the teleport flag is set.
std::string Cell(const ZRClient::MapCellVO& c)
{
    return std::to_string(c.worldx()) + "," + std::to_string(c.worldy()) + " type " + std::to_string(c.obj_type) + " player "
        + std::to_string(c.playerId) + (c.isShowTeleportAni ? " teleport" : "");
}

// "move <old cell> -> <new cell>", "map <kid> x,y [menu]" and the other names.
struct Journal final : ZR::MVC::Mediator {
    // Keeps a reference to the caller's list, not a copy, so the list must outlive the mediator's
    // registration.
    explicit Journal(Lines& lines) : Mediator("CitySeedJournal"), lines(lines) { }
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        ZR::MVC::NotificationInterests interests;
        interests.emplace_back(std::string(UpdateCityNotification::UPDATE_CITY), [this](const ZR::MVC::NotificationPtr& n) {
            // A notification of another type, or one lacking a cell, is written as "move ?", so it
            // fails the comparison with a readable line instead of dereferencing null.
            auto u = std::dynamic_pointer_cast<UpdateCityNotification>(n);
            this->lines.push_back(u && u->oldCityCell && u->newCityCell ? "move " + Cell(*u->oldCityCell) + " -> " + Cell(*u->newCityCell) : "move ?");
        });
        // Both names share one handler and give the same "map" text, so the journal does not tell
        // which of the two was sent.
        for (auto name : { SearchMapNotification::SEARCH_MAP, SearchMapNotification::MAP_COMMAND })
            interests.emplace_back(std::string(name), [this](const ZR::MVC::NotificationPtr& n) {
                auto s = std::dynamic_pointer_cast<SearchMapNotification>(n);
                // A callback is noted as "then" but not run, so whatever it would do after the map
                // has moved stays out of these tests.
                this->lines.push_back(s ? "map " + std::to_string(s->kid) + " " + std::to_string(s->localX) + "," + std::to_string(s->localY)
                                              + (s->isShowMenu ? " menu" : "") + (s->callback ? " then" : "")
                                        : "map ?");
            });
        for (auto name : { DefaultNotication::UPDATE_CITY_DEFENSE, DefaultNotication::CITY_STATE_UPDATE })
            interests.emplace_back(std::string(name), [this](const ZR::MVC::NotificationPtr& n) { this->lines.emplace_back(n->Name()); });
        return interests;
    }
    Lines& lines;
};

// What the city tells the platform's trackers.
class RecordingEdition final : public testsupport::StorelessPlatForm {
public:
    // Writes to the same list as the Journal, which keeps platform reports and notifications in
    // the order they happened.
    explicit RecordingEdition(Lines& lines) : m_lines(lines) { }
    ZR::Net::ZRArgs ILineSvrArgs() override { return {}; }
    void IInitIAPForLogic() override { }
    void ITrackCastleLevelEvent(int32_t level) override { m_lines.push_back("castle " + std::to_string(level)); }
    void ITrackCastleLevel6Event(int32_t level, int64_t exp) override
    {
        m_lines.push_back("castle6 " + std::to_string(level) + " exp " + std::to_string(exp));
    }

private:
    Lines& m_lines;
};

// A kingdom 800 cells wide with inclusive bounds: xMin 800 gives 800 to 1599. The three of the
// fixture therefore lie side by side with no gap or overlap.
std::shared_ptr<ZRClient::ServerVO> Kingdom(int32_t id, int32_t xMin)
{
    auto k = std::make_shared<ZRClient::ServerVO>();
    k->world_id = id;
    k->x_min = xMin;
    k->x_max = xMin + 799;
    k->y_max = 799;
    return k;
}

// A record with fixed values that the tests change where they need to. A toWorld of 0 means no
// stay in another kingdom, and home is kingdom 1 unless the caller overwrites it.
ZRServer::ReceiveInitCityVO Record(int32_t x, int32_t y, int32_t toWorld = 0, int32_t reason = 0)
{
    ZRServer::ReceiveInitCityVO r;
    r.city_id = 2001;
    r.name = "Home";
    r.xCoord = x;
    r.yCoord = y;
    r.level = 5;
    r.from_world_id = 1;
    r.to_world_id = toWorld;
    r.move_city_reason = reason;
    r.defence = 300;
    r.update_time = 1000;
    return r;
}

// The building id stays 1 whatever the level, so seeding twice updates one castle instead of
// adding a second.
ZRServer::ApiBuildingVO Castle(int32_t level)
{
    ZRServer::ApiBuildingVO b;
    b.building_id = 1;
    b.type_id = 1;
    b.level = level;
    b.slot = 1;
    return b;
}

// Fixture that runs the real proxies on an emptied facade and gathers what they send out,
// notifications through the Journal and platform reports through RecordingEdition, in one list.
// Tests place a city, clear the list, seed a record and compare the list as a whole, order
// included.
class CitySeedTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::EmptyFacade();
        ZRGameVO::kid = ZRGameVO::CurrentKid = 1;
        auto& facade = ZR::MVC::Facade::Instance();
        // Kingdom 1 starts at x 0, so for the player's own city a place in the kingdom and its
        // world cell have the same numbers in the journals.
        servers->servers = { Kingdom(1, 0), Kingdom(2, 800), Kingdom(3, 1600) };
        for (const std::shared_ptr<ZR::MVC::Proxy>& proxy : std::vector<std::shared_ptr<ZR::MVC::Proxy>> { city, player, servers, map,
                 std::make_shared<SceneProxy>(), std::make_shared<NetProxy>() })
            facade.RegisterProxy(proxy);
        facade.RegisterMediator(std::make_shared<Journal>(lines));
        // The id shows up as the player of the new cell and as the ending of the stored castle
        // key; the experience appears in the level 6 report.
        player->playerVO->id = 1001;
        player->playerVO->totalExp = 4321;
        // Taken before the recording edition replaces it, so that TearDown can put it back.
        heldPlatform = ZRPlatform::Instance()->Platform();
        ZRPlatform::Instance()->RegisterPlatform(std::make_shared<RecordingEdition>(lines));
    }
    void TearDown() override
    {
        // The recording edition refers to this fixture's list, so it must not stay registered once
        // the fixture is gone.
        ZRPlatform::Instance()->RegisterPlatform(heldPlatform);
        testsupport::EmptyFacade();
        ZRGameVO::kid = ZRGameVO::CurrentKid = 1;
    }
    // The city at (x, y) of kingdom 1, as a first record puts it there.
    void Place(int32_t x, int32_t y, int32_t fromWorld = 1, int32_t toWorld = 0)
    {
        auto r = Record(x, y, toWorld);
        // Record fixes the home kingdom at 1, so another one has to be set afterwards.
        r.from_world_id = fromWorld;
        city->City.Seed(r);
    }

    // Declared first, so it is made before the application and the proxies and removed after them.
    PlatformTempFolder prefs { "cityseed" };
    engine::Application app { engine::Clock::Mode::Manual };
    std::shared_ptr<CityProxy> city { std::make_shared<CityProxy>() };
    std::shared_ptr<PlayerProxy> player { std::make_shared<PlayerProxy>() };
    std::shared_ptr<ServerProxy> servers { std::make_shared<ServerProxy>() };
    std::shared_ptr<MapProxy> map { std::make_shared<MapProxy>() };
    std::shared_ptr<IPlatForm> heldPlatform;
    Lines lines;
};

TEST_F(CitySeedTest, ACityRecordMovesTheCityWhenItsWorldCellDiffers)
{
    struct Case {
        const char* name;
        // The kingdom on view, put into CurrentKid; the player's own kingdom stays 1 in each case.
        int32_t viewed;
        ZRServer::ReceiveInitCityVO record;
        bool teleport;
        Lines journal;
    };
    // Each case starts with the city at 100,200. The same cell gives no move even with the
    // teleport flag set, and a move is told in kingdom 1 even while 2 is viewed. Of the reasons
    // tried, 1 adds the map line, which comes after the move and before the two closing updates.
    const Case cases[] = {
        { "same cell in the own kingdom: no move", 1, Record(100, 200), true, { "update_city_defense", "cityStateUpdate" } },
        { "same cell while kingdom 2 is viewed: no move", 2, Record(100, 200), false, { "update_city_defense", "cityStateUpdate" } },
        { "a new cell while kingdom 2 is viewed: a move in the own kingdom", 2, Record(105, 210), false,
            { "move 100,200 type -1 player 0 -> 105,210 type 2 player 1001", "update_city_defense", "cityStateUpdate" } },
        { "a new cell with the teleport flag", 1, Record(105, 210), true,
            { "move 100,200 type -1 player 0 -> 105,210 type 2 player 1001 teleport", "update_city_defense", "cityStateUpdate" } },
        { "moved by the player: the map opens there", 1, Record(105, 210, 0, 1), false,
            { "move 100,200 type -1 player 0 -> 105,210 type 2 player 1001", "map 1 105,210 menu", "update_city_defense", "cityStateUpdate" } },
        { "another reason leaves the view", 1, Record(105, 210, 0, 2), false,
            { "move 100,200 type -1 player 0 -> 105,210 type 2 player 1001", "update_city_defense", "cityStateUpdate" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The moving cases share the target 105,210, so a city left in the model by an earlier
        // case could satisfy the cell check below.
        map->MapVO()->Clear();
        Place(100, 200);
        ZRGameVO::CurrentKid = c.viewed;
        // Drops whatever the placing itself announced, leaving just the effects of Seed.
        lines.clear();
        city->Seed(c.record, c.teleport);
        EXPECT_EQ(lines, c.journal);
        EXPECT_EQ(city->City.xCoord, c.record.xCoord);
        EXPECT_EQ(city->City.yCoord, c.record.yCoord);
        // The two closing updates come in each case, so more than two lines means that a move took
        // place and the map has a new cell to check.
        if (c.journal.size() > 2) {
            const ZRClient::MapCellVO place(c.record.xCoord, c.record.yCoord, 1);
            EXPECT_EQ(map->MapVO()->GetCell(place.worldx(), place.worldy())->obj_type, 2) << "the map model's cell holds the city";
        }
        ZRGameVO::kid = ZRGameVO::CurrentKid = 1;
    }
}

TEST_F(CitySeedTest, ACityPlaceOutsideTheKingdomIsRefusedAndTheCityStaysPut)
{
    // Valid places run from 0 to 799 on both axes. An x of 800 is one past the edge and, added to
    // kingdom 1's start, would land on the first column of kingdom 2; INT32_MIN tries the far end
    // of the integer range.
    for (const auto& [x, y] : { std::pair { -5, 200 }, std::pair { 100, -5 }, std::pair { INT32_MIN, 0 }, std::pair { 800, 200 }, std::pair { 100, 1001 } }) {
        SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
        map->MapVO()->Clear();
        Place(100, 200);
        lines.clear();
        LogCapture log;
        // Reason 1 and the teleport flag would both leave traces if the move were accepted, so the
        // two plain updates show that it was refused before either took effect.
        auto r = Record(x, y, 0, 1);
        r.level = 9;
        city->Seed(r, true);
        EXPECT_EQ(lines, (Lines { "update_city_defense", "cityStateUpdate" })) << "no move, no map";
        EXPECT_EQ(city->City.xCoord, 100);
        EXPECT_EQ(city->City.yCoord, 200);
        EXPECT_EQ(city->City.level, 9) << "the rest of the record is taken";
        EXPECT_TRUE(log.Has(engine::LogType::Warning, "CityVO: city 2001 at (" + std::to_string(x) + ", " + std::to_string(y) + ") lies outside its kingdom, its place kept"));
    }
}

TEST_F(CitySeedTest, TheCityRecordCopiesItsFieldsAndTheKingdomsOfAStay)
{
    struct Case {
        const char* name;
        int32_t heldTo;
        int32_t recordTo;
        Lines journal;
        int32_t kid, currentKid, to;
    };
    // Place holds home kingdom 5 and the case's stay. Held 3 and record 0 is a return: both
    // kingdom ids become 5 and the map is searched with a callback. Held 0 and record 3 is a
    // departure: both become 3 with no map line. With 0 on both sides the ids stay 1, although the
    // held home is 5.
    const Case cases[] = {
        // The return reads the home kingdom (5) from the held ids, before the record's 1
        // replaces them.
        { "back from kingdom 3", 3, 0, { "map 5 100,200 then", "update_city_defense", "cityStateUpdate" }, 5, 5, 0 },
        { "off to kingdom 3", 0, 3, { "update_city_defense", "cityStateUpdate" }, 3, 3, 3 },
        { "at home", 0, 0, { "update_city_defense", "cityStateUpdate" }, 1, 1, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Place(100, 200, 5, c.heldTo);
        lines.clear();
        auto r = Record(100, 200, c.recordTo);
        // State 8 is one that carries a title; the player is expected to end up with title 2.
        r.states = { 8 };
        r.lock_slot = { { "31", 1 } };
        r.rune_is_lock = 1;
        r.equip_class_is_lock = 1;
        r.filtered_states = { 3 };
        r.durability = 50;
        city->Seed(r, false);
        EXPECT_EQ(lines, c.journal);
        EXPECT_EQ(ZRGameVO::kid, c.kid);
        EXPECT_EQ(ZRGameVO::CurrentKid, c.currentKid);
        const auto& held = city->City;
        EXPECT_EQ(held.to_world_id, c.to);
        // The record's home has replaced the held 5 by now, even in the return case that used the
        // 5 for the kingdom ids.
        EXPECT_EQ(held.from_world_id, 1);
        EXPECT_EQ(held.id, 2001);
        EXPECT_EQ(held.name, "Home");
        EXPECT_EQ(held.level, 5);
        EXPECT_EQ(held.defence, 300);
        EXPECT_EQ(held.update_time, 1000);
        EXPECT_EQ(held.states, std::vector<int32_t> { 8 });
        EXPECT_EQ(player->playerVO->title, 2);
        ASSERT_TRUE(held.lockSlots);
        EXPECT_EQ(held.lockSlots->size(), 1u);
        EXPECT_EQ(held.isLockRune, 1);
        EXPECT_EQ(held.isLockEquipSet, 1);
        EXPECT_TRUE(held.filtered_states.empty()) << "not the city record's to copy";
        // The record's durability has no field in the city to land in.
        ZRGameVO::kid = ZRGameVO::CurrentKid = 1;
        // Without this the next Place would seed a record with no stay over a city still held as
        // staying in kingdom 3.
        city->City.to_world_id = 0;
    }
}

TEST_F(CitySeedTest, TheCityStatesGiveThePlayerTheLastTitleTheyCarry)
{
    struct Case {
        std::vector<int32_t> states;
        int32_t title;
    };
    // In these cases a title is the state minus 6, for states 6 to 22: 12 gives 6, 6 gives 0 and
    // 22 gives 16, while 5 and 23 just outside carry none. With 8 and 12 the later one wins; in
    // 22, 5 the trailing 5 does not undo the 16.
    const Case cases[] = { { { 3, 8, 12 }, 6 }, { { 2, 24 }, -1 }, { { 6 }, 0 }, { { 22, 5 }, 16 }, { { 23 }, -1 }, {} };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.states));
        // 99 is no title expected here, so a title left untouched fails, also where the answer is
        // -1.
        player->playerVO->title = 99;
        city->City.SetStates(c.states);
        EXPECT_EQ(city->City.states, c.states);
        // The last case is written as empty braces, which makes its title 0, so the -1 expected
        // for an empty list is supplied here.
        EXPECT_EQ(player->playerVO->title, c.states.empty() ? -1 : c.title);

        // Set back so that the result of SetStates cannot pass for that of the pushed states.
        player->playerVO->title = 99;
        ZRServer::ApiCityState pushed;
        pushed.states = c.states;
        city->SeedCityStates(&pushed);
        EXPECT_EQ(player->playerVO->title, c.states.empty() ? -1 : c.title) << "the pushed states too";
    }
}

TEST_F(CitySeedTest, TheCastleReportsLevelSixOncePerPlayerAndEveryLevelChange)
{
    struct Step {
        const char* name;
        int32_t level;
        Lines reports;
    };
    // The steps build on each other and must keep their order, as the castle is not reset between
    // them. A level is reported when it differs from the held one, and at 6 the special report
    // comes before the plain one.
    const Step steps[] = {
        { "first seen at 5", 5, { "castle 5" } },
        { "the same level again", 5, {} },
        { "level 6 on a fresh store", 6, { "castle6 6 exp 4321", "castle 6" } },
        { "level 6 seeded again", 6, {} },
        { "level 7", 7, { "castle 7" } },
    };
    EXPECT_EQ(city->IsTrackCastleLevel6(), 0);
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        lines.clear();
        city->SeedBuilding(Castle(s.level), false);
        EXPECT_EQ(lines, s.reports);
    }
    EXPECT_EQ(city->IsTrackCastleLevel6(), 1);
    // The mark is stored under a key ending in the player's id, which is what makes the report
    // once per player and not once per device.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("TrackCastleLevel6_1001", 0), 1);

    // The castle of a new login, at level 6 again: the once-report is remembered.
    city->City.RemoveBuilding(city->City.FindBuildingById(1));
    lines.clear();
    city->SeedBuilding(Castle(6), false);
    EXPECT_EQ(lines, Lines { "castle 6" });

    // Another player on the same device has not reported it yet.
    player->playerVO->id = 1002;
    city->City.RemoveBuilding(city->City.FindBuildingById(1));
    lines.clear();
    city->SeedBuilding(Castle(6), false);
    EXPECT_EQ(lines, (Lines { "castle6 6 exp 4321", "castle 6" }));
}

TEST_F(CitySeedTest, OnlyTheCastleIsReported)
{
    // Level 6 would give a castle both reports, so the empty list and the unset mark show that the
    // building's type decides and not its level.
    auto farm = Castle(6);
    farm.building_id = 2;
    farm.type_id = 16;
    city->SeedBuilding(farm, false);
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(city->IsTrackCastleLevel6(), 0);
}

}
