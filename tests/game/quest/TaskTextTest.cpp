// What a quest reads as and shows: goal texts by mission type with their placeholders,
// quest, reward and grade pictures, and the texts that stand untranslated.
#include "content/GDSManager.h"
#include "content/tables/GDS.h"
#include "core/mvc/Facade.h"
#include "core/services/II18n.h"
#include "core/services/Service.h"
#include "engine/Application.h"
#include "game/quest/AllianceTaskVO.h"
#include "game/quest/TaskProxy.h"
#include "tests/game/GameFakes.h"
#include "tests/support/EmptyFacade.h"
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace {

// Translations with placeholders filled "#{name}", one text holding what a format without
// arguments must leave: a placeholder, a lone brace and doubled braces.
struct TableI18n final : II18n {
    // A key missing from this map comes back from T as itself, so an expected value such as
    // "common.base_quest" shows which key was asked for.
    std::map<std::string, std::string> texts;
    std::string T(std::string_view key, const std::map<std::string, std::string>& pair) override
    {
        // The map compares std::string keys only, so the view is copied into a string before the
        // lookup.
        auto it = texts.find(std::string(key));
        std::string text = it == texts.end() ? std::string(key) : it->second;
        // For k = "count" the search is for "#{count}", 8 characters, and k.size() + 3 takes out
        // exactly those: the name plus "#", "{" and "}". The search starts again from the front
        // after each replacement, so a placeholder used twice is filled twice, and a value that
        // holds its own placeholder would never finish.
        for (const auto& [k, v] : pair)
            for (size_t at; (at = text.find("#{" + k + "}")) != std::string::npos;)
                text.replace(at, k.size() + 3, v);
        return text;
    }
    // Answers yes even for keys that texts lacks, so code that asks before translating still goes
    // on to T and gets the key itself back.
    bool Contain(std::string_view) override { return true; }
};

// Holds the few table rows and texts the expectations refer to. What a case expects to be missing,
// such as unit 150 or item 9, is left out of these tables on purpose, so adding rows here can
// change a result.
class TaskTextTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        i18n->texts = { { "task.desc.kill_monster", "Kill #{count} level #{level}" }, { "task.desc.join_alliance", "Join {0} {{now}} }" },
            { "task.desc.troop", "Train #{count} #{unitname}" }, { "task.desc.trap", "Build #{count} #{unitname}" },
            { "task.desc.building", "#{building} to #{level}" }, { "task.desc.research", "#{research} to #{level}" },
            { "task.desc.use_item", "Use #{count} #{item}" }, { "task.desc.speed_up", "#{minute} min" },
            { "task.desc.resource_collect", "#{count} #{resource}" }, { "building.college.name", "College" },
            { "troops.101.name", "Spearman" }, { "troops.501.name", "Spikes" }, { "research.plain", "Plain" }, { "item.d", "Hammer" },
            { "common.food.name", "Food" }, { "common.special_quest", "Special" }, { "common.master_quest", "Master" } };
        Service<II18n>::Install(i18n);
        // This table has no NAME column, unlike the three below it; the matching text is stored
        // under building.college.name, which carries the type in lower case.
        gds->SetGDSText(GDS::GDS_buildings, "ID,TYPE,LOCATION,ORDER,MAX_AMOUNT,MAX_LEVEL\n14,College,0,14,1,3\n");
        gds->SetGDSText(GDS::GDS_units_levels, "ID,TYPE,TYPE_NAME,LEVEL,NAME\n101,1,infantry,1,troops.101.name\n501,5,trap,1,troops.501.name\n");
        gds->SetGDSText(GDS::GDS_research, "ID,TYPE,NAME,MAX_LEVEL\n1004,1,research.plain,1\n");
        // The empty fields keep the later values under their headings: after icon_d come four
        // blanks for ICON_BG to ALLIANCE, then 1 and 1 for UNLOCK and USEABLE. Dropping a comma
        // would shift the rest of the row.
        gds->SetGDSText(GDS::GDS_items, "ID,TYPE,VALUE,NAME,ICON_NAME,ICON_BG,ORG,STORE,ALLIANCE,UNLOCK,USEABLE,MULTI,LINK,LINK_NUM,HIDE\n"
                                        "4004,401,1,item.d,icon_d,,,,,1,1,0,,0,0\n");
        // Registered once its four tables have their text, so a lookup through the facade finds
        // them filled.
        ZR::MVC::Facade::Instance().RegisterProxy(gds);
    }
    void TearDown() override
    {
        // The facade and the installed translation service outlive a single test, so both are
        // emptied here; otherwise the next test would start with these tables and texts.
        testsupport::EmptyFacade();
        Service<II18n>::Install(nullptr);
    }

    // Declared first, so it is built before the translations and the tables and destroyed after
    // them. The clock is manual: time moves only when a test steps it.
    engine::Application app { engine::Clock::Mode::Manual };
    std::shared_ptr<TableI18n> i18n { std::make_shared<TableI18n>() };
    std::shared_ptr<GDSManager> gds { std::make_shared<GDSManager>() };
};

