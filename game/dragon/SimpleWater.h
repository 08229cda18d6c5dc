#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include <functional>
#include <memory>
#include <string_view>

namespace engine {
class Material;
class Mesh;
class Texture;
}

// The love gauge: a liquid whose level is its material's "_WaterHeight", 0 to 1, drawn on
// a strip of quads it builds itself when the object has no mesh.
class SimpleWater final : public engine::Cloneable<SimpleWater> {
public:
    static constexpr std::string_view WATER_HEIGHT = "_WaterHeight";
    static constexpr std::string_view COLOR = "_Color";
    static constexpr std::string_view MAIN_TEX = "_MainTex";
    // A level that shows at all shows at least this much.
    static constexpr float MIN_SHOWN = 0.1f;
    static constexpr float TWEEN_SECONDS = 1.0f;

    float width { 100 };
    float height { 100 };
    int waterSubdivisions { 1 };
    engine::Color deepColor { 0.2f, 0.2f, 0.2f, 1 };
    engine::Color surfaceColor { 1, 1, 1, 1 };
    std::shared_ptr<engine::Material> waterMaterial;

    std::shared_ptr<engine::Material> myMaterial;
    float currentHeight { 0 };
    engine::Color currentColor { 1, 1, 1, 1 };
    bool tweenAlpha { false };
    std::shared_ptr<engine::Mesh> proceduralMesh;
    std::function<void()> WaterComplete;

    void SetHeight(float waterHeight, bool isRightNow, bool tweenAlpha);
    void SetTexture(std::shared_ptr<engine::Texture> texture);
    void DestroyWater();
    void CallBack();
    // The strip of n columns; none (logged) below one column.
    static std::shared_ptr<engine::Mesh> BuildPlane(float width, float height, int n, engine::Color deep, engine::Color surface);

    std::string_view TypeName() const override { return "SimpleWater"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;
    void OnDestroy() override;
};
