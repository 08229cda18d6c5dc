/*
 * Runs the main scene on a manual clock and checks its takeover from start-up, staged loading,
 * restart after a pause, fatal alerts, network tick, tap effect and radial menu. The fixture
 * empties the facade, installs an alert that only records and registers the scene; tests that need
 * the scene call LoadMain, which steps until its first frame has run. Time moves when a test steps
 * or sets the clock, so a check can sit right after the frame that should cause it. Facade,
 * services and several statics are process-wide, so what a test changes there has to be put back.
 */
#include "game/mainscene/MainGame.h"
#include "game/mainscene/MainGameMediator.h"
#include "game/mainscene/MainScene.h"
#include "app/startup/StartUp.h"
#include "content/GDSManager.h"
#include "content/tables/GDS.h"
#include "core/mvc/DefaultNotication.h"
#include "core/time/HeartBeatProxy.h"
#include "core/time/Settings.h"
#include "core/constants/ZRVersion.h"
#include "core/mvc/Facade.h"
#include "core/mvc/Mediator.h"
#include "core/mvc/Proxy.h"
#include "core/mvc/SimpleCommand.h"
#include "core/mvc/ZRSystemNotification.h"
#include "core/services/IZRAlert.h"
#include "core/services/Service.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/platform/SystemServices.h"
#include "game/city/City.h"
#include "game/city/CityCommand.h"
#include "game/city/TouchCamera.h"
#include "game/hud/MenuList.h"
#include "game/hud/MenuListNotifications.h"
#include "game/map/Map.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "game/hud/Chrome.h"
#include "game/hud/effects/CollectionEffect.h"
#include "game/hud/LevelUpCollectEffect.h"
#include "net/transport/ScreenIndicatorNotification.h"
#include "net/transport/SocketProxy.h"
#include "tests/support/EmptyFacade.h"
#include <gtest/gtest.h>
#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

// Holds the compared part of a Show call; the callbacks and the other two strings are left out, as
// std::function has no equality between two objects.
struct AlertCall {
    std::string content, title;
    int32_t level, flag, alignment;
    bool operator==(const AlertCall&) const = default;
};

class RecordingAlert final : public IZRAlert {
public:
    void Show(const std::string& content, const std::string& title, int32_t level, int32_t flag, const std::string&, std::function<void()>,
        std::function<void()>, const std::string&, int32_t alignment) override
    {
        calls.push_back({ content, title, level, flag, alignment });
        // Runs after the call is recorded but before Show returns, which lets a test act while the
        // alert is still opening.
        if (whileShowing)
            whileShowing();
    }
    std::vector<AlertCall> calls;
    std::function<void()> whileShowing;
};

// Names of the notifications it hears, in order.
class Recorder final : public ZR::MVC::Mediator {
public:
    // Only views are stored, so the names must outlive the recorder; the callers pass constants.
    explicit Recorder(std::vector<std::string_view> names) : Mediator("Recorder"), m_names(std::move(names)) { }
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        ZR::MVC::NotificationInterests interests;
        for (auto name : m_names)
            interests.emplace_back(name, [this](const ZR::MVC::NotificationPtr& n) { heard.push_back(n->Name()); });
        return interests;
    }
    std::vector<std::string> heard;

private:
    std::vector<std::string_view> m_names;
};

class MainGameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Clear();
        Service<IZRAlert>::Install(alert);
        // "Loading" stays unregistered: a restart then only empties the facade.
        RegisterMainScene();
        // One step equals one 66 ms stage of the scene's loading, which the stage test relies on.
        app.GetClock().SetFrameLength(0.066);
        app.Step();
    }
    void TearDown() override
    {
        Service<IZRAlert>::Install(nullptr);
        Settings::InitDone = false;
        // A test may end in another view, and this state is static, so the city is set again for
        // the next one.
        CurrentScene::state = SceneState::CITY;
        Clear();
    }
    static void Clear()
    {
        testsupport::EmptyFacade();
    }
    // Loads "Main" and runs its first frame.
    std::shared_ptr<MainGame> LoadMain()
    {
        app.Scenes().LoadScene("Main", engine::LoadSceneMode::Additive);
        app.Step(); // built at the end of the frame
        app.Step(); // its first frame
        return MainGame::Instance();
    }
    // Paused for that long; true when the game restarted.
    bool RestartsAfter(std::chrono::seconds paused)
    {
        // A case that did not restart leaves its main game alive for the next case; only after a
        // restart is a new one loaded.
        if (!MainGame::Instance())
            LoadMain();
        // A restart sets this back to false, which the check below uses as a second sign beside
        // the marker.
        Settings::InitDone = true;
        // A restart empties the facade, so the disappearance of this proxy shows that one took
        // place.
        auto marker = std::make_shared<ZR::MVC::Proxy>("Marker");
        ZR::MVC::Facade::Instance().RegisterProxy(marker);
        app.SetPaused(true);
        // The clock is moved between the two SetPaused calls, so the game sees a pause of exactly
        // this length without any real waiting.
        app.GetClock().SetUtcNow(app.GetClock().UtcNow() + paused);
        app.SetPaused(false);
        const bool restarted = !ZR::MVC::Facade::Instance().HasProxy("Marker");
        EXPECT_EQ(Settings::InitDone, !restarted);
        ZR::MVC::Facade::Instance().RemoveProxy("Marker");
        // The restart has no "Loading" scene to go to, so the old main scene is unloaded here; the
        // step below completes that.
        if (restarted)
            app.Scenes().UnloadScene("Main");
        app.Step();
        return restarted;
    }
    // Puts the header in front of the rows, so callers pass only data lines, each ending in a
    // newline.
    static std::shared_ptr<GDSManager> Configured(const std::string& rows)
    {
        auto gds = std::make_shared<GDSManager>();
        gds->SetGDSText(GDS::GDS_gameconfig, "ID,KEY,CONTENT\n" + rows);
        ZR::MVC::Facade::Instance().RegisterProxy(gds);
        return gds;
    }

    engine::Application app { engine::Clock::Mode::Manual };
    std::shared_ptr<RecordingAlert> alert { std::make_shared<RecordingAlert>() };
};

}

TEST_F(MainGameTest, CreationTakesOverFromTheStartUpObjectAndInstallsTheHud)
{
    auto startUp = engine::SceneObject::Create("StartUp");
    startUp->AddComponent<StartUp>();
    ASSERT_NE(StartUp::instance, nullptr);

    auto game = LoadMain();
    ASSERT_TRUE(game);
    EXPECT_EQ(StartUp::instance, nullptr);
    EXPECT_TRUE(startUp->IsDestroyed());
    auto mediator = std::dynamic_pointer_cast<MainGameMediator>(ZR::MVC::Facade::Instance().RetrieveMediator(MainGameMediator::NAME));
    ASSERT_TRUE(mediator);
    EXPECT_EQ(mediator->MainGame(), game);
    auto chrome = game->chrome.Get();
    ASSERT_TRUE(chrome);
    // Compares addresses: the service must be the scene's own HUD object, not merely another one
    // of the same type.
    EXPECT_EQ(Service<IChrome>::Get().get(), static_cast<IChrome*>(chrome.get()));
    // The forwarding functions reach the HUD's own effects.
    EXPECT_EQ(Service<IChrome>::Get()->collectItemEffect(), static_cast<IChrome::ICollectItemEffect*>(chrome->levelUpCollectEffect.Get().get()));
    EXPECT_EQ(Service<IChrome>::Get()->collectionEffect(), static_cast<IChrome::ICollectionEffect*>(chrome->resourceCollectEffect.Get().get()));
    // Two null pointers would satisfy the comparison above, so the effect is also required to
    // exist.
    EXPECT_NE(Service<IChrome>::Get()->collectionEffect(), nullptr);

    app.Scenes().UnloadScene("Main");
    // Unloading takes effect during this step; the main game, its HUD service and its mediator
    // must all be gone after it.
    app.Step();
    EXPECT_FALSE(MainGame::Instance());
    EXPECT_FALSE(Service<IChrome>::Get());
    EXPECT_FALSE(ZR::MVC::Facade::Instance().HasMediator(MainGameMediator::NAME));
}

