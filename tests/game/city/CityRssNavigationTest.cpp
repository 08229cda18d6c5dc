// The income breakdown: the four tabs on one page, the sums of each source, the summary's
// layout and the rows of the resource buildings.
#include "content/GDSManager.h"
#include "content/tables/GDS.h"
#include "core/mvc/DefaultNotication.h"
#include "core/services/II18n.h"
#include "core/time/Settings.h"
#include "core/utils/InvariantNumber.h"
#include "core/utils/TruncateToInt.h"
#include "engine/input/Collider.h"
#include "engine/ui/UILabel.h"
#include "game/city/CityIncome.h"
#include "game/city/CityProxy.h"
#include "game/city/CityRssInfoItem.h"
#include "game/city/CityRssInfoList.h"
#include "game/city/CityRssNavigation.h"
#include "game/city/CityTemplates.h"
#include "game/player/PlayerProxy.h"
#include "game/property/BuffProxy.h"
#include "game/property/BuffVO.h"
#include "game/property/PropertyProxy.h"
#include "game/property/PropertySourceConstants.h"
#include "net/records/CityRecords.h"
#include "game/purchase/VIPProxy.h"
#include "tests/game/GameFakes.h"
#include "tests/support/LogCapture.h"
#include "tests/ui/FrameFixture.h"
#include "ui/list/ZRListView.h"
#include "ui/pages/TabNavigation.h"
#include "ui/pages/TabPanel.h"
#include "ui/toast/ToasterProxy.h"

