#pragma once
#include "core/mvc/Mediator.h"
#include "engine/SceneObject.h"
#include <memory>
#include <string_view>

class BuildingGoddess;

// The rune shrine's mediator: redraws the circling runes when the player's configuration
// changes, and drops the highlight when the shrine's menu, or every menu, closes.
class BuildingGoddessMediator final : public ZR::MVC::Mediator {
public:
    static constexpr std::string_view NAME = "BuildingGoddessMediator";

    explicit BuildingGoddessMediator(const std::shared_ptr<BuildingGoddess>& view);

    ZR::MVC::NotificationInterests ListNotificationInterests() override;

private:
    engine::Weak<BuildingGoddess> m_view;
};
