/*
 * RaycastAll does the work: it takes the active colliders, drops those outside the layer mask,
 * asks each remaining one for its own ray test and sorts the hits by distance. Raycast returns the
 * first of that list, so it costs as much as finding them all.
 */
#include "engine/input/Physics.h"
#include "engine/Layers.h"
#include "engine/SceneObject.h"
#include "engine/input/Collider.h"
#include <algorithm>

namespace engine {

SceneObject* RaycastHit::Object() const
{
    return collider ? collider->Object() : nullptr;
}

int LayerMask::GetMask(std::initializer_list<std::string_view> layerNames)
{
    int mask = 0;
    for (auto name : layerNames) {
        int layer = Layers::NameToLayer(name);
        // Layers 0 and 5 give 1 + 32 = 33; a name whose number falls outside 0 to 31 adds nothing.
        if (layer >= 0 && layer < 32)
            mask |= 1 << layer;
    }
    return mask;
}

std::vector<std::shared_ptr<Collider>> Physics::ActiveColliders()
{
    return Collider::Active();
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask)
{
    std::vector<RaycastHit> hits;
    for (auto& c : ActiveColliders()) {
        SceneObject* o = c->Object();
        if (!o || !LayerMask::Contains(layerMask, o->Layer()))
            continue;
        RaycastHit hit { c };
        if (c->IntersectRay(ray, hit.distance, hit.point) && hit.distance <= maxDistance)
            hits.push_back(std::move(hit));
    }
    // The sort is stable, so hits at equal distance keep the order of the active list.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask)
{
    auto hits = RaycastAll(ray, maxDistance, layerMask);
    if (hits.empty())
        return false;
    // Written only on a hit; after a miss the caller's value is unchanged.
    hit = std::move(hits.front());
    return true;
}

}
