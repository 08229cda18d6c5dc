// The scene switch: the buttons of each scene, the adviser from its castle level, its idle
// count every two seconds while the city shows, and the castle upgrade that marks it new.
#include "content/GDSManager.h"
#include "content/tables/GDS.h"
#include "core/scene/SceneState.h"
#include "core/services/II18n.h"
#include "core/time/Settings.h"
#include "engine/tween/TweenRotation.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/city/CityProxy.h"
#include "game/city/UpdateBuildingNotication.h"
#include "game/city/BuildingWorker.h"
#include "game/hud/BuildingWorkerBar.h"
#include "game/hud/Chrome.h"
#include "game/hud/ChromeMediator.h"
#include "game/hud/HudTemplates.h"
#include "game/hud/LeftButtonList.h"
#include "game/hud/ZRSwitch.h"
#include "game/mainscene/MainGame.h"
#include "game/map/Map.h"
#include "game/hud/MenuListTemplate.h"
#include "game/hud/MenuList.h"
#include "game/hud/InMapUI.h"
#include "game/city/InCityUI.h"
#include "game/city/City.h"
#include "core/mvc/DefaultNotication.h"
#include "game/player/PlayerProxy.h"
#include "game/quest/HelperProxy.h"
#include "net/records/CityRecords.h"
#include "tests/game/GameFakes.h"
#include "tests/ui/FrameFixture.h"
#include <gtest/gtest.h>

namespace {

constexpr int32_t NOW = 1'700'000'000;

// Each test builds a bare HUD with the left button list and the scene switch, then drives it from
// two sides: scene changes go through the mediator, and castle levels and workers are seeded into
// the city proxy. The results are read back from the widgets' active flags and label texts.
class SceneSwitchTest : public uitest::FrameFixture {
protected:
    // The proxies are registered and both widgets hung on the chrome before the mediator is built
    // on that chrome and registered, so a scene switch finds its data and its buttons already in
    // place.
    void SetUp() override
    {
        FrameFixture::SetUp();
        Service<II18n>::Install(std::make_shared<gametest::EchoI18n>());
        Settings::SetServerTime(NOW);
        auto& facade = ZR::MVC::Facade::Instance();
        for (ZR::MVC::ProxyPtr proxy : std::initializer_list<ZR::MVC::ProxyPtr> { city, player, helper })
            facade.RegisterProxy(proxy);
        hud = engine::SceneObject::Create("Chrome");
        chrome = hud->AddComponent<Chrome>();
        chrome->leftLayout = HudTemplates::BuildLeftButtonList(hud);
        sceneSwitch = HudTemplates::BuildSceneSwitch(hud);
        chrome->sceneSwitch = sceneSwitch;
        mediator = std::make_shared<ChromeMediator>(chrome);
        facade.RegisterMediator(mediator);
    }
    // The mediator works on the chrome, so it leaves the facade before the HUD is destroyed. The
    // translation service is global and is emptied here, and the base fixture closes last because
    // it was opened first.
    void TearDown() override
    {
        ZR::MVC::Facade::Instance().RemoveMediator(ChromeMediator::NAME);
        engine::SceneObject::DestroyImmediate(hud);
        Service<II18n>::Install(nullptr);
        FrameFixture::TearDown();
    }
    // The building id is always 1, so a second call stands for the same castle at another level.
    // With announce left false the level changes quietly and a test has to trigger the check
    // itself; with true the seeding also sends word of the change.
    void Castle(int32_t level, bool announce = false)
    {
        ZRServer::ApiBuildingVO castle;
        castle.building_id = 1;
        castle.type_id = 1;
        castle.level = level;
        castle.status = 1;
        city->SeedBuilding(castle, announce);
    }
    // Ids count up from 100, so three builders get 100, 101 and 102; a second call in one test
    // would use the same ids again. The jobs carry just an id and a type, which is enough to count
    // as idle, and they are seeded without an announcement.
    void IdleBuilders(int32_t count)
    {
        for (int32_t i = 0; i < count; ++i) {
            ZRServer::ApiJobVO job;
            job.id = 100 + i;
            job.type = static_cast<int32_t>(WorkerType::BUILDING);
            city->SeedWorker(job, false);
        }
    }
    // This reads the widget's own flag and ignores its parents, so a button under an inactive
    // parent still counts as shown.
    static bool Shown(const engine::Component* widget) { return widget->Object()->ActiveSelf(); }
    template <typename T>
    static bool Shown(const engine::Weak<T>& widget) { return Shown(widget.Get().get()); }

