/*
 * Fills a row's grid with hospital cells and keeps weak references to them by id, doing both under
 * one lock so that adding, removing and destroying cannot overlap on the map.
 */
#include "game/troops/HospitalListGridItem.h"
#include "engine/ui/UIGrid.h"
#include "game/items/ItemProxy.h"
#include "game/troops/HospitalItem.h"
#include "game/troops/HospitalTroopVO.h"
#include "ui/list/GridItem.h"

void HospitalListGridItem::addHospitalItemIntoGrid(const std::vector<std::shared_ptr<ZRClientVO>>& list, bool isDisable)
{
    std::lock_guard guard(m_lock.mutex);
    auto grid = uigrid.Get();
    auto cellTemplate = item.Get();
    if (!grid || !cellTemplate)
        return;
    // A record whose cell could not be made is left out of the map, and a repeated id replaces the
    // earlier entry.
    for (const auto& record : list) {
        // The hospital's rows hold its wounded-troop records only.
        auto object = ItemProxy::setHospitalItem(grid->ObjectPtr(), cellTemplate->ObjectPtr(), std::static_pointer_cast<ZRClient::HospitalTroopVO>(record), isDisable);
        if (auto cell = object ? object->GetComponent<HospitalItem>() : nullptr)
            items[cell->Id()] = cell;
    }
    // Runs after the loop, so the cells are laid out once.
    grid->Reposition();
}

void HospitalListGridItem::removeGridItems()
{
    std::lock_guard guard(m_lock.mutex);
    items.clear();
    ListGridItem::removeGridItems();
}

void HospitalListGridItem::OnDestroy()
{
    std::lock_guard guard(m_lock.mutex);
    items.clear();
}
