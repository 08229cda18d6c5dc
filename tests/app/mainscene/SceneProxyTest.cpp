#include "game/mainscene/MainGame.h"
#include "game/mainscene/MainScene.h"
#include "game/mainscene/SceneProxy.h"
#include "content/sound/SoundManager.h"
#include "core/mvc/DefaultNotication.h"
#include "core/records/ZRGameVO.h"
#include "core/mvc/Facade.h"
#include "core/mvc/Mediator.h"
#include "core/scene/CloudNotication.h"
#include "core/scene/SearchMapNotification.h"
#include "core/scene/WorldNotication.h"
#include "engine/Application.h"
#include "engine/Resources.h"
#include "engine/audio/AudioClip.h"
#include "game/city/CityCommand.h"
#include "game/city/CityProxy.h"
#include "game/map/Map.h"
#include "game/map/MapCommand.h"
#include "game/map/MapMediator.h"
#include "tests/support/EmptyFacade.h"
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>

namespace {

// What the views would hear: each notification as text, the map positions with their
// kingdom. The leaving view calls back at once, as if its transition had ended.
class ViewsStandIn final : public ZR::MVC::Mediator {
public:
    ViewsStandIn() : Mediator("ViewsStandIn") { }
    // The handlers capture this, so the mediator has to live as long as it is registered; the
    // fixture's views member holds it until the facade has been emptied.
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        ZR::MVC::NotificationInterests interests;
        for (std::string_view name : { DefaultNotication::CITY_COMMAND, DefaultNotication::SHOW_CITY, DefaultNotication::START_FTE,
                 DefaultNotication::SHOW_HIDE_BOTTOM_CHAT, WorldNotication::ENTER_WORLD, WorldNotication::EXIT_WORLD })
            interests.emplace_back(name, [this](const ZR::MVC::NotificationPtr& n) { heard.push_back(n->Name()); });
        for (std::string_view name : { SearchMapNotification::MAP_COMMAND, SearchMapNotification::SEARCH_MAP, SearchMapNotification::SHOW_MAP })
            interests.emplace_back(name, [this](const ZR::MVC::NotificationPtr& n) {
                // A notification of another type under one of these names fails the test; the
                // assert leaves just this handler, before the null pointer could be read.
                auto at = std::dynamic_pointer_cast<SearchMapNotification>(n);
                ASSERT_TRUE(at);
                // Kingdom 7 at 5,6 with the menu flag set, sent as a map command, becomes
                // "mapCommand 7:5,6 menu".
                heard.push_back(n->Name() + " " + std::to_string(at->kid) + ":" + std::to_string(at->localX) + "," + std::to_string(at->localY)
                    + (at->isShowMenu ? " menu" : ""));
                // Only showing and searching count as arriving. The map command is recorded
                // without calling back, so one jump raises a caller's counter once and not twice.
                if (n->Name() == SearchMapNotification::SHOW_MAP || n->Name() == SearchMapNotification::SEARCH_MAP)
                    if (at->callback)
                        at->callback();
            });
        for (std::string_view name : { CloudNotication::HIDE_CITY, CloudNotication::HIDE_MAP })
            interests.emplace_back(name, [this](const ZR::MVC::NotificationPtr& n) {
                // Recorded before the callback runs, because the callback may send the next
                // notification at once and that one has to come later in the list.
                heard.push_back(n->Name());
                // The leaving view's transition ends at once: the map root is on after the
                // city leaves and off after the map does.
                if (auto game = MainGame::Instance())
                    if (auto map = game->map.Get(); map && map->Object())
                        map->Object()->SetActive(n->Name() == CloudNotication::HIDE_CITY);
                if (auto cloud = std::dynamic_pointer_cast<CloudNotication>(n); cloud && cloud->callback)
                    cloud->callback();
            });
        return interests;
    }
    std::vector<std::string> heard;
};

class SceneSwitchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Clear();
        auto& f = ZR::MVC::Facade::Instance();
        // Heard before the commands run, as the views are registered first.
        f.RegisterMediator(views);
        f.RegisterCommand(DefaultNotication::CITY_COMMAND, [] { return std::make_shared<CityCommand>(); });
        f.RegisterCommand(SearchMapNotification::MAP_COMMAND, [] { return std::make_shared<MapCommand>(); });
        f.RegisterProxy(std::make_shared<SceneProxy>());
        auto city = std::make_shared<CityProxy>();
        // A switch to the map that names no position goes to the city's own, so these values
        // appear as "120,340" in the expected texts.
        city->City.xCoord = 120;
        city->City.yCoord = 340;
        f.RegisterProxy(city);
        // Saved before it is overwritten, as the kingdom is a static shared with other tests.
        m_savedKid = ZRGameVO::kid;
        ZRGameVO::kid = 7;
        RegisterMainScene();
        app.Step();
        app.Scenes().LoadScene("Main", engine::LoadSceneMode::Additive);
        app.Step();
        // The stand-in plays the map view's part.
        f.RemoveMediator(std::string(MapMediator::NAME));
        // Drops whatever was sent while the scene was loading.
        views->heard.clear();
    }
    void TearDown() override
    {
        ZRGameVO::kid = m_savedKid;
        CurrentScene::state = SceneState::CITY;
        Clear();
    }
    static void Clear()
    {
        testsupport::EmptyFacade();
    }
    // Runs the action and returns a copy of what was heard during it; earlier notifications are
    // cleared first, so each expectation stands alone.
    std::vector<std::string> Heard(const std::function<void()>& action)
    {
        views->heard.clear();
        action();
        return views->heard;
    }
    static SceneProxy& Scenes() { return *SceneProxy::Instance(); }

    engine::Application app { engine::Clock::Mode::Manual };
    std::shared_ptr<ViewsStandIn> views { std::make_shared<ViewsStandIn>() };

private:
    int32_t m_savedKid { 1 };
};

using Notes = std::vector<std::string>;

}

// Walks one table of switches in order; each row starts from the scene the row before it left, so
// rows cannot be reordered or removed alone. Asking for the current scene, or for a value that is
// no scene (5), sends nothing and changes nothing.
TEST_F(SceneSwitchTest, CityToMapToWorldAndBack)
{
    struct Step {
        SceneState to;
        Notes heard;
        SceneState after;
    };
    const Step steps[] = {
        { SceneState::CITY, {}, SceneState::CITY },
        { SceneState::MAP, { "mapCommand 7:120,340", "hideCityNotification", "showMapNotification 7:120,340" }, SceneState::MAP },
        { SceneState::MAP, {}, SceneState::MAP },
        // No kingdom list is open: the switch opens it over the map; the map stays current.
        { SceneState::WORLD, { "enterworldNotification" }, SceneState::MAP },
        // Leaving for the city closes it first, which shows the map again.
        { SceneState::CITY, { "exitworldnotification", "cityCommand", "hideMapNotification", "showCityNotification" }, SceneState::CITY },
        { static_cast<SceneState>(5), {}, SceneState::CITY },
    };
    ASSERT_TRUE(SceneProxy::Instance());
    auto list = engine::SceneObject::Create("worldList");
    // The list starts hidden, because an active one counts as open and would be closed first by
    // the next switch.
    list->SetActive(false);
    MainGame::Instance()->worldList = list;
    for (const auto& step : steps) {
        EXPECT_EQ(Heard([&] { Scenes().ChangeScene(step.to); }), step.heard) << static_cast<int>(step.to);
        EXPECT_EQ(MainGame::state, step.after) << static_cast<int>(step.to);
        EXPECT_EQ(Scenes().inCity(), step.after == SceneState::CITY);
        EXPECT_EQ(Scenes().inMap(), step.after == SceneState::MAP);
    }
}

