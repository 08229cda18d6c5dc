#include "game/march/MapTroopInfoContent.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/dragon/DragonProxy.h"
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
    auto list = listView.Get();
    if (!list)
        return;
    list->Init();
    list->AskRowsOf(std::weak_ptr<MapTroopInfoContent>(std::static_pointer_cast<MapTroopInfoContent>(shared_from_this())));
}

std::shared_ptr<IListItem> MapTroopInfoContent::ItemForRowAtIndexPath(ZRListView& list, int index)
{
    auto row = std::dynamic_pointer_cast<MapInfoItem>(list.DequeueReusableItem(std::string(MapInfoItem::TYPE_NAME)));
    if (!row) {
        auto templ = itemTemplate.Get();
        row = templ ? list.CreateNewItem(templ) : nullptr;
        if (!row)
            return nullptr;
        // Copies of the hidden template start hidden.
        row->SetVisible(true);
    }
    if (index >= 0 && static_cast<size_t>(index) < rows.size())
        row->SetData(std::any(rows[static_cast<size_t>(index)]));
    return row;
}

void MapTroopInfoContent::setData(const std::vector<std::shared_ptr<ZRClient::TroopVO>>& troops, const std::string& title,
    const std::string& desc, int32_t dragon_type, int32_t dragon_level, const std::string& dragon_name)
{
    ViewEvents::SetText(lblTitle, title);
    if (auto back = titleBg.Get()) {
        auto label = lblTitle.Get();
        back->SetWidth((label ? label->Width() : 0) + TITLE_BG_PADDING);
    }
    ViewEvents::SetText(lblDesc, desc);
    rows.clear();
    if (dragon_type >= 0) {
        MapTabVO dragon;
        dragon.ico = DragonProxy::getDragonIconPath(dragon_type);
        dragon.name = dragon_name.empty() ? DragonProxy::getDragonTypeName(dragon_type) : dragon_name;
        dragon.num = dragon_type;
        dragon.level = dragon_level;
        rows.push_back(std::move(dragon));
    }
    for (const auto& troop : troops) {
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
