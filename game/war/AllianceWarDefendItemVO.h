/*
 * Holds the reinforcement groups and capacity of a defended target and answers the war-item
 * queries from them once Seed has run.
 */
#pragma once
#include "game/war/AllianceWarItemVO.h"
#include "net/records/WarRecords.h"
#include <memory>
#include <vector>

// A rally or an attack on the alliance's members, places or buildings.
struct AllianceWarDefendItemVO final : AllianceWarItemVO {
    std::vector<ZRServer::RallyReinforceVO> reinforce;
    int32_t d_embassy_capacity { 0 };

    int32_t GetTroopCount() const override;
    // Passes on the seeded figure as it is, whereas the attack entry adds its leader's troops.
    int32_t GetCapacity() const override { return d_embassy_capacity; }
    bool isAttack() const override { return false; }
    bool displayControl() const override;
    std::string displayControlLabel() override;
    std::vector<AllianceWaryRallyItemPtr> Rally_Members() override;
    std::string title() const override;
    void Seed(const std::any& entry) override;
    void Seed(const ZRServer::RallyDefendVO& entry);

    // Looks at the defender alone; isInReiforceMembers covers players among the reinforcements.
    bool isDefendPlayer() const { return PlayerId() == d_player_id; }
    bool isInReiforceMembers() const;
};
