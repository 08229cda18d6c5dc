// The building effect panel: the rows and height of each building type, the values with
// the bonus of the player's other sources, the city-wide totals, the tax, the depot's
// resources, the troop a building unlocks next and the fog tower.
#include "content/tables/BuildingConstants.h"
#include "core/constants/ColorConstants.h"
#include "engine/render/Texture.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "game/city/BuildInfoEffect.h"
#include "game/city/BuildInfoEffectTemplate.h"
#include "game/city/BuildingProxy.h"
#include "game/map/MapTowerVO.h"
#include "tests/game/city/CityPanelFixture.h"
#include <string>
#include <vector>

namespace citytest {
namespace {

using B = BuildingConstants;

// Each test fills the tables and the city, passes a building or tower to SetData, and compares the
// returned height and the label texts. The panel lives for a whole test, so a second SetData must
// also clear what the first one showed.
class BuildInfoEffectTest : public CityPanelTest {
protected:
    void SetUp() override
    {
        CityPanelTest::SetUp();
        // The base set-up has to run first, because the panel is built under its root object.
        panel = BuildInfoEffectTemplate::Build(root, "effect", {});
    }

    // This asks for the object's own switch only, which is why Rows checks template0 itself before
    // it looks at the rows inside.
    static bool Shown(const engine::Weak<engine::SceneObject>& o) { return o.Get() && o.Get()->ActiveSelf(); }
    // The question mark keeps a label that is gone apart from one whose text is empty.
    static std::string Text(const engine::Weak<engine::UILabel>& l) { return l.Get() ? l.Get()->Text() : "?"; }
    // "title | bonus" of each shown plain row.
    std::vector<std::string> Rows() const
    {
        std::vector<std::string> rows;
        if (!Shown(panel->template0))
            return rows;
        // Hidden rows are skipped, so an index into the result matches the panel's row only while
        // no hidden row comes before it.
        for (size_t i = 0; i < BuildInfoEffect::ROWS; ++i)
            if (Shown(panel->template0Rows[i]))
                rows.push_back(Text(panel->template0Titles[i]) + " | " + Text(panel->template0Values[i]));
        return rows;
    }
    // The index counts the panel's rows, hidden ones included, unlike the index into Rows().
    engine::Color ValueColour(size_t row) const { return panel->template0Values[row].Get()->GetColor(); }

