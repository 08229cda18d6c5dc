/*
 * Provides the tables, the models and the message recorder that the dragon tests share. SetUp
 * empties the global facade, fills the tables from the texts here and then registers the proxies
 * and the recorder, so a test starts from a known state. Tests make server data with Info, pass it
 * to the dragon proxy, and read the outcome either from the property calculator through Entries or
 * from the count of recorded effect updates. Since the facade is shared by the whole process, it
 * is emptied again at the end.
 */
#pragma once
// The dragon model among the models it reads: the property calculator, the player and
// the inventory, over small dragon tables of type 1.
#include "content/GDSManager.h"
#include "content/tables/GDS.h"
#include "core/mvc/Facade.h"
#include "core/time/Settings.h"
#include "engine/Application.h"
#include "game/dragon/DragonProxy.h"
#include "game/items/ItemProxy.h"
#include "game/player/PlayerProxy.h"
#include "game/property/PropertyProxy.h"
#include "tests/game/GameFakes.h"
#include "tests/support/EmptyFacade.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace dragontest {

// Fits a signed 32-bit integer with about 347 million seconds to spare, so end times a little
// later than this do not overflow.
constexpr int32_t NOW = 1'800'000'000;

// Levels 1, 2 and 5 of stage 0, 9 and 10 of stage 1; each names attack (301001) at its
// own level.
inline constexpr const char* LEVELS
    = "DRAGON_LEVEL,DRAGON_TYPE,DRAGON_EXP,LEVEL_UNLOCK_SKILL,DRAGON_STAGE,CLOSE_VALUE,TOUCH_ADD_CLOSE,DIALOG_ADD_CLOSE,POWER,FOOD_FEED_TIMES,"
      "LEADERSHIP,EFFECT\n"
      "1,1,100,0,0,10,1,2,50,3,100,\"{{3010010,1}}\"\n"
      "2,1,200,0,0,20,1,2,60,3,200,\"{{3010010,2}}\"\n"
      "5,1,500,0,0,50,3,4,90,4,500,\"{{3010010,5}}\"\n"
      "9,1,900,0,1,90,5,6,130,5,900,\"{{3010010,9}}\"\n"
      "10,1,1000,0,1,100,6,7,140,6,1000,\"{{3010010,10}}\"\n"
      "1,2,100,0,0,10,1,2,50,3,100,\"{{3010010,1}}\"\n";
// Steps of type 1; each names HP (301003) at stage x 10 + step. Step 0.1 costs in braces,
// which counts as no cost.
inline constexpr const char* STEPS = "DRAGON_TYPE,STAGE,STEP,COST_ITEM,COST_TIME,EFFECT,UNLOCK_TALENT,LEADERSHIP\n"
                                     "1,0,0,,0,\"{{3010030,1}}\",0,10\n"
                                     "1,0,1,\"{{20801,1}}\",0,\"{{3010030,1}}\",0,11\n"
                                     "1,0,3,\"[{20801,3}]\",0,\"{{3010030,3}}\",0,13\n"
                                     "1,0,5,\"[{20801,5},{20802,1}]\",0,\"{{3010030,5}}\",0,15\n"
                                     "1,1,0,\"[{20811,1}]\",3600,\"{{3010030,10}}\",0,20\n"
                                     "1,2,0,\"[{20821,2}]\",7200,\"{{3010030,20}}\",0,30\n"
                                     "1,2,5,\"[{20825,5}]\",0,\"{{3010030,25}}\",0,35\n";
// Skill 11 names defence (301002), skill 12 troop load (301005).
inline constexpr const char* SKILLS = "ID,DRAGON_TYPE,DRAGON_SKILL_ID,DRAGON_SKILL_STAR,NEED_SKILL_STONE,SKILL_EFFECT\n"
                                      "1,1,11,0,,\"{{3010020,7},{3010040,9}}\"\n"
                                      "2,1,11,1,,\"{{3010020,12}}\"\n"
                                      "3,1,12,0,,\"{{3010050,4}}\"\n";

