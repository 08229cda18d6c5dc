#pragma once
// The client logged in on the development world, for the walk of the window table: what
// the rows (screens/<Feature>Screens.cpp) use to open a window as the client opens it.
#include "tests/integration/Journey.h"
#include "tests/integration/screens/Screens.h"
#include "engine/ui/EventDelegate.h"
#include "engine/ui/UIButton.h"
#include "game/hud/Chrome.h"
#include "game/mainscene/MainGame.h"
#include "ui/frame/WindowID.h"
#include "ui/popup/QuickWindow.h"
#include "ui/popup/TopWindow.h"
#include <string>
#include <string_view>

class ScreenWalk : public Journey {
public:
    // The frame's window of that id, or the top or the quick window (which the frame does
    // not hold) while it shows a page.
    static std::shared_ptr<ZRWindow> Window(std::string_view id)
    {
        std::shared_ptr<TopWindow> popup;
        if (id == WindowID::QUICK_WINDOW)
            popup = QuickWindow::instance.Get();
        else if (id == WindowID::TOP_WINDOW)
            popup = TopWindow::instance.Get();
        else
            return Journey::Window(id);
        return popup && popup->IsShowUI() ? popup : nullptr;
    }
    // The window is open and shows a page.
    static bool Showing(std::string_view id)
    {
        auto w = Window(id);
        if (auto popup = std::dynamic_pointer_cast<TopWindow>(w))
            return popup->subContent != nullptr;
        return w && IsOpen(std::string(id)) && w->getCurrentContent();
    }
    // The HUD's button whose tap calls method, tapped where it is drawn.
    void TapHud(std::string_view method)
    {
        auto* button = HudButton(method);
        ASSERT_NE(button, nullptr) << "no HUD button calls " << method;
        Click(button);
    }
    static engine::SceneObject* HudButton(std::string_view method)
    {
        auto game = MainGame::Instance();
        auto chrome = game ? game->chrome.Get() : nullptr;
        if (!chrome)
            return nullptr;
        for (const auto& button : chrome->Object()->GetComponentsInChildren<engine::UIButton>())
            for (const auto& d : button->OnClick)
                if (d.MethodName() == method)
                    return button->Object();
        return nullptr;
    }
    // Opens the window through the frame manager, as its caller does.
    static void OpenWith(std::string_view window, std::string_view content, std::any data = {}, std::string_view style = WindowStyle::POP_BIG_WINDOW)
    {
        ZRFrameManager::Open(window, content, std::move(data), style);
    }
    // Shows a further page of the open window as a forward step.
    static void ShowPage(std::string_view window, std::string_view content, std::any data = {})
    {
        if (auto w = Window(window))
            w->ShowContent(std::string(content), std::move(data));
    }
    // Taps the first shown control below the window's current page whose click calls
    // method; fails when none does.
    void TapIn(std::string_view window, std::string_view method)
    {
        auto w = Window(window);
        ASSERT_NE(w, nullptr) << window << " is not open";
        for (const auto& button : w->Object()->GetComponentsInChildren<engine::UIButton>())
            for (const auto& d : button->OnClick)
                if (d.MethodName() == method) {
                    Click(button->Object());
                    return;
                }
        FAIL() << "nothing in " << window << " calls " << method;
    }
    // Lets what the window asked for be answered and its tweens end.
    void Settle(const engine::SceneObject* root)
    {
        Run(0.5f);
        EXPECT_TRUE(Until([&] { return Answered(); })) << "the answers of the window";
        for (int step = 0; step < 100 && root && reach::Moving(*root); ++step)
            Run(0.05f);
        Run(0.5f);
    }

    using Journey::Click;
    using Journey::Frame;
    using Journey::Run;
    using Journey::TapWidget;
    using Journey::Until;
};
