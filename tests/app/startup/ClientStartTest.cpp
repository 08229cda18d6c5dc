/*
 * Drives StartClient with different options and checks what it leaves in process-wide state:
 * StartUp::instance, the scene list, PlayerPrefs and the NetAPI fields. A non-empty return string
 * means the options were refused, an empty one that the loading screen is up two stepped frames
 * later. Because that state outlives a call, the accepted cases clean up after each pass, and the
 * fixture's TearDown does the rest.
 */
#include "app/startup/ClientStart.h"
#include "core/services/IGDSVersionController.h"
#include "core/services/IGameConfigGDS.h"
#include "core/services/II18n.h"
#include "core/services/ILanguageManager.h"
#include "core/services/IResourceManager.h"
#include "core/services/IWordFilterSystem.h"
#include "core/services/Service.h"
#include "net/transport/NetAPI.h"
#include "net/transport/ZRWebSocketManager.h"
#include "tests/app/AppServicesReset.h"
#include "tests/app/LoadingSceneFixture.h"
#include "tests/support/EmptyFacade.h"

using apptest::LoadingSceneFixture;

namespace {

class ClientStart : public LoadingSceneFixture {
protected:
    void TearDown() override
    {
        ZR::Net::ZRWebSocketManager::Instance().CloseAll();
        LoadingSceneFixture::TearDown();
        NetAPI::Reset();
        // The process-wide services the start installed; later tests expect none.
        Service<II18n>::Install(nullptr);
        Service<IWordFilterSystem>::Install(nullptr);
        Service<IGDSVersionController>::Install(nullptr);
        Service<ILanguageManager>::Install(nullptr);
        Service<IGameConfigGDS>::Install(nullptr);
        Service<IResourceManager>::Install(nullptr);
        apptest::UninstallAppServices();
    }
    // Nothing listens there: the sign-in's connection fails on loopback.
    static constexpr const char* NOBODY = "ws://127.0.0.1:1/websocket";
};

TEST_F(ClientStart, OptionsItCannotUseStartNothing)
{
    struct Case {
        const char* env;
        const char* lineServer;
    };
    // Either field alone is enough for a refusal. The name is case-sensitive: "Dev" is refused
    // while "dev" is accepted in the next test. The server fails with an http scheme, with no
    // scheme, or with a single slash as in "wss:/x", and a good env beside it does not help.
    const Case cases[] = { { "qa", "" }, { "Dev", "" }, { "", "http://127.0.0.1:1/" }, { "", "127.0.0.1:1" }, { "dev", "wss:/x" } };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.env << " " << c.lineServer);
        Options options;
        options.env = c.env;
        options.lineServer = c.lineServer;
        EXPECT_NE(StartClient(options), "");
        // The same two frames after which accepted options show the loading screen, so a scene
        // load requested by mistake would be seen here.
        app.StepFrames(2);
        EXPECT_EQ(StartUp::instance, nullptr);
        EXPECT_EQ(app.Scenes().GetScene(std::string(LOADING_SCENE_NAME)), nullptr);
    }
}

TEST_F(ClientStart, TheHeadlessPanelTakesTheServerSetThenTheLineServerOverridesIt)
{
    struct Case {
        const char* env;
        const char* chosen;
        const char* linePort;
    };
    // An empty env ends at the dev set: the third row expects the same name and port 7800 as the
    // second.
    const Case cases[] = { { "stage", "stage", "8800" }, { "dev", "dev", "7800" }, { "", "dev", "7800" } };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("--env ") + c.env);
        Options options;
        options.env = c.env;
        options.lineServer = NOBODY;
        ASSERT_EQ(StartClient(options), "");
        app.StepFrames(2);
        ASSERT_NE(StartUp::instance, nullptr);
        EXPECT_FALSE(Login()->Object()->ActiveSelf()) << "confirmed";
        EXPECT_EQ(engine::PlayerPrefs::GetString("port"), c.chosen);
        // The port shows that the set was applied, since the line server option replaces only the
        // two server addresses checked below.
        EXPECT_EQ(NetAPI::LINE_PORT, c.linePort) << "the set was selected";
        EXPECT_EQ(NetAPI::LINE_SERVER, NOBODY) << "and the given line server won";
        EXPECT_EQ(NetAPI::LINE_TEST_SERVER, NOBODY);
        EXPECT_EQ(NetAPI::URL_WS, "ws://");
        EXPECT_TRUE(ZR::MVC::Facade::Instance().HasProxy("NetProxy")) << "the start-up command ran";
        ZR::Net::ZRWebSocketManager::Instance().CloseAll();
        testsupport::EmptyFacade();
        // The confirm stored its choice under this key; removing it keeps "stage" from the first
        // pass out of the second.
        engine::PlayerPrefs::DeleteKey("port");
    }
}

}
