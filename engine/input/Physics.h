#pragma once
#include "engine/Math.h"
#include "engine/render/Ray.h"
#include <initializer_list>
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class Collider;
class SceneObject;

struct RaycastHit {
    std::shared_ptr<Collider> collider;
    Vector3 point {};
    float distance { 0 };
    SceneObject* Object() const; // the collider's object; null when there is none
};

// Bit n stands for layer n.
struct LayerMask final {
    static constexpr int Everything = -1;
    // Unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> layerNames);
    static bool Contains(int mask, int layer) { return layer >= 0 && layer < 32 && (mask & (1 << layer)) != 0; }
};

// Ray casts against the enabled colliders of active objects whose layer is in the mask.
struct Physics final {
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    // The nearest hit within maxDistance.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity, int layerMask = LayerMask::Everything);
    // Every hit within maxDistance, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity, int layerMask = LayerMask::Everything);
    // The colliders taking part now.
    static std::vector<std::shared_ptr<Collider>> ActiveColliders();
};

}
