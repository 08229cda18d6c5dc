#pragma once
#include "ui/frame/ZRContentMediator.h"
#include <memory>
#include <string_view>

namespace ZRClient {
class MapCellVO;
}
class MapBarbarianCampView;

// Fills the camp dialog from the camp table, first-victory rewards first while the player
// has not beaten that level, and turns the attack into the troop selection.
class MapBarbarianCampViewMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "MapBarbarianCampViewMediator";
    explicit MapBarbarianCampViewMediator(const std::shared_ptr<MapBarbarianCampView>& view);

    void OnRegister() override;
    void OnRemove() override;
    // Data that is no cell, or a camp type the table lacks, leaves the dialog empty.
    void OnCreate(const std::any& data) override;
    void HandleAttack();

private:
    std::shared_ptr<MapBarbarianCampView> View() const;
    std::shared_ptr<ZRClient::MapCellVO> m_cell;
};
