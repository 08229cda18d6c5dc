#include "engine/ui/UIWidget.h"
#include "engine/ReferenceMap.h"
#include "engine/input/Collider.h"
#include "engine/ui/UIPanel.h"
#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// The target's rectangle as four world corners: a widget's or a panel's own, else its point.
std::array<Vector3, 4> TargetCorners(const SceneObject& target)
{
    if (auto w = target.GetComponent<UIWidget>())
        return w->WorldCorners();
    if (auto p = target.GetComponent<UIPanel>())
        return p->WorldCorners();
    Vector3 at = target.Position();
    return { at, at, at, at };
}

int RoundToInt(float v) { return static_cast<int>(std::lround(v)); }
}

Vector2 UIWidget::PivotOffset(Pivot p)
{
    int i = static_cast<int>(p);
    int col = i % 3, row = i / 3;
    return { col * 0.5f, 1.f - row * 0.5f };
}

void UIWidget::SetDimensions(int width, int height)
{
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == m_width && height == m_height)
        return;
    m_width = width;
    m_height = height;
    if (AutoResizeBoxCollider)
        ResizeCollider();
    OnResize();
}

void UIWidget::SetPivot(Pivot pivot)
{
    if (pivot == m_pivot)
        return;
    SceneObject* o = Object();
    if (!o) {
        m_pivot = pivot;
        return;
    }
    Vector3 before = WorldCorners()[0];
    m_pivot = pivot;
    Vector3 after = WorldCorners()[0];
    o->SetPosition(o->Position() + (before - after));
}

void UIWidget::SetRawPivot(Pivot pivot)
{
    m_pivot = pivot;
    if (AutoResizeBoxCollider)
        ResizeCollider();
}

float UIWidget::FinalAlpha() const
{
    auto p = Panel();
    return m_color.a * (p ? p->FinalAlpha() : 1.f);
}

UIWidget::Edges UIWidget::LocalRect() const
{
    Vector2 po = PivotOffset();
    float w = static_cast<float>(m_width), h = static_cast<float>(m_height);
    float left = -po.x * w, bottom = -po.y * h;
    return { left, bottom, left + w, bottom + h };
}

std::array<Vector3, 4> UIWidget::LocalCorners() const
{
    Edges e = LocalRect();
    return { Vector3 { e.left, e.bottom, 0 }, Vector3 { e.left, e.top, 0 }, Vector3 { e.right, e.top, 0 }, Vector3 { e.right, e.bottom, 0 } };
}

std::array<Vector3, 4> UIWidget::WorldCorners() const
{
    auto corners = LocalCorners();
    if (SceneObject* o = Object()) {
        Matrix4x4 m = o->LocalToWorld();
        for (auto& c : corners)
            c = m.MultiplyPoint(c);
    }
    return corners;
}

Vector3 UIWidget::LocalCenter() const
{
    Edges e = LocalRect();
    return { (e.left + e.right) * 0.5f, (e.bottom + e.top) * 0.5f, 0 };
}

void UIWidget::SetAnchor(const std::shared_ptr<SceneObject>& target, int left, int bottom, int right, int top)
{
    LeftAnchor = { target, 0, left };
    BottomAnchor = { target, 0, bottom };
    RightAnchor = { target, 1, right };
    TopAnchor = { target, 1, top };
    UpdateAnchors();
}

void UIWidget::ResetAnchors()
{
    LeftAnchor = RightAnchor = BottomAnchor = TopAnchor = {};
}

void UIWidget::UpdateAnchors()
{
    SceneObject* o = Object();
    if (!o || !IsAnchored())
        return;
    Matrix4x4 toParent = o->Parent() ? o->Parent()->WorldToLocal() : Matrix4x4 {};
    // The target's edges in the parent's space, where the local position lives.
    auto edges = [&](const AnchorPoint& a) {
        Edges e;
        auto target = a.target.Get();
        if (!target)
            return e;
        auto corners = TargetCorners(*target);
        Vector3 p0 = toParent.MultiplyPoint(corners[0]);
        e = { p0.x, p0.y, p0.x, p0.y };
        for (auto& c : corners) {
            Vector3 p = toParent.MultiplyPoint(c);
            e.left = std::min(e.left, p.x);
            e.right = std::max(e.right, p.x);
            e.bottom = std::min(e.bottom, p.y);
            e.top = std::max(e.top, p.y);
        }
        return e;
    };
    auto x = [&](const AnchorPoint& a) { Edges e = edges(a); return e.left + (e.right - e.left) * a.relative + static_cast<float>(a.absolute); };
    auto y = [&](const AnchorPoint& a) { Edges e = edges(a); return e.bottom + (e.top - e.bottom) * a.relative + static_cast<float>(a.absolute); };

    Vector3 pos = o->LocalPosition();
    Vector2 po = PivotOffset();
    int width = m_width, height = m_height;
    float fw = static_cast<float>(m_width), fh = static_cast<float>(m_height);
    if (LeftAnchor.IsSet() && RightAnchor.IsSet()) {
        float l = x(LeftAnchor), r = x(RightAnchor);
        width = RoundToInt(r - l);
        pos.x = l + (r - l) * po.x;
    } else if (LeftAnchor.IsSet()) {
        pos.x = x(LeftAnchor) + po.x * fw;
    } else if (RightAnchor.IsSet()) {
        pos.x = x(RightAnchor) - (1 - po.x) * fw;
    }
    if (BottomAnchor.IsSet() && TopAnchor.IsSet()) {
        float b = y(BottomAnchor), t = y(TopAnchor);
        height = RoundToInt(t - b);
        pos.y = b + (t - b) * po.y;
    } else if (BottomAnchor.IsSet()) {
        pos.y = y(BottomAnchor) + po.y * fh;
    } else if (TopAnchor.IsSet()) {
        pos.y = y(TopAnchor) - (1 - po.y) * fh;
    }
    o->SetLocalPosition(pos);
    SetDimensions(width, height);
}

std::shared_ptr<UIPanel> UIWidget::Panel() const
{
    SceneObject* o = Object();
    return o ? o->GetComponentInParent<UIPanel>() : nullptr;
}

bool UIWidget::IsVisible() const
{
    if (!IsActiveAndEnabled())
        return false;
    auto p = Panel();
    return !p || p->IsVisible(*this);
}

void UIWidget::ResizeCollider()
{
    SceneObject* o = Object();
    if (!o)
        return;
    if (auto box = o->GetComponent<BoxCollider>()) {
        Vector3 c = LocalCenter();
        box->SetCenter({ c.x, c.y, box->Center().z });
        box->SetSize({ static_cast<float>(m_width), static_cast<float>(m_height), box->Size().z });
    }
}

void UIWidget::MakePixelPerfect()
{
    if (SceneObject* o = Object()) {
        Vector3 p = o->LocalPosition();
        o->SetLocalPosition({ std::round(p.x), std::round(p.y), std::round(p.z) });
    }
}

void UIWidget::Update()
{
    if (IsAnchored())
        UpdateAnchors();
}

void UIWidget::LateUpdate()
{
    if (OnRender && IsVisible()) {
        auto hook = OnRender;
        hook(m_material);
    }
}

void UIWidget::RemapReferences(const ReferenceMap& map)
{
    for (AnchorPoint* a : { &LeftAnchor, &RightAnchor, &BottomAnchor, &TopAnchor })
        map.Remap(a->target);
}

}
