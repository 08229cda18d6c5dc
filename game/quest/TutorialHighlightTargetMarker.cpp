/*
 * Links a scene object to a tutorial target id and turns a tap on its collider into a call on the
 * tutorial view. Refresh has to run before a tap on the collider is noticed, because it is what
 * hooks the callback into the event trigger. The trigger then calls "OnTutorialClick" by name,
 * which Methods maps to RaiseClick and so to the virtual RaiseTutorialClick.
 */
#include "game/quest/TutorialHighlightTargetMarker.h"
#include "engine/SceneObject.h"
#include "engine/input/Collider.h"
#include "engine/ui/UIEventTrigger.h"
#include "game/quest/TutorialView.h"

void TutorialHighlightTargetMarker::Place(engine::SceneObject& object, std::string_view id)
{
    object.AddComponent<TutorialHighlightTargetMarker>()->ID = id;
}

const engine::EventDelegate& TutorialHighlightTargetMarker::OnClickEventTrigger()
{
    // By method name, so that a trigger holds it once and skips it once this is gone.
    if (!m_onClickEventTrigger)
        m_onClickEventTrigger.emplace(shared_from_this(), "OnTutorialClick");
    return *m_onClickEventTrigger;
}

std::shared_ptr<engine::Collider> TutorialHighlightTargetMarker::Collider() const
{
    auto* o = Object();
    if (!o)
        return nullptr;
    // Searching downwards first lets a collider of the control itself win over one that encloses
    // it.
    if (auto own = o->GetComponentInChildren<engine::Collider>())
        return own;
    return o->GetComponentInParent<engine::Collider>();
}

void TutorialHighlightTargetMarker::Refresh()
{
    auto collider = Collider();
    auto* o = collider ? collider->Object() : nullptr;
    if (!o)
        return;
    // The trigger goes on the collider's object, which may be a child or a parent of the marker's
    // own object.
    auto trigger = o->GetOrAddComponent<engine::UIEventTrigger>();
    engine::EventDelegate::Add(trigger->OnClick, OnClickEventTrigger());
}

void TutorialHighlightTargetMarker::RaiseTutorialClick(bool isPressClick)
{
    if (auto view = TutorialView::instance.Get())
        view->OnClickHighlightTargetMarker(*this, isPressClick);
}

const engine::MethodTable& TutorialHighlightTargetMarker::Methods() const
{
    static const engine::MethodTable table = engine::MethodTable::Of<TutorialHighlightTargetMarker>(
        Component::Methods(), { { "OnTutorialClick", &TutorialHighlightTargetMarker::RaiseClick } });
    return table;
}
