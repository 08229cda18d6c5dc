#pragma once
#include "core/time/Settings.h"
#include "core/mvc/Facade.h"
#include "core/mvc/Mediator.h"
#include "core/mvc/Proxy.h"
#include "core/services/IAccountProxy.h"
#include "core/services/IGDSVersionController.h"
#include "core/services/IGameSupportManager.h"
#include "core/services/II18n.h"
#include "core/services/IItemProxy.h"
#include "core/services/INetPlayerProxy.h"
#include "core/services/IQuickWindow.h"
#include "core/services/ISoundManager.h"
#include "core/services/IWordFilterSystem.h"
#include "core/services/IZRAlert.h"
#include "core/services/IZRFrameManager.h"
#include "core/services/IZRPlatform.h"
#include "core/services/IZRScreen.h"
#include "core/services/Service.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/platform/SystemServices.h"
#include "net/transport/NetErrorNotication.h"
#include "net/transport/ScreenIndicatorNotification.h"
#include "net/transport/ZRWebSocketManager.h"
#include "tests/support/EmptyFacade.h"
#include <gtest/gtest.h>
#include <chrono>
#include <thread>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

// Stand-ins for the subsystems above the server connection: each writes what it was
// asked into one journal, so a test reads the order of everything that happened.
namespace neterror {

using Journal = std::vector<std::string>;

// The arguments of one modal alert. A test calls confirm or cancel itself to play the player's
// choice, after checking that the callback is set.
struct Alert {
    std::string content, title;
    int32_t level { 0 }, flag { 0 };
    std::string confirmLabel;
    std::function<void()> confirm, cancel;
    std::string cancelLabel;
    int32_t alignment { 0 };
};

struct Fakes {
    Journal journal;
    std::set<std::string> translations; // keys the translation table holds
    std::vector<Alert> alerts;          // modal alerts, in order
    // Alerts sent to the loading screen by notification, kept apart from the modal ones.
    std::vector<AlertInfo> loadingAlerts;
    bool storeRestarts { false };
    bool fullIndicatorShowing { false };
    int32_t gold { 0 };
    std::vector<std::shared_ptr<NetErrorNotication>> netErrors;

