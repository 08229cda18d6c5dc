/*
 * Feeds the history list from a vector of ready-made text rows. UpdateData stores the rows and
 * reloads the list, which then calls back through the functions set in Awake to get the count and
 * each row. The page does no formatting of its own, so one page serves both tabs.
 */
#include "game/alliance/AllianceStoreHistoryPage.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/alliance/AllianceStoreHistoryItem.h"
#include "ui/list/ReusedRow.h"
#include "ui/list/ZRListView.h"
#include "ui/widgets/ViewEvents.h"

namespace {

using ViewEvents::SetText;

void Show(engine::Component* widget, bool shown)
{
    if (widget && widget->Object())
        widget->Object()->SetActive(shown);
}

}

void AllianceStoreHistoryItem::RemapReferences(const engine::ReferenceMap& map)
{
    // The base class remaps its own references first; the fields added here follow, so that a
    // cloned row points at its own widgets.
    ViewListItem::RemapReferences(map);
    map.Remap(bg);
    map.Remap(lblTitle0);
    map.Remap(lblTitle1);
    map.Remap(lblTitle2);
}

void AllianceStoreHistoryItem::SetTexts(int index, const std::array<std::string, 3>& texts)
{
    SetItemIndex(index);
    SetText(lblTitle0, texts[0]);
    SetText(lblTitle1, texts[1]);
    SetText(lblTitle2, texts[2]);
    // The remainder alternates the sprites: index 0 is light, 1 dark, 2 light.
    if (auto back = bg.Get())
        back->SetSpriteName(std::string(index % 2 != 0 ? DARK : LIGHT));
}

void AllianceStoreHistoryPage::RemapReferences(const engine::ReferenceMap& map)
{
    map.Remap(empty);
    map.Remap(lblTitle0);
    map.Remap(lblTitle1);
    map.Remap(lblTitle2);
    map.Remap(listView);
    map.Remap(itemTemplate);
}

void AllianceStoreHistoryPage::Awake()
{
    if (auto list = listView.Get()) {
        // The list keeps these functions, so they hold the page weakly; once it is gone the list
        // sees 0 rows.
        const std::weak_ptr<AllianceStoreHistoryPage> self = std::static_pointer_cast<AllianceStoreHistoryPage>(shared_from_this());
        list->numOfRows = [self](ZRListView& l) {
            auto me = self.lock();
            return me ? me->GetTotal(l) : 0;
        };
        list->itemForRowAtIndexPath = [self](ZRListView& l, int index) -> std::shared_ptr<IListItem> {
            auto me = self.lock();
            return me ? me->GetItems(l, index) : nullptr;
        };
    }
    Show(empty.Get().get(), false);
}

void AllianceStoreHistoryPage::SetData(const std::string& title0, const std::string& title1, const std::string& title2)
{
    SetText(lblTitle0, title0);
    SetText(lblTitle1, title1);
    SetText(lblTitle2, title2);
}

void AllianceStoreHistoryPage::UpdateData(std::vector<Row> rows)
{
    // The rows must be in place before ReloadData, since GetTotal and GetItems read them from
    // here.
    titles = std::move(rows);
    auto list = listView.Get();
    const bool any = !titles.empty();
    // The empty sprite and the list exclude each other: no rows shows the sprite and skips the
    // reload.
    Show(empty.Get().get(), !any);
    Show(list.get(), any);
    if (any && list)
        list->ReloadData();
}

std::shared_ptr<IListItem> AllianceStoreHistoryPage::GetItems(ZRListView& list, int index)
{
    auto row = ReusedRow(list, itemTemplate);
    if (!row)
        return nullptr;
    // An index outside the stored rows returns the row without setting its texts.
    if (index >= 0 && static_cast<size_t>(index) < titles.size())
        row->SetTexts(index, titles[static_cast<size_t>(index)]);
    return row;
}
