/*
 * Feeds a merchant-station mail to a list view as one head row followed by a row for each record.
 * Show swaps in the records and reloads the list, which takes its row count, heights and rows from
 * the methods below. Row 0 is the head, so a record's place in voList is its row index less one.
 */
#include "game/social/mail/MerchantStationIncomeTemplate.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UIPanel.h"
#include "game/social/mail/MerchantStationItem.h"
#include "game/social/mail/MessageHeadItem.h"
#include "game/social/mail/TemplateList.h"
#include "ui/list/ZRListView.h"
#include <string>

void MerchantStationIncomeTemplate::Awake() { TemplateList::Wire(*this, ITEM_HEIGHT); }

void MerchantStationIncomeTemplate::Show(const ZRClient::MessageSummaryPtr& row)
{
    BaseMessageContentTemplate::Show(row);
    // A null mail leaves no records, and the list then has just the head row. The records must be
    // replaced before the reload, which works from them.
    voList = row ? row->contentList() : std::vector<ZRClient::MessageContentPtr> {};
    if (auto list = listView.Get())
        list->ReloadData();
}

// The extra one is the head row: a mail with one record gives 2 rows.
int MerchantStationIncomeTemplate::GetTotalNum(ZRListView&) const { return static_cast<int>(voList.size()) + 1; }

float MerchantStationIncomeTemplate::GetHeight(int index) const { return index == 0 ? MessageHeadItem::HEIGHT : ITEM_HEIGHT; }

std::shared_ptr<IListItem> MerchantStationIncomeTemplate::ItemForRowAtIndexPath(ZRListView& list, int index)
{
    if (index == 0) {
        return MessageHeadItem::Take(list, headItemTemplate, message ? message->headbg() : std::string(), nullptr);
    }
    // With one record, index 1 reads voList[0] and index 2 gets no row.
    if (index < 1 || static_cast<size_t>(index) > voList.size())
        return nullptr;
    auto row = std::dynamic_pointer_cast<MerchantStationItem>(list.DequeueReusableItem(std::string(MerchantStationItem::TYPE_NAME)));
    // The mail shows one station row: a pooled one already shows it.
    if (row)
        return row;
    auto tmpl = itemTemplate.Get();
    row = tmpl ? list.CreateNewItem(tmpl) : nullptr;
    if (!row)
        return nullptr;
    row->SetVisible(true);
    auto clip = list.panel.Get();
    // The item strip is drawn one depth above the list's own panel: a panel at depth 5 gives 6,
    // and a list without one gives 1.
    row->SetData(std::dynamic_pointer_cast<ZRClient::MerchantStationContent>(voList[static_cast<size_t>(index - 1)]), (clip ? clip->Depth() : 0) + 1);
    return row;
}

// Covers each weak reference the class declares, after the base's own. A new one needs its line
// here too, so that a copy is pointed at its own objects.
void MerchantStationIncomeTemplate::RemapReferences(const engine::ReferenceMap& map)
{
    BaseMessageContentTemplate::RemapReferences(map);
    map.Remap(listView);
    map.Remap(headItemTemplate);
    map.Remap(itemTemplate);
    map.Remap(panel);
}
