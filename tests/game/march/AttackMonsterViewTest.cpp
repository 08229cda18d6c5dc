// The attack-monster dialog: the costs of one and of repeated attacks by the lord's
// stamina, the drops strip, the fog tower's exceptions, the streak and the attack request.
#include "content/tables/GDS.h"
#include "core/mvc/DefaultNotication.h"
#include "core/time/Settings.h"
#include "core/utils/Formatter.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIPanel.h"
#include "game/map/MapCellVO.h"
#include "game/march/AttackMonsterItem.h"
#include "game/march/AttackMonsterView.h"
#include "tests/game/march/MarchDialogFixture.h"
#include "tests/support/LogCapture.h"
#include "ui/frame/ContentID.h"
#include "ui/list/ZRListView.h"
#include <algorithm>

namespace tilemenutest {
namespace {

using T = MapTypeConstants;
// A fixed clock. The server time and the player's stamina time are both set to it, and the streak
// test counts back from it.
constexpr int32_t NOW = 1'767'000'000;

// Builds one monster line in the column order of the MONSTER_ROWS header, so a column added there
// needs its place here too. Among the constants are level 3 and HP_MAX 1000. A build cost or drop
// list has to come in its own quotes, because its commas would otherwise split the line.
std::string Row(int32_t id, int32_t type, int32_t cost, const std::string& buildCost, const std::string& drops, int32_t material)
{
    return std::to_string(id) + "," + std::to_string(type) + ",3,11,m" + std::to_string(id) + ",0,1000,3600,50," + std::to_string(cost) + ",0,0,0,0,"
        + buildCost + "," + drops + ",,,,0,0," + std::to_string(material) + ",0,0,\n";
}

// 301 costs 10 and drops seven items with the material 4005, 302 costs nothing and drops from a missing item on,
// 303 is a fog tower that costs food and wood.
const std::string MONSTER_ROWS = std::string("ID,TYPE,LEVEL,AVATAR,NAME,BUY_RADIUS,HP_MAX,LIFE_TIME,DEFENSE,STAMINA_COST,HP_PERCENT_H,HP_PERCENT_L,EXP_H,EXP_L,")
    + "BUILD_COST,ITEM_DROP,RANDOM_DROP,H_NUM_DROP1,L_NUM_DROP1,H_PER_DROP1,L_PER_DROP1,MATERIAL_ID,MATERIAL_NUM,MATERIAL_RANDOM,ALLIANCE_GIFT\n"
    + Row(301, 1, 10, "", "\"[4001,4002,9999,4003,4004,4013,4005,4006]\"", 4005) + Row(302, 1, 0, "", "\"[4001,4002]\"", 0)
    + Row(303, 2, 10, "\"[[2,1,300],[2,2,500]]\"", "", 0);
// Adds 4005 and 4006 to the shared items, so that the material 4005 has an icon of its own to be
// recognised by.
const std::string ITEM_ROWS = std::string(cataloguetest::ITEMS) + "4005,401,1,item.e,icon_e,,,,,1,1,0,,0,0\n4006,401,1,item.f,icon_f,,,,,1,1,0,,0,0\n";
// The table has a row for level 12 alone, with a STAMINA_MAX of 140. The player's level set in
// SetUp must match it.
const std::string HERO_ROW = "LEVEL,XP_REQUIRED,POWER_GAIN,STAMINA_MAX,ATTACK_DAMAGE,CRITICAL_CHANCE,CRITICAL_MULTIPLIER,MARCH_SPEED,"
                             "SKILL_POINT,MONSTER_SKILL_POINT,REWARD_1,VALUE1,REWARD_2,VALUE2,REWARD_3,VALUE3,REWARD_4,VALUE4\n"
                             "12,90000,0,140,0,0,0,10,0,0,0,0,0,0,0,0,0,0\n";

class AttackMonsterViewTest : public MarchDialogTest {
protected:
    void SetUp() override
    {
        // Runs first, because the tables and the player changed below come from the base fixture.
        MarchDialogTest::SetUp();
        Settings::SetServerTime(NOW);
        gds->SetGDSText(GDS::GDS_monster, MONSTER_ROWS);
        gds->SetGDSText(GDS::GDS_items, ITEM_ROWS);
        gds->SetGDSText(GDS::GDS_hero, HERO_ROW);
        gds->SetGDSText(GDS::GDS_hero_attack_streak, "ATTACK_STREAK_LEVEL,ATTACK_BONUS_RATE\n1,5\n2,10\n");
        player->playerVO->level = 12;
        // With the stamina time equal to the server time nothing has refilled in between, so the
        // stamina given to Open is the stamina the dialog counts with.
        player->playerVO->staminaTime = NOW;
    }
    std::shared_ptr<ZRClient::MapCellVO> Monster(int32_t typeId)
    {
        auto cell = Cell(110, 205, T::MONSTER, 0, 0, typeId);
        // 250 of the table's 1000 HP, which the dialog shows as 25.0%.
        cell->extraInfo.hp = 250;
        return cell;
    }
    void Open(const std::shared_ptr<ZRClient::MapCellVO>& cell, int32_t stamina)
    {
        // Set before Show, since the costs and the two cant flags are worked out from it when the
        // dialog opens.
        player->playerVO->stamina = stamina;
        page = Build<AttackMonsterView>(ContentID::ATTACKMONSTERVIEW_CONTENT);
        ASSERT_TRUE(page);
        page->Show(std::any(cell), false);
    }
    // Gives each cell of the strip as type, icon and count, for example "1 Textures/Item/icon_a 0"
    // for an item; cells of a build cost start with 2.
    std::vector<std::string> Strip() const
    {
        std::vector<std::string> out;
        for (const auto& entry : page->datas)
            if (auto e = std::static_pointer_cast<AttackMonsterItemVo>(entry))
                out.push_back(std::to_string(e->type) + " " + e->ico + " " + std::to_string(e->count));
        return out;
    }

