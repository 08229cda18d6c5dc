/*
 * Turns a scroll offset and the host's callbacks into a short run of placed rows. A reload sets
 * the bounds, derives the start index and the clipped part of that row from the offset, pools the
 * old rows, and fetches and places new ones until the clip region is filled. The host's row
 * callback is expected to draw on DequeueReusableItem and CreateNewItem, so rows circulate between
 * itemList and the per-type pools in buffers. Init has to come before anything that needs the
 * scroll view or panel; the entry points that depend on it call it themselves.
 */
#include "ui/list/ZRListView.h"
#include "core/logging/ZRLog.h"
#include "engine/ReferenceMap.h"
#include "engine/input/Collider.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "ui/list/IListItem.h"
#include "ui/list/ZRListViewShadow.h"
#include <algorithm>
#include <cmath>

using engine::SceneObject;
using engine::Vector3;

namespace {
// Subscribes beside whoever listens already.
template <typename F, typename... A>
void Chain(std::function<void(A...)>& slot, F add)
{
    // The earlier listener is moved into the new closure and runs first. It is tested because
    // calling an empty std::function throws.
    slot = [previous = std::move(slot), add = std::move(add)](A... a) {
        if (previous)
            previous(a...);
        add(a...);
    };
}

// NaN and infinities become 0, and the clamp keeps the value well inside int before the narrowing
// cast.
int Round(float v) { return static_cast<int>(std::lround(std::isfinite(v) ? std::clamp(v, -1e6f, 1e6f) : 0.f)); }
}

const engine::MethodTable& ZRListView::Methods() const
{
    // Callers reach these handlers through the strings, so renaming a method here without its
    // callers breaks the call only at run time.
    static const engine::MethodTable t = engine::MethodTable::Of<ZRListView>(Component::Methods(), {
        { "OnMovingUpdateV", &ZRListView::OnMovingUpdateV },
        { "OnMovingUpdateH", &ZRListView::OnMovingUpdateH },
        { "OnMovingComp", &ZRListView::OnMovingComp },
    });
    return t;
}

std::shared_ptr<engine::Component> ZRListView::CloneComponent() const
{
    // The copy's m_initialized stays false, so it goes through its own Init and makes its own
    // subscriptions. The weak references still name the original's objects until RemapReferences
    // runs.
    auto copy = std::make_shared<ZRListView>();
    copy->movement = movement;
    copy->dragPanel = dragPanel;
    copy->content = content;
    copy->cellHeight = cellHeight;
    copy->cellWidth = cellWidth;
    copy->focusOffset = focusOffset;
    copy->focusScale = focusScale;
    copy->focusItem = focusItem;
    copy->smoothPara = smoothPara;
    copy->springStrength = springStrength;
    copy->shadow = shadow;
    copy->panel = panel;
    copy->SetEnabled(Enabled());
    return copy;
}

void ZRListView::RemapReferences(const engine::ReferenceMap& map)
{
    map.Remap(dragPanel);
    map.Remap(content);
    map.Remap(shadow);
    map.Remap(panel);
}

