#pragma once
#include "core/mvc/Mediator.h"
#include "engine/SceneObject.h"
#include <memory>
#include <string_view>

class DragonBuilding;
class DragonChest;
class DragonVO;

// The lair's mediator: its taps open the dragon dialog or hatch the ready egg, and the
// end of a tutorial shows the default dragon again.
class DragonBuildingMediator final : public ZR::MVC::Mediator {
public:
    static constexpr std::string_view NAME = "DragonBuildingMediator";
    explicit DragonBuildingMediator(const std::shared_ptr<DragonBuilding>& view);

    ZR::MVC::NotificationInterests ListNotificationInterests() override;
    void OnRegister() override;
    void OnRemove() override;
    void ClickHandler(const std::shared_ptr<DragonVO>& dragon);
    void OpenDragonEggHandler(const std::shared_ptr<DragonVO>& dragon);

private:
    engine::Weak<DragonBuilding> m_view;
};

// The gift chest's mediator: it follows the gifts and opens the seven-day pack.
class DragonChestMediator final : public ZR::MVC::Mediator {
public:
    static constexpr std::string_view NAME = "DragonChestMediator";
    explicit DragonChestMediator(const std::shared_ptr<DragonChest>& view);

    ZR::MVC::NotificationInterests ListNotificationInterests() override;
    void OnRegister() override;
    void OnRemove() override;

private:
    engine::Weak<DragonChest> m_view;
};
