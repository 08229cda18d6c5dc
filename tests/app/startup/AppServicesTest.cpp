// The process-wide services and the platform sign-in command: the services reach the
// live proxies and scene objects on every call (so they outlive a soft restart), the
// template library resolves the frame's styles and pages, and the sign-in opens the
// line server once or raises a failed connection.
#include "app/startup/AppServices.h"
#include "app/startup/SDKCommand.h"
#include "content/resources/PrefabManager.h"
#include "core/mvc/Facade.h"
#include "core/mvc/Mediator.h"
#include "core/services/IGameSupportManager.h"
#include "core/services/IQuickWindow.h"
#include "core/services/IZRAlert.h"
#include "core/services/IZRPlatform.h"
#include "core/services/IZRScreen.h"
#include "core/services/Service.h"
#include "core/constants/ZRVersion.h"
#include "engine/Application.h"
#include "engine/MainThread.h"
#include "engine/Resources.h"
#include "engine/platform/SystemServices.h"
#include "engine/ui/UIPanel.h"
#include "game/player/GameSupportManager.h"
#include "game/catalogue/NetProxy.h"
#include "net/transport/NetAPI.h"
#include "net/transport/NetErrorNotication.h"
#include "net/transport/ZRWebSocketManager.h"
#include "platform/facade/ZRPlatform.h"
#include "tests/app/AppServicesReset.h"
#include "tests/support/CoreTempFolder.h"
#include "ui/alert/ZRAlert.h"
#include "ui/backkey/IQuitPromptPlatform.h"
#include "ui/depth/WindowManager.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/frame/WindowStyle.h"
#include "ui/frame/ZRFrame.h"
#include "ui/frame/ZRFrameManager.h"
#include "ui/screen/ZRScreen.h"
#include "tests/support/EmptyFacade.h"
#include <gtest/gtest.h>
#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

// Sorts network errors by whether they name a socket: a connection that was really tried goes to
// sockets, an error raised without one goes to states. The sign-in tests tell their two kinds of
// failure apart by this.
class ErrorWatch final : public ZR::MVC::Mediator {
public:
    ErrorWatch() : Mediator("AppServicesErrorWatch") { }
    std::vector<ZR::Net::ZRWebSocketErrors> states;
    std::vector<std::shared_ptr<ZR::Net::ZRWebSocket>> sockets;
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        return { { NetErrorNotication::NET_ERROR, [this](const ZR::MVC::NotificationPtr& n) {
                      auto e = std::dynamic_pointer_cast<NetErrorNotication>(n);
                      // Anything that is not a network error notification is ignored.
                      if (!e)
                          return;
                      if (e->socket)
                          sockets.push_back(e->socket);
                      else
                          states.push_back(e->state);
                  } } };
    }
};

