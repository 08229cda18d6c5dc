#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIScrollView.h"
#include "ui/list/RowOffsets.h"
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class UIDragScrollView;
class UIPanel;
}
class IListItem;
class ZRListViewShadow;

// The virtualised list: the host answers how many rows there are, how high row i is and
// which row object shows index i; the list keeps only the rows that meet the clip region
// under its scroll view's content, recycles rows that scroll out into one pool per row type
// and fetches rows for the indexes that scroll in. One direction, vertical or horizontal.
// Content coordinates: the content's origin is its top-left corner and a row's position is
// its top-left corner; vertical row i sits at y = -(heights of rows 0 .. i-1), horizontal
// row i at x = i * cellWidth. The clip region's top-left corner lies on the content origin
// at scroll offset zero.
class ZRListView final : public engine::Component {
public:
    using Movement = engine::UIScrollView::Movement;

    // The host's answers. No row count means no rows; no height callback, rows of
    // cellHeight; the row callback is required. The heights are read again at each reload
    // (and when the row count changes otherwise than by InsertRowsAtFront), not on every
    // move.
    std::function<int(ZRListView& list)> numOfRows;
    std::function<float(ZRListView& list, int index)> heightForRowAtIndexPath;
    std::function<std::shared_ptr<IListItem>(ZRListView& list, int index)> itemForRowAtIndexPath;
    // Asks host's GetTotalNum and ItemForRowAtIndexPath for the rows while the host lives.
    template <typename Host>
    void AskRowsOf(const std::weak_ptr<Host>& host)
    {
        numOfRows = [host](ZRListView& l) {
            auto h = host.lock();
            return h ? h->GetTotalNum(l) : 0;
        };
        itemForRowAtIndexPath = [host](ZRListView& l, int index) -> std::shared_ptr<IListItem> {
            auto h = host.lock();
            return h ? h->ItemForRowAtIndexPath(l, index) : nullptr;
        };
    }
    // AskRowsOf, and each row's height from the host's GetHeight; fallback once the host
    // is gone.
    template <typename Host>
    void AskRowsAndHeightsOf(const std::weak_ptr<Host>& host, float fallback)
    {
        AskRowsOf(host);
        heightForRowAtIndexPath = [host, fallback](ZRListView&, int index) {
            auto h = host.lock();
            return h ? h->GetHeight(index) : fallback;
        };
    }
    // The content height; the list's own until a host replaces it after the set-up.
    std::function<float()> GetTotalHeight;
    std::function<void()> onListViewDragBegin;
    std::function<void()> onListViewDragFinished;
    // An animated focus has ended.
    std::function<void()> onMoveFinished;

    Movement movement { Movement::Vertical };
    engine::Weak<engine::UIScrollView> dragPanel;
    engine::Weak<engine::UIDragScrollView> content;
    float cellHeight { 100 };
    float cellWidth { 400 };
    // Focus and snapping (a carousel when focusItem is on).
    float focusOffset { 200 };
    float focusScale { 1 };
    bool focusItem { false };
    float smoothPara { 9 };
    float springStrength { 8 };
    engine::Weak<ZRListViewShadow> shadow;
    engine::Weak<engine::UIPanel> panel;
    // Reload on the next frame.
    bool bRefresh { false };

    // The set-up: names the object "ListView", finds or makes the scroll view with its
    // clipping panel, adds the drag relay and collider, places the scroll bar, subscribes to
    // the scroll view and hides the shadows. Runs once, when the list wakes up; hosts that
    // wire the list while waking up themselves call it first.
    void Init();

    // Content bounds, start index and visible rows again from the callbacks; the scroll
    // position is kept, clamped into the new bounds.
    void ReloadData();
    // The host put count rows in front of row 0 (a chat's newest lines): only their heights
    // are read. The rows shown keep their records under their new indexes and move on in the
    // content by the added rows' extent, so a host that moves the content by that much keeps
    // them in place on the screen. The bounds follow at the next LayOut or ReloadData.
    void InsertRowsAtFront(int count);
    // ReloadData without reading the heights again: for a host whose rows changed only by
    // InsertRowsAtFront since.
    void LayOut();
    // Back to the start, with the visible rows laid out again from the origin.
    void ResetPosition();
    // The most recently pooled idle row of that type, made visible; null when there is none.
    std::shared_ptr<IListItem> DequeueReusableItem(const std::string& type);
    // A copy of the template row's object under the scroll content (local position and scale
    // kept), owned by this list.
    std::shared_ptr<IListItem> CreateNewItem(const std::shared_ptr<IListItem>& itemTemplate);
    template <typename T>
    std::shared_ptr<T> CreateNewItem(const std::shared_ptr<T>& itemTemplate)
    {
        return std::dynamic_pointer_cast<T>(CreateNewItem(std::static_pointer_cast<IListItem>(itemTemplate)));
    }
    // From the first row again; the flag changes nothing.
    void RemoveAll(bool destroy = false);
    // Every visible row enters (leaves) edit mode with its animation; rows fetched later
    // follow the flag without one.
    void EnterEditMod();
    void QuitEditMod();
    bool IsEditMode() const { return bEditMod; }

