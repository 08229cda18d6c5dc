// The construct and upgrade dialog: what it shows for the next level, the requirement note
// and its go-to, the effect bars and rewards, and the three actions with their requests,
// warnings, toasts and quick shop.
#include "tests/game/city/ConstructFixture.h"
#include "core/time/Settings.h"
#include "core/utils/ExtraMethods.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UITexture.h"
#include "game/city/BuildCost.h"
#include "game/city/BuildDetail.h"
#include "game/city/BuildInfoEffect.h"
#include "game/city/BuildDetailMediator.h"
#include "game/city/BuildEffect.h"
#include "game/city/BuildReward.h"
#include "game/items/QuickShopVO.h"
#include "ui/widgets/ExtProgressbar.h"

namespace constructtest {
namespace {

// Building type ids. They fill the level table below and come back in the request bodies, where
// the college is building_type 14.
constexpr int32_t CASTLE = 1, WALLS = 2, WATCHTOWER = 3, BARRACKS = 5, MARKET = 9, EMBASSY = 10, COLLEGE = 14, FARM = 16, MIRACLE = 21, HALL = 1002;
constexpr int32_t ITEM_A = 4001, ITEM_B = 4002;
constexpr int32_t RESEARCH_SPEED = 4010020, GATHERING_SPEED = 2010040, TAX = 7010020;

// Supplies the level table and the helpers that open the dialog on a standing or a new building. A
// test sets the city, opens the dialog, taps, and then reads the labels, the requests sent, the
// toasts and the quick shop.
class BuildDetailTest : public ConstructTest {
public:
    // One row for each type and level the tests need; fields not named keep their defaults. Much
    // depends on college level 2: 3700 seconds, 500 food, 1000 wood, 200 ore, three of item A, and
    // a farm at level 3.
    std::vector<Level> Levels() const override
    {
        std::vector<Level> rows {
            { .type = WALLS, .level = 1 },
            { .type = WATCHTOWER, .level = 1 },
            { .type = COLLEGE, .level = 1, .time = 600, .food = 500, .wood = 1000, .xp = 10, .power = 20, .effect1 = RESEARCH_SPEED, .value1 = 5 },
            { .type = COLLEGE, .level = 2, .time = 3700, .food = 500, .wood = 1000, .ore = 200, .item = ITEM_A, .itemCount = 3, .req1 = FARM,
                .req1Level = 3, .xp = 30, .power = 50, .effect1 = RESEARCH_SPEED, .value1 = 8 },
            { .type = MARKET, .level = 1, .effect1 = TAX, .value1 = 20 },
            { .type = MARKET, .level = 2, .effect1 = TAX, .value1 = 25 },
            { .type = MARKET, .level = 3, .effect1 = TAX, .value1 = 100 },
            { .type = FARM, .level = 1 },
        };
        // The castle needs rows past level 8 so that the raises to 6, 7 and 8 can all be opened.
        for (int32_t level = 1; level <= 10; ++level)
            rows.push_back({ .type = CASTLE, .level = level, .time = 60, .wood = 100 });
        // The miracle's gathering speed: 20, 25, ... 100 at its highest level 10.
        const int32_t speeds[] = { 20, 25, 30, 40, 50, 60, 70, 80, 90, 100 };
        for (int32_t level = 1; level <= 10; ++level)
            rows.push_back({ .type = MIRACLE, .level = level, .effect1 = GATHERING_SPEED, .value1 = speeds[level - 1] });
        // The hall rows carry a time but no experience, power or effect, which makes the hall the
        // plain building for the highest level and the empty reward line.
        for (int32_t level = 1; level <= 4; ++level)
            rows.push_back({ .type = HALL, .level = level, .time = 100 });
        // Levels 30 and 31 of the embassy cost two A and five B.
        for (int32_t level = 1; level <= 31; ++level)
            rows.push_back(level < 30 ? Level { .type = EMBASSY, .level = level }
                                      : Level { .type = EMBASSY, .level = level, .item = ITEM_A, .itemCount = 2, .item2 = ITEM_B, .itemCount2 = 5 });
        rows.push_back({ .type = BARRACKS, .level = 1 });
        return rows;
    }

