/*
 * Turns a path's scene points into positions for a walker, either the points themselves or samples
 * of Bezier curves built once and cached. Markers add themselves to the path in Start and are then
 * found by point index. Loop and return exclude each other, so setting one clears the other.
 */
#include "game/hud/effects/FollowPath.h"
#include "engine/ReferenceMap.h"
#include "game/hud/effects/FollowNode.h"

namespace ZR::Anim {

void FollowPath::setLoop(bool on)
{
    _loop = on;
    if (on)
        _pathReturn = false;
}

void FollowPath::setPathReturn(bool on)
{
    _pathReturn = on;
    if (on)
        _loop = false;
}

void FollowPath::RemapReferences(const engine::ReferenceMap& map)
{
    for (auto& p : points)
        map.Remap(p);
    for (auto& n : nodes)
        map.Remap(n);
    for (auto& h : handlerPoints)
        map.Remap(h);
}

std::shared_ptr<FollowNode> FollowPath::GetNode(int32_t index) const
{
    for (const auto& weak : nodes)
        if (auto marker = weak.Get(); marker && marker->node == index)
            return marker;
    return nullptr;
}

std::vector<engine::Vector3> FollowPath::PointPositions() const
{
    std::vector<engine::Vector3> out;
    out.reserve(points.size());
    for (const auto& weak : points) {
        auto point = weak.Get();
        out.push_back(point ? point->Position() : engine::Vector3 {});
    }
    return out;
}

std::vector<engine::Vector3> FollowPath::GetBerzierPoints(int32_t segments)
{
    // The curve is cached, so moving a point or changing the loop flag after the first call does
    // not alter it; only the segment count is applied anew.
    if (!path.built) {
        const auto handle = [](const engine::SceneObject& point, int child) {
            auto h = point.GetChild(child);
            return h ? h->Position() : point.Position();
        };
        std::vector<engine::Vector3> control;
        for (size_t i = 0; i < points.size(); ++i) {
            auto point = points[i].Get();
            if (!point) {
                // A missing point adds as many entries as a present one, which keeps the later
                // handles and points in their places.
                control.insert(control.end(), i == 0 ? 2 : 3, engine::Vector3 {});
                continue;
            }
            if (i != 0)
                control.push_back(handle(*point, 0));
            control.push_back(point->Position());
            control.push_back(handle(*point, 1));
        }
        // Closes the ring: three points give 2 + 3 + 3 = 8 entries, and these two make 10, three
        // curves of 3 plus the start.
        if (_loop && !points.empty()) {
            auto first = points[0].Get();
            control.push_back(first ? handle(*first, 0) : engine::Vector3 {});
            control.push_back(first ? first->Position() : engine::Vector3 {});
        }
        path.built.emplace().SetControlPoints(std::move(control));
    }
    path.built->SEGMENTS_PER_CURVE = segments;
    return path.built->GetDrawingPoints();
}

void FollowNode::RemapReferences(const engine::ReferenceMap& map) { map.Remap(path); }

void FollowNode::Start()
{
    if (auto owner = path.Get())
        owner->nodes.emplace_back(std::static_pointer_cast<FollowNode>(shared_from_this()));
}

}