void ZRListView::Init()
{
    auto self = ObjectPtr();
    if (m_initialized || !self)
        return;
    // Set only once an object exists, so a call made before the list is attached leaves the set-up
    // open for a later one.
    m_initialized = true;
    self->SetName("ListView");

    auto sv = dragPanel.Get();
    if (!sv) {
        for (const auto& child : self->Children())
            if (!child->IsDestroyed())
                if ((sv = child->GetComponentInChildren<engine::UIScrollView>(true)))
                    break;
        if (!sv) {
            auto o = SceneObject::Create("scrollView", self);
            o->SetLayer(self->Layer());
            o->ResetTransform();
            o->AddComponent<engine::UIPanel>();
            sv = o->AddComponent<engine::UIScrollView>();
            sv->SetMovement(movement);
        }
        dragPanel = sv;
        // A scroll view the template already clipped keeps its region: the list often
        // starts as it is added, before the template names that scroll view.
        auto p = sv->Object()->GetOrAddComponent<engine::UIPanel>();
        if (!p->HasClipping()) {
            p->SetClipping(engine::UIPanel::Clipping::SoftClip);
            // The region is centre x, y and size z, w: 400 - 800 / 2 = 0 and -200 + 400 / 2 = 0,
            // which puts its top-left corner on the content origin.
            p->SetBaseClipRegion({ 400, -200, 800, 400 });
        }
    }
    panel = sv->Panel();
    const engine::ClipRegion clip = panel.Get() ? panel.Get()->BaseClipRegion() : engine::ClipRegion {};

    // A drag relay assigned beforehand suppresses both the new relay and the collider, so whoever
    // assigns one also provides the area that receives input.
    if (!content.Get()) {
        auto relay = self->AddComponent<engine::UIDragScrollView>();
        relay->ScrollView = sv;
        content = relay;
        auto box = self->GetOrAddComponent<engine::BoxCollider>();
        box->SetCenter({ clip.x, clip.y, 1 });
        box->SetSize({ clip.z, clip.w, 1 });
    }

    if (auto bar = sv->VerticalScrollBar.Get()) {
        auto fg = bar->Foreground.Get();
        float fgScale = fg && fg->Object() ? fg->Object()->LocalScale().x : 0.f;
        // The bar sits just inside the right edge: with a clip width of 800 and a foreground scale
        // of 10, x becomes 790.
        if (auto* barObject = bar->Object())
            barObject->SetLocalPosition({ clip.z - fgScale, 0, barObject->LocalPosition().z });
        if (auto bg = bar->Background.Get(); bg && bg->Object())
            bg->SetDimensions(Round(bg->Object()->LocalScale().x), Round(clip.w));
    }

    // The closures hold the list weakly: a shared pointer in GetTotalHeight, a member of the list
    // itself, would form a cycle and keep the list alive for good.
    std::weak_ptr<ZRListView> weak = std::static_pointer_cast<ZRListView>(shared_from_this());
    Chain(sv->OnMove, [weak](Vector3 r) {
        if (auto list = weak.lock())
            list->OnScrollMove(r);
    });
    Chain(sv->OnDragStarted, [weak] {
        if (auto list = weak.lock())
            list->OnDragStarted();
    });
    Chain(sv->OnDragFinished, [weak] {
        if (auto list = weak.lock())
            list->OnDragFinished();
    });
    // This overwrites any function already set, so a host that supplies its own content height
    // must do so after Init.
    GetTotalHeight = [weak] {
        auto list = weak.lock();
        return list ? list->getTotalHeight() : 0.f;
    };
    if (auto s = shadow.Get())
        s->HideAll();
}

int ZRListView::Rows() const
{
    // The host is asked on every call. Methods here therefore read the count once and pass it
    // down, so that one pass works with one number.
    const int n = numOfRows ? numOfRows(const_cast<ZRListView&>(*this)) : 0;
    return n < 0 ? 0 : n;
}

float ZRListView::ReadHeight(int index) const
{
    const float h = heightForRowAtIndexPath(const_cast<ZRListView&>(*this), index);
    // A NaN let through here would spread into every sum of heights that includes this row.
    return std::isfinite(h) ? h : 0.f;
}

const RowOffsets& ZRListView::Offsets(int rows) const
{
    // Heights are read lazily and kept while the row count stays the same; a height that changes
    // under an unchanged count shows up only after m_offsets is cleared.
    if (!m_offsets.Holds(rows))
        m_offsets.Read(rows, [this](int index) { return ReadHeight(index); });
    return m_offsets;
}

float ZRListView::RowHeight(int index, int rows) const
{
    if (index < 0 || index >= rows)
        return 0;
    if (!heightForRowAtIndexPath)
        return cellHeight;
    return Offsets(rows).Height(index);
}

float ZRListView::TotalHeight(int rows) const
{
    // A horizontal list is a single row high, however many items it has.
    if (!Vertical())
        return cellHeight;
    if (rows == 0)
        return 0;
    if (!heightForRowAtIndexPath)
        return static_cast<float>(rows) * cellHeight;
    return Offsets(rows).Total();
}

float ZRListView::TotalWidth(int rows) const { return Vertical() ? cellWidth : static_cast<float>(rows) * cellWidth; }

float ZRListView::getTotalHeight() const { return TotalHeight(Rows()); }

float ZRListView::getTotalWidth() const { return TotalWidth(Rows()); }

engine::Vector2 ZRListView::ClipSize() const
{
    auto p = panel.Get();
    if (!p)
        return {};
    const auto r = p->BaseClipRegion();
    return { r.z, r.w };
}

std::shared_ptr<SceneObject> ZRListView::ScrollContent() const
{
    auto sv = dragPanel.Get();
    return sv ? sv->ObjectPtr() : nullptr;
}

float ZRListView::OffsetY() const
{
    auto p = panel.Get();
    // The clip offset falls as the view moves down the content, hence the subtraction: from a zero
    // offset of 0, a clip offset of -250 gives 250. OffsetX has the opposite sign order, so both
    // grow away from the start.
    return p && Started() ? listZeroOffsetY - p->ClipOffset().y : 0.f;
}

