#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {
class MeshRenderer;
class SpriteRenderer;
}
class TouchCamera;

// The city's background: land and water around the city, scenery, clouds and the blocked
// field areas. It takes the day tint on all its pictures and moves two scenery layers a
// little with the camera for depth.
class BGLayer final : public engine::Cloneable<BGLayer> {
public:
    // Parallax per camera movement, in units of a screen pixel.
    static constexpr float LAYER0_FACTOR = 0.0625f, LAYER1_FACTOR = 0.03125f;
    static constexpr float LAYER0_MIN_X = -1, LAYER0_MAX_X = 4, LAYER1_MIN_X = -1, LAYER1_MAX_X = 1;

    engine::Weak<TouchCamera> touchCamera;
    engine::Weak<engine::SceneObject> layer0, layer1;
    std::vector<engine::Weak<engine::MeshRenderer>> bgRenders;
    engine::Weak<engine::MeshRenderer> pubu, hean;
    std::vector<engine::Weak<engine::SpriteRenderer>> hediRenders, nearbgs;
    std::vector<engine::Weak<engine::MeshRenderer>> farbgs, sees, cloudMeshRenderers;
    std::vector<engine::Weak<engine::SpriteRenderer>> blockRender;

    // Every picture's material colour becomes the tint; clouds keep their own alpha.
    void SetColor(engine::Color color);
    // The camera's move event: the scenery layers follow the horizontal movement.
    void onCameraMoveHandler(float speedX, float speedY);

    std::string_view TypeName() const override { return "BGLayer"; }
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    std::optional<uint64_t> m_moveId;
    engine::Weak<TouchCamera> m_subscribed;
};
