#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"

namespace engine {

class ReferenceMap;

// Moves the target from its rest position by an offset while hovered or pressed
// (at once; the duration is kept for callers that read it).
class UIButtonOffset final : public Cloneable<UIButtonOffset> {
public:
    void RemapReferences(const ReferenceMap& map) override;
    Weak<SceneObject> TweenTarget; // empty: this object
    Vector3 Hover {};
    Vector3 Pressed { 2, -2, 0 };
    float Duration { 0.2f };

    // Where the target sits unpressed; taken from the target when first needed.
    Vector3 RestPosition() const;
    void SetRestPosition(Vector3 p);

    void HandleHover(bool over);
    void HandlePress(bool pressed);

    const MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "UIButtonOffset"; }
    bool WantsUpdate() const override { return false; }
    void Start() override { Init(); }
    void OnDisable() override;

private:
    void Init();
    void Place(Vector3 offset);
    std::shared_ptr<SceneObject> Target() const;
    bool m_initialized { false };
    bool m_hovered { false };
    Vector3 m_rest {};
};

}
