#pragma once
#include "core/mvc/Notification.h"
#include "game/alliance/EmbassyReinforceVO.h"
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

// The allied groups in the player's city: their new list, or one recalled by its job.
class EmbassyNotification final : public ZR::MVC::Notification {
public:
    static constexpr std::string_view REQUEST_REINFORCE_LIST = "REQUEST_REINFORCE_LIST";
    static constexpr std::string_view UPDATE_REINFORCE_LIST = "UPDATE_REINFORCE_LIST";
    static constexpr std::string_view RECALL_PLAYER_REINFORCE = "RECALL_PLAYER_REINFORCE";

    explicit EmbassyNotification(std::string_view name) : Notification(name) { }
    EmbassyNotification(std::string_view name, std::vector<ZRClient::EmbassyReinforcePtr> list) : Notification(name), reinforceList(std::move(list)) { }
    EmbassyNotification(std::string_view name, int64_t jobId) : Notification(name), JobID(jobId) { }

    std::vector<ZRClient::EmbassyReinforcePtr> reinforceList;
    int64_t JobID { 0 };
};
