#pragma once
#include "core/mvc/Mediator.h"
#include "engine/SceneObject.h"
#include <memory>
#include <string_view>

class WorldList;

// Fills the kingdom list when it opens or a king's flag changes and empties it when it
// closes; the list's close asks for the closing.
class WorldListMediator final : public ZR::MVC::Mediator {
public:
    static constexpr std::string_view NAME = "WorldListMediator";
    explicit WorldListMediator(const std::shared_ptr<WorldList>& view);

    ZR::MVC::NotificationInterests ListNotificationInterests() override;
    void OnRegister() override;
    void OnRemove() override;
    void CloseHandler();

private:
    engine::Weak<WorldList> m_view;
    int m_closeId { 0 };
};
