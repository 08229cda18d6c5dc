/*
 * Turns a list into a pager: changePage chooses the target page and starts the move, and setPageUI
 * ends it by updating the points and arrows. In between isPageMoving is set and further requests
 * are dropped. An arrow's move ends by a timed Invoke, while a drag or a jump ends through the
 * list's settle callbacks; m_arrowMove tells the two apart. The points must exist before setPageUI
 * runs, since the arrows are worked out from their number.
 */
#include "ui/list/PagedListView.h"
#include "core/utils/IdText.h"
#include "engine/tween/TweenPosition.h"
#include "ui/list/ZRListView.h"
#include "ui/widgets/ViewEvents.h"
#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

constexpr float ARROW_SECONDS = 0.5f;
// Just past the arrow's move, so the list has settled on the new page.
constexpr float ARROW_REFRESH = 0.52f;

}

const engine::MethodTable& PagedListView::Methods() const
{
    // changePage hands "setPageUI" to Invoke as a string, so the name must stay the same in both
    // places.
    static const engine::MethodTable t = engine::MethodTable::Of<PagedListView>(BaseListView::Methods(),
        { { "setPageUI", &PagedListView::setPageUI }, { "OnClickLeftArrow", &PagedListView::OnClickLeftArrow },
            { "OnClickRightArrow", &PagedListView::OnClickRightArrow }, { "onDragBegin", &PagedListView::onDragBegin },
            { "OnClickPagePoint", &PagedListView::OnClickPagePoint } });
    return t;
}

void PagedListView::Awake()
{
    isFocusItem = true;
    BaseListView::Awake();
    if (auto point = pagePointTemp.Get()) {
        point->SetActive(false);
        // The template's own position becomes the middle of the row of points.
        pagePointCenterX = point->LocalPosition().x;
        pagePointY = point->LocalPosition().y;
    }
    auto list = listView.Get();
    if (!list)
        return;
    // The list keeps these callbacks, so they hold the view weakly and do nothing once it is gone.
    const engine::Weak<PagedListView> weak(std::static_pointer_cast<PagedListView>(shared_from_this()));
    list->onListViewDragBegin = [weak] {
        if (auto view = weak.Get())
            view->onDragBegin();
    };
    list->onListViewDragFinished = [weak] {
        if (auto view = weak.Get())
            view->OnListSettled();
    };
    list->onMoveFinished = [weak] {
        if (auto view = weak.Get())
            view->OnListSettled();
    };
}

void PagedListView::OnListSettled()
{
    // Drag end and move end both arrive here. Whichever comes first runs setPageUI, which clears
    // isPageMoving, so the other does nothing.
    if (isPageMoving && !m_arrowMove)
        setPageUI();
}

int32_t PagedListView::FocusedIndex() const
{
    const auto list = listView.Get();
    const int32_t n = PageCount();
    if (!list || n <= 0)
        return 0;
    // The early return for no pages also keeps the clamp's upper bound from falling below its
    // lower one.
    return std::clamp(list->FocusedItemIndex(), 0, n - 1);
}

void PagedListView::initPagePoints()
{
    auto parent = pagePointsParent.Get();
    auto point = pagePointTemp.Get();
    const int32_t n = PageCount();
    // Existing points are kept even if the page count has changed; clearData has to remove them
    // before a new set can be made.
    if (!parent || !parent->ActiveSelf() || parent->ChildCount() > 0 || !point || n < 1)
        return;
    for (int32_t i = 0; i < n; ++i) {
        auto copy = engine::SceneObject::Instantiate(*point, parent);
        copy->ResetTransform();
        // The name is how Point finds a page's point and how changePage learns which page was
        // tapped.
        copy->SetName(std::to_string(i));
        copy->SetActive(true);
        if (auto off = copy->Find("off"))
            off->SetActive(true);
        if (auto on = copy->Find("on"))
            on->SetActive(false);
        // Centres the row on the template: with the centre at 0, 3 pages give -38, 0 and 38, and 4
        // pages give -57, -19, 19 and 57.
        const float x = pagePointCenterX - static_cast<float>(n - 1) * 0.5f * PAGE_POINT_GAP + PAGE_POINT_GAP * static_cast<float>(i);
        copy->SetLocalPosition({ x, pagePointY, 0 });
    }
}

void PagedListView::clearData()
{
    BaseListView::clearData();
    // No point counts as lit now, so the next setPageUI has none to turn off.
    currentIndex = -1;
    // The loop ends by the child count, so each point must leave its parent at once, hence
    // DestroyImmediate.
    if (auto parent = pagePointsParent.Get(); parent && parent->ActiveSelf())
        while (parent->ChildCount() > 0)
            engine::SceneObject::DestroyImmediate(parent->GetChild(parent->ChildCount() - 1));
    CancelInvoke();
}