TEST_F(MainGameTest, FirstFrameOpensTheCityThenTheSixteenStagesRun66msApart)
{
    // Registered before the scene is loaded, because LoadMain already runs the frame that opens
    // the city.
    ZR::MVC::Facade::Instance().RegisterCommand(DefaultNotication::CITY_COMMAND, [] { return std::make_shared<CityCommand>(); });
    auto recorder = std::make_shared<Recorder>(std::vector<std::string_view> { DefaultNotication::SHOW_CITY, DefaultNotication::START_FTE });
    ZR::MVC::Facade::Instance().RegisterMediator(recorder);

    auto game = LoadMain();
    ASSERT_TRUE(game);
    // Comparing the whole list fixes the order as well as the count: the city is shown first, and
    // each name is heard once.
    EXPECT_EQ(recorder->heard, (std::vector<std::string> { "showCityNotification", "StartFTE" }));
    EXPECT_EQ(MainGame::state, SceneState::CITY);

    auto monitor = engine::SceneObject::Create("questMonitor");
    // Starts switched off, so that its switching on marks the last stage.
    monitor->SetActive(false);
    game->questMonitor = monitor;
    // Each stage must be waiting before its step and gone after it. Stage 0 is scheduled by the
    // first frame, and stage 1 has to be waiting once stage 0 has run; the monitor stays off until
    // the final stage.
    for (int stage = 0; stage < MainGame::COMMAND_COUNT_MAX; ++stage) {
        const std::string name = "MainSceneLoadedCommand_" + std::to_string(stage);
        EXPECT_TRUE(game->IsInvoking(name)) << name;
        app.Step();
        EXPECT_FALSE(game->IsInvoking(name)) << name;
        EXPECT_EQ(monitor->ActiveSelf(), stage == MainGame::COMMAND_COUNT_MAX - 1) << name;
    }
    EXPECT_FALSE(game->IsInvoking());
}

TEST_F(MainGameTest, ResumeRestartsOnlyAfterMoreThanTheRestartTime)
{
    struct Case {
        std::optional<std::string> config; // the configuration rows; none: no static data store
        std::chrono::seconds paused;
        bool restarts;
    };
    // The limit is exclusive and counted in minutes: with a configured 5, exactly 5 minutes do not
    // restart, but one second more does. Without a usable row, 10 minutes do not restart and 11
    // do. The last case would restart if "soon" were read as 0, since 9 minutes is more than that.
    const Case cases[] = {
        { std::nullopt, 9min, false },
        { std::nullopt, 11min, true },
        { "15000,x,1\n", 10min, false },
        { "15000,x,1\n", 11min, true },
        { "104012,restart,5\n", 5min, false },
        { "104012,restart,5\n", 5min + 1s, true },
        { "104012,restart,soon\n", 9min, false }, // unusable: the default
    };
    for (const auto& c : cases) {
        std::shared_ptr<GDSManager> gds = c.config ? Configured(*c.config) : nullptr;
        EXPECT_EQ(RestartsAfter(c.paused), c.restarts) << c.config.value_or("no store") << " " << c.paused.count();
        // The store is taken out so that the next case can register its own rows.
        if (gds)
            ZR::MVC::Facade::Instance().RemoveProxy(GDSManager::NAME);
    }
}

// Info and warning lines must not open anything, while an error counts whichever thread wrote it.
TEST_F(MainGameTest, TheLogShowsTheFatalAlertForErrorsAndExceptionsOnly)
{
    LoadMain();
    engine::Log::Info("info");
    engine::Log::Warning("warning");
    app.Step();
    EXPECT_TRUE(alert->calls.empty());

    engine::Log::Exception("boom", "at somewhere");
    EXPECT_TRUE(alert->calls.empty()); // opened on the main thread's next frame
    app.Step();
    ASSERT_EQ(alert->calls.size(), 1u);
    EXPECT_EQ(alert->calls[0].content, ZRVersion::IsDev() ? "at somewhere" : std::string(MainGame::FATAL_ERROR_KEY));

    std::thread worker([] { engine::Log::Error("from a worker"); });
    // Joining first ensures that the error is in the log before the step that should show it.
    worker.join();
    app.Step();
    EXPECT_EQ(alert->calls.size(), 2u);
}

// Two errors are logged while one alert opens: one by the main thread, which belongs to the
// opening itself, and one by a worker, which must not be lost with it.
TEST_F(MainGameTest, AWorkerErrorWhileAnAlertOpensGetsItsOwnAlert)
{
    LoadMain();
    alert->whileShowing = [this] {
        // Cleared first so that the second alert does not run the hook again. This may destroy the
        // running closure, so the lines after it use no capture.
        alert->whileShowing = nullptr;
        engine::Log::Error("opening the alert"); // the alert's own line: no second alert
        std::thread worker([] { engine::Log::Error("from a worker meanwhile"); });
        worker.join();
    };
    engine::Log::Exception("boom", "at somewhere");
    app.Step();
    ASSERT_EQ(alert->calls.size(), 1u);
    app.Step();
    EXPECT_EQ(alert->calls.size(), 2u) << "the worker's error is not the alert's own";
    // One more frame without a new alert shows that the main thread's line was dropped and not
    // just delayed.
    app.Step();
    EXPECT_EQ(alert->calls.size(), 2u);
}

