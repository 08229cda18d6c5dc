#pragma once
#include "game/social/mail/MessageContentVO.h"
#include "game/social/reports/ReportRecords.h"
#include "game/social/reports/SystemReportJson.h"
#include "game/troops/TroopVO.h"
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace ZRClient {

// One line of a scout report's resource section.
struct ScoutRes {
    ScoutRes(std::string name, int64_t heldAmount, int32_t notCollected) : resName(std::move(name)), held(heldAmount), notCollect(notCollected) { }
    std::string resName;
    int64_t held { 0 };
    int32_t notCollect { 0 };
};

// A scout report: what the player's scouts saw at their target. Every text and list is
// worked out again at each call from the report as read.
class ScoutContent final : public MessageContentVO {
public:
    ScoutJson details;

    std::string title() const override;
    using MessageContentVO::title;
    std::string msgIco() const override { return "ico_mail_scout"; }
    std::string headbg() const override { return "msg_0"; }
    void headbg(std::string name) override { MessageContentVO::headbg(std::move(name)); }
    std::string SummaryTitle() const override;
    std::string summary() const override { return title(); }

    bool scoutSuccess() const { return details.succ == 1; }
    int32_t scoutFail() const { return details.succ; }
    int32_t watchTowerLevel() const { return details.info.self_watch_tower_level; }
    bool isCity() const;
    bool isThrone() const;
    bool isAllianceBuilding() const;
    std::string BuildingName() const;
    int32_t x() const { return details.x; }
    int32_t y() const { return details.y; }
    ZR::OutsideText playerName() const;
    ZR::OutsideText playerNameNoAllianceTag() const { return details.info.player_name; }
    int32_t playerAvatar() const { return details.info.player_avatar; }
    std::string level() const { return std::to_string(details.info.player_level); }
    int64_t woodheld() const { return details.info.wood; }
    int64_t foodheld() const { return details.info.food; }
    int64_t stoneheld() const { return details.info.stone; }
    int64_t oreheld() const { return details.info.ore; }
    int32_t woodNotCollect() const { return details.info.wood_nc; }
    int32_t foodNotCollect() const { return details.info.food_nc; }
    int32_t stoneNotCollect() const { return details.info.stone_nc; }
    int32_t oreNotCollect() const { return details.info.ore_nc; }
    std::string currentDefense() const;
    std::string totalDefense() const;
    std::string roughTroopCount() const;
    std::string roughTrapCount() const;
    std::string roughReinforceCount() const;
    std::string reinforcecount() const;
    std::string troopCount() const;
    std::string trapCount() const;
    // 0 wounded, 1 rallying, any other rallied.
    std::string getCountByType(int32_t type) const;
    // Only the wounded count is approximate.
    std::string getRoughCountByType(int32_t type) const;
    std::vector<TroopPtr> defenseTroops() const;
    std::vector<TroopPtr> defenseTraps() const;
    std::vector<TroopPtr> woundedTroops() const;
    std::vector<TroopPtr> rallyingTroops() const;
    std::vector<TroopPtr> ralliedTroops() const;
    // Entries without a "reinforce_player" object are skipped (logged).
    std::vector<ReinforcePlayer> GetReinforcePlayers() const;
    // Empty when there is no entry at index, or it is no object (logged).
    std::vector<TroopPtr> GetReinforceTroopsByPlayerId(int32_t index) const;
    // The target's bonuses, in the report's order.
    std::vector<ReportBonus> GetScoutBonus() const;
    std::string lastonline() const;
    // The server writes neither; the science and skill sections show them empty.
    std::string science() const { return {}; }
    std::string skill() const { return {}; }

protected:
    bool ParseContent(const std::string& text) override;
    void ParseFail() override { details = {}; }
};

}
