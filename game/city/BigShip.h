#pragma once
#include "game/city/SpecialBuilding.h"
#include <array>
#include <cstdint>
#include <string_view>

// The big ship at the city's quay; its tap highlight loops until its menu closes. Its menu
// leads to the seven-day login, the time cards and the growth fund.
class BigShip final : public engine::Cloneable<BigShip, SpecialBuilding> {
public:
    static constexpr std::string_view TEXTURE = "Textures/Building/bigShip/bigShip";
    // The menu's parameter: the ship's slot number.
    static constexpr int32_t MENU_PARAM = 200;

    struct Entry {
        std::string_view title, icon, window, content, style;
    };
    static const std::array<Entry, 3> ENTRIES;

    // The glow shown while the ship has something to claim.
    engine::Weak<engine::SceneObject> effectGO;

    void OpenDialog() override;
    std::string_view TypeName() const override { return "BigShip"; }
    void RemapReferences(const engine::ReferenceMap& map) override;

protected:
    void SetUp() override;
};
