#include "tests/support/SourcePaths.h"
#include "tests/support/NetErrorFakes.h"
#include "core/mvc/SimpleCommand.h"
#include "engine/Component.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "net/transport/NetRTS.h"
#include "net/transport/SocketProxy.h"
#include "net/transport/ZRNet.h"
#include "net/transport/ZRWebSocket.h"
#include "tools/devserver/DevServer.h"
#include <chrono>
#include <thread>

namespace neterror {
namespace {

using ZR::MVC::Facade;

struct Hooked final : ZR::MVC::Mediator {
    explicit Hooked(std::function<void()> onRemove) : Mediator("OldMediator"), onRemove(std::move(onRemove)) { }
    void OnRemove() override { onRemove(); }
    std::function<void()> onRemove;
};
struct HookedProxy final : ZR::MVC::Proxy {
    HookedProxy(std::string_view name, std::function<void()> onRemove) : Proxy(name), onRemove(std::move(onRemove)) { }
    void OnRemove() override { onRemove(); }
    std::function<void()> onRemove;
};

// The start-up object of the "Loading" scene: registers a fresh model when it wakes.
struct StartUp final : engine::Component {
    void Awake() override { Facade::Instance().RegisterProxy(std::make_shared<ZR::MVC::Proxy>("FreshProxy")); }
};

class RestartTest : public NetErrorTest {
protected:
    void SetUp() override
    {
        NetErrorTest::SetUp();
        engine::SceneManager::Register("Loading", [](engine::Scene&) { engine::SceneObject::Create("StartUp")->AddComponent<StartUp>(); });
        auto& f = Facade::Instance();
        f.RegisterCommand("oldCommand", [] { return std::make_shared<ZR::MVC::SimpleCommand>(); });
        f.RegisterMediator(std::make_shared<Hooked>([this] {
            fakes.Log(std::string("mediator.removed(proxy=") + (Facade::Instance().HasProxy("OldProxy") ? "1" : "0")
                + ",command=" + (Facade::Instance().HasCommand("oldCommand") ? "1" : "0") + ")");
        }));
        f.RegisterProxy(std::make_shared<HookedProxy>("OldProxy", [this] {
            fakes.Log(std::string("proxy.removed(mediator=") + (Facade::Instance().HasMediator("OldMediator") ? "1" : "0")
                + ",command=" + (Facade::Instance().HasCommand("oldCommand") ? "1" : "0") + ")");
        }));
        // A registered socket, never opened.
        ZR::Net::ZRWebSocketManager::Instance().InsertSocket(ZR::Net::ZRWebSocket::Create("ws://127.0.0.1:9/websocket", false));
        Settings::InitDone = true;
        fakes.journal.clear();
    }
};

TEST_F(RestartTest, TheSoftRestartEmptiesEverythingInOrderAndTheNextFrameStartsAgain)
{
    NetRTS::RestartGame();

    EXPECT_EQ(fakes.journal,
        (Journal { "platform.storeRestarts?", "platform.closeFloatView", "platform.setEnterSence(0)", "platform.restart", "platform.clearIap",
            "sound.stopAll", "gds.clear", "filter.clear", "mediator.removed(proxy=1,command=1)", "proxy.removed(mediator=0,command=0)" }));
    EXPECT_FALSE(Settings::InitDone);
    EXPECT_FALSE(ZR::Net::ZRNet::Instance().SocketActive());
    auto& f = Facade::Instance();
    EXPECT_FALSE(f.HasMediator("OldMediator"));
    EXPECT_FALSE(f.HasCommand(NetErrorNotication::NET_ERROR));
    EXPECT_FALSE(f.HasProxy(IZRFrameManager::NAME));
    // The start-up scene comes after this frame, into the empty facade.
    EXPECT_FALSE(f.HasProxy("FreshProxy"));
    app.Step();
    EXPECT_TRUE(f.HasProxy("FreshProxy"));
    EXPECT_EQ(app.Scenes().ActiveScene().Name(), "Loading");
}

TEST_F(RestartTest, AStoreThatRestartsTheGameItselfLeavesEverythingAlone)
{
    fakes.storeRestarts = true;
    NetRTS::RestartGame();
    app.Step();
    EXPECT_EQ(fakes.journal, (Journal { "platform.storeRestarts?" }));
    EXPECT_TRUE(Settings::InitDone);
    EXPECT_TRUE(Facade::Instance().HasMediator("OldMediator"));
    EXPECT_FALSE(Facade::Instance().HasProxy("FreshProxy"));
}

TEST_F(RestartTest, ChoosingRestartOnTheReconnectAlertRestarts)
{
    Send(std::make_shared<NetErrorNotication>(nullptr, ZR::Net::ZRWebSocketErrors::RECONNECT_FAILED));
    ASSERT_EQ(fakes.alerts.size(), 1u);
    fakes.alerts[0].cancel();
    EXPECT_FALSE(Facade::Instance().HasMediator("OldMediator"));
    app.Step();
    EXPECT_TRUE(Facade::Instance().HasProxy("FreshProxy"));
}

class SocketSignalTest : public NetErrorTest {
protected:
    void SetUp() override
    {
        NetErrorTest::SetUp();
        Facade::Instance().RegisterProxy(std::make_shared<SocketProxy>());
        app.GetClock().SetFrameLength(1);
    }
    // One game tick a second.
    void Tick()
    {
        app.Step();
        SocketProxy::Instance()->CheckNetSignal();
    }
    size_t Reports() const
    {
        return static_cast<size_t>(std::count_if(fakes.netErrors.begin(), fakes.netErrors.end(),
            [](const auto& e) { return e->state == ZR::Net::ZRWebSocketErrors::RECONNECT_FAILED && !e->socket; }));
    }
};

TEST_F(SocketSignalTest, AMissingSocketIsReportedAtMostEveryFiveSeconds)
{
    // Ticks at engine times 0, 1, ... 12.
    std::vector<float> reportedAt;
    while (engine::Time::TimeSinceStart() < 12.5f) {
        const size_t before = Reports();
        Tick();
        if (Reports() > before)
            reportedAt.push_back(engine::Time::TimeSinceStart());
    }
    EXPECT_EQ(reportedAt, (std::vector<float> { 6, 12 }));
    EXPECT_EQ(std::count_if(warnings.begin(), warnings.end(), [](const std::string& w) { return w.rfind("CheckNetSignal: Socket Empty !!!!", 0) == 0; }), 2);
}

TEST_F(SocketSignalTest, TheNetworkIndicatorFollowsTheNetwork)
{
    devserver::DevServer server { { ZR_DEVSERVER_WORLD, 0, false } };
    ASSERT_TRUE(server.Start()) << server.Error();

    // No network, indicator hidden: shown with the network picture.
    engine::SystemServices::SetReachability(engine::NetworkReachability::NotReachable);
    Tick();
    // Still none, already showing: nothing more.
    fakes.fullIndicatorShowing = true;
    Tick();
    // Back, but no socket open yet: it stays.
    engine::SystemServices::SetReachability(engine::NetworkReachability::ViaLocalArea);
    Tick();
    auto screenLines = [&] {
        Journal out;
        for (const auto& l : fakes.journal)
            if (l.rfind("screen.", 0) == 0)
                out.push_back(l);
        return out;
    };
    EXPECT_EQ(screenLines(), (Journal { "screen.show(0,1)" }));

    bool opened = false;
    ZR::Net::ZRNet::Instance().Open<std::map<std::string, std::string>>(server.WebSocketUrl(), [&](const auto&) { opened = true; });
    app.GetClock().SetFrameLength(0);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!opened && std::chrono::steady_clock::now() < deadline) {
        app.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(opened);
    SocketProxy::Instance()->CheckNetSignal();
    EXPECT_EQ(screenLines(), (Journal { "screen.show(0,1)", "screen.hide(0)" }));
    CloseSockets();
}

}
}
