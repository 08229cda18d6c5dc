#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "engine/render/Bounds.h"
#include "engine/ui/UIWidget.h"
#include <functional>
#include <memory>
#include <optional>

namespace engine {

class ReferenceMap;

class UIPanel;
class UIProgressBar;

// Drags the content of its panel (the component sits on the panel's object) through
// the clip region. Moving the content moves the object and shifts the clip offset
// back, so the clip region stays where it is on screen.
// Momentum: while pressed, the velocity follows the drag (each frame half the last
// velocity plus half this frame's move / dt); on release it is scaled by momentum
// amount / 35 and then decays by e^(-9 dt) a frame (unscaled time) until below 1 unit/s.
// Restrict: content larger than the view must cover it, smaller content is aligned to
// the view by the content pivot; out of bounds on release (or during momentum) the
// content springs back (strength 13) with MomentumAndSpring, or is put back at once.
class UIScrollView final : public Cloneable<UIScrollView> {
public:
    void RemapReferences(const ReferenceMap& map) override;
    enum class Movement { Horizontal, Vertical, Unrestricted, Custom };
    enum class DragEffect { None, Momentum, MomentumAndSpring };
    enum class ShowCondition { Always, OnlyIfNeeded, WhenDragging };
    static constexpr float Deceleration = 9;
    static constexpr float RestrictStrength = 13;

    Movement GetMovement() const { return m_movement; }
    void SetMovement(Movement m) { m_movement = m; }
    DragEffect Effect { DragEffect::MomentumAndSpring };
    bool RestrictWithinPanel { true };
    bool DisableDragIfFits { false };
    float MomentumAmount { 35 };
    Vector2 CustomMovement { 1, 0 };
    UIWidget::Pivot ContentPivot { UIWidget::Pivot::TopLeft };
    Weak<UIProgressBar> HorizontalScrollBar;
    Weak<UIProgressBar> VerticalScrollBar;
    ShowCondition ShowScrollBars { ShowCondition::OnlyIfNeeded };

    std::function<void()> OnDragStarted;
    std::function<void()> OnDragFinished;
    std::function<void()> OnMomentumMove;
    std::function<void()> OnStoppedMoving;
    // Every move of the content (drag, momentum, spring, reset), by the move in the
    // object's parent space.
    std::function<void(Vector3 relative)> OnMove;

    std::shared_ptr<UIPanel> Panel() const;
    // The content's bounds in the panel's space: the ones set from outside, else the
    // widgets below the panel.
    Bounds GetBounds() const;
    void SetCustomBounds(const Bounds& b) { m_customBounds = b; }
    void ClearCustomBounds() { m_customBounds.reset(); }
    bool HasCustomBounds() const { return m_customBounds.has_value(); }

    bool CanMoveHorizontally() const;
    bool CanMoveVertically() const;
    // The content is larger than the view on that axis (so it can scroll).
    bool ShouldMoveHorizontally() const;
    bool ShouldMoveVertically() const;
    bool IsDragging() const { return m_pressed && m_dragStarted; }
    bool IsPressed() const { return m_pressed; }
    Vector3 CurrentMomentum() const { return m_velocity; }
    void SetCurrentMomentum(Vector3 v) { m_velocity = v; }
    void StopMomentum() { m_velocity = {}; }
    void DisableSpring();

    // Moves the content by relative (the object's parent space).
    void MoveRelative(Vector3 relative);
    // Moves the content by a world-space offset.
    void MoveAbsolute(Vector3 absolute);
    // Puts the content back within the view: at once, or by the spring. True when it moved.
    bool RestrictWithinBounds(bool instant, bool horizontal = true, bool vertical = true);
    // The move (panel space) that RestrictWithinBounds would make.
    Vector3 ConstrainOffset() const;
    // Aligns the content's pivot corner with the view's (top-left by default).
    void ResetPosition();
    // 0..1 along each axis: 0 shows the content's left / top edge, 1 its right / bottom.
    void SetDragAmount(float x, float y, bool updateScrollbars);
    // Shows the position and view size on the scroll bars.
    void UpdateScrollbars(bool recalculateBounds = true);

    // Forwarded press and drag (UIDragScrollView); the drag reads the current touch.
    void Press(bool pressed);
    void Drag();

    // A copy takes the settings, not a drag, momentum, bar hooks or listeners.
    std::shared_ptr<Component> CloneComponent() const override;
    std::string_view TypeName() const override { return "UIScrollView"; }
    void Start() override;
    void LateUpdate() override;

private:
    struct View {
        Vector2 min, max;
    };
    View ViewRect() const;
    Vector3 ToParent(Vector3 panelSpace) const;
    void OnScrollBar();
    void HookBars();
    void ShowBars();
    Movement m_movement { Movement::Horizontal };
    std::optional<Bounds> m_customBounds;
    bool m_pressed { false };
    bool m_dragStarted { false };
    bool m_ignoreBars { false };
    Vector3 m_dragThisFrame {};
    Vector3 m_velocity {};
    std::weak_ptr<UIProgressBar> m_hookedH, m_hookedV;
};

}
