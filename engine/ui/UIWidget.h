#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include <array>
#include <functional>
#include <memory>

namespace engine {

class ReferenceMap;

class Material;
class UIPanel;

// A rectangle of the widget toolkit on its object: size, pivot, depth, colour, anchors.
// The rectangle sits around the object's local origin by the pivot: a centre pivot puts
// the origin in the middle, a top-left one at the top-left corner. Local units are the
// UI root's virtual pixels.
class UIWidget : public Cloneable<UIWidget> {
public:
    void RemapReferences(const ReferenceMap& map) override;
    enum class Pivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
    // Where a pivot sits in the rectangle: x 0 left .. 1 right, y 0 bottom .. 1 top.
    static Vector2 PivotOffset(Pivot pivot);

    // One edge anchored to a target: the target's edge point at relative (0 its left or
    // bottom, 1 its right or top) plus absolute virtual pixels.
    struct AnchorPoint {
        Weak<SceneObject> target;
        float relative { 0 };
        int absolute { 0 };
        bool IsSet() const { return static_cast<bool>(target); }
    };
    struct Edges {
        float left { 0 }, bottom { 0 }, right { 0 }, top { 0 };
    };

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    void SetWidth(int width) { SetDimensions(width, m_height); }
    void SetHeight(int height) { SetDimensions(m_width, height); }
    void SetDimensions(int width, int height);
    Vector2 LocalSize() const { return { static_cast<float>(m_width), static_cast<float>(m_height) }; }

    Pivot GetPivot() const { return m_pivot; }
    // Keeps the rectangle where it is on screen by moving the object.
    void SetPivot(Pivot pivot);
    // Changes the pivot only: the rectangle moves around the unchanged origin.
    void SetRawPivot(Pivot pivot);
    Vector2 PivotOffset() const { return PivotOffset(m_pivot); }

    int Depth() const { return m_depth; }
    void SetDepth(int depth) { m_depth = depth; }
    Color GetColor() const { return m_color; }
    void SetColor(Color c) { m_color = c; }
    float Alpha() const { return m_color.a; }
    void SetAlpha(float a) { m_color.a = a; }
    // Own alpha times the alphas of the panels above.
    float FinalAlpha() const;

    Edges LocalRect() const;
    // Bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> LocalCorners() const;
    std::array<Vector3, 4> WorldCorners() const;
    Vector3 LocalCenter() const;

    AnchorPoint LeftAnchor, RightAnchor, BottomAnchor, TopAnchor;
    // All four edges to the target's edges, with offsets in virtual pixels.
    void SetAnchor(const std::shared_ptr<SceneObject>& target, int left = 0, int bottom = 0, int right = 0, int top = 0);
    void ResetAnchors();
    bool IsAnchored() const { return LeftAnchor.IsSet() || RightAnchor.IsSet() || BottomAnchor.IsSet() || TopAnchor.IsSet(); }
    // Places and sizes the widget from its anchors now (also done every Update).
    void UpdateAnchors();

    // The nearest panel at or above the object.
    std::shared_ptr<UIPanel> Panel() const;
    // Active, enabled and inside its panel's clip region.
    bool IsVisible() const;

    // The part of the rectangle drawn, as fractions (0..1) of it; all of it by default.
    Edges DrawRegion() const { return m_drawRegion; }
    void SetDrawRegion(Edges e) { m_drawRegion = e; }

    std::shared_ptr<Material> GetMaterial() const { return m_material; }
    void SetMaterial(std::shared_ptr<Material> m) { m_material = std::move(m); }
    // Called once a frame, after the updates, while the widget is visible: its draw.
    std::function<void(const std::shared_ptr<Material>&)> OnRender;

    // Fits a box collider on the object to the rectangle whenever the size changes.
    bool AutoResizeBoxCollider { false };
    void ResizeCollider();

    // The natural size of what it shows (sprites and textures); nothing for a plain widget.
    virtual void MakePixelPerfect();

    std::string_view TypeName() const override { return "UIWidget"; }
    void Update() override;
    void LateUpdate() override;

protected:
    // After the width or height changed.
    virtual void OnResize() { }

private:
    int m_width { 100 };
    int m_height { 100 };
    Pivot m_pivot { Pivot::Center };
    int m_depth { 0 };
    Color m_color {};
    Edges m_drawRegion { 0, 0, 1, 1 };
    std::shared_ptr<Material> m_material;
};

}
