#pragma once
#include "core/mvc/SimpleCommand.h"
#include <cstdint>
#include <string_view>

// "cityCommand": shows the city with its music. From the map, the map leaves first and
// the city opens when the map's leave transition ends; from castle level 6 on about one
// return in two then offers the packs. At start-up the first-time tutorial starts too.
class CityCommand final : public ZR::MVC::SimpleCommand {
public:
    // The offer comes only above this castle level.
    static constexpr int32_t OFFER_CASTLE_LEVEL = 5;

    void Execute(const ZR::MVC::NotificationPtr& notification) override;
};
