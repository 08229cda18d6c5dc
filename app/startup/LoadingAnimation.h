#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/render/Renderer.h"
#include <array>
#include <string_view>
#include <vector>

// The loading banner: each part is a mesh whose object's name picks its region of the
// shared banner texture.
class LoadingAnimation final : public engine::Component {
public:
    enum class TEXTURE_INDEX {
        red_cloak, red_tape1, red_tape2, war_flag1, war_flag2, war_flag3, war_flag4, war_flag5, war_flag6, war_flag7, war_flag8,
        war_flag9, hero_hair, sword_glow
    };
    static constexpr size_t PART_COUNT = 14;
    static const std::array<std::string_view, PART_COUNT> TEXTURE_NAMES;
    // Texture scale x, y and offset x, y of each part, in TEXTURE_INDEX order.
    static const std::array<std::array<float, 4>, PART_COUNT> TEXTURES_POS;

    std::vector<engine::Weak<engine::MeshRenderer>> meshRenderers;

    std::string_view TypeName() const override { return "LoadingAnimation"; }
    bool WantsUpdate() const override { return false; }
    void Start() override;
};
