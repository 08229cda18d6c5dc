#pragma once
// One feature driven through the composed client, as a user goes through it: logged in
// against a devserver of its own, each step waiting for what it needs (the reply to a
// request by its code as the devserver took it in, or the view's state), with a bound in
// frames only as the failure limit. Every journey ends with the log's error lines and the
// texts shown untranslated, also when a step stopped it.
#include "tests/integration/ComposedClient.h"
#include "tests/integration/Reach.h"
#include "content/resources/PrefabManager.h"
#include "core/records/ZRGameVO.h"
#include "engine/Log.h"
#include "engine/MainThread.h"
#include "engine/SceneDump.h"
#include "engine/input/Physics.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "game/hud/Chrome.h"
#include "game/hud/ZRSwitch.h"
#include "game/mainscene/MainGame.h"
#include "game/map/Map.h"
#include "game/quest/TutorialSpeechBoxQuickWindow.h"
#include "net/transport/ZRWebSocketManager.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRFrame.h"
#include "ui/frame/ZRFrameManager.h"
#include "ui/frame/ZRWindow.h"
#include "ui/frame/WindowStyle.h"
#include "ui/popup/QuickWindow.h"
#include <gtest/gtest.h>
#include <any>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <regex>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

class Journey : public ComposedClient {
protected:
    // The failure limit of a wait, in frames of a millisecond's pause each: a loopback
    // answer takes a few, a loaded machine's some hundreds.
    static constexpr int FRAMES = 20000;

    struct Dialog {
        std::string window, content, style;
    };

    void SetUp() override
    {
        ComposedClient::SetUp();
        // The last line sent is held for the process's life, against sending it twice in a
        // row; a journey is a session of its own.
        ZRGameVO::global_chat_history.reset();
        ZRGameVO::global_chat_wait_time = 0;
        // A missing table or template is logged as a warning, and is as wrong as an error.
        m_missing = engine::Log::OnMessage([this](const std::string& m, const std::string&, engine::LogType type) {
            if (type != engine::LogType::Error && type != engine::LogType::Exception && m.find("not find") != std::string::npos)
                errors.push_back(m);
        });
    }
    void TearDown() override
    {
        CollectUntranslated();
        for (const auto& line : errors)
            ADD_FAILURE() << "logged: " << line;
        for (const auto& text : untranslated)
            ADD_FAILURE() << "shown untranslated: " << text;
        engine::Log::Remove(m_missing);
        ComposedClient::TearDown();
    }

    // Logged in, in the main scene, every answer the start asked for taken.
    void Enter()
    {
        StartUp();
        ASSERT_TRUE(Until([] { return Settings::InitDone && ::StartUp::instance == nullptr; })) << "in the main scene";
        Run(3); // the main scene's entrance
        ASSERT_TRUE(Until([&] { return Answered(); })) << "the answers of the start";
        CollectUntranslated();
    }
    // In the city as a returning player finds it: the dialogs the login opens (the seven-day
    // gift) closed by their buttons.
    void EnterTheCity()
    {
        Enter();
        TapDialogsClosed();
    }

    // Frames until done; the bound is the failure limit only. Waiting takes no time of the
    // manual clock: the answers need real time, the client's timers never see it, so they
    // run alike on an idle and a loaded machine (time passes in Run only).
    ::testing::AssertionResult Until(const std::function<bool()>& done, int frames = FRAMES)
    {
        for (int frame = 0; !done(); ++frame) {
            if (frame == frames)
                return ::testing::AssertionFailure() << "not within " << frames << " frames";
            Frame();
        }
        return ::testing::AssertionSuccess();
    }

    // Where the devserver's record of requests stands now: what a step asks for comes after.
    size_t Mark() const { return server.ReceivedPackets().size(); }
    // The devserver took a request of cmd after the mark, and the client has taken its reply
    // (the reply table holds nothing under its number any more); then a frame for the views.
    ::testing::AssertionResult Replied(int32_t cmd, size_t mark, int frames = FRAMES)
    {
        auto answered = Until([&] {
            const auto packets = server.ReceivedPackets();
            for (size_t i = mark; i < packets.size(); ++i)
                if (packets[i].cmd == cmd && !Pending(packets[i].no, cmd))
                    return true;
            return false;
        }, frames);
        if (!answered)
            return answered << ": the reply to " << cmd;
        Frame();
        return ::testing::AssertionSuccess();
    }
    // Requests of cmd after the mark whose body is body.
    int SentWith(int32_t cmd, const std::string& body, size_t mark = 0) const
    {
        const auto packets = server.ReceivedPackets();
        int n = 0;
        for (size_t i = mark; i < packets.size(); ++i)
            n += packets[i].cmd == cmd && packets[i].body == body;
        return n;
    }

