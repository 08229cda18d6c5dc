/*
 * Supplies CSV tables for dragon levels, skills, stages and talents, and a base class that loads
 * them for each test. The tables refer to each other by number, so a changed row id or talent id
 * must be changed in the tables that point to it. Set-up puts the tables into gds after the base
 * fixture has run and installs a translator that shows its arguments; tear-down removes the
 * translator before the base cleans up. Tests then build dragons and parse JSON through two small
 * helpers.
 */
#pragma once
// The dragon fixture over tables of skills and talents: type 1 has skills 101 and 102 with
// stars 0 to 4 (a row of type 2 between them), levels 1 to 12 of which 1 unlocks skill 101
// and 10 skill 102, and stages 0 to 2 unlocking talents 610002 and 620002.
#include "core/services/II18n.h"
#include "core/services/Service.h"
#include "tests/game/dragon/DragonFixture.h"
#include <boost/json/parse.hpp>
#include <map>
#include <string>

namespace dragontest {

// LEVEL_UNLOCK_SKILL holds the ID of a row in the skill table, not a skill number: level 10 has 7,
// and row 7 is skill 102 at star 0. 0 unlocks nothing. Only levels 1, 9, 10 and 12 have rows for
// type 1.
inline constexpr const char* ABILITY_LEVELS
    = "DRAGON_LEVEL,DRAGON_TYPE,DRAGON_EXP,LEVEL_UNLOCK_SKILL,DRAGON_STAGE,CLOSE_VALUE,TOUCH_ADD_CLOSE,DIALOG_ADD_CLOSE,POWER,FOOD_FEED_TIMES,"
      "LEADERSHIP,EFFECT\n"
      "1,1,100,1,0,10,1,2,50,3,100,\n"
      "9,1,900,0,0,90,5,6,130,5,900,\n"
      "10,1,1000,7,1,100,6,7,140,6,1000,\n"
      "12,1,1200,0,1,120,6,7,140,6,1000,\n"
      "1,2,100,6,0,10,1,2,50,3,100,\n";
// Skill 101 names attack (301001) and defence (301002); its star 3 has one value only.
inline constexpr const char* ABILITY_SKILLS = "ID,DRAGON_TYPE,DRAGON_SKILL_ID,DRAGON_SKILL_STAR,NEED_SKILL_STONE,SKILL_EFFECT\n"
                                              "1,1,101,0,\"{{80101,1}}\",\"{{3010010,5},{3010020,9}}\"\n"
                                              "2,1,101,1,\"{{80101,2}}\",\"{{3010010,10},{3010020,12}}\"\n"
                                              "3,1,101,2,\"{{80101,3}}\",\"{{3010010,15},{3010020,14}}\"\n"
                                              "4,1,101,3,\"{{80101,4}}\",\"{{3010010,20}}\"\n"
                                              "5,1,101,4,\"{{80101,5}}\",\"{{3010010,25},{3010020,18}}\"\n"
                                              "6,2,201,0,\"{{80201,1}}\",\"{{3010010,1}}\"\n"
                                              "7,1,102,0,\"{{80102,1}}\",\"{{3010050,1}}\"\n"
                                              "8,1,102,1,\"{{80102,2}}\",\"{{3010050,2}}\"\n"
                                              "9,1,102,2,\"{{80102,3}}\",\"{{3010050,3}}\"\n"
                                              "10,1,102,3,\"{{80102,4}}\",\"{{3010050,4}}\"\n"
                                              "11,1,102,4,\"{{80102,5}}\",\"{{3010050,5}}\"\n";
// The talents hang on step 0 of stages 1 and 2; step 1 of stage 1 has 0 and unlocks none. Their
// ids must exist in the talent table below.
inline constexpr const char* ABILITY_STEPS = "DRAGON_TYPE,STAGE,STEP,COST_ITEM,COST_TIME,EFFECT,UNLOCK_TALENT,LEADERSHIP\n"
                                             "1,0,0,,0,,0,10\n"
                                             "1,1,0,,3600,,610002,20\n"
                                             "1,1,1,,3600,,0,21\n"
                                             "1,2,0,,7200,,620002,30\n";
inline constexpr const char* ABILITY_TALENTS = "DRAGON_TALENT_ID,TALENT_TYPE,USE_COOL_DOWN,EFFECT_TIME,BUFF_ID\n"
                                               "610002,1,400,3600,3601\n"
                                               "620002,2,0,1800,3201\n";

// Translations are their keys, but for the few with a number placeholder.
struct Texts final : II18n {
    std::map<std::string, std::string> texts { { "common.level.value", "Lv.{0}" } };
    // Placeholders are not filled in; the pairs are appended in key order. "common.level.value"
    // with 0 = 5 gives "Lv.{0} 0=5", so a test sees both the text chosen and the values passed.
    std::string T(std::string_view key, const std::map<std::string, std::string>& pairs) override
    {
        const auto found = texts.find(std::string(key));
        std::string text = found != texts.end() ? found->second : std::string(key);
        for (const auto& [k, v] : pairs)
            text += " " + k + "=" + v;
        return text;
    }
    // Every key counts as present, so code that asks first does not take its path for a missing
    // text.
    bool Contain(std::string_view) override { return true; }
};

class DragonAbilityTest : public DragonTest {
protected:
    void SetUp() override
    {
        // The base runs first, so the four texts below are set after its own work and are not
        // replaced by it.
        DragonTest::SetUp();
        gds->SetGDSText(GDS::GDS_dragon, ABILITY_LEVELS);
        gds->SetGDSText(GDS::GDS_dragon_skill, ABILITY_SKILLS);
        gds->SetGDSText(GDS::GDS_dragon_stage, ABILITY_STEPS);
        gds->SetGDSText(GDS::GDS_dragon_talent, ABILITY_TALENTS);
        Service<II18n>::Install(std::make_shared<Texts>());
    }
    void TearDown() override
    {
        Service<II18n>::Install(nullptr);
        DragonTest::TearDown();
    }
    // A hatched dragon of type 1.
    std::shared_ptr<DragonVO> Dragon(int32_t level, std::vector<std::vector<int32_t>> skills = {}, int32_t stage = 0)
    {
        // The stage is not taken from the level: Dragon(10) is at stage 0 although the table gives
        // level 10 stage 1, so a test must pass the stage it needs.
        auto dragon = std::make_shared<DragonVO>();
        dragon->Seed(Info(1, DragonStatus::IDLE, level, stage, 0, 0, std::move(skills)));
        return dragon;
    }
    // The parser throws on malformed text, so a typing error in a test's JSON fails that test
    // instead of giving a null value.
    static boost::json::value Json(const char* text) { return boost::json::parse(text); }
};

}
