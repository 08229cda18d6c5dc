/*
 * Moves an object from node to node with a repeating timer that calls updateMoving by name. Init
 * must come first: it reads the nodes and prepares the first leg, and without nodes OnEnable
 * starts nothing. Progress along a leg is a share from 0 to 1, kept in moveTime for the position
 * and rotateTime for the turn, and each step adds a speed computed once per leg. When moveTime
 * reaches 1, updateMoving picks the next node and sets up the new leg from there.
 */
#include "game/hud/effects/PathMoving3D.h"
#include "core/map/MapGeometry.h"
#include "engine/ReferenceMap.h"
#include "engine/Rotations.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include <any>
#include <limits>
#include <string>

using engine::Quaternion;
using engine::Vector3;

namespace {
const std::string UPDATE_MOVING = "updateMoving";
}

const engine::MethodTable& PathMoving3D::Methods() const
{
    static const engine::MethodTable table = engine::MethodTable::Of<PathMoving3D>(Component::Methods(), { { UPDATE_MOVING, &PathMoving3D::updateMoving } });
    return table;
}

void PathMoving3D::RemapReferences(const engine::ReferenceMap& map)
{
    map.Remap(path);
    map.Remap(moveObject);
}

void PathMoving3D::Init()
{
    InitPath();
    InitMoveObject();
}

void PathMoving3D::InitPath()
{
    // Read once: a second call keeps the nodes already read.
    auto nodes = path.Get();
    if (!nodes)
        return;
    pathNodes.clear();
    pathShows.clear();
    for (const auto& child : nodes->Children()) {
        pathNodes.push_back(child->Position());
        const std::string& name = child->Name();
        // A node named "p3hide" hides the walker on the leg that leads to it, because Show is
        // given the index of the target node.
        pathShows.push_back(!name.ends_with(HIDE_SUFFIX));
    }
    path.Reset();
    engine::SceneObject::Destroy(nodes);
}

void PathMoving3D::Show(size_t node)
{
    if (auto walker = moveObject.Get(); walker && node < pathShows.size())
        walker->SetActive(pathShows[node]);
}

void PathMoving3D::InitMoveObject()
{
    auto walker = moveObject.Get();
    if (pathNodes.empty() || !walker)
        return;
    if (!walker->ActiveSelf())
        walker->SetActive(true);
    walker->SetPosition(pathNodes[0]);
    isForward = true;
    if (!CanWalk()) {
        // One node: the walker stands on it.
        nodeIndex = 0;
        resPosition = desPosition = pathNodes[0];
        moveTime = rotateTime = moveSpeed = rotateSpeed = 0;
        Show(0);
        return;
    }
    // nodeIndex is the node being walked to, not the one last left.
    nodeIndex = 1;
    resPosition = pathNodes[0];
    desPosition = pathNodes[1];
    resRotate = walker->Rotation();
    desRotate = engine::Rotations::LookRotation(desPosition - resPosition);
    moveTime = rotateTime = 0;
    moveSpeed = getDumpMoveSpeed(resPosition, desPosition);
    // Derived from moveSpeed, resRotate and desRotate, so these have to be set before it.
    rotateSpeed = getDumpRotateSpeed();
    Show(1);
}

void PathMoving3D::Play()
{
    // A second call while the timer runs changes nothing, so steps are never doubled.
    if (!CanWalk() || IsInvoking(UPDATE_MOVING))
        return;
    InvokeRepeating(UPDATE_MOVING, FIRST_STEP_DELAY, REPEAT_DELTATIME);
}

bool PathMoving3D::isPlaying() const { return IsInvoking(UPDATE_MOVING); }

// Already true while the walker is still on its way to the last node.
bool PathMoving3D::isLastNote() const { return static_cast<size_t>(nodeIndex) + 1 == pathNodes.size(); }

float PathMoving3D::toTargetTime() const
{
    return moveSpeed > 0 ? REPEAT_DELTATIME / moveSpeed : std::numeric_limits<float>::max();
}

float PathMoving3D::getRotateAngle() const { return engine::Rotations::Angle(resRotate, desRotate); }

float PathMoving3D::getDumpMoveSpeed(Vector3 start, Vector3 end) const
{
    const float distance = (end - start).Magnitude();
    // The share of the leg covered by one step: at speed 1 a leg of 3.3 units gives 0.033 / 3.3 =
    // 0.01, which is 100 steps or 3.3 seconds.
    return distance > 0 ? speed * REPEAT_DELTATIME / distance : 1.f;
}

