#pragma once
#include "game/march/SelectTroopList.h"
#include "ui/frame/ZRContentMediator.h"
#include <cstdint>
#include <memory>
#include <string_view>

namespace ZRServer {
struct TroopSettingList;
}
namespace ZRClient {
class MapCellVO;
class Worker;
}

// The troop selection's model: the city's troops, the capacity with the dragon's
// leadership, the automatic fill, the five presets (fetched on first use) and the march
// with its checks and, for a rally start, its announcement in the alliance chat.
class SelectTroopListMediator final : public ZRContentMediator, public std::enable_shared_from_this<SelectTroopListMediator> {
public:
    static constexpr std::string_view NAME = "SelectTroopListMediator";
    using MarchMode = SelectTroopList::MarchMode;
    explicit SelectTroopListMediator(const std::shared_ptr<SelectTroopList>& view);

    std::shared_ptr<ZRView::MarchVO> march;
    int32_t maxCapacity { 0 };
    int32_t dragonLeadership { 0 };
    SelectTroopList::Troops troopList;
    std::shared_ptr<ZRServer::TroopSettingList> settings;

    ZR::MVC::NotificationInterests ListNotificationInterests() override;
    void OnRegister() override;
    void OnRemove() override;
    // Data that is no march record is a caller's fault: the dialog stays empty.
    void OnCreate(const std::any& data) override;

    void UpdateMarchCapacity();
    void UpdateRecommendedCount();
    void OnSwitchModeHandler(MarchMode mode, bool fromCancel);
    void UpdateTroopSettingCount(MarchMode mode, bool fromCancel);
    void OnSaveTroopSettingHandler(MarchMode mode, const SelectTroopList::Selection& selection);
    void OnDeployDragonHandler(int32_t dragonType);
    void OnMarchHandler(const SelectTroopList::Selection& selection, int64_t dragonId, int32_t dragonType, int32_t dragonLevel);

    // "[url=...]" markup of the rally announcement for the job the march created.
    static std::string RallyAnnouncement(const ZRClient::MapCellVO& target, const ZRClient::Worker& job);

private:
    std::shared_ptr<SelectTroopList> View() const;
    void Refill();
};
