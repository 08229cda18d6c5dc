#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include <string_view>
#include <vector>

namespace engine {
class MeshRenderer;
}

// The glow beside the merchant's stall: it flashes (alpha 0.5 to 1 and back each second)
// and, or, grows from a tenth to its full width, over and over.
class MerchantEffect final : public engine::Cloneable<MerchantEffect> {
public:
    bool isFlash { false };
    bool isScale { false };
    std::vector<engine::Weak<engine::MeshRenderer>> meshRenderers;
    float lerpTime { 0 };

    MerchantEffect() = default;
    // A copy collects its own renderers.
    MerchantEffect(const MerchantEffect& other) : Cloneable(other), isFlash(other.isFlash), isScale(other.isScale) { }

    std::string_view TypeName() const override { return "MerchantEffect"; }
    void Awake() override;
    void Update() override;
};