    // The city's record of that id, in the upgrade window.
    std::shared_ptr<BuildDetail> Upgrade(int64_t id)
    {
        // The window receives the standing level. The dialog itself works out the level to build,
        // so every test that opens level n reads the costs of n + 1.
        Open(WindowID::UPGRADE_BUILDING, ContentID::BUILDING_DETAIL, std::any(city->City.FindBuildingById(id)));
        return Current<BuildDetail>(WindowID::UPGRADE_BUILDING);
    }
    // A fresh level-0 record of a type on a slot, in the build window.
    std::shared_ptr<BuildDetail> Construct(int32_t type, int32_t slot)
    {
        // Level 0 marks a building that does not stand yet, so the dialog shows its level 1.
        auto vo = std::make_shared<ZRClient::BuildingVO>(&city->City);
        vo->slot = slot;
        vo->SetLevel(0);
        vo->SetTypeId(type);
        Open(WindowID::CREATE_BUILDING, ContentID::BUILDING_DETAIL, std::any(vo));
        return Current<BuildDetail>(WindowID::CREATE_BUILDING);
    }
    // The record the quick window shows, or null.
    std::shared_ptr<ZRView::QuickShopVO> Shop() const
    {
        if (!quick->subContent)
            return nullptr;
        // Given a pointer, any_cast returns null for another content type instead of throwing, so
        // any other content in the quick window also reads as no shop.
        const auto* vo = std::any_cast<std::shared_ptr<ZRView::QuickShopVO>>(&quick->subContent->Data());
        return vo ? *vo : nullptr;
    }
    static std::shared_ptr<ExtProgressbar> Bar(const BuildDetail& view, size_t row)
    {
        // Returns null for a missing effect panel or a row past the list, so a test can assert on
        // the bar before reading it.
        auto effect = view.effect.Get();
        return effect && row < effect->sliderList.size() ? effect->sliderList[row].Get() : nullptr;
    }
};

TEST_F(BuildDetailTest, TheTitleNamesTheBuildingOrItsNextLevel)
{
    SetBuildings({ { 1, CASTLE, 5, 0 }, { 2, COLLEGE, 1, 4 } });
    EXPECT_TRUE(Construct(COLLEGE, 5));
    // A new building is titled by its name alone. The level appears only when one is being raised.
    EXPECT_EQ(Title(WindowID::CREATE_BUILDING), "building.college.name");
    auto view = Upgrade(2);
    ASSERT_TRUE(view);
    EXPECT_EQ(Title(WindowID::UPGRADE_BUILDING), "dialogs.building.upgrade.title build=building.college.name level=2");
    EXPECT_EQ(Text(view->lblBuildNow), "common.upgradenow");
    EXPECT_EQ(Text(view->lblBuild), "common.upgrade");
    EXPECT_EQ(Text(view->lblGoto), "common.goto");
    EXPECT_EQ(Text(view->labelbusy), "common.busy");
    // 3700 seconds are one hour, one minute and 40 seconds. The original time and the build time
    // agree only because no bonus shortens the second.
    EXPECT_EQ(Text(view->lblOriginalTime), "common.cost_time: 01:01:40");
    EXPECT_EQ(Text(view->lblBuildTime), "01:01:40") << "no building-speed bonus";
    // The dialog plans on a separate record for the next level: it keeps id 2 and slot 4 but
    // stands at level 2, while the city's record must stay at 1.
    ASSERT_TRUE(view->nextBuildVO);
    EXPECT_EQ(view->nextBuildVO->level, 2);
    EXPECT_EQ(view->nextBuildVO->id, 2);
    EXPECT_EQ(view->nextBuildVO->slot, 4);
    // The price is worked out for the next level's record, not the standing one, and the label
    // shows the same number with commas.
    EXPECT_EQ(view->instantBuildingGold(), city->City.instantBuildingCostGold(*view->nextBuildVO));
    EXPECT_EQ(Text(view->lblBuildGold), ExtraMethods::FormatWithComma(view->instantBuildingGold()));
    EXPECT_FALSE(city->City.FindBuildingById(2)->level != 1) << "the city's own record is left alone";
}

TEST_F(BuildDetailTest, ARecordAtItsHighestLevelClosesTheWindowWithAToast)
{
    SetBuildings({ { 1, CASTLE, 5, 0 }, { 2, HALL, 4, 1 } });
    Upgrade(2);
    // One frame is run before the window is looked at, so a close asked for while the dialog was
    // being filled has taken effect.
    app.Step();
    EXPECT_FALSE(IsOpen(WindowID::UPGRADE_BUILDING));
    EXPECT_EQ(Toasts(), (std::vector<std::string> { "toast common.maxlevel | common_tanhao" }));
}

TEST_F(BuildDetailTest, DataThatIsNoBuildingOpensNothing)
{
    // A string in place of a building record. The dialog is still created in its window but keeps
    // no record and raises no toast.
    Open(WindowID::UPGRADE_BUILDING, ContentID::BUILDING_DETAIL, std::any(std::string("2")));
    auto view = Current<BuildDetail>(WindowID::UPGRADE_BUILDING);
    ASSERT_TRUE(view);
    EXPECT_FALSE(view->buildVO);
    EXPECT_TRUE(Toasts().empty());
}

TEST_F(BuildDetailTest, AnUnmetRequirementReplacesTheActionsWithItsNote)
{
    struct Case {
        const char* name;
        std::vector<int32_t> farms;
        bool met;
        bool goTo;
    };
    // College level 2 asks for a farm at level 3. One farm that is high enough satisfies it,
    // whatever the others are. The go-to needs a farm to go to, so it shows for a farm at level 2
    // but not when there is none.
    const Case cases[] = {
        { "farms at 2 and 3: any one at 3 suffices", { 2, 3 }, true, false },
        { "one farm at 2: the note and the go-to", { 2 }, false, true },
        { "no farm: the note alone", {}, false, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Standing> list { { 1, CASTLE, 5, 0 }, { 2, COLLEGE, 1, 4 } };
        // Each farm gets its own id from 10 and its own slot from 100, clear of the castle and the
        // college.
        for (size_t i = 0; i < c.farms.size(); ++i)
            list.push_back({ static_cast<int64_t>(10 + i), FARM, c.farms[i], static_cast<int32_t>(100 + i) });
        SetBuildings(list);
        auto view = Upgrade(2);
        ASSERT_TRUE(view);
        // The action group and the note group replace each other: exactly one of them is shown in
        // every case.
        EXPECT_EQ(Shown(view->group.Get()), c.met);
        EXPECT_EQ(Shown(view->noBuildGroup.Get()), !c.met);
        EXPECT_EQ(Shown(view->lblNote.Get()), !c.met);
        EXPECT_EQ(Shown(view->btnGoTo.Get()), c.goTo);
        if (!c.met) {
            EXPECT_EQ(Text(view->lblNote), "building.levelrequire level=3 name=building.farm.name");
            EXPECT_EQ(view->needBuildType, FARM);
        }
        // The window is closed and a frame run so that the next case opens a new dialog instead of
        // meeting this one.
        ZRFrameManager::Instance()->Hide(std::string(WindowID::UPGRADE_BUILDING));
        app.Step();
    }
}

TEST_F(BuildDetailTest, ANewBuildingAtItsCountLimitShowsTheLimitInPlaceOfTheActions)
{
    // One miracle already stands on slot 15, which is enough to reach the limit, so a second one
    // on slot 16 is refused.
    SetBuildings({ { 1, CASTLE, 5, 0 }, { 2, MIRACLE, 1, 15 } });
    auto view = Construct(MIRACLE, 16);
    ASSERT_TRUE(view);
    EXPECT_FALSE(Shown(view->group.Get()));
    EXPECT_TRUE(Shown(view->noBuildGroup.Get()));
    EXPECT_EQ(Text(view->lblNote), "common.reachmaxcount");
}

TEST_F(BuildDetailTest, GoToMovesToTheFirstOfTheHighestBuildingsOfTheType)
{
    // A farm at level 2 is below the required 3, which is what makes the go-to button appear.
    SetBuildings({ { 1, CASTLE, 5, 0 }, { 2, COLLEGE, 1, 4 }, { 10, FARM, 2, 100 } });
    auto view = Upgrade(2);
    ASSERT_TRUE(view);
    // The farms grow while the dialog is open.
    SetBuildings({ { 1, CASTLE, 5, 0 }, { 2, COLLEGE, 1, 4 }, { 10, FARM, 4, 100 }, { 11, FARM, 7, 101 }, { 12, FARM, 7, 102 } });
    // The target is looked up at the tap, not when the dialog was filled. The highest level is now
    // 7, shared by slots 101 and 102, and the first in the list wins.
    Tap(view->btnGoTo.Get());
    app.Step();
    EXPECT_EQ(notes->lines, (std::vector<std::string> { "goto_slot 101" }));
    EXPECT_FALSE(IsOpen(WindowID::UPGRADE_BUILDING));

    notes->lines.clear();
    SetBuildings({ { 1, CASTLE, 5, 0 }, { 2, COLLEGE, 1, 4 } });
    auto again = Upgrade(2);
    ASSERT_TRUE(again);
    // Called directly, because the button is hidden when no farm stands. With no building of the
    // type the slot sent is -1.
    again->OnGoto();
    EXPECT_EQ(notes->lines, (std::vector<std::string> { "goto_slot -1" }));
}

TEST_F(BuildDetailTest, TheItemRowsSwapFromLevelThirtyOne)
{
    struct Case {
        int32_t item1, item2, next;
        std::vector<int32_t> ids;
        bool revert;
    };
    // The ids and the flag change together so that each item keeps its own count. With both items,
    // B leads from level 31. With only B it moves to the front at any level, and with only A
    // nothing moves, even at 31. With neither, the flag is set but there is nothing to swap.
    const Case cases[] = {
        { ITEM_A, ITEM_B, 30, { ITEM_A, ITEM_B }, false },
        { ITEM_A, ITEM_B, 31, { ITEM_B, ITEM_A }, true },
        { 0, ITEM_B, 5, { ITEM_B, 0 }, true },
        { ITEM_A, 0, 31, { ITEM_A, 0 }, false },
        { 0, 0, 31, { 0, 0 }, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.item1) + " " + std::to_string(c.item2) + " at " + std::to_string(c.next));
        const auto order = BuildDetail::OrderItems(c.item1, c.item2, c.next);
        EXPECT_EQ(order.ids, c.ids);
        EXPECT_EQ(order.isRevert, c.revert);
    }
}

TEST_F(BuildDetailTest, TheCostRowsShowItemAUpToLevelThirtyAndItemBFirstFromThirtyOne)
{
    // One A and no B are held, so the two rows differ in both the held and the needed number.
    items->SeedPlayerItems({ { "4001", 1 } });
    struct Case {
        int32_t level;
        const char* row0;
        const char* row1;
    };
    // The level here is the standing one: 29 opens the costs of level 30 and 30 those of level 31.
    // A needs 2 and B needs 5, and each count follows its item into the other row.
    const Case cases[] = { { 29, "item.a 1/2", "item.b 0/5" }, { 30, "item.b 0/5", "item.a 1/2" } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level + 1);
        SetBuildings({ { 1, CASTLE, 5, 0 }, { 2, EMBASSY, c.level, 6 } });
        auto view = Upgrade(2);
        ASSERT_TRUE(view);
        auto cost = view->cost.Get();
        ASSERT_TRUE(cost);
        EXPECT_TRUE(Shown(cost->item0Group.Get()));
        EXPECT_TRUE(Shown(cost->item1Group.Get()));
        EXPECT_EQ(Text(cost->lblItemName0) + " " + Text(cost->lblItem0), c.row0);
        EXPECT_EQ(Text(cost->lblItemName1) + " " + Text(cost->lblItem1), c.row1);
        // No effect rows at these levels: the cost follows the bars' top by the gap alone.
        EXPECT_FLOAT_EQ(cost->Object()->LocalPosition().y, view->effect.Get()->Object()->LocalPosition().y - BuildDetail::COST_GAP);
        // Positions below the top are negative, so subtracting y adds the distance down to the
        // block: at y -300, a block of 200 makes the dialog 500 high.
        EXPECT_FLOAT_EQ(view->height, static_cast<float>(cost->bg.Get()->Height()) - cost->Object()->LocalPosition().y);
        ZRFrameManager::Instance()->Hide(std::string(WindowID::UPGRADE_BUILDING));
        app.Step();
    }
}

TEST_F(BuildDetailTest, TheCostFollowsTheEffectBars)
{
    // The farm at level 3 meets the college's requirement, so the dialog shows its normal layout.
    SetBuildings({ { 1, CASTLE, 5, 0 }, { 2, COLLEGE, 1, 4 }, { 10, FARM, 3, 100 } });
    auto view = Upgrade(2);
    ASSERT_TRUE(view);
    auto cost = view->cost.Get();
    ASSERT_TRUE(cost);
    const float top = view->effect.Get()->Object()->LocalPosition().y;
    EXPECT_FLOAT_EQ(cost->Object()->LocalPosition().x, BuildDetailTemplates::COST_X);
    // The college has one effect, so one bar height and the gap lie between the top of the bars
    // and the cost.
    EXPECT_FLOAT_EQ(cost->Object()->LocalPosition().y, top - 50 - BuildDetail::COST_GAP) << "one bar of 50";
    EXPECT_TRUE(Shown(cost->woodGroup.Get()));
    EXPECT_EQ(Text(cost->lblWood), "1,000");
}

TEST_F(BuildDetailTest, EffectBarsShowThePresentAndNextValuesAgainstTheHighest)
{
    struct Case {
        const char* name;
        int32_t type;
        int32_t level;
        float fixed, moving;
        const char* fixedText;
        const char* change;
        bool red;
    };
    // Both bars are shares of the value at the highest level. The miracle has 20 now and 25 next
    // out of 100, so 0.2 and 0.25, with a change of 5. The market's bars fill the same way, but
    // its change is written as a fall and in red. For the college the texts still come out as 5%
    // and 8 - 5 = 3%.
    const Case cases[] = {
        { "a percent property", MIRACLE, 1, 0.2f, 0.25f, "20%", "+5%", false },
        { "the trade tax falls", MARKET, 1, 0.2f, 0.25f, "20%", "-5%", true },
        { "a new building has no fixed part", MIRACLE, 0, 0.f, 0.2f, "", "+20%", false },
        // The college's highest level, 25, has no row: its top is 0.
        { "a top of 0 leaves both bars empty", COLLEGE, 1, 0.f, 0.f, "5%", "+3%", false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetBuildings({ { 1, CASTLE, 5, 0 }, { 2, c.type, c.level, 15 } });
        std::shared_ptr<BuildDetail> view = c.level == 0 ? Construct(c.type, 15) : Upgrade(2);
        if (c.level == 0)
            SetBuildings({ { 1, CASTLE, 5, 0 } });
        ASSERT_TRUE(view);
        EXPECT_TRUE(Shown(view->effect.Get()));
        // Every type in the table has a single effect, so the first row is the one to read.
        auto bar = Bar(*view, 0);
        ASSERT_TRUE(bar);
        EXPECT_TRUE(Shown(bar));
        EXPECT_FLOAT_EQ(bar->fixSlider.Get()->Value(), c.fixed);
        // The moving bar holds the whole next value, not the increase: 0.25 here, where the gain
        // alone would be 0.05.
        EXPECT_FLOAT_EQ(bar->slider.Get()->Value(), c.moving);
        EXPECT_EQ(Text(bar->lblFixValue), c.fixedText);
        EXPECT_EQ(Text(bar->lblValue), c.change);
        // Comparing the two truths checks both directions: the market must be red and the other
        // cases must not be.
        EXPECT_EQ(engine::TextMeasurer::EncodeColor(bar->lblValue.Get()->GetColor()) == "FF6815", c.red);
        // Only the ending of the title is checked, so the property's name may be anything.
        EXPECT_EQ(Text(bar->lblTitle).substr(Text(bar->lblTitle).size() - 2), ": ");
        // New buildings and upgrades open in different windows, so the window to close depends on
        // the level.
        ZRFrameManager::Instance()->Hide(std::string(c.level == 0 ? WindowID::CREATE_BUILDING : WindowID::UPGRADE_BUILDING));
        app.Step();
    }
}

TEST_F(BuildDetailTest, RewardsGiveTheFullPowerOfANewBuildingAndTheDifferenceOfAnUpgrade)
{
    SetBuildings({ { 1, CASTLE, 5, 0 }, { 2, COLLEGE, 1, 4 }, { 10, FARM, 3, 100 } });
    auto fresh = Construct(COLLEGE, 5);
    ASSERT_TRUE(fresh);
    auto reward = fresh->reward.Get();
    EXPECT_EQ(Text(reward->lblExp), "common.xp: ");
    // Level 1 of the college gives 10 experience and 20 power, and a new building has nothing to
    // subtract from either.
    EXPECT_EQ(Text(reward->lblExpNumber), "+10");
    EXPECT_EQ(Text(reward->lblPower), "common.power: ");
    EXPECT_EQ(Text(reward->lblPowerNumer), "+20");
    auto view = Upgrade(2);
    ASSERT_TRUE(view);
    // Experience is the next level's full 30, not 30 - 10. Power is the difference to the standing
    // level, 50 - 20 = 30. The two numbers agree only by these rows' values.
    EXPECT_EQ(Text(view->reward.Get()->lblExpNumber), "+30");
    EXPECT_EQ(Text(view->reward.Get()->lblPowerNumer), "+30");

    // A level without rewards empties the line; the next fill with rewards writes it whole.
    auto hall = std::make_shared<ZRClient::BuildingVO>(&city->City);
    hall->SetTypeId(HALL);
    hall->SetLevel(2);
    // The hall rows have neither experience nor power, so the line takes no height. The old texts
    // must be cleared too, or the college's numbers would stay on show.
    EXPECT_EQ(reward->SetData(hall, hall), 0);
    EXPECT_EQ(Text(reward->lblExp) + Text(reward->lblExpNumber) + Text(reward->lblPower) + Text(reward->lblPowerNumer), "");
    // Both lines are filled again, so the reported height is two line offsets.
    EXPECT_EQ(reward->SetData(fresh->buildVO, fresh->nextBuildVO), 2 * reward->offset);
    EXPECT_EQ(Text(reward->lblExp) + Text(reward->lblExpNumber), "common.xp: +10");
    EXPECT_EQ(Text(reward->lblPower) + Text(reward->lblPowerNumer), "common.power: +20");
}

TEST_F(BuildDetailTest, PicturesAndTheWatchtowerTip)
{
    SetBuildings({ { 1, CASTLE, 5, 0 }, { 2, WALLS, 1, 1 }, { 3, WATCHTOWER, 1, 2 }, { 4, BARRACKS, 1, 3 } });
    auto walls = Upgrade(2);
    ASSERT_TRUE(walls);
    auto picture = walls->ico.Get();
    // The walls' picture has a size and a place of its own instead of the ones used for other
    // buildings.
    EXPECT_EQ(picture->Width(), BuildDetail::WALLS_WIDTH);
    EXPECT_EQ(picture->Height(), BuildDetail::WALLS_HEIGHT);
    EXPECT_FLOAT_EQ(picture->Object()->LocalPosition().y, BuildDetail::WALLS_Y);
    ZRFrameManager::Instance()->Hide(std::string(WindowID::UPGRADE_BUILDING));
    app.Step();

    auto barracks = Upgrade(4);
    ASSERT_TRUE(barracks);
    // A troop building swaps the effect bars for the info panel; the two are not shown together.
    EXPECT_FALSE(Shown(barracks->effect.Get()));
    EXPECT_TRUE(Shown(barracks->infoEffect.Get())) << "a troop building shows the effect panel";
    ZRFrameManager::Instance()->Hide(std::string(WindowID::UPGRADE_BUILDING));
    app.Step();

    auto tower = Upgrade(3);
    ASSERT_TRUE(tower);
    // The watchtower has no bars either: its tip label stands in for them at a fixed height.
    EXPECT_TRUE(Shown(tower->lblEffect.Get()));
    EXPECT_FALSE(Shown(tower->effect.Get()));
    EXPECT_EQ(Text(tower->lblEffect), "building.watchtower.tips");
    EXPECT_FLOAT_EQ(tower->lblEffect.Get()->Object()->LocalPosition().y, -10);
}

TEST_F(BuildDetailTest, BuildWithEverythingAtHandSendsTheLevelUpAndCloses)
{
    SetBuildings({ { 1, CASTLE, 5, 0 }, { 2, COLLEGE, 1, 4 }, { 10, FARM, 3, 100 } });
    // Three of item A are exactly what level 2 costs. With the farm at level 3 and the default
    // resources, nothing is missing and no queue is busy.
    items->SeedPlayerItems({ { "4001", 3 } });
    auto view = Upgrade(2);
    ASSERT_TRUE(view);
    EXPECT_EQ(SentBy([&] { Tap(view->btnBuild.Get()); }), (std::vector<int32_t> { 13011 }));
    // The request names the level to reach, not the standing one. The resource block lists only
    // what has to be bought, so it is all zeros when everything is at hand.
    EXPECT_EQ(Body(13011), R"({"city_id":2001,"building_id":2,"slot_id":4,"building_type":14,"to_level":2,"jw_id":0,"resource":)"
                           R"({"food":0,"wood":0,"stone":0,"ore":0,"gold":0,"item_id":0,"item_count":0,"item_id2":0,"item_count2":0}})");
    EXPECT_FALSE(IsOpen(WindowID::UPGRADE_BUILDING));
}

TEST_F(BuildDetailTest, BuildShortOfResourcesShowsTheFirstShortOneAndSendsNothing)
{
    SetBuildings({ { 1, CASTLE, 5, 0 }, { 2, COLLEGE, 1, 4 }, { 10, FARM, 3, 100 } });
    // The arguments run food, wood, stone, ore. Wood at 100 falls short of 1000 and ore at 0 short
    // of 200, so two resources are missing but only one is reported.
    Resources(100000, 100, 100000, 0);
    auto view = Upgrade(2);
    ASSERT_TRUE(view);
    // Cleared after the dialog has opened, so only the lines caused by the tap are compared.
    journal->lines.clear();
    EXPECT_EQ(SentBy([&] { Tap(view->btnBuild.Get()); }), std::vector<int32_t> {});
    EXPECT_EQ(Toasts(), (std::vector<std::string> { "toast toaster.notenough.resource | common_tanhao" }));
    EXPECT_EQ(notes->lines, (std::vector<std::string> { "res_quick_get 100" })) << "wood before ore";
    EXPECT_TRUE(IsOpen(WindowID::UPGRADE_BUILDING));
    EXPECT_FALSE(Shop());
}

TEST_F(BuildDetailTest, BuildWithEveryQueueBusyOpensTheQuickShopForTheJobLeftLeast)
{
    SetBuildings({ { 1, CASTLE, 5, 0 }, { 2, COLLEGE, 1, 4 }, { 10, FARM, 3, 100 } });
    items->SeedPlayerItems({ { "4001", 3 } });
    // Two running jobs with 900 and 300 seconds left fill the queues. The longer one comes first,
    // so taking the first job instead of the shortest would fail.
    BusyJob(1, FARM, 101, 900);
    auto shorter = BusyJob(2, FARM, 102, 300);
    auto view = Upgrade(2);
    ASSERT_TRUE(view);
    EXPECT_TRUE(Shown(view->labelbusy.Get()));
    EXPECT_EQ(SentBy([&] { Tap(view->btnBuild.Get()); }), std::vector<int32_t> {});
    auto shop = Shop();
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->busyWorker, shorter);
    // The shop is opened only to shorten the running job. It carries no callback and no needs, and
    // the dialog stays open so that the player can tap build again.
    EXPECT_FALSE(shop->callback);
    EXPECT_EQ(shop->needFood + shop->needWood + shop->needStone + shop->needOre, 0);
    EXPECT_EQ(shop->itemId, 0);
    EXPECT_TRUE(IsOpen(WindowID::UPGRADE_BUILDING));
}

TEST_F(BuildDetailTest, BuildShortOfAnItemPaysTheShortageThroughTheQuickShop)
{
    SetBuildings({ { 1, CASTLE, 5, 0 }, { 2, COLLEGE, 1, 4 }, { 10, FARM, 3, 100 } });
    // One of the three needed items is held, and the queues are free, so the item is the only
    // thing missing.
    items->SeedPlayerItems({ { "4001", 1 } });
    auto view = Upgrade(2);
    ASSERT_TRUE(view);
    EXPECT_FALSE(Shown(view->labelbusy.Get()));
    EXPECT_EQ(SentBy([&] { Tap(view->btnBuild.Get()); }), std::vector<int32_t> {});
    auto shop = Shop();
    ASSERT_TRUE(shop);
    EXPECT_FALSE(shop->busyWorker);
    // The shop is given the whole cost of the level, not the shortage: all 500 food and all three
    // items, although the food and one item are already held.
    EXPECT_EQ(shop->needFood, 500);
    EXPECT_EQ(shop->needWood, 1000);
    EXPECT_EQ(shop->needOre, 200);
    EXPECT_EQ(shop->itemId, ITEM_A);
    EXPECT_EQ(shop->itemCount, 3);
    // Calling an empty function object would throw, so the callback is asserted before it is used.
    ASSERT_TRUE(shop->callback);
    EXPECT_EQ(SentBy([&] { shop->callback(*shop, 77); }), (std::vector<int32_t> { 13011 }));
    // The 77 handed to the callback becomes the gold paid, and the item count is the shortage
    // alone, 3 - 1 = 2. The resources stay at 0 because enough of them is held.
    EXPECT_EQ(Body(13011), R"({"city_id":2001,"building_id":2,"slot_id":4,"building_type":14,"to_level":2,"jw_id":0,"resource":)"
                           R"({"food":0,"wood":0,"stone":0,"ore":0,"gold":77,"item_id":4001,"item_count":2,"item_id2":0,"item_count2":0}})");
    EXPECT_FALSE(IsOpen(WindowID::UPGRADE_BUILDING));
}

TEST_F(BuildDetailTest, RaisingTheCastleToSixOrToEightWithoutProtectionDoneAsksFirst)
{
    struct Case {
        const char* name;
        int32_t level;
        bool protectionDone;
        const char* warning;
    };
    // The raise to 6 warns here without state 24. The raise to 8 warns only while that state is
    // missing, and the raise to 7 between them goes straight through.
    const Case cases[] = {
        { "to 6", 5, false, "alert.warning.newplayer.upgrade.castle" },
        { "to 8", 7, false, "alert.warning.protection.upgrade.castle" },
        { "to 8 with state 24", 7, true, nullptr },
        { "to 7", 6, false, nullptr },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetBuildings({ { 1, CASTLE, c.level, 0 } });
        // The whole list is replaced for each case, so state 24 cannot carry over from the case
        // before.
        city->City.states = c.protectionDone ? std::vector<int32_t> { 24 } : std::vector<int32_t> {};
        // Both buttons must ask the same question and differ only in the request sent, 13011 or
        // 13016.
        for (bool now : { false, true }) {
            SCOPED_TRACE(now ? "build now" : "build");
            const int32_t code = now ? 13016 : 13011;
            auto view = Upgrade(1);
            ASSERT_TRUE(view);
            // The last alert is forgotten first, so the one found below can only come from this
            // tap.
            journal->lastShown = {};
            auto tap = [&] { Tap(now ? view->btnBuildNow.Get() : view->btnBuild.Get()); };
            if (!c.warning) {
                EXPECT_EQ(SentBy(tap), std::vector<int32_t> { code });
            } else {
                EXPECT_EQ(SentBy(tap), std::vector<int32_t> {});
                auto alert = Alert();
                ASSERT_TRUE(alert);
                EXPECT_EQ(alert->desc, c.warning);
                EXPECT_EQ(alert->title, "common.warning");
                EXPECT_EQ(alert->level, ZRClient::ALERT_LEVEL::WARNING);
                EXPECT_EQ(alert->confirmLabel, "common.confirm");
                EXPECT_EQ(alert->cancelLabel, "common.cancel");
                EXPECT_EQ(alert->flag, 6);
                EXPECT_EQ(alert->alignment, 2);
                // Refusing sends nothing and leaves the dialog usable. The second tap brings the
                // question up again, and only the yes lets the request go.
                EXPECT_EQ(SentBy([&] { Answer(false); }), std::vector<int32_t> {});
                tap();
                EXPECT_EQ(SentBy([&] { Answer(true); }), std::vector<int32_t> { code });
            }
            ZRFrameManager::Instance()->Hide(std::string(WindowID::UPGRADE_BUILDING));
            app.Step();
        }
    }
    SetBuildings({ { 1, CASTLE, 5, 0 } });
    // Raising the castle from 5 to 6 would normally warn. With nothing held, the shortage is found
    // first and the question is never put.
    Resources(0, 0, 0, 0);
    auto view = Upgrade(1);
    ASSERT_TRUE(view);
    journal->lastShown = {};
    journal->lines.clear();
    EXPECT_EQ(SentBy([&] { Tap(view->btnBuild.Get()); }), std::vector<int32_t> {});
    EXPECT_FALSE(Alert()) << "short resources: only the shortage";
    EXPECT_EQ(Toasts(), (std::vector<std::string> { "toast toaster.notenough.resource | common_tanhao" }));
}

TEST_F(BuildDetailTest, BuildNowPaysTheShownPriceAndMovesOnToTheBuildingNowStanding)
{
    SetBuildings({ { 1, CASTLE, 5, 0 }, { 2, HALL, 3, 1 } });
    auto view = Upgrade(2);
    ASSERT_TRUE(view);
    // Read before the tap, because the reply changes the player's holdings and moves the dialog
    // on.
    const int32_t price = view->instantBuildingGold();
    EXPECT_EQ(Text(view->lblBuildGold), ExtraMethods::FormatWithComma(price));
    journal->lines.clear();
    // The reply raises building 2, this test's hall, to level 4, its highest.
    server.SetReply(13016, R"({"building":{"building_id":2,"type_id":1002,"level":4,"slot":1,"status":0},
        "player_resource":{"id":1001,"food":50000,"wood":50000,"stone":20000,"ore":10000,"silver":1000,"gold":450},
        "player_config":{"id":1001,"name":"DevLord","avatar":1,"level":5,"exp":130,"power":4230,"stamina":100},
        "city":{"city_id":2001,"name":"DevCity","xCoord":100,"yCoord":200,"level":5,"defence":100,"durability":1000,"from_world_id":1,"to_world_id":1},
        "inventory":{"4001":0}})");
    EXPECT_EQ(SentBy([&] {
        Tap(view->btnBuildNow.Get());
        // Checked inside the call because the indicator belongs to the time between the tap and
        // the reply.
        EXPECT_TRUE(Showing(13016)) << "the busy indicator over the button while it runs";
    }),
        (std::vector<int32_t> { 13016 }));
    // The request sends the price that was shown on the button, so the player pays what was seen.
    EXPECT_EQ(Body(13016), R"({"building_id":2,"slot_id":1,"building_type":1002,"to_level":4,"gems":)" + std::to_string(price) + "}");
    app.Step();
    const auto toasts = Toasts();
    // Two toasts in this order: first the finished building, then the highest level, because the
    // dialog fills itself again with the hall at level 4 and closes as it would on opening. The
    // count is asserted before either one is indexed.
    ASSERT_EQ(toasts.size(), 2u);
    // Searching backwards from position 0 can only match at the start, so this tests a prefix. The
    // remaining parameters of the toast are left open.
    EXPECT_EQ(toasts[0].rfind("toast toaster.building.finished ", 0), 0u) << toasts[0];
    EXPECT_NE(toasts[0].find(" buildname=building.hall.name "), std::string::npos) << toasts[0];
    EXPECT_EQ(toasts[1], "toast common.maxlevel | common_tanhao");
    EXPECT_FALSE(IsOpen(WindowID::UPGRADE_BUILDING));
}

