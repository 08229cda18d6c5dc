/*
 * Fills a titled panel with a row for the dragon, if any, and one for each troop. setData turns
 * its arguments into rows and then reloads the list view, which gets its row contents from
 * ItemForRowAtIndexPath. The rows must therefore be complete before the reload.
 */
#include "game/march/MapTroopInfoContent.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/dragon/DragonProxy.h"
#include "game/items/ListRows.h"
#include "game/march/MapInfoItem.h"
#include "game/troops/TroopVO.h"
#include "ui/list/ZRListView.h"
#include "ui/widgets/ViewEvents.h"
#include <any>

void MapTroopInfoContent::RemapReferences(const engine::ReferenceMap& map)
{
    Component::RemapReferences(map);
    map.Remap(lblTitle);
    map.Remap(titleBg);
    map.Remap(lblDesc);
    map.Remap(listView);
    map.Remap(itemTemplate);
}

void MapTroopInfoContent::Awake()
{
    ListRows::Ask(listView, *this);
}

std::shared_ptr<IListItem> MapTroopInfoContent::ItemForRowAtIndexPath(ZRListView& list, int index)
{
    auto row = ShownRow(list, itemTemplate);
    if (!row)
        return nullptr;
    if (index >= 0 && static_cast<size_t>(index) < rows.size())
        row->SetData(std::any(rows[static_cast<size_t>(index)]));
    return row;
}

void MapTroopInfoContent::setData(const std::vector<std::shared_ptr<ZRClient::TroopVO>>& troops, const std::string& title,
    const std::string& desc, int32_t dragon_type, int32_t dragon_level, const ZR::OutsideText& dragon_name)
{
    ViewEvents::SetText(lblTitle, title);
    if (auto back = titleBg.Get()) {
        // The width is read after the new text is set, so the background follows it: a label 130
        // wide gives 130 + 70 = 200, a missing label gives 70.
        auto label = lblTitle.Get();
        back->SetWidth((label ? label->Width() : 0) + TITLE_BG_PADDING);
    }
    ViewEvents::SetText(lblDesc, desc);
    rows.clear();
    // Type 0 is a dragon too; only a negative type leaves the row out. In this row num carries the
    // dragon type, where a troop row carries its count.
    if (dragon_type >= 0) {
        MapTabVO dragon;
        dragon.ico = DragonProxy::getDragonIconPath(dragon_type);
        dragon.name = dragon_name.empty() ? DragonProxy::getDragonTypeName(dragon_type) : dragon_name.Markup();
        dragon.num = dragon_type;
        dragon.level = dragon_level;
        rows.push_back(std::move(dragon));
    }
    for (const auto& troop : troops) {
        // A null troop takes no row, so a row's index can differ from the troop's position in the
        // argument.
        if (!troop)
            continue;
        MapTabVO row;
        row.ico = troop->getTroopIcoPath();
        row.name = troop->name();
        row.num = troop->count;
        row.level = troop->Level();
        rows.push_back(std::move(row));
    }
    if (auto list = listView.Get()) {
        list->ResetPosition();
        list->ReloadData();
    }
}