namespace {

// A fixed present. The ends of buffs and VIP are given relative to it, so the results do not
// depend on the machine's clock.
constexpr int32_t NOW = 1'700'000'000;
// No type here makes stone or ore, which is why the ore tab comes up without rows.
constexpr const char* TYPES = "ID,TYPE,LOCATION,ORDER,MAX_AMOUNT,MAX_LEVEL\n"
                              "1,Castle,0,1,1,30\n16,Farm,1,16,5,30\n17,LoggingCamp,1,17,5,30\n";
// Each farm makes 3601 food an hour, the camp 1000 wood.
std::string Levels()
{
    // Fourteen zeros fill the columns from INSTANT_BUILD to REWARD_POWER, so the effects start at
    // the 18th. The first line of the text names no columns, so the values have to stand in their
    // right positions.
    const auto row = [](int type, const std::string& effects) { return std::to_string(type) + ",t,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0," + effects + ",,,0,0\n"; };
    return "header\n" + row(1, "0,0,0,0,0,0,0,0") + row(16, "2012011,3601,0,0,0,0,0,0") + row(17, "2011011,1000,0,0,0,0,0,0");
}
// UNLOCK_LEVEL is compared with the castle's level: stone opens at 10 and ore at 15, while food
// and wood are open from 1.
constexpr const char* RESOURCES = "ID,NAME,UNLOCK_LEVEL,WEIGHT,BASE_HOURLY_GETHERING_SPEED\n"
                                  "1,Food,1,1,0\n2,Wood,1,1,0\n3,Stone,10,1,0\n4,Ore,15,1,0\n";
// 201 an item buff of 10 % food, 202 a title of -5 % food and 2 % wood.
constexpr const char* BUFFS = "ID,TYPE,EFFECT_1,EFFECT_1_VALUE,EFFECT_2,EFFECT_2_VALUE\n"
                              "201,4,2012010,10,0,0\n"
                              "202,15,2012010,-5,2011010,2\n";
// VIP 5: 10 % of every resource.
constexpr const char* VIP = "VIP_LV,VIP_PRIVILEGE_1,VIP_PRIVILEGE_NUM_1\n5,2010010,10\n";
// Upkeep per unit and hour: ten of unit 1 and three of unit 2 cost 10 * 2.5 + 3 * 1 = 28.
constexpr const char* UNITS = "ID,UPKEEP\n1,2.5\n2,1\n";

// The id doubles as the slot, so buildings with different ids do not share one.
ZRServer::ApiBuildingVO Building(int64_t id, int32_t type, int32_t level)
{
    ZRServer::ApiBuildingVO b;
    b.building_id = id;
    b.type_id = type;
    b.level = level;
    b.slot = static_cast<int32_t>(id);
    return b;
}

// Opens the real dialog in a window frame and reads its labels. The player, the buffs and the
// calculator are members, so a test can change them before or while the dialog is shown.
class CityRssNavigationTest : public uitest::FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        // The window is opened by id through this library, so the city templates have to be added
        // to it before Open is called.
        auto lib = engine::Resources::Load<PrefabLib>(std::string(PrefabManager::LIB_PATH));
        ASSERT_TRUE(lib);
        CityTemplates::Register();
        CityTemplates::AddTo(*lib);
        Service<II18n>::Install(std::make_shared<gametest::EchoI18n>());
        Settings::SetServerTime(NOW);
        auto gds = std::make_shared<GDSManager>();
        gds->SetGDSText(GDS::GDS_buildings, TYPES);
        gds->SetGDSText(GDS::GDS_building_levels, Levels());
        gds->SetGDSText(GDS::GDS_resources, RESOURCES);
        gds->SetGDSText(GDS::GDS_buffs, BUFFS);
        gds->SetGDSText(GDS::GDS_vip_service, VIP);
        gds->SetGDSText(GDS::GDS_units_levels, UNITS);
        auto& facade = ZR::MVC::Facade::Instance();
        // The list names ProxyPtr because its entries are pointers to different proxy types.
        for (ZR::MVC::ProxyPtr proxy : std::initializer_list<ZR::MVC::ProxyPtr> { gds, properties, city, player, buffs, std::make_shared<VIPProxy>(),
                 std::make_shared<ToasterProxy>() })
            facade.RegisterProxy(proxy);
        facade.RegisterMediator(toasts);
        player->playerVO->food = 1234567;
        player->playerVO->wood = 42;
        player->playerVO->vip = 5;
        // A castle of level 5 keeps stone and ore locked. Two farms give 2 * 3601 = 7202 food an
        // hour and one camp 1000 wood.
        city->SeedBuildings({ Building(1, 1, 5), Building(101, 16, 1), Building(102, 16, 1), Building(103, 17, 1) });
    }
    void TearDown() override
    {
        Service<II18n>::Install(nullptr);
        FrameFixture::TearDown();
    }
    // Records the buff twice, as the server's record in the buff list and as an effect in the
    // calculator. The dialog's rows and the calculator's total can be compared only if both hold
    // it.
    void AddBuff(int64_t id, int32_t type, int32_t end = NOW + 3600)
    {
        auto api = std::make_shared<ZRServer::ApiBuffVO>();
        api->buff_id = id;
        api->type = type;
        api->status = 1;
        api->end_time = end;
        buffs->playBuffs.push_back(std::make_shared<ZRClient::BuffVO>(api));
        // The type decides the source, so that a title's bonus is counted apart from that of an
        // item.
        properties->addUpdateEffect(id, 1, BuffProxy::isPropertySourceTitle(type) ? PropertySourceConstants::TITLE : PropertySourceConstants::BUFF);
    }
    // Shows the dialog, lets three frames pass and hands back its content, or null if the window
    // or the content is not there. The page is set just on success, so a test has to assert the
    // result before it reads page.
    std::shared_ptr<CityRssNavigation> Open()
    {
        Show(std::string(CityRssNavigation::WINDOW_ID), std::string(CityRssNavigation::CONTENT_ID), {}, std::string(CityRssNavigation::WINDOW_STYLE));
        app.StepFrames(3);
        auto window = frame->GetWindow(std::string(CityRssNavigation::WINDOW_ID));
        auto nav = std::dynamic_pointer_cast<CityRssNavigation>(window ? window->getCurrentContent() : nullptr);
        if (nav)
            page = nav->cityRssInfo.Get();
        return nav;
    }
    // Selects the tab through the bar, as the refusal of a locked tab has to pass through there
    // too, then gives the page two frames to refill.
    void Tap(const std::shared_ptr<CityRssNavigation>& nav, int index, const char* id)
    {
        nav->tabPage.Get()->tab.Get()->ToggleSelected(index, std::string(id));
        app.StepFrames(2);
    }
    // A label that is gone reads as a question mark, so the test fails on a comparison instead of
    // on a null pointer.
    static std::string Text(const engine::Weak<engine::UILabel>& label) { return label.Get() ? label.Get()->Text() : "?"; }
    // Caption and value sit on one line object, and it is that parent which is shown, hidden and
    // moved.
    static bool LineShown(const engine::Weak<engine::UILabel>& caption) { return caption.Get()->Object()->Parent()->ActiveSelf(); }
    static float LineY(const engine::Weak<engine::UILabel>& caption) { return caption.Get()->Object()->Parent()->LocalPosition().y; }
    float ColliderHeight() const { return page->content.Get()->GetComponent<engine::BoxCollider>()->Size().y; }

    std::shared_ptr<PropertyProxy> properties { std::make_shared<PropertyProxy>() };
    std::shared_ptr<CityProxy> city { std::make_shared<CityProxy>() };
    std::shared_ptr<PlayerProxy> player { std::make_shared<PlayerProxy>() };
    std::shared_ptr<BuffProxy> buffs { std::make_shared<BuffProxy>() };
    std::shared_ptr<gametest::Toasts> toasts { std::make_shared<gametest::Toasts>() };
    std::shared_ptr<CityRssInfoList> page;
};

