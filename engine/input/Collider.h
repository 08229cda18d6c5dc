#pragma once
#include "engine/Component.h"
#include "engine/render/Bounds.h"
#include "engine/render/Ray.h"
#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

// A shape ray casts can hit. Only enabled colliders on active objects take part.
class Collider : public Component {
public:
    // Enabled colliders on active objects.
    static std::vector<std::shared_ptr<Collider>> Active();

    // Where a world ray enters the shape: distance from the ray origin and the world point.
    virtual bool IntersectRay(const Ray& worldRay, float& distance, Vector3& point) const = 0;
    // The shape's world axis-aligned box.
    virtual Bounds WorldBounds() const = 0;
    Collider() = default;
    Collider(const Collider& other) : Component(other) { }
    ~Collider() override;
    std::string_view TypeName() const override { return "Collider"; }
    bool WantsUpdate() const override { return false; }
    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct ColliderRegistry;
    static constexpr size_t kUnlisted = static_cast<size_t>(-1);
    // Its place in the registry while enabled.
    size_t m_slot { kUnlisted };
};

// A box in its object's local space by centre and size.
class BoxCollider final : public Cloneable<BoxCollider, Collider> {
public:
    Vector3 Center() const { return m_center; }
    void SetCenter(Vector3 c) { m_center = c; }
    Vector3 Size() const { return m_size; }
    void SetSize(Vector3 s) { m_size = s; }
    Bounds LocalBounds() const { return Bounds(m_center, m_size); }

    bool IntersectRay(const Ray& worldRay, float& distance, Vector3& point) const override;
    Bounds WorldBounds() const override;
    std::string_view TypeName() const override { return "BoxCollider"; }

private:
    Vector3 m_center {};
    Vector3 m_size { 1, 1, 1 };
};

}