float ZRListView::OffsetX() const
{
    auto p = panel.Get();
    return p && Started() ? p->ClipOffset().x - listZeroOffsetX : 0.f;
}

void ZRListView::RecalculateBounds()
{
    auto sv = dragPanel.Get();
    if (!sv)
        return;
    const auto clip = ClipSize();
    // The bounds are never smaller than the clip region, so a short list still fills the view. A
    // width of 800 and height of 1000 give the centre (400, -500), spanning y from 0 down to
    // -1000.
    const float width = std::max(TotalWidth(Rows()), clip.x);
    const float total = GetTotalHeight ? GetTotalHeight() : 0.f;
    const float height = std::max(std::isfinite(total) ? total : 0.f, clip.y);
    sv->SetCustomBounds(engine::Bounds({ width / 2, -height / 2, 0 }, { width, height, 0 }));
    sv->RestrictWithinBounds(true);
}

void ZRListView::ReloadData()
{
    m_offsets.Clear();
    LayOut();
}

void ZRListView::InsertRowsAtFront(int count)
{
    if (count <= 0)
        return;
    // The host must already count the new rows here, since the cached heights are checked against
    // rows - count.
    const int rows = Rows();
    if (heightForRowAtIndexPath) {
        // Cached heights can be extended only if they describe the list as it was before the
        // insertion; otherwise they are dropped and read in full when next needed.
        if (m_offsets.Holds(rows - count))
            m_offsets.InsertFront(count, [this](int index) { return ReadHeight(index); });
        else
            m_offsets.Clear();
    }
    DropDestroyedRows();
    if (itemList.empty())
        return;
    const bool vertical = Vertical();
    float added = static_cast<float>(count) * cellWidth;
    if (vertical)
        added = heightForRowAtIndexPath ? Offsets(rows).Before(count) : static_cast<float>(count) * cellHeight;
    for (const Row& row : itemList) {
        // With two rows of 100 added, the row with index 3 at y -300 becomes index 5 at y -500.
        row->SetItemIndex(row->ItemIndex() + count);
        const Vector3 p = row->Position();
        row->SetPosition(vertical ? Vector3 { p.x, p.y - added, p.z } : Vector3 { p.x + added, p.y, p.z });
    }
    // The first row shown is still the start row.
    startIndex += count;
}

void ZRListView::LayOut()
{
    Init();
    auto sv = dragPanel.Get();
    auto p = panel.Get();
    if (!sv || !p) {
        ZRLog::PrintfError("ZRListView: no scroll view with a panel to reload (" + (Object() ? Object()->Path() : std::string("?")) + ")");
        return;
    }
    // The bounds come first because they may move the content, and both the zero offsets and the
    // start index are read from the resulting clip offset.
    RecalculateBounds();
    // Recorded on the first layout only; taking them again later would make the current scroll
    // position count as zero.
    if (!Started()) {
        listZeroOffsetX = p->ClipOffset().x;
        listZeroOffsetY = p->ClipOffset().y;
    }
    if (sv->ShowScrollBars == engine::UIScrollView::ShowCondition::Always)
        sv->UpdateScrollbars(true);
    const int rows = Rows();
    ComputeStartIndex(rows);
    RebuildRows(rows);
    RefreshShadow(rows);
}

void ZRListView::ComputeStartIndex(int rows)
{
    oldStartIndex = startIndex;
    const bool vertical = Vertical();
    const float a = vertical ? OffsetY() : OffsetX();
    if (vertical && heightForRowAtIndexPath) {
        // The start row's clipped part is the offset minus the heights of the rows before it.
        const auto start = Offsets(rows).StartAt(a);
        startIndex = start.index;
        clippedItemSize = a - start.before;
        return;
    }
    // Uniform rows: the first row not wholly before the leading edge, as the passes judge it
    // (a row ending exactly on the edge is still the start row, as with a height callback).
    // The part of it before the edge is measured from the row the index is clamped to, so
    // rows stay in place when the content is pulled beyond either end by more than a row.
    const float cell = vertical ? cellHeight : cellWidth;
    // For cells of 100, an offset of 250 gives ceil(2.5) - 1 = 2 with 50 clipped, and an offset of
    // 200 gives row 1 with all 100 clipped. An offset of -30 gives row 0 with -30 clipped, which
    // leaves a gap before it.
    const double q = cell > 0 && std::isfinite(a) && a > 0 ? std::ceil(static_cast<double>(a) / cell) - 1 : 0.0;
    startIndex = static_cast<int>(std::clamp(q, 0.0, static_cast<double>(std::max(rows - 1, 0))));
    clippedItemSize = std::isfinite(a) ? a - static_cast<float>(startIndex) * (cell > 0 ? cell : 0.f) : 0.f;
}