    void Log(std::string line) { journal.push_back(std::move(line)); }
};

// Shows which callbacks were given: "cx" for both, "c-" for confirm alone, "--" for neither.
inline std::string Flags(const std::function<void()>& confirm, const std::function<void()>& cancel)
{
    return std::string(confirm ? "c" : "-") + (cancel ? "x" : "-");
}

struct I18n final : II18n {
    explicit I18n(Fakes& f) : f(f) { }
    std::string T(std::string_view key, const std::map<std::string, std::string>& pair) override
    {
        // Spells out key and arguments instead of translating: key "cost" with n=5 gives
        // "[cost{n=5}]". The map is ordered by key, so the text does not depend on the order in
        // which arguments were added.
        std::string text = "[" + std::string(key);
        for (const auto& [k, v] : pair)
            text += "{" + k + "=" + v + "}";
        return text + "]";
    }
    // Looks only at the keys the test put in translations; T answers for a key whether or not it
    // is there.
    bool Contain(std::string_view key) override { return f.translations.count(std::string(key)) != 0; }
    Fakes& f;
};

struct ZRAlert final : IZRAlert {
    explicit ZRAlert(Fakes& f) : f(f) { }
    void Show(const std::string& content, const std::string& title, int32_t level, int32_t flag, const std::string& confirmLabel,
        std::function<void()> confirmCallback, std::function<void()> cancelCallback, const std::string& cancelLabel, int32_t alignment) override
    {
        // Written before the callbacks are moved into the list below, since Flags has to see them
        // while they are still set. Empty labels leave nothing between the bars, so the positions
        // stay fixed.
        f.Log("alert(" + content + "|" + title + "|" + std::to_string(level) + "|" + std::to_string(flag) + "|" + confirmLabel + "|" + cancelLabel + "|"
            + Flags(confirmCallback, cancelCallback) + "|" + std::to_string(alignment) + ")");
        f.alerts.push_back({ content, title, level, flag, confirmLabel, std::move(confirmCallback), std::move(cancelCallback), cancelLabel, alignment });
    }
    Fakes& f;
};

// One object stands in for five services, so it is installed five times in SetUp and its calls
// land in the same journal.
struct Simple final : IQuickWindow, IGameSupportManager, IZRPlatform, ISoundManager, IZRScreen {
    explicit Simple(Fakes& f) : f(f) { }
    void Show(const std::string& contentId, std::any data) override
    {
        // The pointer form of any_cast gives null instead of throwing, so data that is empty or
        // not a std::string is written as "?".
        const auto* text = std::any_cast<std::string>(&data);
        f.Log("quick(" + contentId + "|" + (text ? *text : "?") + ")");
    }
    void ContactUs() override { f.Log("contact"); }
    bool StoreRestartsGame() override
    {
        // The question itself is journaled, so a test can tell whether and when the platform was
        // asked.
        f.Log("platform.storeRestarts?");
        return f.storeRestarts;
    }
    void closeFloatView() override { f.Log("platform.closeFloatView"); }
    void setEnterSence(bool entered) override { f.Log(std::string("platform.setEnterSence(") + (entered ? "1" : "0") + ")"); }
    void RestartGameHandler() override { f.Log("platform.restart"); }
    void ClearPendingIapDic() override { f.Log("platform.clearIap"); }
    void StopAllSound() override { f.Log("sound.stopAll"); }
    // Answers without a journal line, so reading this state does not disturb an expected order.
    bool isShowFullIndicator() const override { return f.fullIndicatorShowing; }
    Fakes& f;
};

// Records that the version data would be cleared; nothing is really cleared.
struct Versions final : IGDSVersionController {
    explicit Versions(Fakes& f) : f(f) { }
    void Clear() override { f.Log("gds.clear"); }
    Fakes& f;
};
struct Filter final : IWordFilterSystem {
    explicit Filter(Fakes& f) : f(f) { }
    void Clear() override { f.Log("filter.clear"); }
    Fakes& f;
};

// Registered as a proxy under the interface's own name, which is how code that knows only the
// interface can find it in the facade.
struct Frames final : ZR::MVC::Proxy, IZRFrameManager {
    explicit Frames(Fakes& f) : Proxy(IZRFrameManager::NAME), f(f) { }
    void Hide(const std::string& windowId) override { f.Log("hide(" + windowId + ")"); }
    Fakes& f;
};
struct Account final : ZR::MVC::Proxy, IAccountProxy {
    explicit Account(Fakes& f) : Proxy(IAccountProxy::NAME), f(f) { }
    void ForgetAccount() override { f.Log("account.reset"); }
    Fakes& f;
};
struct Items final : ZR::MVC::Proxy, IItemProxy {
    explicit Items(Fakes& f) : Proxy(IItemProxy::NAME), f(f) { }
    // A fixed text that can be recognized when it turns up as window data: Simple::Show would
    // write it as "quick(id|items420)" for a window named id.
    std::any getSecondBuildingJobItemData() override { return std::string("items420"); }
    Fakes& f;
};
struct Player final : ZR::MVC::Proxy, INetPlayerProxy {
    explicit Player(Fakes& f) : Proxy(INetPlayerProxy::NAME), f(f) { }
    bool HasEnoughGold(int32_t needGold, bool openPayment) override
    {
        // Asking for 100 is written as "gold?(100)", or "gold?(100,open)" when the payment window
        // may open. With gold at 100 the answer is true, at 99 false.
        f.Log("gold?(" + std::to_string(needGold) + (openPayment ? ",open)" : ")"));
        return f.gold >= needGold;
    }
    void ShowSilence() override { f.Log("player.silence"); }
    Fakes& f;
};

// What the loading screen and the screen layer would receive.
struct Screens final : ZR::MVC::Mediator {
    explicit Screens(Fakes& f) : Mediator("NetErrorTestScreens"), f(f) { }
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        using ZR::MVC::NotificationPtr;
        return {
            { NetErrorNotication::START_UP_NET_ERROR,
                [this](const NotificationPtr& n) {
                    // A notification of another type, or one without alert data, is written as
                    // "loading(?)" and adds nothing to loadingAlerts.
                    auto e = std::dynamic_pointer_cast<NetErrorNotication>(n);
                    if (!e || !e->info) {
                        f.Log("loading(?)");
                        return;
                    }
                    const AlertInfo& i = *e->info;
                    f.Log("loading(" + i.title + "|" + i.desc + "|" + std::to_string(i.flag) + "|" + i.confirmLabel + "|" + i.cancelLabel + "|"
                        + Flags(i.confirmCallBack, i.cancelCallback) + "|" + std::to_string(e->level) + ")");
                    // Keeps a copy with its callbacks, so a test can press the loading screen's
                    // buttons later.
                    f.loadingAlerts.push_back(i);
                } },
            { NetErrorNotication::HIDE_START_UP_NET_ERROR, [this](const NotificationPtr&) { f.Log("loading.hide"); } },
            { NetErrorNotication::NET_ERROR,
                [this](const NotificationPtr& n) {
                    // Kept as an object without a journal line; the shared pointer keeps it alive
                    // for the test to inspect.
                    if (auto e = std::dynamic_pointer_cast<NetErrorNotication>(n))
                        f.netErrors.push_back(e);
                } },
            { ScreenIndicatorNotification::SHOW_SCREEN_INDICATOR, [this](const NotificationPtr& n) { Screen(n, "show"); } },
            { ScreenIndicatorNotification::HIDE_SCREEN_INDICATOR, [this](const NotificationPtr& n) { Screen(n, "hide"); } },
            { ScreenIndicatorNotification::RESTART_SCREEN_INDICATOR, [this](const NotificationPtr& n) { Screen(n, "restart"); } },
        };
    }
    // Turns the three indicator notifications into journal lines, each with the fields that matter
    // to it: the count for a restart, both flags for a show, one flag for a hide.
    void Screen(const ZR::MVC::NotificationPtr& n, const std::string& what)
    {
        auto s = std::dynamic_pointer_cast<ScreenIndicatorNotification>(n);
        // A notification of another type leaves no trace in the journal.
        if (!s)
            return;
        if (what == "restart")
            f.Log("screen.restart(" + std::to_string(s->cur_count) + ")");
        else if (what == "show")
            f.Log("screen.show(" + std::to_string(s->isCount) + "," + std::to_string(s->isNet) + ")");
        else
            f.Log("screen.hide(" + std::to_string(s->isCount) + ")");
    }
    Fakes& f;
};

