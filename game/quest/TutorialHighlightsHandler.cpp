/*
 * Carries out the visible and the input side of a tutorial step. MakeStepReady turns input off
 * where the task demands it, refreshes the markers and creates the highlight objects;
 * UpdateHighlights, run by a timer, moves the recorded ones over their targets and turns the
 * colliders of clickable ones on again. Clear gives the colliders their saved flags back and
 * destroys the recorded objects. The two maps carry the state from one call to the next, while the
 * step itself is read afresh from the tutorial view.
 */
#include "game/quest/TutorialHighlightsHandler.h"
#include "core/logging/ZRLog.h"
#include "engine/Application.h"
#include "engine/Scene.h"
#include "engine/Template.h"
#include "engine/input/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/WidgetBounds.h"
#include "game/city/City.h"
#include "game/map/Map.h"
#include "game/quest/TutorialHighlightTargetMarker.h"
#include "game/quest/TutorialSpeechBox.h"
#include "game/quest/TutorialView.h"
#include <fmt/format.h>
#include <vector>

namespace {

// T on every active object of every loaded scene.
template <typename T>
std::vector<std::shared_ptr<T>> ActiveComponents()
{
    std::vector<std::shared_ptr<T>> out;
    auto* app = engine::Application::Current();
    if (!app)
        return out;
    const auto add = [&](const engine::Scene& scene) {
        const auto roots = scene.RootObjects();
        for (const auto& root : roots)
            for (auto& c : root->GetComponentsInChildren<T>(false))
                out.push_back(std::move(c));
    };
    for (const auto& scene : app->Scenes().Scenes())
        add(*scene);
    add(app->Scenes().KeptAcrossLoads());
    return out;
}

// From the camera under a scene component (the city's, the map's) to the interface's.
template <typename S>
engine::Vector3 ToInterface(const engine::SceneObject& target, const engine::SceneObject& view, engine::Vector3 position)
{
    auto scene = target.GetComponentInParent<S>();
    engine::SceneObject* sceneObject = scene ? scene->Object() : nullptr;
    auto from = sceneObject ? sceneObject->GetComponentInChildren<engine::Camera>() : nullptr;
    auto root = engine::UIRoot::Find(view);
    auto* rootObject = root ? root->Object() : nullptr;
    auto to = rootObject ? rootObject->GetComponentInChildren<engine::Camera>() : nullptr;
    // Without both cameras the position comes back unchanged, which is the normal result for a
    // target that is not under an S.
    if (!from || !to)
        return position;
    const auto screen = from->WorldToScreenPoint(position);
    // Only x and y of the screen point are carried over; the depth seen by the scene's camera
    // means nothing to the interface's camera.
    return to->ScreenToWorldPoint({ screen.x, screen.y, 0 });
}

// If a step lists a target twice, the first entry decides. The caller makes sure that Highlights
// holds a list, as UpdateHighlights does.
const TutorialStepVO::HighlightVO* FirstFor(const TutorialStepVO& step, const std::string& targetId)
{
    for (const auto& h : *step.Highlights)
        if (h.TargetID == targetId)
            return &h;
    return nullptr;
}

}

const engine::MethodTable& TutorialHighlightsHandler::Methods() const
{
    // These strings are the names for calls by name, as Start does with "UpdateHighlights", so a
    // renamed entry has to change there and in OnDestroy too.
    static const engine::MethodTable table = engine::MethodTable::Of<TutorialHighlightsHandler>(Component::Methods(),
        { { "MakeStepReady", &TutorialHighlightsHandler::MakeStepReady }, { "UpdateHighlights", &TutorialHighlightsHandler::UpdateHighlights } });
    return table;
}

void TutorialHighlightsHandler::Start()
{
    // A timer that is already running is kept, so a second Start does not double the rate of about
    // 30 runs a second.
    if (!IsInvoking("UpdateHighlights"))
        InvokeRepeating("UpdateHighlights", 0, UPDATE_PERIOD);
}

void TutorialHighlightsHandler::OnDestroy() { CancelInvoke("UpdateHighlights"); }

