/*
 * Carries only a name and no payload, so a receiver has to read the changed data elsewhere.
 */
#pragma once
#include "core/mvc/Notification.h"
#include <string_view>

// The equipment bag changed.
class StorageBoxNotification final : public ZR::MVC::Notification {
public:
    static constexpr std::string_view UPDATE_EQUIPMENT_SLOT = "update_equipment_slot";
    explicit StorageBoxNotification(std::string_view name) : Notification(name) { }
};
