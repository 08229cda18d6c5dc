#pragma once
#include "core/mvc/Mediator.h"
#include "engine/SceneObject.h"
#include <memory>
#include <string_view>

class BigShip;

// The big ship's mediator: drops the ship's highlight when its menu closes, and shows its
// offer flag and glow while a time card or the seven-day login has something to claim.
class BigShipMediator final : public ZR::MVC::Mediator {
public:
    static constexpr std::string_view NAME = "BigShipMediator";

    explicit BigShipMediator(const std::shared_ptr<BigShip>& view);

    ZR::MVC::NotificationInterests ListNotificationInterests() override;
    // Only while the ship exists and the payment model is registered.
    void updateBigShipClaimedStatus();

private:
    engine::Weak<BigShip> m_view;
};
