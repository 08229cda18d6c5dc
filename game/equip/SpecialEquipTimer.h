#pragma once
#include "engine/SceneObject.h"
#include "game/equip/EquipVO.h"
#include <memory>

namespace engine {
class UILabel;
}

// The time left of a time-limited piece, on its slot; hidden for any other piece and
// once the time has run out. Refreshed each second while it shows.
class SpecialEquipTimer final : public engine::Cloneable<SpecialEquipTimer> {
public:
    engine::Weak<engine::UILabel> label;

    void setSpecialEquipTime(const std::shared_ptr<ZRClient::EquipVO>& vo);
    void Refresh();

    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "SpecialEquipTimer"; }
    bool WantsUpdate() const override { return false; }
    void RemapReferences(const engine::ReferenceMap& map) override;

private:
    std::shared_ptr<ZRClient::EquipVO> m_vo;
};
