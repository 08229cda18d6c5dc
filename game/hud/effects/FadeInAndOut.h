#pragma once
#include "engine/SceneObject.h"
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class Material;
class Renderer;
}

// The tap highlight of a city building or slot: the object's materials are swapped for
// fading copies whose "specularFactor" pulses frame by frame, looping until removed or
// flashing once. Its owner calls Update once a frame after the scene's updates.
class FadeInAndOut final {
public:
    static constexpr std::string_view SHADER = "Mobile/FadeState";
    static constexpr std::string_view FACTOR = "specularFactor";
    // Hiding this object goes with removing its highlight.
    static constexpr std::string_view WATER_TILE_SELECT = "waterTileSelect";

    float g_specularFactor { 0 };
    int32_t g_fadeInTime { 10 };
    int32_t g_fadeOutTime { 30 };
    float g_fadeInSpeed { 0 };
    float g_fadeOutSpeed { 0 };
    int32_t g_count { 0 };
    engine::Weak<engine::SceneObject> g_gameObject;
    std::vector<std::shared_ptr<engine::Renderer>> g_renderers;
    std::vector<std::shared_ptr<engine::Material>> normalMaterials;
    std::vector<std::shared_ptr<engine::Material>> fadeMaterials;
    bool loop { false };

    FadeInAndOut() { Reset(); }

    // Ends any running highlight first, restoring its materials.
    void AddHightLight(const std::shared_ptr<engine::SceneObject>& object, bool looping);
    void RemoveHightLight();
    void Update();
    bool finished() const { return !g_gameObject.Get() && !loop; }
    // Built once per highlighted object: a fading copy of each renderer's material.
    const std::vector<std::shared_ptr<engine::Renderer>>& GRenderer();

private:
    void Reset();
    void Write();
    void SetMaterials(const std::vector<std::shared_ptr<engine::Material>>& materials);
};
