/*
 * Keeps the city's slots by id, shows or hides them as areas unlock, and decides what a tap on the
 * scene means. Start fills the slot map and the area table before it applies the lock state,
 * because the later steps look slots up through them. While the layer is enabled, a touch
 * recognizer hands finished touches to OnClickSlot, which looks for a slot first, then a special
 * building, then a blocked area.
 */
#include "game/city/BuildingLayer.h"
#include "content/GameConfigGDS.h"
#include "core/logging/ZRLog.h"
#include "core/utils/IdText.h"
#include "engine/ReferenceMap.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/render/Camera.h"
#include "engine/ui/UICamera.h"
#include "game/city/BaseBuilding.h"
#include "game/city/BigShip.h"
#include "game/city/BuildingGoddess.h"
#include "game/city/CityBlockArea.h"
#include "game/city/CityProxy.h"
#include "game/city/Slot.h"
#include "game/city/SpecialBuilding.h"
#include "game/city/TouchCamera.h"
#include "game/city/UnlockFlag.h"
#include "game/hud/CircleMenuProxy.h"
#include <cmath>

namespace {

void CloseMenus()
{
    if (auto menus = CircleMenuProxy::Instance())
        menus->HideMenu(-1);
}

}

// Only the three wired lists are copied. The slot map and area table are left for Start to fill,
// and the recognizer for OnEnable to make, since the other layer's recognizer reports to that
// layer.
BuildingLayer::BuildingLayer(const BuildingLayer& other)
    : Cloneable(other), slotList(other.slotList), blockAreas(other.blockAreas), unlockFlags(other.unlockFlags)
{
}

void BuildingLayer::RemapReferences(const engine::ReferenceMap& map)
{
    // slotDic is not remapped, because a copy starts with it empty and fills it from slotList.
    for (auto& slot : slotList)
        map.Remap(slot);
    for (auto& block : blockAreas)
        map.Remap(block);
    for (auto& tip : unlockFlags)
        map.Remap(tip);
}

void BuildingLayer::Start()
{
    for (const auto& weak : slotList) {
        auto slot = weak.Get();
        if (!slot)
            continue;
        const int32_t id = slot->Id();
        slotDic[id] = slot;
        // Slots below 100 show from the start; field slots wait until their area's lock value is
        // 1.
        slot->SetVisible(id < FIELD_SLOT_AT);
    }
    // Slot 15 lies below 100 and was just shown with the others, so it is hidden again until the
    // castle level allows it.
    if (auto miracle = FindSlot(MIRACLE_SLOT))
        miracle->SetVisible(false);
    // Area 1 starts at slot 100, area 2 at 105 and area 6 at 125, so the areas cover slots 100 to
    // 129 without gaps.
    for (int32_t area = 1; area <= FIELD_AREAS; ++area)
        fieldAreaStartSlotID[area] = FIELD_SLOT_AT + FIELD_CHUNK * (area - 1);
    InitAllLockedSlots();
}

void BuildingLayer::OnEnable()
{
    // Made on the first enable and kept, so that OnDisable removes the same object that was
    // installed and a later enable reuses it.
    if (!m_touchUp) {
        m_touchUp = std::make_shared<engine::TouchUpRecognizer>();
        m_touchUp->ScreenRay = [](engine::Vector2 at) {
            auto camera = TouchCamera::cachedCamera.Get();
            return camera ? camera->ScreenPointToRay({ at.x, at.y, 0 }) : engine::Ray {};
        };
        // The layer owns the recognizer, so a strong reference in its callback would form a cycle
        // and keep both alive.
        engine::Weak<BuildingLayer> self(std::static_pointer_cast<BuildingLayer>(shared_from_this()));
        m_touchUp->OnTouchUp = [self](engine::SceneObject* picked, engine::Vector2 start, engine::Vector2 end) {
            if (auto layer = self.Get())
                layer->OnClickSlot(picked, start, end);
        };
    }
    engine::GestureRecognizer::Install(m_touchUp);
}

void BuildingLayer::OnDisable()
{
    if (m_touchUp)
        engine::GestureRecognizer::Remove(m_touchUp);
}

std::shared_ptr<Slot> BuildingLayer::FindSlot(int32_t slotId) const
{
    // An unknown id and a slot destroyed since Start both give null, so callers need just one
    // check.
    const auto it = slotDic.find(slotId);
    return it == slotDic.end() ? nullptr : it->second.Get();
}

std::vector<std::shared_ptr<Slot>> BuildingLayer::VisibleSlots() const
{
    std::vector<std::shared_ptr<Slot>> shown;
    for (const auto& weak : slotList)
        if (auto slot = weak.Get(); slot && slot->Object() && slot->Object()->ActiveInHierarchy())
            shown.push_back(slot);
    return shown;
}

void BuildingLayer::AutoClickSlot(const std::shared_ptr<Slot>& slot, bool isCenter)
{
    // Open menus close even when the slot is null or has no building; only the hit effect needs a
    // building to act on.
    CloseMenus();
    auto view = slot ? slot->Building() : nullptr;
    if (view)
        slot->AddHitEffect(view->renderSlot(), isCenter);
}

