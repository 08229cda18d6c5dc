#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "game/hud/effects/BezierPath.h"
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ZR::Anim {

class FollowNode;

// A path laid out in the scene: its point objects in order, optionally smoothed into
// Bezier curves through each point's two handle children (incoming first).
class FollowPath final : public engine::Cloneable<FollowPath> {
public:
    std::string nodeIcon, handlerIcon;
    std::vector<engine::Weak<engine::SceneObject>> points;
    std::vector<engine::Weak<FollowNode>> nodes;
    int32_t segmentsForCurve { 10 };
    bool berzierPath { false };
    std::vector<engine::Weak<engine::SceneObject>> handlerPoints;

    bool loop() const { return _loop; }
    // True clears pathReturn; false touches nothing else.
    void setLoop(bool on);
    bool pathReturn() const { return _pathReturn; }
    // True clears loop; false touches nothing else.
    void setPathReturn(bool on);

    // The first marker of that path point, or none.
    std::shared_ptr<FollowNode> GetNode(int32_t index) const;
    // The curves are built on first use; a missing handle child stands at its point.
    std::vector<engine::Vector3> GetBerzierPoints(int32_t segments);
    // The points' world positions, in order (a missing point counts as the origin).
    std::vector<engine::Vector3> PointPositions() const;

    std::string_view TypeName() const override { return "FollowPath"; }
    void RemapReferences(const engine::ReferenceMap& map) override;
    bool WantsUpdate() const override { return false; }

private:
    // Built on first use from the points where they stand; a copy builds its own.
    struct Curve {
        std::optional<BezierPath> built;
        Curve() = default;
        Curve(const Curve&) { }
        Curve& operator=(const Curve&) { built.reset(); return *this; }
    };
    bool _loop { false };
    bool _pathReturn { false };
    Curve path;
};

}
