#pragma once
#include "ui/frame/ZRContentMediator.h"
#include <any>
#include <memory>
#include <string_view>

namespace ZRClient {
class MapCellVO;
}
namespace ZRServer {
struct WarRallUnlockSlotResponseVO;
}
class AllianceTerritoryInfo;

// Opens the building information window for a tapped map cell: asks the server for the
// building's details and fills the window with its own copy of them.
class AllianceTerritoryInfoMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "AllianceTerritoryInfoMediator";
    explicit AllianceTerritoryInfoMediator(const std::shared_ptr<AllianceTerritoryInfo>& view);

    std::shared_ptr<ZRClient::MapCellVO> mapCell;

    ZR::MVC::NotificationInterests ListNotificationInterests() override;
    void OnRegister() override;
    void OnRemove() override;
    void OnCreate(const std::any& data) override;
    // The resources and items a slot unlock's reply carries.
    static void SeedUnlockSlotCost(const ZRServer::WarRallUnlockSlotResponseVO& reply);

private:
    std::shared_ptr<AllianceTerritoryInfo> View() const;
    void GetAllianceBuildingDetails();
};
