/*
 * Builds a complete window scene in memory for each UI test, with fake pages in place of real
 * content. SetUp wipes the process-wide registries, registers page templates and the prefab
 * library, then creates the window manager, screen and frame from them; TearDown empties the same
 * registries again. Tests drive the scene through the helpers and see the results in two logs: the
 * static Journal, filled by the page mediators, and the fixture's list of closed window IDs. Time
 * moves only when a test steps the application.
 */
#pragma once
#include "content/bundles/Bundles.h"
#include "content/resources/PrefabLib.h"
#include "content/resources/PrefabManager.h"
#include "core/time/Settings.h"
#include "core/mvc/Facade.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/mvc/__RegisterMediator.h"
#include "core/services/Service.h"
#include "engine/Application.h"
#include "engine/Resources.h"
#include "engine/input/Input.h"
#include "engine/platform/SystemServices.h"
#include "engine/ui/UICamera.h"
#include "ui/depth/WindowManager.h"
#include "ui/frame/FrameNotifications.h"
#include "ui/frame/FrameTemplates.h"
#include "core/services/IContentLayout.h"
#include "ui/frame/IFTEProgress.h"
#include "ui/frame/ZRContentMediator.h"
#include "ui/frame/ZRFrame.h"
#include "ui/frame/ZRFrameManager.h"
#include "ui/frame/ZRFrameMediator.h"
#include "ui/screen/ZRScreen.h"
#include "ui/screen/ZRScreenMediator.h"
#include <gtest/gtest.h>
#include <any>
#include <string>
#include <vector>

namespace uitest {

// A plain page; its controller writes what it receives into a shared journal.
class TestPage final : public ZRContent {
public:
    std::string_view TypeName() const override { return "TestPage"; }
};

// The list is one static for the whole process, so lines from an earlier test would remain if
// SetUp didn't clear it.
struct Journal {
    static std::vector<std::string>& lines()
    {
        static std::vector<std::string> l;
        return l;
    }
};

inline std::string DataText(const std::any& data)
{
    // The pointer form of any_cast gives null instead of throwing when the type differs. Empty
    // data or a const char* therefore reads as "-", and tests have to wrap their text in
    // std::string to see it in the journal.
    const auto* s = std::any_cast<std::string>(&data);
    return s ? *s : std::string("-");
}

class TestPageMediator final : public ZRContentMediator {
public:
    explicit TestPageMediator(const std::shared_ptr<TestPage>& page) : ZRContentMediator(NextName(), page) { }
    void OnCreate(const std::any& data) override { Journal::lines().push_back("create " + DataText(data)); }
    void OnBack(const std::any& data) override { Journal::lines().push_back("back " + DataText(data)); }

private:
    // The facade looks mediators up by name, so each page instance needs its own. The counter
    // isn't reset between tests, so a test mustn't rely on a particular number.
    static std::string NextName()
    {
        static int n = 0;
        return "TestPageMediator" + std::to_string(++n);
    }
};

class FakeFte final : public IFTEProgress {
public:
    // True stands for a finished tutorial, the normal case; a test sets it to false to see how the
    // back key behaves during one.
    bool complete { true };
    bool FTEComplete() const override { return complete; }
};

class FakeLayout final : public IContentLayout {
public:
    int32_t LayoutWidth() const override { return 1000; }
    int32_t LayoutHeight() const override { return 556; }
};

// Pages the tests open; "fast_use_item_window" is listed under no window.
inline const std::vector<std::string>& TestContents()
{
    static const std::vector<std::string> ids { "settings_content", "settings_language", "settings_account", "buildinglist", "buildingdetail",
        "buildinginfo", "store", "player_item", "fast_use_item_window", "messagelist" };
    return ids;
}

// A main scene with the depth manager, the screen layer and the frame, their mediators
// and the two proxies, on the manual clock.
class FrameFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Leftovers are cleared before anything is registered; clearing later would also throw
        // away the templates and proxies this test needs.
        engine::Resources::Clear();
        engine::Input::Reset();
        engine::SystemServices::ResetForTests();
        ZR::MVC::Facade::Instance().RemoveAllMediator();
        ZR::MVC::Facade::Instance().RemoveAllProxy();
        Journal::lines().clear();
        Settings::InitDone = true;
        // A frame lasts 0.02 s on the manual clock, so 50 frames make one second.
        app.GetClock().SetFrameLength(0.02f);

        // The pairing of page and mediator is registered once per process through the static,
        // while the templates below are registered anew for each test because Resources was just
        // cleared.
        static const bool registered = ZR::MVC::RegisterAttribute::Register<TestPage, TestPageMediator>();
        (void)registered;
        FrameTemplates::Register();
        auto lib = std::make_shared<PrefabLib>();
        FrameTemplates::AddTo(*lib);
        for (auto& id : TestContents()) {
            auto path = FrameTemplates::ContentPath(id);
            // This runs for the root of a new page. The inner panel at depth 3 gives the page a
            // nested panel besides whatever the window brings, so depth handling has something to
            // work on.
            engine::Resources::RegisterTemplate(path, [](const std::shared_ptr<engine::SceneObject>& root) {
                root->AddComponent<TestPage>();
                root->AddComponent<__RegisterMediator>();
                root->AddComponent<FakeLayout>();
                auto inner = engine::SceneObject::Create("inner", root);
                inner->AddComponent<engine::UIPanel>()->SetDepth(3);
            });
            lib->windows.push_back({ id, path });
        }
        // Listed in the library, but no template is registered under the path.
        lib->windows.push_back({ "store_navigation", "Prefabs/UI/Content/missing" });
        engine::Resources::Register<PrefabLib>(std::string(PrefabManager::LIB_PATH), lib);

