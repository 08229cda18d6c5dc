/*
 * Wraps a quest in a notification named TASK_GOTO; holding the shared pointer keeps the quest
 * alive until the notification is gone.
 */
#pragma once
#include "core/mvc/Notification.h"
#include "game/quest/TaskVO.h"
#include <memory>
#include <string_view>

// A quest to lead the player to.
class TaskGotoNotification final : public ZR::MVC::Notification {
public:
    static constexpr std::string_view TASK_GOTO = "TASK_GOTO";

    explicit TaskGotoNotification(std::shared_ptr<ZRClient::TaskVO> task) : Notification(TASK_GOTO), task(std::move(task)) { }

    std::shared_ptr<ZRClient::TaskVO> task;
};