TEST_F(MainGameTest, HandlerFailuresShowTheAlertOnlyOnceInGame)
{
    LoadMain();
    auto& facade = ZR::MVC::Facade::Instance();
    // The exception must be caught by the facade's dispatch; if it got out of Send, the test
    // itself would fail.
    struct Failing final : ZR::MVC::SimpleCommand {
        void Execute(const ZR::MVC::NotificationPtr&) override { throw std::runtime_error("broken"); }
    };
    facade.RegisterCommand("fail", [] { return std::make_shared<Failing>(); });

    DefaultNotication::Send("fail");
    app.Step();
    EXPECT_TRUE(alert->calls.empty()); // before InitDone errors are dropped

    Settings::InitDone = true;
    std::vector<std::string> errors;
    // The listener writes to a local vector by reference, so it is removed below before that
    // vector goes out of scope.
    const auto listener = engine::Log::OnMessageThreaded([&](const std::string& message, const std::string&, engine::LogType type) {
        if (type == engine::LogType::Error)
            errors.push_back(message);
    });
    DefaultNotication::Send("fail");
    app.Step(); // what the failure wrote to the log is seen on the main thread by now
    engine::Log::Remove(listener);
    // In a development build the failure is also written to the error log, and that line must not
    // open a second alert.
    ASSERT_EQ(alert->calls.size(), 1u);
    // Searched for and not compared whole, since the content may carry more than the exception's
    // own text.
    EXPECT_NE(alert->calls[0].content.find(ZRVersion::IsDev() ? "broken" : MainGame::FATAL_ERROR_KEY), std::string::npos);
    EXPECT_EQ(errors.size(), ZRVersion::IsDev() ? 1u : 0u) << "a development build writes it to the error log as well";
}

TEST_F(MainGameTest, FatalAlertOfEachBuild)
{
    struct Case {
        bool isDev;
        AlertCall expected;
    };
    const Case cases[] = {
        { false, { "alert.client.fatalerror", "", IZRAlert::NOTICE, IZRAlert::CONFIRM_BIT, IZRAlert::ALIGN_CENTER } },
        { true, { "stack text", "Fatal Error", IZRAlert::ERROR, IZRAlert::CONFIRM_BIT, IZRAlert::ALIGN_CENTER } },
    };
    for (const auto& c : cases) {
        alert->calls.clear();
        // The build kind is passed in, so both variants are tested whichever build runs them; no
        // main scene is needed for this.
        MainGame::ShowFatalAlert("stack text", c.isDev);
        EXPECT_EQ(alert->calls, (std::vector<AlertCall> { c.expected })) << c.isDev;
    }
}

TEST_F(MainGameTest, TheGameTickWatchesTheNetworkThroughTheSocketProxy)
{
    auto& facade = ZR::MVC::Facade::Instance();
    auto recorder = std::make_shared<Recorder>(std::vector<std::string_view> { ScreenIndicatorNotification::SHOW_SCREEN_INDICATOR });
    facade.RegisterMediator(recorder);
    facade.RegisterProxy(std::make_shared<SocketProxy>());
    engine::SystemServices::SetReachability(engine::NetworkReachability::NotReachable);
    // 20 frames of 0.066 s make 1.32 s, so a tick that ran every second without the heartbeat
    // proxy would have been noticed.
    app.StepFrames(20); // more than a second of engine time
    EXPECT_TRUE(recorder->heard.empty()) << "no tick before the main game";
    // Only this registration changes between the silent frames and the one that reports the lost
    // network.
    facade.RegisterProxy(std::make_shared<HeartBeatProxy>());
    app.Step();
    EXPECT_EQ(recorder->heard, (std::vector<std::string> { "show_screen_indicator" })) << "the tick's network check";
    // Reachability is process-wide and TearDown does not touch it, so the test restores it itself.
    engine::SystemServices::SetReachability(engine::NetworkReachability::ViaLocalArea);
}

