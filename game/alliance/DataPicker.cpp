/*
 * Builds a wheel's rows and turns the centring component's events into a row index. Init clones
 * the template once a value and hooks OnCenter and OnReady. A drag reaches onCenter through that
 * hook, while CenterOnIndex calls it directly; either way it recolours the rows, stores
 * CurrentIndex and tells OnCenterOnHandler.
 */
#include "game/alliance/DataPicker.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UICenterOnChild.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIScrollView.h"
#include "game/alliance/BadgeItem.h"

void DataPicker::Init(const std::vector<std::string>& values, int type)
{
    // With init set, the centring hooks are skipped along with the rows.
    if (init)
        return;
    auto row = itemTemplate.Get();
    auto layout = grid.Get();
    if (row && layout) {
        for (size_t i = 0; i < values.size(); ++i) {
            auto o = engine::SceneObject::Instantiate(*row->Object(), layout->ObjectPtr());
            o->SetActive(true);
            auto item = o->GetComponent<BadgeItem>();
            if (!item)
                continue;
            item->SetData(static_cast<int>(i), values[i], type);
            o->SetLocalPosition({});
            o->SetLocalRotation({});
            o->SetLocalScale({ 1, 1, 1 });
            items.push_back(item);
        }
        // Laid out once, after the last row is in the grid.
        layout->Reposition();
    }
    if (auto centre = centerOnChild.Get()) {
        // Weak, because the centring component keeps these handlers and must not keep the wheel
        // alive.
        std::weak_ptr<DataPicker> self = std::static_pointer_cast<DataPicker>(shared_from_this());
        centre->OnCenter = [self](engine::SceneObject* centred) {
            if (auto me = self.lock())
                me->onCenter(centred);
        };
        centre->OnReady = [self] {
            if (auto me = self.lock())
                me->onInit();
        };
    }
}

void DataPicker::CenterOnIndex(int index)
{
    if (index < 0 || static_cast<size_t>(index) >= items.size())
        return;
    auto item = items[static_cast<size_t>(index)].Get();
    if (!item)
        return;
    if (auto centre = centerOnChild.Get()) {
        // The report follows at once below, not from the centring.
        auto report = std::move(centre->OnCenter);
        centre->CenterOn(item->ObjectPtr());
        // Put back, or later centrings by the player would go unreported.
        centre->OnCenter = std::move(report);
    }
    onCenter(item->Object());
}

void DataPicker::onCenter(engine::SceneObject* row)
{
    std::shared_ptr<BadgeItem> centred;
    for (const auto& weak : items) {
        auto item = weak.Get();
        if (!item)
            continue;
        // Every row goes back to the normal colour, so the previously centred one needs no
        // tracking.
        item->SetColor(NORMAL_COLOR);
        if (item->Object() == row)
            centred = item;
    }
    // A null or unknown row ends here: no row is highlighted, CurrentIndex stays and nothing is
    // reported.
    if (!centred)
        return;
    centred->SetColor(CENTER_COLOR);
    CurrentIndex = centred->index();
    if (OnCenterOnHandler)
        OnCenterOnHandler(CurrentIndex);
}

void DataPicker::onInit()
{
    if (OnInitHandler)
        OnInitHandler();
}

void DataPicker::RemapReferences(const engine::ReferenceMap& map)
{
    map.Remap(scrollView);
    map.Remap(centerOnChild);
    map.Remap(grid);
    map.Remap(itemTemplate);
}