// Builds the server's form of a dragon, from which the model makes its own. The id follows from
// the type, 9101 for type 1 and 9102 for type 2, and tests rely on that when they look up a dragon
// or compare a request.
inline ZRServer::DragonInfoApi Info(int32_t type, DragonStatus state, int32_t level, int32_t stage = 0, int32_t step = 0, int32_t march = 0,
    std::vector<std::vector<int32_t>> skills = {})
{
    ZRServer::DragonInfoApi info;
    info.dragon_type = type;
    info.dragon_id = 9100 + type;
    info.state = static_cast<int32_t>(state);
    info.level = level;
    info.stage = stage;
    info.stage_step = step;
    info.march_status = march;
    info.skill = std::move(skills);
    return info;
}

class DragonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Comes first, because anything registered before it would be thrown away again.
        testsupport::EmptyFacade();
        // At this point a time of NOW is still one second ahead, while NOW - 10 is already past.
        Settings::SetServerTime(NOW - 1);
        gds = std::make_shared<GDSManager>();
        // The tables are filled before any proxy is registered, so a proxy that reads them on
        // registration finds them complete.
        gds->SetGDSText(GDS::GDS_dragon, LEVELS);
        gds->SetGDSText(GDS::GDS_dragon_stage, STEPS);
        gds->SetGDSText(GDS::GDS_dragon_skill, SKILLS);
        // The one item listed, 20801, is the one that the steps of stage 0 cost.
        gds->SetGDSText(GDS::GDS_items, "ID,TYPE,VALUE,NAME,ICON_NAME,ICON_BG,ORG,STORE,ALLIANCE,UNLOCK,USEABLE,MULTI,LINK,LINK_NUM,HIDE\n"
                                        "20801,207,1,item.soul_a,soul_a,,,,,1,1,0,,0,0\n");
        auto& facade = ZR::MVC::Facade::Instance();
        // The list's type is spelled out because the elements are pointers to different proxy
        // classes, from which no common type would be deduced. The dragon proxy comes last, after
        // the models it reads.
        for (ZR::MVC::ProxyPtr proxy : std::initializer_list<ZR::MVC::ProxyPtr> { gds, properties, player, items, dragons })
            facade.RegisterProxy(proxy);
        facade.RegisterMediator(names);
    }
    void TearDown() override { testsupport::EmptyFacade(); }

    // The calculator's dragon entries, "source/id@level", sorted.
    std::string Entries() const
    {
        std::vector<std::string> lines;
        for (const auto& [property, sources] : properties->effectDic)
            for (const auto& [source, ids] : sources) {
                // Keeps the sources from the dragon skills to the dragon levels, both ends
                // included, and skips what other systems added.
                if (source < static_cast<int32_t>(PropertySourceConstants::DRAGON_SKILL) || source > static_cast<int32_t>(PropertySourceConstants::DRAGON_LEVEL))
                    continue;
                // Source 12 prints as skill, 13 as step and the remaining one as level, with the
                // value cut to a whole number. The property is not printed, so a skill with two
                // effects, such as skill 11 at star 0 with 7 and 9, gives two lines that differ in
                // the value alone.
                for (const auto& [id, entry] : ids)
                    lines.push_back(std::string(source == 12 ? "skill" : source == 13 ? "step" : "level") + "/" + std::to_string(id) + "@"
                        + std::to_string(static_cast<int>(entry[0])));
            }
        // Sorting makes the text independent of the order in which the calculator holds its
        // entries.
        std::sort(lines.begin(), lines.end());
        std::string text;
        for (const auto& line : lines)
            text += (text.empty() ? "" : " ") + line;
        return text;
    }
    size_t Updates() const { return static_cast<size_t>(std::count(names->seen.begin(), names->seen.end(), "effect_update")); }

    // Declared ahead of the proxies, so it is built before them and destroyed after them. The
    // manual clock keeps time still until a test moves it.
    engine::Application app { engine::Clock::Mode::Manual };
    std::shared_ptr<GDSManager> gds;
    std::shared_ptr<PropertyProxy> properties { std::make_shared<PropertyProxy>() };
    std::shared_ptr<PlayerProxy> player { std::make_shared<PlayerProxy>() };
    std::shared_ptr<ItemProxy> items { std::make_shared<ItemProxy>() };
    std::shared_ptr<DragonProxy> dragons { std::make_shared<DragonProxy>() };
    std::shared_ptr<gametest::Names> names { std::make_shared<gametest::Names>(std::vector<std::string> { "effect_update" }) };
};

}
