#pragma once
#include "content/tables/ItemConstants.h"
#include "core/mvc/Notification.h"
#include <string_view>

// A feature short of a resource asks the HUD for the quick-get panel of that resource.
class ResQuickGetNotication final : public ZR::MVC::Notification {
public:
    static constexpr std::string_view RES_QUICK_GET = "res_quick_get";

    explicit ResQuickGetNotication(ItemTypeConstants type) : Notification(RES_QUICK_GET), itemType(type) { }

    // WOOD, FOOD, STONE or ORE.
    ItemTypeConstants itemType { ItemTypeConstants::NONE };
};
