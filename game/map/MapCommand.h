#pragma once
#include "core/mvc/SimpleCommand.h"

// "mapCommand" with a map position: shows the map there, with the radial menu closed and
// the map's music. From the city, the city leaves first and the map opens when the city's
// leave transition ends.
class MapCommand final : public ZR::MVC::SimpleCommand {
public:
    void Execute(const ZR::MVC::NotificationPtr& notification) override;
};