    // The visible rows in index order (the live list), and a copy of it.
    const std::vector<std::shared_ptr<IListItem>>& VisibleItems() const { return itemList; }
    std::vector<std::shared_ptr<IListItem>> ItemList() const { return itemList; }

    // Brings row index to the start of the view: at once, or by a linear tween of time
    // seconds. Out-of-range indexes are ignored, and so is an animated focus while one runs.
    void Focus(int index, float time, bool instant);
    int FocusedItemIndex() const { return focusedItemIndex; }
    bool IsMoving() const { return moving; }
    // Snaps the row nearest the focus point onto it with a spring.
    void Recenter();
    // The focus point, in the space of the scroll content's parent.
    engine::Vector3 FocusCenter() const;
    // The focus tween's steps and end, called by name.
    void OnMovingUpdateV(float v);
    void OnMovingUpdateH(float v);
    void OnMovingComp();

    // The content bounds from the row sizes and the clip region, set on the scroll view,
    // which then keeps the content within them at once.
    void RecalculateBounds();
    // The scroll offsets in content units (0 until the first reload).
    float OffsetX() const;
    float OffsetY() const;
    int StartIndex() const { return startIndex; }
    int OldStartIndex() const { return oldStartIndex; }
    float ClippedItemSize() const { return clippedItemSize; }
    float getTotalHeight() const;
    float getTotalWidth() const;

    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "ZRListView"; }
    void Awake() override { Init(); }
    void Update() override;
    void OnDestroy() override;
    // A copy takes the settings, neither the rows nor the host's callbacks.
    std::shared_ptr<Component> CloneComponent() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;

private:
    using Row = std::shared_ptr<IListItem>;
    using Types = std::vector<std::string>;

    bool Vertical() const { return movement != Movement::Horizontal; }
    int Rows() const;
    float RowHeight(int index, int rows) const;
    float TotalHeight(int rows) const;
    float TotalWidth(int rows) const;
    engine::Vector2 ClipSize() const;
    std::shared_ptr<engine::SceneObject> ScrollContent() const;
    bool Started() const { return listZeroOffsetY == listZeroOffsetY; }
    // The heights from the callback, read for this many rows.
    const RowOffsets& Offsets(int rows) const;
    // The callback's height of a row; 0 for one that is not a number.
    float ReadHeight(int index) const;

    void ComputeStartIndex(int rows);
    void RebuildRows(int rows);
    Row Fetch(int index);
    static void Note(const std::string& type, Types& noted);
    void Pool(const Row& row, Types& noted);
    void HidePooled(const Types& noted);
    void DropDestroyedRows();
    void RefreshShadow(int rows);
    void SetXY(const Row& row, float x, float y) const;
    // Where the row after (vertical: below) this one starts.
    float NextY(const Row& row, int rows) const;

    void OnScrollMove(engine::Vector3 relative);
    bool FitsOnePage(int rows) const;
    void ScrollUp(int rows);
    void ScrollDown(int rows);
    void FillDown(int rows);
    void ScrollLeft(int rows);
    void ScrollRight(int rows);
    void RelayContiguously();
    void OnDragStarted();
    void OnDragFinished();

    bool m_initialized { false };
    mutable RowOffsets m_offsets;
    std::vector<Row> itemList;
    std::map<std::string, std::vector<Row>> buffers;
    int startIndex { 0 };
    int oldStartIndex { 0 };
    float clippedItemSize { 0 };
    float listZeroOffsetX { std::numeric_limits<float>::quiet_NaN() };
    float listZeroOffsetY { std::numeric_limits<float>::quiet_NaN() };
    bool bEditMod { false };
    int focusedItemIndex { 0 };
    bool moving { false };
};
