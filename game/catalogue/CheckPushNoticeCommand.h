#pragma once
#include "core/mvc/SimpleCommand.h"

// Reacts to one server notice ("PushNoticeNotication"): kinds 10 and 30 by their numeric
// id (a list or counter to refresh), 21 a toast, 22 a broadcast banner once the first-time
// tutorial is done, 23 an alert; anything else does nothing.
class CheckPushNoticeCommand final : public ZR::MVC::SimpleCommand {
public:
    void Execute(const ZR::MVC::NotificationPtr& notification) override;
};
