/*
 * Shows the items loaded so far and fits the clip region to them. AddItemsPage and ClearList
 * change listData and then call Refresh, which has the rows laid out, measures them and sets clip
 * height and dragging. The list calls back through GetTotalNum and ItemForRowAtIndexPath, which
 * must agree on the row count: the data rows, then perhaps one footer. Taps on rows and on the
 * footer leave as the events OnClickListItem and OnLoadMore.
 */
#include "ui/list/SimpleListView.h"
#include "core/logging/ZRLog.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/WidgetBounds.h"
#include "ui/list/ListViewItemMore.h"
#include "ui/list/SimpleListItemsRow.h"
#include "ui/list/ZRListView.h"
#include <algorithm>
#include <cmath>

const engine::MethodTable& SimpleListView::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<SimpleListView>(BaseListView::Methods(), {
        { "OnClickListItemMessage", &SimpleListView::OnClickListItemMessage },
    });
    return t;
}

void SimpleListView::Awake()
{
    BaseListView::Awake();
    // Must be read before the Refresh below, which sets the clip height to originalSize and would
    // otherwise set it to 0.
    if (auto panel = Panel())
        originalSize = panel->BaseClipRegion().w;
    if (auto list = listView.Get())
        if (auto sv = list->dragPanel.Get())
            sv->DisableDragIfFits = true;
    Refresh(false);
}

std::shared_ptr<engine::UIPanel> SimpleListView::Panel() const
{
    auto list = listView.Get();
    return list ? list->panel.Get() : nullptr;
}

int SimpleListView::NumItemsRows() const
{
    const int columns = std::max(NumColumns, 1);
    const int items = static_cast<int>(listData.size());
    // Rounds up: 7 items in 3 columns make (7 + 2) / 3 = 3 rows, and no items make none.
    return (items + columns - 1) / columns;
}

int SimpleListView::GetTotalNum(ZRListView&)
{
    // With 20 of 50 items loaded in one column this gives 21 rows, the footer at index 20. A total
    // of 0 or -1 gives no footer.
    const bool more = TotalNumItemsOnServer >= 1 && static_cast<int>(listData.size()) < TotalNumItemsOnServer;
    return NumItemsRows() + (more ? 1 : 0);
}

std::shared_ptr<IListItem> SimpleListView::ItemForRowAtIndexPath(ZRListView& list, int index)
{
    const int dataRows = NumItemsRows();
    if (index >= 0 && index < dataRows) {
        auto row = BaseListView::ItemForRowAtIndexPath(list, index);
        auto view = std::dynamic_pointer_cast<ViewListItem>(row);
        // A null row, or one that is no ViewListItem, goes back to the list without data.
        if (!view)
            return row;
        const int columns = std::max(NumColumns, 1);
        const size_t first = static_cast<size_t>(index) * static_cast<size_t>(columns);
        if (auto multi = std::dynamic_pointer_cast<SimpleListItemsRow>(view)) {
            // The last row may be partly filled: with 7 items in 3 columns, row 2 starts at item 6
            // and ends at min(9, 7) = 7, so it gets one item.
            const size_t end = std::min(first + static_cast<size_t>(columns), listData.size());
            multi->SetData(std::vector<std::any>(listData.begin() + static_cast<std::ptrdiff_t>(first), listData.begin() + static_cast<std::ptrdiff_t>(end)));
        } else {
            if (columns > 1)
                ZRLog::Printf("SimpleList is set up for more than one column but item instance is not a SimpleListItemsRow. Single column mode enforced.");
            view->SetData(listData[first]);
        }
        return row;
    }
    // The footer's index is the one right after the data rows; any other index outside them has no
    // row.
    if (index != dataRows)
        return nullptr;
    auto footer = std::dynamic_pointer_cast<ListViewItemMore>(list.DequeueReusableItem(std::string(ListViewItemMore::TYPE_NAME)));
    if (!footer) {
        auto tmpl = ItemMoreTemplate.Get();
        footer = tmpl ? list.CreateNewItem(tmpl) : nullptr;
        if (!footer)
            return nullptr;
        // Added to a new footer only, as a pooled one still has its handler. The view is held
        // weakly so that its own footer does not keep it alive, and the page count is read at the
        // tap, not now.
        std::weak_ptr<SimpleListView> weak = std::static_pointer_cast<SimpleListView>(shared_from_this());
        footer->clickItemHandler = [weak](const std::shared_ptr<ViewListItem>&, const std::shared_ptr<ItemEventArgs>&) {
            if (auto view = weak.lock())
                view->OnLoadMore.Raise(view->numLoadedPages);
        };
    }
    // Also needed for a pooled footer, which may come back in the state its last use left.
    footer->setState(ListViewItemMore::State::Normal);
    return footer;
}

void SimpleListView::setEmptyWarning() { ShowEmptyNotice(listData.empty()); }

void SimpleListView::AddItemsPage(const std::vector<std::any>& items, int totalNumItemsOnServer)
{
    listData.insert(listData.end(), items.begin(), items.end());
    TotalNumItemsOnServer = totalNumItemsOnServer;
    // Counts calls, not items, so an empty page counts too; OnLoadMore passes this number on.
    ++numLoadedPages;
    Refresh(true);
}

void SimpleListView::ClearList()
{
    listData.clear();
    numLoadedPages = 0;
    Refresh(true);
}

void SimpleListView::Refresh(bool callClearDataMethod)
{
    // The rows are laid out in the full clip region before they are measured: in a clip
    // region shrunk to earlier, shorter content, longer content would never show enough
    // rows to grow it back.
    auto list = listView.Get();
    SetClippingLength(originalSize);
    if (callClearDataMethod)
        clearData();
    else if (list && !listData.empty())
        list->ReloadData();
    setEmptyWarning();
    if (listData.empty())
        return;
    auto panel = Panel();
    // Without a visible row there is nothing to measure, and the clip region stays at its full
    // height.
    if (!list || !panel || list->VisibleItems().empty())
        return;
    const auto& last = list->VisibleItems().back();
    auto* panelObject = panel->Object();
    auto* rowObject = last ? last->Object() : nullptr;
    if (!panelObject || !rowObject)
        return;
    const auto bounds = engine::WidgetBounds::CalculateRelative(*panelObject, *rowObject);
    // Rows run downwards from the origin, so the last visible row's lower edge is negative and its
    // absolute value is the content's length. With originalSize 600, an edge at -250 gives a
    // length of 250 and no dragging; one at -700 is capped at 600 and dragging stays on.
    const float length = std::min(std::fabs(bounds.Min().y), originalSize);
    SetClippingLength(length);
    if (auto sv = list->dragPanel.Get())
        sv->SetEnabled(length >= originalSize);
}

void SimpleListView::SetClippingLength(float length)
{
    auto panel = Panel();
    if (!panel)
        return;
    auto clip = panel->BaseClipRegion();
    clip.w = length;
    // The region's y is its centre: a length of 250 puts it at -125, so the region runs from 0
    // down to -250.
    clip.y = -length / 2;
    panel->SetBaseClipRegion(clip);
    if (auto list = listView.Get())
        list->RecalculateBounds();
}

void SimpleListView::OnClickListItemMessage(std::any itemData) { OnClickListItem.Raise(itemData); }
