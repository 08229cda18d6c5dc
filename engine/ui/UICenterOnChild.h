#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include <functional>

namespace engine {

class UIScrollView;

// Sits on the object whose children are a scroll view's items; when a drag of the
// scroll view ends it springs the child nearest the view's centre to the centre.
// A drag longer than the next-page threshold (screen pixels) moves one child on
// instead. OnCenter tells which child was chosen, OnFinished when the spring arrived.
class UICenterOnChild final : public Cloneable<UICenterOnChild> {
public:
    float SpringStrength { 8 };
    float NextPageThreshold { 0 };
    std::function<void(SceneObject* centered)> OnCenter;
    std::function<void()> OnFinished;
    // Once it has started (hooked to its scroll view when it found one).
    std::function<void()> OnReady;

    SceneObject* CenteredObject() const { return m_centered.Get().get(); }
    // Centres the nearest child now (the spring starts).
    void Recenter();
    void CenterOn(const std::shared_ptr<SceneObject>& child);

    // A copy hooks its own scroll view when it starts.
    std::shared_ptr<Component> CloneComponent() const override;
    std::string_view TypeName() const override { return "UICenterOnChild"; }
    bool WantsUpdate() const override { return false; }
    void Start() override;

private:
    std::shared_ptr<UIScrollView> ScrollView() const;
    void Hook();
    void DragFinished();
    Weak<SceneObject> m_centered;
    bool m_hooked { false };
};

}
