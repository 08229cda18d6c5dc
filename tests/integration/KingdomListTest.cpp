// The kingdom list end to end: the login chain against the devserver, started the way
// zrclient starts, seeds it from the 11006 reply, and entering a neighbouring kingdom
// opens a guest socket verified with the signed game-server arguments for that kingdom.
#include "app/startup/ClientStart.h"
#include "app/startup/DevLogin.h"
#include "content/GDSVersionController.h"
#include "content/I18n.h"
#include "content/WordFilterSystem.h"
#include "core/CoroutineSystem.h"
#include "core/Settings.h"
#include "core/ZRGameVO.h"
#include "core/mvc/Facade.h"
#include "core/services/Service.h"
#include "engine/Application.h"
#include "engine/MainThread.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/audio/AudioClip.h"
#include "net/catalogue/ILoginModels.h"
#include "net/catalogue/ServerProxy.h"
#include "net/catalogue/SigningKey.h"
#include "net/transport/NetAPI.h"
#include "net/transport/ZRWebSocketManager.h"
#include "tests/core/CoreTempFolder.h"
#include "tools/devserver/DevServer.h"
#include <boost/json.hpp>
#include <gtest/gtest.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace {

class KingdomListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ::unsetenv(std::string(SigningKey::ENVIRONMENT).c_str());
        SigningKey::Reset();
        Settings::InitDone = false;
        ASSERT_TRUE(server.Start()) << server.Error();
        NetAPI::Reset();
        ZRGameVO::kid = ZRGameVO::CurrentKid = 1;
        app.GetClock().SetFrameLength(0);
        // The built-in configuration (the signing key) comes along; static data does not.
        std::filesystem::create_directories(folder.root / "builtin" / "config");
        std::filesystem::copy_file(std::filesystem::path(ZR_ASSETS_DIR) / "config" / "client.json", folder.root / "builtin" / "config" / "client.json");
        engine::Resources::SetRoot(folder.root / "builtin");
        engine::Resources::Register<engine::AudioClip>("Audio/mx_loading", std::make_shared<engine::AudioClip>("mx_loading", 90));
        host = engine::SceneObject::Create("CoroutineSystem");
        host->AddComponent<CoroutineSystem>();
    }
    void TearDown() override
    {
        ZR::Net::ZRWebSocketManager::Instance().CloseAll();
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RemoveAllMediator();
        facade.RemoveAllCommand();
        facade.RemoveAllProxy();
        Service<ILoginModels>::Install(nullptr);
        DevLogin::AutoConfirm = nullptr;
        GDSVersionController::Clear();
        WordFilterSystem::Ins()->Clear();
        ZR::I18N::I18n::ResetForTests();
        NetAPI::Reset();
        SigningKey::Reset();
        Settings::InitDone = false;
        engine::Resources::SetRoot(ZR_ASSETS_DIR);
    }

    // What zrclient --env dev --line-server URL does at process start.
    void StartUp()
    {
        Options options;
        options.env = "dev";
        options.lineServer = server.WebSocketUrl();
        ASSERT_EQ(StartClient(options), "");
    }

    // Frames until done or ten seconds of real time for the sockets.
    bool Pump(const std::function<bool()>& done)
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > until)
                return false;
            engine::MainQueue().RunPending();
            app.Step();
        }
        return true;
    }

    // Bodies of the packets of cmd the server took in, in order.
    std::vector<boost::json::object> Bodies(int32_t cmd) const
    {
        std::vector<boost::json::object> out;
        for (const auto& r : server.ReceivedPackets())
            if (r.cmd == cmd)
                if (auto v = boost::json::parse(r.body); v.is_object())
                    out.push_back(v.as_object());
        return out;
    }

    CoreTempFolder folder;
    engine::Application app { engine::Clock::Mode::Manual };
    devserver::DevServer server { { ZR_DEVSERVER_WORLD, 0, false } };
    std::shared_ptr<engine::SceneObject> host;
};

TEST_F(KingdomListTest, LoginSeedsTheListAndAGuestKingdomIsVerified)
{
    StartUp();
    std::shared_ptr<ServerProxy> kingdoms;
    ASSERT_TRUE(Pump([&] {
        kingdoms = ServerProxy::Instance();
        return kingdoms && kingdoms->GetAllServers().size() == 3;
    })) << "the chain asked for the list after the player check";
    auto own = kingdoms->GetSelfServerVO();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->world_name, "Dev Kingdom");
    EXPECT_EQ(std::vector<int32_t>({ own->top, own->bottom, own->left, own->right }), std::vector<int32_t>({ 0, 3, 0, 2 }));
    EXPECT_EQ(own->maxX(), 1599);
    EXPECT_EQ(own->maxY(), 1599);
    EXPECT_EQ(own->Address(), NetAPI::GAME_SERVER) << "the fixture's kingdoms are all served here";
    EXPECT_TRUE(kingdoms->GetServerById(2)->HasKing());
    EXPECT_EQ(kingdoms->GetKingDomByWorldCoord(900, 100), 2);
    EXPECT_EQ(kingdoms->GetKingDomByWorldCoord(900, 900), 0);

    std::vector<int32_t> entered;
    kingdoms->EnterKingDom(2, [&](const ServerProxy::ServerPtr& s) { entered.push_back(s->world_id); });
    ASSERT_TRUE(Pump([&] { return !entered.empty(); })) << "the signed guest verification was accepted";
    EXPECT_EQ(entered, std::vector<int32_t> { 2 });
    auto verifications = Bodies(11000);
    ASSERT_EQ(verifications.size(), 2u);
    const auto* worldId = verifications.back().if_contains("world_id");
    ASSERT_NE(worldId, nullptr);
    EXPECT_EQ(boost::json::serialize(*worldId), "2");
    EXPECT_EQ(ZRGameVO::CurrentKid, 1) << "entering does not move the view";
    auto& sockets = ZR::Net::ZRWebSocketManager::Instance();
    EXPECT_NE(sockets.FindSocket(NetAPI::GAME_SERVER, true), nullptr);

    kingdoms->EnterKingDom(1, [&](const ServerProxy::ServerPtr& s) { entered.push_back(s->world_id); });
    EXPECT_EQ(entered, (std::vector<int32_t> { 2, 1 }));
    EXPECT_EQ(sockets.FindSocket(NetAPI::GAME_SERVER, true), nullptr);
    EXPECT_NE(sockets.FindSocket(NetAPI::GAME_SERVER, false), nullptr) << "the game-server socket stays";
}

}