// Wood is the first tab and food the second. The camp's 1000 is both the base and the whole
// income, since no buff is running and no VIP job has been seeded.
TEST_F(CityRssNavigationTest, TheDialogOpensOnWoodWithEveryOptionalBonusHidden)
{
    auto nav = Open();
    ASSERT_TRUE(nav);
    ASSERT_TRUE(page);
    EXPECT_EQ(nav->currentIndex, 0);
    EXPECT_EQ(page->tab, ItemTypeConstants::WOOD);
    // The bar counts four pages although the tabs share one list, which is refilled for the chosen
    // resource.
    EXPECT_EQ(nav->tabPage.Get()->NumPages(), 4);
    EXPECT_EQ(page->Object()->LocalPosition().y, 0) << "the page the four tabs share is in view";
    EXPECT_EQ(Text(page->baseIncomeValue), "1,000/h");
    EXPECT_EQ(Text(page->incomeValue), "1,000/h");
    EXPECT_EQ(Text(page->youOwnValue), "42");
    EXPECT_EQ(Text(page->titleText), "common.overview");
    EXPECT_EQ(Text(page->buildingBonusText), "common.itembonus");
    for (auto* caption : { &page->equipmentBonusText, &page->titleBonusText, &page->allianceResearchBonusText, &page->runeBonusText,
             &page->dragonskillBonusText })
        EXPECT_FALSE(LineShown(*caption));
    EXPECT_FALSE(LineShown(page->upkeepText)) << "the upkeep is food's";
    // The height with no optional line shown. Each optional line that appears adds 31 to it.
    EXPECT_FLOAT_EQ(ColliderHeight(), 278);
    // Half of 278 downwards, which keeps the collider's top edge at zero while its height changes.
    EXPECT_FLOAT_EQ(page->content.Get()->GetComponent<engine::BoxCollider>()->Center().y, -139);
    EXPECT_FLOAT_EQ(LineY(page->totalBonusText), 6.3f);
    EXPECT_EQ(page->datas.size(), 1u) << "the logging camp";
}

