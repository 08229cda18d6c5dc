#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include <cstdint>
#include <memory>
#include <string_view>

namespace engine {
class Tween;
class UILabel;
class UIPanel;
}

// The yield of a wish: it grows; a critical wish adds "x" and the rate, which flies
// aside; then all fades and goes.
class WishingTreeTextEffect final : public engine::Cloneable<WishingTreeTextEffect> {
public:
    static constexpr float GROW_SECONDS = 0.4f;
    static constexpr float FADE_SECONDS = 0.5f;
    static constexpr float OBTAIN_SCALE = 3;
    static constexpr float CRIT_SCALE = 2;
    static constexpr engine::Vector3 CRIT_AT { 450, 80, 0 };

    engine::Weak<engine::UIPanel> panel;
    engine::Weak<engine::UILabel> lblCrit;
    engine::Weak<engine::UILabel> lblObtain;
    // Declared; the effect leaves them empty.
    std::shared_ptr<engine::Tween> TweenObtain;
    std::shared_ptr<engine::Tween> TweenCrit;

    void Play(int32_t Obtain, int32_t Crit);
    void PlayOff();
    void Dispose();

    std::string_view TypeName() const override { return "WishingTreeTextEffect"; }
    bool WantsUpdate() const override { return false; }
    void RemapReferences(const engine::ReferenceMap& map) override;

private:
    void ShowCrit(int32_t Crit);
};
