#pragma once
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "game/map/MapCache.h"
#include <memory>
#include <string>

// One kind's object of a cell layer: kept while it exists and the pool counts it as
// handed out, else taken anew from the pool under the layer at its place.
template <typename T>
std::shared_ptr<T> HexCellSlot(engine::Weak<T>& slot, engine::SceneObject* layer, const std::string& name, int32_t preload,
                               engine::Vector3 localPosition, bool rotated = false)
{
    if (auto held = slot.Get())
        if (MapCache::Instance().IsSpawned(held->Object()))
            return held;
    auto object = MapCache::Instance().Spawn(name, preload);
    if (!object)
        return nullptr;
    if (layer)
        object->SetParent(layer->shared_from_this(), false);
    object->SetLocalPosition(localPosition);
    if (rotated)
        object->SetLocalEulerAngles({ 90, 0, 0 });
    auto component = object->GetComponent<T>();
    slot = component;
    return component;
}