void PagedListView::Point(int32_t index, bool on)
{
    auto parent = pagePointsParent.Get();
    auto point = parent && parent->ActiveSelf() ? parent->Find(std::to_string(index)) : nullptr;
    if (!point)
        return;
    if (auto off = point->Find("off"))
        off->SetActive(!on);
    if (auto lit = point->Find("on"))
        lit->SetActive(on);
}

void PagedListView::setPageUI()
{
    const int32_t index = FocusedIndex();
    setArrows(index);
    isPageMoving = false;
    m_arrowMove = false;
    // The old point goes off before the new one goes on. When a drag falls back to the same page
    // both are one point, and the reverse order would leave it dark.
    if (currentIndex >= 0)
        Point(currentIndex, false);
    Point(index, true);
    currentIndex = index;
}

void PagedListView::setArrows(int32_t index)
{
    auto parent = pagePointsParent.Get();
    // Counts the points, not the pages: the right arrow stays hidden until initPagePoints has run.
    // With 3 points, page 0 shows the right arrow, page 1 both and page 2 the left.
    const int32_t points = parent ? parent->ChildCount() : 0;
    const bool left = index > 0;
    const bool right = index < points - 1;
    ViewEvents::SetActive(leftArrow, left);
    ViewEvents::SetActive(rightArrow, right);
    // With both arrows showing, their tweens restart together so that they sway in step.
    if (left && right)
        for (const auto& arrow : { leftArrow.Get(), rightArrow.Get() })
            if (auto tween = arrow ? arrow->GetComponent<engine::TweenPosition>() : nullptr) {
                tween->ResetToBeginning();
                tween->PlayForward();
            }
}

void PagedListView::hideArrows()
{
    ViewEvents::SetActive(leftArrow, false);
    ViewEvents::SetActive(rightArrow, false);
}

void PagedListView::changePage(int32_t moveKind, const std::shared_ptr<engine::SceneObject>& pagePoint)
{
    std::lock_guard lock(lockObject);
    if (isPageMoving)
        return;
    auto list = listView.Get();
    const int32_t n = PageCount();
    if (!list || n <= 0)
        return;
    const int32_t f = FocusedIndex();
    int32_t target = f;
    switch (moveKind) {
    case MOVE_TYPE_LEFT:
        target = std::max(f - 1, 0);
        break;
    case MOVE_TYPE_RIGHT:
        target = std::min(f + 1, n - 1);
        break;
    case MOVE_TYPE_DIRECT: {
        // The point's name is its page index. With 3 pages "0" to "2" are accepted; a missing
        // point, a name that is no number or one out of range ends the call before any state
        // changes.
        const auto number = pagePoint ? ParseIdText<int32_t>(pagePoint->Name()) : std::nullopt;
        if (!number || *number < 0 || *number >= n)
            return;
        target = *number;
        break;
    }
    // The finger moves the list here, so no Focus is started; the page is read in setPageUI once
    // the list settles.
    case MOVE_TYPE_DRAG:
        isPageMoving = true;
        hideArrows();
        return;
    default:
        return;
    }
    // An arrow at either end is clamped to the current page and stops here, before isPageMoving is
    // raised for a move that never starts.
    if (target == f)
        return;
    isPageMoving = true;
    if (moveKind == MOVE_TYPE_DIRECT) {
        // Farther jumps take longer, the whole width in two seconds.
        const float seconds = static_cast<float>(std::abs(target - f)) * 1.7f / static_cast<float>(std::max(n - 1, 1)) + 0.3f;
        // With 5 pages, going from 0 to 2 takes 2 * 1.7 / 4 + 0.3 = 1.15 s, and from 0 to 4 takes
        // 2 s.
        list->Focus(target, seconds, false);
        hideArrows();
        return;
    }
    // Raised before Focus, so that a settle callback, however early, leaves the refresh to the
    // Invoke below.
    m_arrowMove = true;
    list->Focus(target, ARROW_SECONDS, false);
    hideArrows();
    Invoke("setPageUI", ARROW_REFRESH);
}

void PagedListView::OnClickPagePoint(const std::any& point)
{
    std::shared_ptr<engine::SceneObject> object;
    // The pointer form of any_cast gives null for another type instead of throwing; object then
    // stays null and changePage returns without a move.
    if (const auto* o = std::any_cast<std::shared_ptr<engine::SceneObject>>(&point))
        object = *o;
    changePage(MOVE_TYPE_DIRECT, object);
}
