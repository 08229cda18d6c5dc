/*
 * Walks an object through a list of samples taken from its path once, in Start. Update or
 * FixedUpdate, chosen by m_usePhysics, calls Move, which interpolates from m_lastStartPoint to the
 * sample m_currentNode. When a leg is complete, Reached applies markers, reports path points and
 * picks the next sample. m_currentNode counts samples while actualRealNode counts path points; the
 * two differ on a Bezier path.
 */
#include "game/hud/effects/FollowTarget.h"
#include "engine/Application.h"
#include "engine/ReferenceMap.h"
#include "engine/input/Rigidbody2D.h"
#include "engine/render/Renderer.h"
#include "game/hud/effects/FollowNode.h"
#include "game/hud/effects/FollowPath.h"
#include <algorithm>
#include <string>

namespace ZR::Anim {

void FollowTarget::RemapReferences(const engine::ReferenceMap& map) { map.Remap(m_pathController); }

bool FollowTarget::Bezier() const
{
    auto path = m_pathController.Get();
    return path && path->berzierPath;
}

int32_t FollowTarget::Segments() const
{
    auto path = m_pathController.Get();
    return path ? std::max(1, path->segmentsForCurve) : 1;
}

void FollowTarget::Start()
{
    auto path = m_pathController.Get();
    auto* self = Object();
    if (!path || !self)
        return;
    m_list = path->berzierPath ? path->GetBerzierPoints(Segments()) : path->PointPositions();
    m_rotate = path->loop();
    m_return = path->pathReturn();
    m_time = 0;
    // The first leg runs from where the object stands to sample 0, if m_currentNode is still 0.
    m_lastStartPoint = self->Position();
    m_currentDistance = m_list.empty() ? 0 : (m_list[0] - m_lastStartPoint).Magnitude();
    startTime = engine::Time::TimeSinceStart();
}

void FollowTarget::Update()
{
    if (!m_usePhysics)
        Move(engine::Time::DeltaTime());
}

void FollowTarget::FixedUpdate()
{
    if (!m_usePhysics)
        return;
    if (auto path = m_pathController.Get()) {
        m_rotate = path->loop();
        m_return = path->pathReturn();
    }
    Move(PHYSICS_STEP);
}

void FollowTarget::Place(engine::Vector3 position)
{
    auto* self = Object();
    if (!self)
        return;
    if (m_usePhysics) {
        if (auto body = self->GetComponent<engine::Rigidbody2D>())
            body->MovePosition({ position.x, position.y });
        return;
    }
    self->SetPosition(position);
}

void FollowTarget::Move(float deltaTime)
{
    auto* self = Object();
    if (!self)
        return;
    if (m_runningOnlyWhenVisible) {
        // An object without a renderer counts as unseen and stays put.
        auto renderer = self->GetComponent<engine::Renderer>();
        if (!renderer || !renderer->IsVisible())
            return;
    }
    const float now = engine::Time::TimeSinceStart();
    // With startTime 10 and waitTime 2, movement resumes at 12.
    if ((waitTime != 0 && now < startTime + waitTime) || !m_running || m_list.empty())
        return;
    // A leg of length 0 is reached at once.
    m_time = m_currentDistance > 0 ? engine::Mathf::Clamp01(m_time + deltaTime * m_speed / m_currentDistance) : 1.f;
    // Clamp01 yields exactly 1 at the end of a leg, so the equality holds. At speed 5 over a
    // distance of 10, a 0.02 s step adds 0.01.
    if (m_time == 1 && !Reached())
        return;
    const auto target = m_list[static_cast<size_t>(m_currentNode)];
    Place(engine::Vector3::Lerp(m_lastStartPoint, target, m_time));
}

bool FollowTarget::Reached()
{
    auto* self = Object();
    auto path = m_pathController.Get();
    const auto count = static_cast<int32_t>(m_list.size());
    m_time = 0;
    m_lastStartPoint = self->Position();
    // The requested sample is reached. The rest of the method still runs, so its marker and path
    // point are handled before the mover rests.
    if (manualMoveNode && m_currentNode == manualNextNode) {
        m_running = false;
        manualMoveNode = false;
    }
    // Turns at either end: with 5 samples the targets run 3, 4, 3 and later 1, 0, 1.
    if (m_return) {
        if (!back && m_currentNode == count - 1)
            back = true;
        else if (back && m_currentNode == 0)
            back = false;
    }
    if (m_rotate && back && m_currentNode == 0)
        m_currentNode = count;

    const int32_t segments = Segments();
    if (Bezier()) {
        // With 10 segments, sample 20 is path point 2, while samples 21 to 29 keep that number.
        if (m_currentNode % segments == 0)
            actualRealNode = m_currentNode / segments;
        // A looped curve ends on its first point, so its last sample counts as point 0.
        if (m_rotate && m_currentNode == count - 1)
            actualRealNode = 0;
    } else {
        actualRealNode = m_currentNode;
    }

    // Clears the previous marker's wait. Its speed stays in force until another marker replaces
    // it.
    waitTime = 0;
    if (auto marker = path ? path->GetNode(actualRealNode) : nullptr) {
        m_speed = marker->speed;
        waitTime = marker->waitTime;
        startTime = engine::Time::TimeSinceStart();
    }

    // tmpRealNode keeps the samples within one curve from reporting the same point again. It
    // changes only once the child is found.
    if (actualRealNode != tmpRealNode && path && path->Object()) {
        if (auto point = path->Object()->Find(std::string(POINT_PREFIX) + std::to_string(actualRealNode))) {
            if (OnChangeNode)
                OnChangeNode(actualRealNode, *point);
            tmpRealNode = actualRealNode;
            Place(point->Position());
        }
    }

    m_currentNode += back ? -1 : 1;
    if (m_rotate) {
        m_currentNode = ((m_currentNode % count) + count) % count;
    } else if (m_currentNode < 0 || m_currentNode >= count) {
        // The end of a one-way path, or a walk that left the samples any other way.
        m_running = false;
        // Keeps the index valid for a later Run or setNextNode.
        m_currentNode = std::clamp(m_currentNode, 0, count - 1);
        return false;
    }

    // When this is off, the old length remains the divisor, so legs take equal time whatever their
    // length: 10 at speed 5 gives 2 s.
    if (m_constantGlobalSpeed)
        m_currentDistance = (m_list[static_cast<size_t>(m_currentNode)] - m_lastStartPoint).Magnitude();
    return true;
}

void FollowTarget::setNextNode(int32_t point)
{
    const int32_t target = Bezier() ? point * Segments() : point;
    if (target == manualNextNode)
        return;
    if (target > m_currentNode)
        back = false;
    else if (target < m_currentNode)
        back = true;
    // Setting m_time to 1 makes the next active Move call Reached at once, so the mover turns
    // towards the target without finishing its present leg.
    manualMoveNode = true;
    m_time = 1;
    manualNextNode = target;
    m_running = true;
}

}
