#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class SceneObject;
class Texture;
struct Template;
}
class Chrome;
class FlyIcon;

// The base of the effects that fly icons to the HUD: one call makes one icon from the fly
// icon template under the HUD root and starts its flight (a straight move, optionally a
// sideways bend, a spin, and a shrink from a camera-dependent size to normal size).
// Positions are in the HUD camera's world space.
class FlyEffect : public engine::Component {
public:
    static constexpr int32_t DEPTH = 100;
    static constexpr int32_t COUNT_MIN = 5;
    static constexpr int32_t COUNT_MAX = 15;
    static constexpr float CITY_BUILDING_POS_OFFSET = 3.0f;
    static constexpr float FIELD_BUILDING_POS_OFFSET = 1.5f;
    static constexpr int32_t PERPENDICULAR_MIN = -40;
    // Exclusive: the largest offset drawn is 79.
    static constexpr int32_t PERPENDICULAR_MAX = 80;
    static constexpr float DURATION_TIME_MIN = 0.6f;
    static constexpr float DURATION_TIME_MAX = 1.6f;
    static constexpr float DURATION_LENGTH_MIN = 0.2f;
    static constexpr float DURATION_LENGTH_MAX = 3.0f;

    // The fly icon template: a FlyIcon on its root.
    std::shared_ptr<engine::Template> flyIcon;

    // One flight from resPos to desPos; spriteName or else texture is its picture. Null
    // without a template or a HUD.
    std::shared_ptr<FlyIcon> collectResTween(engine::Vector3 resPos, engine::Vector3 desPos, float duration, const std::string& spriteName,
        const std::shared_ptr<engine::Texture>& texture, float orthographicSize, int32_t i, bool isRotation, bool isBezier, bool isDelay, float delaySpace);
    // Seconds a flight of that straight length takes.
    static float getDuration(engine::Vector3 resPos, engine::Vector3 desPos);

    // The HUD the icons go under; null without one.
    static std::shared_ptr<Chrome> HUD();
    // An object's world position; the origin for none.
    static engine::Vector3 WorldPosition(const engine::SceneObject* object);
    static void PlaySound(std::string_view name);

    std::string_view TypeName() const override { return "FlyEffect"; }
    bool WantsUpdate() const override { return false; }
};
