/*
 * Holds a value from 0 to 1, draws it on a foreground and a thumb, and tells listeners when it
 * changes. SetValue snaps the value, stores it, redraws through the virtual ForceUpdate and then
 * runs the change list, so listeners find value and bar already up to date. The slider feeds it
 * from touches by way of ValueAt; the scroll bar overrides the drawing to show a piece of
 * adjustable size.
 */
#include "engine/ui/UIProgressBar.h"
#include "engine/ReferenceMap.h"
#include "engine/render/Camera.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include <cmath>

namespace engine {

namespace {
UIProgressBar* g_current = nullptr;
}

UIProgressBar* UIProgressBar::Current() { return g_current; }

float UIProgressBar::Snapped(float value) const
{
    value = Mathf::Clamp01(value);
    // With 5 steps n is 4, so 0.3 becomes 1.2, rounds to 1 and gives 0.25. One step would make n
    // zero, hence the test.
    if (m_steps > 1) {
        float n = static_cast<float>(m_steps - 1);
        value = std::nearbyint(value * n) / n; // half to even, as the engine rounds
    }
    return value;
}

void UIProgressBar::SetValue(float value)
{
    value = Snapped(value);
    if (value == m_value)
        return;
    m_value = value;
    ForceUpdate();
    UIProgressBar* previous = g_current;
    g_current = this;
    EventDelegate::Execute(OnChange);
    g_current = previous;
}

void UIProgressBar::ForceUpdate()
{
    auto fg = Foreground.Get();
    if (fg) {
        auto sprite = std::dynamic_pointer_cast<UISprite>(fg);
        if (sprite && sprite->GetType() == UISprite::Type::Filled) {
            sprite->SetFillAmount(m_value);
            sprite->SetInvert(IsInverted());
        } else {
            // The region is left, bottom, right, top as fractions of the widget: 0.25 from right
            // to left gives { 0.75, 0, 1, 1 }.
            float v = m_value;
            switch (m_direction) {
            case FillDirection::LeftToRight: fg->SetDrawRegion({ 0, 0, v, 1 }); break;
            case FillDirection::RightToLeft: fg->SetDrawRegion({ 1 - v, 0, 1, 1 }); break;
            case FillDirection::BottomToTop: fg->SetDrawRegion({ 0, 0, 1, v }); break;
            case FillDirection::TopToBottom: fg->SetDrawRegion({ 0, 1 - v, 1, 1 }); break;
            }
        }
    }
    PlaceThumb(m_value);
}

void UIProgressBar::PlaceThumb(float along)
{
    auto thumb = Thumb.Get();
    auto bar = Background.Get() ? Background.Get() : Foreground.Get();
    if (!thumb || !bar)
        return;
    // Along the bar's middle line, from the fill's start.
    auto c = bar->WorldCorners();
    // Corners run bottom-left, top-left, top-right, bottom-right, so from and to are the middles
    // of the left and right (or bottom and top) edges. An inverted bar fills from the far end,
    // hence 1 - along.
    float t = IsInverted() ? 1 - along : along;
    Vector3 from = IsHorizontal() ? Vector3::Lerp(c[0], c[1], 0.5f) : Vector3::Lerp(c[0], c[3], 0.5f);
    Vector3 to = IsHorizontal() ? Vector3::Lerp(c[3], c[2], 0.5f) : Vector3::Lerp(c[1], c[2], 0.5f);
    thumb->SetPosition(Vector3::Lerp(from, to, t));
}

float UIProgressBar::ValueAt(Vector3 worldPoint) const
{
    auto bar = Background.Get() ? Background.Get() : Foreground.Get();
    SceneObject* o = bar ? bar->Object() : nullptr;
    if (!o)
        return m_value;
    Vector3 local = o->InverseTransformPoint(worldPoint);
    UIWidget::Edges r = bar->LocalRect();
    // On a rectangle from -100 to 100, local x 50 gives 0.75, or 0.25 when inverted. A rectangle
    // without extent counts as 0 before inversion. The result may lie outside 0..1; SetValue
    // clamps it.
    float v = IsHorizontal() ? (r.right > r.left ? (local.x - r.left) / (r.right - r.left) : 0)
                             : (r.top > r.bottom ? (local.y - r.bottom) / (r.top - r.bottom) : 0);
    return IsInverted() ? 1 - v : v;
}

const MethodTable& UISlider::Methods() const
{
    static const MethodTable t = MethodTable::Of<UISlider>(UIProgressBar::Methods(), {
        { "OnPress", &UISlider::HandlePress },
        { "OnDrag", &UISlider::HandleDrag },
    });
    return t;
}

void UISlider::SetFromTouch()
{
    Camera* cam = UICamera::CurrentCamera();
    auto* touch = UICamera::CurrentTouch();
    SceneObject* o = Object();
    if (!cam || !touch || !o)
        return;
    // The slider's own depth puts the touch on its plane, which matters under a perspective
    // camera.
    float depth = cam->WorldToScreenPoint(o->Position()).z;
    SetValue(ValueAt(cam->ScreenToWorldPoint({ touch->pos.x, touch->pos.y, depth })));
}

void UISlider::HandlePress(bool pressed)
{
    if (pressed && Enabled())
        SetFromTouch();
}

void UISlider::HandleDrag(Vector2)
{
    if (Enabled())
        SetFromTouch();
}

void UIScrollBar::SetBarSize(float size)
{
    m_barSize = Mathf::Clamp01(size);
    ForceUpdate();
}

void UIScrollBar::ForceUpdate()
{
    if (auto fg = Foreground.Get()) {
        // Room is what the piece leaves free: size 0.25 and value 0.5 give room 0.75 and, from
        // left to right, a region from 0.375 to 0.625.
        float v = Value(), room = 1 - m_barSize;
        if (IsHorizontal()) {
            float left = (IsInverted() ? 1 - v : v) * room;
            fg->SetDrawRegion({ left, 0, left + m_barSize, 1 });
        } else {
            float fromTop = (IsInverted() ? v : 1 - v) * room;
            fg->SetDrawRegion({ 0, 1 - fromTop - m_barSize, 1, 1 - fromTop });
        }
    }
    PlaceThumb(Value());
}

void UIProgressBar::RemapReferences(const ReferenceMap& map)
{
    map.Remap(Foreground);
    map.Remap(Background);
    map.Remap(Thumb);
    EventDelegate::Remap(OnChange, map);
}

}
