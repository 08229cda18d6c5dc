#pragma once
#include "core/mvc/SimpleCommand.h"

// "cityCommand": shows the city. From the map, the map leaves first and the city opens
// when the map's leave transition ends. Holds so far the switch itself: the view
// notifications, the scene state and the music.
class CityCommand final : public ZR::MVC::SimpleCommand {
public:
    void Execute(const ZR::MVC::NotificationPtr& notification) override;
};
