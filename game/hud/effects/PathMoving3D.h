#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

enum class PathMoveType : int32_t {
    LOOP = 0,
    PINGPANG = 1,
    ONCE = 2,
};

// Walks one object along the children of a path object in fixed steps, turning it
// toward each next node; the path is read once and then destroyed. The city's walkers
// and the dragon over the city ride on it.
class PathMoving3D : public engine::Cloneable<PathMoving3D> {
public:
    static constexpr float REPEAT_DELTATIME = 0.033f;
    static constexpr float FIRST_STEP_DELAY = 2;
    static constexpr std::string_view HIDE_SUFFIX = "hide";
    static constexpr std::string_view UPDATE_MESSAGE = "PathMovingChanged";

    engine::Weak<engine::SceneObject> path;
    engine::Weak<engine::SceneObject> moveObject;
    PathMoveType moveType { PathMoveType::LOOP };
    float speed { 1 };
    float lookAngle { 45 };
    bool isSendUpdateMessage { false };
    bool isEnableAutoPlay { true };
    std::vector<engine::Vector3> pathNodes;
    std::vector<bool> pathShows;
    int32_t nodeIndex { 0 };
    bool isForward { true };
    engine::Quaternion resRotate, desRotate;
    engine::Vector3 resPosition, desPosition;
    float rotateTime { 0 }, rotateSpeed { 0 };
    float moveTime { 0 }, moveSpeed { 0 };

    virtual void Init();
    void InitPath();
    void InitMoveObject();
    // A path needs two nodes: with fewer the walker stands on its first and never steps.
    void Play();
    bool isPlaying() const;
    int32_t getNodeIndex() const { return nodeIndex; }
    bool isLastNote() const;
    // Seconds one leg takes; the largest float when the walker cannot move.
    float toTargetTime() const;
    float getRotateAngle() const;
    // A leg of length 0 is covered in one step.
    float getDumpMoveSpeed(engine::Vector3 start, engine::Vector3 end) const;
    virtual float getDumpRotateSpeed() const;
    // False with fewer than four nodes.
    bool isAnticlockwise() const;
    void updateColor(engine::Color color);
    virtual void setRendererColor(engine::Color color, engine::SceneObject& node);
    void updateMoving();

    std::string_view TypeName() const override { return "PathMoving3D"; }
    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdate() const override { return false; }

protected:
    // The rotation before the tilt, or none when nothing is turned.
    virtual std::optional<engine::Quaternion> updateRotation();
    virtual void setRotation(std::optional<engine::Quaternion> r);
    bool CanWalk() const { return pathNodes.size() >= 2; }
    void Show(size_t node);
};
