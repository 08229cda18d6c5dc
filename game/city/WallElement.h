#pragma once
#include "game/city/BaseBuilding.h"
#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {
class SpriteRenderer;
}

// The walls: drawn by the sprites under their child "Walls", with a level label whose
// rotation the template sets.
class WallElement final : public engine::Cloneable<WallElement, BaseBuilding> {
public:
    engine::Weak<engine::UILabel> lblLevel;
    engine::Weak<engine::SceneObject> upgradeIco;
    // The level last shown: a new level needs another template.
    int32_t level { -1 };

    std::shared_ptr<engine::SceneObject> renderSlot() override;
    const std::vector<engine::Weak<engine::SpriteRenderer>>& wallsRenderers();
    void UpdateColor(engine::Color color) override;
    void UpdateStatus(int32_t newLevel, ZRClient::BuildingState state) override;
    void ShowUpgrade(bool show) override;

    std::string_view TypeName() const override { return "WallElement"; }
    void RemapReferences(const engine::ReferenceMap& map) override;

protected:
    void SetUp() override;

private:
    engine::Weak<engine::SceneObject> _walls;
    std::vector<engine::Weak<engine::SpriteRenderer>> _wallsRenderers;
    bool m_renderersFound { false };
};
