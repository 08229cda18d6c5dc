// The sets the worn pieces complete, what they register and the equipment's power.
#include "game/city/CityProxy.h"
#include "tests/game/equip/EquipFixture.h"
#include <functional>

namespace {

using namespace equiptest;
using Table = EquipProxy::SetBonusTable;
using Six = std::array<int32_t, 3>;
using Four = std::array<int32_t, 4>;
using Two = std::array<int32_t, 9>;

class EquipSetBonusTest : public EquipFixture {
protected:
    // Owns each equipment id under the same player equipment id and wears them all.
    void WearPieces(std::initializer_list<int32_t> equipIds)
    {
        // The pieces must be owned before the equipped list names them, since the worn set is
        // worked out from the owned records.
        for (const int32_t id : equipIds)
            Own({ { id, id } });
        std::vector<int64_t> ids(equipIds.begin(), equipIds.end());
        std::map<std::string, int64_t> worn;
        // Slots are numbered from "1" in the order given: { 1003, 1103 } becomes "1" to 1003 and
        // "2" to 1103.
        for (size_t i = 0; i < ids.size(); ++i)
            worn[std::to_string(i + 1)] = ids[i];
        equip->SeedEquipedList(worn);
    }
    // Requires that an equipped list has been seeded. Before that the optional is empty and must
    // not be dereferenced, as the power test checks.
    const Table& Current() const { return *equip->currEquipedSetBonus; }
    // Food, resource income and attack bonus of a set row.
    std::array<float, 3> SetEffects(int32_t setId) const
    {
        // Reads what was registered under the set's row id, independently of Current(). A bonus
        // that is worked out but not registered, or not withdrawn, shows up here.
        return { Held(P::FOOD_INCOME, Source::EQUITMENT_SET, setId), Held(P::RESOURCE_INCOME, Source::EQUITMENT_SET, setId),
            Held(P::TROOP_ATTACK, Source::EQUITMENT_SET, setId) };
    }
};

TEST_F(EquipSetBonusTest, SixPiecesOfARowEarnAllThreeTiersAndOneTakenOffLeavesFourWithItsTwo)
{
    WearPieces({ 1003, 1103, 1203, 1303, 1403, 1503 });
    // The entry holds the row id, the quality and the family: row 1, quality 3, family 1. A full
    // set is recorded in the six-piece entry alone, though it earns the effects and power of all
    // three tiers.
    EXPECT_EQ(Current().six, (Six { 1, 3, 1 }));
    EXPECT_FALSE(Current().four);
    EXPECT_FALSE(Current().two);
    EXPECT_EQ(SetEffects(1), (std::array<float, 3> { 10, 5, 60 }));
    EXPECT_EQ(equip->getEquipSetPower(), 20 + 40 + 60);
    // Six pieces at 10 each plus the set's 120 give 180.
    EXPECT_EQ(equip->equipmentsPower(), 6 * 10 + 120);

    // The new list replaces the old one, so 1503 is still owned but no longer worn. The 60 of the
    // top tier goes and the 10 and 5 stay.
    Wear({ 1003, 1103, 1203, 1303, 1403 });
    EXPECT_FALSE(Current().six);
    EXPECT_EQ(Current().four, (Four { 1, 3, 1, 1 })) << "no pair of the family: the with-two flag is 1";
    EXPECT_EQ(SetEffects(1), (std::array<float, 3> { 10, 5, 0 }));
    EXPECT_EQ(equip->getEquipSetPower(), 40 + 20);
}

TEST_F(EquipSetBonusTest, AWornPieceDismantledOrExpiredTakesItsSetTierWithItAtOnce)
{
    // Builds the server's record of a piece that is gone. One id serves for both fields because
    // WearPieces owns each piece under its equipment id.
    const auto gone = [](int64_t id) {
        ZRServer::PlayerEqupment record;
        record.id = id;
        record.e_type_id = static_cast<int32_t>(id);
        record.status = 0;
        return record;
    };
    struct Case {
        const char* name;
        // A callable for each case, as the change arrives either as a list or as a single record,
        // and these are separate overloads.
        std::function<void()> go;
        bool six;
        std::array<float, 3> effects;
        int32_t setPower, power;
    };
    const Case cases[] = {
        { "dismantled: a list with it at status 0", [&] { equip->ChangePlayerEquip(std::vector { gone(1503) }); }, false, { 10, 5, 0 }, 40 + 20,
            5 * 10 + 60 },
        { "expired: its own record at status 0", [&] { equip->ChangePlayerEquip(gone(1503)); }, false, { 10, 5, 0 }, 40 + 20, 5 * 10 + 60 },
        { "a piece not worn", [&] { equip->ChangePlayerEquip(gone(99)); }, true, { 10, 5, 60 }, 20 + 40 + 60, 6 * 10 + 120 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts again from a full set, because the one before may have removed 1503.
        // Piece 99 is owned but never worn, so losing it must change nothing.
        Own({ { 99, 1003 } });
        WearPieces({ 1003, 1103, 1203, 1303, 1403, 1503 });
        ASSERT_TRUE(Current().six);
        c.go();
        EXPECT_EQ(Current().six.has_value(), c.six);
        // Losing one of six leaves five, which earn the four-piece tier. Exactly one of the two
        // entries is set, whichever way the piece went.
        EXPECT_EQ(Current().four.has_value(), !c.six);
        EXPECT_EQ(SetEffects(1), c.effects);
        EXPECT_EQ(equip->getEquipSetPower(), c.setPower);
        EXPECT_EQ(equip->equipmentsPower(), c.power);
    }
}

TEST_F(EquipSetBonusTest, APairOfTheFamilyAtAHigherQualityKeepsItsOwnTwoPieceBonus)
{
    WearPieces({ 1003, 1103, 1203, 1303, 1405, 1505 });
    // The last value is 0 because the quality-5 pair supplies the two-piece bonus itself, so row 1
    // gives up its own.
    EXPECT_EQ(Current().four, (Four { 1, 3, 1, 0 }));
    EXPECT_EQ(Current().two, (Two { 2, 5, 1, 0, 0, 0, 0, 0, 0 }));
    EXPECT_EQ(SetEffects(1), (std::array<float, 3> { 0, 5, 0 })) << "the quality-3 row's 4-piece bonus only";
    EXPECT_EQ(SetEffects(2), (std::array<float, 3> { 30, 0, 0 })) << "the quality-5 row's 2-piece bonus";
    // Row 1 counts only its four-piece 40 and row 2 its two-piece 200. Row 1's 20 is left out,
    // just as its food bonus is.
    EXPECT_EQ(equip->getEquipSetPower(), 40 + 200);
    // The bonus is a percentage of the amount passed in: 30% of 1000 is 300, and the 5% below
    // gives 50.
    EXPECT_FLOAT_EQ(equip->getEquipSetAppointBuff(P::FOOD_INCOME, 1000), 300);
    EXPECT_FLOAT_EQ(equip->getEquipSetAppointBuff(P::RESOURCE_INCOME, 1000), 50);
    // The city's food income counts both, the general resource bonus as its related one.
    EXPECT_EQ(CityProxy::getFoodEquipBonus(1000), 350);
}

TEST_F(EquipSetBonusTest, TheCitysIncomeCountsTheWornPiecesUnderTheirPlayerEquipmentIds)
{
    // The player's id 1 differs from the equipment id 1101 on purpose. With equal ids, a lookup by
    // the wrong one would go unnoticed.
    Own({ { 1, 1101 } });
    EXPECT_EQ(CityProxy::getFoodEquipBonus(1000), 0) << "not worn";
    Wear({ 1 });
    EXPECT_EQ(CityProxy::getFoodEquipBonus(1000), 200);
}

TEST_F(EquipSetBonusTest, APairOfTheFamilyAtALowerQualityIsFreedForTheFourPiecesOwnTwo)
{
    WearPieces({ 1005, 1105, 1205, 1305, 1403, 1503 });
    EXPECT_EQ(Current().four, (Four { 2, 5, 1, 1 }));
    // The weaker pair keeps its quality and family in the triple but has its row id set to 0,
    // which marks it as giving nothing. The four quality-5 pieces then use their own two-piece
    // bonus, hence the flag 1 above.
    EXPECT_EQ(Current().two, (Two { 0, 3, 1, 0, 0, 0, 0, 0, 0 }));
    EXPECT_EQ(SetEffects(2), (std::array<float, 3> { 30, 15, 0 }));
    EXPECT_EQ(SetEffects(1), (std::array<float, 3> { 0, 0, 0 }));
    EXPECT_EQ(equip->getEquipSetPower(), 400 + 200);
}

TEST_F(EquipSetBonusTest, ThreePairsFillTheTriplesAndAFourthFindsNone)
{
    // Eight pieces make four pairs, one more than the nine values, three to a triple, can hold.
    WearPieces({ 1006, 1106, 1206, 1306, 1406, 1506, 1004, 1104 });
    EXPECT_EQ(Current().two, (Two { 6, 4, 5, 5, 6, 4, 4, 6, 3 })) << "walked from the last row: the first pair is dropped";
    // The dropped row 3 adds neither power nor attack, so the sum is 15.
    EXPECT_EQ(equip->getEquipSetPower(), 6 + 5 + 4);
    for (const auto& [set, attack] : std::initializer_list<std::pair<int32_t, float>> { { 3, 0 }, { 4, 4 }, { 5, 5 }, { 6, 6 } })
        EXPECT_EQ(Held(P::TROOP_ATTACK, Source::EQUITMENT_SET, set), attack) << set;

    // One piece, or none: no set; every earlier set effect is withdrawn.
    Wear({ 1006 });
    // The bonus table itself exists after any list is worn; it is the entries in it that are
    // empty.
    EXPECT_FALSE(Current().two);
    for (const int32_t set : { 4, 5, 6 })
        EXPECT_EQ(Held(P::TROOP_ATTACK, Source::EQUITMENT_SET, set), 0) << set;
    EXPECT_EQ(equip->getEquipSetPower(), 0);
}

TEST_F(EquipSetBonusTest, PowerCountsWornPiecesAndTheirGemsWithRowsAndNoSetBeforeTheFirstWornSet)
{
    // Gem 777 has no row and 0 is an empty socket. Both must be passed over without adding power.
    equip->SeedPlayerEquip(1001, 7, {}, { 50101, 50102, 777, 0 }, 1, 0, 0);
    Own({ { 8, 1103 } });
    EXPECT_FALSE(equip->currEquipedSetBonus);
    EXPECT_EQ(equip->getEquipSetPower(), 0);
    EXPECT_EQ(equip->getEquipSetAppointBuff(P::FOOD_INCOME, 1000), 0);
    EXPECT_EQ(equip->equipmentsPower(), 0) << "nothing worn";
    Wear({ 7 });
    // The worn piece and its two known gems make 50. Piece 8 is owned but not worn and adds
    // nothing.
    EXPECT_EQ(equip->equipmentsPower(), 5 + 15 + 30);
}

TEST_F(EquipSetBonusTest, SetRowsAreFoundByWholeIdsOnceEachAndSortedByTheirFirstPiecesLevel)
{
    EXPECT_EQ(EquipProxy::getEquipSetGDS(1506)->EQUIP_SET_ID, 5);
    EXPECT_EQ(EquipProxy::getEquipSetGDS(1003)->EQUIP_SET_ID, 1);
    EXPECT_EQ(EquipProxy::getEquipSetGDS(506), nullptr) << "the digits inside a longer id";
    EXPECT_EQ(EquipProxy::getEquipSetGDS(103), nullptr) << "the digits inside 1103";
    EXPECT_EQ(EquipProxy::getEquipSetGDS(8888), nullptr);

    EquipProxy::SetRows rows;
    // 1601 brings row 7 and 1003 row 1; 1103 belongs to row 1 again and isn't added twice. The
    // other four ids have no row.
    for (const int32_t id : { 1601, 1003, 0, -5, 1103, 4242, 506 })
        EquipProxy::addPlayerEquipSet(id, rows);
    Own({ { 1, 1005 } });
    // The int64_t overload takes a player's piece and looks up its equipment id first, so the type
    // of the argument matters. Piece 2 isn't owned and adds no row.
    equip->addPlayerEquipSet(int64_t { 1 }, rows);
    equip->addPlayerEquipSet(int64_t { 2 }, rows);
    std::vector<int32_t> ids;
    for (const auto& row : rows)
        ids.push_back(row->EQUIP_SET_ID);
    EXPECT_EQ(ids, (std::vector<int32_t> { 7, 1, 2 }));

    EquipProxy::sortEquipSetList(rows);
    ids.clear();
    for (const auto& row : rows)
        ids.push_back(row->EQUIP_SET_ID);
    EXPECT_EQ(ids, (std::vector<int32_t> { 1, 2, 7 })) << "level 15 last; rows of equal level keep their order";

    // A row whose first piece is unknown compares equal to every row: it stays put.
    auto unknown = std::make_shared<EquipSetGDS>();
    // The text can be read, but no equipment has this id, so the row has no level to sort by.
    unknown->INCLUDE_EQUIP = "{{4242}}";
    rows.insert(rows.begin() + 1, unknown);
    EquipProxy::sortEquipSetList(rows);
    EXPECT_EQ(rows[1], unknown);
    unknown->INCLUDE_EQUIP = "{{";
    EXPECT_TRUE(EquipProxy::getIncludeEquip(unknown.get()).empty()) << "unreadable";
    EXPECT_TRUE(EquipProxy::getIncludeEquip(nullptr).empty());
}

TEST_F(EquipSetBonusTest, SetsStayLockedBelowTheConfiguredCastleLevel)
{
    EXPECT_TRUE(EquipProxy::IsLockEquipSet()) << "no castle";
    Building(1, 1, 14);
    EXPECT_TRUE(EquipProxy::IsLockEquipSet());
    // The limit is inclusive: a castle at level 14 is locked, one at 15 is not.
    Building(1, 1, 15);
    EXPECT_FALSE(EquipProxy::IsLockEquipSet()) << "the default level 15";
    // The configured 20 takes the place of the default, and the same level-15 castle is locked
    // again. The next call already follows the new table.
    gds->SetGDSText(GDS::GDS_gameconfig, "ID,KEY,CONTENT\n104018,equip_set_unlock_level,20\n");
    EXPECT_TRUE(EquipProxy::IsLockEquipSet());
}

}
