// What a development build adds for its developers, seen absent where only a release build
// shows it: the loading screen's login panel and the test device stored beside the account.
#include "app/startup/ClientStart.h"
#include "core/constants/ZRVersion.h"
#include "core/services/IGDSVersionController.h"
#include "core/services/IGameConfigGDS.h"
#include "core/services/II18n.h"
#include "core/services/ILanguageManager.h"
#include "core/services/IResourceManager.h"
#include "core/services/IWordFilterSystem.h"
#include "core/services/Service.h"
#include "game/player/AccountProxy.h"
#include "net/transport/NetAPI.h"
#include "net/transport/ZRWebSocketManager.h"
#include "platform/native/UDIDManager.h"
#include "tests/app/AppServicesReset.h"
#include "tests/app/LoadingSceneFixture.h"
#include "tests/support/EmptyFacade.h"
#include <string>

// Stops the compilation of a development build, where the checks for an absent panel would not
// hold.
static_assert(!ZRVersion::IsDev(), "these tests hold what a release build leaves out");

namespace {

class ReleaseBuild : public apptest::LoadingSceneFixture {
protected:
    void TearDown() override
    {
        // The start-up opens a connection, so the sockets are closed first, while the scene and
        // the services they may report to still exist. The services are uninstalled only after the
        // base fixture has taken the scene down.
        ZR::Net::ZRWebSocketManager::Instance().CloseAll();
        LoadingSceneFixture::TearDown();
        NetAPI::Reset();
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

TEST_F(ReleaseBuild, TheLoadingScreenHasNoLoginPanelAndTheStartGoesOnWithoutOne)
{
    // What a development build's panel would have filled in and confirmed.
    Settings::SetTestMobileId("dev-newcomer");
    // Stored as if a server set had been picked earlier. The last check reads the value back to
    // show that the start leaves it alone.
    engine::PlayerPrefs::SetString("port", "dev");
    Options options;
    options.lineServer = NOBODY;
    ASSERT_EQ(StartClient(options), "");
    app.StepFrames(2);
    // Fatal, as the checks below look into the loading screen and mean nothing if it never came
    // up.
    ASSERT_NE(StartUp::instance, nullptr);
    // The scene dump is printed only on failure, to show which panel was there.
    EXPECT_FALSE(Login()) << engine::DumpScenes(app.Scenes());
    EXPECT_FALSE(DevLogin::AutoConfirm);
    ASSERT_TRUE(Bar());
    EXPECT_TRUE(Bar()->Object()->ActiveSelf()) << "the progress bar, not a panel";
    // The proxy comes from the start-up command, so its presence shows that the start did not stop
    // to wait for a login to be confirmed.
    EXPECT_TRUE(ZR::MVC::Facade::Instance().HasProxy("NetProxy")) << "the start-up command ran unconfirmed";
    EXPECT_EQ(NetAPI::LINE_SERVER, NOBODY);
    EXPECT_EQ(engine::PlayerPrefs::GetString("port"), "dev") << "no server set was chosen";
}

TEST_F(ReleaseBuild, TheLoginNamesTheDeviceAndNeverAStoredTestDevice)
{
    const std::string device = UDIDManager::UDID();
    ASSERT_FALSE(device.empty());
    // Runs with no test device and with one stored; the same answer in both shows that the setting
    // is not read at all, not merely that it was empty.
    for (const char* stored : { "", "dev-newcomer" }) {
        SCOPED_TRACE(stored);
        Settings::SetTestMobileId(stored);
        EXPECT_EQ(AccountProxy::MobileID(), device);
        // The three argument sets are checked one by one because each names the device for itself,
        // the last under the key device_id instead of mobile_id. A missing key makes at() throw,
        // which fails the test.
        EXPECT_EQ(std::string(AccountProxy::LineSvrArgs().at("mobile_id").as_string()), device);
        EXPECT_EQ(std::string(AccountProxy::GameSvrArgs(1).at("mobile_id").as_string()), device);
        EXPECT_EQ(std::string(AccountProxy::StartGameArgs().at("device_id").as_string()), device);
    }
}

}
