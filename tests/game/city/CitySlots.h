#pragma once
// A building layer under the city object with one slot object per name, in that order.
#include "engine/SceneObject.h"
#include "game/city/BuildingLayer.h"
#include "game/city/Slot.h"
#include <initializer_list>
#include <memory>

namespace citytest {

inline std::shared_ptr<BuildingLayer> MakeLayer(const std::shared_ptr<engine::SceneObject>& parent, std::initializer_list<const char*> slots)
{
    auto layer = engine::SceneObject::Create("buildings", parent)->AddComponent<BuildingLayer>();
    for (const char* name : slots)
        layer->slotList.emplace_back(engine::SceneObject::Create(name, layer->ObjectPtr())->AddComponent<Slot>());
    return layer;
}

}
