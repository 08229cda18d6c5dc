#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include <array>
#include <memory>
#include <vector>

namespace engine {

class UIWidget;
class SceneObject;

// A panel's clip rectangle in its local space: centre (x, y) and size (z wide, w high).
struct ClipRegion {
    float x { 0 }, y { 0 }, z { 0 }, w { 0 };
    friend bool operator==(const ClipRegion&, const ClipRegion&) = default;
};

// Groups the widgets below it: depth order, alpha, and an optional clip rectangle that
// scroll views move their content through (the clip offset follows the content).
class UIPanel final : public Cloneable<UIPanel> {
public:
    enum class Clipping { None, TextureMask, SoftClip, ConstrainButDontClip };
    enum class RenderQueue { Automatic, StartAt, Explicit };

    // Active panels, lowest depth first.
    static std::vector<std::shared_ptr<UIPanel>> List();
    // The nearest panel at or above the object.
    static std::shared_ptr<UIPanel> Find(const SceneObject& object);

    int Depth() const { return m_depth; }
    void SetDepth(int depth) { m_depth = depth; }
    float Alpha() const { return m_alpha; }
    void SetAlpha(float a) { m_alpha = Mathf::Clamp01(a); }
    // Own alpha times the alphas of the panels above.
    float FinalAlpha() const;

    Clipping GetClipping() const { return m_clipping; }
    void SetClipping(Clipping c) { m_clipping = c; }
    // The clip rectangle hides what lies outside it.
    bool HasClipping() const { return m_clipping == Clipping::SoftClip || m_clipping == Clipping::TextureMask; }
    // Scroll views keep content within the rectangle (clipping or not).
    bool ConstrainsContent() const { return m_clipping != Clipping::None; }

    ClipRegion BaseClipRegion() const { return m_baseClipRegion; }
    void SetBaseClipRegion(ClipRegion r) { m_baseClipRegion = r; }
    Vector2 ClipOffset() const { return m_clipOffset; }
    void SetClipOffset(Vector2 offset) { m_clipOffset = offset; }
    Vector2 ClipSoftness() const { return m_clipSoftness; }
    void SetClipSoftness(Vector2 s) { m_clipSoftness = s; }
    // The base region moved by the clip offset.
    ClipRegion FinalClipRegion() const;
    // The clip rectangle's size; the screen in virtual pixels without clipping.
    Vector2 GetViewSize() const;
    // The clip rectangle's corners (bottom-left, top-left, top-right, bottom-right);
    // without clipping, the screen's as the camera for the panel's layer sees it.
    std::array<Vector3, 4> LocalCorners() const;
    std::array<Vector3, 4> WorldCorners() const;

    // Without clipping everything is visible; with it, a rectangle overlapping the clip
    // region is (softness does not shrink it).
    bool IsVisible(const UIWidget& widget) const;
    bool IsVisible(Vector3 worldPosition) const;
    bool IsVisible(const std::array<Vector3, 4>& worldCorners) const;

    // How far content spanning [min, max] (panel local) must move to be kept in the clip
    // region less its softness: content larger than the region must cover it, smaller
    // content must lie inside it.
    Vector3 CalculateConstrainOffset(Vector2 min, Vector2 max) const;

    // Widgets whose nearest panel this is.
    std::vector<std::shared_ptr<UIWidget>> Widgets(bool includeInactive = false) const;
    // Draws now: the render hooks of the visible widgets are called.
    void Refresh();

    int StartingRenderQueue() const { return m_startingRenderQueue; }
    void SetStartingRenderQueue(int q) { m_startingRenderQueue = q; }
    RenderQueue GetRenderQueue() const { return m_renderQueue; }
    void SetRenderQueue(RenderQueue q) { m_renderQueue = q; }
    // A free number the game keeps per panel for its own draw ordering.
    int DrawCallOffset() const { return m_drawCallOffset; }
    void SetDrawCallOffset(int offset) { m_drawCallOffset = offset; }

    std::string_view TypeName() const override { return "UIPanel"; }
    bool WantsUpdate() const override { return false; }
    void OnEnable() override;
    void OnDisable() override;

private:
    int m_depth { 0 };
    float m_alpha { 1 };
    Clipping m_clipping { Clipping::None };
    ClipRegion m_baseClipRegion { 400, -200, 800, 400 };
    Vector2 m_clipOffset {};
    Vector2 m_clipSoftness { 4, 4 };
    int m_startingRenderQueue { 3000 };
    RenderQueue m_renderQueue { RenderQueue::Automatic };
    int m_drawCallOffset { 0 };
};

}