// Item buff 201 gives +10 % and title 202 gives -5 % on a base of 7202. The troops and traps add
// an upkeep of 25 + 3 = 28, shown on its own line and not taken from the income.
TEST_F(CityRssNavigationTest, FoodSumsEachSourceCutOnceAndShowsTheUpkeep)
{
    AddBuff(201, 4);
    AddBuff(202, 15);
    city->GetTroop(1)->count = 10; // 25 food an hour
    auto trap = std::make_shared<ZRClient::TroopVO>();
    trap->type_id = 2;
    trap->count = 3;
    city->City.AddTraps(trap);
    auto nav = Open();
    ASSERT_TRUE(nav);
    Tap(nav, 1, "FOOD");
    EXPECT_EQ(page->tab, ItemTypeConstants::FOOD);
    EXPECT_EQ(Text(page->baseIncomeValue), "7,202/h");
    // 10 % of 7202 is 720.2, cut to 720; the title's -5 % is -360.1, cut toward zero.
    EXPECT_EQ(Text(page->buildingBonusValue), "720");
    EXPECT_EQ(Text(page->titleBonusValue), "-360");
    EXPECT_EQ(page->titleBonusValue.Get()->GetColor(), CityRssInfoList::RED);
    // The net 5 % of 7202 is 360.1, cut to 360, which agrees with the rows: 720 - 360. The income
    // is then 7202 + 360 = 7562.
    EXPECT_EQ(Text(page->totalBonusValue), "360/h");
    EXPECT_EQ(Text(page->incomeValue), "7,562/h");
    EXPECT_EQ(Text(page->youOwnValue), "1,234,567");
    EXPECT_EQ(Text(page->upkeepValue), "28.00/h");
    EXPECT_TRUE(LineShown(page->upkeepText));
    EXPECT_TRUE(LineShown(page->titleBonusText));
    EXPECT_FALSE(LineShown(page->equipmentBonusText));
    // The hidden equipment line takes up no room: the title's line stands directly below the item
    // line, one step of 31 lower.
    EXPECT_FLOAT_EQ(LineY(page->titleBonusText), LineY(page->buildingBonusText) - 31);
    // The bare 278 and two more lines, title and upkeep: 278 + 31 + 31 = 340.
    EXPECT_FLOAT_EQ(ColliderHeight(), 31 + 309);
    EXPECT_FLOAT_EQ(LineY(page->totalBonusText), -30);
    EXPECT_EQ(page->datas.size(), 2u);

    // The same page is filled anew: title 202 also has a wood effect of 2 %, now positive and
    // therefore green, and the upkeep line is hidden again.
    Tap(nav, 0, "WOOD");
    EXPECT_EQ(Text(page->titleBonusValue), "20") << "2 % of 1000";
    EXPECT_EQ(page->titleBonusValue.Get()->GetColor(), CityRssInfoList::BONUS_GREEN);
    EXPECT_FALSE(LineShown(page->upkeepText));
}

// A buff whose end has passed must drop out of the rows and of the total alike, though its record
// and its effect in the calculator are still there.
TEST_F(CityRssNavigationTest, TheRowsAndTheTotalCountTheSameLiveBuffs)
{
    struct Case {
        const char* name;
        // An end of exactly NOW has already passed, because the clock runs one second ahead of the
        // time it was set to.
        int32_t itemEnd, titleEnd;
        const char *item, *title, *total;
    };
    // Their records stay until the server's next one; only their time has run out.
    const Case cases[] = {
        { "both running", NOW + 100, NOW + 100, "720", "-360", "360/h" },
        { "the item buff ended", NOW - 1, NOW + 100, "0", "-360", "-360/h" },
        { "the title ended", NOW + 100, NOW, "720", "0", "720/h" },
        { "both ended", NOW - 1, NOW - 1, "0", "0", "0/h" },
    };
    auto nav = Open();
    ASSERT_TRUE(nav);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the buffs of earlier cases would stay in the list beside the two of this
        // case.
        buffs->playBuffs.clear();
        AddBuff(201, 4, c.itemEnd);
        AddBuff(202, 15, c.titleEnd);
        Tap(nav, 1, "FOOD");
        EXPECT_EQ(Text(page->buildingBonusValue), c.item);
        EXPECT_EQ(Text(page->titleBonusValue), c.title);
        EXPECT_EQ(Text(page->totalBonusValue), c.total);
        // Asks the calculator directly with the same base. With both buffs running it gives about
        // 7562.1. Less 7202 that is 360.1, cut toward zero as the page does it.
        const float income = properties->GetBuff1(PropertyConstants::FOOD_INCOME, 7202);
        EXPECT_EQ(ZR::FormatN0(static_cast<int64_t>(ZR::TruncateToInt(income - 7202))) + "/h", c.total) << "the calculator's food income";
        // Leaves food so that the next case's tap is a real change of tab and fills the page
        // again.
        Tap(nav, 0, "WOOD");
    }
}

