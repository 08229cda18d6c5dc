#pragma once
#include "engine/SceneObject.h"
#include "game/equip/EquipVO.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include <any>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class UIButton;
class UIGrid;
class UILabel;
}
class RewardListItem;

// The confirmation of dismantling one owned piece, with the items it yields
// ("equip_disassemble_content").
class EquipDisassembleView final : public ZRContent {
public:
    engine::Weak<engine::UILabel> lblRewardsTitle;
    engine::Weak<engine::UIButton> btnConfirm;
    engine::Weak<engine::UILabel> lblConfirm;
    engine::Weak<engine::UIGrid> grid;
    // The reward cells under the grid, in its order, read when the view is created.
    std::vector<engine::Weak<RewardListItem>> cells;
    std::shared_ptr<ZRClient::EquipVO> equipVO;

    void setData(const std::shared_ptr<ZRClient::EquipVO>& piece);
    void OnEquipBreak();

    std::string_view TypeName() const override { return "EquipDisassembleView"; }
    const engine::MethodTable& Methods() const override;
    bool WantsUpdate() const override { return false; }
    void Awake() override;
};

class EquipDisassembleViewMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "EquipDisassembleViewMediator";
    explicit EquipDisassembleViewMediator(const std::shared_ptr<EquipDisassembleView>& view) : ZRContentMediator(NAME, view), m_view(view) { }

    void OnCreate(const std::any& data) override;

private:
    std::weak_ptr<EquipDisassembleView> m_view;
};
