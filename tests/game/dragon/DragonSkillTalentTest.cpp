// The dragon's skill and talent records: what they read of the dragon, its tables, the
// player's states and the clock.
#include "content/tables/DragonTables.h"
#include "game/city/CityProxy.h"
#include "game/dragon/DragonSkillVO.h"
#include "game/dragon/DragonTalentID.h"
#include "game/dragon/DragonTalentVO.h"
#include "game/dragon/DragonTooltip.h"
#include "game/player/PlayerVO.h"
#include "tests/game/dragon/DragonAbilityFixture.h"
#include "tests/support/LogCapture.h"

namespace dragontest {
namespace {

// Checks what a dragon's skill and talent records work out from the dragon, the tables, the
// player's states and the server clock. Each test builds a dragon through the fixture with a
// level, learnt skills or a talent stage, takes records from it and compares stars, locks,
// bonuses, tooltips and remaining times. Several tests then change the dragon's fields, the states
// or the clock and read again. Joining the skill ids into one string lets a single comparison
// check both which skills are listed and their order.
std::string Ids(const std::vector<std::shared_ptr<DragonSkillVO>>& skills)
{
    std::string text;
    // The space goes in only when text already holds an id, so no skills give "" and two give "101
    // 102".
    for (const auto& s : skills)
        text += (text.empty() ? "" : " ") + std::to_string(s->DragonSkillID());
    return text;
}

TEST_F(DragonAbilityTest, SkillsAreOneRecordAnIdOfTheTypeByLockLevelWithTheirLearntStars)
{
    // The stone count is the price of the next star, not of the present one: 2 when nothing is
    // learnt, 4 at star 2, and 0 at star 4 because no row follows.
    struct Case {
        const char* name;
        std::vector<std::vector<int32_t>> skills;
        int32_t star101;
        bool top101;
        int32_t stones101;
        int32_t star102;
    } cases[] = {
        { "star 2: the star-3 row's stones", { { 101, 2 } }, 2, false, 4, 0 },
        { "star 4 of five rows is the top", { { 101, 4 } }, 4, true, 0, 0 },
        { "not learnt", {}, 0, false, 2, 0 },
        { "a short entry is no star", { { 101 }, { 102, 1 } }, 0, false, 2, 1 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto dragon = Dragon(10, c.skills);
        const auto skills = dragon->SkillList();
        // Both skills are listed in each case, learnt or not, because the list follows the type's
        // table and not the dragon's entries. The assertion stops the test before the two indexed
        // reads below could run past a shorter list.
        ASSERT_EQ(Ids(skills), "101 102");
        const auto& s101 = *skills[0];
        // Row 1 stays the record's row at star 2 and star 4 too, so it must not be taken for the
        // row of the present star.
        EXPECT_EQ(s101.gds->ID, 1) << "built from the skill's first row";
        EXPECT_EQ(s101.Star(), c.star101);
        EXPECT_EQ(s101.HasMaxStar(), c.top101);
        EXPECT_EQ(s101.NeedSkillStoneCount(), c.stones101);
        EXPECT_EQ(s101.NeedSkillStoneID(), 80101);
        // Skill 101 has five rows, so ten rows cover more than this skill. A search for a star in
        // this list has to match the skill id as well.
        EXPECT_EQ(s101.skillGDSList().size(), 10u) << "the rows of type 1 only";
        // In the last case the short entry {101} stands before {102, 1}; the star 1 expected here
        // shows that it does not stop later entries from being read.
        EXPECT_EQ(skills[1]->Star(), c.star102);
        EXPECT_EQ(skills[1]->NeedSkillStoneID(), 80102);
    }
}

TEST_F(DragonAbilityTest, ASkillIsLockedBelowItsLevelAndUnlockingAtIt)
{
    // The levels sit around skill 102's lock level of 10: at 9 it is locked, at exactly 10 it is
    // unlocking and no longer locked, and at 12 it is neither. A 0 in nextToUnlock stands for no
    // locked skill.
    struct Case {
        int32_t level;
        bool locked, unlocking;
        int32_t nextToUnlock;
    } cases[] = { { 9, true, false, 102 }, { 10, false, true, 0 }, { 12, false, false, 0 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        const auto dragon = Dragon(c.level);
        const auto skills = dragon->SkillList();
        ASSERT_EQ(Ids(skills), "101 102");
        EXPECT_EQ(skills[0]->LockLevel(), 1);
        EXPECT_EQ(skills[1]->LockLevel(), 10);
        EXPECT_EQ(skills[1]->IsLock(), c.locked);
        EXPECT_EQ(skills[1]->IsUnLocking(), c.unlocking);
        EXPECT_EQ(skills[1]->GetReqDesc(), "Lv.10");
        EXPECT_EQ(skills[1]->name(), "dragonskill.102.name");
        // Gives null once no skill is locked, which is already so at level 10, so the result is
        // tested before its id is read.
        const auto next = dragon->GetLockSkillVO();
        EXPECT_EQ(next ? next->DragonSkillID() : 0, c.nextToUnlock);
    }
}

TEST_F(DragonAbilityTest, ASkillNoLevelUnlocksIsLoggedOnceAndNeverUnlocks)
{
    // Changes the skill column of the level 10 row from 7 to 0, so that no level names skill row
    // 7. The replaced text is 11 characters long and has to occur in the table exactly like this;
    // if it is not found, replace throws.
    gds->SetGDSText(GDS::GDS_dragon, std::string(ABILITY_LEVELS).replace(std::string(ABILITY_LEVELS).find("10,1,1000,7"), 11, "10,1,1000,0"));
    LogCapture log;
    const auto dragon = Dragon(12);
    // Read twice because the message must come out once in total, while the order and the lock
    // level must hold on each read.
    for (int read = 0; read < 2; ++read) {
        const auto skills = dragon->SkillList();
        ASSERT_EQ(Ids(skills), "101 102") << "sorted last";
        // The dragon is at level 12, the top of its type, so 13 keeps the skill locked even there;
        // a lock level of 12 or less would open it.
        EXPECT_EQ(skills[1]->LockLevel(), 13) << "one above the type's top level";
        EXPECT_TRUE(skills[1]->IsLock());
    }
    EXPECT_EQ(log.Count("no level of dragon type 1 unlocks skill row 7"), 1);
}

TEST_F(DragonAbilityTest, TheSkillBonusMapsEachLearntSkillToItsStarPlusOne)
{
    // Star 0 counts as learnt and gives 1, star 3 gives 4. The added one keeps a learnt skill
    // without stars apart from a skill that has no entry.
    EXPECT_EQ(Dragon(10, { { 101, 0 }, { 102, 3 } })->skillBonusDic(), (std::map<int32_t, int32_t> { { 101, 1 }, { 102, 4 } }));
    // Skill 101 stands twice: star 1 gives 2, and the later star 3 is ignored. The entry {7} has
    // no star and gets no place in the map.
    EXPECT_EQ(Dragon(10, { { 101, 1 }, { 101, 3 }, { 7 } })->skillBonusDic(), (std::map<int32_t, int32_t> { { 101, 2 } })) << "first entry wins";
    EXPECT_TRUE(Dragon(10)->skillBonusDic().empty());
}

TEST_F(DragonAbilityTest, ASkillsEffectsAreThoseOfItsStarRow)
{
    const auto skill = Dragon(10, { { 101, 1 } })->SkillList().at(0);
    EXPECT_EQ(skill->effectName(), (std::vector<std::string> { "effect.troop_attack", "effect.troop_defense" }));
    EXPECT_EQ(skill->effects(1), (IntArrays { { 3010010, 10 }, { 3010020, 12 } }));
    // The five rows cover stars 0 to 4, so star 5 has no row, and that is reported as no value,
    // not as an empty list.
    EXPECT_EQ(skill->effects(5), std::nullopt);
    // Holds the first effect only: star 1 also has {3010020, 12}, which is read through effects.
    EXPECT_EQ(skill->buffDic(), (std::map<int32_t, float> { { 3010010, 10.f } }));
}

TEST_F(DragonAbilityTest, TheSkillTooltipListsEachEffectsRankAndTheNextOrTheTop)
{
    // At star 1 each effect pairs its own row with that of star 2, so attack reads 10 then 15 and
    // defense 12 then 14. At star 4 no row follows, and common.max takes the place of the next
    // rank under each effect.
    struct Case {
        const char* name;
        int32_t star;
        const char* text;
    } cases[] = {
        { "two effects, one \"\\n\" between", 1, "effect.troop_attack\nthis.rank: +10%\nnext.rank: +15%\neffect.troop_defense\nthis.rank: +12%\nnext.rank: +14%" },
        { "the next star has one value", 2, "effect.troop_attack\nthis.rank: +15%\nnext.rank: +20%\neffect.troop_defense\nthis.rank: +14%\nnext.rank: +%" },
        { "the top star", 4, "effect.troop_attack\nthis.rank: +25%\ncommon.max\neffect.troop_defense\nthis.rank: +18%\ncommon.max" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DragonTooltip::SkillText(*Dragon(10, { { 101, c.star } })->SkillList().at(0)), c.text);
    }
    auto bare = std::make_shared<DragonSkillGDS>();
    bare->ID = 1;
    bare->DRAGON_TYPE = 1;
    bare->DRAGON_SKILL_ID = 101;
    EXPECT_EQ(DragonTooltip::SkillText(DragonSkillVO(Dragon(10), bare)), "") << "no effect names";
}

TEST_F(DragonAbilityTest, TalentsComeStageByStageAndTheNextStagesTalentIsNamed)
{
    // Talent 610002 opens at stage 1 and 620002 at stage 2. The next talent is the first one still
    // locked, and -1 says that none is left.
    struct Case {
        int32_t stage;
        int32_t next;
        bool lock610002, lock620002;
    } cases[] = { { 0, 610002, true, true }, { 1, 620002, false, true }, { 2, -1, false, false } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stage);
        const auto dragon = Dragon(10, {}, c.stage);
        const auto talents = dragon->TalentList();
        ASSERT_EQ(talents.size(), 2u);
        EXPECT_EQ(talents[0]->talent_id(), 610002);
        EXPECT_EQ(talents[1]->talent_id(), 620002);
        EXPECT_EQ(talents[0]->isLock(), c.lock610002);
        EXPECT_EQ(talents[1]->isLock(), c.lock620002);
        EXPECT_EQ(talents[1]->reqDescSimple(), "common.dragonstage.2");
        EXPECT_EQ(talents[1]->reqDesc(), "dragontalent.unlock.stage stage=common.dragonstage.2");
        EXPECT_EQ(dragon->TalentID(), c.next);
        // At stage 2 there is no record to read, so null is folded into the same -1 as the id.
        EXPECT_EQ(dragon->talentVO() ? dragon->talentVO()->talent_id() : -1, c.next);
        // The name is built from the id even when that is -1, so a name that is not empty does not
        // prove that a talent exists.
        EXPECT_EQ(dragon->talentName(), "dragontalent." + std::to_string(c.next) + ".name");
        EXPECT_EQ(dragon->talentIco(), "Textures/Dragon/talent/dragontalent_" + std::to_string(c.next) + "_ico");
        EXPECT_EQ(dragon->_talentId, c.next) << "a -1 stays uncached";
    }
    // An id outside the dragon's two talents gives null.
    EXPECT_EQ(Dragon(10)->GetTalentVO(630001), nullptr);
}

TEST_F(DragonAbilityTest, ACoolDownCountsToTheEndInTheDragonsTalentEntry)
{
    // The fourth number of a talent entry is the end of the cool-down, and the entry is found by
    // its id, not by its place: the first case puts another talent's entry in front. The
    // percentage is the part already over, 1 - 100/400 = 0.75. In the last case an end cut to 32
    // bits would leave NOW + 10 and show only 10 s.
    struct Case {
        const char* name;
        std::vector<std::vector<int64_t>> talent;
        int64_t left;
        bool cooling;
        float percent;
    } cases[] = {
        { "100 s of 400 left", { { 620002, 0, 0, 1 }, { 610002, 0, 0, NOW + 100 } }, 100, true, 0.75f },
        { "over", { { 610002, 0, 0, NOW - 5 } }, -5, false, 0 },
        { "never used", {}, -NOW, false, 0 },
        { "an entry without its end", { { 610002, 0, 0 } }, -NOW, false, 0 },
        { "an end read in 64 bits", { { 610002, 0, 0, (int64_t { 1 } << 32) + NOW + 10 } }, (int64_t { 1 } << 32) + 10, true, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto dragon = Dragon(10);
        dragon->talent = c.talent;
        const auto talent = dragon->GetTalentVO(610002);
        ASSERT_TRUE(talent);
        // The rest is not held at 0: an end 5 s ago gives -5, and a missing end counts as 0 and
        // gives -NOW. Code that shows this number has to check IsCoolDown first.
        EXPECT_EQ(talent->CoolDownTime(), c.left);
        EXPECT_EQ(talent->IsCoolDown(), c.cooling);
        EXPECT_FLOAT_EQ(talent->Percent(), c.percent);
    }
    const auto dragon = Dragon(10);
    // This talent's cool-down length is 0, so the share cannot be worked out by dividing by it.
    // The record is still cooling down, because that depends on the end alone.
    dragon->talent = { { 620002, 0, 0, NOW + 100 } };
    EXPECT_TRUE(dragon->GetTalentVO(620002)->IsCoolDown());
    EXPECT_EQ(dragon->GetTalentVO(620002)->Percent(), 0) << "a cool-down of 0 s";

    // The server clock at its last 32-bit second; the end 100 s past it.
    Settings::SetServerTime(INT32_MAX - 1);
    // The end no longer fits in 32 bits, so INT32_MAX is widened before 100 is added; a sum in int
    // would overflow.
    dragon->talent = { { 610002, 0, 0, int64_t { INT32_MAX } + 100 } };
    EXPECT_EQ(dragon->GetTalentVO(610002)->CoolDownTime(), 100);
    EXPECT_TRUE(dragon->GetTalentVO(610002)->IsCoolDown()) << "not ready";
}

TEST_F(DragonAbilityTest, AStateTalentIsActiveWhileThePlayerHoldsItsState)
{
    const auto dragon = Dragon(10);
    const auto talent = dragon->GetTalentVO(static_cast<int32_t>(DragonTalentID::INFANTRY_OVERKILL));
    ASSERT_TRUE(talent);
    EXPECT_FALSE(talent->isShowActiveTime());
    EXPECT_FALSE(talent->IsActive()) << "no states";
    // The record fetched above is read again after each change, so the answer must come from the
    // player's present states. Here ActiveTime is a 1 or 0 flag and not a number of seconds.
    player->playerVO->states = std::vector<int32_t> { 10, 15 };
    EXPECT_EQ(talent->ActiveTime(), 1);
    player->playerVO->states = std::vector<int32_t> { 16 };
    EXPECT_EQ(talent->ActiveTime(), 0);
}

TEST_F(DragonAbilityTest, AnEndTimeTalentRunsUntilTheEndOfItsReportedEffect)
{
    // The first row ends 60 s after the clock. The rows with the wrong nesting or a text as the
    // end have to read as no effect, without throwing.
    struct Case {
        const char* name;
        const char* effects;
        int64_t active;
    } cases[] = {
        { "player_buff ending in 60 s", R"({"610002":{"player_buff":{"end_time":1800000060,"buff_id":3601,"extra":1}}})", 60 },
        { "ended", R"({"610002":{"player_buff":{"end_time":1799999990}}})", 0 },
        { "another talent's", R"({"610003":{"player_buff":{"end_time":1800000060}}})", 0 },
        { "the key of another talent", R"({"610002":{"mud_march":{"end_time":1800000060}}})", 0 },
        { "no object under the key", R"({"610002":{"player_buff":1800000060}})", 0 },
        { "no object under the id", R"({"610002":[1800000060]})", 0 },
        { "an end of the wrong kind", R"({"610002":{"player_buff":{"end_time":"soon"}}})", 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto dragon = Dragon(10);
        const auto parsed = Json(c.effects);
        for (const auto& [key, value] : parsed.as_object())
            dragon->talentEffects[std::string(key)] = value;
        const auto talent = dragon->GetTalentVO(610002);
        ASSERT_TRUE(talent);
        EXPECT_TRUE(talent->isShowActiveTime());
        // An effect that has ended may come back as a negative rest, so the value is raised to 0
        // before comparing; only a positive time means active.
        EXPECT_EQ(std::max<int64_t>(talent->ActiveTime(), 0), c.active);
        EXPECT_EQ(talent->IsActive(), c.active > 0);
    }
}

TEST_F(DragonAbilityTest, EachEndTimeTalentReadsItsOwnKeyAsItsOwnRecord)
{
    // Each id is paired with the one key it reads. The row of 620001 also carries an inner
    // end_time of 5 in its buff_list, and the outer one must win.
    struct Case {
        int32_t id;
        const char* content;
    } cases[] = {
        { 610002, R"({"player_buff":{"type":1,"end_time":1800000050}})" },
        { 610003, R"({"warehouse_protect":{"end_time":1800000050}})" },
        { 620001, R"({"talent_buffs":{"end_time":1800000050,"buff_list":[{"buff_id":1,"end_time":5}]}})" },
        { 630001, R"({"mud_march":{"end_time":1800000050}})" },
        { 640003, R"({"talent_buffs":{"end_time":1800000050}})" },
        { 650001, R"({"talent_effect_job":{"end_time":1800000050}})" },
        { 650003, R"({"talent_buffs":{"end_time":1800000050}})" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // Built by hand with nothing but the id, so the choice of key can depend on the id alone.
        auto row = std::make_shared<DragonTalentGDS>();
        row->DRAGON_TALENT_ID = c.id;
        DragonTalentVO talent(Dragon(10), row);
        // Null stands for no reported effect and leaves the end at 0. The same record is then
        // seeded with content, so an empty first reading must not stick.
        talent.SeedTalentApplyEffects(nullptr);
        EXPECT_EQ(talent.effectEndTime, 0);
        const auto content = Json(c.content);
        talent.SeedTalentApplyEffects(&content);
        EXPECT_EQ(talent.effectEndTime, 1800000050);
        EXPECT_EQ(talent.ActiveTime(), 50);
        EXPECT_TRUE(talent.isShowActiveTime());
    }
    auto row = std::make_shared<DragonTalentGDS>();
    row->DRAGON_TALENT_ID = static_cast<int32_t>(DragonTalentID::INSTANT_HARVEST);
    DragonTalentVO harvest(Dragon(10), row);
    // The same key and end make talent 610002 active, but this talent has no key to read and must
    // ignore them.
    const auto content = Json(R"({"player_buff":{"end_time":1800000050}})");
    harvest.SeedTalentApplyEffects(&content);
    EXPECT_EQ(harvest.effectEndTime, 0);
    EXPECT_EQ(harvest.ActiveTime(), 0) << "never active";
    EXPECT_FALSE(harvest.isShowActiveTime());
}

TEST_F(DragonAbilityTest, TheTalentTooltipShowsTheActiveLineBeforeTheCoolingOne)
{
    const auto dragon = Dragon(10);
    // Fetches the record anew on each call, so the text follows the changes made to the dragon in
    // between.
    const auto text = [&] { return DragonTooltip::TalentText(*dragon->GetTalentVO(610002)); };
    // With neither state the first line is empty, but its line break stays in front of the
    // description.
    EXPECT_EQ(text(), "\ndragontalent.610002.desc");
    dragon->talent = { { 610002, 0, 0, NOW + 100 } };
    EXPECT_EQ(text(), "[66FF71]common.dragontalent.cooldowning[-]\ndragontalent.610002.desc");
    dragon->talentEffects["610002"] = Json(R"({"player_buff":{"end_time":1800000060}})");
    EXPECT_EQ(text(), "[66FF71]common.dragontalent.activing[-]\ndragontalent.610002.desc") << "active and cooling";
}

TEST_F(DragonAbilityTest, TheCityCountsTheDefaultDragonsSkillsOnTheIncomeAndTheGeneralIncome)
{
    // Skill 101 at star 1 gives food +10 %, skill 102 at star 3 all income +5 %, 103 wood +20 %.
    gds->SetGDSText(GDS::GDS_dragon_skill, "ID,DRAGON_TYPE,DRAGON_SKILL_ID,DRAGON_SKILL_STAR,NEED_SKILL_STONE,SKILL_EFFECT\n"
                                           "1,1,101,1,,\"{{2012010,10}}\"\n"
                                           "2,1,102,3,,\"{{2010010,5}}\"\n"
                                           "3,1,103,0,,\"{{2011010,20}}\"\n");
    // Skill 101 at star 1 would add 100 to an income of 1000 if this dragon counted, so the 0
    // below shows that its skills are left out.
    dragons->SeedDragon(Info(2, DragonStatus::IDLE, 10, 0, 0, 0, { { 101, 1 }, { 103, 0 } }), false);
    EXPECT_EQ(CityProxy::getFoodDragonSkillBonus(1000), 0) << "the first dragon, but its skills count only while registered, garrisoned";
    dragons->SeedDragon(Info(1, DragonStatus::IDLE, 10, 0, 0, 2, { { 101, 1 }, { 102, 3 } }), false);
    // Food adds its own 10 % and the general 5 %: 1000 * 15 / 100 = 150.
    EXPECT_EQ(CityProxy::getFoodDragonSkillBonus(1000), 150) << "the garrisoned one: its food and its general bonus";
    // Wood gets only the general 5 % of 1000. The 20 % row belongs to skill 103, which this dragon
    // has not learnt.
    EXPECT_EQ(CityProxy::getWoodDragonSkillBonus(1000), 50);
    EXPECT_EQ(CityProxy::getFoodDragonSkillBonus(0), 0);
}

}
}