// A refused tap shows one toast and changes nothing else: the index, the page's resource and the
// bar's toggles stay with the tab chosen before.
TEST_F(CityRssNavigationTest, StoneAndOreAreRefusedBelowTheirUnlockLevel)
{
    auto nav = Open();
    ASSERT_TRUE(nav);
    // Starting from food shows that a refusal goes back to the last tab chosen and not to the
    // first one.
    Tap(nav, 1, "FOOD");
    toasts->shown.clear();
    Tap(nav, 2, "STONE");
    EXPECT_EQ(nav->currentIndex, 1);
    EXPECT_EQ(page->tab, ItemTypeConstants::FOOD);
    ASSERT_EQ(toasts->shown.size(), 1u);
    EXPECT_NE(toasts->shown[0].message.find("toaster.unlock.stone"), std::string::npos);
    auto bar = nav->tabPage.Get()->tab.Get();
    // The toggles are read by index below, so a shorter bar has to stop the test here.
    ASSERT_GE(bar->tabs.size(), 4u);
    EXPECT_FALSE(bar->tabs[2]->toggle.Get()->Value());
    EXPECT_TRUE(bar->tabs[1]->toggle.Get()->Value());
    Tap(nav, 3, "ORE");
    ASSERT_EQ(toasts->shown.size(), 2u);
    EXPECT_NE(toasts->shown[1].message.find("toaster.unlock.ore"), std::string::npos);

    // Castle level 15 is exactly what ore asks for, so reaching the level is enough.
    city->SeedBuildings({ Building(1, 1, 15) });
    Tap(nav, 3, "ORE");
    EXPECT_EQ(nav->currentIndex, 3);
    EXPECT_EQ(page->tab, ItemTypeConstants::ORE);
    EXPECT_EQ(Text(page->baseIncomeValue), "0/h");
    EXPECT_TRUE(page->emptyWarning.Get()->ActiveSelf()) << "no mine";
}

// The bonus needs both the player's VIP level and a running job of type 70. The level stays 5
// throughout, and just the clock changes.
TEST_F(CityRssNavigationTest, TheVipBonusCountsOnlyWhileVipRuns)
{
    ZRServer::ApiJobVO vip;
    vip.id = 9;
    vip.type = 70;
    vip.status = 1;
    vip.end_time = NOW + 100;
    city->SeedWorker(vip, false);
    auto nav = Open();
    ASSERT_TRUE(nav);
    EXPECT_EQ(Text(page->vipBonusValue), "100") << "10 % of 1000 wood";
    EXPECT_TRUE(page->vipGDS);
    // One hundred seconds past the job's end.
    Settings::SetServerTime(NOW + 200);
    // Going to food and back fills the wood page again, now under the later time.
    Tap(nav, 1, "FOOD");
    Tap(nav, 0, "WOOD");
    EXPECT_EQ(Text(page->vipBonusValue), "0") << "VIP level 5 but its time ran out";
    EXPECT_FALSE(page->vipGDS);
}

// The notification is handled at once when the page is shown, with no frame in between. While the
// page is inactive it keeps the old amount, so 7000 does not appear.
TEST_F(CityRssNavigationTest, AResourceChangeRefillsOnlyAShownPage)
{
    auto nav = Open();
    ASSERT_TRUE(nav);
    player->playerVO->wood = 5000;
    DefaultNotication::Send(DefaultNotication::RESOURCE_CHANGE);
    EXPECT_EQ(Text(page->youOwnValue), "5,000");
    page->Object()->SetActive(false);
    player->playerVO->wood = 7000;
    DefaultNotication::Send(DefaultNotication::RESOURCE_CHANGE);
    EXPECT_EQ(Text(page->youOwnValue), "5,000");
}

TEST_F(CityRssNavigationTest, ARowShowsTheLevelAndTheOutputAndMissingChildrenAreLogged)
{
    auto object = engine::SceneObject::Create("row");
    auto row = object->AddComponent<CityRssInfoItem>();
    // Has to exist before initUI runs, as it counts the messages logged from here on.
    LogCapture log;
    row->initUI();
    for (const char* child : { "ico", "level", "output" })
        EXPECT_EQ(log.Count(std::string("-----Can't find child '") + child + "' in CityRssInfoItem!"), 1) << child;
    auto level = engine::SceneObject::Create("level", object)->AddComponent<engine::UILabel>();
    auto output = engine::SceneObject::Create("output", object)->AddComponent<engine::UILabel>();
    // The second call finds the two labels added since. The icon is still missing, and SetRow must
    // cope with that while it is given a texture path.
    row->initUI();
    // The output is cut and not rounded: 1234.9 shows as 1,234.
    row->SetRow(12, 1234.9f, "Textures/Building/farm/farm_ui");
    EXPECT_EQ(level->Text(), "common.level 12");
    EXPECT_EQ(output->Text(), "1,234/h");
}

}
