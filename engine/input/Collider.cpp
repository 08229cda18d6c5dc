#include "engine/input/Collider.h"
#include "engine/SceneObject.h"
#include <algorithm>

namespace engine {

namespace {
std::vector<std::weak_ptr<Collider>>& Registry()
{
    static std::vector<std::weak_ptr<Collider>> colliders;
    return colliders;
}
}

void Collider::OnEnable()
{
    auto self = std::static_pointer_cast<Collider>(shared_from_this());
    auto& r = Registry();
    std::erase_if(r, [](const std::weak_ptr<Collider>& w) { return w.expired(); });
    r.push_back(self);
}

void Collider::OnDisable()
{
    std::erase_if(Registry(), [this](const std::weak_ptr<Collider>& w) {
        auto c = w.lock();
        return !c || c.get() == this;
    });
}

bool BoxCollider::IntersectRay(const Ray& worldRay, float& distance, Vector3& point) const
{
    SceneObject* o = Object();
    if (!o)
        return false;
    Matrix4x4 toLocal = o->WorldToLocal();
    Ray local(toLocal.MultiplyPoint(worldRay.origin), toLocal.MultiplyVector(worldRay.direction));
    float t = 0;
    if (!LocalBounds().IntersectRay(local, &t))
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
    for (auto& w : Registry())
        if (auto c = w.lock(); c && c->IsActiveAndEnabled())
            out.push_back(c);
    return out;
}

}
