#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/ui/EventDelegate.h"
#include <string>

namespace engine {

class ReferenceMap;

// A clickable button: it answers the event system's OnHover, OnPress and OnClick,
// shows its state on the target's widget colour and sprite (at once: nothing fades
// here), and runs its click list while enabled. Enabled means the component is enabled
// and its object's collider is present and enabled.
class UIButton final : public Cloneable<UIButton> {
public:
    void RemapReferences(const ReferenceMap& map) override;
    enum class State { Normal, Hover, Pressed, Disabled };

    // The button whose click list is running; null otherwise.
    static UIButton* Current();

    // Whose widget shows the state; empty: this object.
    Weak<SceneObject> TweenTarget;
    Color HoverColor { 225 / 255.f, 200 / 255.f, 150 / 255.f, 1 };
    Color PressedColor { 183 / 255.f, 163 / 255.f, 123 / 255.f, 1 };
    Color DisabledColor { 0.5f, 0.5f, 0.5f, 1 };
    float Duration { 0.2f };
    EventDelegate::List OnClick;

    // The colour of the normal state (the target widget's colour when first seen).
    Color DefaultColor() const;
    void SetDefaultColor(Color c);

    const std::string& NormalSprite() const { return m_normalSprite; }
    void SetNormalSprite(std::string name);
    std::string HoverSprite, PressedSprite, DisabledSprite;
    bool HasDisabledSprite() const { return !DisabledSprite.empty(); }

    bool IsEnabled() const;
    // Switches the collider (or, without one, the component) and shows normal/disabled.
    void SetIsEnabled(bool enabled);
    State GetState() const { return m_state; }
    // Immediate or not, the state shows at once: colour changes are not animated.
    void SetState(State state, bool immediate);
    void UpdateColor(bool instant) { Apply(); }

    // The event system's messages.
    void HandleHover(bool over);
    void HandlePress(bool pressed);
    void HandleClick();

    const MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "UIButton"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override { Init(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    void Init();
    void Apply();
    std::shared_ptr<SceneObject> Target() const;
    State m_state { State::Normal };
    bool m_initialized { false };
    bool m_hovered { false };
    Color m_defaultColor {};
    std::string m_normalSprite;
};

}
