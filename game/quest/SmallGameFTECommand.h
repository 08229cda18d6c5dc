#pragma once
#include "core/mvc/SimpleCommand.h"
#include <string_view>

// The mini-game tutorial: starts its one-step script and moves the city camera to the
// mini-game's building, whose arrival makes the step ready.
class SmallGameFTECommand final : public ZR::MVC::SimpleCommand {
public:
    struct NotificationNames final {
        static constexpr std::string_view GOTO_SMALLGAME_POSITION_FTE = "goto_smallgame_position_fte";
        static constexpr std::string_view GOTO_SMALLGAME_POSITION_FTE_OK = "goto_smallgame_position_fte_ok";
    };
    static constexpr float MOVE_TIME = 0.5f;

    void Execute(const ZR::MVC::NotificationPtr& notification) override;

private:
    void GotoSmallgamePositionFTE();
};