    std::shared_ptr<BuildInfoEffect> panel;
};

TEST_F(BuildInfoEffectTest, EachTypeShowsItsRowsAndTakesItsHeight)
{
    struct Case {
        B type;
        int32_t height;
        size_t rows;
    };
    // Each plain row adds 60 to the height: three rows give 180, four give 240. The depot also
    // takes 240 but has no plain rows, as its own block template2 is shown instead. An unknown
    // type such as 99 takes no height and shows nothing.
    const Case cases[] = {
        { B::CASTLE, 180, 3 },
        { B::WALLS, 120, 2 },
        { B::WATCHTOWER, 0, 0 },
        { B::DEPOT, 240, 0 },
        { B::BARRACKS, 0, 0 },
        { B::STABLES, 0, 0 },
        { B::RANGE, 0, 0 },
        { B::CHARIOT, 0, 0 },
        { B::MARKET, 120, 2 },
        { B::EMBASSY, 60, 1 },
        { B::BLACKSMITH, 60, 1 },
        { B::HALLOFWAR, 60, 1 },
        { B::DRILLGROUNDS, 120, 2 },
        { B::COLLEGE, 60, 1 },
        { B::HOSPITAL, 60, 1 },
        { B::FARM, 120, 2 },
        { B::LOGGINGCAMP, 120, 2 },
        { B::QUARRY, 120, 2 },
        { B::MINE, 120, 2 },
        { B::MILITARYTENT, 240, 4 },
        { B::MIRACLE, 60, 1 },
        { B::MEDICALTENT, 120, 2 },
        { static_cast<B>(99), 0, 0 },
    };
    // With no level data at all, the rows of a type must still appear, so their number depends on
    // the type and not on its values.
    Levels("");
    // One panel serves all the cases in turn, so each also checks that the rows of the case before
    // are hidden: the walls must drop the castle's third row, and the barracks the depot's block.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        auto building = std::make_shared<ZRClient::BuildingVO>();
        building->type_id = static_cast<int32_t>(c.type);
        building->level = 1;
        EXPECT_EQ(panel->SetData(building), c.height);
        EXPECT_EQ(Rows().size(), c.rows);
        EXPECT_EQ(Shown(panel->template2), c.type == B::DEPOT);
        EXPECT_FALSE(Shown(panel->template1)) << "no troop rows";
    }
}

TEST_F(BuildInfoEffectTest, AFarmShowsItsIncomePerHourWithTheBonusOfTheOtherSources)
{
    Levels(LevelRow(16, 1, { { { 201201, 1000 }, { 201202, 5000 } } }));
    // The 20 works as a percentage of the farm's own income: 20% of 1,000 is the +200 shown. The
    // capacity has no bonus of its own, so its second part stays empty.
    Bonus(2012010, 20);
    auto farm = Seed(7, 16, 1);
    ASSERT_TRUE(farm);
    EXPECT_EQ(panel->SetData(farm), 120);
    EXPECT_EQ(Rows(), (std::vector<std::string> { "effect.food_income: 1,000/h | +200", "effect.food_capacity: 5,000 | " }));
    EXPECT_EQ(ValueColour(0), ColorConstants::COST_GREEN_COLOR_TINT);
    const auto* title = panel->template0Titles[0].Get().get();
    // The bonus is placed by the title's measured width, so it has to be moved whenever the
    // title's text changes.
    EXPECT_FLOAT_EQ(panel->template0Values[0].Get()->ObjectPtr()->LocalPosition().x,
        title->ObjectPtr()->LocalPosition().x + title->Width() + BuildInfoEffect::LABEL_GAP)
        << "the bonus stands 11 after the title";
}

TEST_F(BuildInfoEffectTest, MilitaryTentsTotalTheirVolumeWithTheConfiguredBaseAndTheirTrainingSpeed)
{
    // The three tents total 100 + 150 + 200 = 450 in volume, and the base of 10 makes 460. Their
    // speeds add up to 5 + 10 + 15 = 30%.
    Levels(LevelRow(20, 1, { { { 301006, 100 }, { 3010040, 5 } } }) + LevelRow(20, 2, { { { 301006, 150 }, { 3010040, 10 } } })
        + LevelRow(20, 3, { { { 301006, 200 }, { 3010040, 15 } } }));
    // Only this tent is shown; the other two count in the total rows alone. The bonus of 4
    // likewise appears beside the total speed and not beside the tent's own 5%.
    auto tent = Seed(1, 20, 1);
    Seed(2, 20, 2);
    Seed(3, 20, 3);
    Bonus(3010040, 4);
    EXPECT_EQ(panel->SetData(tent), 240);
    EXPECT_EQ(Rows(), (std::vector<std::string> {
                          "effect.training_volume: 100 | ",
                          "effect.totaltraining: 460 | ",
                          "effect.training_speed: 5% | ",
                          "effect.totaltraning.speed: 30% | +4%",
                      }));
    EXPECT_EQ(ValueColour(2), ColorConstants::COST_GREEN_COLOR_TINT) << "the empty bonus is painted in the gain colour";

    // The base is read again on each ShowInfo, which redraws the building already set: 450 + 40 =
    // 490.
    gds->SetGDSText(GDS::GDS_gameconfig, "ID,KEY,CONTENT\n101008,training_volume,40\n");
    panel->ShowInfo();
    EXPECT_EQ(Rows()[1], "effect.totaltraining: 490 | ");
}

TEST_F(BuildInfoEffectTest, TheCollegeShowsItsOwnEncodedSpeedAndWhatTheOtherSourcesAdd)
{
    // The building's own 15 stands in the title and the other source's 10 in the bonus. They are
    // not added up to 25.
    Levels(LevelRow(14, 1, { { { 4010020, 15 } } }));
    auto college = Seed(1, 14, 1);
    Bonus(4010020, 10);
    EXPECT_EQ(panel->SetData(college), 60);
    EXPECT_EQ(Rows(), (std::vector<std::string> { "effect.research_speed: 15% | +10%" }));
}

TEST_F(BuildInfoEffectTest, TheMarketTaxReadsAsPercentAndAReductionInTheLossColour)
{
    struct Case {
        const char* name;
        int32_t tax;
        float reduction;
        std::string title, bonus;
    };
    // The title keeps the unreduced rate and the reduction stands beside it, so 20 with -5 reads
    // 20% and -5%, not 15%. A rate of 1500 gets no thousands separator, although the trade total
    // of 30,000 does.
    const Case cases[] = {
        { "no reduction", 20, 0, "effect.trade_tax_rate: 20%", "" },
        { "a reduction of 5", 20, -5, "effect.trade_tax_rate: 20%", "-5%" },
        { "a fraction of a reduction", 20, -2.5f, "effect.trade_tax_rate: 20%", "-2.5%" },
        { "ten times and more in the percent format", 1500, 0, "effect.trade_tax_rate: 1500%", "" },
        { "none", 0, 0, "effect.trade_tax_rate: 0%", "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Bonuses would pile up from case to case, so each case starts with an empty facade and
        // new city, property and table proxies. The new table manager knows nothing yet, so the
        // building types must be loaded again before the levels.
        testsupport::EmptyFacade();
        city = std::make_shared<CityProxy>();
        properties = std::make_shared<PropertyProxy>();
        gds = std::make_shared<GDSManager>();
        gds->SetGDSText(GDS::GDS_buildings, BUILDING_TYPES);
        for (const ZR::MVC::ProxyPtr& model : std::initializer_list<ZR::MVC::ProxyPtr> { gds, city, properties, items })
            ZR::MVC::Facade::Instance().RegisterProxy(model);
        Levels(LevelRow(9, 1, { { { 701001, 30000 }, { 701002, c.tax } } }));
        // Without a reduction no source is added at all, and the bonus text must be empty rather
        // than a zero.
        if (c.reduction != 0)
            Bonus(7010021, c.reduction);
        EXPECT_EQ(panel->SetData(Seed(1, 9, 1)), 120);
        EXPECT_EQ(Rows(), (std::vector<std::string> { "effect.trade_total: 30,000 | ", c.title + " | " + c.bonus }));
        if (!c.bonus.empty()) {
            EXPECT_EQ(ValueColour(1), ColorConstants::COST_RED_COLOR_TINT);
        }
    }
}

TEST_F(BuildInfoEffectTest, TheDepotShowsTheFourProtectedResourcesUnderItsHeading)
{
    // Only the first resource has a bonus: 50% of 1,000 is +500, and the other three leave their
    // effect label empty.
    Levels(LevelRow(4, 1, { { { 201103, 1000 }, { 201203, 2000 }, { 201303, 3000 }, { 201403, 4000 } } }));
    Bonus(2011030, 50);
    EXPECT_EQ(panel->SetData(Seed(1, 4, 1)), 240);
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(Text(panel->lblTitle2), "effect.resource_protection");
    std::vector<std::string> rows;
    // The depot's rows are read straight from template2 without asking whether each is shown; the
    // four expected texts also fix their order.
    for (size_t i = 0; i < BuildInfoEffect::ROWS; ++i)
        rows.push_back(Text(panel->template2Values[i]) + " | " + Text(panel->template2Effects[i]));
    EXPECT_EQ(rows, (std::vector<std::string> { "common.wood.name: 1,000 | +500", "common.food.name: 2,000 | ", "common.stone.name: 3,000 | ",
                        "common.ore.name: 4,000 | " }));
}

TEST_F(BuildInfoEffectTest, ATroopBuildingShowsTheNextTroopItUnlocks)
{
    // Type 5 unlocks troops at levels 1, 5 and 9. Troop 601 needs building type 6 and must not
    // turn up for the barracks.
    gds->SetGDSText(GDS::GDS_units_levels, "ID,TYPE,LEVEL,REQ_BUILDING,REQ_BUILDING_LV\n"
                                           "101,1,1,5,1\n"
                                           "601,6,1,6,1\n"
                                           "102,1,2,5,5\n"
                                           "103,1,3,5,9\n");
    Levels("");
    auto texture = std::make_shared<engine::Texture2D>(1, 1);
    engine::Resources::Register<engine::Texture2D>("Textures/troop/ico/troop_ico_102", texture);
    struct Case {
        int32_t level;
        int32_t height;
        std::string heading, name, tier;
    };
    // At level 4 the next troop needs level 5, the very next one, so the heading names no level.
    // At level 5 the next needs level 9, which the heading states. At level 9 nothing is left to
    // unlock, and the block disappears.
    const Case cases[] = {
        { 4, 173, "dialogs.buildinfo.troopnexttip buildname=building.barracks.name:", "troops.102.name", "II" },
        { 5, 173, "dialogs.buildinfo.trooptip buildname=building.barracks.name level=9", "troops.103.name", "III" },
        { 9, 0, "", "", "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // The labels keep their text between cases, so they are emptied first; otherwise the level
        // 9 case would read the heading and names of the level 5 case.
        panel->lblTitle.Get()->SetText("");
        panel->lblTroopName.Get()->SetText("");
        panel->lblTroopLevel.Get()->SetText("");
        auto barracks = std::make_shared<ZRClient::BuildingVO>();
        barracks->type_id = 5;
                barracks->level = c.level;
        EXPECT_EQ(panel->SetData(barracks), c.height);
        EXPECT_EQ(Shown(panel->template1), c.height > 0);
        EXPECT_EQ(Text(panel->lblTitle), c.heading);
        EXPECT_EQ(Text(panel->lblTroopName), c.name);
        EXPECT_EQ(Text(panel->lblTroopLevel), c.tier);
        EXPECT_TRUE(Rows().empty());
    }
    // The loop ends on level 9, so the barracks are set back to level 4, whose next troop 102 is
    // the one with a registered picture.
    panel->SetData([] {
        auto b = std::make_shared<ZRClient::BuildingVO>();
        b->type_id = 5;
                b->level = 4;
        return b;
    }());
    EXPECT_EQ(panel->troopico.Get()->MainTexture(), texture);
}

TEST_F(BuildInfoEffectTest, AFogTowerShowsItsRangeHitPointsAndLifeTime)
{
    Levels(LevelRow(16, 1, { { { 201201, 1000 } } }));
    // A farm is shown first, so that buildVO holds a building which the tower then has to clear.
    panel->SetData(Seed(7, 16, 1));
    auto tower = std::make_shared<ZRClient::MapTowerVO>();
    tower->towerRange = 3;
    tower->hp = 12000;
    // 90061 seconds are 86400 + 3600 + 60 + 1: one day, one hour, one minute and one second.
    tower->lifeTime = 90061;
    // The tower's height is a constant of its own, and its hit points are printed without a
    // thousands separator.
    EXPECT_EQ(panel->SetData(tower), BuildInfoEffect::TOWER_HEIGHT);
    EXPECT_EQ(panel->buildVO, nullptr);
    EXPECT_EQ(Rows(), (std::vector<std::string> { "common.viewpointlevel: 3 | ", "common.hp: 12000 | ", "common.towerlifetime: 1d 01:01:01 | " }));
}


TEST_F(BuildInfoEffectTest, BuildingsEffectsSumTheFirstEntryOfThePropertyOverTheTypesBuildings)
{
    // In the first building 2012011 already counts as 201201, so its 100 is taken and the 7 after
    // it is ignored. The second building's first entry is another property, so its 300 is found
    // behind it. That gives 400; the 1,000 of type 18 stays out.
    Levels(LevelRow(16, 1, { { { 2012011, 100 }, { 201201, 7 } } }) + LevelRow(16, 2, { { { 201202, 50 }, { 201201, 300 } } })
        + LevelRow(18, 1, { { { 201201, 1000 } } }));
    Seed(1, 16, 1);
    Seed(2, 16, 2);
    Seed(3, 18, 1);
    EXPECT_FLOAT_EQ(BuildingProxy::GetBuildingsEffects(16, PropertyConstants::FOOD_INCOME), 400) << "an encoded key counts, the first entry only";
    // With nothing to add up the sum is 0, whether the city lacks the building type or its
    // buildings lack the effect.
    EXPECT_FLOAT_EQ(BuildingProxy::GetBuildingsEffects(20, PropertyConstants::FOOD_INCOME), 0) << "no building of the type";
    EXPECT_FLOAT_EQ(BuildingProxy::GetBuildingsEffects(16, PropertyConstants::ORE_INCOME), 0) << "no such effect";
}

}
}
