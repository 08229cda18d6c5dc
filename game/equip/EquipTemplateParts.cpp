/*
 * Shifts the row's children right by half its width and down by half its height: 900 by 90 adds
 * (450, -45).
 */
#include "game/equip/EquipTemplateParts.h"
#include "game/march/MapListTemplate.h"

namespace EquipTemplateParts {

void RowFromTopLeft(const std::shared_ptr<engine::SceneObject>& row, float width, float height)
{
    const engine::Vector3 middle { width / 2, -height / 2, 0 };
    for (const auto& child : row->Children())
        child->SetLocalPosition(child->LocalPosition() + middle);
    MapListTemplate::RowCollider(*row, width, height);
}

}