void ZRListView::SetXY(const Row& row, float x, float y) const
{
    const Vector3 p = row->Position();
    row->SetPosition({ x, y, p.z });
}

// The height is looked up by the row's own index, so SetItemIndex must have run on the row before
// its successor is placed.
float ZRListView::NextY(const Row& row, int rows) const { return row->Position().y - RowHeight(row->ItemIndex(), rows); }

void ZRListView::Note(const std::string& type, Types& noted)
{
    if (std::find(noted.begin(), noted.end(), type) == noted.end())
        noted.push_back(type);
}

void ZRListView::Pool(const Row& row, Types& noted)
{
    const std::string type = row->Type();
    // The row stays visible while pooled; HidePooled switches off whatever is still in the pool at
    // the end of the pass.
    buffers[type].push_back(row);
    Note(type, noted);
}

void ZRListView::HidePooled(const Types& noted)
{
    // Runs after the fetching, so a row that was pooled and dequeued again in the same pass is
    // never switched off and on.
    for (const auto& type : noted)
        if (auto it = buffers.find(type); it != buffers.end())
            for (const auto& row : it->second)
                if (!engine::IsNull(row))
                    row->SetVisible(false);
}

void ZRListView::DropDestroyedRows()
{
    std::erase_if(itemList, [](const Row& r) { return engine::IsNull(r); });
}

ZRListView::Row ZRListView::Fetch(int index)
{
    if (!itemForRowAtIndexPath) {
        ZRLog::PrintfError("ZRListView: no row callback (" + (Object() ? Object()->Path() : std::string("?")) + ")");
        return nullptr;
    }
    Row row = itemForRowAtIndexPath(*this, index);
    if (engine::IsNull(row)) {
        ZRLog::PrintfError("ZRListView: no row for index " + std::to_string(index) + " (" + (Object() ? Object()->Path() : std::string("?")) + ")");
        return nullptr;
    }
    // The index is set before the row is placed, as the placing of the next row depends on it.
    row->SetItemIndex(index);
    // A recycled row may still be in the mode it had when it was pooled, so the mode is applied in
    // both cases.
    if (bEditMod)
        row->EnterEditMod(false);
    else
        row->QuitEditMod(false);
    // Row positions are given in the content's space, so a row the callback built under another
    // parent is moved there.
    if (auto contentObject = ScrollContent(); contentObject && row->Object() && row->Object()->Parent() != contentObject.get())
        row->Object()->SetParent(contentObject, false);
    return row;
}

void ZRListView::RebuildRows(int rows)
{
    DropDestroyedRows();
    Types noted;
    // Pooling backwards makes the first row the last one in, and dequeuing takes from the back.
    // Rows A, B, C of one type are pooled as C, B, A, so a host that dequeues gets A first and an
    // unchanged list keeps each row at its index.
    for (auto it = itemList.rbegin(); it != itemList.rend(); ++it)
        Pool(*it, noted);
    itemList.clear();
    if (rows > 0) {
        const bool vertical = Vertical();
        const auto clip = ClipSize();
        const float extent = vertical ? clip.y : clip.x;
        int count = 0;
        float s = 0;
        // Only the unclipped part counts towards the extent: with rows of 100, 50 clipped and an
        // extent of 400, the loop stops at s = 500 after five rows. Rows of zero height add
        // nothing to s, so the row count also bounds the loop.
        while (count < rows - startIndex && s - clippedItemSize < extent) {
            s += vertical ? RowHeight(startIndex + count, rows) : cellWidth;
            ++count;
        }
        for (int k = 0; k < count; ++k) {
            Row row = Fetch(startIndex + k);
            // Stopping at the first missing row keeps itemList contiguous, as each row is placed
            // from the one before it.
            if (!row)
                break;
            Note(row->Type(), noted);
            if (itemList.empty()) {
                // For an offset of 250 with 50 clipped this gives y = -200, the content position
                // of row 2 when rows are 100 high.
                if (vertical)
                    SetXY(row, 0, clippedItemSize - OffsetY());
                else
                    SetXY(row, OffsetX() - clippedItemSize, 0);
            } else {
                const Row& previous = itemList.back();
                if (vertical)
                    SetXY(row, 0, NextY(previous, rows));
                else
                    SetXY(row, previous->Position().x + cellWidth, 0);
            }
            itemList.push_back(row);
        }
    }
    HidePooled(noted);
}

