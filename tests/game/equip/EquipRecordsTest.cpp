// The equipment, set, gem and event group records.
#include "content/tables/EquipTables.h"
#include "game/equip/EquipActivityVO.h"
#include "game/equip/EquipGemVO.h"
#include "game/equip/EquipSetVO.h"
#include "tests/game/equip/EquipFixture.h"

namespace {

using namespace equiptest;
using ZRClient::EquipVO;

using EquipRecordsTest = EquipFixture;

// Looks its rows up on construction, so it may be called only from within a test, after the
// fixture has set up the tables.
std::shared_ptr<EquipVO> Piece(int32_t id, int64_t job = 0, int32_t end = 0)
{
    return std::make_shared<EquipVO>(id, 1, std::nullopt, std::nullopt, job, end);
}

// Starts from the real piece 1001 and then replaces its bonuses, so a test can choose entries that
// no row contains. The id must not be changed afterwards, since that would read the bonuses from a
// row again.
std::shared_ptr<EquipVO> WithBuffs(FloatArrays buffs)
{
    auto piece = Piece(1001);
    piece->MATERIAL_BUFFS = std::move(buffs);
    return piece;
}

TEST_F(EquipRecordsTest, SettingTheIdLooksUpBothRowsAndAnIdWithoutARowChangesNothingElse)
{
    auto piece = Piece(1001);
    ASSERT_TRUE(piece->equipmentBuffGDS && piece->equipmentGDS);
    EXPECT_EQ(piece->EquipClass(), 10);
    EXPECT_EQ(piece->MATERIAL_BUFFS, (FloatArrays { { 3010011, 100 }, { 3010020, 2.5f } }));
    EXPECT_EQ(piece->EQUIP_MATERIAL, (IntArrays { { 0, 5, 2 }, { 1, 6, 1 } }));
    EXPECT_EQ(piece->Name(), "equipment.10");

    // Cleared by hand so that a new lookup would show: setting the id to its present value must
    // leave the list empty.
    piece->MATERIAL_BUFFS.clear();
    piece->SetID(1001);
    EXPECT_TRUE(piece->MATERIAL_BUFFS.empty()) << "the same id looks nothing up";

    const auto row = piece->equipmentBuffGDS;
    // 4242 has no equipment row. The id is taken over all the same, while the rows and tables
    // still belong to 1001.
    piece->SetID(4242);
    EXPECT_EQ(piece->ID(), 4242);
    EXPECT_EQ(piece->equipmentBuffGDS, row);
    EXPECT_EQ(piece->EquipClass(), 10);
    EXPECT_EQ(piece->EQUIP_MATERIAL.size(), 2u) << "the class row and the tables keep what they held";

    // Here the equipment row exists and only the class row is missing. Unlike with 4242, the old
    // class row is dropped, so name and class fall back to empty values instead of showing those
    // of the previous piece.
    piece->SetID(9001);
    EXPECT_EQ(piece->equipmentBuffGDS->EQUIP_ID, 9001);
    EXPECT_EQ(piece->equipmentGDS, nullptr);
    EXPECT_EQ(piece->Name(), "");
    EXPECT_EQ(piece->EquipClass(), 0);
    EXPECT_FALSE(piece->isSpecialEquip());

    // Row 1003 exists but its bonus cell cannot be parsed. The error is logged with the id, and
    // the list ends up empty.
    piece->SetID(1003);
    EXPECT_TRUE(piece->MATERIAL_BUFFS.empty()) << "an unreadable bonus cell gives no entries";
    EXPECT_TRUE(log.Has(engine::LogType::Error, "EquipVO: 1003"));
}

TEST_F(EquipRecordsTest, ATimeLimitedPieceIsRunningOrExpiredOnlyOnceItsClockStarted)
{
    struct Case {
        const char* name;
        int32_t id;
        int64_t job;
        // The fixture's server time is 100000, so an end time of 100500 leaves 500 seconds. The
        // end at -2147483647 lies so far back that the difference does not fit into 32 bits, and
        // it still has to give 0.
        int32_t end;
        bool special;
        int32_t left;
        // Both stay false while the job is 0, whatever the end time says. Once it is set, exactly
        // one of them holds, and with 0 seconds left the piece already counts as expired. Neither
        // asks whether the class is time-limited, as the normal piece shows.
        bool active, expired;
    } cases[] = {
        { "not started", 2001, 0, 0, true, 0, false, false },
        { "not started, an end time kept", 2001, 0, 100500, true, 500, false, false },
        { "running", 2001, 9, 100500, true, 500, true, false },
        { "at its end", 2001, 9, 100000, true, 0, false, true },
        { "long past", 2001, 9, -2147483647, true, 0, false, true },
        { "a normal piece with a job", 1001, 9, 100500, false, 500, true, false },
    };
    for (const auto& c : cases) {
        const auto piece = Piece(c.id, c.job, c.end);
        EXPECT_EQ(piece->isSpecialEquip(), c.special) << c.name;
        EXPECT_EQ(piece->LeftTime(), c.left) << c.name;
        EXPECT_EQ(piece->isSpecialEquipActive(), c.active) << c.name;
        EXPECT_EQ(piece->isSpecialEquipExpired(), c.expired) << c.name;
    }
    // Absent gems and four empty sockets both mean no gem. One id in whichever socket is enough.
    auto piece = Piece(1001);
    EXPECT_FALSE(piece->HasGem());
    piece->Gems = Slots { 0, 0, 0, 0 };
    EXPECT_FALSE(piece->HasGem());
    piece->Gems = Slots { 0, 0, 50101, 0 };
    EXPECT_TRUE(piece->HasGem());
}

TEST_F(EquipRecordsTest, CraftingNeedsEveryMaterialInSomeQualityAndALowerPieceWhereTheRecipeAsksOne)
{
    const auto sword = Piece(1001); // 2 of type 5, 1 of type 6
    EXPECT_FALSE(sword->isCraftMaterialEnough());
    // 51 and 52 are two qualities of material type 5, and 61 is one of type 6. The recipe wants 2
    // of type 5, and these must come from a single quality: one of 51 and one of 52 do not add up.
    Count(51, 1);
    Count(52, 1);
    Count(61, 1);
    EXPECT_FALSE(sword->isCraftMaterialEnough()) << "one of each quality is not two of one";
    // Now 52 alone covers the 2 of type 5, and the 61 from before covers type 6.
    Count(52, 2);
    EXPECT_TRUE(sword->isCraftMaterialEnough());
    EXPECT_FALSE(Piece(1103)->isCraftMaterialEnough()) << "an empty recipe";
    const auto event = Piece(2001); // 1 of type 7; an entry of type 0 is no material
    EXPECT_FALSE(event->isCraftMaterialEnough());
    Count(71, 1);
    EXPECT_TRUE(event->isCraftMaterialEnough());

    // This check is separate from the materials: a recipe that asks for no lower piece passes it
    // with nothing owned.
    EXPECT_TRUE(sword->isCraftSubEquipEnough()) << "no lower piece asked";
    EXPECT_TRUE(Piece(9001)->isCraftSubEquipEnough()) << "no class row";
    const auto upper = Piece(1601); // a level-5 piece of the normal classes
    EXPECT_FALSE(upper->isCraftSubEquipEnough());
    // The owned piece has to be of the same kind as the one to be crafted, so a time-limited event
    // piece does not help a normal recipe.
    Own({ { 1, 2001 } });
    EXPECT_FALSE(upper->isCraftSubEquipEnough()) << "an event piece is of another kind";
    Own({ { 2, 1103 } });
    EXPECT_TRUE(upper->isCraftSubEquipEnough()) << "worn or not";
    EXPECT_FALSE(event->isCraftSubEquipEnough()) << "no piece at level 99";
}

TEST_F(EquipRecordsTest, BonusTextsNameEachEntryWithOneDecimalAndAPercentForEvenIds)
{
    const auto sword = Piece(1001);
    // The last digit of the effect id decides the form: 3010011 is odd and shows a plain number,
    // 3010020 is even and shows a percentage.
    const EquipBuffText::TextTable plain { { "effect.troop_attack", "100.0" }, { "effect.troop_defense", "2.5%" } };
    EXPECT_EQ(sword->getEquipBuffs(false), plain);
    EXPECT_EQ(sword->getEquipBuffsString(false), "effect.troop_attack 100.0\neffect.troop_defense 2.5%\n");

    // Weapons +10 %: the shown bonus adds it.
    properties->effectDic[602001][static_cast<int32_t>(Source::BUFF)][1] = { 1, 6020010, 10 };
    // 100 grows by a tenth to 110, and 2.5 to 2.75, which is shown as 2.8 with one decimal.
    const EquipBuffText::TextTable shown { { "effect.troop_attack", "110.0" }, { "effect.troop_defense", "2.8%" } };
    EXPECT_EQ(sword->getEquipBuffs(true), shown);
    EXPECT_EQ(sword->getEquipBuffsString(true), "effect.troop_attack 110.0\neffect.troop_defense 2.8%\n");
    // The same lines split into a column of names and a column of values. Both hold one line for
    // each bonus, so they match when drawn side by side.
    EXPECT_EQ(sword->getEquipBuffsString1(), (std::array<std::string, 2> { "effect.troop_attack\neffect.troop_defense\n", "110.0\n2.8%\n" }));

    // The first entry has id 0 and the last has no value. The table keeps an empty row for each,
    // so its rows still match the entries by index, while the joined text leaves them out. The
    // middle one shows rounding and the thousands separator.
    const auto odd = WithBuffs({ { 0, 4 }, { 3010011, 1234.56f }, { 3010020 } });
    EXPECT_EQ(odd->getEquipBuffs(false), (EquipBuffText::TextTable { {}, { "effect.troop_attack", "1,234.6" }, {} }));
    EXPECT_EQ(odd->getEquipBuffsString(false), "effect.troop_attack 1,234.6\n");
    EXPECT_TRUE(Piece(1103)->getEquipBuffs(false).empty());
    EXPECT_EQ(Piece(1103)->getEquipBuffsString(true), "");
}

TEST_F(EquipRecordsTest, TheComparisonColoursGainsLossesAndTheBonusesOnlyTheReplacedPieceHas)
{
    using Texts = std::array<std::string, 2>;
    struct Case {
        const char* name;
        // The bonuses of the piece being looked at. Its first text names them in 446044 when the
        // replaced piece lacks them and in 242217 when both have them. Bonuses that only the
        // replaced piece has follow at the end in 604444.
        FloatArrays own;
        // No value means that nothing is worn in that place, so each of the piece's bonuses counts
        // as new.
        std::optional<FloatArrays> replaced;
        // The second text holds the differences, 66FF71 for a gain and E12E14 for a loss: 100
        // against 150 gives -50.0, and 100 against -20 gives +120.0. Equal values leave an empty
        // line, which keeps the two texts aligned.
        Texts want;
    } cases[] = {
        { "nothing worn there", { { 3010011, 100 }, { 3010020, 2.5f } }, std::nullopt,
            { "[446044]effect.troop_attack 100.0\n[446044]effect.troop_defense 2.5%\n", "[66FF71]+100.0\n[66FF71]+2.5%\n" } },
        { "equal, new, and one only the replaced piece has", { { 3010011, 100 }, { 3010020, 2.5f } }, FloatArrays { { 3010011, 100 }, { 3010031, 7 } },
            { "[242217]effect.troop_attack 100.0\n[446044]effect.troop_defense 2.5%\n[604444]effect.troop_hp 7.0\n", "\n[66FF71]+2.5%\n[E12E14]-7.0\n" } },
        { "smaller", { { 3010011, 100 } }, FloatArrays { { 3010011, 150 } }, { "[242217]effect.troop_attack 100.0\n", "[E12E14]-50.0\n" } },
        { "both negative, larger", { { 3010011, -30 } }, FloatArrays { { 3010011, -10 } }, { "[242217]effect.troop_attack -30.0\n", "[66FF71]+20.0\n" } },
        { "differing signs, a gain", { { 3010011, 100 } }, FloatArrays { { 3010011, -20 } }, { "[242217]effect.troop_attack 100.0\n", "[66FF71]+120.0\n" } },
        { "differing signs, a loss", { { 3010011, -30 } }, FloatArrays { { 3010011, 10 } }, { "[242217]effect.troop_attack -30.0\n", "[E12E14]-40.0\n" } },
        { "a new negative bonus", { { 3010010, -5 } }, std::nullopt, { "[446044]effect.troop_attack -5.0%\n", "[66FF71]-5.0%\n" } },
        { "empty entries of either side", { { 0, 1 }, { 3010011, 1 } }, FloatArrays { { -3, 2 }, { 3010011 } },
            { "[446044]effect.troop_attack 1.0\n", "[66FF71]+1.0\n" } },
    };
    // Entries with an id of 0 or less, or without a value, count as absent on either side. In the
    // last case the replaced 3010011 has no value, so the piece's 1.0 is shown as new.
    for (const auto& c : cases)
        EXPECT_EQ(WithBuffs(c.own)->getEquipBuffsString(c.replaced), c.want) << c.name;
    // No value is returned here, even though the replaced piece has a bonus that would be lost.
    EXPECT_EQ(Piece(1103)->getEquipBuffsString(FloatArrays { { 3010011, 1 } }), std::nullopt) << "a piece without bonuses";
}

TEST_F(EquipRecordsTest, ASetFamilyTakesItsValuesFromItsFirstRowsFirstPieceAndLooksThemUpAgainWhileMissing)
{
    // A family number gathers several set rows: 1 brings two, the second of which has set id 2.
    ZRClient::EquipSetVO family(1);
    ASSERT_EQ(family.gdsList.size(), 2u);
    EXPECT_EQ(family.gdsList[1]->EQUIP_SET_ID, 2);
    EXPECT_EQ(family.EquipGroup(), "equip.group.a");
    EXPECT_EQ(family.EquipLV(), 5);
    EXPECT_TRUE(family.IsOpen());
    EXPECT_EQ(family.EquipOrder(), 3);
    EXPECT_EQ(family.SetName(), "equip.group.a");
    EXPECT_EQ(family.SetDesc(), "equip.group.a.desc");

    // Numbers that lead to no usable piece give plain defaults. The order falls back to -1 and not
    // to 0, and the group is absent and not an empty text.
    for (const int32_t number : { 0, 10, 77 }) {
        ZRClient::EquipSetVO none(number);
        EXPECT_EQ(none.EquipGroup(), std::nullopt) << number;
        EXPECT_EQ(none.EquipLV(), 0) << number;
        EXPECT_FALSE(none.IsOpen()) << number;
        EXPECT_EQ(none.EquipOrder(), -1) << number;
        EXPECT_EQ(none.SetName(), "") << number;
    }
    ZRClient::EquipSetVO late(10);
    // Asked once while the piece is missing, so that a failed lookup comes first. It must not be
    // remembered: after the insertion below the same object has to find its values.
    EXPECT_EQ(late.EquipLV(), 0);
    late.gdsList.insert(late.gdsList.begin(), family.gdsList.front());
    EXPECT_EQ(late.EquipLV(), 5);
    EXPECT_EQ(late.EquipGroup(), "equip.group.a");
    EXPECT_FALSE(ZRClient::EquipSetVO(9).IsOpen()) << "IS_OPEN 0 is closed";
}

TEST_F(EquipRecordsTest, ASetRowsBonusTextJoinsItsTablesAndLeavesOutOneThatIsMissingOrUnreadable)
{
    // The bonuses of the row's tables are joined with line breaks in between and none at the end,
    // and two spaces separate name and value. The text of a single piece differs in both points.
    const ZRClient::EquipSetVO family(1);
    EXPECT_EQ(ZRClient::EquipSetVO::getEquipBuffsString(family.gdsList[0].get()),
        "effect.food_income  10.0%\neffect.resource_income  5.0%\neffect.troop_attack  60.0");
    // This row has one readable table. The others must not spoil its text, and the unreadable one
    // is logged with the set's id, 7, not with the family number 9.
    const ZRClient::EquipSetVO odd(9);
    ASSERT_EQ(odd.gdsList.size(), 1u);
    EXPECT_EQ(ZRClient::EquipSetVO::getEquipBuffsString(odd.gdsList[0].get()), "effect.troop_attack  1.5");
    EXPECT_TRUE(log.Has(engine::LogType::Error, "EquipProxy: set 7"));
    EXPECT_EQ(ZRClient::EquipSetVO::getEquipBuffsString(nullptr), "");
    EXPECT_EQ(ZRClient::EquipSetVO::getBuffString(std::nullopt), "");
    EXPECT_EQ(ZRClient::EquipSetVO::getIncludeEquip(odd.gdsList[0].get()), (std::vector<int32_t> { 1601 }));
}

TEST_F(EquipRecordsTest, AGemStackNamesItsItemAndLevelAndAGemIdOfZeroLooksNothingUp)
{
    const ZRClient::EquipGemVO ruby(50101, 3);
    EXPECT_EQ(ruby.count, 3);
    // The name is put together from the item's name and the gem's level, so it needs both the item
    // row and the gem row.
    EXPECT_EQ(ruby.name(), "item.ruby (+1)");
    EXPECT_EQ(ruby.ClassName(), "gem.class.ruby");
    EXPECT_EQ(ruby.desc(), "item.ruby.desc");
    EXPECT_EQ(ruby.IconName(), "gem_ruby");
    EXPECT_EQ(ruby.GemLevel(), 1);
    EXPECT_EQ(ruby.getGemBuffsString(), (std::array<std::string, 2> { "effect.troop_defense\neffect.troop_hp\n", "3.0%\n40.0\n" }));

    // 0 stands for an empty socket and 777 has no rows. Both must give empty texts and level 0,
    // while the count given to the constructor is kept.
    for (const int32_t id : { 0, 777 }) {
        const ZRClient::EquipGemVO none(id, 5);
        EXPECT_EQ(none.count, 5);
        EXPECT_FALSE(none.gds);
        EXPECT_FALSE(none.itemGDS);
        EXPECT_EQ(none.name(), "") << id;
        EXPECT_EQ(none.ClassName(), "") << id;
        EXPECT_EQ(none.desc(), "") << id;
        EXPECT_EQ(none.IconName(), "") << id;
        EXPECT_EQ(none.GemLevel(), 0) << id;
        EXPECT_EQ(none.getGemBuffsString(), (std::array<std::string, 2> {})) << id;
    }
}

TEST_F(EquipRecordsTest, AnEventGroupReadsItsFirstClassAndFindsTheAvatarOfTheMonsterItsGroupNames)
{
    // Gives the monster table a single row, with ID 12345 and AVATAR 7 in the fourth column. It
    // has to be in place before the group first asks for its avatar.
    gds->SetGDSText(GDS::GDS_monster, std::string("ID,TYPE,LEVEL,AVATAR,NAME,BUY_RADIUS,HP_MAX,LIFE_TIME,DEFENSE,STAMINA_COST,HP_PERCENT_H,HP_PERCENT_L,"
                                                  "EXP_H,EXP_L,BUILD_COST,ITEM_DROP,RANDOM_DROP,H_NUM_DROP1,L_NUM_DROP1,H_PER_DROP1,L_PER_DROP1,"
                                                  "MATERIAL_ID,MATERIAL_NUM,MATERIAL_RANDOM,ALLIANCE_GIFT\n")
            + "12345,1,1,7,n,0,0,0,0,0,0,0,0,0,,,,,,0,0,0,0,0,\n");
    ZRClient::EquipActivityVO group;
    group.equips = EquipProxy::getActivityEquipList();
    ASSERT_EQ(group.equips.size(), 2u);
    EXPECT_EQ(group.EquipOuter(), 1);
    EXPECT_EQ(group.EquipGroup(), "activity.group.12345");
    EXPECT_EQ(group.EquipGroupOrder(), 1);
    EXPECT_EQ(group.Name(), "activity.group.12345");
    // The number at the end of the group name is the monster's id: "activity.group.12345" leads to
    // row 12345 and so to avatar 7.
    EXPECT_EQ(group.MonsterAvatar(), 7);

    // The remaining piece leads to no monster by itself, as the unnamed group below shows. The 7
    // can therefore only come from the value found earlier.
    group.equips.erase(group.equips.begin());
    EXPECT_EQ(group.MonsterAvatar(), 7) << "kept once found";
    ZRClient::EquipActivityVO unnamed;
    // The same remaining piece in a new group, where no avatar has been found before, gives 0.
    unnamed.equips = { group.equips.front() };
    EXPECT_EQ(unnamed.MonsterAvatar(), 0);
    // A group without pieces has no first class to read, so each value falls back to 0 or an empty
    // text.
    const ZRClient::EquipActivityVO empty;
    EXPECT_EQ(empty.EquipOuter(), 0);
    EXPECT_EQ(empty.EquipGroup(), "");
    EXPECT_EQ(empty.EquipGroupOrder(), 0);
    EXPECT_EQ(ZRClient::EquipActivityVO().MonsterAvatar(), 0);
}

}
