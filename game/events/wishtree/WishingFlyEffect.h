#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class UIPanel;
class UISprite;
}

// One icon of a wish: drops a little from where it starts, then flies to its resource on
// the HUD's bar, or fades where it dropped; it destroys itself at the end.
class WishingFlyIcon final : public engine::Cloneable<WishingFlyIcon> {
public:
    static constexpr float DROP = 50;
    static constexpr float STEP_SECONDS = 0.5f;

    engine::Weak<engine::UIPanel> panel;
    engine::Weak<engine::UISprite> icon;
    engine::Vector3 movepos {};
    engine::Vector3 endpos {};
    bool isFly { false };

    void Move(engine::Vector3 start, engine::Vector3 end, bool fly);
    void VerticalMove();
    void PlayFly();
    void PlayAlpha();

    std::string_view TypeName() const override { return "WishingFlyIcon"; }
    bool WantsUpdate() const override { return false; }
    void RemapReferences(const engine::ReferenceMap& map) override;

private:
    void Finish();
};

// The HUD's flight of a wish's resource icons, three from the dialog's anchors for each
// unit of the reward rate.
class WishingFlyEffect final : public engine::Cloneable<WishingFlyEffect> {
public:
    static constexpr int ICON_DEPTH = 100;
    static constexpr size_t GROUP = 3;

    std::shared_ptr<engine::Template> flyIconPrefab;

    void collectionWish(const std::vector<engine::Weak<engine::SceneObject>>& arr, int32_t type, int32_t count);
    void Play(const std::vector<engine::Weak<engine::SceneObject>>& arr, engine::Vector3 des, const std::string& spriteName, int32_t count, bool isFly);
    std::shared_ptr<WishingFlyIcon> Create();

    std::string_view TypeName() const override { return "WishingFlyEffect"; }
    bool WantsUpdate() const override { return false; }
};
