#pragma once
#include "engine/Component.h"
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Material;
class Renderer;
}

// Slots a renderer that is no widget (particles, models, meshes) into the widgets' draw
// order: a sorting layer, a sorting order and a render queue for its own materials,
// applied at start and, with isupdate, every frame.
class DepthAdjust final : public engine::Cloneable<DepthAdjust> {
public:
    bool isupdate { true };
    bool setorder { false };
    bool setLayer { false };
    std::string sortingLayerName { "Default" };
    int32_t sortingOrder { 0 };
    int32_t renderQueue { 4000 };

    DepthAdjust() = default;
    // A copy takes the settings; it finds its own renderer when it starts.
    DepthAdjust(const DepthAdjust& other);

    std::string_view TypeName() const override { return "DepthAdjust"; }
    void Start() override;
    void Update() override;

private:
    void Apply();
    std::weak_ptr<engine::Renderer> m_renderer;
    std::vector<std::shared_ptr<engine::Material>> m_materials;
};
