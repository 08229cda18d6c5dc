#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "engine/ui/EventDelegate.h"

namespace engine {

class ReferenceMap;

class UIWidget;

// A value 0..1 shown by the foreground: a filled sprite's fill amount, otherwise the
// foreground's draw region along the fill direction; the thumb sits at the value's end.
// Setting a different value runs the change list (the same value does nothing).
class UIProgressBar : public Cloneable<UIProgressBar> {
public:
    void RemapReferences(const ReferenceMap& map) override;
    enum class FillDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    // The bar whose change list is running; null otherwise.
    static UIProgressBar* Current();

    Weak<UIWidget> Foreground;
    Weak<UIWidget> Background;
    Weak<SceneObject> Thumb;
    EventDelegate::List OnChange;

    float Value() const { return m_value; }
    void SetValue(float value);
    // 0 or 1: continuous; n: the value snaps to n evenly spaced steps.
    int NumberOfSteps() const { return m_steps; }
    void SetNumberOfSteps(int steps) { m_steps = steps < 0 ? 0 : steps; SetValue(m_value); }
    FillDirection GetFillDirection() const { return m_direction; }
    void SetFillDirection(FillDirection d) { m_direction = d; ForceUpdate(); }
    bool IsHorizontal() const { return m_direction == FillDirection::LeftToRight || m_direction == FillDirection::RightToLeft; }
    bool IsInverted() const { return m_direction == FillDirection::RightToLeft || m_direction == FillDirection::TopToBottom; }

    // Shows the value on the foreground and thumb now.
    virtual void ForceUpdate();

    std::string_view TypeName() const override { return "UIProgressBar"; }
    bool WantsUpdate() const override { return false; }
    void Start() override { ForceUpdate(); }

protected:
    // The value at a world point over the bar (its background, else its foreground).
    float ValueAt(Vector3 worldPoint) const;
    void PlaceThumb(float along);

private:
    float Snapped(float value) const;
    float m_value { 1 };
    int m_steps { 0 };
    FillDirection m_direction { FillDirection::LeftToRight };
};

// A progress bar the player drags: a press or drag on it sets the value under the touch.
class UISlider final : public Cloneable<UISlider, UIProgressBar> {
public:
    void HandlePress(bool pressed);
    void HandleDrag(Vector2 delta);

    const MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "UISlider"; }

private:
    void SetFromTouch();
};

// A scroll view's bar: the foreground covers bar size (0..1) of the bar, placed by the value.
class UIScrollBar final : public Cloneable<UIScrollBar, UIProgressBar> {
public:
    float BarSize() const { return m_barSize; }
    void SetBarSize(float size);
    void ForceUpdate() override;
    std::string_view TypeName() const override { return "UIScrollBar"; }

private:
    float m_barSize { 1 };
};

}
