#pragma once
#include "core/reward/RewardParseData.h"
#include "engine/SceneObject.h"
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class UILabel;
class UISprite;
class UITexture;
}

// One reward of a gift chest: its icon and count; a press explains it in the shared tooltip.
class ThroneTitleInfoGiftGridItem final : public engine::Cloneable<ThroneTitleInfoGiftGridItem> {
public:
    // The count's place in right-to-left languages.
    static constexpr float RTL_COUNT_X = 11;

    engine::Weak<engine::UISprite> sprite;
    engine::Weak<engine::UITexture> texture;
    engine::Weak<engine::UILabel> lblCount;
    std::string tipName, tipDesc;

    // A record with fewer elements shows what it has.
    void SetData(const RewardParseData& record);
    void OnPress(bool pressed);

    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "ThroneTitleInfoGiftGridItem"; }
    bool WantsUpdate() const override { return false; }

private:
    // Counts the fills, so that a picture still loading for an earlier reward never lands on a later one.
    uint64_t m_fill { 0 };
};