// A manual-clock application, an empty facade, every stand-in installed and registered.
class NetErrorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Clears what an earlier test may have left in the shared facade before anything new is
        // registered.
        ClearFacade();
        Settings::InitDone = false;
        engine::SystemServices::ResetForTests();
        auto simple = std::make_shared<Simple>(fakes);
        Service<II18n>::Install(std::make_shared<I18n>(fakes));
        Service<IZRAlert>::Install(std::make_shared<ZRAlert>(fakes));
        Service<IQuickWindow>::Install(simple);
        Service<IGameSupportManager>::Install(simple);
        Service<IZRPlatform>::Install(simple);
        Service<ISoundManager>::Install(simple);
        Service<IZRScreen>::Install(simple);
        Service<IGDSVersionController>::Install(std::make_shared<Versions>(fakes));
        Service<IWordFilterSystem>::Install(std::make_shared<Filter>(fakes));
        // Comes after the services, so they are already in place when the registration hooks and
        // the network command run.
        RegisterModels();
        // Added last, so warnings logged during the setup above are not collected. Other log types
        // are ignored.
        m_log = engine::Log::OnMessage([this](const std::string& m, const std::string&, engine::LogType t) {
            if (t == engine::LogType::Warning)
                warnings.push_back(m);
        });
    }
    void TearDown() override
    {
        // The listener holds this fixture's address and has to go before the fixture does;
        // warnings logged during the rest of the teardown are not collected.
        engine::Log::Remove(m_log);
        CloseSockets();
        ClearFacade();
        Settings::InitDone = false;
        Service<II18n>::Install(nullptr);
        Service<IZRAlert>::Install(nullptr);
        Service<IQuickWindow>::Install(nullptr);
        Service<IGameSupportManager>::Install(nullptr);
        Service<IZRPlatform>::Install(nullptr);
        Service<ISoundManager>::Install(nullptr);
        Service<IZRScreen>::Install(nullptr);
        Service<IGDSVersionController>::Install(nullptr);
        Service<IWordFilterSystem>::Install(nullptr);
        engine::SystemServices::ResetForTests();
    }

    // The models and views a running game has, and the network command's registrations.
    void RegisterModels();
    static void ClearFacade()
    {
        testsupport::EmptyFacade();
    }
    // Closes every socket and lets the connections wind down for a moment of real time.
    void CloseSockets()
    {
        ZR::Net::ZRWebSocketManager::Instance().CloseAll();
        // The frames below then leave game time where it is, so timers on the game clock do not
        // come due while the sockets wind down.
        app.GetClock().SetFrameLength(0);
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(50);
        // Steps frames for about 50 ms whether or not anything is left to do. The short sleep
        // gives the socket threads time to deliver their last events.
        while (std::chrono::steady_clock::now() < until) {
            app.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    static void Send(const std::shared_ptr<ZR::MVC::INotification>& n) { ZR::MVC::Facade::Instance().SendNotification(n); }

    engine::Application app { engine::Clock::Mode::Manual };
    Fakes fakes;
    std::vector<std::string> warnings;

private:
    engine::Log::Id m_log {};
};

}
