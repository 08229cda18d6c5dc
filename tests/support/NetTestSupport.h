#pragma once
#include "tests/support/SourcePaths.h"
#include "core/mvc/Facade.h"
#include "core/mvc/Mediator.h"
#include "core/mvc/ZRSystemNotification.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/MainThread.h"
#include "net/transport/NetErrorNotication.h"
#include "net/transport/ZRWebSocketManager.h"
#include "tests/support/LogCapture.h"
#include "tools/devserver/DevServer.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace nettest {

using ZR::Net::ZRWebSocketErrors;

using ::LogCapture;

// Every "netErrorNotification" and "SYSTEM_ERROR_MSG" sent through the facade.
class NotificationCapture final : public ZR::MVC::Mediator {
public:
    static constexpr std::string_view NAME = "NetTestCapture";
    NotificationCapture() : Mediator(NAME) { }

    std::vector<std::shared_ptr<NetErrorNotication>> netErrors;
    std::vector<std::string> systemErrors;
    // Runs for each network error as it arrives (a stand-in for the network-error command).
    std::function<void(const NetErrorNotication&)> onNetError;

    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        return {
            { NetErrorNotication::NET_ERROR,
                [this](const ZR::MVC::NotificationPtr& n) {
                    auto e = std::dynamic_pointer_cast<NetErrorNotication>(n);
                    if (!e)
                        return;
                    netErrors.push_back(e);
                    if (onNetError)
                        onNetError(*e);
                } },
            { ZRSystemNotification::SYSTEM_ERROR_MSG,
                [this](const ZR::MVC::NotificationPtr& n) {
                    if (auto e = std::dynamic_pointer_cast<ZRSystemNotification>(n))
                        systemErrors.push_back(e->err);
                } },
        };
    }

    std::vector<ZRWebSocketErrors> States() const
    {
        std::vector<ZRWebSocketErrors> out;
        for (auto& e : netErrors)
            out.push_back(e->state);
        return out;
    }
};

// A manual-clock application, a devserver on a free loopback port, and the captures.
class NetFixture : public ::testing::Test {
protected:
    engine::Application app { engine::Clock::Mode::Manual };
    devserver::DevServer server { { ZR_DEVSERVER_WORLD, 0, false } };
    std::shared_ptr<NotificationCapture> capture = std::make_shared<NotificationCapture>();
    LogCapture log;

    void SetUp() override
    {
        ASSERT_TRUE(server.Start()) << server.Error();
        app.GetClock().SetFrameLength(0);
        ZR::MVC::Facade::Instance().RegisterMediator(capture);
    }

    void TearDown() override
    {
        ZR::Net::ZRWebSocketManager::Instance().CloseAll();
        Pump([] { return false; }, 0.05);
        ZR::MVC::Facade::Instance().RemoveMediator(NAME());
    }

    static std::string_view NAME() { return NotificationCapture::NAME; }
    std::string Url() const { return server.WebSocketUrl(); }

    // Runs frames without moving the clock until done() or the real-time deadline; the
    // socket I/O needs real time, the client's logic never sees it.
    bool Pump(const std::function<bool()>& done, double seconds = 5)
    {
        const double keep = app.GetClock().FrameLength();
        app.GetClock().SetFrameLength(0);
        auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        bool ok = false;
        while (true) {
            app.Step();
            if (done()) {
                ok = true;
                break;
            }
            if (std::chrono::steady_clock::now() > deadline)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        app.GetClock().SetFrameLength(keep);
        return ok;
    }

    // Moves the manual clock on by whole frames of the given length.
    void Advance(double seconds, double frame = 0.5)
    {
        app.GetClock().SetFrameLength(frame);
        app.StepFor(seconds);
        app.GetClock().SetFrameLength(0);
    }

    // Waits until the server has received n packets of cmd.
    bool ServerGot(int32_t cmd, size_t n)
    {
        return Pump([&] {
            auto got = server.ReceivedPackets();
            return static_cast<size_t>(std::count_if(got.begin(), got.end(), [&](const devserver::Received& r) { return r.cmd == cmd; })) >= n;
        });
    }
};

}
