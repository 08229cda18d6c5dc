#pragma once
#include "core/mvc/Mediator.h"
#include "engine/SceneObject.h"
#include "net/transport/ScreenIndicatorCounter.h"
#include <memory>

class ZRScreen;

// Turns application notifications into calls on the screen layer; keeps the one
// counter of the full-screen busy indicator.
class ZRScreenMediator final : public ZR::MVC::Mediator {
public:
    static constexpr std::string_view NAME = "ZRScreenMediator";
    explicit ZRScreenMediator(const std::shared_ptr<ZRScreen>& screen);

    int32_t screenIndicatorCount() const { return m_counter.Count(); }
    ZR::MVC::NotificationInterests ListNotificationInterests() override;

private:
    void ShowHUD(const ZR::MVC::NotificationPtr& n);
    void ShowTransferIcon(const ZR::MVC::NotificationPtr& n);
    void HIdeTransferIcon(const ZR::MVC::NotificationPtr& n);
    void ShowBroadCast(const ZR::MVC::NotificationPtr& n);
    void ShowToaster(const ZR::MVC::NotificationPtr& n);
    engine::Weak<ZRScreen> m_screen;
    ScreenIndicatorCounter m_counter;
};
