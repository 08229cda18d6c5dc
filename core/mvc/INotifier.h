/*
 * Interface for anything that can send a notification to observers.
 */
#pragma once
#include "core/mvc/INotification.h"

namespace ZR::MVC {

class INotifier {
public:
    virtual ~INotifier() = default;
    virtual void SendNotification(const NotificationPtr& notification) = 0;
};

}
