#pragma once
#include "engine/Component.h"
#include "game/city/InCityUI.h"
#include <memory>
#include <string_view>

class DragonVO;

// The city's scene object; so far its overlay and the dragon shown in it.
class City final : public engine::Cloneable<City> {
public:
    engine::Weak<InCityUI> cityUI;

    // The dragon in its lair, and its gift; none hides them.
    void ShowDragon(const std::shared_ptr<DragonVO>& dragon) { shownDragon = dragon; }
    void ShowDragonGift(const std::shared_ptr<DragonVO>& dragon) { giftDragon = dragon; }
    std::shared_ptr<DragonVO> shownDragon, giftDragon;

    std::string_view TypeName() const override { return "City"; }
    bool WantsUpdate() const override { return false; }
};
