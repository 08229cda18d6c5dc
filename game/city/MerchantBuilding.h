/*
 * Declares a special building that presents one merchant at a time: Show takes the data, Hide
 * withdraws the sign, and vo is what the countdown reads in between.
 */
#pragma once
#include "game/city/SpecialBuilding.h"
#include "game/march/MapMerchantVO.h"
#include <optional>
#include <string_view>

namespace engine {
class UILabel;
class UISprite;
}

// The travelling merchant's stall in the city: its name, whether it trades, and the time
// left; a tap opens the city market.
class MerchantBuilding final : public engine::Cloneable<MerchantBuilding, SpecialBuilding> {
public:
    static constexpr std::string_view TEXTURE = "Textures/Map/map_reses";
    // With the scale below, this cuts one picture from a larger texture: 0.337 to 0.5 across and
    // 0.723 to 0.8607 up.
    static constexpr engine::Vector2 TEXTURE_OFFSET { 0.337f, 0.723f };
    static constexpr engine::Vector2 TEXTURE_SCALE { 0.163f, 0.1377f };
    static constexpr float COUNTDOWN_NEARER = 3;

    engine::Weak<engine::UILabel> monsterName, monsterCountDown;
    engine::Weak<engine::UISprite> flag, monsterNameBg, merchantStatus;
    // Empty until the first Show; Hide leaves it set.
    std::optional<MapMerchantVO> vo;

    void Show(const MapMerchantVO& merchant);
    void Hide();
    void updatetime();
    void OpenDialog() override;

    std::string_view TypeName() const override { return "MerchantBuilding"; }
    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;

protected:
    void SetUp() override;

private:
    int64_t Left() const;
};
