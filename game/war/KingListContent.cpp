/*
 * Supplies a list view with the rows for a throne's past kings. Awake makes this object the list's
 * row source; SetData stores the throne and reloads, and the list then asks back for the row count
 * and for single rows.
 */
#include "game/war/KingListContent.h"
#include "engine/ReferenceMap.h"
#include "game/war/KingListItem.h"
#include "ui/list/ZRListView.h"
#include "ui/widgets/ViewEvents.h"

void KingListContent::Awake()
{
    if (auto list = listView.Get()) {
        list->Init();
        list->AskRowsOf(std::weak_ptr<KingListContent>(std::static_pointer_cast<KingListContent>(shared_from_this())));
    }
}

void KingListContent::SetData(const ZRClient::ThroneVO& vo)
{
    throne = vo;
    ViewEvents::SetActive(empty, throne.historyKings.empty());
    if (auto list = listView.Get()) {
        list->ResetPosition();
        list->ReloadData();
    }
    isInit = true;
}

int KingListContent::GetTotalNum(ZRListView&) { return static_cast<int>(throne.historyKings.size()); }

std::shared_ptr<IListItem> KingListContent::ItemForRowAtIndexPath(ZRListView& list, int index)
{
    const int count = GetTotalNum(list);
    if (index < 0 || index >= count)
        return nullptr;
    // A row the list has free is used again; the template is copied only when there is none.
    auto row = std::dynamic_pointer_cast<KingListItem>(list.DequeueReusableItem(std::string(KingListItem::TYPE_NAME)));
    if (!row)
        if (auto tmpl = itemTemplate.Get())
            row = list.CreateNewItem(tmpl);
    if (!row)
        return nullptr;
    // Numbers run against the index: with 5 kings, row 0 shows number 5 and row 4 number 1.
    row->SetData(std::any(KingListItem::Row { throne.historyKings[static_cast<size_t>(index)], count - index }));
    return row;
}

void KingListContent::RemapReferences(const engine::ReferenceMap& map)
{
    Component::RemapReferences(map);
    map.Remap(listView);
    map.Remap(itemTemplate);
    map.Remap(empty);
}
