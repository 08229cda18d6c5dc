#include "engine/input/Collider.h"
#include "engine/SceneObject.h"
#include <algorithm>

namespace engine {

// The enabled colliders in the order they were enabled, which ray casts keep for hits at
// the same distance. One leaving leaves a hole, so that nothing is walked; the holes are
// closed, in order, once they are the larger part.
struct ColliderRegistry {
    std::vector<Collider*> slots;
    size_t holes { 0 };

    static ColliderRegistry& Get()
    {
        static ColliderRegistry registry;
        return registry;
    }
    void Add(Collider& c)
    {
        if (c.m_slot != Collider::kUnlisted)
            return;
        c.m_slot = slots.size();
        slots.push_back(&c);
    }
    void Remove(Collider& c)
    {
        if (c.m_slot == Collider::kUnlisted)
            return;
        slots[c.m_slot] = nullptr;
        c.m_slot = Collider::kUnlisted;
        if (++holes * 2 > slots.size())
            Close();
    }
    void Close()
    {
        size_t kept = 0;
        for (Collider* c : slots)
            if (c) {
                c->m_slot = kept;
                slots[kept++] = c;
            }
        slots.resize(kept);
        holes = 0;
    }
};

Collider::~Collider() { ColliderRegistry::Get().Remove(*this); }

void Collider::OnEnable() { ColliderRegistry::Get().Add(*this); }

void Collider::OnDisable() { ColliderRegistry::Get().Remove(*this); }

bool BoxCollider::IntersectRay(const Ray& worldRay, float& distance, Vector3& point) const
{
    SceneObject* o = Object();
    if (!o)
        return false;
    Matrix4x4 toLocal = o->WorldToLocal();
    Ray local(toLocal.MultiplyPoint(worldRay.origin), toLocal.MultiplyVector(worldRay.direction));
    const Bounds bounds = LocalBounds();
    // As in the engine the stand-in models, a ray that starts inside a box does not hit it:
    // a camera's own box never takes the taps cast from that camera.
    if (bounds.Contains(local.origin))
        return false;
    float t = 0;
    if (!bounds.IntersectRay(local, &t))
        return false;
    point = o->TransformPoint(local.GetPoint(t));
    distance = (point - worldRay.origin).Magnitude();
    return true;
}

Bounds BoxCollider::WorldBounds() const
{
    SceneObject* o = Object();
    Bounds local = LocalBounds();
    if (!o)
        return local;
    Vector3 lo = local.Min(), hi = local.Max();
    Bounds world(o->TransformPoint(lo), {});
    for (int i = 1; i < 8; ++i)
        world.Encapsulate(o->TransformPoint({ (i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z }));
    return world;
}

std::vector<std::shared_ptr<Collider>> Collider::Active()
{
    std::vector<std::shared_ptr<Collider>> out;
    for (Collider* c : ColliderRegistry::Get().slots)
        if (c && c->IsActiveAndEnabled())
            if (auto held = c->weak_from_this().lock())
                out.push_back(std::static_pointer_cast<Collider>(std::move(held)));
    return out;
}

}
