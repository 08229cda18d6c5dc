#pragma once
#include "engine/SceneObject.h"

// Turns the device back key (Escape) into "android_key_back" once start-up is done;
// when no dialog takes a press, a first press asks to press again and a second one
// within 2 seconds quits.
class BackButtonManager final : public engine::Component {
public:
    static constexpr float QUIT_WINDOW_SECONDS = 2;
    inline static engine::Weak<BackButtonManager> instance;
    bool isPressEscape { false };
    float pressTime { 0 };

    void updateBackButton();
    void updateBackAgainQuit();
    void updateLoadingSceneBackButton();

    std::string_view TypeName() const override { return "BackButtonManager"; }
    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
};
