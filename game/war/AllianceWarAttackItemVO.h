/*
 * Holds an attacking rally's members and slots and answers the war-item queries from them. Seed
 * has to run first: without members there is no leader, and march_id and job_id give -1.
 */
#pragma once
#include "game/war/AllianceWarItemVO.h"
#include "net/records/WarRecords.h"
#include <memory>

// A rally the alliance leads, or another alliance's building it destroys.
struct AllianceWarAttackItemVO final : AllianceWarItemVO {
    std::vector<ZRServer::RallyMemberVO> rally_members;
    int32_t a_hallofwar_capacity { 0 };
    int32_t a_slots_num { 0 };
    // Keys are matched as player ids in decimal text; isSpecial parses each one to find the
    // player.
    ZR::ArrivalMap<std::string, ZR::OutsideText> a_slots_special;

    int32_t GetTroopCount() const override;
    int32_t GetCapacity() const override;
    bool isAttack() const override { return true; }
    bool displayControl() const override;
    // Not const, because it stores the translated label and its march type.
    std::string displayControlLabel() override;
    void SortMembers() override;
    std::vector<AllianceWaryRallyItemPtr> Rally_Members() override;
    int64_t rallyJobID() override;
    std::string title() const override;
    bool isInRally() const override;
    int64_t march_id() const override;
    int64_t job_id() const override;
    bool isSpecial() const override;
    int32_t leftSlot() const override;
    void SeedUnlockSlot(const ZRServer::WarRallUnlockSlotResponseVO& reply) override;
    void Seed(const std::any& entry) override;
    // The std::any overload unwraps its content and ends here.
    void Seed(const ZRServer::RallyAttackVO& entry);

    bool isAttackMaster() const { return a_march_type == RALLY_ATTACK_MASTER; }
    // The troops of the leader's own marches.
    int64_t getMainAttackTroopCount() const;

private:
    const ZRServer::RallyMemberVO* Leader() const;
    std::string m_label;
    // The march type m_label was last translated for.
    int32_t m_labelMarchType { 0 };
};
