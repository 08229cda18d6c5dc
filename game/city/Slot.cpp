/*
 * Keeps a slot's view and turns a tap on it into messages sent up the scene tree. AddHitEffect
 * starts the highlight and, when a building stands here, reports the click at once. For ground or
 * a slot without a view it leaves isHitted set, and LateUpdate sends the click when the flash has
 * finished. RemoveHightLight clears that flag, so a click still waiting is dropped.
 */
#include "game/city/Slot.h"
#include "core/utils/IdText.h"
#include "game/city/BaseBuilding.h"
#include "game/hud/effects/FadeInAndOut.h"
#include "ui/widgets/DepthAdjust.h"
#include <vector>

int32_t Slot::Id() const
{
    auto* object = Object();
    return object ? ParseIdText<int32_t>(object->Name()).value_or(NO_ID) : NO_ID;
}

bool Slot::Visible() const
{
    auto* object = Object();
    return object && object->ActiveSelf();
}

void Slot::SetVisible(bool visible)
{
    auto* object = Object();
    if (object && object->ActiveSelf() != visible)
        object->SetActive(visible);
}

bool Slot::isGround() const
{
    auto view = Building();
    return view && view->type_id == -1;
}

bool Slot::HoldsBuilding() const { return Building() && !isGround(); }

void Slot::AddBuilding(const std::shared_ptr<BaseBuilding>& view, bool resetPosition)
{
    auto self = ObjectPtr();
    auto object = view ? view->ObjectPtr() : nullptr;
    if (!self || !object)
        return;
    object->SetParent(self, !resetPosition);
    if (resetPosition) {
        object->ResetTransform();
        if (view->type_id == -1)
            fixLayer(Id(), view);
    }
    // The reference is weak: Building() gives null once the view is destroyed elsewhere, and the
    // slot then counts as holding nothing.
    _building = view;
}

void Slot::RemoveBuilding()
{
    // The loop walks a copy of the child list, because destroying a child can change the list
    // itself.
    if (auto* object = Object())
        for (const auto& child : std::vector<std::shared_ptr<engine::SceneObject>>(object->Children()))
            engine::SceneObject::DestroyImmediate(child);
    _building.Reset();
}

void Slot::fixLayer(int32_t slotId, const std::shared_ptr<BaseBuilding>& view)
{
    if (slotId != LAYER_FIXED_SLOT || !view || !view->Object())
        return;
    auto render = view->Object()->Find("Slot");
    auto depth = render ? render->GetComponent<DepthAdjust>() : nullptr;
    if (!depth)
        return;
    depth->setorder = true;
    depth->sortingOrder = 1;
}

FadeInAndOut& Slot::Highlight()
{
    if (!hitEffect)
        hitEffect = std::make_shared<FadeInAndOut>();
    return *hitEffect;
}

void Slot::AddHitEffect(const std::shared_ptr<engine::SceneObject>& object, bool isCenter)
{
    auto* self = Object();
    if (!self)
        return;
    self->SendMessageUpwards("PreClick");
    const bool building = HoldsBuilding();
    isHitted = true;
    Highlight().AddHightLight(object, building);
    if (!building)
        return;
    // The receivers may destroy this slot's view; the id is read first.
    const int32_t id = Id();
    self->SendMessageUpwards(isCenter ? "ClickSlotCenter" : "ClickSlot", id);
}

void Slot::RemoveHightLight()
{
    Highlight().RemoveHightLight();
    isHitted = false;
}

void Slot::LateUpdate()
{
    if (!hitEffect || !isHitted)
        return;
    hitEffect->Update();
    if (HoldsBuilding() || !hitEffect->finished())
        return;
    // Cleared before the message goes out, so one flash reports one click, and a tap made by a
    // receiver keeps the flag it sets.
    isHitted = false;
    if (auto* self = Object())
        self->SendMessageUpwards("ClickSlot", Id());
}
