/*
 * Shows which monster guards a resource cell and which items the cell's level row lists. SetData
 * rebuilds the items, lays out the list from its remembered first position and clip, and reloads
 * it; the list then calls back into GetTotal and GetItems, which read the same items vector. Awake
 * has to connect those callbacks before a reload can show anything.
 */
#include "game/quest/FTEMonsterResAlert.h"
#include "content/GDSManager.h"
#include "content/tables/BuildingTables.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/Translate.h"
#include "engine/input/Collider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "game/items/ItemProxy.h"
#include "game/items/ItemVO.h"
#include "game/map/MapCellVO.h"
#include "game/march/AttackMonsterItem.h"
#include "game/march/MonsterProxy.h"
#include "game/quest/FTEMapAlertMediator.h"
#include "ui/list/ZRListView.h"
#include "ui/widgets/ViewEvents.h"

namespace {

const bool registered = ZR::MVC::RegisterAttribute::Register<FTEMonsterResAlert, FTEMonsterResAlertMediator>();

// Finds the first row that matches the cell's type, kind and level together; null when there is
// none or the table cannot be read.
std::shared_ptr<ResourcesLevelGDS> LevelRow(const ZRClient::MapCellVO& cell)
{
    const auto gds = GDSManager::Instance();
    if (!gds)
        return nullptr;
    try {
        // The row ID is the cell's type less 3, so type 10 looks for ID 7. The 64-bit subtraction
        // cannot overflow for small types.
        for (const auto& row : gds->resourceLevelGDS())
            if (row && int64_t { row->ID } == int64_t { cell.obj_type } - 3 && row->RESOURCE_TYPE == static_cast<int32_t>(cell.kind) && row->LEVEL == cell.level)
                return row;
    } catch (const std::exception& e) {
        ZRLog::PrintfError(std::string("FTEMonsterResAlert: the resource level table: ") + e.what());
    }
    return nullptr;
}

}

void FTEMonsterResAlert::Awake()
{
    (void)registered;
    if (auto list = listView.Get()) {
        list->Init();
        // The callbacks hold the alert weakly, so the list does not keep it alive; once it is gone
        // they report no rows and no cells.
        list->numOfRows = [me = weak_from_this()](ZRListView& l) {
            auto self = std::static_pointer_cast<FTEMonsterResAlert>(me.lock());
            return self ? self->GetTotal(l) : 0;
        };
        list->itemForRowAtIndexPath = [me = weak_from_this()](ZRListView& l, int index) -> std::shared_ptr<IListItem> {
            auto self = std::static_pointer_cast<FTEMonsterResAlert>(me.lock());
            return self ? self->GetItems(l, index) : nullptr;
        };
    }
}

void FTEMonsterResAlert::SetData(const std::shared_ptr<ZRClient::MapCellVO>& mapCell)
{
    if (!mapCell)
        return;
    // A shown alert is filled again for the next cell: its cells and layout start afresh.
    items.clear();
    // Set before the row is looked up, so a cell without a row still names its monster above an
    // empty list.
    ViewEvents::SetText(lblDesc, ZR::Translate("mapres.event.monster.detail",
                                     { { "monstername", MonsterProxy::GetMonsterNameByResourceLevel(mapCell->obj_type, static_cast<int32_t>(mapCell->kind), mapCell->level) } }));
    const auto row = LevelRow(*mapCell);
    if (!row)
        ZRLog::PrintfWarning("FTEMonsterResAlert: no resource level row for type " + std::to_string(mapCell->obj_type) + " kind "
            + std::to_string(static_cast<int32_t>(mapCell->kind)) + " level " + std::to_string(mapCell->level));
    auto catalogue = ItemProxy::Instance();
    if (row)
        for (const int32_t id : row->itemIds()) {
            // Without an item model each id ends up logged and left out, as an unknown item does.
            auto record = catalogue ? catalogue->getGdsItemRecord(id) : nullptr;
            if (!record) {
                ZRLog::PrintfError("FTEMonsterResAlert: item " + std::to_string(id) + " of the resource level row is not in the item table; left out");
                continue;
            }
            auto entry = std::make_shared<AttackMonsterItemVo>();
            entry->item = record;
            entry->ico = record->getIcoPath();
            entry->type = RewardType::ITEM;
            entry->count = 1;
            items.push_back(entry);
        }
    auto list = listView.Get();
    auto clip = list ? list->panel.Get() : nullptr;
    if (!list || !clip || !list->Object())
        return;
    // All zeros mean that the first layout has not been remembered yet. It is taken once, before
    // anything below moves the list, so later fills do not add up their shifts.
    if (clipRegion == std::array<float, 4> {} && clipPosition == std::array<float, 4> {}) {
        const auto region = clip->BaseClipRegion();
        clipRegion = { region.x, region.y, region.z, region.w };
        const auto at = list->Object()->LocalPosition();
        clipPosition = { at.x, at.y, at.z, 0 };
    }
    auto box = list->Object()->GetComponent<engine::BoxCollider>();
    const float width = list->cellWidth * static_cast<float>(items.size());
    // Centring needs at most five items that are narrower than the clip. With a clip 550 wide and
    // cells of 110, three items take 330: the list moves right by 110 and its clip shrinks to 330.
    // Five items fill the 550 exactly and keep the first layout.
    if (items.size() > CENTRED_ROWS || clipRegion[2] <= width) {
        list->Object()->SetLocalPosition({ clipPosition[0], clipPosition[1], clipPosition[2] });
        clip->SetBaseClipRegion({ clipRegion[0], clipRegion[1], clipRegion[2], clipRegion[3] });
        if (box) {
            // The collider follows the clip in both branches, so the touch area matches the
            // visible row.
            box->SetCenter({ clipRegion[2] / 2, clipRegion[1], 0 });
            box->SetSize({ clipRegion[2], clipRegion[3], 1 });
        }
    } else {
        // Centred within the first layout, never from an earlier centring.
        list->Object()->SetLocalPosition({ clipPosition[0] + (clipRegion[2] - width) / 2, clipPosition[1], clipPosition[2] });
        clip->SetBaseClipRegion({ width / 2, clipRegion[1], width, clipRegion[3] });
        if (box) {
            box->SetCenter({ width / 2, clipRegion[1], 0 });
            box->SetSize({ width, clipRegion[3], 1 });
        }
    }
    // Comes last, when the items, position and clip are final.
    list->ReloadData();
}

int FTEMonsterResAlert::GetTotal(ZRListView&) const { return static_cast<int>(items.size()); }

std::shared_ptr<IListItem> FTEMonsterResAlert::GetItems(ZRListView& list, int index)
{
    if (index < 0 || static_cast<size_t>(index) >= items.size())
        return nullptr;
    // A recycled cell is preferred; with none of the right type, a new one is made from the
    // template. Without a template the row stays null.
    auto row = std::dynamic_pointer_cast<AttackMonsterItem>(list.DequeueReusableItem(std::string(AttackMonsterItem::TYPE_NAME)));
    if (!row)
        if (auto tmpl = itemTemplate.Get())
            row = list.CreateNewItem(tmpl);
    if (!row)
        return nullptr;
    // A recycled cell may still be hidden and hold its former item, so it is shown and filled
    // anew.
    row->SetVisible(true);
    row->initData(items[static_cast<size_t>(index)], true, false);
    return row;
}
