#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"

namespace engine {

class ReferenceMap;

class UIScrollView;

// Relays presses and drags on its object (a row with a collider) to a scroll view:
// the one set, else the nearest above it.
class UIDragScrollView final : public Cloneable<UIDragScrollView> {
public:
    void RemapReferences(const ReferenceMap& map) override;
    Weak<UIScrollView> ScrollView;

    void HandlePress(bool pressed);
    void HandleDrag(Vector2 delta);

    const MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "UIDragScrollView"; }
    bool WantsUpdate() const override { return false; }
    void OnEnable() override { Find(); }

private:
    std::shared_ptr<UIScrollView> Find();
};

}
