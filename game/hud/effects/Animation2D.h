#pragma once
#include "engine/Component.h"
#include <cstdint>
#include <string>
#include <string_view>

// Swaps numbered textures on its mesh renderer, forward and, with backward, back again,
// a given number of turns (negative: endless).
class Animation2D final : public engine::Cloneable<Animation2D> {
public:
    static constexpr std::string_view TEXTURE_ROOT = "Textures/City/Animation/";

    float frameRate { 15 };
    int32_t frameCnt { 8 };
    std::string imgName;
    bool backward { true };
    int32_t loopCnt { -1 };
    int32_t curFrameIndex { 1 };
    bool isOver { false };
    float time { 0 };
    int32_t delta { 1 };

    // A missing or non-texture resource clears the texture.
    void LoadAnimation(const std::string& name, int32_t i);
    // From frame 1 again, with the turns that are left.
    void Restart();
    bool IsEnd() const { return isOver; }

    std::string_view TypeName() const override { return "Animation2D"; }
    void Start() override;
    void Update() override;

private:
    void UseTurn();
};