TEST_F(SceneSwitchTest, AnOpenKingdomListClosesBeforeTheSwitch)
{
    // Created without being hidden, so the list is already open at the first switch.
    auto list = engine::SceneObject::Create("worldList");
    MainGame::Instance()->worldList = list;
    EXPECT_EQ(Heard([&] { Scenes().ChangeScene(SceneState::MAP); }),
        (Notes { "exitworldnotification", "mapCommand 7:120,340", "hideCityNotification", "showMapNotification 7:120,340" }));
    // The HUD hides the list on its close; it is opened again for each next switch.
    EXPECT_FALSE(list->ActiveSelf());
    list->SetActive(true);
    // With the list open, asking for the world only closes it; with the list hidden, as in the
    // last check of this test, the same request opens it.
    EXPECT_EQ(Heard([&] { Scenes().ChangeScene(SceneState::WORLD); }), (Notes { "exitworldnotification" }));
    EXPECT_FALSE(list->ActiveSelf());
    list->SetActive(true);
    EXPECT_EQ(Heard([&] { Scenes().ChangeScene(SceneState::CITY); }), (Notes { "exitworldnotification", "cityCommand", "hideMapNotification", "showCityNotification" }));
    list->SetActive(false);
    EXPECT_EQ(Heard([&] { Scenes().ChangeScene(SceneState::WORLD); }), (Notes { "enterworldNotification" }));
}

TEST_F(SceneSwitchTest, MapJumpLeavesTheCityFirstAndOnTheMapOnlyMoves)
{
    int arrived = 0;
    // The kingdom -1 stands for the player's own, so the texts show 7. The position and the menu
    // flag are carried through the command to the final show.
    EXPECT_EQ(Heard([&] { Scenes().GoToMap(5, 6, -1, true, [&] { ++arrived; }); }),
        (Notes { "SHOW_HIDE_BOTTOM_CHAT", "mapCommand 7:5,6 menu", "hideCityNotification", "showMapNotification 7:5,6 menu" }));
    EXPECT_EQ(arrived, 1);
    EXPECT_EQ(MainGame::state, SceneState::MAP);

    // Already on the map, the jump is a single search with no map command and no view hidden. A
    // kingdom given by the caller is kept, here 3.
    EXPECT_EQ(Heard([&] { Scenes().GoToMap(8, 9, 3, false, [&] { ++arrived; }); }), (Notes { "SHOW_HIDE_BOTTOM_CHAT", "searchMap 3:8,9" }));
    EXPECT_EQ(arrived, 2);
    EXPECT_EQ(MainGame::state, SceneState::MAP);
}

TEST_F(SceneSwitchTest, EachViewBringsItsMusicOnTheBackgroundChannel)
{
    // The clips are registered under the same "Audio/" prefix that the player gets as its root
    // path below; the two have to match for a sound to be found by its short name.
    for (const char* name : { "mx_city", "mx_map" })
        engine::Resources::Register<engine::AudioClip>(std::string("Audio/") + name, std::make_shared<engine::AudioClip>(name, 60));
    auto player = engine::SceneObject::Create("SoundManager")->AddComponent<SoundManager>();
    player->SoundLocationRootPath = "Audio/";
    // Lists each sound as name@channel. Comparing the whole list also proves that the previous
    // music is gone, not merely that the new one was added.
    auto playing = [&] {
        std::vector<std::string> music;
        for (const auto& sound : player->Sounds())
            music.push_back(sound->soundName + "@" + sound->channelName);
        return music;
    };
    Scenes().ChangeScene(SceneState::CITY);
    EXPECT_TRUE(playing().empty()) << "already in the city: nothing to switch";
    Scenes().ChangeScene(SceneState::MAP);
    EXPECT_EQ(playing(), (Notes { "mx_map@bgm" }));
    Scenes().ChangeScene(SceneState::CITY);
    EXPECT_EQ(playing(), (Notes { "mx_city@bgm" }));
    // The fixture does not hold this object, so the test destroys it itself.
    engine::SceneObject::DestroyImmediate(player->ObjectPtr());
}
