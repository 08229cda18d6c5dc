#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/render/Ray.h"
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class RenderTexture;

// A camera on its object's transform, looking along the object's +z. Headless: it
// draws nothing, but every conversion between world, viewport and screen is real
// arithmetic, and Render() into a target texture fills it with the background colour.
// Screen points are pixels from the bottom-left; their z is the distance in front of
// the camera along its forward axis.
class Camera final : public Cloneable<Camera> {
public:
    // The screen the cameras map onto, in pixels: the device's (engine/platform/Device.h).
    static int ScreenWidth();
    static int ScreenHeight();
    static void SetScreenSize(int width, int height);

    // The enabled camera marked main; null when none.
    static std::shared_ptr<Camera> Main();
    // Enabled cameras on active objects, lowest depth first.
    static std::vector<std::shared_ptr<Camera>> AllCameras();
    // The first of AllCameras whose culling mask includes the layer.
    static std::shared_ptr<Camera> FindForLayer(int layer);
    // The camera inside Render(); null outside it.
    static Camera* Current();

    bool IsMain() const { return m_isMain; }
    void SetMain(bool main) { m_isMain = main; }

    bool Orthographic() const { return m_orthographic; }
    void SetOrthographic(bool on) { m_orthographic = on; }
    // Half the view's height in world units.
    float OrthographicSize() const { return m_orthographicSize; }
    void SetOrthographicSize(float size) { m_orthographicSize = size; }
    // Vertical, in degrees.
    float FieldOfView() const { return m_fieldOfView; }
    void SetFieldOfView(float degrees) { m_fieldOfView = degrees; }
    float NearClipPlane() const { return m_near; }
    void SetNearClipPlane(float d) { m_near = d; }
    float FarClipPlane() const { return m_far; }
    void SetFarClipPlane(float d) { m_far = d; }

    // The viewport part of the screen (or target texture), 0..1.
    engine::Rect Rect() const { return m_rect; }
    void SetRect(engine::Rect r) { m_rect = r; }
    engine::Rect PixelRect() const;
    float PixelWidth() const { return PixelRect().width; }
    float PixelHeight() const { return PixelRect().height; }
    // Width over height: of the pixel rect unless set.
    float Aspect() const;
    void SetAspect(float aspect) { m_aspect = aspect; }
    void ResetAspect() { m_aspect = 0; }

    // Bit n set: layer n is drawn and ray-cast. All layers by default.
    int CullingMask() const { return m_cullingMask; }
    void SetCullingMask(int mask) { m_cullingMask = mask; }
    bool SeesLayer(int layer) const { return layer >= 0 && layer < 32 && (m_cullingMask & (1 << layer)) != 0; }
    // Draw order among cameras: higher draws later.
    float Depth() const { return m_depth; }
    void SetDepth(float d) { m_depth = d; }
    Color BackgroundColor() const { return m_background; }
    void SetBackgroundColor(Color c) { m_background = c; }

    // Null renders to the screen.
    std::shared_ptr<RenderTexture> TargetTexture() const { return m_target; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> t) { m_target = std::move(t); }
    // Fills the target's viewport with the background colour, then calls OnPostRender.
    void Render();
    int RenderCount() const { return m_renderCount; }
    std::function<void(Camera&)> OnPostRender;

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // From the near plane through the point.
    Ray ViewportPointToRay(Vector3 viewport) const;
    Ray ScreenPointToRay(Vector3 screen) const;

    std::string_view TypeName() const override { return "Camera"; }
    bool WantsUpdate() const override { return false; }
    void OnEnable() override;
    void OnDisable() override;

private:
    // The viewport extent at depth z: half width and half height in world units.
    Vector2 HalfExtentAt(float z) const;
    Vector2 TargetSize() const;

    bool m_isMain { false };
    bool m_orthographic { false };
    float m_orthographicSize { 5 };
    float m_fieldOfView { 60 };
    float m_near { 0.3f };
    float m_far { 1000 };
    engine::Rect m_rect { 0, 0, 1, 1 };
    float m_aspect { 0 };
    int m_cullingMask { -1 };
    float m_depth { 0 };
    Color m_background { 0.19f, 0.30f, 0.47f, 0 };
    std::shared_ptr<RenderTexture> m_target;
    int m_renderCount { 0 };
};

}
