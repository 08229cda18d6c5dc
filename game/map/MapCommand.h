#pragma once
#include "core/mvc/SimpleCommand.h"

// "mapCommand" with a map position: shows the map there. From the city, the city leaves
// first and the map opens when the city's leave transition ends. Holds so far the switch
// itself: the view notifications, the scene state and the music.
class MapCommand final : public ZR::MVC::SimpleCommand {
public:
    void Execute(const ZR::MVC::NotificationPtr& notification) override;
};