// Installs the services once per test on an empty facade. Tests then build the scene objects, or
// tear them down and build them again, without a new install, which shows that the services look
// up the live objects on each call.
class AppServices : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Resources::Clear();
        engine::SystemServices::ResetForTests();
        testsupport::EmptyFacade();
        app.GetClock().SetFrameLength(0.02);
        InstallAppServices();
    }
    void TearDown() override
    {
        // Sockets are closed while the facade and the services still exist, before anything they
        // might report to is taken away.
        ZR::Net::ZRWebSocketManager::Instance().CloseAll();
        testsupport::EmptyFacade();
        apptest::UninstallAppServices();
        engine::Resources::Clear();
        NetAPI::Reset();
    }
    // What the main scene holds of the dialog frame, from the registered templates.
    void BuildMainScene()
    {
        // The proxies are registered and the window manager is created before the screen and the
        // frame are made from their templates; the templates themselves come from
        // InstallAppServices, so that has to have run.
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(std::make_shared<PrefabManager>());
        facade.RegisterProxy(std::make_shared<ZRFrameManager>());
        objects.push_back(engine::SceneObject::Create("WindowManager"));
        objects.back()->AddComponent<WindowManager>();
        auto screenObject = engine::SceneObject::Instantiate(*engine::Resources::LoadTemplate(std::string(FrameTemplates::SCREEN)));
        auto frameObject = engine::SceneObject::Instantiate(*engine::Resources::LoadTemplate(std::string(FrameTemplates::FRAME)));
        objects.push_back(screenObject);
        objects.push_back(frameObject);
        frame = frameObject->GetComponent<ZRFrame>();
        // The screen and the frame are separate templates, so the link between them is set by
        // hand, as are the two panels below.
        frame->screen = screenObject->GetComponent<ZRScreen>();
        // The name is compared as a std::string, since comparing the bare pointers would not
        // compare the text. The conditional then picks which of the two frame members is assigned.
        for (const char* name : { "top", "topright" }) {
            objects.push_back(engine::SceneObject::Create(name));
            (name == std::string("top") ? frame->top : frame->topright) = objects.back()->AddComponent<engine::UIPanel>();
        }
        app.Step();
    }
    // A soft restart as far as these services see it: the scene and the facade go, and a
    // fresh start builds them again.
    void Restart()
    {
        // Destroys the objects at once instead of just dropping the references, so nothing of the
        // old scene is left when the new one is built.
        for (auto& o : objects)
            engine::SceneObject::DestroyImmediate(o);
        objects.clear();
        testsupport::EmptyFacade();
        app.Step();
        // Also points frame at the new frame; a pointer taken from the old one before the restart
        // is stale.
        BuildMainScene();
    }
    void ShowAlert(const std::string& text)
    {
        // Goes through the service and not through the alert class, as callers elsewhere would;
        // the step after it lets the window open before the test looks for it.
        Service<IZRAlert>::Get()->Show(text, "title", 1, 2, "ok", {}, {}, "", ZRAlert::ALIGN_CENTER);
        app.Step();
    }

    CoreTempFolder folder;
    // Members are destroyed in reverse order, so the frame and the scene objects below are
    // released before the application, and the temporary folder goes last.
    engine::Application app { engine::Clock::Mode::Manual };
    std::vector<std::shared_ptr<engine::SceneObject>> objects;
    std::shared_ptr<ZRFrame> frame;
};

}

TEST_F(AppServices, TheTemplateLibraryResolvesTheFrameStylesAndPages)
{
    BuildMainScene();
    auto prefabs = PrefabManager::Instance();
    ASSERT_NE(prefabs->lib(), nullptr);
    // A style needs both halves: the library has to give the path, and a template has to be
    // registered under that path.
    for (auto style : { WindowStyle::NPC_WINDOW, WindowStyle::POP_BIG_WINDOW, WindowStyle::TAB_WINDOW }) {
        EXPECT_EQ(prefabs->GetStylePath(style), FrameTemplates::StylePath(style));
        EXPECT_NE(engine::Resources::LoadTemplate(prefabs->GetStylePath(style)), nullptr) << style;
    }
    EXPECT_EQ(prefabs->GetContentPath("alert"), FrameTemplates::ContentPath("alert"));
    // Installing again keeps one library, not a doubled one.
    const size_t styles = prefabs->lib()->styles.size();
    // The restart makes a new PrefabManager, so the count is taken from the library as the second
    // install left it.
    InstallAppServices();
    Restart();
    EXPECT_EQ(PrefabManager::Instance()->lib()->styles.size(), styles);
}

TEST_F(AppServices, ALibraryDataAssetComesFirstAndTheFrameEntriesFollow)
{
    // Drops what SetUp installed, so that the second install below reads the library again, this
    // time with the data folder as root.
    engine::Resources::Clear();
    const auto saved = engine::Resources::Root();
    engine::Resources::SetRoot(folder.data);
    // The stream is a temporary that is closed at the end of this statement, so the file is
    // complete on disk before the install reads it.
    std::ofstream(folder.data / (std::string(PrefabManager::LIB_PATH) + ".json"))
        << R"({"styles":[{"prefabId":"npcwindow","prefabPath":"Prefabs/UI/Window/npc_alt"}],)"
        << R"("buildings":[{"prefabId":"castle","prefabPath":"Prefabs/City/castle"}]})";
    InstallAppServices();
    // Restored before the scene is built: the library was read during the install, and the later
    // lookups do not need the folder.
    engine::Resources::SetRoot(saved);
    BuildMainScene();
    auto prefabs = PrefabManager::Instance();
    // Both the file and the frame's own entries have this style, and the one from the file wins.
    // POP_WINDOW below is not in the file, so it falls through to the frame's path.
    EXPECT_EQ(prefabs->GetStylePath(WindowStyle::NPC_WINDOW), "Prefabs/UI/Window/npc_alt");
    EXPECT_EQ(prefabs->GetBuildingPath("castle"), "Prefabs/City/castle");
    EXPECT_EQ(prefabs->GetStylePath(WindowStyle::POP_WINDOW), FrameTemplates::StylePath(WindowStyle::POP_WINDOW));
}

