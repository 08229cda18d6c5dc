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
#include "ui/frame/WindowMapping.h"
#include "ui/popup/QuickWindow.h"
#include "ui/popup/TopWindow.h"
#include <memory>
#include <string>
#include <string_view>

class ScreenWalk : public Journey {
public:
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
    // The window of the table's id: the frame's, else the quick or the top window while it
    // shows a page the table lists under that id, as the client shows those pages there
    // rather than in a window of their own.
    static std::shared_ptr<ZRWindow> Window(std::string_view window)
    {
        if (auto open = Journey::Window(window))
            return open;
        // The popups by their own ids, while they show a page.
        if (window == WindowID::QUICK_WINDOW || window == WindowID::TOP_WINDOW) {
            std::shared_ptr<TopWindow> popup = window == WindowID::QUICK_WINDOW ? QuickWindow::instance.Get() : TopWindow::instance.Get();
            return popup && popup->IsShowUI() ? popup : nullptr;
        }
        const auto* pages = WindowMapping::Find(window);
        const std::shared_ptr<TopWindow> popups[] { QuickWindow::instance.Get(), TopWindow::instance.Get() };
        for (const auto& popup : popups)
            if (pages && popup && popup->IsShowUI() && WindowMapping::IndexOf(*pages, popup->CurrentContentId()) >= 0)
                return popup;
        return nullptr;
    }
    static bool IsOpen(const std::string& window) { return Journey::IsOpen(window) || Window(window) != nullptr; }
    // The page the window shows; null while it shows none.
    static std::shared_ptr<ZRContent> PageShown(std::string_view window)
    {
        auto shown = Window(window);
        if (auto popup = std::dynamic_pointer_cast<TopWindow>(shown))
            return popup->subContent;
        return shown ? shown->getCurrentContent() : nullptr;
    }
    // The window is open and shows a page.
    static bool Showing(std::string_view window) { return IsOpen(std::string(window)) && PageShown(window) != nullptr; }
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
    using Journey::CloseAll;
    using Journey::Frame;
    using Journey::IsOpen;
    using Journey::MapShown;
    using Journey::Run;
    using Journey::TapWidget;
    using Journey::TapWorld;
    using Journey::ToTheMap;
    using Journey::Until;
    using Journey::Window;
};