std::shared_ptr<IListItem> ZRListView::DequeueReusableItem(const std::string& type)
{
    auto it = buffers.find(type);
    if (it == buffers.end())
        return nullptr;
    auto& pool = it->second;
    while (!pool.empty()) {
        Row row = pool.back();
        // The row leaves the pool before it is handed out, so it cannot serve two indexes. It
        // returns to a pool only by way of itemList, which it enters when the row callback returns
        // it.
        pool.pop_back();
        if (!engine::IsNull(row)) {
            row->SetVisible(true);
            return row;
        }
    }
    return nullptr;
}

std::shared_ptr<IListItem> ZRListView::CreateNewItem(const std::shared_ptr<IListItem>& itemTemplate)
{
    auto* original = engine::IsNull(itemTemplate) ? nullptr : itemTemplate->Object();
    if (!original) {
        ZRLog::PrintfError("ZRListView: no row template to copy (" + (Object() ? Object()->Path() : std::string("?")) + ")");
        return nullptr;
    }
    // The scroll content used as the parent may not exist before the set-up.
    Init();
    auto copy = SceneObject::Instantiate(*original, ScrollContent());
    auto row = copy->GetComponent<IListItem>();
    if (row)
        row->SetListView(std::static_pointer_cast<ZRListView>(shared_from_this()));
    return row;
}

void ZRListView::ResetPosition()
{
    Init();
    if (auto sv = dragPanel.Get())
        sv->ResetPosition();
    DropDestroyedRows();
    const int rows = Rows();
    // The first shown row goes to the origin whatever its index, and each later one follows its
    // predecessor, so the loop must run front to back. It changes neither indexes nor data.
    for (size_t i = 0; i < itemList.size(); ++i) {
        if (i == 0)
            SetXY(itemList[0], 0, 0);
        else if (Vertical())
            SetXY(itemList[i], 0, NextY(itemList[i - 1], rows));
        else
            SetXY(itemList[i], itemList[i - 1]->Position().x + cellWidth, 0);
    }
    if (focusItem)
        focusedItemIndex = 0;
}

void ZRListView::RemoveAll(bool)
{
    startIndex = 0;
    ReloadData();
    ResetPosition();
}

void ZRListView::EnterEditMod()
{
    // Iterates over the copy, so the loop stays valid if a row's hook causes the live list to be
    // rebuilt.
    for (const auto& row : ItemList())
        if (!engine::IsNull(row))
            row->EnterEditMod(true);
    bEditMod = true;
}

void ZRListView::QuitEditMod()
{
    for (const auto& row : ItemList())
        if (!engine::IsNull(row))
            row->QuitEditMod(true);
    bEditMod = false;
}

void ZRListView::RefreshShadow(int rows)
{
    auto s = shadow.Get();
    if (!s)
        return;
    if (itemList.empty()) {
        s->HideAll();
        return;
    }
    const auto clip = ClipSize();
    if (Vertical()) {
        const float h = RowHeight(itemList.back()->ItemIndex(), rows);
        const float total = GetTotalHeight ? GetTotalHeight() : 0.f;
        // With an offset of 250, a clip height of 400 and ten rows of 100, the view's lower edge
        // is -650 and the last row starts at -900. The height h is that of the last row shown.
        s->UpdateVerticallyShadow(OffsetY(), -OffsetY() - clip.y, 0, h - total, h);
    } else {
        s->UpdateHorizontalShadow(OffsetX(), OffsetX() + clip.x, 0, TotalWidth(rows) - cellWidth, cellWidth);
    }
}

void ZRListView::Update()
{
    if (!bRefresh)
        return;
    // Cleared before the reload, so a callback that sets the flag again during it gets another
    // reload next frame.
    bRefresh = false;
    ReloadData();
    if (auto p = panel.Get())
        p->Refresh();
}

void ZRListView::OnDragStarted()
{
    if (onListViewDragBegin)
        onListViewDragBegin();
}

void ZRListView::OnDragFinished()
{
    // The snap is started before the host hears of the drag's end.
    if (focusItem)
        Recenter();
    if (onListViewDragFinished)
        onListViewDragFinished();
}

void ZRListView::OnDestroy()
{
    // Tweens are keyed by this address, so ending them here keeps them from stepping a destroyed
    // list.
    engine::Tweens::Kill(static_cast<const void*>(this));
}
