/*
 * Carries one march job's id along with the event's name, so an observer knows which stationed
 * group is meant.
 */
#pragma once
#include "core/mvc/Notification.h"
#include <cstdint>
#include <string_view>

// An embassy event about one march job.
class EmbassyNotification final : public ZR::MVC::Notification {
public:
    static constexpr std::string_view RECALL_PLAYER_REINFORCE = "RECALL_PLAYER_REINFORCE";
    EmbassyNotification(std::string_view name, int64_t jobId) : Notification(name), job_id(jobId) { }
    int64_t job_id { 0 };
};
