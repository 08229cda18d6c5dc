/*
 * Checks the skill model without opening a dialog: lookups by name and id, cached records,
 * prerequisite locks and the held levels of the two trees. The fixture loads small skill and level
 * tables; the tests then seed held levels and read back what the model derives from them. Cases in
 * a loop share one model, so those that depend on held skills seed it anew first. The last two
 * tests also count notifications, which works only if the counting starts after the initial seed
 * and before the call being tested.
 */
#include "tests/game/property/PropertyModelFixture.h"
#include "core/mvc/DefaultNotication.h"
#include "game/property/EffectUpdateNotication.h"
#include <optional>
#include <string>
#include <vector>

namespace {

using propertytest::PropertyModelTest;
using Source = PropertySourceConstants;
using Levels = std::map<std::string, int32_t>;

// Families: attack (1001 .. 1003), march (1010 first, 1011 advanced), hunt (2001, 2002 in
// capitals); 1020 has no grade, 1030 is graded alone, 3001 belongs to neither tree.
constexpr const char* SKILLS = "ID,TYPE,NAME,MAX_LEVEL\n"
                               "1001,1,skill.attack.I,5\n"
                               "1002,1,skill.attack.II,5\n"
                               "1003,1,skill.attack.III,3\n"
                               "1010,1,skill.march.I,3\n"
                               "1011,1,skill.march.advance,3\n"
                               "1020,1,skill.plain,1\n"
                               "1030,1,lonely.IV,1\n"
                               "2001,2,skill.hunt.I,5\n"
                               "2002,2,skill.hunt.ADVANCE,5\n"
                               "3001,3,skill.odd.I,1\n";
// 1002 needs 1001 at 2 and 2001 at 1; 1003 needs 1002 at 0 (never) and skill 0 (never).
constexpr const char* SKILL_LEVELS = "ID,TYPE,NAME,LEVEL,SKILL_TYPE,R1,RL1,R2,RL2,EFFECT_1,EFFECT_1_VALUE,EFFECTS,UNLOCK\n"
                                     "1001,1,n,1,1,0,0,0,0,3010010,1,,\n"
                                     "1001,1,n,2,1,0,0,0,0,3010010,2,,\n"
                                     "1002,1,n,1,1,1001,2,2001,1,3010020,4,,\n"
                                     "1003,1,n,1,1,1002,0,0,5,3010030,6,,\n"
                                     "2001,2,n,1,1,0,0,0,0,6010080,5,,\n"
                                     "2002,2,n,1,1,0,0,0,0,6010080,7,,\n";

// Effects are registered under the table's effect id without its last digit: 3010010 becomes
// 301001 and 6010080 becomes 601008.
constexpr int32_t TROOP_ATTACK = 301001, HERO_ATTACK = 601008;

// Adds the two skill tables to the model fixture. Some skills have no level rows on purpose, so
// that lookups without a row can be tested.
class SkillProxyTest : public PropertyModelTest {
protected:
    void SetUp() override
    {
        PropertyModelTest::SetUp();
        Table(GDS::GDS_skill, SKILLS);
        Table(GDS::GDS_skill_levels, SKILL_LEVELS);
    }
};

// The ending counts together with its dot, which is why "skill.attackI" has no grade. The dot also
// keeps the numerals apart: ".VI" does not end in ".I", and ".VII" matches none of them. "advance"
// gives grade 2 wherever it stands in the name.
TEST_F(SkillProxyTest, TheGradeComesFromTheNameEndingWhateverItsCase)
{
    struct Case {
        const char* name;
        int32_t grade;
    } cases[] = {
        { "skill.attack.VI", 6 },
        { "skill.attack.V", 5 },
        { "skill.attack.IV", 4 },
        { "skill.attack.III", 3 },
        { "skill.attack.II", 2 },
        { "skill.attack.I", 1 },
        { "skill.attack.vi", 6 },
        { "skill.attack.iii", 3 },
        { "skill.march.advance", 2 },
        { "skill.advance.march", 2 }, // contained, not only ending
        { "skill.march.Advance", 2 },
        { "skill.attack", 0 },
        { "skill.attackI", 0 },
        { "skill.VII", 0 }, // none of the endings
        { "", 0 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(SkillProxy::getGrade(c.name), c.grade) << c.name;
}

// A graded skill borrows the icon of the first row that shares its name stem, so a family needs
// one picture. For 1003, "skill.attack.III" is cut to "skill.attack", whose first row is 1001. An
// id without a row keeps its own number.
TEST_F(SkillProxyTest, GradedSkillsShowTheIconOfTheirFamilysFirstRow)
{
    struct Case {
        int32_t id, icon;
    } cases[] = {
        { 1001, 1001 }, // grade 1: its own
        { 1002, 1001 }, // ".II": the stem "skill.attack"
        { 1003, 1001 },
        { 1011, 1010 }, // ".advance" removed: "skill.march"
        { 2002, 2001 }, // ".ADVANCE" is graded, but only the lower-case form is removed: up to the last "."
        { 1020, 1020 }, // no grade
        { 1030, 1030 }, // graded, and the first of its family
        { 9999, 9999 }, // no row
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(SkillProxy::getIcoID(c.id), c.icon);
        EXPECT_EQ(SkillProxy::getIcoName(c.id), "skill_ico_" + std::to_string(c.icon));
        EXPECT_EQ(SkillProxy::getIcoPath(c.id), "Textures/skill/ico/skill_ico_" + std::to_string(c.icon));
    }
    EXPECT_EQ(SkillProxy::getDefaultIcoPath(), "Textures/skill/ico/skill_ico_1001");
}

TEST_F(SkillProxyTest, IconsFallBackToTheDefaultIcon)
{
    // Just these two textures are supplied here. Icon 1020 has none, and 1011 leads to icon 1010,
    // which has none either, so both end at the default. 2002 finds the picture of 2001 through
    // its family.
    auto fallback = Texture("Textures/skill/ico/skill_ico_1001");
    auto hunt = Texture("Textures/skill/ico/skill_ico_2001");
    EXPECT_EQ(SkillProxy::loadIcoTexture(2002), hunt);
    EXPECT_EQ(SkillProxy::loadIcoTexture(1020), fallback);
    EXPECT_EQ(SkillProxy::loadIcoTexture(skills->getSkillVO("2001", 1)), hunt);
    EXPECT_EQ(SkillProxy::loadIcoTexture(skills->getSkillVO("1011", 1)), fallback);
    // The default stands in for a missing picture, not for a missing record: a null record gives
    // null. The plain loader on the next line has no fallback either.
    EXPECT_EQ(SkillProxy::loadIcoTexture(SkillProxy::SkillPtr()), nullptr);
    EXPECT_EQ(SkillProxy::loadTexture2D("Textures/skill/ico/none"), nullptr);
}

TEST_F(SkillProxyTest, RecordsAreMadeOncePerSkillAndLevelWithLevelZeroAsOne)
{
    // Level 0 is turned into 1 before the cache key is built, so an unlearned skill and its first
    // level share the record "1002_1". Comparing pointers shows that it is the same object and not
    // an equal copy.
    auto first = skills->getSkillVO("1002", 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, skills->getSkillVO("1002", 1));
    EXPECT_EQ(skills->skillVOCaches.count("1002_1"), 1u);
    EXPECT_EQ(skills->skillVOCaches.count("1002_0"), 0u);
    EXPECT_EQ(first->level, 1);
    EXPECT_EQ(first->skillType(), 1);
    EXPECT_EQ(first->maxLevel(), 5);
    EXPECT_EQ(first->name(), "skill.attack.II");
    EXPECT_EQ(first->desc(), "skill.attack.II.desc");
    EXPECT_EQ(first->reqSkill1(), 1001);
    EXPECT_EQ(first->reqSkill1Lv(), 2);
    EXPECT_EQ(first->reqSkill2(), 2001);
    EXPECT_EQ(first->reqSkill2Lv(), 1);
    EXPECT_EQ(first->effect1(), 3010020);
    EXPECT_EQ(first->effect1Value(), 4.0f);
    EXPECT_EQ(first->getIcoPath(), "Textures/skill/ico/skill_ico_1001");
    ASSERT_NE(first->SkillGDS(), nullptr);
    EXPECT_EQ(first->SkillGDS()->ID, 1002);

    // A missing level row does not prevent a record: the skill row still answers, so the maximum
    // is 5, while the values of the level read 0.
    auto higher = skills->getSkillVO("1002", 4); // no level row: the values of the row read 0
    EXPECT_NE(higher, first);
    EXPECT_EQ(higher->maxLevel(), 5);
    EXPECT_EQ(higher->SkillLevelGDS(), nullptr);
    EXPECT_EQ(higher->effect1(), 0);
    auto unknown = skills->getSkillVO("9999", 1);
    EXPECT_EQ(unknown->SkillGDS(), nullptr);
    EXPECT_EQ(unknown->name(), "");
    EXPECT_EQ(unknown->getIcoPath(), "Textures/skill/ico/skill_ico_9999");

    // Clearing the held skills must not drop cached records, so a pointer taken earlier still
    // matches.
    skills->SeedPlayerSkills({});
    EXPECT_EQ(skills->getSkillVO("1002", 1), first) << "the cache is never emptied";
}

TEST_F(SkillProxyTest, LookupsOfUnknownSkillsAndOtherTypesAreSafeDefaults)
{
    // 3001 is seeded as well, but its type 3 belongs to neither tree. It is dropped, so its level
    // reads 0 although its row has a maximum of 1.
    skills->SeedPlayerSkills({ { "1001", 2 }, { "2001", 1 }, { "3001", 1 } });
    struct Case {
        std::string id;
        int32_t type, maxLevel, level;
        bool normal, monster;
    } cases[] = {
        { "1001", 1, 5, 2, true, false },
        { "2001", 2, 5, 1, false, true },
        { "3001", 3, 1, 0, false, false }, // neither tree: never held
        { "9999", 1, 0, 0, false, false }, // no row: a development skill without levels
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(SkillProxy::getSkillType(c.id), c.type);
        EXPECT_EQ(SkillProxy::getSkillMaxLevel(c.id), c.maxLevel);
        EXPECT_EQ(skills->getPlayerSkillLevel(c.id), c.level);
        EXPECT_EQ(skills->isPlayerNormalSkill(c.id), c.normal);
        EXPECT_EQ(skills->isPlayerMonsterSkill(c.id), c.monster);
        // A lookup in one tree gives 0 for a skill held in the other, so 2001 at level 1 reads 0
        // as a development skill.
        EXPECT_EQ(skills->getPlayerNormalSkillLevel(c.id), c.normal ? c.level : 0);
        EXPECT_EQ(skills->getPlayerMonsterSkillLevel(c.id), c.monster ? c.level : 0);
    }
    auto row = SkillProxy::getSkillLevelGDS("1001", 0);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->LEVEL, 1);
    EXPECT_EQ(SkillProxy::getSkillLevelGDS("1001", 2)->LEVEL, 2);
    // The maximum in the skill table does not create rows: 1001 may reach 5, but its level rows
    // stop at 2, so level 3 gives null.
    EXPECT_EQ(SkillProxy::getSkillLevelGDS("1001", 3), nullptr);
    EXPECT_EQ(SkillProxy::getSkillLevelGDS("9999", 1), nullptr);
}

// Prerequisites are looked up across both trees: 1002 needs 1001 from one and 2001 from the other.
// A required level of 0 is met by an unheld skill, and a skill id of 0 is passed over even with a
// required level of 5, as 1003 shows.
TEST_F(SkillProxyTest, APrerequisiteBelowItsLevelLocksOnlyAnUnlearnedSkill)
{
    struct Case {
        const char* name;
        Levels held;
        std::string id;
        int32_t level;
        bool locked;
    } cases[] = {
        { "neither prerequisite", {}, "1002", 0, true },
        { "the first short by one", { { "1001", 1 }, { "2001", 1 } }, "1002", 0, true },
        { "the second missing", { { "1001", 2 } }, "1002", 0, true },
        { "both met, in their own trees", { { "1001", 2 }, { "2001", 1 } }, "1002", 0, false },
        { "held: never, even with the prerequisites gone", {}, "1002", 1, false },
        { "a required level of 0 and a skill id of 0 never lock", {}, "1003", 0, false },
        { "no prerequisites", {}, "1001", 0, false },
        { "no rows", {}, "9999", 0, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        skills->SeedPlayerSkills({});
        if (!c.held.empty())
            skills->SeedPlayerSkills(c.held);
        // The level is passed in and not read from the model. That is how the case at level 1 can
        // be open while nothing at all is held.
        EXPECT_EQ(skills->isSkillLock(c.id, c.level), c.locked);
    }
}

// A reply can lower or remove held skills but not add any. Held skills missing from the reply are
// removed along with their effects, and the points follow the levels that remain: 1001 going from
// 2 to 1 leaves 1 point and an attack of 1.
TEST_F(SkillProxyTest, AResetKeepsToTheHeldSkillsAndTakesTheReplysLevelsForThem)
{
    auto heard = Listen({ DefaultNotication::PLAYER_SKILL_CHANGE, EffectUpdateNotication::EFFECT_UPDATE });
    struct Case {
        const char* name;
        Levels reply;
        Levels normal, monster;
        int32_t normalPoints, monsterPoints;
        int effectUpdates;
        std::optional<float> attack, hero;
    } cases[] = {
        { "the development tree reset, the monster tree named as held", { { "2001", 1 } }, {}, { { "2001", 1 } }, 0, 1, 1, std::nullopt, 5.0f },
        { "a lower level taken", { { "1001", 1 }, { "2001", 1 } }, { { "1001", 1 } }, { { "2001", 1 } }, 1, 1, 1, 1.0f, 5.0f },
        { "unheld ids ignored", { { "1001", 2 }, { "2001", 1 }, { "1002", 1 }, { "2002", 1 } }, { { "1001", 2 } }, { { "2001", 1 } }, 2, 1, 0, 2.0f, 5.0f },
        { "an empty reply removes both trees", {}, {}, {}, 0, 0, 2, std::nullopt, std::nullopt },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Restores the same start for each case, with 1001 at 2 and 2001 at 1, whatever the
        // previous reset removed.
        skills->SeedPlayerSkills({ { "1001", 2 }, { "2001", 1 } });
        // Cleared after the seeding, which sends notifications of its own, so the counts belong to
        // the reset.
        heard->count.clear();
        skills->ResetPlayerSkills(c.reply);
        EXPECT_EQ(skills->getPlayerNormalSkills(), c.normal);
        EXPECT_EQ(skills->getPlayerMonsterSkills(), c.monster);
        EXPECT_EQ(skills->normalSkillPoints, c.normalPoints);
        EXPECT_EQ(skills->monsterSkillPoints, c.monsterPoints);
        // One update is expected per effect that changes: lowering or removing 1001 gives 1,
        // removing both skills gives 2, and a reply that repeats the held levels gives 0.
        EXPECT_EQ(heard->Of(EffectUpdateNotication::EFFECT_UPDATE), c.effectUpdates);
        EXPECT_EQ(Entry(TROOP_ATTACK, Source::SKILL, 1001), c.attack);
        EXPECT_EQ(Entry(HERO_ATTACK, Source::SKILL, 2001), c.hero);
        EXPECT_EQ(Entry(301002, Source::SKILL, 1002), std::nullopt) << "an unheld id registers nothing";
        // The skill change is announced once per reset, even in the case where no level changes.
        EXPECT_EQ(heard->Of(DefaultNotication::PLAYER_SKILL_CHANGE), 1);
    }
}

TEST_F(SkillProxyTest, SeedingTheHeldLevelOrZeroForAnUnheldSkillChangesNothing)
{
    skills->SeedPlayerSkills({ { "1001", 2 } });
    // Listening starts after the first seed, so its notifications are not counted.
    auto heard = Listen({ DefaultNotication::PLAYER_SKILL_CHANGE, EffectUpdateNotication::EFFECT_UPDATE });
    skills->SeedPlayerSkill("1001", 2);
    // A level of 0 for an unheld skill must not leave an entry behind; the monster tree is
    // expected to be empty at the end.
    skills->SeedPlayerSkill("2001", 0);
    skills->SeedPlayerSkill("3001", 1); // neither tree: left out
    EXPECT_EQ(heard->Of(EffectUpdateNotication::EFFECT_UPDATE), 0);
    EXPECT_EQ(heard->Of(DefaultNotication::PLAYER_SKILL_CHANGE), 0);
    EXPECT_EQ(skills->getPlayerNormalSkills(), (Levels { { "1001", 2 } }));
    EXPECT_TRUE(skills->getPlayerMonsterSkills().empty());
}

}