    static std::shared_ptr<ZRFrame> Windows()
    {
        auto manager = ZRFrameManager::Instance();
        return manager ? manager->ZRFrame() : nullptr;
    }
    static std::shared_ptr<ZRWindow> Window(std::string_view window)
    {
        auto frame = Windows();
        return frame ? frame->GetWindow(std::string(window)) : nullptr;
    }
    // The current content of an open window as T; null without the window or the content.
    template <typename T>
    static std::shared_ptr<T> Shown(std::string_view window)
    {
        auto shown = Window(window);
        return shown ? std::dynamic_pointer_cast<T>(shown->getCurrentContent()) : nullptr;
    }
    // Waits until the window shows a content of T, and a frame more for its controls to
    // start; null when it does not within the limit.
    template <typename T>
    std::shared_ptr<T> WaitShown(std::string_view window)
    {
        std::shared_ptr<T> shown;
        if (!Until([&] { return (shown = Shown<T>(window)) != nullptr; })) {
            auto open = Window(window);
            auto content = open ? open->getCurrentContent() : nullptr;
            ADD_FAILURE() << window << (open ? " shows " : " is not open") << (content ? std::string(content->TypeName()) : std::string(open ? "nothing" : ""));
            return nullptr;
        }
        Frame();
        return shown;
    }
    // Opens a window as its opener does and waits for its content of T.
    template <typename T>
    std::shared_ptr<T> Open(std::string_view window, std::string_view content, std::any data = {}, std::string_view style = WindowStyle::POP_BIG_WINDOW)
    {
        ZRFrameManager::Open(window, content, std::move(data), style);
        return WaitShown<T>(window);
    }
    // Whether the content has a template: dialogs without one are not part of the client yet.
    static bool HasTemplate(std::string_view content)
    {
        try {
            PrefabManager::Instance()->GetContentPath(std::string(content));
        } catch (const std::out_of_range&) {
            return false;
        }
        return true;
    }
    // Opens a dialog that needs no data and checks it stands on the window stack.
    void OpensAndShows(const Dialog& d)
    {
        SCOPED_TRACE(d.window);
        ASSERT_TRUE(HasTemplate(d.content)) << d.content << " has no template";
        ZRFrameManager::Open(d.window, d.content, {}, d.style);
        EXPECT_TRUE(Until([&] { return IsOpen(d.window) && Window(d.window) && Window(d.window)->getCurrentContent(); })) << d.window << " is not open";
        Run(0.5f); // its opening tween
        CollectUntranslated();
        CloseAll();
    }
    // Closes every window and lets their closing tweens end.
    void CloseAll()
    {
        CloseDialogs();
        Run(0.5f);
    }
    // A tap where the control is drawn, as a player taps it: once it has stopped moving in,
    // a row of a list first scrolled into the list's view. Fails, naming the control, when
    // it lies off the screen or the tap reaches another object.
    void Click(engine::SceneObject* control)
    {
        ASSERT_NE(control, nullptr);
        ASSERT_TRUE(control->ActiveInHierarchy()) << control->Path() << " is not shown";
        for (int step = 0; step < 100 && reach::Moving(*control); ++step)
            Run(0.05f);
        auto collider = reach::ColliderOf(*control);
        ASSERT_NE(collider, nullptr) << control->Path() << " takes no tap";
        ScrollIntoView(*collider);
        const auto spot = reach::Measure(*collider);
        const auto fault = reach::Fault(*collider->Object(), spot);
        ASSERT_TRUE(fault.empty()) << "tapping " << control->Path() << ": " << fault;
        TapScreen(spot->at);
    }
    // Drags the list above the collider until its centre is in the list's view, as a player
    // scrolls to a row before tapping it.
    void ScrollIntoView(const engine::Collider& collider)
    {
        auto* object = collider.Object();
        auto scroll = object ? object->GetComponentInParent<engine::UIScrollView>() : nullptr;
        auto panel = scroll ? scroll->Object()->GetComponent<engine::UIPanel>() : nullptr;
        if (!panel || !panel->HasClipping() || panel->IsVisible(collider.WorldBounds().center))
            return;
        const auto region = panel->FinalClipRegion();
        const auto at = scroll->Object()->InverseTransformPoint(collider.WorldBounds().center);
        scroll->MoveRelative({ region.x - at.x, region.y - at.y, 0 });
        scroll->RestrictWithinBounds(true);
        Frame();
    }

