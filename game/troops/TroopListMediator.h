#pragma once
#include "core/mvc/Notification.h"
#include "game/troops/TroopVO.h"
#include "ui/frame/ZRContentMediator.h"
#include <any>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

class TroopList;

// Fills the training screen with the family of the building it was opened from and sends
// its training requests.
class TroopListMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "TroopListMediator";
    static constexpr std::string_view TOAST_ICON = "common_tanhao";

    explicit TroopListMediator(const std::shared_ptr<TroopList>& view);

    int32_t troopType { 1 };
    int32_t typeid_ { 0 };
    int32_t optype { 0 };

    ZR::MVC::NotificationInterests ListNotificationInterests() override;
    void OnRegister() override;
    void OnRemove() override;
    // A map of "type_id" (the building type) and "optype" (0 normal, 1 advanced).
    void OnCreate(const std::any& data) override;

    void UpdateTroopList(bool isInit);
    void OnInfoHandler(const std::vector<ZRClient::TroopPtr>& troops, int32_t index);
    void OnTrainHandler(const ZRClient::TroopPtr& troop, int32_t count);
    void OnTrainNowHandler(const ZRClient::TroopPtr& troop, int32_t count);

private:
    std::shared_ptr<TroopList> View() const;
    // Sends 13021 on the family's training job; false (logged) when the city has none.
    static bool SendTrain(const ZRClient::TroopPtr& troop, int32_t count, std::shared_ptr<OrderedMap<std::string, int64_t>> resources,
        const std::shared_ptr<engine::SceneObject>& busyOn);
    int m_infoId { 0 };
    int m_trainId { 0 };
    int m_trainNowId { 0 };
};
