// The throne of each kingdom as the throne requests seed it.
#include "game/war/ThroneBattleProxy.h"
#include "tests/game/map/MapFixture.h"
#include <gtest/gtest.h>

namespace {

using maptest::NOW;

// Seeds the throne proxy directly with reply records, so no request is sent. The mediator beside
// it records each throne_tower_change it hears.
class ThroneBattleProxyTest : public maptest::MapTest {
protected:
    void SetUp() override
    {
        MapTest::SetUp();
        // A tower's kind follows from the property in its row's bonus: 3010010, 3010020 and
        // 3010030 belong to the kinds 301001, 301002 and 301003. The property 3020010 of row 23
        // belongs to none of them. The second number of the bonus is its value and the last column
        // the view radius.
        gds->SetGDSText(GDS::GDS_field_building, "FIELD_BUILDING_ID,BUILDING_TYPE,TARGET_TYPE,TARGET_PARAM1,TARGET_BONUS,BUILDING_VIEW\n"
                                                 "20,1,2,0,\"[[3010010,5]]\",3\n21,1,2,0,\"[[3010020,12]]\",4\n22,1,2,0,\"[[3010030,5]]\",5\n"
                                                 "23,1,2,0,\"[[3020010,5]]\",5\n");
        ZR::MVC::Facade::Instance().RegisterProxy(throne);
        ZR::MVC::Facade::Instance().RegisterMediator(names);
    }

    static ZRServer::ApiThroneTitlesVO Title(int32_t id, int32_t player, const char* name, int32_t end = 0)
    {
        ZRServer::ApiThroneTitlesVO t;
        t.title_id = id;
        t.player_id = player;
        t.player_name = name;
        t.end_time = end;
        return t;
    }
    // The leading {} leaves the first part of the record at its default; id, left and got follow
    // in that order.
    static ZRServer::ApiThroneGiftVO Gift(int32_t id, int32_t left, int32_t got) { return { {}, id, left, got }; }
    static ZRServer::ApiThroneTowerVO Tower(int32_t id, int32_t type, int32_t state = 0)
    {
        ZRServer::ApiThroneTowerVO t;
        t.id = id;
        t.obj_typeid = type;
        // The position follows from the id, so tower 2 stands at 392, 400 and can be recognised by
        // it.
        t.x = 390 + id;
        t.y = 400;
        t.state = state;
        return t;
    }
    std::vector<int32_t> TowerIds(int32_t kid, size_t kind) const
    {
        std::vector<int32_t> ids;
        // The kingdom must have been seeded before, as the lookup returns null for one it does not
        // know. A kind past the last throws out of at().
        for (const auto& t : throne->FindThroneInfoByKid(kid)->towerTypes.at(kind).towers)
            ids.push_back(t.id);
        return ids;
    }

