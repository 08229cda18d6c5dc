/*
 * Switches edge sprites by comparing where the content ends with where the visible window ends.
 * The edge values either come straight in through the two directional update methods, or are
 * worked out by UpdateShadow, which follows a neighbouring scroll view and asks the edge
 * callbacks. In the second case InitDragPanel must have stored the clip offset at attachment, as
 * scrolling is measured from it. Both routes end in Show, where the shadow type decides which
 * sprite gets which state.
 */
#include "ui/list/ZRListViewShadow.h"
#include "core/logging/ZRLog.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "ui/list/ZRListView.h"

namespace {
void SetShown(const engine::Weak<engine::UISprite>& sprite, bool on)
{
    if (auto s = sprite.Get())
        if (auto* o = s->Object())
            o->SetActive(on);
}
}

void ZRListViewShadow::InitDragPanel()
{
    if (isInitDragPanel)
        return;
    // Set before the search, so an attempt that finds no scroll view is not repeated on later
    // updates.
    isInitDragPanel = true;
    auto* o = Object();
    auto* parent = o ? o->Parent() : nullptr;
    if (!parent || parent->GetComponent<ZRListView>())
        return;
    for (const auto& child : parent->Children()) {
        auto sv = child->IsDestroyed() ? nullptr : child->GetComponent<engine::UIScrollView>();
        auto panel = sv ? sv->Panel() : nullptr;
        if (!panel)
            continue;
        o->SetLocalPosition(child->LocalPosition());
        listZeroOffsetX = panel->ClipOffset().x;
        listZeroOffsetY = panel->ClipOffset().y;
        dragPanel = sv;
        std::weak_ptr<ZRListViewShadow> weak = std::static_pointer_cast<ZRListViewShadow>(shared_from_this());
        // The handler already installed is moved into the new one and still runs first. The weak
        // pointer keeps the scroll view from holding the shadow alive; once the shadow is gone,
        // moves just pass through to the earlier handler.
        sv->OnMove = [previous = std::move(sv->OnMove), weak](engine::Vector3 move) {
            if (previous)
                previous(move);
            if (auto shadow = weak.lock())
                shadow->UpdateShadow(move);
        };
        return;
    }
}

void ZRListViewShadow::UpdateShadow() { UpdateShadow(engine::Vector3 {}); }

void ZRListViewShadow::UpdateShadow(engine::Vector3)
{
    InitDragPanel();
    auto sv = dragPanel.Get();
    auto panel = sv ? sv->Panel() : nullptr;
    if (!panel)
        return;
    const auto clip = panel->BaseClipRegion();
    const auto offset = panel->ClipOffset();
    if (sv->GetMovement() != engine::UIScrollView::Movement::Horizontal) {
        if (!GetTopItemY || !GetBottomItemY || !GetBottomItemHeight) {
            ZRLog::PrintfError("ZRListViewShadow: the vertical edge callbacks are not set (" + (Object() ? Object()->Path() : std::string("?")) + ")");
            return;
        }
        // The scrolled distance is positive while the bottom edge is a negative content
        // coordinate: a stored offset of 0, a clip offset of -250 and a clip height of 400 give
        // 250 and -650.
        const float top = listZeroOffsetY - offset.y;
        UpdateVerticallyShadow(top, -top - clip.w, GetTopItemY(), GetBottomItemY(), GetBottomItemHeight());
        return;
    }
    if (!GetLeftItemX || !GetRightItemX || !GetRightItemWidth) {
        ZRLog::PrintfError("ZRListViewShadow: the horizontal edge callbacks are not set (" + (Object() ? Object()->Path() : std::string("?")) + ")");
        return;
    }
    const float left = offset.x - listZeroOffsetX;
    UpdateHorizontalShadow(left, left + clip.z, GetLeftItemX(), GetRightItemX(), GetRightItemWidth());
}

// For a long list at its very top, firstOn is false and secondOn true: SCALE lights the bottom
// sprite, SIMPLE the top one. Another type value leaves both sprites unchanged.
void ZRListViewShadow::Show(const engine::Weak<engine::UISprite>& first, bool firstOn, const engine::Weak<engine::UISprite>& second, bool secondOn)
{
    if (type == ShadowType::SCALE) {
        SetShown(first, firstOn);
        SetShown(second, secondOn);
    } else if (type == ShadowType::SIMPLE) {
        SetShown(first, secondOn);
        SetShown(second, firstOn);
    }
}

void ZRListViewShadow::UpdateVerticallyShadow(float top, float bottom, float topItemY, float bottomItemY, float bottomItemHeight)
{
    // A last row at -900 with a height of 100 ends at -1000, below a window bottom of -650, so
    // content remains there. The comparisons are strict: content ending exactly on the edge counts
    // as in view.
    const float contentBottom = bottomItemY - bottomItemHeight;
    Show(topshadow, -top < topItemY, bottomshadow, contentBottom < bottom);
}

void ZRListViewShadow::UpdateHorizontalShadow(float left, float right, float leftItemX, float rightItemX, float rightItemWidth)
{
    Show(leftshadow, leftItemX < left, rightshadow, right < rightItemX + rightItemWidth);
}

void ZRListViewShadow::HideAll()
{
    for (const auto* sprite : { &topshadow, &bottomshadow, &leftshadow, &rightshadow })
        SetShown(*sprite, false);
}

std::shared_ptr<engine::Component> ZRListViewShadow::CloneComponent() const
{
    auto copy = std::make_shared<ZRListViewShadow>(*this);
    // Left true, the copied flag would make InitDragPanel return early and the copy would never
    // look for the scroll view beside it. The edge callbacks are copied as they are.
    copy->isInitDragPanel = false;
    copy->dragPanel.Reset();
    copy->listZeroOffsetX = copy->listZeroOffsetY = std::numeric_limits<float>::quiet_NaN();
    return copy;
}

void ZRListViewShadow::RemapReferences(const engine::ReferenceMap& map)
{
    map.Remap(topshadow);
    map.Remap(bottomshadow);
    map.Remap(leftshadow);
    map.Remap(rightshadow);
    map.Remap(dragPanel);
}
