#pragma once
#include "engine/SceneObject.h"
#include <cstdint>
#include <string>

namespace engine {
class UISprite;
}

// A kingdom title's icon: the sprite "throne_title_" followed by the title.
class ThroneTitleIco final : public engine::Cloneable<ThroneTitleIco> {
public:
    static constexpr std::string_view SPRITE_PREFIX = "throne_title_";
    engine::Weak<engine::UISprite> icon;
    int32_t title { 0 };

    void SetThroneTitle(int32_t value);

    std::string_view TypeName() const override { return "ThroneTitleIco"; }
    bool WantsUpdate() const override { return false; }
};