    // A feature's tutorial speaking, its tap-anywhere button over the whole screen.
    static std::shared_ptr<TutorialSpeechBoxQuickWindow> SpeechBox()
    {
        auto quick = QuickWindow::instance.Get();
        auto box = quick ? quick->Object()->GetComponentInChildren<TutorialSpeechBoxQuickWindow>(false) : nullptr;
        auto button = box ? box->Button.Get() : nullptr;
        return box && box->Object()->ActiveInHierarchy() && button && button->Object()->ActiveInHierarchy() ? box : nullptr;
    }
    // Taps through what a speaking tutorial says: a tap on a text still typing shows it
    // whole, the next one ends the step. The tutorial takes no taps while it moves on from
    // a step (some frames of its clock): a tap then is lost, so this waits until it takes
    // them again.
    void PastTheSpeech()
    {
        for (int taps = 0; taps < 10 && SpeechBox(); ++taps)
            TapWidget(*SpeechBox()->Button.Get()->Object());
        if (auto box = SpeechBox())
            ADD_FAILURE() << "the tutorial keeps speaking: " << box->settings.Text;
        const auto takesTaps = [] {
            auto tutorial = TutorialView::instance.Get();
            return !tutorial || tutorial->IsInteractivityEnabled();
        };
        for (int step = 0; step < 50 && !takesTaps(); ++step)
            Run(0.02f);
        EXPECT_TRUE(takesTaps()) << "the tutorial still takes no taps";
    }
    static std::shared_ptr<Map> MapShown()
    {
        auto game = MainGame::Instance();
        auto map = game ? game->map.Get() : nullptr;
        return map && map->Object()->ActiveInHierarchy() ? map : nullptr;
    }
    // What a tap on the widget reaches first.
    static std::string Under(const engine::SceneObject& widget)
    {
        for (const auto& ui : engine::UICamera::List()) {
            if (ui->EventReceiverMask != -1)
                continue;
            const auto at = ScreenOf(*ui->CachedCamera(), widget.Position());
            engine::RaycastHit hit;
            return engine::UICamera::Raycast(at, hit) && hit.Object() ? hit.Object()->Path() : std::string("nothing");
        }
        return "no event camera";
    }
    // From the city to the map as the player goes: past a speaking tutorial, whose box
    // takes the first taps, the HUD's switch button shown in the city tapped.
    void ToTheMap()
    {
        PastTheSpeech();
        auto game = MainGame::Instance();
        auto chrome = game ? game->chrome.Get() : nullptr;
        auto sceneSwitch = chrome ? chrome->sceneSwitch.Get() : nullptr;
        ASSERT_NE(sceneSwitch, nullptr) << "no scene switch in the HUD";
        auto* button = sceneSwitch->btnCity.Get()->Object();
        const std::string under = Under(*button);
        TapWidget(*button);
        // The change of scene runs on the client's own clock.
        for (int step = 0; step < 50 && !MapShown(); ++step)
            Run(0.1f);
        ASSERT_NE(MapShown(), nullptr) << "the HUD's switch did not lead to the map; the tap fell on " << under;
    }

    // Texts shown untranslated ("@@key") in the scene.
    void CollectUntranslated()
    {
        static const std::regex marked("@@[A-Za-z0-9_.\\-]+");
        const std::string dump = engine::DumpScenes(app.Scenes());
        for (auto it = std::sregex_iterator(dump.begin(), dump.end(), marked); it != std::sregex_iterator(); ++it)
            untranslated.insert(it->str());
    }

    std::set<std::string> untranslated;

    // One frame, no time passing: controls made in the last one start.
    void Frame()
    {
        const double length = app.GetClock().FrameLength();
        app.GetClock().SetFrameLength(0);
        engine::MainQueue().RunPending();
        app.Step();
        app.GetClock().SetFrameLength(length);
        // A moment for the socket worker.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

private:
    engine::Log::Id m_missing { 0 };
};
