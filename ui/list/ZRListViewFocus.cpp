// ZRListView: bringing a row to the start of the view and snapping to the focus point.
#include "engine/tween/Tweens.h"
#include "engine/ui/SpringPanel.h"
#include "engine/ui/UIPanel.h"
#include "ui/list/IListItem.h"
#include "ui/list/ZRListView.h"
#include <limits>

using engine::Vector3;

// The target is an absolute local position of the content, with opposite signs for the two
// directions: later rows need the content to rise, later columns need it to go left. With a
// cellHeight of 80, index 3 gives 240; with a cellWidth of 100 it gives -300. An index out of
// range changes nothing.
void ZRListView::Focus(int index, float time, bool instant)
{
    const int rows = Rows();
    if (index < 0 || index >= rows)
        return;
    auto sv = dragPanel.Get();
    auto contentObject = ScrollContent();
    if (!sv || !contentObject)
        return;
    const bool vertical = Vertical();
    float target = 0;
    if (vertical && heightForRowAtIndexPath)
        target = Offsets(rows).Before(index);
    else if (vertical)
        for (int i = 0; i < index; ++i)
            target += cellHeight;
    else
        target = -cellWidth * static_cast<float>(index);
    const Vector3 at = contentObject->LocalPosition();

    if (instant) {
        if (focusItem)
            focusedItemIndex = index;
        if (vertical) {
            sv->MoveRelative({ 0, target - at.y, 0 });
        } else {
            sv->MoveRelative({ target - at.x, 0, 0 });
            ReloadData();
        }
        return;
    }
    // An animated move is refused while another runs, and the return comes before focusedItemIndex
    // is set, so a refused call leaves the focus alone.
    if (moving)
        return;
    moving = true;
    if (focusItem)
        focusedItemIndex = index;
    // The steps and the end reach the list's named tween callbacks; a tween that dies
    // early (the list destroyed, the tween killed) still ends the move.
    std::weak_ptr<ZRListView> weak = std::static_pointer_cast<ZRListView>(shared_from_this());
    auto tween = engine::Tweens::Value(vertical ? at.y : at.x, target, time, [weak, vertical](float v) {
        if (auto list = weak.lock())
            vertical ? list->OnMovingUpdateV(v) : list->OnMovingUpdateH(v);
    });
    tween->SetEase(engine::Ease::Linear);
    tween->SetTarget(this);
    tween->OnComplete([weak] {
        if (auto list = weak.lock())
            list->OnMovingComp();
    });
    tween->OnKill([weak] {
        if (auto list = weak.lock())
            list->moving = false;
    });
}

// The tween hands over absolute positions while MoveRelative takes a step, so each step is
// measured from where the content is now and deviations do not add up.
void ZRListView::OnMovingUpdateV(float v)
{
    auto sv = dragPanel.Get();
    if (auto c = ScrollContent(); sv && c)
        sv->MoveRelative({ 0, v - c->LocalPosition().y, 0 });
}

void ZRListView::OnMovingUpdateH(float v)
{
    auto sv = dragPanel.Get();
    if (auto c = ScrollContent(); sv && c)
        sv->MoveRelative({ v - c->LocalPosition().x, 0, 0 });
}

void ZRListView::OnMovingComp()
{
    // Cleared before the callback, so that onMoveFinished can start another animated Focus at
    // once.
    moving = false;
    if (onMoveFinished)
        onMoveFinished();
}

Vector3 ZRListView::FocusCenter() const
{
    auto p = panel.Get();
    auto c = ScrollContent();
    if (!p || !c)
        return {};
    const engine::ClipRegion r = p->FinalClipRegion();
    const Vector3 at = c->LocalPosition();
    if (Vertical())
        return { r.x + at.x, r.y + at.y + (focusOffset - r.w / 2) + cellHeight * focusScale / 2, at.z };
    return { r.x + at.x + (focusOffset - r.z / 2) - cellWidth * focusScale / 2, r.y + at.y, at.z };
}

void ZRListView::Recenter()
{
    auto sv = dragPanel.Get();
    auto c = ScrollContent();
    if (!sv || !c)
        return;
    const Vector3 center = FocusCenter();
    const auto* parent = c->Parent();
    // FocusCenter builds on the content's local position, so its result lies in the parent's space
    // and goes to world space through the parent.
    const Vector3 picking = parent ? parent->TransformPoint(center) : center;
    sv->StopMomentum();
    DropDestroyedRows();
    if (itemList.empty())
        return;

    const int rows = Rows();
    const bool vertical = Vertical();
    constexpr float kFar = std::numeric_limits<float>::infinity();
    int nearest = -1, second = -1;
    float nearestDistance = kFar, secondDistance = kFar;
    std::vector<Vector3> points(itemList.size());
    for (size_t i = 0; i < itemList.size(); ++i) {
        const Vector3 p = itemList[i]->Position();
        // A vertical row's position is its top edge, so half its height is taken off to reach the
        // middle: a top at -200 and a height of 80 give -240.
        const Vector3 reference = vertical ? Vector3 { p.x, p.y - RowHeight(itemList[i]->ItemIndex(), rows) / 2, p.z } : Vector3 { p.x, center.y, p.z };
        points[i] = c->TransformPoint(reference);
        const Vector3 d = points[i] - picking;
        const float distance = Vector3::Dot(d, d);
        // Squared distances of 25, 4 and 9 end with 4 as nearest and 9 as second: the 4 pushes 25
        // down to second, then 9 replaces it.
        if (distance < nearestDistance) {
            if (nearestDistance < secondDistance) {
                second = nearest;
                secondDistance = nearestDistance;
            }
            nearest = static_cast<int>(i);
            nearestDistance = distance;
        } else if (distance < secondDistance) {
            second = static_cast<int>(i);
            secondDistance = distance;
        }
    }
    if (nearest < 0)
        return;
    // The distances are squared, so smoothPara is a squared ratio: at 4, the neighbour wins while
    // it is less than twice as far away as the focused row.
    int chosen = nearest;
    // A small drag off the focused row moves on to the neighbour it went towards.
    if (second >= 0 && secondDistance < smoothPara * nearestDistance && itemList[nearest]->ItemIndex() == focusedItemIndex)
        chosen = second;

    // The content moves by the opposite of this difference: in unscaled content, a chosen point 30
    // below the focus point gives -30 and raises the content by 30.
    Vector3 offset = c->InverseTransformPoint(points[chosen]) - c->InverseTransformPoint(picking);
    // Only along the list: the reference points say nothing about the other axis.
    if (vertical)
        offset.x = 0;
    else
        offset.y = 0;
    offset.z = 0;
    focusedItemIndex = itemList[chosen]->ItemIndex();
    engine::SpringPanel::Begin(c, c->LocalPosition() - offset, springStrength);
}