TEST_F(TaskTextTest, AGoalReadsByItsMissionTypeWithItsPlaceholders)
{
    // What target and count stand for depends on the type. For type 4 the target 5 is the level
    // and the count 3 the number; for type 1 the target 14 is the building's row and the count 6
    // its level.
    struct Case {
        int32_t type, target, count;
        std::string text;
    };
    for (const Case& c : {
             Case { 4, 5, 3, "Kill 3 level 5" },
             Case { 2, 101, 20, "Train 20 Spearman" },
             Case { 21, 501, 7, "Build 7 Spikes" }, // 500 and above: traps
             Case { 2, 150, 1, "Train 1 " },        // no unit row: no name
             Case { 1, 14, 6, "College to 6" },
             Case { 3, 1004, 1, "Plain to 1" },
             Case { 22, 77, 2, " to 2" }, // no research row
             Case { 20, 4004, 2, "Use 2 Hammer" },
             Case { 17, 9, 1, "task.desc.buy_item" }, // no item row: the key has no placeholders here
             Case { 15, 0, 30, "30 min" },
             Case { 10, 1, 500, "500 Food" },
             Case { 8, 0, 0, "Join {0} {now} }" }, // only doubled braces undone
             Case { 27, 3, 5, "error 3--5" },
             Case { 14, 1, 2, "error 1--2" },
             Case { 99, -1, 0, "error -1--0" },
         }) {
        // Names the type in a failure message, since the cases share one expectation. Type 2
        // occurs twice, and there the texts compared tell the two apart.
        SCOPED_TRACE(c.type);
        // Types 27, 14 and 99 have no sentence of their own and give "error target--count": target
        // 3 with count 5 reads "error 3--5", and a target of -1 keeps its sign.
        EXPECT_EQ(TaskProxy::getTaskDesc(c.type, c.target, c.count), c.text);
    }
    // Only the id is filled in, with no table row behind the quest, so neither a mission type nor
    // a target can be read from it. The text then falls back to "Error Quest" and the picture to
    // the building one.
    ZRServer::ApiTaskVO record;
    record.id = 3;
    EXPECT_EQ(TaskProxy::getTaskDesc(ZRClient::TaskVO(record)), "Error Quest");
    EXPECT_EQ(TaskProxy::getTaskIcoSpriteName(ZRClient::TaskVO(record)), "ico_task_building");
}

