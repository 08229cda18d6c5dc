#pragma once
#include <string_view>

namespace engine {
class UITexture;
}

// Grey and normal drawing of a picture, by swapping its shader.
class ImageEffect final {
public:
    static constexpr std::string_view GRAY_SHADER = "Unlit/Transparent Colored (Gray)";
    static constexpr std::string_view NORMAL_SHADER = "Unlit/Transparent Colored";

    // Nothing for no texture, or while the shader is unknown.
    static void TurnGray(engine::UITexture* texture);
    static void TurnNormal(engine::UITexture* texture);
};
