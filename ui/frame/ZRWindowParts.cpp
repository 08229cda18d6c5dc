/*
 * Fills and places the parts of a window frame through weak references, so a part that is missing
 * or already gone is skipped, and title() then gives an empty string.
 */
#include "ui/frame/ZRWindowParts.h"
#include "engine/input/Collider.h"
#include "engine/ui/WidgetBounds.h"

std::string ZRHead::title() const
{
    auto l = lblTitle.Get();
    return l ? l->Text() : std::string();
}

void ZRHead::setTitle(const std::string& text)
{
    if (auto l = lblTitle.Get())
        l->SetText(text);
}

void ZRHead::SetBackVisible(bool on)
{
    if (auto b = backButton.Get())
        if (auto o = b->Object())
            o->SetActive(on);
}

void ZRHead::SetSize(float width, float height)
{
    auto b = backButton.Get();
    if (!b || !b->Object())
        return;
    auto* o = b->Object();
    auto bounds = engine::WidgetBounds::CalculateRelative(*o, *o);
    auto p = o->LocalPosition();
    // The origin is the window's centre. For a 960 x 640 window and a 60 x 50 button, x is -480 +
    // 60 = -420 and y is 320 - 50 = 270; z is kept.
    o->SetLocalPosition({ -width * 0.5f + bounds.Size().x, height * 0.5f - bounds.Size().y, p.z });
}

void ZRHead::Hide()
{
    auto c = closeButton.Get();
    if (!c || !c->Object())
        return;
    c->Object()->SetLocalPosition({ 560, 290, -1 });
    if (auto o = Object())
        o->SetActive(false);
}

void ZRBG::SetSize(float width, float height)
{
    auto s = bg.Get();
    if (!s)
        return;
    // The sprite takes whole units, so 800.7 becomes 800, while the collider keeps the fraction.
    s->SetDimensions(static_cast<int>(width), static_cast<int>(height));
    if (auto o = s->Object())
        if (auto box = o->GetComponent<engine::BoxCollider>())
            box->SetSize({ width, height, 0 });
}
