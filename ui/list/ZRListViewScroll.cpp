// ZRListView: recycling the rows as the content moves.
#include "ui/list/IListItem.h"
#include "ui/list/ZRListView.h"
#include <cmath>

// Runs one recycling pass for a content move. ComputeStartIndex has to come first, because the
// passes fill the window from startIndex and, going backwards, from oldStartIndex. A move with no
// part along the list's axis ends before the shadow refresh.
void ZRListView::OnScrollMove(engine::Vector3 relative)
{
    if (!Started())
        return;
    const int rows = Rows();
    if (rows == 0)
        return;
    ComputeStartIndex(rows);
    if (Vertical()) {
        if (relative.y > 0)
            ScrollUp(rows);
        else if (relative.y < 0)
            ScrollDown(rows);
        else
            return;
    } else {
        if (focusItem && focusScale > 1)
            RelayContiguously();
        if (relative.x < 0)
            ScrollLeft(rows);
        else if (relative.x > 0)
            ScrollRight(rows);
        else
            return;
    }
    RefreshShadow(rows);
}

bool ZRListView::FitsOnePage(int rows) const
{
    const auto clip = ClipSize();
    if (Vertical()) {
        if (heightForRowAtIndexPath)
            return !Offsets(rows).Passes(clip.y * 0.5f); // half the clip height, as the variable lists always had it
        // Written as a negation so that a zero, negative or NaN cell size counts as fitting and is
        // never divided by. A clip height of 500 with cells of 100 holds 5 rows, so 5 rows fit and
        // 6 do not.
        return !(cellHeight > 0) || std::floor(clip.y / cellHeight) >= static_cast<float>(rows);
    }
    // The enlarged column takes extra room: with a clip width of 500, cells of 100 and a
    // focusScale of 1.5, 450 remains, which holds 4 columns instead of 5.
    const float width = focusItem ? clip.x - (focusScale - 1) * cellWidth : clip.x;
    return !(cellWidth > 0) || std::floor(width / cellWidth) >= static_cast<float>(rows);
}

// Later rows come in from below. A row that the window has wholly left goes to its pool,
// the last one too when the window has jumped past every row; the window is then filled
// again from the start index.
void ZRListView::ScrollUp(int rows)
{
    if (FitsOnePage(rows))
        return;
    DropDestroyedRows();
    Types noted;
    // Rows are placed in content coordinates, where y falls going down the list. With OffsetY() at
    // 250 the view's top edge is at -250, so a row whose successor starts at -200 has left the
    // view, while one whose successor starts at -250 is kept.
    const float top = -OffsetY();
    auto above = [&](const Row& r) { return NextY(r, rows) > top; };
    while (itemList.size() > 1 && above(itemList.front())) {
        Pool(itemList.front(), noted);
        itemList.erase(itemList.begin());
    }
    if (itemList.size() == 1 && above(itemList.front())) {
        Pool(itemList.front(), noted);
        itemList.clear();
    }
    FillDown(rows);
    // Hiding waits until the fill is over, so the rows pooled above are not hidden while Fetch
    // still runs.
    HidePooled(noted);
}

void ZRListView::FillDown(int rows)
{
    const float bottom = -OffsetY() - ClipSize().y;
    while (true) {
        if (!itemList.empty() && NextY(itemList.back(), rows) <= bottom)
            break;
        // The index follows from the row count, which holds as long as itemList is an unbroken run
        // beginning at startIndex: with startIndex 4 and three rows held, the next is 7.
        const int next = startIndex + static_cast<int>(itemList.size());
        if (next > rows - 1)
            break;
        Row row = Fetch(next);
        if (!row)
            break;
        // An empty window starts with a row that may be partly scrolled past: OffsetY() 250 and
        // clippedItemSize 50 put it at -200, 50 above the view's top edge.
        SetXY(row, 0, itemList.empty() ? clippedItemSize - OffsetY() : NextY(itemList.back(), rows));
        itemList.push_back(row);
    }
}

