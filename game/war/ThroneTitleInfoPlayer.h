#pragma once
#include "engine/SceneObject.h"
#include "game/war/ThroneVO.h"
#include <memory>
#include <string_view>

namespace engine {
class UILabel;
}
class ThroneTitleIco;

// One title's holder on the king page: its badge and who holds it, until the title runs
// out.
class ThroneTitleInfoPlayer final : public engine::Cloneable<ThroneTitleInfoPlayer> {
public:
    static constexpr int VACANT_FONT_SIZE = 18, HELD_FONT_SIZE = 24;
    static constexpr std::string_view VACANT_COLOUR = "00519d", HELD_COLOUR = "242217";

    engine::Weak<ThroneTitleIco> badge;
    engine::Weak<engine::UILabel> lblName;
    // The throne model's own record: its holder is cleared here when the title runs out.
    std::shared_ptr<ZRClient::ThroneTitleVO> titleVO;

    void SetData(const std::shared_ptr<ZRClient::ThroneTitleVO>& title);
    void UpdateTime();
    // The tap: the king page shows the holder.
    void OnClick();

    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "ThroneTitleInfoPlayer"; }
    bool WantsUpdate() const override { return false; }

private:
    void DrawName();
};
