/*
 * Feeds the tower list: SetData copies the tower kinds and reloads, and the list calls back for
 * the row count and the rows, spare ones first.
 */
#include "game/war/ThroneTowerContent.h"
#include "game/war/ThroneTowerItem.h"
#include "ui/list/ZRListView.h"

void ThroneTowerContent::Awake()
{
    if (auto view = listView.Get()) {
        view->Init();
        view->AskRowsOf(std::weak_ptr<ThroneTowerContent>(std::static_pointer_cast<ThroneTowerContent>(shared_from_this())));
    }
}

void ThroneTowerContent::SetData(const ZRClient::ThroneVO& vo)
{
    list = vo.towerTypes;
    if (auto view = listView.Get()) {
        // Brings the list back to its start before the new rows are read.
        view->ResetPosition();
        view->ReloadData();
    }
}

int ThroneTowerContent::GetTotalNum(ZRListView&) { return static_cast<int>(list.size()); }

std::shared_ptr<IListItem> ThroneTowerContent::ItemForRowAtIndexPath(ZRListView& view, int index)
{
    if (index < 0 || static_cast<size_t>(index) >= list.size())
        return nullptr;
    auto row = std::dynamic_pointer_cast<ThroneTowerItem>(view.DequeueReusableItem(std::string(ThroneTowerItem::TYPE_NAME)));
    if (!row)
        if (auto tmpl = itemTemplate.Get()) {
            row = view.CreateNewItem(tmpl);
            // Only for a new row: initUI adds link handlers, so repeating it on a reused row would
            // make one tap act twice.
            if (row)
                row->initUI();
        }
    if (!row)
        return nullptr;
    row->SetData(std::any(list[static_cast<size_t>(index)]));
    return row;
}
