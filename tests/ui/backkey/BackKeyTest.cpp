/*
 * Checks what the back key does at each layer, from an open mail through dialogs to the quit
 * prompt, and how the two popup windows show and hide. BackKey adds a BackButtonManager and a fake
 * platform that records toasts and calls, so a quit attempt shows up as a toast count and a flag
 * in SystemServices. Popups instantiates the top and quick windows next to the frame, whose
 * closing calls treat them differently.
 */
#include "tests/ui/FrameFixture.h"
#include "ui/backkey/BackButtonManager.h"
#include "ui/backkey/IQuitPromptPlatform.h"
#include "ui/frame/IWindowBackPanel.h"
#include "ui/popup/QuickWindow.h"
#include "ui/popup/TopWindow.h"

using namespace uitest;

namespace {
class FakePlatform final : public IQuitPromptPlatform {
public:
    void NativeShowToast(const std::string& text, int duration) override { toasts.push_back(text); }
    void SetAppRunning(bool running) override { runningCalls.push_back(running); }
    void recycle() override { ++recycled; }
    std::vector<std::string> toasts;
    std::vector<bool> runningCalls;
    int recycled { 0 };
};

// The mail list's open mail, as the back key sees it.
class FakeMailPanel final : public IWindowBackPanel {
public:
    bool open { true };
    int closedCount { 0 };
    bool BackPanelOpen() const override { return open; }
    void CloseBackPanel() override
    {
        open = false;
        ++closedCount;
    }
};

class BackKey : public FrameFixture {
protected:
    void SetUp() override
    {
        // The base goes first, as it resets the scene and the services; the platform is in place
        // before the manager's first frame.
        FrameFixture::SetUp();
        Service<IQuitPromptPlatform>::Install(platform);
        engine::SceneObject::Create("back")->AddComponent<BackButtonManager>();
        app.Step();
    }
    void TearDown() override
    {
        Service<IQuitPromptPlatform>::Install(nullptr);
        FrameFixture::TearDown();
    }
    std::shared_ptr<FakePlatform> platform = std::make_shared<FakePlatform>();
};
}

TEST_F(BackKey, TwoPressesWithinTwoSecondsQuit)
{
    struct Case {
        float gap;
        size_t toasts;
        bool quits;
    };
    // With a gap of 1.5 s the second press falls inside the two seconds: one toast, then quit.
    // After 2.5 s the prompt has lapsed, so the second press only asks again: two toasts and no
    // quit.
    for (const Case c : { Case { 1.5f, 1, true }, Case { 2.5f, 2, false } }) {
        engine::SystemServices::ResetForTests();
        platform->toasts.clear();
        // Three seconds let a prompt left from the previous round run out, so each round starts
        // with a first press.
        app.StepFor(3);
        PressBack();
        app.StepFor(c.gap);
        PressBack();
        EXPECT_EQ(platform->toasts.size(), c.toasts) << c.gap;
        EXPECT_EQ(engine::SystemServices::QuitRequested(), c.quits) << c.gap;
    }
    // The count covers both rounds, so only the round that quit called recycle.
    EXPECT_EQ(platform->recycled, 1);
}

TEST_F(BackKey, ADialogTakesThePressAndThePromptStartsAfresh)
{
    Show("storedialog", "store");
    PressBack();
    EXPECT_FALSE(frame->HasWindow("storedialog"));
    EXPECT_TRUE(platform->toasts.empty());
    // The press that closed the dialog doesn't count toward quitting, so it still takes two more:
    // one for the toast and one to quit.
    PressBack();
    PressBack();
    EXPECT_EQ(platform->toasts.size(), 1u);
    EXPECT_TRUE(engine::SystemServices::QuitRequested());
}

