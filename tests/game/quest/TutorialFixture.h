/*
 * Runs the tutorial on a small UI scene with injected taps and a devserver that receives its
 * saves. A test describes steps with Speech, Targets and On, places tappable objects with Target
 * and hands the steps to Start, which gives them to the proxy as one task. Progress then shows in
 * three places: the view, the journal of notifications, and the save requests returned by Saved.
 * Input, UI camera state, screen root and facade are shared by the whole process, so SetUp and
 * TearDown both reset them.
 */
#pragma once
// The tutorial as the main scene holds it: the view built from its template under a UI
// root with its event camera, the quick window for the speech box, the proxy registered,
// the game socket open to the devserver (which records the step saves), a journal of the
// tutorial's notifications, and taps injected with the primary pointer. Frames are 0.01 s.
#include "content/resources/PrefabLib.h"
#include "content/resources/PrefabManager.h"
#include "core/mvc/Facade.h"
#include "core/mvc/Mediator.h"
#include "core/scene/ScreenInfo.h"
#include "engine/Layers.h"
#include "engine/Resources.h"
#include "engine/input/Collider.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "game/quest/TriggerTutorialStepNotification.h"
#include "game/quest/TutorialHighlightTargetMarker.h"
#include "game/quest/TutorialHighlightsHandler.h"
#include "game/quest/TutorialProxy.h"
#include "game/quest/TutorialSpeechBox.h"
#include "game/quest/TutorialSpeechBoxQuickWindow.h"
#include "game/quest/TutorialTemplates.h"
#include "game/quest/TutorialView.h"
#include "game/quest/TutorialViewMediator.h"
#include "tests/support/EmptyFacade.h"
#include "tests/support/GameServerFixture.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/popup/QuickWindow.h"
#include <any>
#include <memory>
#include <string>
#include <vector>

namespace tutorialtest {

using Step = TutorialStepVO;
using Highlight = TutorialStepVO::HighlightVO;
using Lines = std::vector<std::string>;

// "StartTutorial", "TriggerTutorialStep <text>", "StopTutorial task|none", and the names
// given to Watch.
class Journal final : public ZR::MVC::Mediator {
public:
    Journal() : Mediator("TutorialJournal") { }
    Lines lines;
    // Read when ListNotificationInterests runs; a name added after that is not listened to.
    std::vector<std::string> watched;
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        ZR::MVC::NotificationInterests out;
        out.emplace_back(TutorialNotificationNames::START_TUTORIAL, [this](const ZR::MVC::NotificationPtr& n) { lines.push_back(n->Name()); });
        out.emplace_back(TutorialNotificationNames::TRIGGER_STEP, [this](const ZR::MVC::NotificationPtr& n) {
            auto t = std::dynamic_pointer_cast<TriggerTutorialStepNotification>(n);
            // A "?" in place of the speech text means that the notification arrived but was not of
            // the expected class.
            lines.push_back(n->Name() + " " + (t ? t->Step().SpeechText : "?"));
        });
        out.emplace_back(TutorialNotificationNames::STOP_TUTORIAL, [this](const ZR::MVC::NotificationPtr& n) {
            // Taking the address makes any_cast return null for a payload of another type. Such a
            // payload and a null task both read "none".
            const auto* task = std::any_cast<std::shared_ptr<TutorialTaskVO>>(&n->Obj());
            lines.push_back(n->Name() + (task && *task ? " task" : " none"));
        });
        for (const auto& name : watched)
            out.emplace_back(name, [this](const ZR::MVC::NotificationPtr& n) { lines.push_back(n->Name()); });
        return out;
    }
};

class TutorialFixture : public nettest::GameServerFixture {
protected:
    static constexpr double FRAME = 0.01;

    void SetUp() override
    {
        // Comes before the base class opens its connection, so proxies or mediators left by
        // another test cannot react to it.
        testsupport::EmptyFacade();
        GameServerFixture::SetUp();
        engine::Input::Reset();
        engine::UICamera::ResetState();
        // Screen depends on this size: its 640 and 360 are half of it, so the two have to change
        // together.
        engine::Camera::SetScreenSize(1280, 720);
        FrameTemplates::Register();
        TutorialTemplates::Register();
        auto lib = std::make_shared<PrefabLib>();
        TutorialTemplates::AddTo(*lib);
        // The view and the quick window below are built from templates, so templates and library
        // are registered before either is made.
        engine::Resources::Register<PrefabLib>(std::string(PrefabManager::LIB_PATH), lib);
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(std::make_shared<PrefabManager>());
        facade.RegisterProxy(proxy);
        facade.RegisterMediator(journal);
        uiRoot = engine::SceneObject::Create("UI Root");
        uiRoot->SetLayer(engine::Layers::UI);
        ScreenInfo::SetRoot(uiRoot->AddComponent<engine::UIRoot>());
        auto cam = engine::SceneObject::Create("Camera", uiRoot);
        cam->SetLayer(engine::Layers::UI);
        camera = cam->AddComponent<engine::UICamera>();
        // The mask holds one bit, that of the UI layer, so the camera sends taps to objects on
        // that layer only. This is why Target sets the layer on what it creates.
        camera->EventReceiverMask = 1 << engine::Layers::UI;
        // Created under the UI root, so destroying the root in TearDown takes the window and the
        // view with it.
        quick = engine::SceneObject::Instantiate(*engine::Resources::LoadTemplate(std::string(FrameTemplates::QUICK_WINDOW)), uiRoot)
                    ->GetComponent<QuickWindow>();
        view = TutorialTemplates::BuildView(uiRoot);
        app.GetClock().SetFrameLength(FRAME);
        // One frame with everything in place, so components have had their first update before a
        // test begins.
        app.Step();
    }
    void TearDown() override
    {
        testsupport::EmptyFacade();
        // Destroyed at once rather than at the end of a frame, because no further frame runs here.
        // The facade is emptied before this, so no notification reaches a half-removed view.
        engine::SceneObject::DestroyImmediate(uiRoot);
        engine::Input::Reset();
        engine::UICamera::ResetState();
        ScreenInfo::SetRoot(nullptr);
        GameServerFixture::TearDown();
    }

