/*
 * Switches the construction animation to the variant that fits a building type and, for castle and
 * walls, moves it to a fixed local position.
 */
#include "game/city/AnimElement.h"
#include "content/tables/BuildingConstants.h"
#include "engine/ReferenceMap.h"

void AnimElement::RemapReferences(const engine::ReferenceMap& map)
{
    map.Remap(normal);
    map.Remap(middle);
    map.Remap(big);
}

void AnimElement::init(int32_t type)
{
    typeId = type;
    const auto kind = static_cast<BuildingConstants>(type);
    const bool castle = kind == BuildingConstants::CASTLE;
    const bool walls = kind == BuildingConstants::WALLS;
    const auto show = [](const engine::Weak<engine::SceneObject>& variant, bool on) {
        if (auto o = variant.Get())
            o->SetActive(on);
    };
    show(big, castle);
    show(middle, walls);
    show(normal, !castle && !walls);
    // Other types stay where the caller put them; BaseBuilding sets the position to zero before it
    // calls init.
    if (auto* self = Object(); self && (castle || walls))
        self->SetLocalPosition(castle ? CASTLE_POSITION : WALLS_POSITION);
}