// Earlier rows come in from above.
void ZRListView::ScrollDown(int rows)
{
    if (FitsOnePage(rows))
        return;
    DropDestroyedRows();
    Types noted;
    const float bottom = -OffsetY() - ClipSize().y;
    auto below = [&](const Row& r) { return r->Position().y < bottom; };
    while (itemList.size() > 1 && below(itemList.back())) {
        Pool(itemList.back(), noted);
        itemList.pop_back();
    }
    if (itemList.size() == 1 && below(itemList.back())) {
        Pool(itemList.back(), noted);
        itemList.clear();
    }
    if (!itemList.empty()) {
        // Rows are added nearest first, each going to the front: from an oldStartIndex of 5 to a
        // startIndex of 3, row 4 is placed and then row 3. A failed fetch ends the loop, so no gap
        // opens between rows.
        for (int d = oldStartIndex - 1; d >= startIndex; --d) {
            Row row = Fetch(d);
            if (!row)
                break;
            // Taken afresh on each turn, since the insert below invalidates references into the
            // vector. The new row's top lies its own height above this one: a front row at -500
            // and a new row 80 high give -420.
            const Row& first = itemList.front();
            SetXY(row, 0, first->Position().y + RowHeight(first->ItemIndex() - 1, rows));
            itemList.insert(itemList.begin(), row);
        }
    } else if (startIndex < rows) {
        if (Row row = Fetch(startIndex)) {
            SetXY(row, 0, clippedItemSize - OffsetY());
            itemList.push_back(row);
            FillDown(rows);
        }
    }
    HidePooled(noted);
}

// Later columns come in from the right. The horizontal passes leave pooled rows shown:
// they wait outside the clip region.
void ZRListView::ScrollLeft(int rows)
{
    if (FitsOnePage(rows))
        return;
    DropDestroyedRows();
    Types noted;
    const float left = OffsetX();
    const float right = left + ClipSize().x;
    auto passed = [&](const Row& r) { return r->Position().x + cellWidth < left; };
    while (itemList.size() > 1 && passed(itemList.front())) {
        Pool(itemList.front(), noted);
        itemList.erase(itemList.begin());
    }
    if (itemList.size() == 1 && passed(itemList.front())) {
        Pool(itemList.front(), noted);
        itemList.clear();
    }
    while (true) {
        if (!itemList.empty() && itemList.back()->Position().x + cellWidth >= right)
            break;
        const int next = startIndex + static_cast<int>(itemList.size());
        if (next > rows - 1)
            break;
        Row row = Fetch(next);
        if (!row)
            break;
        // The horizontal mirror of the vertical start: OffsetX() 250 and clippedItemSize 50 put
        // the first column at 200, 50 left of the view's edge.
        SetXY(row, itemList.empty() ? OffsetX() - clippedItemSize : itemList.back()->Position().x + cellWidth, 0);
        itemList.push_back(row);
    }
}

// Earlier columns come in from the left.
void ZRListView::ScrollRight(int rows)
{
    if (FitsOnePage(rows))
        return;
    DropDestroyedRows();
    Types noted;
    const float right = OffsetX() + ClipSize().x;
    // A column starting exactly on the right edge is pooled too, matching the fill loops, which
    // stop once the last column reaches that edge.
    auto beyond = [&](const Row& r) { return r->Position().x >= right; };
    while (itemList.size() > 1 && beyond(itemList.back())) {
        Pool(itemList.back(), noted);
        itemList.pop_back();
    }
    if (itemList.size() == 1 && beyond(itemList.back())) {
        Pool(itemList.back(), noted);
        itemList.clear();
    }
    if (!itemList.empty()) {
        // Ends as soon as the front column covers the left edge, or when the indices from
        // oldStartIndex - 1 down to startIndex are used up.
        for (int c = 1;; ++c) {
            if (itemList.front()->Position().x <= OffsetX())
                break;
            const int d = oldStartIndex - c;
            if (d < 0 || d < startIndex)
                break;
            Row row = Fetch(d);
            if (!row)
                break;
            SetXY(row, itemList.front()->Position().x - cellWidth, 0);
            itemList.insert(itemList.begin(), row);
        }
        return;
    }
    Row row = Fetch(startIndex);
    if (!row)
        return;
    SetXY(row, OffsetX() - clippedItemSize, 0);
    itemList.push_back(row);
    // Reading back() is valid here because the column for startIndex was just added; that column
    // also makes startIndex plus the size the next index.
    while (itemList.back()->Position().x + cellWidth < right && startIndex + static_cast<int>(itemList.size()) <= rows - 1) {
        Row next = Fetch(startIndex + static_cast<int>(itemList.size()));
        if (!next)
            break;
        SetXY(next, itemList.back()->Position().x + cellWidth, 0);
        itemList.push_back(next);
    }
}

// A focused row may be drawn wider; the rows go back side by side before each pass.
void ZRListView::RelayContiguously()
{
    // The front column is the anchor and the others are counted from it: at x 200 with cells of
    // 100 they go to 300 and 400. A null entry is skipped but keeps its slot.
    if (itemList.empty() || engine::IsNull(itemList.front()))
        return;
    const float x = itemList.front()->Position().x;
    for (size_t i = 0; i < itemList.size(); ++i)
        if (!engine::IsNull(itemList[i]))
            itemList[i]->SetPosition({ x + static_cast<float>(i) * cellWidth, 0, 0 });
}
