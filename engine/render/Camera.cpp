/*
 * Keeps a registry of enabled cameras and converts points between world, viewport and screen
 * space. OnEnable and OnDisable maintain the registry; AllCameras filters and sorts it, and Main
 * and FindForLayer take the first match from that list. Conversions chain through the viewport:
 * the object's pose and HalfExtentAt link it to the world, PixelRect links it to the screen.
 * Render publishes the running camera through g_rendering for Current.
 */
#include "engine/render/Camera.h"
#include "engine/Guard.h"
#include "engine/SceneObject.h"
#include "engine/platform/Device.h"
#include "engine/render/RenderTexture.h"
#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Enabled cameras, in the order they were enabled.
std::vector<std::weak_ptr<Camera>>& Registry()
{
    // Weak references, so being registered does not keep a camera alive; expired entries are
    // dropped by AllCameras and OnDisable.
    static std::vector<std::weak_ptr<Camera>> cameras;
    return cameras;
}
Camera* g_rendering = nullptr;

// A depth of 0 would divide by zero; a point on the camera plane maps as if just in front.
float SafeDepth(float z) { return std::fabs(z) < 1e-6f ? (z < 0 ? -1e-6f : 1e-6f) : z; }

struct Pose {
    Vector3 position;
    Quaternion rotation;
};
// A camera without an object gets the default pose, so the conversions still work.
Pose PoseOf(const Camera& c)
{
    SceneObject* o = c.Object();
    return o ? Pose { o->Position(), o->Rotation() } : Pose {};
}
}

int Camera::ScreenWidth() { return Device::ScreenWidth(); }
int Camera::ScreenHeight() { return Device::ScreenHeight(); }
void Camera::SetScreenSize(int width, int height) { Device::SetScreenSize(width, height); }

std::vector<std::shared_ptr<Camera>> Camera::AllCameras()
{
    std::vector<std::shared_ptr<Camera>> out;
    auto& reg = Registry();
    std::erase_if(reg, [](const std::weak_ptr<Camera>& w) { return w.expired(); });
    for (auto& w : reg)
        if (auto c = w.lock(); c && c->IsActiveAndEnabled())
            out.push_back(c);
    // Stable, so cameras of equal depth keep the order in which they were enabled.
    std::stable_sort(out.begin(), out.end(), [](auto& a, auto& b) { return a->m_depth < b->m_depth; });
    return out;
}

std::shared_ptr<Camera> Camera::Main()
{
    for (auto& c : AllCameras())
        if (c->m_isMain)
            return c;
    return nullptr;
}

std::shared_ptr<Camera> Camera::FindForLayer(int layer)
{
    for (auto& c : AllCameras())
        if (c->SeesLayer(layer))
            return c;
    return nullptr;
}

Camera* Camera::Current() { return g_rendering; }

void Camera::OnEnable()
{
    // shared_from_this needs the camera to be owned by a shared_ptr already. The search below
    // keeps a repeated enable from registering it twice.
    auto self = std::static_pointer_cast<Camera>(shared_from_this());
    auto& reg = Registry();
    if (std::none_of(reg.begin(), reg.end(), [&](auto& w) { return w.lock() == self; }))
        reg.push_back(self);
}

void Camera::OnDisable()
{
    std::erase_if(Registry(), [this](const std::weak_ptr<Camera>& w) {
        // lock gives null for a camera already being destroyed, so dropping null entries removes
        // this one in that case too.
        auto c = w.lock();
        return !c || c.get() == this;
    });
}

Vector2 Camera::TargetSize() const
{
    if (m_target)
        return { static_cast<float>(m_target->Width()), static_cast<float>(m_target->Height()) };
    return { static_cast<float>(Device::ScreenWidth()), static_cast<float>(Device::ScreenHeight()) };
}

engine::Rect Camera::PixelRect() const
{
    // A rect of 0.5, 0, 0.5, 1 on a 1920 by 1080 target gives x 960, y 0, width 960 and height
    // 1080.
    Vector2 size = TargetSize();
    return { m_rect.x * size.x, m_rect.y * size.y, m_rect.width * size.x, m_rect.height * size.y };
}

float Camera::Aspect() const
{
    // 0 or less means no override. Without one, a rect of no height counts as square, which avoids
    // a division by zero.
    if (m_aspect > 0)
        return m_aspect;
    engine::Rect r = PixelRect();
    return r.height > 0 ? r.width / r.height : 1.f;
}

Vector2 Camera::HalfExtentAt(float z) const
{
    // At 60 degrees and z = 10 the half height is 10 * tan(30), about 5.77. An orthographic view
    // ignores z, and a negative z in perspective gives negative extents.
    float halfHeight = m_orthographic ? m_orthographicSize : z * std::tan(m_fieldOfView * 0.5f * Mathf::Deg2Rad);
    return { halfHeight * Aspect(), halfHeight };
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const
{
    Pose pose = PoseOf(*this);
    Vector3 local = pose.rotation.Inverse() * (world - pose.position);
    // Only the divisor is adjusted; the returned z is the true depth, negative behind the camera,
    // so callers can test its sign.
    Vector2 half = HalfExtentAt(m_orthographic ? 1.f : SafeDepth(local.z));
    float hx = half.x == 0 ? 1e-6f : half.x, hy = half.y == 0 ? 1e-6f : half.y;
    // With an orthographic size of 5, a point 2.5 above the axis maps to 0.5 + 2.5 / 10 = 0.75.
    return { 0.5f + local.x / (2 * hx), 0.5f + local.y / (2 * hy), local.z };
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const
{
    Pose pose = PoseOf(*this);
    Vector2 half = HalfExtentAt(v.z);
    // Reverses WorldToViewportPoint. In perspective a z of 0 gives no extent, so every viewport
    // point lands on the camera itself.
    Vector3 local { (v.x - 0.5f) * 2 * half.x, (v.y - 0.5f) * 2 * half.y, v.z };
    return pose.position + pose.rotation * local;
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const
{
    engine::Rect r = PixelRect();
    return { r.x + v.x * r.width, r.y + v.y * r.height, v.z };
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const
{
    engine::Rect r = PixelRect();
    // An empty pixel rect yields 0 on that axis instead of dividing by zero.
    return { r.width != 0 ? (s.x - r.x) / r.width : 0, r.height != 0 ? (s.y - r.y) / r.height : 0, s.z };
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Ray Camera::ViewportPointToRay(Vector3 v) const
{
    // The z passed in is ignored; the ray starts at the near plane. In perspective that distance
    // must not be 0, or the start coincides with the eye and no direction is left.
    Vector3 nearPoint = ViewportToWorldPoint({ v.x, v.y, m_near });
    if (m_orthographic)
        return Ray(nearPoint, PoseOf(*this).rotation * Vector3 { 0, 0, 1 });
    return Ray(nearPoint, nearPoint - PoseOf(*this).position);
}

Ray Camera::ScreenPointToRay(Vector3 screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

void Camera::Render()
{
    ++m_renderCount;
    // Saved and put back at the end, so a Render called from inside OnPostRender leaves Current
    // correct for the outer camera.
    Camera* previous = g_rendering;
    g_rendering = this;
    if (m_target) {
        if (!m_target->IsCreated())
            m_target->Create();
        m_target->FillRect(PixelRect(), m_background);
    }
    if (OnPostRender) {
        // Called through a copy, so a callback that replaces or clears OnPostRender does not
        // destroy the function while it runs.
        auto callback = OnPostRender;
        Guarded("Camera.OnPostRender", [&] { callback(*this); });
    }
    g_rendering = previous;
}

}
