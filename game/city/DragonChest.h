#pragma once
#include "game/city/SpecialBuilding.h"
#include <memory>
#include <string_view>

class DragonVO;

// The chest beside the dragon's lair, shown while the dragon's seven-day gift has a day to
// claim.
class DragonChest final : public engine::Cloneable<DragonChest, SpecialBuilding> {
public:
    static constexpr std::string_view TEXTURE = "Textures/Dragon/chest_close";

    std::shared_ptr<DragonVO> dragon;

    void Show(std::shared_ptr<DragonVO> shown);

    std::string_view TypeName() const override { return "DragonChest"; }

protected:
    void SetUp() override;
};
