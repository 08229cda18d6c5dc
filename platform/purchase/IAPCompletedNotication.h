#pragma once
#include "content/tables/ItemTables.h"
#include "core/mvc/Notification.h"
#include <optional>
#include <string_view>
#include <utility>

// A purchase the store has completed, with the bought pack's row when it is known.
class IAPCompletedNotication final : public ZR::MVC::Notification {
public:
    static constexpr std::string_view PURCHASE_COMPLETE = "PURCHASE_COMPLETE";
    explicit IAPCompletedNotication(std::optional<IapGDS> row) : Notification(PURCHASE_COMPLETE), iapGDS(std::move(row)) { }
    const std::optional<IapGDS> iapGDS;
};
