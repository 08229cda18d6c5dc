#pragma once
#include "core/mvc/SimpleCommand.h"
#include <string_view>

// The dragon introduction tutorial, run once a game: "goto_dragon_position_fte" starts
// it and listens for its end; "StopTutorial" then removes both commands and starts
// incubating the first egg not opened.
class DragonFTECommand final : public ZR::MVC::SimpleCommand {
public:
    struct NotificationNames {
        static constexpr std::string_view GOTO_DRAGON_POSITION_FTE = "goto_dragon_position_fte";
    };

    void Execute(const ZR::MVC::NotificationPtr& notification) override;
};
