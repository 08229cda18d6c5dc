/*
 * Lays out one store section as a row: a title above a grid of item cells. SetData can run many
 * times on the same row, so it keeps its cells in itemList, hides them all, then shows and fills
 * as many as the section has items, cloning more when they run out. Clicks in the cells come back
 * through OnClickItem to the list.
 */
#include "game/alliance/AllianceStoreListItem.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "game/alliance/AllianceStoreGridItem.h"

void AllianceStoreListItem::RemapReferences(const engine::ReferenceMap& map)
{
    ViewListItem::RemapReferences(map);
    map.Remap(lblTitle);
    map.Remap(content);
    map.Remap(itemTemplate);
}

void AllianceStoreListItem::SetData(const AllianceStorePtr& section, int32_t side)
{
    vo = section;
    if (!vo)
        return;
    if (auto title = lblTitle.Get())
        title->SetText(vo->CatalogType());
    auto grid = content.Get();
    // Hiding all cells first takes care of a shorter section: with 6 cells and 4 items, the last 2
    // stay hidden for later use.
    for (const auto& weak : itemList)
        if (auto cell = weak.Get(); cell && cell->Object())
            cell->Object()->SetActive(false);
    if (grid)
        grid->Reposition();
    auto cellTemplate = itemTemplate.Get();
    for (size_t i = 0; i < vo->storeItems.size(); ++i) {
        // A slot whose cell has been destroyed gives null here, and the new cell then takes that
        // same slot, so cell i goes on showing item i.
        std::shared_ptr<AllianceStoreGridItem> cell = i < itemList.size() ? itemList[i].Get() : nullptr;
        if (!cell) {
            if (!grid || !cellTemplate || !cellTemplate->Object())
                break;
            auto object = engine::SceneObject::Instantiate(*cellTemplate->Object(), grid->ObjectPtr());
            cell = object->GetComponent<AllianceStoreGridItem>();
            if (!cell)
                break;
            // The cell sits under this row, so it refers back to it weakly and does not keep it
            // alive.
            const engine::Weak<AllianceStoreListItem> self(std::static_pointer_cast<AllianceStoreListItem>(shared_from_this()));
            cell->OnClickItemHandler = [self](const AllianceStoreItemPtr& item) {
                if (auto row = self.Get())
                    row->OnClickItem(item);
            };
            if (i < itemList.size())
                itemList[i] = cell;
            else
                itemList.push_back(cell);
        }
        cell->Object()->SetActive(true);
        cell->SetData(vo->storeItems[i], side);
        cell->Object()->SetLocalScale({ 1, 1, 1 });
    }
    // Placed again now that the cells in use are active.
    if (grid)
        grid->Reposition();
    // The widget gets the same section height that the list's GetHeight reports, so the row fills
    // the space reserved for it.
    if (auto* object = Object())
        if (auto widget = object->GetComponent<engine::UIWidget>())
            widget->SetDimensions(WIDTH, vo->height());
}

void AllianceStoreListItem::OnClickItem(const AllianceStoreItemPtr& item)
{
    if (OnClickItemHandler)
        OnClickItemHandler(item);
}
