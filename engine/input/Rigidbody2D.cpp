/*
 * Reads and moves the owning object's world x and y and applies a queued move at the fixed step;
 * without an object, reads give a default Vector2.
 */
#include "engine/input/Rigidbody2D.h"
#include "engine/SceneObject.h"

namespace engine {

Vector2 Rigidbody2D::Position() const
{
    const SceneObject* o = Object();
    if (!o)
        return {};
    Vector3 p = o->Position();
    return { p.x, p.y };
}

void Rigidbody2D::SetPosition(Vector2 position)
{
    SceneObject* o = Object();
    if (!o)
        return;
    o->SetPosition({ position.x, position.y, o->Position().z });
}

void Rigidbody2D::FixedUpdate()
{
    if (!m_pending)
        return;
    Vector2 target = *m_pending;
    m_pending.reset();
    SetPosition(target);
}

}