void BuildingLayer::InitAllLockedSlots()
{
    auto proxy = CityProxy::Instance();
    if (!proxy)
        return;
    const auto castle = proxy->City.getCastleBuilding();
    // No castle yet reads as level 0.
    const int32_t level = castle ? castle->level : 0;
    // No lock map leaves the field areas as they are; the tips then find no locked area.
    const auto& locks = proxy->City.lockSlots;
    if (locks)
        UpdateFieldAreaSlots(*locks);
    UpdateFieldAreaUnlockTipEffect(level, locks.value_or(ZR::IdCounts {}));
    // This only shows the slot. Hiding it is left to Start, so a later call with a lower level
    // doesn't take it away.
    if (level >= GameConfigGDS::UnlockMiracleLevel())
        UnlockMiracleSlot();
}

void BuildingLayer::UpdateFieldAreaSlots(const ZR::IdCounts& lockMap)
{
    for (const auto& [key, value] : lockMap) {
        const auto area = ParseIdText<int32_t>(key);
        // A key that is no number and a number without an area both end up at end(), so one
        // warning covers both and the remaining keys are still applied.
        const auto first = area ? fieldAreaStartSlotID.find(*area) : fieldAreaStartSlotID.end();
        if (first == fieldAreaStartSlotID.end()) {
            ZRLog::PrintfWarning("BuildingLayer: no field area \"" + key + "\"");
            continue;
        }
        // Key "2" with value 1 shows slots 105 to 109; any other value hides them.
        for (int32_t id = first->second; id < first->second + FIELD_CHUNK; ++id)
            if (auto slot = FindSlot(id))
                slot->SetVisible(value == 1);
        if (value == 1)
            HideFieldAreaBlocks(*area);
    }
}

void BuildingLayer::UpdateFieldAreaUnlockTipEffect(int32_t castleLevel, const ZR::IdCounts& lockMap)
{
    // All tips go off first, so that the tip of an area opened since the last call doesn't stay
    // on.
    for (const auto& weak : unlockFlags)
        if (auto tip = weak.Get(); tip && tip->Object())
            tip->Object()->SetActive(false);
    for (const auto& row : TIP_ROWS) {
        // The rows rise by castle level, so the first one that is too high ends the loop: at level
        // 5 the rows for 2 and 5 are tested and the one for 10 is not. A new row has to keep this
        // order.
        if (row.castleLevel > castleLevel)
            break;
        const auto it = lockMap.find(std::string(row.key));
        // A missing key shows no tip; the next row is still tested.
        if (it == lockMap.end() || it->second != 0)
            continue;
        // Tips and blocks are separate lists and either may be shorter than the table needs, so
        // the position is checked against each.
        if (row.position < unlockFlags.size())
            if (auto tip = unlockFlags[row.position].Get(); tip && tip->Object())
                tip->Object()->SetActive(true);
        if (row.position < blockAreas.size())
            if (auto block = blockAreas[row.position].Get())
                block->ShowEffect();
    }
}

void BuildingLayer::UnlockMiracleSlot()
{
    if (auto miracle = FindSlot(MIRACLE_SLOT))
        miracle->SetVisible(true);
}

void BuildingLayer::HideFieldAreaBlocks(int32_t area)
{
    // The area number is matched against blockIndex, not the list position, and the search stops
    // at the first match, so one block per area is expected.
    for (const auto& weak : blockAreas)
        if (auto block = weak.Get(); block && block->blockIndex == area) {
            block->Hide();
            return;
        }
}

void BuildingLayer::OnClickSlot(engine::SceneObject* picked, engine::Vector2 start, engine::Vector2 end)
{
    auto* self = Object();
    if (!self || !self->ActiveInHierarchy() || !picked)
        return;
    const auto cameras = engine::UICamera::List();
    // When the first UI camera accepts neither mouse nor touch, the city ignores the tap too.
    // Without a UI camera the tap goes on.
    if (!cameras.empty() && cameras.front() && !cameras.front()->UseMouse && !cameras.front()->UseTouch)
        return;
    // The straight distance counts: a move of 15 by 20 is 25 and therefore a drag, while exactly
    // 24 is still a tap.
    if (std::hypot(end.x - start.x, end.y - start.y) > TAP_DISTANCE)
        return;
    // A touch a widget took is the widget's: the radial menu's buttons lie over the slots,
    // and closing the menu here would take the button away before its click.
    if (auto* hovered = engine::UICamera::HoveredObject(); hovered && hovered != engine::UICamera::FallThrough())
        return;
    CloseMenus();
    auto object = picked->shared_from_this();
    // A slot with a negative id is passed over, and the tap goes on to the checks below.
    if (auto slot = picked->GetComponentInParent<Slot>(); slot && slot->Id() >= 0) {
        if (slot->Id() == Slot::WALLS_SLOT) {
            // For the walls the effect belongs on the "Walls" object, looked for from two levels
            // above the picked part. If a step of that search fails, the picked part itself gets
            // the effect.
            auto* parent = picked->Parent();
            auto* grandparent = parent ? parent->Parent() : nullptr;
            if (auto walls = grandparent ? grandparent->Find("Walls") : nullptr)
                object = walls;
        }
        slot->AddHitEffect(object, false);
        return;
    }
    if (auto building = picked->GetComponentInParent<SpecialBuilding>()) {
        // These two get a looping effect, which needs someone to end it; for the goddess her
        // mediator does so when the menu closes.
        const bool loop = std::dynamic_pointer_cast<BuildingGoddess>(building) || std::dynamic_pointer_cast<BigShip>(building);
        building->AddHitEffect(loop);
        return;
    }
    if (auto block = picked->GetComponentInParent<CityBlockArea>()) {
        block->OnClick();
        return;
    }
    ZRLog::Printf("pickedObj = " + picked->Name());
}
