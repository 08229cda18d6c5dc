#pragma once
#include "core/scene/SceneState.h"
#include "engine/Clock.h"
#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class ParticleSystem;
class TapRecognizer;
struct Vector2;
}
class Chrome;
class City;
class Map;
class MenuList;
class ZRFrame;

// The main scene's script: takes over from the start-up object, opens the city on its
// first frame and spreads the remaining first requests over sixteen staged calls. It
// also pumps the content bundles, shows fatal errors and restarts the game after a long
// pause. Its registration component creates MainGameMediator.
class MainGame final : public engine::Component {
public:
    static constexpr int32_t COMMAND_COUNT_MAX = 16;
    static constexpr float COMMAND_INTERVAL = 0.066f;
    static constexpr std::string_view FATAL_ERROR_KEY = "alert.client.fatalerror";
    static constexpr std::string_view DEV_FATAL_TITLE = "Fatal Error";
    // Restart after a pause longer than this when the configuration has no value.
    static constexpr int32_t DEFAULT_RESTART_MINUTES = 10;
    static constexpr float SHOW_LOGIN_DIALOG_DELAY = 0.5f;
    // The tap effect's start size in the city and on the map, and the height it plays at.
    static constexpr float CITY_HIT_SIZE = 2, MAP_HIT_SIZE = 80, HIT_HEIGHT = 1;

    engine::Weak<ZRFrame> frame;
    engine::Weak<Chrome> chrome;
    // The views of the city, the map and the kingdom list; empty until those subsystems
    // build them.
    engine::Weak<City> city;
    engine::Weak<Map> map;
    engine::Weak<engine::SceneObject> worldList;
    engine::Weak<MenuList> currentMenuList;
    engine::Weak<engine::ParticleSystem> hitEffect;
    // The touch recogniser; its single tap plays the hit effect while the object is on.
    std::shared_ptr<engine::TapRecognizer> touch;
    // The two tutorial monitors' objects, built off by the main scene's builder.
    engine::Weak<engine::SceneObject> questMonitor;
    engine::Weak<engine::SceneObject> smallFteMonitor;

    // Which view is on screen; the one value every layer reads.
    static inline SceneState& state = CurrentScene::state;
    // When the application was last paused (UTC); the smallest time until then.
    engine::Clock::WallTime m_pauseTime { engine::Clock::WallTime::min() };

    // The live main object; null before the main scene and once it is destroyed.
    static std::shared_ptr<MainGame> Instance() { return _instance.Get(); }

    // The fatal-error alert: the translated notice, or in a development build the
    // "Fatal Error" alert with devContent (a stack trace or an error text).
    static void ShowFatalAlert(const std::string& devContent, bool isDev);
    // Writes an error that gets its own alert to the error log, without the log handler
    // opening a second alert for it.
    static void LogShownError(const std::string& text);
    // Game configuration 104012 in minutes; the default when the static data store is
    // absent or has no usable value.
    static int32_t RestartMinutes();

    std::string_view TypeName() const override { return "MainGame"; }
    const engine::MethodTable& Methods() const override;
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    // The staged calls "MainSceneLoadedCommand_0" to "_15", called by name.
    template <int Stage>
    void MainSceneLoadedCommand();
    void OnLogMessage(const std::string& stack, engine::LogType type);
    void SubscribeTap();
    // The hit effect at the tap's world point, seen by the city or the map camera.
    void OnTap(engine::Vector2 screenPosition);
    // The first frame's requests of a player past the first-time tutorial.
    void RequestFirstFrame();
    void ShowMonitors(bool shown);

    inline static engine::Weak<MainGame> _instance;
    std::optional<engine::Log::Id> m_logListener;
    // Set while the alert opens: what it logs itself must not open another one. Per
    // thread, as the log handler hears each line on the thread that writes it: an error
    // of another thread meanwhile still gets its alert.
    inline static thread_local bool s_alerting { false };
    struct AlertingScope;
};