TEST_F(BuildDetailTest, AResourceChangeFillsTheDialogAgainOnlyAfterTheTutorial)
{
    SetBuildings({ { 1, CASTLE, 5, 0 }, { 2, COLLEGE, 1, 4 }, { 10, FARM, 3, 100 } });
    auto view = Upgrade(2);
    ASSERT_TRUE(view);
    const std::string before = Text(view->lblBuildGold);
    // Changing the holdings does not refill the dialog by itself: the old price still stands until
    // a notification is accepted.
    Resources(0, 0, 0, 0);
    const int32_t after = city->City.instantBuildingCostGold(*view->nextBuildVO);
    // If the price did not change with the holdings, the comparisons below would pass without
    // proving anything.
    ASSERT_NE(ExtraMethods::FormatWithComma(after), before);

    // At step 1 the tutorial is still running, so the notification must leave the shown price as
    // it was. The same notification at the done step then writes the new one.
    player->playerVO->fte_step = 1;
    DefaultNotication::Send(DefaultNotication::RESOURCE_CHANGE);
    EXPECT_EQ(Text(view->lblBuildGold), before);
    player->playerVO->fte_step = PlayerProxy::FTE_DONE_STEP;
    DefaultNotication::Send(DefaultNotication::RESOURCE_CHANGE);
    EXPECT_EQ(Text(view->lblBuildGold), ExtraMethods::FormatWithComma(after));
}

}
}
