/*
 * Turns a flat list of records into rows of cells for a scrolling list. initData drives it:
 * initListView measures how many cells fit, formatDatas cuts the records by that count, and the
 * reload makes the list ask for rows. One entry of datas is therefore a whole row, and GetTotalNum
 * counts rows, not records. Row objects come from initListViewCell, and taps come back as id texts
 * through clickItem and clickItemDesc, which set currItem.
 */
#include "ui/list/GridItemListView.h"
#include "core/logging/ZRLog.h"
#include "core/utils/IdText.h"
#include "core/utils/RoundToInt.h"
#include "engine/input/Collider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "ui/list/GridItem.h"
#include "ui/list/ListGridItem.h"
#include "ui/list/ZRListView.h"
#include <algorithm>

const engine::MethodTable& GridItemListView::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<GridItemListView>(ZRContent::Methods(), {
        { "clickItem", &GridItemListView::clickItem },
        { "clickItemDesc", &GridItemListView::clickItemDesc },
    });
    return t;
}

void GridItemListView::Awake()
{
    auto list = listView.Get();
    if (!list)
        return;
    list->Init();
    if (auto sv = list->dragPanel.Get())
        sv->DisableDragIfFits = false;
    if (auto panel = list->panel.Get())
        panel->SetClipSoftness({ 0, 0 });
    // Cells run across the scroll direction.
    if (auto row = listGridItem.Get())
        row->arrangement = list->movement == ZRListView::Movement::Horizontal ? ListGridItem::Arrangement::Vertical : ListGridItem::Arrangement::Horizontal;
    // The callback is stored in the list, so it holds the page weakly: it neither keeps the page
    // alive nor touches it once gone, and then reports 0 rows.
    std::weak_ptr<GridItemListView> weak = std::static_pointer_cast<GridItemListView>(shared_from_this());
    list->numOfRows = [weak](ZRListView& l) {
        auto view = weak.lock();
        return view ? view->GetTotalNum(l) : 0;
    };
}

// The order matters: measuring sets itemCount, which the cutting needs, and the notice and the
// reload both read the finished datas. The old selection is dropped, as it belongs to the previous
// records.
void GridItemListView::initData(const std::vector<std::shared_ptr<ZRClientVO>>& records)
{
    initListView();
    formatDatas(records);
    currItem = -1;
    setEmptyWarning();
    if (auto list = listView.Get())
        list->ReloadData();
}

void GridItemListView::initListView()
{
    auto row = listGridItem.Get();
    auto cell = row ? row->item.Get() : nullptr;
    // Without a cell template the flag stays false, so a later call can still measure.
    if (isInitListView || !cell)
        return;
    isInitListView = true;
    auto list = listView.Get();
    auto cellBox = cell->Object() ? cell->Object()->GetComponent<engine::BoxCollider>() : nullptr;
    if (!cellBox) {
        ZRLog::Printf("-----Collider of item is not exist!!");
        return;
    }
    // A missing list also ends up as a null collider here, so the code after the next check can
    // use list freely.
    auto listBox = list && list->Object() ? list->Object()->GetComponent<engine::BoxCollider>() : nullptr;
    if (!listBox) {
        ZRLog::Printf("-----Collider of ListView is not exist!!");
        return;
    }
    const float c = cellBox->Size().x, d = cellBox->Size().y;
    const float a = listBox->Size().x, b = listBox->Size().y;
    const float blank = static_cast<float>(row->blank);
    // A zero step leaves itemCount below 1, which formatDatas reports.
    auto fit = [](float length, float step) { return step > 0 ? ZR::RoundToInt(length / step) : 0; };
    if (list->movement == ZRListView::Movement::Horizontal) {
        // A horizontal list stacks its cells downwards, so the count comes from the list's height
        // and each row is a column as high as the list.
        itemCount = fit(b, d + (isBlankVertical ? blank : 0));
        list->cellWidth = c + (isBlankHorizontal ? blank : 0);
        list->cellHeight = b;
        list->focusOffset = list->cellWidth / 2;
    } else {
        // With a list 640 wide, cells 100 wide and a gap of 8, 640 / 108 is 5.93, rounded to 6.
        // Six cells need only five gaps between them, so they take exactly 640.
        itemCount = fit(a, c + (isBlankHorizontal ? blank : 0));
        list->cellWidth = a;
        // The gap is part of the row height, which keeps neighbouring rows apart: a cell 100 high
        // with a gap of 8 gives 108 and a focus offset of 54.
        list->cellHeight = d + (isBlankVertical ? blank : 0);
        list->focusOffset = list->cellHeight / 2;
    }
    list->focusScale = 1;
    list->focusItem = isFocusItem;
    // Reached only after measuring; the early returns above leave the list's collider as it was.
    listBox->SetEnabled(false);
}

void GridItemListView::formatDatas(const std::vector<std::shared_ptr<ZRClientVO>>& records)
{
    datas.clear();
    int perRow = itemCount;
    // The loop below advances by perRow, so a value of 0 would never end it.
    if (perRow < 1) {
        if (!records.empty())
            ZRLog::PrintfError("GridItemListView: " + std::to_string(itemCount) + " cells to a row; one cell a row instead (" +
                (Object() ? Object()->Path() : std::string("?")) + ")");
        perRow = 1;
    }
    // With 14 records and 6 to a row, the rows start at 0, 6 and 12, and the last end is cut from
    // 18 to 14, giving rows of 6, 6 and 2. No records give no rows.
    for (size_t i = 0; i < records.size(); i += static_cast<size_t>(perRow)) {
        const size_t end = std::min(records.size(), i + static_cast<size_t>(perRow));
        datas.emplace_back(records.begin() + static_cast<std::ptrdiff_t>(i), records.begin() + static_cast<std::ptrdiff_t>(end));
    }
}

std::shared_ptr<ListGridItem> GridItemListView::initListViewCell(ZRListView& list, int)
{
    auto tmpl = listGridItem.Get();
    if (!tmpl)
        return nullptr;
    // The cast gives null for an empty pool as well as for a row of another class, and both lead
    // to a new row.
    if (auto reused = std::dynamic_pointer_cast<ListGridItem>(list.DequeueReusableItem(tmpl->Type()))) {
        reused->removeGridItems();
        return reused;
    }
    auto row = list.CreateNewItem(tmpl);
    // Uses the measured itemCount, so initListView has to come first. Pooled rows keep the layout
    // they got here.
    if (row)
        row->initUI(itemCount, isBlankHorizontal, isBlankVertical);
    return row;
}

// Leaves currItem and the empty notice as they are; initData renews both.
void GridItemListView::clearData()
{
    datas.clear();
    if (auto list = listView.Get())
        list->RemoveAll(false);
}

void GridItemListView::setEmptyWarning()
{
    const bool show = datas.empty();
    if (auto notice = emptyWarning.Get())
        notice->SetActive(show);
    if (auto label = lblEmptyWarning.Get())
        if (auto* o = label->Object())
            o->SetActive(show);
}

// Accepts the whole int64_t range; the from text only names the calling method in the log.
void GridItemListView::SelectById(const std::string& id, const char* from)
{
    if (auto value = ParseIdText<int64_t>(id))
        currItem = *value;
    else
        ZRLog::PrintfError(std::string("GridItemListView.") + from + ": \"" + id + "\" is no item id");
}

void GridItemListView::clickItem(std::string id) { SelectById(id, "clickItem"); }

void GridItemListView::clickItemDesc(std::string id) { SelectById(id, "clickItemDesc"); }
