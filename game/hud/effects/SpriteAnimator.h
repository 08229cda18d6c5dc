#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace ZR::Anim {

// Cycles a list of sprites at a fixed rate, one timed step after another.
class SpriteAnimator final : public engine::Cloneable<SpriteAnimator> {
public:
    std::vector<std::shared_ptr<engine::Sprite>> animList;
    // Kept for the templates; the steps always wrap.
    int32_t defaultWrapMode { 0 };
    bool bPlayOnStart { true };
    int32_t iPlayOnStartIndex { 0 };
    int32_t fps { 20 };
    int32_t iLastAnimation { -1 };
    engine::Weak<engine::SpriteRenderer> spriteRenderer;

    // Restarts the chain at sprite i (0 past the end).
    void Play(int32_t i);
    // The sprite shown stays.
    void Stop();
    std::shared_ptr<engine::Sprite> Playing() const;

    std::string_view TypeName() const override { return "SpriteAnimator"; }
    void RemapReferences(const engine::ReferenceMap& map) override;
    void Start() override;
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine Steps(int32_t i);
};

}
