/*
 * Spreads one tint over the background's renderers and shifts two scenery layers with the camera.
 * OnEnable subscribes to the camera's move event, each event pushes the layers along their own x
 * axis, and LateUpdate then pulls them back into their ranges. The renderers, layers and camera
 * are weak references, so one that is gone is skipped.
 */
#include "game/city/BGLayer.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/city/TouchCamera.h"
#include <algorithm>

namespace {

template <typename R>
void Tint(const engine::Weak<R>& renderer, engine::Color color)
{
    if (auto r = renderer.Get())
        if (auto material = r->Material())
            material->SetColor(color);
}

template <typename R>
void Tint(const std::vector<engine::Weak<R>>& renderers, engine::Color color)
{
    for (const auto& r : renderers)
        Tint(r, color);
}

void Move(const engine::Weak<engine::SceneObject>& layer, float x)
{
    // The step is turned by the layer's rotation and added to the world position, whereas ClampX
    // limits the local x.
    if (auto object = layer.Get())
        object->SetPosition(object->Position() + object->Rotation() * engine::Vector3 { x, 0, 0 });
}

void ClampX(const std::shared_ptr<engine::SceneObject>& layer, float lo, float hi)
{
    engine::Vector3 p = layer->LocalPosition();
    p.x = std::clamp(p.x, lo, hi);
    layer->SetLocalPosition(p);
}

}

void BGLayer::SetColor(engine::Color color)
{
    Tint(bgRenders, color);
    Tint(pubu, color);
    Tint(hean, color);
    Tint(hediRenders, color);
    Tint(nearbgs, color);
    Tint(farbgs, color);
    Tint(sees, color);
    for (const auto& cloud : cloudMeshRenderers) {
        auto r = cloud.Get();
        auto material = r ? r->Material() : nullptr;
        if (!material)
            continue;
        // Tint (0.5, 0.5, 0.5, 1) on a cloud with alpha 0.3 gives (0.5, 0.5, 0.5, 0.3).
        material->SetColor({ color.r, color.g, color.b, material->GetColor().a });
    }
    Tint(blockRender, color);
}

void BGLayer::onCameraMoveHandler(float speedX, float)
{
    auto camera = touchCamera.Get();
    // Without a camera the unit is 0, so both layers stay put.
    const float unit = camera ? camera->UnitPerScreenPixel() : 0.0f;
    Move(layer0, speedX * LAYER0_FACTOR * unit);
    Move(layer1, speedX * LAYER1_FACTOR * unit);
}

void BGLayer::OnEnable()
{
    auto camera = touchCamera.Get();
    if (!camera)
        return;
    // The handler holds the layer weakly, so the subscription doesn't keep it alive.
    engine::Weak<BGLayer> self(std::static_pointer_cast<BGLayer>(shared_from_this()));
    m_moveId = camera->onCameraMoveHandler.Add([self](float x, float y) {
        if (auto layer = self.Get())
            layer->onCameraMoveHandler(x, y);
    });
    // OnDisable unsubscribes from this camera even if touchCamera has been pointed elsewhere
    // since.
    m_subscribed = camera;
}

void BGLayer::OnDisable()
{
    if (auto camera = m_subscribed.Get(); camera && m_moveId)
        camera->onCameraMoveHandler.Remove(*m_moveId);
    m_moveId.reset();
    m_subscribed.Reset();
}

void BGLayer::LateUpdate()
{
    auto first = layer0.Get();
    auto second = layer1.Get();
    if (!first || !second)
        return;
    ClampX(first, LAYER0_MIN_X, LAYER0_MAX_X);
    ClampX(second, LAYER1_MIN_X, LAYER1_MAX_X);
}
