// The main scene with the real dialog frame: fatal errors open the alert in it, and a
// map jump closes every open dialog first.
#include "game/mainscene/MainGame.h"
#include "game/mainscene/MainScene.h"
#include "game/mainscene/SceneProxy.h"
#include "app/startup/AppServices.h"
#include "content/resources/PrefabManager.h"
#include "core/time/Settings.h"
#include "core/constants/ZRVersion.h"
#include "core/mvc/Facade.h"
#include "core/services/IZRAlert.h"
#include "core/services/Service.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/platform/SystemServices.h"
#include "tests/app/AppServicesReset.h"
#include "tests/support/CoreTempFolder.h"
#include "ui/alert/ZRAlert.h"
#include "ui/frame/ZRFrame.h"
#include "ui/frame/ZRFrameManager.h"
#include "tests/support/EmptyFacade.h"
#include <gtest/gtest.h>

namespace {

// Uses the real alert service and frame manager, so an alert counts only when it shows up as a
// window in the main scene's frame.
class MainSceneDialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Resources::Clear();
        engine::SystemServices::ResetForTests();
        // Removes whatever an earlier test left in the facade before the services and proxies of
        // this one are registered.
        Clear();
        InstallAppServices();
        RegisterMainScene();
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(std::make_shared<PrefabManager>());
        facade.RegisterProxy(std::make_shared<ZRFrameManager>());
        facade.RegisterProxy(std::make_shared<SceneProxy>());
        app.GetClock().SetFrameLength(0.02);
        app.Step();
        // The load is finished at the end of a frame, so MainGame::Instance() is asked for only
        // after the next step.
        app.Scenes().LoadScene("Main", engine::LoadSceneMode::Additive);
        app.Step();
        game = MainGame::Instance();
        ASSERT_TRUE(game);
        frame = game->frame.Get();
        ASSERT_TRUE(frame);
    }
    void TearDown() override
    {
        // The facade is emptied while the services are still installed, so a proxy that needs one
        // during its removal can still reach it.
        Clear();
        Settings::InitDone = false;
        apptest::UninstallAppServices();
        engine::Resources::Clear();
    }
    static void Clear()
    {
        testsupport::EmptyFacade();
    }
    // A missing window, a content of another type or an unset label all give "(no alert)", so a
    // failed comparison prints a readable text instead of following a null pointer.
    std::string AlertText() const
    {
        auto window = frame->GetWindow("alert");
        auto page = window ? std::dynamic_pointer_cast<ZRAlert>(window->getCurrentContent()) : nullptr;
        auto label = page ? page->lblContent.Get() : nullptr;
        return label ? label->Text() : std::string("(no alert)");
    }

    CoreTempFolder folder;
    engine::Application app { engine::Clock::Mode::Manual };
    std::shared_ptr<MainGame> game;
    std::shared_ptr<ZRFrame> frame;
};

}

TEST_F(MainSceneDialogs, AnEngineExceptionOpensTheFatalAlertInTheMainScene)
{
    engine::Log::Exception("boom", "at the stack");
    // The log line is turned into an alert on a later frame, not inside Exception; the second step
    // leaves the window a frame to come up.
    app.Step();
    app.Step();
    // Development builds show the stack text, others the bare message key.
    EXPECT_EQ(AlertText(), ZRVersion::IsDev() ? "at the stack" : std::string(MainGame::FATAL_ERROR_KEY));
}

TEST_F(MainSceneDialogs, AMapJumpClosesEveryOpenDialog)
{
    Service<IZRAlert>::Get()->Show("open", "", IZRAlert::NOTICE, IZRAlert::CONFIRM_BIT, "", {}, {}, "", IZRAlert::ALIGN_CENTER);
    app.Step();
    // Without an open window here, the last check would pass even if the jump closed nothing.
    ASSERT_TRUE(frame->HasWindow("alert"));
    SceneProxy::Instance()->GoToMap(1, 2, -1, false, nullptr);
    app.Step();
    EXPECT_FALSE(frame->HaveOpenWindows());
}