void TutorialHighlightsHandler::MakeStepReady()
{
    auto view = TutorialView::instance.Get();
    if (!view)
        return;
    if (!view->IsTaskAbordable) {
        // The speech box's button keeps its collider, since a tap on it can complete the step.
        // This stays null when there is no box or button, and then no collider is spared.
        std::shared_ptr<engine::Collider> spared;
        if (auto box = view->SpeechBox.Get())
            if (auto button = box->Button(); button && button->Object())
                spared = button->Object()->GetComponent<engine::Collider>();
        for (const auto& collider : ActiveComponents<engine::Collider>()) {
            if (collider == spared)
                continue;
            // try_emplace keeps the first flag stored. If this runs twice without a Clear, a
            // collider recorded as true is now off, and overwriting the entry would save false and
            // leave it off for good.
            colliderEnabledFlags.try_emplace(collider, collider->Enabled());
            collider->SetEnabled(false);
        }
        SetScrollViewsEnabled(false);
    }
    // Subclasses compute their ids in Refresh, so it has to run before the ids are compared with
    // the step's targets below.
    const auto markers = ActiveComponents<TutorialHighlightTargetMarker>();
    for (const auto& marker : markers)
        marker->Refresh();
    const TutorialStepVO& step = view->currentStep;
    if (!step.Highlights)
        return;
    auto& prefabs = view->HighlightPrefabs;
    if (prefabs.empty()) {
        ZRLog::PrintfWarning("Tutorial: the view has no highlight templates; the step shows no highlight");
        return;
    }
    // The mark is set in the view's own list, so the first template stays the default for later
    // steps until something changes it.
    if (std::none_of(prefabs.begin(), prefabs.end(), [](const TutorialView::HighlightPrefab& p) { return p.IsDefault; }))
        prefabs.front().IsDefault = true;
    std::string defaultId;
    for (const auto& p : prefabs)
        if (p.IsDefault) {
            defaultId = p.ID;
            break;
        }
    std::lock_guard lock(highlightsLock);
    // A copy: instantiating may run code that changes the view's step.
    const auto wanted = *step.Highlights;
    for (const auto& highlight : wanted) {
        const std::string& prefabId = highlight.PrefabID.empty() ? defaultId : highlight.PrefabID;
        const auto prefab = std::find_if(prefabs.begin(), prefabs.end(), [&](const TutorialView::HighlightPrefab& p) { return p.ID == prefabId; });
        // A missing template drops this highlight only; the loop goes on with the others.
        if (prefab == prefabs.end() || !prefab->Prefab) {
            ZRLog::PrintfWarning("Tutorial: no highlight template \"" + prefabId + "\" for " + highlight.TargetID);
            continue;
        }
        const auto tmpl = prefab->Prefab;
        // Each marker with the target id gets its own object: one highlight and three matching
        // markers make three objects.
        for (const auto& marker : markers) {
            auto markerObject = marker->ObjectPtr();
            auto viewObject = view->ObjectPtr();
            if (marker->ID != highlight.TargetID || !markerObject || !viewObject)
                continue;
            // A mesh highlight becomes a child of its target and moves with it, so it is not
            // recorded for placing. The others hang under the view and depend on UpdateHighlights
            // to follow their targets.
            auto object = engine::SceneObject::Instantiate(*tmpl, highlight.IsMeshRenderer ? markerObject : viewObject);
            if (!object)
                continue;
            // The template's own scale, rotation and position are replaced, all relative to the
            // new parent; only the highlight's angle about z is kept.
            object->SetLocalScale({ 1, 1, 1 });
            object->SetLocalEulerAngles({ 0, 0, highlight.Angle });
            object->SetLocalPosition({});
            if (!highlight.IsMeshRenderer)
                highlights.emplace(object, engine::Weak<TutorialHighlightTargetMarker>(marker));
        }
    }
    // Puts the new objects in place now rather than at the next tick, and turns the clickable
    // colliders switched off above on again in the same call.
    UpdateHighlights();
}

void TutorialHighlightsHandler::UpdateHighlights()
{
    std::lock_guard lock(highlightsLock);
    auto view = TutorialView::instance.Get();
    auto* viewObject = view ? view->Object() : nullptr;
    if (!viewObject || !view->currentStep.Highlights)
        return;
    for (const auto& [object, weakMarker] : highlights) {
        auto marker = weakMarker.Get();
        auto* markerObject = marker ? marker->Object() : nullptr;
        // The marker is held weakly and may be gone before its highlight. Such an entry is passed
        // over here and stays in the map until Clear.
        if (!markerObject || engine::IsNull(object))
            continue;
        // Looked up by id on each run, so an object whose marker no longer matches the current
        // step stays where it was.
        const auto* highlight = FirstFor(view->currentStep, marker->ID);
        if (!highlight)
            continue;
        auto collider = marker->Collider();
        if (!highlight->IsMeshRenderer) {
            engine::Vector3 position;
            // The collider's centre is preferred; the widget bounds serve when the step asks for
            // them or the marker has no collider.
            if (!highlight->UseWidgetBounds && collider) {
                // Enabled only to be read, then as it was: an abortable task keeps its flags.
                const bool wasEnabled = collider->Enabled();
                collider->SetEnabled(true);
                position = collider->WorldBounds().center;
                collider->SetEnabled(wasEnabled);
            } else {
                position = engine::WidgetBounds::CalculateAbsolute(*markerObject).center;
            }
            // Each call converts only a target under that component. A target in the city but not
            // in the map is converted by the first and passes through the second, and a plain
            // interface target passes through both.
            position = ToInterface<City>(*markerObject, *viewObject, position);
            position = ToInterface<Map>(*markerObject, *viewObject, position);
            object->SetPosition(position);
        }
        // Repeated on each tick, so the target's collider comes back on even if it was switched
        // off after the step was prepared.
        if (highlight->Clickable) {
            if (collider)
                collider->SetEnabled(true);
            else
                ZRLog::Printf(fmt::format("Couldn't find collider for clickable tutorial highlight {0}", highlight->TargetID));
        }
    }
}

void TutorialHighlightsHandler::Clear()
{
    // A collider that was off before the step stays off. One that has gone since is skipped,
    // whether its weak key has expired or it still locks but is marked destroyed.
    for (const auto& [weak, enabled] : colliderEnabledFlags)
        if (auto collider = weak.lock(); collider && !collider->IsDestroyed())
            collider->SetEnabled(enabled);
    // TutorialSpeechBox reads a non-empty map as the sign that the step still blocks the other
    // controls, so emptying it also ends that state.
    colliderEnabledFlags.clear();
    SetScrollViewsEnabled(true);
    std::lock_guard lock(highlightsLock);
    for (const auto& entry : highlights)
        engine::SceneObject::Destroy(entry.first);
    highlights.clear();
}

void TutorialHighlightsHandler::SetScrollViewsEnabled(bool isEnabled)
{
    for (const auto& scrollView : ActiveComponents<engine::UIScrollView>())
        scrollView->SetEnabled(isEnabled);
}
