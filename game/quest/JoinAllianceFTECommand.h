#pragma once
#include "core/mvc/SimpleCommand.h"
#include <array>
#include <string_view>

// The join-alliance tutorial: starts its script and leads the camera to the alliance
// leader's cell and to the recommended teleport cell. A new object runs for every
// notification.
class JoinAllianceFTECommand final : public ZR::MVC::SimpleCommand {
public:
    struct NotificationNames final {
        static constexpr std::string_view START_JOINALLIANCE_FTE = "start_join_alliance_fte";
        static constexpr std::string_view WAIT_OPEN_ALERT = "wait_open_alert";
        static constexpr std::string_view GOTO_ALLIANCE_LEADER_CELL = "goto_alliance_leader_cell";
        static constexpr std::string_view GOTO_ALLIANCE_LEADER_CELL_OK = "goto_alliance_leader_cell_ok";
        static constexpr std::string_view FIND_TELEPORT_CELL = "find_teleport_cell";
        static constexpr std::string_view COMPLETE_TELEPORT_FTE = "complete_teleport_fte";
    };
    static constexpr float ANSWER_DELAY = 0.5f;
    static constexpr float CAMERA_TWEEN_TIME = 1.0f;

    const std::array<std::string_view, 3> m_NotificationInterests { NotificationNames::WAIT_OPEN_ALERT,
        NotificationNames::GOTO_ALLIANCE_LEADER_CELL, NotificationNames::FIND_TELEPORT_CELL };

    void Execute(const ZR::MVC::NotificationPtr& notification) override;

private:
    void StartJoinAllianceFTE();
    void GotoAllianceLeaderCell();
    void ReadyGOTORecommendCell();
    void FindTeleportCell();
};
