#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace ZR::Anim {

class FollowPath;

// Moves its object along a FollowPath, sample by sample: once, looped or back and forth,
// waiting at marked points, paused while unseen; each frame, or each physics step for a
// 2D body.
class FollowTarget final : public engine::Cloneable<FollowTarget> {
public:
    // The engine's physics step.
    static constexpr float PHYSICS_STEP = 0.02f;
    static constexpr std::string_view POINT_PREFIX = "point";

    float m_speed { 5 };
    engine::Weak<FollowPath> m_pathController;
    bool m_rotate { false };
    bool m_running { false };
    bool m_runningOnlyWhenVisible { true };
    bool m_usePhysics { false };
    bool m_constantGlobalSpeed { true };
    bool m_return { false };
    int32_t m_currentNode { 0 };
    bool back { false };
    std::vector<engine::Vector3> m_list;
    engine::Vector3 m_lastStartPoint;
    float m_currentDistance { 1 };
    float m_time { 0 };
    int32_t manualNextNode { 0 };
    // Path point index and the point's "point<index>" child.
    std::function<void(int32_t, engine::SceneObject&)> OnChangeNode;
    bool manualMoveNode { false };
    int32_t actualRealNode { 0 };
    // -1: no point reported yet, so the first point reached is reported too.
    int32_t tmpRealNode { -1 };
    float waitTime { 0 }, startTime { 0 };

    void Run() { m_running = true; }
    void Stop() { m_running = false; }
    // Sends the mover to a path point; it stops there.
    void setNextNode(int32_t point);
    int32_t CurrentNode() const { return actualRealNode; }

    std::string_view TypeName() const override { return "FollowTarget"; }
    void RemapReferences(const engine::ReferenceMap& map) override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void Move(float deltaTime);
    // Sub-steps at a reached sample; false when the walk ended and nothing is placed.
    bool Reached();
    void Place(engine::Vector3 position);
    bool Bezier() const;
    int32_t Segments() const;
};

}
