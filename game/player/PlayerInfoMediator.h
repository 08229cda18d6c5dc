/*
 * Declares the controller that pairs a PlayerInfoView with the profile record it receives on
 * creation, and names the notifications it listens to.
 */
#pragma once
#include "core/text/OutsideText.h"
#include "net/records/PlayerRecords.h"
#include "ui/frame/ZRContentMediator.h"
#include <any>
#include <memory>
#include <string_view>

class PlayerInfoView;

// The profile dialog's controller: its data is the profile record to show.
class PlayerInfoMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "PlayerInfoMediator";
    explicit PlayerInfoMediator(const std::shared_ptr<PlayerInfoView>& view);

    std::shared_ptr<ZRServer::ApiPlayerInfoVO> apiv;

    std::shared_ptr<PlayerInfoView> View() const;
    // The record arrives inside a std::any, so reading it has to name the exact stored type.
    void OnCreate(const std::any& data) override;
    void OnRemove() override;
    ZR::MVC::NotificationInterests ListNotificationInterests() override;

private:
    void SetTitle(const ZR::OutsideText& name);
};
