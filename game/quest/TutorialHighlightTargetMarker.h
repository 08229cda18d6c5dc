#pragma once
#include "engine/Component.h"
#include "engine/ui/EventDelegate.h"
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Collider;
class SceneObject;
}

// Names its object as a target the tutorial may highlight, and reports taps on it to
// the tutorial view. Subclasses compute their id in Refresh.
class TutorialHighlightTargetMarker : public engine::Cloneable<TutorialHighlightTargetMarker> {
public:
    std::string ID;

    // Names a control of a screen as the target id the scripts point at.
    static void Place(engine::SceneObject& object, std::string_view id);

    TutorialHighlightTargetMarker() = default;
    // A copy makes its own click callback.
    TutorialHighlightTargetMarker(const TutorialHighlightTargetMarker& other) : Cloneable(other), ID(other.ID) { }

    // Calls RaiseTutorialClick(false); made on first use.
    const engine::EventDelegate& OnClickEventTrigger();
    // On the object or its children, else on its parents; none when neither has one.
    std::shared_ptr<engine::Collider> Collider() const;

    // Puts the click callback once into the event trigger of the collider's object.
    virtual void Refresh();
    virtual void RaiseTutorialClick(bool isPressClick);

    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "TutorialHighlightTargetMarker"; }
    bool WantsUpdate() const override { return false; }

private:
    void RaiseClick() { RaiseTutorialClick(false); }
    std::optional<engine::EventDelegate> m_onClickEventTrigger;
};