    // The test framework makes a new fixture object for each test, so no castle or worker carries
    // over from one test to the next.
    std::shared_ptr<CityProxy> city { std::make_shared<CityProxy>() };
    std::shared_ptr<PlayerProxy> player { std::make_shared<PlayerProxy>() };
    std::shared_ptr<HelperProxy> helper { std::make_shared<HelperProxy>() };
    std::shared_ptr<engine::SceneObject> hud;
    std::shared_ptr<Chrome> chrome;
    std::shared_ptr<ZRSwitch> sceneSwitch;
    std::shared_ptr<ChromeMediator> mediator;
};

TEST_F(SceneSwitchTest, EachSceneShowsItsButtonsAndTheAdviserOnlyInTheCityFromItsLevel)
{
    // The echo translation hands the key back, so the label shows the key itself, and it does so
    // before any scene has been chosen.
    EXPECT_EQ(sceneSwitch->lblWorldList.Get()->Text(), "worldlist.title");
    Castle(3);
    // The second round enters the city from the map, which proves that the buttons and the
    // repeating count come back after the map has hidden and stopped them.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        mediator->SwitchChromeView(SceneState::CITY);
        EXPECT_EQ(CurrentScene::state, SceneState::CITY);
        EXPECT_TRUE(Shown(sceneSwitch->btnCity));
        EXPECT_FALSE(Shown(sceneSwitch->btnMap));
        EXPECT_FALSE(Shown(sceneSwitch->btnWorldList));
        EXPECT_TRUE(Shown(sceneSwitch->btnHelper)) << "castle 3 reaches the default opening level";
        EXPECT_TRUE(sceneSwitch->IsInvoking("CheckHelperCount"));
        EXPECT_TRUE(Shown(chrome->leftLayout.Get()->freeBuildingWorker));

        mediator->SwitchChromeView(SceneState::MAP);
        EXPECT_FALSE(Shown(sceneSwitch->btnCity));
        EXPECT_TRUE(Shown(sceneSwitch->btnMap));
        EXPECT_TRUE(Shown(sceneSwitch->btnWorldList));
        EXPECT_FALSE(Shown(sceneSwitch->btnHelper));
        EXPECT_FALSE(sceneSwitch->IsInvoking("CheckHelperCount"));
        EXPECT_FALSE(Shown(chrome->leftLayout.Get()->payBuildingWorker));
        EXPECT_TRUE(Shown(sceneSwitch->activityTip)) << "no event state stored: the tip shows";
    }
    // The castle drops without an announcement, so it is the switch to the city that has to read
    // the new level and leave the button hidden.
    Castle(2);
    mediator->SwitchChromeView(SceneState::CITY);
    EXPECT_FALSE(Shown(sceneSwitch->btnHelper)) << "below the opening level";
}

TEST_F(SceneSwitchTest, WithoutACastleTheAdviserStaysHidden)
{
    ASSERT_EQ(city->City.getCastleBuilding(), nullptr) << "a city whose buildings have not come yet";
    mediator->SwitchChromeView(SceneState::CITY);
    EXPECT_TRUE(Shown(sceneSwitch->btnCity));
    EXPECT_FALSE(Shown(sceneSwitch->btnHelper));
    // Besides the scene switch, the check is called directly, since it too must cope with a city
    // that has no castle.
    sceneSwitch->CheckHelper();
    EXPECT_FALSE(Shown(sceneSwitch->btnHelper));
}

TEST_F(SceneSwitchTest, TheIdleCountShowsTheNumberOfIdleQueuesEveryTwoSeconds)
{
    Castle(5);
    sceneSwitch->ShowHelper();
    app.Step();
    EXPECT_EQ(helper->GetAvaliableCount(), 0) << "no wounded and no trap research leave the hospital and the traps out";
    // The count was 0 just before, so the 3 comes wholly from these builders.
    IdleBuilders(3);
    EXPECT_EQ(helper->GetAvaliableCount(), 3);
    // The wait runs slightly past two seconds so that one tick of the repeating count surely falls
    // inside it.
    app.StepFor(2.05);
    EXPECT_TRUE(Shown(sceneSwitch->lblIdleWorker));
    EXPECT_EQ(sceneSwitch->lblIdleWorker.Get()->Text(), "3");
    sceneSwitch->HideHelper();
    EXPECT_FALSE(sceneSwitch->IsInvoking("CheckHelperCount"));
}

// The first level is seeded quietly as a starting point, then two announced upgrades follow. Level
// 2 leaves the adviser hidden and unmarked, level 3 shows and marks it without any scene switch,
// and opening the adviser clears the mark.
TEST_F(SceneSwitchTest, RaisingTheCastleToTheOpeningLevelMarksTheAdviserNew)
{
    Castle(1);
    Castle(2, true);
    EXPECT_FALSE(Shown(sceneSwitch->helpRotation)) << "another level: checked, not marked";
    EXPECT_FALSE(Shown(sceneSwitch->btnHelper));
    Castle(3, true);
    EXPECT_TRUE(Shown(sceneSwitch->helpRotation));
    EXPECT_TRUE(Shown(sceneSwitch->btnHelper));
    sceneSwitch->OnHelper();
    EXPECT_FALSE(Shown(sceneSwitch->helpRotation));
}

