#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"

namespace engine {
class UIScrollView;
}
class ViewListItem;

// A drag relay on a row that tells a scroll of the list from a sideways swipe: the first
// drag after a press decides, once, by the angle of the drag so far; the rest of the
// gesture follows that decision until the next press. Rows without a swipe menu always
// scroll.
class ZRDraggableListItem : public engine::Cloneable<ZRDraggableListItem> {
public:
    enum class Mode { None = 0, Swipe = 1, Table = 2 };

    engine::Weak<engine::UIScrollView> scrollView;
    // The row whose swipe hooks are used.
    engine::Weak<ViewListItem> item;
    Mode currentMode { Mode::None };
    // The steep drag is the swipe.
    bool isDouble { false };
    // Degrees from the vertical beyond which a drag is a swipe.
    float angleThreshold { 70 };
    engine::Vector2 totalDelta {};

    virtual void DragTable();
    virtual void DragSwipMenu(engine::Vector2 delta);

    void OnPress(bool pressed);
    void OnDrag(engine::Vector2 delta);

    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "ZRDraggableListItem"; }
};