        ZR::MVC::Facade::Instance().RegisterProxy(std::make_shared<PrefabManager>());
        ZR::MVC::Facade::Instance().RegisterProxy(std::make_shared<ZRFrameManager>());
        Service<IFTEProgress>::Install(fte);

        managerObject = engine::SceneObject::Create("WindowManager");
        managerObject->AddComponent<WindowManager>();
        auto screenObject = engine::SceneObject::Instantiate(*engine::Resources::LoadTemplate(std::string(FrameTemplates::SCREEN)));
        screen = screenObject->GetComponent<ZRScreen>();
        auto frameObject = engine::SceneObject::Instantiate(*engine::Resources::LoadTemplate(std::string(FrameTemplates::FRAME)));
        frame = frameObject->GetComponent<ZRFrame>();
        // The frame's links to the screen and its two top panels are set by hand here, before the
        // first step.
        frame->screen = screen;
        frame->top = engine::SceneObject::Create("top")->AddComponent<engine::UIPanel>();
        frame->topright = engine::SceneObject::Create("topright")->AddComponent<engine::UIPanel>();
        // Both registered their mediators through their templates.
        screenMediator = std::dynamic_pointer_cast<ZRScreenMediator>(ZR::MVC::Facade::Instance().RetrieveMediator(ZRScreenMediator::NAME));
        // A fatal failure in SetUp keeps the test body from running, so tests can use the frame
        // and the screen mediator without checking them again.
        ASSERT_NE(screenMediator, nullptr);
        ASSERT_EQ(ZRFrameManager::Instance()->ZRFrame(), frame);
        closed.clear();
        // The listener keeps a reference to closed, so it must not be used after the fixture is
        // gone; TearDown removes it together with the other mediators.
        ZR::MVC::Facade::Instance().RegisterMediator(std::make_shared<CloseListener>(closed));
        app.Step();
    }

    void TearDown() override
    {
        ZR::MVC::Facade::Instance().RemoveAllMediator();
        ZR::MVC::Facade::Instance().RemoveAllProxy();
        Service<IFTEProgress>::Install(nullptr);
        engine::Resources::Clear();
        // Loaded assets outlive their templates otherwise: a later test would get this one's.
        ZR::AssetBundles::Bundles::Instance().ResetForTests();
        engine::Input::Reset();
        Settings::InitDone = false;
    }

    void Show(const std::string& w, const std::string& c, std::any data = {}, const std::string& style = "popbigwindow")
    {
        ZRFrameManager::Instance()->Show(w, c, std::move(data), style);
    }
    int Depth(const std::string& w) const
    {
        auto window = frame->GetWindow(w);
        // -1000 marks a window that isn't open, so a depth comparison on a missing window fails
        // visibly instead of crashing.
        return window ? window->PanelDepth() : -1000;
    }
    int MaskDepth() const { return screen->mask.Get()->Depth(); }
    bool MaskShown() const { return screen->mask.Get()->Object()->ActiveSelf(); }
    void TapMask()
    {
        // The press goes straight to the mask image's object, without screen coordinates or hit
        // testing; the step then lets the scene react.
        engine::UICamera::Notify(screen->imgMask.Get()->Object(), "OnPress", true);
        app.Step();
    }
    // Press and release fall in separate frames, so two calls in a row count as two presses. One
    // call takes two frames, 0.04 s of clock time.
    void PressBack()
    {
        engine::Input::InjectKey(engine::KeyCode::Escape, true);
        app.Step();
        engine::Input::InjectKey(engine::KeyCode::Escape, false);
        app.Step();
    }

    class CloseListener final : public ZR::MVC::Mediator {
    public:
        explicit CloseListener(std::vector<std::string>& out) : Mediator("CloseListener"), m_out(out) { }
        ZR::MVC::NotificationInterests ListNotificationInterests() override
        {
            return { { CloseWindowNotication::NAME, [this](const ZR::MVC::NotificationPtr& n) {
                          if (auto c = std::dynamic_pointer_cast<CloseWindowNotication>(n))
                              m_out.push_back(c->ID);
                      } } };
        }

    private:
        std::vector<std::string>& m_out;
    };

    // Declared first, so it is built before the scene objects below and destroyed after them.
    engine::Application app { engine::Clock::Mode::Manual };
    std::shared_ptr<FakeFte> fte = std::make_shared<FakeFte>();
    std::shared_ptr<engine::SceneObject> managerObject;
    std::shared_ptr<ZRScreen> screen;
    std::shared_ptr<ZRFrame> frame;
    std::shared_ptr<ZRScreenMediator> screenMediator;
    std::vector<std::string> closed;
};

}
