#pragma once
#include "content/sound/SoundManager.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "game/catalogue/LoadingStep.h"
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

namespace engine {
class UILabel;
class UIRoot;
}
class Alert;
class DevLogin;
class LoadingBG;
class ProgressBar;

// The start-up scene object's script: the loading screen's parts, the progress of the
// login and static-data steps, and the routine that loads the main scene. Its
// registration component creates StartUpMediator; the main scene's object destroys it.
class StartUp final : public engine::Component {
public:
    static constexpr std::string_view MAIN_SCENE = "Main";
    static constexpr std::string_view LOADING_MUSIC = "mx_loading";
    static constexpr std::string_view LOADING_CHANNEL = "bgm";
    static constexpr std::string_view TIP_PREFIX = "loading.tips.";
    static constexpr int32_t TIP_COUNT = 9;

    engine::Weak<LoadingBG> loadingBG;
    engine::Weak<engine::UILabel> loadingTip;
    engine::Weak<ProgressBar> progress;
    engine::Weak<Alert> alert;
    engine::Weak<DevLogin> devLogin;
    // The development login panel was confirmed (the start-up mediator waits for it).
    std::function<void(StartUp& sender)> OnLoginHandler;
    // Set in the scene: the loading screen's user-interface root.
    engine::Weak<engine::UIRoot> uiRoot;

    std::shared_ptr<SoundManager::Sound> sound;
    const std::shared_ptr<SoundManager::Sound>& LoadingSound() const { return sound; }

    // The live start-up object; null once it is destroyed.
    static inline StartUp* instance = nullptr;

    float count { 0 };
    const float stepCount { 60.0f / static_cast<float>(LOADING_STEP_COUNT) };
    LoadingStep step { LoadingStep::CONNECT_LINESERVER };
    // How many static-data tables are still to download, asked at the first dynamic
    // step; the table version controller's count unless a test replaces it.
    std::function<int32_t()> TablesToDownload;

    LoadingStep CurrentLoadingStep() const { return step; }
    void SetCurrentLoadingStep(LoadingStep value);
    void ProcessStep();
    float stepCount_dynamic();
    void ProcessDynamicStep();
    // Loads "Main" additively and sends the first data requests, one a frame.
    void LoadMainScene();

    // The development panel's confirmation: shows the bar and raises OnLoginHandler.
    void OnDevLogin();

    StartUp();
    ~StartUp() override;
    std::string_view TypeName() const override { return "StartUp"; }
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine LoadMainSceneRoutine();
    // This start-up no longer leads the game: a soft restart emptied the facade.
    bool Abandoned() const;
    void ShowProgress();
    void LayOut();
    void ShowTip();

    float _stepCount_dynamic { -1 };
};
