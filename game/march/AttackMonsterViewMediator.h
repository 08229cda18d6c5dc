#pragma once
#include "ui/frame/ZRContentMediator.h"
#include <cstdint>
#include <memory>
#include <string_view>

namespace ZRClient {
class MapCellVO;
}
class AttackMonsterView;

// Fills the attack dialog from the monster cell, keeps the lord's level and the attack
// conditions fresh while it shows, and sends the attacks (13031) without waiting for the
// reply.
class AttackMonsterViewMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "AttackMonsterViewMediator";
    explicit AttackMonsterViewMediator(const std::shared_ptr<AttackMonsterView>& view);

    ZR::MVC::NotificationInterests ListNotificationInterests() override;
    void OnRegister() override;
    void OnRemove() override;
    // Data that is no cell leaves the dialog empty.
    void OnCreate(const std::any& data) override;
    // is_loop 0 for one attack, 1 for the repeated one.
    void OnAttack(int32_t isLoop);
    void OnResearch();

private:
    std::shared_ptr<AttackMonsterView> View() const;
    bool Active() const;
    std::shared_ptr<ZRClient::MapCellVO> m_cell;
};