TEST_F(BackKey, DuringTheTutorialAndWhileLoadingEveryPressGoesToThePrompt)
{
    Show("storedialog", "store");
    fte->complete = false;
    PressBack();
    EXPECT_TRUE(frame->HasWindow("storedialog"));
    EXPECT_EQ(platform->toasts.size(), 1u);
    // Waiting 2.5 s lets the first prompt lapse; otherwise the next press would quit instead of
    // showing a second toast. The tutorial is then marked finished, so only the loading state can
    // keep the dialog open.
    app.StepFor(2.5f);
    Settings::InitDone = false;
    fte->complete = true;
    PressBack();
    EXPECT_TRUE(frame->HasWindow("storedialog"));
    EXPECT_EQ(platform->toasts.size(), 2u);
}

TEST_F(BackKey, AnOpenMailIsClosedBeforeTheMailWindow)
{
    Show("messagedialog", "messagelist");
    auto page = frame->GetWindow("messagedialog")->getCurrentContent();
    auto mail = page->Object()->AddComponent<FakeMailPanel>();
    // The first call closes the mail and leaves the window, returning 2. With the panel no longer
    // open, the second closes the window and returns 1.
    EXPECT_EQ(frame->OnBack(), 2);
    EXPECT_EQ(mail->closedCount, 1);
    EXPECT_EQ(frame->OnBack(), 1);
}

namespace {
class Popups : public FrameFixture {
protected:
    void SetUp() override
    {
        // The popup templates are registered by the base SetUp, so they can't be instantiated
        // before it.
        FrameFixture::SetUp();
        top = engine::SceneObject::Instantiate(*engine::Resources::LoadTemplate(std::string(FrameTemplates::TOP_WINDOW)))->GetComponent<TopWindow>();
        quick = engine::SceneObject::Instantiate(*engine::Resources::LoadTemplate(std::string(FrameTemplates::QUICK_WINDOW)))->GetComponent<QuickWindow>();
        app.Step();
    }
    std::shared_ptr<TopWindow> top;
    std::shared_ptr<QuickWindow> quick;
};
}

TEST_F(Popups, ShowLoadsAnyContentAndHidingRunsTheCallbackOnce)
{
    EXPECT_EQ(TopWindow::instance.Get(), top);
    EXPECT_EQ(QuickWindow::instance.Get(), quick);
    EXPECT_EQ(top->id, "top_window");
    EXPECT_EQ(quick->id, "quick_window");
    int hidden = 0;
    top->Show("fast_use_item_window", std::string("d"), [&] { ++hidden; }, true);
    EXPECT_TRUE(top->IsShowUI());
    ASSERT_NE(top->subContent, nullptr);
    EXPECT_EQ(Journal::lines(), std::vector<std::string> { "create d" });
    EXPECT_TRUE(frame->HaveOpenWindows());

    int second = 0;
    // Showing again while the window is up keeps the first page but replaces the callback, so only
    // second can count when it hides.
    top->Show("store", {}, [&] { ++second; }, false);
    EXPECT_EQ(Journal::lines().size(), 1u); // the page stays
    // Neither Hide nor closing the frame's windows takes the top window down here; only forceHide
    // does, and it runs the callback once.
    top->Hide();
    frame->CloseAllOpenWindows();
    EXPECT_TRUE(top->IsShowUI());
    top->forceHide();
    EXPECT_FALSE(top->IsShowUI());
    EXPECT_EQ(hidden, 0);
    EXPECT_EQ(second, 1);
    top->OnClose();
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(frame->HaveOpenWindows());
}

TEST_F(Popups, TheQuickWindowSlidesItsLeftPartAndStaysWhenTheFrameClosesIt)
{
    quick->Show("store", {});
    EXPECT_TRUE(quick->leftTween.Get()->Object()->ActiveSelf());
    app.StepFor(0.5f);
    EXPECT_TRUE(quick->leftTween.Get()->Object()->ActiveSelf());
    frame->CloseAllOpenWindows();
    // The window counts as hidden at once, but its left part stays active while it slides out and
    // is switched off within the next half second. The object itself survives, so the window can
    // be shown again.
    EXPECT_FALSE(quick->IsShowUI());
    app.StepFor(0.5f);
    EXPECT_FALSE(quick->leftTween.Get()->Object()->ActiveSelf());
    EXPECT_FALSE(quick->ObjectPtr()->IsDestroyed());
}