    std::shared_ptr<ThroneBattleProxy> throne { std::make_shared<ThroneBattleProxy>() };
    std::shared_ptr<gametest::Names> names { std::make_shared<gametest::Names>(std::vector<std::string> { "throne_tower_change" }) };
};

TEST_F(ThroneBattleProxyTest, OnceAGiftIsGotEveryGiftOfAnotherIdIsMarked)
{
    struct Case {
        const char* name;
        std::vector<ZRServer::ApiThroneGiftVO> gifts;
        std::vector<int32_t> got;
    };
    // The got gift keeps its own value and every gift with another id reads 100. Where two are
    // got, the id of the later one counts, so in the third case gift 1 turns from 1 to 100 and
    // gift 2 keeps its 2. An id of 0 reads as none got, so nothing is marked.
    const Case cases[] = {
        { "none got", { Gift(1, 3, 0), Gift(2, 1, 0) }, { 0, 0 } },
        { "the second got", { Gift(1, 3, 0), Gift(2, 1, 1), Gift(3, 1, 0) }, { 100, 1, 100 } },
        { "the last got wins", { Gift(1, 3, 1), Gift(2, 1, 2) }, { 100, 2 } },
        { "got with id 0 marks nothing", { Gift(0, 3, 1), Gift(2, 1, 0) }, { 1, 0 } },
        { "empty", {}, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case seeds the same kingdom, so each list also has to replace the one before; the
        // empty case would otherwise still show two gifts.
        throne->SeedThroneGifts(c.gifts, 1);
        std::vector<int32_t> got;
        for (const auto& g : throne->FindThroneInfoByKid(1)->gifts)
            got.push_back(g.got);
        EXPECT_EQ(got, c.got);
    }
}

TEST_F(ThroneBattleProxyTest, ANewKingdomReadsPeaceWithThreeEmptyKindsAndSixteenVacantTitles)
{
    // Find only looks and returns null for an unknown kingdom, while Get creates the record. The
    // order matters here: after Get, Find would no longer return null.
    EXPECT_EQ(throne->FindThroneInfoByKid(5), nullptr);
    const auto& t = throne->GetThroneInfoByKid(5);
    EXPECT_EQ(&throne->GetThroneInfoByKid(5), &t) << "kept";
    EXPECT_TRUE(t.IsPeace());
    EXPECT_FALSE(t.IsNotLaunched());
    EXPECT_FALSE(t.king);
    EXPECT_EQ(t.time, 0);
    EXPECT_EQ(t.occupyEndTime, 0);
    EXPECT_TRUE(t.gifts.empty());
    EXPECT_TRUE(t.historyKings.empty());
    std::vector<int32_t> kinds;
    for (const auto& k : t.towerTypes) {
        kinds.push_back(k.type);
        EXPECT_TRUE(k.towers.empty());
    }
    // The three kinds exist from the start in this fixed order, so a kind can be addressed by
    // index before a tower has been seeded.
    EXPECT_EQ(kinds, (std::vector<int32_t> { 301001, 301002, 301003 }));
    std::vector<int32_t> titles;
    for (const auto& title : t.titles) {
        titles.push_back(title->titleType);
        EXPECT_EQ(title->playerId, 0);
    }
    EXPECT_EQ(titles, (std::vector<int32_t> { 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17 }));
    // Title 1 is the king's and is kept by the proxy as kingTitle, not among the kingdom's titles;
    // 18 lies past the last type, 17.
    EXPECT_EQ(t.Title(1), nullptr);
    EXPECT_EQ(t.Title(18), nullptr);
}

TEST_F(ThroneBattleProxyTest, TitlesSeedTheSameRecordsAndTheKingsTitleIsItsOwn)
{
    // Taken before the seed, to show that the seed fills the existing record and does not put a
    // new one in its place. A holder of the record sees the new player.
    const auto tutor = throne->GetThroneInfoByKid(1).Title(2);
    throne->SeedThroneTitles({ Title(1, 7, "King", NOW + 50), Title(2, 8, "Tutor", NOW + 30) }, 1);
    ASSERT_NE(throne->kingTitle, nullptr);
    EXPECT_EQ(throne->kingTitle->playerName.Raw(), "King");
    EXPECT_EQ(throne->kingTitle->LeftTime(), 50);
    EXPECT_EQ(tutor->playerName.Raw(), "Tutor") << "the record held before is seeded";
    EXPECT_EQ(tutor->LeftTime(), 30);

    // A reply is the whole state: title 2 is missing from this one, so its record is emptied, but
    // it stays in the list.
    throne->SeedThroneTitles({ Title(1, 7, "King") }, 1);
    EXPECT_NE(throne->kingTitle, nullptr);
    for (const auto& title : throne->FindThroneInfoByKid(1)->titles)
        EXPECT_EQ(title->playerId, 0) << "only the king: all sixteen vacant, " << title->titleType;
    EXPECT_EQ(tutor->titleType, 2) << "the type stays";

    // Without title 1 in the reply the king's title is dropped altogether, whereas the other
    // titles are only vacated. Type 40 has no record to fill.
    throne->SeedThroneTitles({ Title(3, 9, "Other"), Title(40, 9, "Nobody") }, 1);
    EXPECT_EQ(throne->kingTitle, nullptr);
    EXPECT_EQ(throne->FindThroneInfoByKid(1)->Title(3)->playerName.Raw(), "Other");
    EXPECT_EQ(throne->FindThroneInfoByKid(1)->titles.size(), 16u) << "a title of no type adds nothing";
    EXPECT_EQ(throne->FindThroneInfoByKid(2), nullptr) << "another kingdom untouched";
}

TEST_F(ThroneBattleProxyTest, KingsAreRefilledInReplyOrder)
{
    ZRServer::ApiThroneKingVO king;
    king.player_name = "Old";
    // Two kings first, so that a refill which appended would leave three and one which overwrote
    // by index would leave two.
    throne->SeedKingHistory({ king, king }, 2);
    king.player_name = "New";
    king.player_id = 4;
    king.player_avatar = 3;
    king.alliance_tag = "NW";
    king.time = NOW - 10;
    throne->SeedKingHistory({ king }, 2);
    const auto& kings = throne->FindThroneInfoByKid(2)->historyKings;
    ASSERT_EQ(kings.size(), 1u);
    EXPECT_EQ(kings[0].playerName.Raw(), "New");
    EXPECT_EQ(kings[0].playerId, 4);
    EXPECT_EQ(kings[0].avatar, 3);
    EXPECT_EQ(kings[0].allianceTag.Raw(), "NW");
    EXPECT_EQ(kings[0].crowntime, NOW - 10);
}

TEST_F(ThroneBattleProxyTest, TowersAreFiledByTheirKindReplacedByIdAndDroppedWithoutOne)
{
    // 23 raises another property, 99 has no row.
    throne->SeedThroneTower({ Tower(1, 20, 1), Tower(2, 21), Tower(3, 22), Tower(4, 23), Tower(5, 99) }, 2);
    // Towers 4 and 5 appear under no kind: the property of 23 matches none of the three, and
    // without a row there is no property to match.
    EXPECT_EQ(TowerIds(2, 0), (std::vector<int32_t> { 1 }));
    EXPECT_EQ(TowerIds(2, 1), (std::vector<int32_t> { 2 }));
    EXPECT_EQ(TowerIds(2, 2), (std::vector<int32_t> { 3 }));
    // A tower reply is merged, not swapped in whole. Tower 1 is replaced in its place, tower 6 is
    // appended, and towers 2 and 3 are not in the reply but stay.
    throne->SeedThroneTower({ Tower(1, 20, 0), Tower(6, 20) }, 2);
    EXPECT_EQ(TowerIds(2, 0), (std::vector<int32_t> { 1, 6 }));
    EXPECT_EQ(throne->FindThroneInfoByKid(2)->towerTypes[0].towers[0].state, 0) << "replaced by id";
    // The id decides which tower it is, not the kind. Tower 1 now has type 21, so it leaves the
    // first list and joins the second behind tower 2.
    throne->SeedThroneTower({ Tower(1, 21) }, 2);
    EXPECT_EQ(TowerIds(2, 0), (std::vector<int32_t> { 6 })) << "a tower of a new kind leaves its old one";
    EXPECT_EQ(TowerIds(2, 1), (std::vector<int32_t> { 2, 1 }));
    // One notification for each seed, however many towers it carried: three seeds, with five, two
    // and one.
    EXPECT_EQ(names->seen, (std::vector<std::string> { "throne_tower_change", "throne_tower_change", "throne_tower_change" }));

    // This is tower 2 of type 21, still first in its kind. Buff and radius come from row 21 of the
    // table, 3010020 with 12 and radius 4, and the column from the record: 390 + 2 = 392.
    const auto& tower = throne->FindThroneInfoByKid(2)->towerTypes[1].towers[0];
    EXPECT_EQ(tower.buff_id(), 3010020);
    EXPECT_EQ(tower.buff_value(), 12);
    EXPECT_EQ(tower.view_radius(), 4);
    EXPECT_EQ(tower.localX, 392);
    EXPECT_EQ(tower.icoPath(), "Textures/Map/thronetower");
    EXPECT_EQ(tower.Status(), "common.throneclosestate");
    // The status comes from the tower's own state and needs no row, whereas the radius falls back
    // to 0 without one.
    EXPECT_EQ(ZRClient::ThroneTower::From(Tower(9, 99, 1)).Status(), "common.throneopenstate");
    EXPECT_EQ(ZRClient::ThroneTower::From(Tower(9, 99, 1)).view_radius(), 0) << "no row";
}

TEST_F(ThroneBattleProxyTest, KindsNameTheirTowersAndTheDescriptionCarriesTheFirstTowersValue)
{
    // Only the second kind gets a tower, so the others show what a kind reads without one: the
    // title comes from the kind alone and the value in the description is 0.
    throne->SeedThroneTower({ Tower(2, 21) }, 1);
    const auto& kinds = throne->FindThroneInfoByKid(1)->towerTypes;
    EXPECT_EQ(kinds[0].title(), "common.attacktower.title");
    EXPECT_EQ(kinds[2].title(), "common.lifetower.title");
    EXPECT_EQ(kinds[1].desc(), "common.defensetower.desc value=12%");
    EXPECT_EQ(kinds[0].desc(), "common.attacktower.desc value=0%") << "a kind without a tower";
    // A type outside the three kinds has no texts and yields empty strings.
    const ZRClient::ThroneTowerType other { 5, {} };
    EXPECT_EQ(other.title(), "");
    EXPECT_EQ(other.desc(), "");
}

TEST_F(ThroneBattleProxyTest, DetailsKeepAKingOnlyForAnAllianceAndCopyIntoAnotherRecord)
{
    struct Case {
        int64_t alliance;
        bool king;
    };
    // Only an id above 0 names an alliance. The leader's name is filled in every case, so it does
    // not make a king by itself.
    for (const Case& c : { Case { 0, false }, Case { -5, false }, Case { 7, true } }) {
        ZRServer::ApiThroneDetailsVO detail;
        detail.alliance_id = c.alliance;
        detail.alliance_leader_name = "Leader";
        detail.alliance_leader_avatar = 4;
        detail.alliance_name = "Crown";
        detail.state = 1;
        detail.start_time = NOW + 5;
        detail.occupy_end_time = NOW - 5;
        // Seeds the same kingdom each time, so the record is refilled and the king appears only
        // with the last case.
        throne->SeedThroneInfo(detail, 2);
        const auto& t = *throne->FindThroneInfoByKid(2);
        ASSERT_EQ(static_cast<bool>(t.king), c.king) << c.alliance;
        EXPECT_EQ(t.nextBattleTime(), 5);
        EXPECT_EQ(t.occupyTime(), -5) << "negative once passed";
        if (c.king) {
            EXPECT_EQ(t.king->playerName.Raw(), "Leader");
            EXPECT_EQ(t.king->avatar, 4);
            EXPECT_EQ(t.king->allianceId, 7);
            ZRClient::ThroneVO copy;
            // Seeding from another throne record copies its king into a new object, so a later
            // change to one record's king does not reach the other.
            copy.SeedDetails(t);
            ASSERT_TRUE(copy.king);
            EXPECT_NE(copy.king, t.king) << "its own king";
            EXPECT_EQ(copy.king->allianceName.Raw(), "Crown");
            EXPECT_EQ(copy.state, 1);
            EXPECT_EQ(copy.occupyEndTime, NOW - 5);
        }
    }
}

TEST_F(ThroneBattleProxyTest, AGiftWithoutRowsReadsNothing)
{
    ZRClient::ThroneGiftVO gift;
    gift.id = 77;
    EXPECT_EQ(gift.gds(), nullptr);
    EXPECT_TRUE(gift.items().empty());
    EXPECT_EQ(gift.total(), 0);
    EXPECT_EQ(gift.Title(), "no item id");
    gds->SetGDSText(GDS::GDS_king_chest, "CHEST_ID,CHEST_NUM\n77,6\n");
    // The gift holds only its id and reads the table at each call, so rows that arrive after the
    // gift was made still count: the same object goes from 0 to 6.
    EXPECT_EQ(gift.total(), 6) << "looked up each time";
}

}
