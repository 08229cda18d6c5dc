#pragma once
#include "game/city/SpecialBuilding.h"
#include <functional>
#include <memory>
#include <string_view>

namespace engine {
class MeshRenderer;
}
class DragonVO;

// The chest beside the dragon's lair, shown while the dragon's seven-day gift has a day to
// claim.
class DragonChest final : public engine::Cloneable<DragonChest, SpecialBuilding> {
public:
    static constexpr std::string_view TEXTURE = "Textures/Dragon/chest_close";

    std::shared_ptr<DragonVO> dragon;
    engine::Weak<engine::MeshRenderer> mesh;
    std::function<void(const std::shared_ptr<DragonVO>&)> ClickHandler;

    void Show(std::shared_ptr<DragonVO> shown);
    void OpenDialog() override;

    std::string_view TypeName() const override { return "DragonChest"; }
    void RemapReferences(const engine::ReferenceMap& map) override;

protected:
    void SetUp() override;
};