    void Frames(int n) { app.StepFrames(n); }
    // Past every show and hide slide (0.3 s) and the first preparation's 0.1 s.
    void Settle() { app.StepFor(0.5); }

    // Turns root-local coordinates, with 0,0 in the middle, into pixels from the corner: (100,
    // -50) becomes (740, 310).
    static engine::Vector2 Screen(float x, float y) { return { x + 640, y + 360 }; }
    void Tap(engine::Vector2 screen)
    {
        // The pointer is placed before the press, so the press lands on the right object. Press
        // and release each get their own step: both within one frame would leave no frame in which
        // the button is down.
        engine::Input::InjectMousePosition(screen);
        engine::Input::InjectMouseButton(0, true);
        app.Step();
        engine::Input::InjectMouseButton(0, false);
        app.Step();
        Frames(3);
    }

    // A tappable widget on the UI layer with a marker of the id, at root-local (x, y).
    std::shared_ptr<TutorialHighlightTargetMarker> Target(const std::string& id, float x, float y, const std::shared_ptr<engine::SceneObject>& parent = nullptr)
    {
        auto o = engine::SceneObject::Create("target_" + id, parent ? parent : uiRoot);
        o->SetLayer(engine::Layers::UI);
        // With a parent given, x and y count from that parent, so a tap at Screen(x, y) hits only
        // if the parent sits at the root's origin.
        o->SetLocalPosition({ x, y, 0 });
        o->AddComponent<engine::UISprite>()->SetDimensions(80, 80);
        // The collider matches the sprite's 80 by 80, so a tap up to 40 units from the centre
        // along either axis counts as a hit.
        o->AddComponent<engine::BoxCollider>()->SetSize({ 80, 80, 0 });
        auto marker = o->AddComponent<TutorialHighlightTargetMarker>();
        marker->ID = id;
        return marker;
    }

    static Step Speech(std::string text) { return Step { std::move(text) }; }
    static Step Targets(std::vector<Highlight> highlights, std::string text = {})
    {
        Step s { std::move(text) };
        // The highlights are moved in and an empty text is allowed, which gives a step that points
        // at targets without any speech.
        s.Highlights = std::move(highlights);
        return s;
    }
    static Highlight On(std::string id, bool clickable = true)
    {
        Highlight h;
        h.TargetID = std::move(id);
        h.Clickable = clickable;
        return h;
    }
    void Start(std::vector<Step> steps, bool abortable = false)
    {
        // The steps become one shared task in the order given; the proxy receives the same object,
        // not a copy made here.
        auto task = std::make_shared<TutorialTaskVO>();
        for (auto& s : steps)
            task->push_back(std::move(s));
        proxy->StartTask(task, abortable);
    }

    // The bodies of the step saves the server got since the last call, in order: a
    // request sent after them comes back once they have arrived.
    Lines Saved()
    {
        bool probed = false;
        // The probe uses the save command itself with no arguments. Its body is therefore "{}",
        // which the loop below leaves out, so it does not show up as a saved step.
        ZR::Net::ZRNet::Instance().Send<boost::json::value>(NetAPI::GAME_SERVER, NetAPI::SendAPI::SAVE_FTE_STEP, ZR::Net::ZRArgs {},
            [&](const boost::json::value&) { probed = true; });
        EXPECT_TRUE(Pump([&] { return probed; }));
        Lines out;
        const auto got = server.ReceivedPackets();
        // Starts where the last call stopped, so each save is returned once; a second call without
        // new saves gives an empty result.
        for (size_t i = m_seen; i < got.size(); ++i)
            if (got[i].cmd == NetAPI::SendAPI::SAVE_FTE_STEP && got[i].body != "{}")
                out.push_back(got[i].body);
        // Moves past the probe as well as the real saves, so the next call begins with requests
        // sent after this one.
        m_seen = got.size();
        return out;
    }

    std::shared_ptr<TutorialProxy> proxy { std::make_shared<TutorialProxy>() };
    std::shared_ptr<Journal> journal { std::make_shared<Journal>() };
    std::shared_ptr<engine::SceneObject> uiRoot;
    std::shared_ptr<engine::UICamera> camera;
    std::shared_ptr<QuickWindow> quick;
    std::shared_ptr<TutorialView> view;

private:
    // An index into the server's full list of packets. Clearing that list in the middle of a test
    // would leave this number too high, and Saved would skip the saves that follow.
    size_t m_seen { 0 };
};

}
