#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/city/HandlerList.h"
#include <any>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

// Shows the frame the scene clock points at, so every instance with the same rate shows
// the same picture; it can report taps.
class ZRAnimation final : public engine::Cloneable<ZRAnimation> {
public:
    // Sender and empty arguments.
    HandlerList<ZRAnimation&, const std::any&> clickHandler;
    engine::Weak<engine::SpriteRenderer> spriteRender;
    std::vector<std::shared_ptr<engine::Sprite>> frames;
    float framesPerSecond { 0 };
    // The index always wraps, so this never takes effect.
    bool loop { false };
    int32_t frameCount { 0 };
    int32_t index { 0 };

    void OnClick();

    std::string_view TypeName() const override { return "ZRAnimation"; }
    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    void Start() override;
    void Update() override;
};