float PathMoving3D::getDumpRotateSpeed() const
{
    // The turn takes 0.8 of the leg for 0 degrees, down to 0.4 of it for 180.
    if (moveSpeed <= 0)
        return 0;
    // With moveSpeed 0.01 and a turn of 90 degrees the factor is 0.8 - 0.2 = 0.6, giving about
    // 0.0167: the turn is done after 60 of the leg's 100 steps.
    return REPEAT_DELTATIME / ((REPEAT_DELTATIME / moveSpeed) * (0.8f - 0.4f * getRotateAngle() / 180.f));
}

bool PathMoving3D::isAnticlockwise() const
{
    if (pathNodes.size() < 4)
        return false;
    // Judged on the ground plane from nodes 1 to 3 alone; the height and the first node play no
    // part.
    const auto flat = [this](size_t i) { return engine::Vector2 { pathNodes[i].x, pathNodes[i].z }; };
    return Utils::isPointsAnticlockwise(flat(1), flat(2), flat(3));
}

void PathMoving3D::updateColor(engine::Color color)
{
    if (auto walker = moveObject.Get())
        setRendererColor(color, *walker);
}

void PathMoving3D::setRendererColor(engine::Color color, engine::SceneObject& node)
{
    if (auto renderer = node.GetComponent<engine::Renderer>())
        if (auto material = renderer->Material())
            material->SetColor(color);
    for (const auto& child : node.Children())
        setRendererColor(color, *child);
}

std::optional<Quaternion> PathMoving3D::updateRotation()
{
    auto walker = moveObject.Get();
    if (!walker)
        return std::nullopt;
    rotateTime += rotateSpeed;
    const Quaternion turned = engine::Rotations::Slerp(resRotate, desRotate, rotateTime);
    // The tilt goes only to the object. The untilted rotation is returned and becomes the start of
    // the next turn, otherwise the tilt would add up from leg to leg.
    walker->SetRotation(Quaternion::AngleAxis(lookAngle, { 1, 0, 0 }) * turned);
    return turned;
}

void PathMoving3D::setRotation(std::optional<Quaternion> r)
{
    if (r)
        resRotate = *r;
    desRotate = engine::Rotations::LookRotation(desPosition - resPosition);
    rotateTime = 0;
    rotateSpeed = getDumpRotateSpeed();
}

void PathMoving3D::updateMoving()
{
    auto walker = moveObject.Get();
    if (!walker || !CanWalk())
        return;
    const auto r = updateRotation();
    moveTime += moveSpeed;
    // The last step usually overshoots 1; the clamp makes the walker stop on the node.
    walker->SetPosition(Vector3::Lerp(resPosition, desPosition, engine::Mathf::Clamp01(moveTime)));
    if (moveTime < 1)
        return;

    const auto count = static_cast<int32_t>(pathNodes.size());
    // With three nodes the targets run 1, 2, 1, 0, 1: at either end the index is set to the
    // neighbour of the end node, so the walker never heads for the node it stands on.
    if (moveType == PathMoveType::PINGPANG) {
        if (isForward && ++nodeIndex >= count) {
            isForward = false;
            nodeIndex = count - 2;
        } else if (!isForward && --nodeIndex < 0) {
            isForward = true;
            nodeIndex = 1;
        }
    } else if (++nodeIndex >= count) {
        // Past the last node the walker jumps back to the first and heads for the second. ONCE
        // does the same but stops the timer, so it ends standing on the first node.
        walker->SetPosition(pathNodes[0]);
        nodeIndex = 1;
        if (moveType == PathMoveType::ONCE)
            CancelInvoke();
    }

    // Read after the jump above, so that a new round starts from the first node.
    resPosition = walker->Position();
    desPosition = pathNodes[static_cast<size_t>(nodeIndex)];
    moveTime = 0;
    moveSpeed = getDumpMoveSpeed(resPosition, desPosition);
    Show(static_cast<size_t>(nodeIndex));
    // Needs the new desPosition for the direction and the new moveSpeed for the turn rate, so it
    // comes after both.
    setRotation(r);
    if (isSendUpdateMessage)
        if (auto* self = Object())
            self->SendMessageUpwards(std::string(UPDATE_MESSAGE), std::any(nodeIndex));
}

void PathMoving3D::OnEnable()
{
    if (!pathNodes.empty() && isEnableAutoPlay)
        Play();
}

void PathMoving3D::OnDisable()
{
    // The leg's progress is kept: when enabled again with auto play, the walker goes on from where
    // it stood, after the first step delay.
    if (!pathNodes.empty())
        CancelInvoke();
}
