/*
 * Keeps a registry of enabled panels and works out each one's area, opacity and widgets. The
 * geometry has two sources: a clipped panel starts from its clip region in local space, an
 * unclipped one from the corners of the camera's view in world space, and the other space is
 * derived by a matrix. Corners run bottom-left, top-left, top-right, bottom-right, and callers
 * index them by that order.
 */
#include "engine/ui/UIPanel.h"
#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIWidget.h"
#include <algorithm>

namespace engine {

namespace {
// Holds weak references, so being listed does not keep a panel alive.
std::vector<std::weak_ptr<UIPanel>>& Registry()
{
    static std::vector<std::weak_ptr<UIPanel>> panels;
    return panels;
}
}

void UIPanel::OnEnable()
{
    auto& r = Registry();
    std::erase_if(r, [](auto& w) { return w.expired(); });
    // Needs the panel to be owned by a shared_ptr already.
    r.push_back(std::static_pointer_cast<UIPanel>(shared_from_this()));
}

void UIPanel::OnDisable()
{
    std::erase_if(Registry(), [this](auto& w) {
        auto p = w.lock();
        return !p || p.get() == this;
    });
}

std::vector<std::shared_ptr<UIPanel>> UIPanel::List()
{
    std::vector<std::shared_ptr<UIPanel>> out;
    for (auto& w : Registry())
        if (auto p = w.lock(); p && p->IsActiveAndEnabled())
            out.push_back(p);
    // Stable, so panels of equal depth stay in the order they were enabled.
    std::stable_sort(out.begin(), out.end(), [](auto& a, auto& b) { return a->Depth() < b->Depth(); });
    return out;
}

std::shared_ptr<UIPanel> UIPanel::Find(const SceneObject& object)
{
    return object.GetComponentInParent<UIPanel>();
}

float UIPanel::FinalAlpha() const
{
    SceneObject* o = Object();
    // Starts at the parent object: finding this same panel again would recurse without end.
    SceneObject* parent = o ? o->Parent() : nullptr;
    auto above = parent ? parent->GetComponentInParent<UIPanel>() : nullptr;
    // Multiplies up the chain: 0.5 inside a panel of 0.5 gives 0.25.
    return m_alpha * (above ? above->FinalAlpha() : 1.f);
}

ClipRegion UIPanel::FinalClipRegion() const
{
    // x and y are the centre, z and w the full width and height; the offset moves only the centre.
    return { m_baseClipRegion.x + m_clipOffset.x, m_baseClipRegion.y + m_clipOffset.y, m_baseClipRegion.z, m_baseClipRegion.w };
}

std::array<Vector3, 4> UIPanel::LocalCorners() const
{
    if (m_clipping != Clipping::None) {
        ClipRegion r = FinalClipRegion();
        // A centre of 10 and a width of 100 reach from -40 to 60.
        float l = r.x - r.z * 0.5f, rr = r.x + r.z * 0.5f, b = r.y - r.w * 0.5f, t = r.y + r.w * 0.5f;
        return { Vector3 { l, b, 0 }, Vector3 { l, t, 0 }, Vector3 { rr, t, 0 }, Vector3 { rr, b, 0 } };
    }
    // WorldCorners calls back into this method only when clipping is on, so the two cannot loop.
    auto corners = WorldCorners();
    if (SceneObject* o = Object()) {
        Matrix4x4 m = o->WorldToLocal();
        for (auto& c : corners)
            c = m.MultiplyPoint(c);
    }
    return corners;
}

std::array<Vector3, 4> UIPanel::WorldCorners() const
{
    SceneObject* o = Object();
    if (m_clipping != Clipping::None) {
        auto corners = LocalCorners();
        if (o) {
            Matrix4x4 m = o->LocalToWorld();
            for (auto& c : corners)
                c = m.MultiplyPoint(c);
        }
        return corners;
    }
    Vector3 at = o ? o->Position() : Vector3 {};
    auto cam = o ? Camera::FindForLayer(o->Layer()) : nullptr;
    // Without a camera the four corners coincide, and GetViewSize gives 0 by 0.
    if (!cam)
        return { at, at, at, at };
    // The screen's corners at the panel's distance from the camera.
    float depth = cam->WorldToScreenPoint(at).z;
    return { cam->ViewportToWorldPoint({ 0, 0, depth }), cam->ViewportToWorldPoint({ 0, 1, depth }),
             cam->ViewportToWorldPoint({ 1, 1, depth }), cam->ViewportToWorldPoint({ 1, 0, depth }) };
}

Vector2 UIPanel::GetViewSize() const
{
    if (m_clipping != Clipping::None)
        return { m_baseClipRegion.z, m_baseClipRegion.w };
    auto c = LocalCorners();
    // Corners 0 and 2 are opposite ends of the diagonal.
    return { c[2].x - c[0].x, c[2].y - c[0].y };
}

bool UIPanel::IsVisible(const std::array<Vector3, 4>& worldCorners) const
{
    // With no clipping, or no object to take a local space from, everything counts as visible.
    if (!HasClipping())
        return true;
    SceneObject* o = Object();
    if (!o)
        return true;
    Matrix4x4 toLocal = o->WorldToLocal();
    Vector3 p0 = toLocal.MultiplyPoint(worldCorners[0]);
    // Builds the upright box around the corners in panel space. For a rotated widget it is larger
    // than the widget, so the test can pass when only the box reaches the region.
    float minX = p0.x, maxX = p0.x, minY = p0.y, maxY = p0.y;
    for (auto& c : worldCorners) {
        Vector3 p = toLocal.MultiplyPoint(c);
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    ClipRegion r = FinalClipRegion();
    float hw = r.z * 0.5f, hh = r.w * 0.5f;
    // Touching an edge counts as visible.
    return maxX >= r.x - hw && minX <= r.x + hw && maxY >= r.y - hh && minY <= r.y + hh;
}

bool UIPanel::IsVisible(Vector3 worldPosition) const
{
    return IsVisible({ worldPosition, worldPosition, worldPosition, worldPosition });
}

bool UIPanel::IsVisible(const UIWidget& widget) const
{
    if (!widget.IsActiveAndEnabled())
        return false;
    return IsVisible(widget.WorldCorners());
}

Vector3 UIPanel::CalculateConstrainOffset(Vector2 min, Vector2 max) const
{
    ClipRegion r = FinalClipRegion();
    // Soft clipping narrows the view by the softness on both sides.
    float sx = m_clipping == Clipping::SoftClip ? m_clipSoftness.x : 0.f;
    float sy = m_clipping == Clipping::SoftClip ? m_clipSoftness.y : 0.f;
    auto axis = [](float cmin, float cmax, float vmin, float vmax) {
        // Content larger than the view must cover it: for a view of 0 to 100, content at 20 to 320
        // moves by -20, and content at -250 to 50 by 50.
        if (cmax - cmin > vmax - vmin) {
            if (cmin > vmin)
                return vmin - cmin;
            if (cmax < vmax)
                return vmax - cmax;
            return 0.f;
        }
        // Smaller content must stay inside: 90 to 120 in the same view moves by -20.
        if (cmin < vmin)
            return vmin - cmin;
        if (cmax > vmax)
            return vmax - cmax;
        return 0.f;
    };
    return { axis(min.x, max.x, r.x - r.z * 0.5f + sx, r.x + r.z * 0.5f - sx),
             axis(min.y, max.y, r.y - r.w * 0.5f + sy, r.y + r.w * 0.5f - sy), 0 };
}

std::vector<std::shared_ptr<UIWidget>> UIPanel::Widgets(bool includeInactive) const
{
    std::vector<std::shared_ptr<UIWidget>> out;
    SceneObject* o = Object();
    if (!o)
        return out;
    // The search also reaches widgets under nested panels; comparing the owner leaves those to
    // their own panel.
    for (auto& w : o->GetComponentsInChildren<UIWidget>(includeInactive))
        if (auto p = w->Panel(); p.get() == this)
            out.push_back(w);
    return out;
}

void UIPanel::Refresh()
{
    // Loops over a separate list of shared pointers, so a hook may add or remove widgets
    // meanwhile.
    for (auto& w : Widgets())
        if (w->OnRender && w->IsVisible()) {
            // The copy keeps the function alive if the hook replaces OnRender while it runs.
            auto hook = w->OnRender;
            hook(w->GetMaterial());
        }
}

}