TEST_F(AppServices, AnAlertOpensInItsStyleBeforeAndAfterARestart)
{
    BuildMainScene();
    ShowAlert("first");
    auto window = frame->GetWindow("alert");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->styleId, WindowStyle::NPC_WINDOW);
    EXPECT_NE(std::dynamic_pointer_cast<ZRAlert>(window->getCurrentContent()), nullptr);

    Restart();
    // Asks the new frame, which must not have taken over the window of the old one.
    ASSERT_EQ(frame->GetWindow("alert"), nullptr);
    ShowAlert("second");
    ASSERT_NE(frame->GetWindow("alert"), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<ZRAlert>(frame->GetWindow("alert")->getCurrentContent()), nullptr);
}

TEST_F(AppServices, TheOtherServicesFollowTheLiveObjects)
{
    BuildMainScene();
    EXPECT_FALSE(Service<IZRScreen>::Get()->isShowFullIndicator());
    // Switches the mask on directly on the live screen, to show that the service reads the screen
    // and keeps no state of its own. After the restart a new screen starts with the mask off, and
    // the answer follows it.
    ZRScreen::Instance()->indicatorMask.Get()->SetActive(true);
    EXPECT_TRUE(Service<IZRScreen>::Get()->isShowFullIndicator());
    Restart();
    EXPECT_FALSE(Service<IZRScreen>::Get()->isShowFullIndicator());
    // No quick window in this scene: nothing to show, nothing breaks.
    Service<IQuickWindow>::Get()->Show("anything", {});

    EXPECT_EQ(Service<IZRPlatform>::Get(), ZRPlatform::Instance());
    EXPECT_FALSE(Service<IZRPlatform>::Get()->StoreRestartsGame());
    Service<IGameSupportManager>::Get()->ContactUs();
    EXPECT_EQ(engine::SystemServices::OpenedURLs(), (std::vector<std::string> { std::string(GameSupportManager::SUPPORT_URL) }));
}

TEST_F(AppServices, AppRatingOpensOnlyAStoreOrHttpsAddress)
{
    struct Case {
        const char* url;
        bool opened;
    };
    // Two schemes pass, https and market. Plain http, a file path and an empty address open
    // nothing, even though the address comes from the server settings.
    for (const Case& c : { Case { "https://store.example/app", true }, Case { "market://details?id=x", true }, Case { "http://plain.example/", false },
             Case { "", false }, Case { "file:///etc/passwd", false } }) {
        // Opened addresses add up, so the record is cleared for each case and the expected count
        // is either 0 or 1.
        engine::SystemServices::ResetForTests();
        NetAPI::UPGRADE_SERVER = c.url;
        GameSupportManager().ShowNativeAppRating();
        EXPECT_EQ(engine::SystemServices::OpenedURLs().size(), c.opened ? 1u : 0u) << c.url;
    }
}

