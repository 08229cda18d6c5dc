#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Texture;
class UILabel;
class UIPanel;
class UISprite;
class UITexture;
}

// A "+" amount with the resource's icon at a HUD position, moved and faded by the
// template's own tweens on the amount label; OnTweenFinish (called at their end) removes it.
class MapFlyText final : public engine::Component {
public:
    static constexpr int32_t DEPTH = 100;

    engine::Weak<engine::UILabel> lblNum;
    engine::Weak<engine::UISprite> sprite;
    engine::Weak<engine::UITexture> item;
    engine::Weak<engine::UIPanel> panel;

    // With an empty sprite name the texture shows instead of the sprite.
    void Play(int64_t num, const std::string& s_name, const std::shared_ptr<engine::Texture>& texture);
    void OnTweenFinish();

    std::string_view TypeName() const override { return "MapFlyText"; }
    const engine::MethodTable& Methods() const override;
    bool WantsUpdate() const override { return false; }
};
