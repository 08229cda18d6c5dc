// The monster record over its row (kept across an unknown type, costs parsed once each),
// the proxy's names, kinds and models, and the lord's attack streak and stamina.
#include "content/bundles/Bundles.h"
#include "content/tables/GDS.h"
#include "content/tables/TroopTables.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "game/march/MonsterProxy.h"
#include "game/march/MonsterVO.h"
#include "game/property/PropertyProxy.h"
#include "tests/game/map/MapFixture.h"
#include "tests/support/LogCapture.h"
#include <string>

namespace {

using maptest::NOW;

// 201 a monster with a cost and drops; 202 a fog tower whose cost does not read; 203 a
// merchant whose drops are no list of ids.
const std::string ROWS = "ID,TYPE,LEVEL,AVATAR,NAME,BUY_RADIUS,HP_MAX,LIFE_TIME,DEFENSE,STAMINA_COST,HP_PERCENT_H,HP_PERCENT_L,EXP_H,EXP_L,"
                         "BUILD_COST,ITEM_DROP,RANDOM_DROP,H_NUM_DROP1,L_NUM_DROP1,H_PER_DROP1,L_PER_DROP1,MATERIAL_ID,MATERIAL_NUM,"
                         "MATERIAL_RANDOM,ALLIANCE_GIFT\n"
                         "201,1,3,11,goblin,0,1000,3600,50,5,0,0,0,0,\"[[2,2,300],[2,1,500]]\",\"[10001,10002]\",,,,0,0,50001,1,10,\n"
                         "202,2,4,12,tower,0,5000,0,100,10,0,0,0,0,\"[[2,1\",,,,,0,0,0,0,0,\n"
                         "203,3,1,13,trader,0,0,7200,0,0,0,0,0,0,,\"[[1,10001,1]]\",,,,0,0,0,0,0,\n"
                         "204,4,1,14,station,0,0,0,0,0,0,0,0,0,,,,,,0,0,0,0,0,\n";

// Records and proxy both read the tables in gds, and bonuses come from properties. The bundles are
// a single instance shared by the whole process, so they are reset on both sides of each test.
class MonsterModelTest : public maptest::MapTest {
protected:
    void SetUp() override
    {
        MapTest::SetUp();
        gds->SetGDSText(GDS::GDS_monster, ROWS);
        gds->SetGDSText(GDS::GDS_hero_attack_streak, "ATTACK_STREAK_LEVEL,ATTACK_BONUS_RATE\n1,5\n2,10\n");
        // The two wood rows share ID and level and differ in RESOURCE_TYPE, which decides between
        // monster 201 and 202. The food row has 0 as its monster.
        gds->SetGDSText(GDS::GDS_resource_levels, "ID,TYPE,RESOURCE_TYPE,LEVEL,AMOUNT,RESOURCE_VALUE,ITEMID,RATE,ITEMNUMMIN,ITEMNUMMAX,MONSTER_ID\n"
                                                  "1,food,1,1,50000,1,,0,0,0,0\n2,wood,1,2,50000,1,,0,0,0,201\n2,wood,2,2,50000,1,,0,0,0,202\n");
        ZR::MVC::Facade::Instance().RegisterProxy(properties);
        ZR::AssetBundles::Bundles::Instance().ResetForTests();
    }
    void TearDown() override
    {
        ZR::AssetBundles::Bundles::Instance().ResetForTests();
        MapTest::TearDown();
    }
    void Bonus(PropertyConstants property, float percent)
    {
        const auto id = static_cast<int32_t>(property);
        // One fixed slot per property: a second call for the same property overwrites the percent
        // of the first.
        properties->effectDic[id][static_cast<int32_t>(PropertySourceConstants::BUFF)][1] = { 1, static_cast<float>(id * 10), percent };
    }
    // Writes both views of a cost into one string, first the list as key:amount, then the
    // dictionary as key=amount, each in its own order. An entry without exactly two numbers shows
    // up as a question mark.
    static std::string Cost(const ZRClient::MonsterVO& monster)
    {
        std::string text;
        for (const auto& pair : monster.cost())
            text += (pair.size() == 2 ? std::to_string(pair[0]) + ":" + std::to_string(pair[1]) : "?") + " ";
        for (const auto& [key, amount] : monster.costDic())
            text += std::to_string(static_cast<int32_t>(key)) + "=" + std::to_string(amount) + " ";
        return text;
    }
    std::shared_ptr<PropertyProxy> properties { std::make_shared<PropertyProxy>() };
};

TEST_F(MonsterModelTest, ARecordReadsItsRowAndAnUnknownTypeKeepsTheRowItHad)
{
    auto goblin = MonsterProxy::getMonster(7001, 201);
    EXPECT_NE(goblin, MonsterProxy::getMonster(7001, 201)) << "a new record each call";
    EXPECT_EQ(goblin->name(), "monster.name.goblin");
    EXPECT_EQ(std::to_string(goblin->level()) + " " + std::to_string(goblin->type()) + " " + std::to_string(goblin->maxHP()) + " "
            + std::to_string(goblin->lifeTime()) + " " + std::to_string(goblin->defense()) + " " + std::to_string(goblin->staminaCost()) + " "
            + std::to_string(goblin->materialID()) + " " + std::to_string(goblin->avatar()),
        "3 1 1000 3600 50 5 50001 11");
    EXPECT_EQ(goblin->itemDrop(), (IntArray { 10001, 10002 }));
    EXPECT_TRUE(goblin->isMonster());

    LogCapture log;
    // The new type is stored even though it has no row, so typeId and the columns now speak of
    // different types.
    goblin->typeId(9201);
    EXPECT_EQ(goblin->typeId(), 9201);
    EXPECT_EQ(goblin->name(), "monster.name.goblin") << "the row it had";
    EXPECT_EQ(log.Count("Monster: 7001,typeid:9201 not found in GDS!"), 1);
    goblin->typeId(202);
    EXPECT_TRUE(goblin->isFogTower());
    // Going by way of 202 makes this a real change of type, so the unknown type is looked up a
    // second time. The count still has to be 1.
    goblin->typeId(9201);
    EXPECT_EQ(log.Count("not found in GDS!"), 1) << "once per type";

    // This record never had a row to keep, so its columns fall back to defaults: empty text and
    // lists, level 0 and the default avatar. All four kind checks are false as well.
    ZRClient::MonsterVO none(7002, 9202);
    EXPECT_EQ(none.name(), "");
    EXPECT_EQ(none.avatar(), MonsterProxy::AVATAR_DEFAULT);
    EXPECT_EQ(none.level(), 0);
    EXPECT_TRUE(none.itemDrop().empty());
    EXPECT_TRUE(none.cost().empty());
    EXPECT_FALSE(none.isMonster() || none.isFogTower() || none.isMerchant() || none.isMerchantStation());
    EXPECT_EQ(log.Count("Monster id: 7002, type: 9202 GDS not found!"), 1) << "once for all its columns";

    // The drops of 203 are a list within a list, which does not read as plain ids and gives an
    // empty result.
    EXPECT_TRUE(ZRClient::MonsterVO(1, 203).itemDrop().empty()) << "drops that are no list of ids";
}

TEST_F(MonsterModelTest, EachRecordParsesItsOwnCostOnFirstUseAndANewTypeParsesAgain)
{
    ZRClient::MonsterVO first(1, 201), second(2, 201);
    // The display order: wood before food.
    EXPECT_EQ(Cost(first), "2:300 1:500 2=300 1=500 ");
    // The same address twice shows that the parsed list is stored in the record, and the different
    // address below that two records of one type do not share it.
    EXPECT_EQ(&first.cost(), &first.cost()) << "kept";
    EXPECT_NE(&first.cost(), &second.cost());
    EXPECT_EQ(Cost(second), Cost(first));
    LogCapture log;
    // The cost of 201 has been parsed and stored by now, so this fails if a change of type does
    // not drop it. The other record must keep its own.
    first.typeId(202);
    EXPECT_EQ(Cost(first), "") << "a cost that does not read is none";
    EXPECT_TRUE(log.Has(engine::LogType::Error, "BUILD_COST"));
    EXPECT_EQ(Cost(second), "2:300 1:500 2=300 1=500 ");
}

TEST_F(MonsterModelTest, TheProxyTellsKindsAndNamesTheMonsterGuardingAResourceCell)
{
    EXPECT_TRUE(MonsterProxy::isFogTower(202));
    EXPECT_TRUE(MonsterProxy::isMapMerchant(203));
    EXPECT_TRUE(MonsterProxy::isMapMerchantStation(204));
    // An id without a row is of no kind, so 9203 answers false.
    EXPECT_FALSE(MonsterProxy::isFogTower(201) || MonsterProxy::isMapMerchant(201) || MonsterProxy::isMapMerchantStation(9203));
    EXPECT_EQ(MonsterProxy::getMonsterName(nullptr), "");
    struct Case {
        int32_t type, kind, level;
        const char* name;
    };
    // Kind, level and type must all match a row. Kinds 1 and 2 at level 2 lead to 201 and 202, no
    // row has level 3, and type 6 finds nothing even with a kind and level that type 5 has.
    const Case cases[] = {
        { 5, 1, 2, "monster.name.goblin" }, { 5, 2, 2, "monster.name.tower" }, { 4, 1, 1, "" }, { 5, 1, 3, "" }, { 6, 1, 2, "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(MonsterProxy::GetMonsterNameByResourceLevel(c.type, c.kind, c.level), c.name) << c.type << " " << c.kind << " " << c.level;
}

TEST_F(MonsterModelTest, AMonstersTimeLeftRunsFromItsStartForItsLifeTimeWithoutAnEnd)
{
    const ZRClient::MonsterVO goblin(1, 201);
    // The life time of 201 is 3600 s, so a start 1800 s ago leaves 1800.
    EXPECT_EQ(goblin.getLeftTime(NOW - 1800, 0), 1800);
    EXPECT_EQ(goblin.getLeftTime(NOW - 3600, 0), 0);
    EXPECT_EQ(goblin.getLeftTime(NOW - 7200, 0), 0) << "never below 0";
    // A given end wins over the life time: by the life time this monster would have ended 3600 s
    // ago.
    EXPECT_EQ(goblin.getLeftTime(NOW - 7200, NOW + 60), 60);
}

TEST_F(MonsterModelTest, TheStreakLastsAnHourAndItsBonusComesFromItsLevelsRowWithThePlayersBonus)
{
    // An hour is 3600 s, less the 100 gone. One second past the hour gives 0 and not -1, and a
    // start of 0 also means no streak.
    EXPECT_EQ(MonsterProxy::getHeroAttackStreakLeftTime(NOW - 100), 3500);
    EXPECT_EQ(MonsterProxy::getHeroAttackStreakLeftTime(NOW - 3601), 0);
    EXPECT_EQ(MonsterProxy::getHeroAttackStreakLeftTime(0), 0);

    Bonus(PropertyConstants::HERO_ATTACK_STREAK, 50);
    EXPECT_EQ(MonsterProxy::getHeroAttackStreakValue(1), 7) << "floor(5 x 1.5)";
    EXPECT_EQ(MonsterProxy::getHeroAttackStreakValue(2), 15);
    EXPECT_EQ(MonsterProxy::getHeroAttackStreakValue(9), 15) << "beyond the table: its last row";
    // The bonus is negative and lowers the cost: 5 x 0.7 = 3.5.
    Bonus(PropertyConstants::HERO_STAMINA_COST, -30);
    EXPECT_EQ(MonsterProxy::getStaminaCost(5), 3) << "3.5 truncated";

    // Level 0 does not read the table, which here does not read at all.
    gds = std::make_shared<GDSManager>();
    // The table has its header but no rows, so any level that is looked up fails and leaves a line
    // in the log.
    gds->SetGDSText(GDS::GDS_hero_attack_streak, "ATTACK_STREAK_LEVEL,ATTACK_BONUS_RATE\n");
    ZR::MVC::Facade::Instance().RemoveProxy(GDSManager::NAME);
    ZR::MVC::Facade::Instance().RegisterProxy(gds);
    LogCapture log;
    EXPECT_EQ(MonsterProxy::getHeroAttackStreakValue(0), 0);
    EXPECT_TRUE(log.lines.empty());
    // Level 9 could fall back on the last row above. Here there is no row at all, so the value is
    // 0 and the miss is logged.
    EXPECT_EQ(MonsterProxy::getHeroAttackStreakValue(3), 0);
    EXPECT_EQ(log.Starting("-----No Attack Streak Level: 3").size(), 1u);
}

TEST_F(MonsterModelTest, AModelComesFromTheBundlesElseTheBuiltInOneElseNone)
{
    auto owner = engine::SceneObject::Create("owner");
    std::vector<std::string> got;
    // The model arrives through a callback, so a few frames are run before the next load. The
    // entries in got then stand in the order of the calls.
    auto load = [&](int32_t avatar) {
        MonsterProxy::loadAvatarAnimator(avatar, ZR::AssetBundles::AssetOwner(owner), nullptr,
            [&](std::shared_ptr<engine::Template> model) { got.push_back(model ? model->name : "none"); });
        for (int i = 0; i < 3; ++i)
            app.Step();
    };
    // Nothing is registered yet, so the callback still comes, with a null model.
    load(12);
    // The builder adds nothing to the object, since only the template's name is compared. The
    // second load uses another avatar, so it does not depend on the outcome of the first.
    engine::Resources::RegisterTemplate(std::string(MonsterProxy::DEFAULT_MODEL), [](const std::shared_ptr<engine::SceneObject>&) { });
    load(13);
    EXPECT_EQ(got, (std::vector<std::string> { "none", "monster_level_10" }));
    engine::SceneObject::DestroyImmediate(owner);
}

}
