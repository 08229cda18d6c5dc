/*
 * Dresses an empty plot by picking one of two fixed cuts by slot id and applying it to the city
 * texture and the plot's renderer.
 */
#include "game/city/GroundElement.h"
#include "engine/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "game/city/Slot.h"
#include <string>

namespace {

struct Cut {
    engine::Vector2 offset, scale;
    engine::Vector3 slotScale, slotPosition;
};
// A city slot's plot, then a field slot's.
constexpr Cut CITY_CUT { { 0.46289f, 0.725586f }, { 0.25f, 0.138672f }, { 256, 0, 142 }, { 0.03f, 0, 0 } };
constexpr Cut FIELD_CUT { { 0.42188f, 0.607422f }, { 0.23145f, 0.11816f }, { 237, 0, 121 }, { 0.01f, 0, -0.05f } };
constexpr int32_t FIELD_SLOT_AT = 100;

}

int32_t GroundElement::SlotId()
{
    // While no slot is found above, the id stays -1 and the search runs again on the next call.
    if (slotId == -1)
        if (auto* object = Object())
            if (auto slot = object->GetComponentInParent<Slot>())
                slotId = slot->Id();
    return slotId;
}

void GroundElement::UpdateStatus(int32_t, ZRClient::BuildingState)
{
    // Slot 99 takes the city cut and slot 100 the field cut; an id still at -1 also falls to the
    // city cut.
    const Cut& cut = SlotId() < FIELD_SLOT_AT ? CITY_CUT : FIELD_CUT;
    if (auto material = renderMaterial()) {
        material->SetMainTexture(engine::Resources::Load<engine::Texture>(std::string(TEXTURE)));
        material->SetMainTextureOffset(cut.offset);
        material->SetMainTextureScale(cut.scale);
    }
    if (auto slot = renderSlot()) {
        slot->SetLocalScale(cut.slotScale);
        slot->SetLocalPosition(cut.slotPosition);
    }
}
