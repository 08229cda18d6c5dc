#pragma once
#include "engine/SceneObject.h"
#include "game/equip/EquipVO.h"
#include <memory>

namespace engine {
class UILabel;
}

// The time limit of a time-limited piece on its label: the full duration before first
// use, the time left while it runs (a second at a time, down to zero) and "expired".
// Hidden for no piece and for any other piece.
class SpecialEquipTimer final : public engine::Cloneable<SpecialEquipTimer> {
public:
    engine::Weak<engine::UILabel> lblSpecialEquipTime;
    std::shared_ptr<ZRClient::EquipVO> equipVO;

    void setSpecialEquipTime(const std::shared_ptr<ZRClient::EquipVO>& vo);
    // The time left of the bound piece.
    void Refresh();

    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "SpecialEquipTimer"; }
    bool WantsUpdate() const override { return false; }
    void RemapReferences(const engine::ReferenceMap& map) override;
};
