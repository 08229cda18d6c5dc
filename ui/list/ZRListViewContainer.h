#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"

namespace engine {
class UIScrollView;
}

// A drag relay for the parts of a list outside its rows (its background): presses and
// drags on it move the scroll view while the relay is active.
class ZRListViewContainer final : public engine::Cloneable<ZRListViewContainer> {
public:
    engine::Weak<engine::UIScrollView> scrollView;

    void OnPress(bool pressed);
    void OnDrag(engine::Vector2 delta);

    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "ZRListViewContainer"; }
    bool WantsUpdate() const override { return false; }
};
