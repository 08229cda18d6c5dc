#pragma once
#include "engine/SceneObject.h"
#include "game/city/BuildingVO.h"
#include <cstdint>
#include <string_view>

namespace engine {
class UILabel;
class UISprite;
}

// The experience and power the next level grants, in one line.
class BuildReward final : public engine::Cloneable<BuildReward> {
public:
    engine::Weak<engine::UILabel> lblExp;
    engine::Weak<engine::UILabel> lblExpNumber;
    engine::Weak<engine::UILabel> lblPower;
    engine::Weak<engine::UILabel> lblPowerNumer;
    int32_t offset { 20 };
    engine::Weak<engine::UISprite> icoExp;
    engine::Weak<engine::UISprite> icoPower;

    // The captions, once when the view is made.
    void Init();
    // The height used: the next level's reward entries times the row pitch.
    int32_t SetData(const ZRClient::BuildingPtr& curr_build, const ZRClient::BuildingPtr& next_build);

    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "BuildReward"; }
    bool WantsUpdate() const override { return false; }
};
