#pragma once
// Plays a running tutorial on the composed client as a player does, through the engine's
// input only: each step's highlighted target is tapped where its camera shows its collider,
// a speech by the speech box's button, and each step is waited for until it is shown.
#include "tests/integration/ComposedClient.h"
#include "engine/Application.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/input/Collider.h"
#include "engine/ui/UIButton.h"
#include "game/city/City.h"
#include "game/map/Map.h"
#include "game/player/PlayerProxy.h"
#include "game/quest/TutorialHighlightTargetMarker.h"
#include "game/quest/TutorialProxy.h"
#include "game/quest/TutorialSpeechBox.h"
#include "game/quest/TutorialSpeechBoxQuickWindow.h"
#include "game/quest/TutorialTaskVO.h"
#include "game/quest/TutorialView.h"
#include <gtest/gtest.h>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class TutorialPlay : public ComposedClient {
protected:
    // The shown markers of an id, in every loaded scene.
    static std::vector<std::shared_ptr<TutorialHighlightTargetMarker>> Markers(const std::string& id)
    {
        std::vector<std::shared_ptr<TutorialHighlightTargetMarker>> out;
        auto* app = engine::Application::Current();
        const auto add = [&](const engine::Scene& scene) {
            for (const auto& root : scene.RootObjects())
                for (auto& marker : root->GetComponentsInChildren<TutorialHighlightTargetMarker>(false))
                    if (marker->ID == id)
                        out.push_back(marker);
        };
        for (const auto& scene : app->Scenes().Scenes())
            add(*scene);
        add(app->Scenes().KeptAcrossLoads());
        return out;
    }
    // Where the camera that shows the collider's object shows its centre: the city's or the
    // map's camera for what lies in them, else the event camera of its layer.
    static std::optional<engine::Vector2> ScreenOfCollider(const engine::Collider& collider)
    {
        auto* o = collider.Object();
        if (!o)
            return std::nullopt;
        const auto centre = collider.WorldBounds().center;
        engine::SceneObject* world = nullptr;
        if (auto city = o->GetComponentInParent<City>())
            world = city->Object();
        else if (auto map = o->GetComponentInParent<Map>())
            world = map->Object();
        if (world)
            if (auto camera = world->GetComponentInChildren<engine::Camera>())
                return ScreenOf(*camera, centre);
        std::shared_ptr<engine::Camera> camera;
        for (const auto& ui : engine::UICamera::List()) {
            if (!(ui->EventReceiverMask & (1 << o->Layer())))
                continue;
            if (!camera || ui->EventReceiverMask != -1)
                camera = ui->CachedCamera();
        }
        if (!camera)
            return std::nullopt;
        return ScreenOf(*camera, centre);
    }
    // The first shown marker of the id whose collider takes taps, tapped once the
    // highlight has switched the collider on and the screen shows it at rest (a dialog
    // that slides in is tapped where it stops).
    bool TapTarget(const std::string& id)
    {
        std::shared_ptr<engine::Collider> target;
        std::optional<engine::Vector2> at, before;
        const auto onScreen = [](engine::Vector2 p) {
            return p.x >= 0 && p.y >= 0 && p.x < static_cast<float>(engine::Camera::ScreenWidth()) && p.y < static_cast<float>(engine::Camera::ScreenHeight());
        };
        const auto shown = Pump([&] {
            target = nullptr;
            for (const auto& marker : Markers(id))
                if (auto collider = marker->Collider(); collider && collider->Enabled() && collider->Object()->ActiveInHierarchy()) {
                    target = collider;
                    break;
                }
            before = at;
            at = target ? ScreenOfCollider(*target) : std::nullopt;
            return at && before && onScreen(*at) && std::abs(at->x - before->x) < 0.5f && std::abs(at->y - before->y) < 0.5f;
        });
        if (target && at)
            lastTarget = target->Object()->Path() + " at " + std::to_string(at->x) + "," + std::to_string(at->y);
        if (!shown)
            return false;
        Tap(*at);
        return true;
    }
    std::string lastTarget;
    // The last requests the server got, to tell what a stuck step waits on.
    std::string LastRequests() const
    {
        auto packets = server.ReceivedPackets();
        std::erase_if(packets, [](const devserver::Received& p) { return p.cmd == 11003; });
        std::string out;
        for (size_t i = packets.size() > 8 ? packets.size() - 8 : 0; i < packets.size(); ++i)
            out += std::to_string(packets[i].cmd) + " " + packets[i].body.substr(0, 80) + "; ";
        return out;
    }
    // The speech box's button, once the box shows it.
    bool TapSpeech()
    {
        std::shared_ptr<engine::Collider> target;
        const auto shown = Pump([&] {
            auto button = TutorialSpeechBox::Button();
            auto* o = button ? button->Object() : nullptr;
            target = o && o->ActiveInHierarchy() ? o->GetComponent<engine::Collider>() : nullptr;
            return target && target->Enabled();
        });
        const auto at = shown ? ScreenOfCollider(*target) : std::nullopt;
        if (!at)
            return false;
        Tap(*at);
        return true;
    }
    // A tap, remembering what the toolkit's cameras took the press on.
    void Tap(engine::Vector2 at)
    {
        engine::Input::InjectMousePosition(at);
        engine::Input::InjectTouchBegin(0, at);
        Run(0.1f);
        auto* hovered = engine::UICamera::HoveredObject();
        lastHit = hovered ? hovered->Path() : "nothing";
        engine::Input::InjectTouchEnd(0);
        Run(0.1f);
    }
    std::string lastHit;
    static std::string Describe(const TutorialStepVO& step, int index)
    {
        const std::string target = step.Highlights && !step.Highlights->empty() ? step.Highlights->front().TargetID : "-";
        return "step " + std::to_string(index + 1) + " (target " + target + ", waits \"" + step.Notifications.WaitBeforeStepReady + "\")";
    }
    // Plays the running task to its end, or until the step at index until is shown; the
    // targets tapped, in order, go to tapped. beforeTap runs at each shown highlight.
    void PlayRunningTask(std::vector<std::string>& tapped, int until = -1,
        const std::function<void(const TutorialStepVO&, int)>& beforeTap = nullptr)
    {
        auto tutorial = TutorialProxy::Instance();
        ASSERT_TRUE(tutorial);
        const auto task = tutorial->CurrentTask();
        ASSERT_TRUE(task) << "no tutorial runs";
        while (tutorial->CurrentTask() == task) {
            const int index = tutorial->GetCurrentStepIndex();
            ASSERT_TRUE(index >= 0 && static_cast<size_t>(index) < task->size());
            const TutorialStepVO step = (*task)[static_cast<size_t>(index)];
            const auto moved = [&] { return tutorial->CurrentTask() != task || tutorial->GetCurrentStepIndex() != index; };
            const auto view = TutorialView::instance.Get();
            ASSERT_TRUE(view);
            ASSERT_TRUE(Pump([&] { return moved() || view->isStepReady; })) << Describe(step, index) << " is never shown; last requests " << LastRequests();
            if (moved())
                continue;
            if (index == until)
                return;
            if (step.Highlights && !step.Highlights->empty()) {
                const std::string id = step.Highlights->front().TargetID;
                if (beforeTap) {
                    beforeTap(step, index);
                    ASSERT_FALSE(moved()) << Describe(step, index) << " passed by a tap elsewhere";
                }
                ASSERT_TRUE(TapTarget(id)) << Describe(step, index) << ": no marker shown at rest with its collider on (last " << lastTarget << ") with dialogs "
                                                  << testing::PrintToString(Dialogs());
                tapped.push_back(id);
            } else if (!step.SpeechText.empty()) {
                // Once the text is typed out, one tap goes on.
                ASSERT_TRUE(Pump([&] {
                    auto box = TutorialSpeechBox::QuickWindowSpeechBox();
                    auto label = box ? box->Label.Get() : nullptr;
                    return moved() || (label && label->Text() == box->settings.Text);
                })) << Describe(step, index) << ": its text is never typed out";
                if (!moved()) {
                    ASSERT_TRUE(TapSpeech()) << Describe(step, index) << ": no speech box button";
                }
            }
            ASSERT_TRUE(Pump(moved)) << Describe(step, index) << " is not completed; the tap on " << lastTarget << " hit " << lastHit << " with dialogs "
                                     << testing::PrintToString(Dialogs());
        }
    }
};