TEST_F(MainGameTest, ATapPlaysTheHitEffectThroughTheCameraOfTheViewShown)
{
    auto game = LoadMain();
    ASSERT_TRUE(game);
    auto effect = game->hitEffect.Get();
    ASSERT_TRUE(effect);
    EXPECT_FALSE(effect->Object()->ActiveSelf()) << "off until a tap";

    auto cityObject = engine::SceneObject::Create("City");
    game->city = cityObject->AddComponent<City>();
    auto cityCameraObject = engine::SceneObject::Create("CityCamera");
    // The two cameras stand far apart, so the same screen point gives different world positions
    // and a mix-up of cameras fails the position checks.
    cityCameraObject->SetPosition({ 10, 20, -30 });
    auto cityCamera = cityCameraObject->AddComponent<engine::Camera>();
    cityCamera->SetOrthographic(true);
    TouchCamera::cachedCamera = cityCamera;
    auto mapObject = engine::SceneObject::Create("Map");
    auto map = mapObject->AddComponent<Map>();
    game->map = map;
    auto mapCameraObject = engine::SceneObject::Create("MapCamera");
    mapCameraObject->SetPosition({ -500, 40, 700 });
    auto mapCamera = mapCameraObject->AddComponent<engine::Camera>();
    mapCamera->SetOrthographic(true);
    map->mapCamera = mapCamera;

    struct Case {
        bool cityShown;
        float size;
        std::shared_ptr<engine::Camera> camera;
    };
    // The map object stays active in both cases; only the city's active state decides, with size 2
    // while the city is shown and size 80 otherwise.
    const Case cases[] = { { true, 2, cityCamera }, { false, 80, mapCamera } };
    const engine::Vector2 at { 300, 200 };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cityShown ? "city" : "map");
        cityObject->SetActive(c.cityShown);
        // Stopped before each tap, so that IsPlaying below can only come from this one.
        effect->Stop();
        // Begin and end fall in separate frames, so the game sees a touch that lasts one step and
        // then a release at the same point.
        engine::Input::InjectTouchBegin(1, at);
        app.Step();
        engine::Input::InjectTouchEnd(1);
        app.Step();
        EXPECT_TRUE(effect->Object()->ActiveSelf());
        EXPECT_EQ(effect->StartSize(), c.size);
        EXPECT_TRUE(effect->IsPlaying());
        // The expected x and z come from the camera of the view shown; only the height is
        // replaced, by 1.
        const auto world = c.camera->ScreenToWorldPoint({ at.x, at.y, 0 });
        const auto placed = effect->Object()->Position();
        EXPECT_FLOAT_EQ(placed.x, world.x);
        EXPECT_FLOAT_EQ(placed.y, 1) << "lifted to height 1";
        EXPECT_FLOAT_EQ(placed.z, world.z);
    }

    game->Object()->SetActive(false);
    effect->Stop();
    engine::Input::InjectTouchBegin(1, at);
    app.Step();
    engine::Input::InjectTouchEnd(1);
    app.Step();
    EXPECT_FALSE(effect->IsPlaying()) << "no tap is heard while the main object is off";
    game->Object()->SetActive(true);
    // The cached camera is static and would otherwise still refer to this test's camera in the
    // next one.
    TouchCamera::cachedCamera.Reset();
}

TEST_F(MainGameTest, TheMediatorOpensAndClosesTheRadialMenu)
{
    auto game = LoadMain();
    ASSERT_TRUE(game);
    auto menu = game->currentMenuList.Get();
    ASSERT_TRUE(menu);
    auto& facade = ZR::MVC::Facade::Instance();
    auto item = std::make_shared<ZRView::MenuListItemVO>();
    // The slot is wrapped as an exact int32_t, because std::any hands a value back only under the
    // type it was stored with.
    facade.SendNotification(std::make_shared<ShowMenuListNotification>(item, engine::Vector3 { 1, 2, 3 }, std::any(int32_t { 0 })));
    EXPECT_TRUE(menu->Visible());
    EXPECT_EQ(menu->ItemVO(), item);
    EXPECT_EQ(menu->Position().z, 3);
    DefaultNotication::Send(MainGameMediator::UPDATE_MENU_LIST_TITLE);
    // Updating the title must leave an open menu open.
    EXPECT_TRUE(menu->Visible());

    struct Case {
        int32_t slot;
        bool open;
    };
    // Another slot's close leaves the menu of slot 0 open; -1 closes any; a closed menu stays closed.
    const Case cases[] = { { 7, true }, { -1, false }, { 0, false } };
    // The cases build on each other: 7 leaves the menu open, -1 then closes it, and 0 meets a menu
    // already closed.
    for (const auto& c : cases) {
        facade.SendNotification(std::make_shared<HideMenuListNotification>(c.slot));
        EXPECT_EQ(menu->Visible(), c.open) << c.slot;
    }
    // The menu was closed by -1 before, so it is opened again under slot 4 to show that a matching
    // slot is enough.
    facade.SendNotification(std::make_shared<ShowMenuListNotification>(item, engine::Vector3 {}, std::any(int32_t { 4 })));
    facade.SendNotification(std::make_shared<HideMenuListNotification>(4));
    EXPECT_FALSE(menu->Visible()) << "its own slot closes it";
}
