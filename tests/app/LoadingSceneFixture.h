/*
 * Brings the loading scene up to its first frame for tests and offers short accessors to its
 * parts. A test calls Load first, since the accessors go through StartUp::instance, which Load
 * checks; TearDown then puts the shared state back.
 */
#pragma once
#include "app/startup/DevLogin.h"
#include "app/startup/LoadingScene.h"
#include "app/startup/ProgressBar.h"
#include "app/startup/StartUp.h"
#include "content/HardCodeSystem.h"
#include "content/I18n.h"
#include "core/time/Settings.h"
#include "core/mvc/Facade.h"
#include "engine/Application.h"
#include "engine/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/Scene.h"
#include "engine/SceneDump.h"
#include "engine/platform/Device.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/UIProgressBar.h"
#include "tests/support/CoreTempFolder.h"
#include "ui/alert/Alert.h"
#include "tests/support/EmptyFacade.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace apptest {

// The real scene "Loading" on the manual clock, in a fresh data folder. The language
// and the screen are set before the scene is loaded.
class LoadingSceneFixture : public ::testing::Test {
protected:
    void TearDown() override
    {
        testsupport::EmptyFacade();
        // These statics outlive the fixture, so a value left here would leak into the next test.
        DevLogin::AutoConfirm = nullptr;
        Settings::InitDone = false;
        ZR::I18N::I18n::lang.clear();
    }

    // Loads the scene and runs its first frame (the objects' Start).
    void Load(const std::string& language = "en")
    {
        engine::Resources::Register<engine::AudioClip>("Audio/mx_loading", std::make_shared<engine::AudioClip>("mx_loading", 90));
        engine::PlayerPrefs::SetString("lan", language);
        RegisterLoadingScene();
        // Each step is a tenth of a second, so Load itself moves the clock by 0.2 s.
        app.GetClock().SetFrameLength(0.1);
        ASSERT_NE(app.Scenes().LoadScene(std::string(LOADING_SCENE_NAME)), nullptr);
        // The first step builds the scene at the end of its frame, the second runs the objects'
        // Start.
        app.Step();
        app.Step();
        // A failed ASSERT leaves only Load, not the test that called it.
        ASSERT_NE(StartUp::instance, nullptr) << engine::DumpScenes(app.Scenes());
    }

    StartUp& Screen() { return *StartUp::instance; }
    std::shared_ptr<ProgressBar> Bar() { return Screen().progress.Get(); }
    float Slider() { return Bar()->slider.Get()->Value(); }
    std::shared_ptr<Alert> Panel() { return Screen().alert.Get(); }
    std::shared_ptr<DevLogin> Login() { return Screen().devLogin.Get(); }

    // Declared before app, so the folder exists before the application is built and goes only
    // after it is destroyed.
    CoreTempFolder folder;
    engine::Application app { engine::Clock::Mode::Manual };
};

}
