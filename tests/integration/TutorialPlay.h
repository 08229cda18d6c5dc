#pragma once
// Plays a running tutorial on the composed client as a player does, through the engine's
// input only: each step is tapped at the centre of the highlight picture the tutorial view
// shows for it, where the UI camera draws it, and only once that centre lies on a collider
// that completes the step and the hit test hands it the tap; a speech is passed by its
// speech box's button. Each step is waited for until it is shown.
#include "tests/integration/ComposedClient.h"
#include "tests/integration/Reach.h"
#include "engine/Application.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/input/Collider.h"
#include "engine/input/Physics.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/WidgetBounds.h"
#include "game/city/City.h"
#include "game/map/Map.h"
#include "game/player/PlayerProxy.h"
#include "game/quest/TutorialHighlightTargetMarker.h"
#include "game/quest/TutorialHighlightsHandler.h"
#include "game/quest/TutorialProxy.h"
#include "game/quest/TutorialSpeechBox.h"
#include "game/quest/TutorialSpeechBoxQuickWindow.h"
#include "game/quest/TutorialTaskVO.h"
#include "game/quest/TutorialView.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <array>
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
    // The camera that shows what lies in the city or on the map, else the event camera of
    // the object's layer.
    static std::shared_ptr<engine::Camera> CameraShowing(const engine::SceneObject& o)
    {
        engine::SceneObject* world = nullptr;
        if (auto city = o.GetComponentInParent<City>())
            world = city->Object();
        else if (auto map = o.GetComponentInParent<Map>())
            world = map->Object();
        if (world)
            if (auto camera = world->GetComponentInChildren<engine::Camera>())
                return camera;
        return reach::EventCamera(o.Layer());
    }
    static bool OnScreen(engine::Vector2 p)
    {
        return p.x >= 0 && p.y >= 0 && p.x < static_cast<float>(engine::Camera::ScreenWidth()) && p.y < static_cast<float>(engine::Camera::ScreenHeight());
    }
    // Where the collider's box lies on the screen: the rectangle around its eight corners.
    static std::optional<engine::Rect> ScreenRect(const engine::Collider& collider)
    {
        auto* o = collider.Object();
        auto camera = o ? CameraShowing(*o) : nullptr;
        if (!camera)
            return std::nullopt;
        const auto bounds = collider.WorldBounds();
        const auto lo = bounds.Min(), hi = bounds.Max();
        float left = INFINITY, bottom = INFINITY, right = -INFINITY, top = -INFINITY;
        for (int corner = 0; corner < 8; ++corner) {
            const engine::Vector3 p { (corner & 1) ? hi.x : lo.x, (corner & 2) ? hi.y : lo.y, (corner & 4) ? hi.z : lo.z };
            const auto at = ScreenOf(*camera, p);
            left = std::min(left, at.x);
            right = std::max(right, at.x);
            bottom = std::min(bottom, at.y);
            top = std::max(top, at.y);
        }
        return engine::Rect { left, bottom, right - left, top - bottom };
    }
    static std::string Where(engine::Vector2 at) { return reach::Where(at); }
    static std::string Where(const engine::Rect& r)
    {
        return reach::Where({ r.x, r.y }) + "-" + reach::Where({ r.x + r.width, r.y + r.height });
    }
    // What a tap at the point reaches: the object the toolkit's hit test takes it on, else
    // what the city's or the map's camera shows there (a slot, a cell), as their gestures
    // pick it.
    static engine::SceneObject* Reached(engine::Vector2 at, const engine::SceneObject& target)
    {
        engine::RaycastHit hit;
        if (engine::UICamera::Raycast(at, hit))
            return hit.Object();
        const bool inWorld = target.GetComponentInParent<City>() || target.GetComponentInParent<Map>();
        auto camera = inWorld ? CameraShowing(target) : nullptr;
        if (camera && engine::Physics::Raycast(camera->ScreenPointToRay({ at.x, at.y, 0 }), hit, engine::Physics::Infinity, camera->CullingMask()))
            return hit.Object();
        return nullptr;
    }

    // A highlight the tutorial view shows, with the centre of its picture on the screen.
    struct Drawn {
        std::shared_ptr<engine::SceneObject> highlight;
        engine::Vector2 at {};
    };
    // The highlight pictures the tutorial view shows now, in the order they were made, each
    // where the UI camera draws the centre of its widgets.
    static std::vector<Drawn> ShownHighlights()
    {
        std::vector<Drawn> out;
        auto view = TutorialView::instance.Get();
        auto handler = view ? view->HighlightsHandler() : nullptr;
        if (!handler || !view->Object())
            return out;
        for (const auto& child : view->Object()->Children()) {
            if (!handler->highlights.count(child) || engine::IsNull(child) || !child->ActiveInHierarchy())
                continue;
            if (auto camera = reach::EventCamera(child->Layer()))
                out.push_back({ child, ScreenOf(*camera, engine::WidgetBounds::CalculateAbsolute(*child).center) });
        }
        return out;
    }
    // Why the highlight at the point does not take the step's tap: empty when the point lies
    // inside the screen rectangle of a shown collider of a marker the step names, and the
    // hit test there reaches that collider.
    static std::string HighlightFault(engine::Vector2 at, const std::string& id)
    {
        std::string seen;
        for (const auto& marker : Markers(id)) {
            auto collider = marker->Collider();
            if (!collider || !collider->Enabled() || !collider->Object() || !collider->Object()->ActiveInHierarchy())
                continue;
            const auto rect = ScreenRect(*collider);
            if (!rect) {
                seen += "; " + collider->Object()->Path() + " shown by no camera";
                continue;
            }
            if (!rect->Contains(at)) {
                seen += "; " + collider->Object()->Path() + " lies at " + Where(*rect);
                continue;
            }
            auto* reached = Reached(at, *collider->Object());
            if (reached && (reached == collider->Object() || reached->IsChildOf(*collider->Object())))
                return {};
            seen += "; " + collider->Object()->Path() + " is covered there by " + (reached ? reached->Path() : std::string("nothing"));
        }
        return "its highlight is drawn at " + Where(at) + ", over no collider that completes it" + (seen.empty() ? std::string(": no marker shows one") : seen);
    }
    // Taps the step's highlight at the centre of its picture once the screen shows it at
    // rest (a dialog that slides in is tapped where it stops). Every highlight of the step
    // must lie over a collider that completes it; the fault is returned otherwise.
    std::string TapHighlight(const std::string& id)
    {
        std::vector<Drawn> shown, before;
        const auto still = [&] {
            if (shown.empty() || shown.size() != before.size())
                return false;
            for (size_t i = 0; i < shown.size(); ++i)
                if (shown[i].highlight != before[i].highlight || std::abs(shown[i].at.x - before[i].at.x) >= 0.5f
                    || std::abs(shown[i].at.y - before[i].at.y) >= 0.5f)
                    return false;
            return true;
        };
        const auto targetMoving = [&] {
            for (const auto& marker : Markers(id))
                if (auto* o = marker->Object(); o && reach::Moving(*o))
                    return true;
            return false;
        };
        const bool rest = Pump([&] {
            before = shown;
            shown = ShownHighlights();
            return still() && !targetMoving() && std::any_of(shown.begin(), shown.end(), [](const Drawn& d) { return OnScreen(d.at); });
        });
        if (!rest)
            return shown.empty() ? "no highlight is shown" : "its highlight is never at rest on the screen (last at " + Where(shown.front().at) + ")";
        for (const auto& drawn : shown)
            if (auto fault = HighlightFault(drawn.at, id); !fault.empty())
                return fault;
        const auto& tapped = *std::find_if(shown.begin(), shown.end(), [](const Drawn& d) { return OnScreen(d.at); });
        lastTarget = "the highlight at " + Where(tapped.at);
        Tap(tapped.at);
        return {};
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
    // Taps the speech box's button where it is drawn, once the box shows it; the fault when
    // the hit test there reaches something else.
    std::string TapSpeech()
    {
        std::shared_ptr<engine::Collider> target;
        const auto shown = Pump([&] {
            auto button = TutorialSpeechBox::Button();
            auto* o = button ? button->Object() : nullptr;
            target = o && o->ActiveInHierarchy() ? o->GetComponent<engine::Collider>() : nullptr;
            return target && target->Enabled();
        });
        if (!shown)
            return "no speech box button";
        const auto spot = reach::Measure(*target);
        if (auto fault = reach::Fault(*target->Object(), spot); !fault.empty())
            return "the speech box's button: " + fault;
        lastTarget = "the speech box's button at " + Where(spot->at);
        Tap(spot->at);
        return {};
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
                const auto fault = TapHighlight(id);
                ASSERT_EQ(fault, "") << Describe(step, index) << " with dialogs " << testing::PrintToString(Dialogs());
                tapped.push_back(id);
            } else if (!step.SpeechText.empty()) {
                // Once the text is typed out, one tap goes on.
                ASSERT_TRUE(Pump([&] {
                    auto box = TutorialSpeechBox::QuickWindowSpeechBox();
                    auto label = box ? box->Label.Get() : nullptr;
                    return moved() || (label && label->Text() == box->settings.Text);
                })) << Describe(step, index) << ": its text is never typed out";
                if (!moved()) {
                    const auto fault = TapSpeech();
                    ASSERT_EQ(fault, "") << Describe(step, index);
                }
            }
            ASSERT_TRUE(Pump(moved)) << Describe(step, index) << " is not completed; the tap on " << lastTarget << " hit " << lastHit << " with dialogs "
                                     << testing::PrintToString(Dialogs());
        }
    }
};