namespace {
// Adds the line server addresses and the error watcher to the service fixture. The watcher is
// registered after the base SetUp, which empties the facade and would remove it.
class SignIn : public AppServices {
protected:
    void SetUp() override
    {
        AppServices::SetUp();
        NetAPI::URL_WS = "ws://";
        // Nothing listens there: the refused connection names the socket that tried.
        NetAPI::LINE_SERVER = "ws://127.0.0.1:9/websocket";
        // The two addresses differ in their port, so the address of the failed socket tells which
        // server was chosen.
        NetAPI::LINE_TEST_SERVER = "ws://127.0.0.1:7/websocket";
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(std::make_shared<NetProxy>());
        facade.RegisterMediator(errors);
    }
    void TearDown() override
    {
        // A test that stops early never reaches Attempts, so the sockets are closed here as well,
        // before the base class clears the rest.
        for (auto& socket : errors->sockets)
            socket->Close(true);
        AppServices::TearDown();
    }
    // The addresses of the sockets that tried to connect, once the first attempt has
    // failed (real loopback I/O, bounded by a deadline). Each socket stops retrying.
    std::vector<std::string> Attempts()
    {
        // The loop ends with the first failed socket or after ten seconds. On a timeout the result
        // is empty, so the caller's comparison fails instead of the test hanging.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (errors->sockets.empty() && std::chrono::steady_clock::now() < until) {
            // The queue and the clock are driven by hand here, as no main loop is running to
            // deliver the failure.
            engine::MainQueue().RunPending();
            app.Step();
        }
        std::vector<std::string> urls;
        // One address is returned for each failure heard, so a second attempt reported by then
        // makes the list longer than the single address the tests expect.
        for (auto& socket : errors->sockets) {
            socket->Close(true);
            urls.push_back(socket->Uri());
        }
        return urls;
    }
    // Mirrors the choice expected of the command: development builds use the test server, others
    // the normal one.
    static std::string LineServer() { return ZRVersion::IsDev() ? NetAPI::LINE_TEST_SERVER : NetAPI::LINE_SERVER; }
    std::shared_ptr<ErrorWatch> errors = std::make_shared<ErrorWatch>();
};
}

TEST_F(SignIn, StartUpRegistersThePlatformAndOpensTheLineServerOnce)
{
    ZRPlatform::Instance()->RegisterPlatform();
    auto before = ZRPlatform::Instance()->Platform();
    // Executed directly and not through the facade, with the start-up notification, which carries
    // no sign-in result.
    SDKCommand().Execute(std::make_shared<ZR::MVC::Notification>("startUpNotification"));

    EXPECT_NE(ZRPlatform::Instance()->Platform(), before);
    // With the command gone, a repeated success notification has nothing to run and cannot open a
    // second connection.
    EXPECT_FALSE(ZR::MVC::Facade::Instance().HasCommand(SDKCommand::SDK_LOGIN_SUCCESS));
    EXPECT_EQ(Attempts(), (std::vector<std::string> { LineServer() }));
    EXPECT_TRUE(errors->states.empty());
}

TEST_F(SignIn, AFailedSignInIsAFailedConnectionAndKeepsTheCommand)
{
    auto& facade = ZR::MVC::Facade::Instance();
    facade.RegisterCommand(SDKCommand::SDK_LOGIN_SUCCESS, [] { return std::make_shared<SDKCommand>(); });
    // Without a result the sign-in counts as failed too.
    facade.SendNotification(std::make_shared<SDKNotification>(false));
    // A plain notification under the same name has no success flag to read, and it ends in the
    // same error as an explicit false.
    facade.SendNotification(std::make_shared<ZR::MVC::Notification>(SDKCommand::SDK_LOGIN_SUCCESS));
    EXPECT_EQ(errors->states, (std::vector<ZR::Net::ZRWebSocketErrors> { ZR::Net::ZRWebSocketErrors::CONNECT_FAILED, ZR::Net::ZRWebSocketErrors::CONNECT_FAILED }));
    // The command has to survive both failures, because a later success can only be handled while
    // it is registered.
    ASSERT_TRUE(facade.HasCommand(SDKCommand::SDK_LOGIN_SUCCESS));
    app.Step();
    // The failures were raised without trying a connection, so no socket is named even after a
    // step.
    EXPECT_TRUE(errors->sockets.empty());

    // A later success still opens the line server.
    facade.SendNotification(std::make_shared<SDKNotification>(true));
    // Success removes the command, which failure did not; the line server is then tried just once.
    EXPECT_FALSE(facade.HasCommand(SDKCommand::SDK_LOGIN_SUCCESS));
    EXPECT_EQ(Attempts(), (std::vector<std::string> { LineServer() }));
}
