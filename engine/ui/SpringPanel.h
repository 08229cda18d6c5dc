#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include <functional>
#include <memory>

namespace engine {

class SceneObject;

// Springs a panel's object to a local position: each frame it covers
// 1 - e^(-strength * dt) of the remaining distance (unscaled time), and snaps within
// 0.01. The panel's clip offset moves against it so the clip region stays in place; on
// a scroll view the move goes through MoveRelative (its moving event fires).
class SpringPanel final : public Cloneable<SpringPanel> {
public:
    // Gets or adds the spring on the object and starts it.
    static std::shared_ptr<SpringPanel> Begin(const std::shared_ptr<SceneObject>& panelObject, Vector3 target, float strength);
    // Stops the object's spring where it is.
    static void Stop(const SceneObject& panelObject);

    Vector3 Target {};
    float Strength { 10 };
    // Once, when the target is reached.
    std::function<void()> OnFinished;

    // One step of dt seconds (what Update does with the frame's unscaled time).
    void Advance(float dt);

    std::string_view TypeName() const override { return "SpringPanel"; }
    void Update() override;
};

}