TEST(HelperCountTest, ABuildingJobKeepsTheQueueOfTheBuildingItWorksOnBusy)
{
    // A building type of 0 leaves the worker without a building record, as for the barracks,
    // stables, march and trap jobs below.
    const auto job = [](WorkerType type, int32_t buildingType) {
        auto w = std::make_shared<ZRClient::Worker>();
        w->type = type;
        if (buildingType) {
            w->buildingWorker = std::make_shared<ZRClient::BuildingWorker>();
            w->buildingWorker->b_type = buildingType;
        }
        return w;
    };
    const std::vector<ZRClient::WorkerPtr> busy { job(WorkerType::BUILDING, 14), job(WorkerType::BARRACKS, 0), job(WorkerType::STABLES, 0),
        job(WorkerType::BUILDING, 7), job(WorkerType::MARCH, 0), job(WorkerType::TRAP, 0) };
    // The counts add up to 8 for six workers because both building jobs count twice: once as
    // building, and once for the queue of the building they work on. That is how research reaches
    // 1 without a research job, and training 3 with just one barracks and one stables job.
    const std::pair<HelperConstants, int32_t> cases[] = { { HelperConstants::BUILDING, 2 }, { HelperConstants::RESEARCH, 1 }, { HelperConstants::TRAIN, 3 },
        { HelperConstants::MARCH, 1 }, { HelperConstants::EQUIPMENT, 0 }, { HelperConstants::HOSPITAL, 0 }, { HelperConstants::TRAP, 1 } };
    for (const auto& [kind, count] : cases)
        EXPECT_EQ(HelperProxy::GetWorkerBusyCount(kind, busy), count) << static_cast<int>(kind);
}

TEST_F(SceneSwitchTest, EachSwitchMakesItsScenesRadialMenuTheCurrentOne)
{
    // The main scene with a city and a map, inactive once the main game is registered, so
    // that nothing starts up.
    auto main = engine::SceneObject::Create("MainGame");
    auto game = main->AddComponent<MainGame>();
    main->SetActive(false);
    auto cityObject = engine::SceneObject::Create("City", main);
    // From here on the name city means the scene component and hides the fixture's proxy of the
    // same name.
    auto city = cityObject->AddComponent<City>();
    auto overlay = engine::SceneObject::Create("InCityUI", cityObject)->AddComponent<InCityUI>();
    city->cityUI = overlay;
    auto cityMenu = MenuListTemplate::Instantiate(cityObject, MenuList::IN_WHERE::IN_CITY);
    // The city overlay is given the menu's object, while the map overlay further down is given the
    // menu component itself.
    overlay->circleMenu = cityMenu->ObjectPtr();
    auto mapObject = engine::SceneObject::Create("Map", main);
    auto map = mapObject->AddComponent<Map>();
    auto mapUI = engine::SceneObject::Create("InMapUI", mapObject)->AddComponent<InMapUI>();
    map->mapUI = mapUI;
    auto mapMenu = MenuListTemplate::Instantiate(mapObject, MenuList::IN_WHERE::IN_MAP);
    mapUI->circleMenu = mapMenu;
    game->city = city;
    game->map = map;

    mediator->SwitchChromeView(SceneState::MAP);
    EXPECT_EQ(game->currentMenuList.Get(), mapMenu);
    mediator->SwitchChromeView(SceneState::CITY);
    EXPECT_EQ(game->currentMenuList.Get(), cityMenu);
    mediator->SwitchChromeView(SceneState::WORLD);
    EXPECT_EQ(game->currentMenuList.Get(), cityMenu) << "the kingdom list keeps the menu";
    // The city menu is current at this point, so a map that has lost its overlay must neither
    // replace it nor clear it.
    map->mapUI = engine::Weak<InMapUI> {};
    mediator->SwitchChromeView(SceneState::MAP);
    EXPECT_EQ(game->currentMenuList.Get(), cityMenu) << "a map without its overlay keeps the current menu";
    engine::SceneObject::DestroyImmediate(main);
}

TEST_F(SceneSwitchTest, TheWallSmokesOnlyBelowFullDefence)
{
    // No main game has been created by this test yet, so the notification must also get through
    // without a city scene to update.
    DefaultNotication::Send(DefaultNotication::UPDATE_CITY_DEFENSE);
    auto main = engine::SceneObject::Create("MainGame");
    auto game = main->AddComponent<MainGame>();
    main->SetActive(false);
    auto cityObject = engine::SceneObject::Create("City", main);
    auto scene = cityObject->AddComponent<City>();
    auto smoke = engine::SceneObject::Create("wallsSmokeEffect", cityObject);
    scene->wallsSmokeEffect = smoke;
    game->city = scene;
    // No walls and no bonuses: a capacity of 0.
    struct Case {
        int32_t defence;
        bool smoking;
    };
    // With a capacity of 0, a defence of 0 is full and gives no smoke, while -1 lies below it and
    // does.
    for (const Case c : { Case { 0, false }, Case { -1, true } }) {
        SCOPED_TRACE(c.defence);
        // The smoke starts in the opposite state, so the check passes only if the notification
        // really changed it.
        smoke->SetActive(!c.smoking);
        city->City.defence = c.defence;
        DefaultNotication::Send(DefaultNotication::UPDATE_CITY_DEFENSE);
        EXPECT_EQ(smoke->ActiveSelf(), c.smoking);
    }
    engine::SceneObject::DestroyImmediate(main);
}

}