TEST_F(TaskTextTest, QuestAndRewardPicturesFollowTheirTables)
{
    // Covers the types 1 to 27 and, with 0, 28 and -3, both sides of that range. Numbers outside
    // it share write_recommend with types 14, 23, 24 and 25, so that sprite alone does not show
    // that a type is unknown.
    const std::map<int32_t, std::string_view> quests { { 1, "ico_task_building" }, { 2, "ico_task_troop" }, { 3, "ico_task_research" },
        { 4, "ico_task_killmonster" }, { 5, "ico_task_herolevel" }, { 6, "ico_task_killenemy" }, { 7, "ico_task_castlevictory" },
        { 8, "ico_task_joinalliance" }, { 9, "ico_task_resproduction" }, { 10, "ico_task_rescollect" }, { 11, "ico_task_walldefense" },
        { 12, "ico_task_scottimes" }, { 13, "ico_task_killmonster" }, { 14, "write_recommend" }, { 15, "ico_task_building" },
        { 16, "ico_task_building" }, { 17, "ico_task_building" }, { 18, "ico_task_building" }, { 19, "ico_task_building" },
        { 20, "ico_task_building" }, { 21, "ico_task_troop" }, { 22, "ico_task_research" }, { 23, "write_recommend" },
        { 24, "write_recommend" }, { 25, "write_recommend" }, { 26, "ico_task_camp" }, { 27, "ico_task_alliance_camp" },
        { 0, "write_recommend" }, { 28, "write_recommend" }, { -3, "write_recommend" } };
    for (const auto& [type, sprite] : quests)
        EXPECT_EQ(TaskProxy::getTaskIcoSpriteName(type), sprite) << type;
    // A null quest gives the building picture, while an unknown type number gives write_recommend:
    // the two fallbacks differ.
    EXPECT_EQ(TaskProxy::getTaskIconSpriteName(nullptr), "ico_task_building");

    // The kinds -1 and 12 lie just outside the table and fall back to ico_food, which is also the
    // regular picture of kinds 1 and 8.
    const std::map<int32_t, std::string_view> rewards { { 0, "ico_xp" }, { 1, "ico_food" }, { 2, "ico_wood" }, { 3, "ico_stone" },
        { 4, "ico_ore" }, { 5, "ico_sliver" }, { 6, "ico_gold" }, { 7, "ico_gold" }, { 8, "ico_food" }, { 9, "ico_store" },
        { 10, "common_sliver" }, { 11, "common_gold" }, { 12, "ico_food" }, { -1, "ico_food" } };
    for (const auto& [kind, sprite] : rewards)
        EXPECT_EQ(TaskProxy::getRewardIcoString(kind), sprite) << kind;
}

TEST_F(TaskTextTest, ATimedQuestsGradeNamesItsLabelAndPicture)
{
    // The grade goes into the row's type and the help limit beside it; the server record stays at
    // its defaults, so the results below depend on the table row alone.
    const auto quest = [](int32_t grade, int32_t help) {
        ZRServer::GDSAllianceTaskVO row;
        row.type = grade;
        row.limit_help = help;
        return std::make_shared<ZRClient::AllianceTaskVO>(ZRServer::ApiAllianceTaskVO {}, row);
    };
    EXPECT_EQ(TaskProxy::getTimeTaskType(quest(6, 0)), "Master");
    // A help limit above zero wins over the grade: grade 6 reads Master with limit 0 and Special
    // with limit 2.
    EXPECT_EQ(TaskProxy::getTimeTaskType(quest(6, 2)), "Special");
    EXPECT_EQ(TaskProxy::getTimeTaskType(quest(1, 0)), "common.base_quest");
    EXPECT_EQ(TaskProxy::getTimeTaskType(nullptr), "Error Quest");
    EXPECT_EQ(TaskProxy::getTimeTaskIcoSpriteName(quest(1, 0)), "ico_task_base_quest");
    EXPECT_EQ(TaskProxy::getTimeTaskIcoSpriteName(quest(7, 0)), "ico_task_epic_quest");
    EXPECT_EQ(TaskProxy::getTimeTaskIcoSpriteName(nullptr), "ico_task_base_quest");
    // The border depends on the help limit here: the same grade 2 gets the special frame with
    // limit 1 and the common one with limit 0.
    EXPECT_EQ(TaskProxy::getTimeTaskBorderSpriteName(quest(2, 1)), "ico_task_bg_special");
    EXPECT_EQ(TaskProxy::getTimeTaskBorderSpriteName(quest(2, 0)), "ico_task_bg_common");
    EXPECT_EQ(TaskProxy::getTimeTaskBorderSpriteName(nullptr), "ico_task_bg_common");
}

}