    std::shared_ptr<AttackMonsterView> page;
};

TEST_F(AttackMonsterViewTest, TheMaxAttackCostsAtLeastTwoAttacksAndWhatIsShortPulsesTheStaminaButton)
{
    struct Case {
        int32_t stamina;
        const char* maxCost;
        bool cantOnce, cantMax;
    };
    // The max cost is the number of whole attacks the stamina pays for times the cost of 10, but
    // at least two attacks. Stamina 25 pays for two and gives 20, 100 gives 100. Stamina 15 pays
    // for one, is raised to 20 and falls short of it; 5 is short of both costs.
    const Case cases[] = { { 25, "20", false, false }, { 15, "20", false, true }, { 100, "100", false, false }, { 5, "20", true, true } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stamina);
        Open(Monster(301), c.stamina);
        EXPECT_EQ(Text(page->lblAttackOnceCost), "10");
        EXPECT_EQ(Text(page->lblMaxAttackCost), c.maxCost);
        EXPECT_EQ(page->cantAttackonce, c.cantOnce);
        EXPECT_EQ(page->cantMaxattack, c.cantMax);
        if (c.cantMax) {
            // A max attack that is too dear sends nothing; the pulsing button is the whole answer.
            EXPECT_EQ(SentBy([&] { page->onClickMaxAttack(); }), std::vector<int32_t> {});
            EXPECT_TRUE(page->isAnimationPlaying) << "the add button pulses";
        }
    }
}

TEST_F(AttackMonsterViewTest, AnAttackGoesStraightToTheServerAndHidesTheDialog)
{
    Open(Monster(301), 25);
    EXPECT_EQ(Title(), "attack.monster.title");
    journal->lines.clear();
    EXPECT_EQ(SentBy([&] { page->onClickMaxAttack(); }), std::vector<int32_t> { 13031 });
    // The body is compared as a whole, so the order of the fields counts too. is_loop 1 goes with
    // the max attack, and the corner takes its x from the start and its y from the target: 100,
    // 205.
    EXPECT_EQ(Body(13031),
        R"({"jw_id":0,"march_type":1,"start_x":100,"start_y":200,"corner_x":100,"corner_y":205,"end_x":110,"end_y":205,"troops":{},)"
        R"("resources":{},"kind":0,"target_objtype":3,"target_objid":110205,"is_loop":1,"do_break_peaceshield":0,"rally_time":0,)"
        R"("target_job_id":0,"tower_id":0,"dragon_id":0})");
    EXPECT_NE(std::find(journal->lines.begin(), journal->lines.end(), "hide attackmonsterview_dialog"), journal->lines.end());
}

TEST_F(AttackMonsterViewTest, SevenDropsShowFiveCellsTheFifthWithTheMaterialIcon)
{
    // The drop list without 9999 reads 4001, 4002, 4003, 4004, 4013, 4005, 4006. The first four
    // keep their icons a to d; the fifth cell shows icon_e, which belongs to the material 4005 and
    // not to 4013, the fifth in the list.
    Open(Monster(301), 25);
    EXPECT_EQ(Strip(), (std::vector<std::string> { "1 Textures/Item/icon_a 0", "1 Textures/Item/icon_b 0", "1 Textures/Item/icon_c 0",
                           "1 Textures/Item/icon_d 0", "1 Textures/Item/icon_e 0" }))
        << "9999 has no item and is skipped";
    Open(Monster(302), 25);
    ASSERT_EQ(Strip().size(), 2u);
    auto list = page->listView.Get();
    // z is the width of the clip region, so two drops leave it two cells wide.
    EXPECT_FLOAT_EQ(list->panel.Get()->BaseClipRegion().z, 2 * list->cellWidth) << "a short strip narrows";
}

TEST_F(AttackMonsterViewTest, AFogTowerIsAttackedWithoutAllianceOrResearchAndShowsItsCost)
{
    player->playerVO->setAllianceID(0);
    // The world's march reply carries the world's player, who has an alliance.
    server.SetReply(13031, R"({})");
    // Row 303 has type 2, which turns the same dialog into the fog tower's, with its build cost in
    // the strip instead of drops.
    auto tower = Cell(110, 205, T::MONSTER, 0, 0, 303);
    Open(tower, 25);
    EXPECT_EQ(Title(), "attack.tower.title");
    ASSERT_EQ(Strip().size(), 2u);
    // Resource entries in the cost's display order, wood before food.
    EXPECT_EQ(Strip()[0].substr(0, 2), "2 ");
    // The row lists 300 of resource 1 before 500 of resource 2, while the strip shows the 500
    // first, so the order is not taken from the table.
    EXPECT_EQ(Strip()[0].substr(Strip()[0].size() - 4), " 500");
    EXPECT_EQ(Strip()[1].substr(Strip()[1].size() - 4), " 300");
    EXPECT_FALSE(Shown(page->errorLine));
    EXPECT_TRUE(Shown(page->marchTimePanel));
    EXPECT_EQ(SentBy([&] { page->onClickAttackOnce(); }), std::vector<int32_t> { 13031 });

    // A monster asks for an alliance first, and for the ability research.
    Open(Monster(301), 25);
    EXPECT_TRUE(Shown(page->errorLine));
    // rfind with position 0 tests the start of the text alone, which leaves whatever follows the
    // key open.
    EXPECT_EQ(Text(page->lblError).rfind("attack.monster.level.notenough", 0), 0u);
    EXPECT_TRUE(Shown(page->btnResearch));
    journal->lines.clear();
    // Stamina 25 covers the cost of 10, so it is the missing alliance that holds the request back.
    // The dialog closes all the same.
    EXPECT_EQ(SentBy([&] { page->onClickAttackOnce(); }), std::vector<int32_t> {});
    EXPECT_NE(std::find(journal->lines.begin(), journal->lines.end(), "hide attackmonsterview_dialog"), journal->lines.end());
    page->onClickResearch();
    EXPECT_EQ(AlertText(), "attack.research.level |  | 2") << "no college";
}

TEST_F(AttackMonsterViewTest, AStreakOlderThanAnHourHasNoTimeLeft)
{
    auto cell = Monster(301);
    // 4000 seconds ago is 400 past the hour. The time left stops at zero instead of going
    // negative, while the level 2 is still shown.
    cell->extraInfo.attackTime = NOW - 4000;
    cell->extraInfo.streakLevel = 2;
    Open(cell, 25);
    EXPECT_EQ(Text(page->lblStreak[0]), "attack.monster.streak_level level=2 ");
    EXPECT_EQ(Text(page->lblStreak[3]), "00:00:00");
    const float x1 = page->lblStreak[1].Get()->Object()->LocalPosition().x;
    const float x2 = page->lblStreak[2].Get()->Object()->LocalPosition().x;
    // The second label is placed by the measured width of the first plus the gap, so a longer text
    // pushes it along.
    EXPECT_FLOAT_EQ(x2 - x1, static_cast<float>(page->lblStreak[1].Get()->Width()) + AttackMonsterView::STREAK_GAP);
    EXPECT_EQ(Text(page->lblHP), "25.0%");
    // The refill time is asked from the player instead of being written down here, and it is
    // appended after two spaces just when it is above zero.
    const int32_t refill = player->StaminaLeftTime();
    EXPECT_EQ(Text(page->lblStamina), "common.stamina 25/140" + (refill > 0 ? "  " + Formatter::FormatTime(refill, false) : std::string()));
}

TEST_F(AttackMonsterViewTest, ACostOfNothingGivesAMaxCostOfNothingLoggedOnce)
{
    // Has to exist before Open, so that a message logged while the dialog is being shown is
    // counted.
    LogCapture log;
    Open(Monster(302), 25);
    // Lets the open dialog run for two seconds, so a message repeated on later frames would raise
    // the count above 1.
    app.StepFor(2.0);
    EXPECT_EQ(Text(page->lblMaxAttackCost), "0");
    EXPECT_EQ(log.Count("stamina cost 0"), 1);
    // An attack that costs 0 is covered by the stamina of 25, so the single attack stays possible.
    EXPECT_FALSE(page->cantAttackonce);
}

}
}
