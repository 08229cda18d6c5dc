#pragma once
#include "core/records/ZRClientVO.h"
#include "core/text/OutsideText.h"
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ZRServer {
struct WarRallUnlockSlotResponseVO;
}
struct AllianceWaryRallyItemVO;
using AllianceWaryRallyItemPtr = std::shared_ptr<AllianceWaryRallyItemVO>;

// One entry of the alliance war list as the views use it: the entry's fields, and what a
// rally or a defence answers of them (counts, slots, the control button, texts).
struct AllianceWarItemVO : ZRClientVO {
    // Map object types of the target.
    static constexpr int32_t CITY = 2;
    static constexpr int32_t THRONE = 11;
    static constexpr int32_t THRONE_TOWER = 12;
    static constexpr int32_t ALLIANCE_BUILDING = 13;
    static constexpr int32_t ALLIANCE_CAMPSITE = 15;
    // March sub-types of the rally.
    static constexpr int32_t BACK = 2;
    static constexpr int32_t REINFORCE = 3;
    static constexpr int32_t RALLY_STARTUP = 8;
    static constexpr int32_t RALLY_JOIN = 9;
    static constexpr int32_t RALLY_ATTACK_MASTER = 10;
    static constexpr int32_t REINFORCE_RESIDE = 11;

    virtual ~AllianceWarItemVO() = default;

    int32_t d_objtype { 0 };
    int32_t d_obj_typeid { 0 };
    int64_t d_obj_id { 0 };
    int32_t a_x { 0 };
    int32_t a_y { 0 };
    int32_t d_x { 0 };
    int32_t d_y { 0 };
    int32_t a_member_count { 0 };
    int32_t d_member_count { 0 };
    int32_t a_player_id { 0 };
    ZR::OutsideText a_player_name;
    int32_t a_player_icon { 0 };
    int32_t d_player_id { 0 };
    ZR::OutsideText d_player_name;
    int64_t a_alliance_id { 0 };
    ZR::OutsideText a_alliance_tag;
    int64_t d_alliance_id { 0 };
    ZR::OutsideText d_alliance_tag;
    ZR::OutsideText d_alliance_name;
    int64_t a_city_id { 0 };
    int64_t d_city_id { 0 };
    int32_t d_city_level { 0 };
    int32_t a_march_type { 0 };
    int32_t a_rally_start { 0 };
    int32_t a_rally_end { 0 };
    int32_t troops_num { -1 };
    int32_t troops_capacity { -1 };
    int64_t d_building_owner_alliance_id { 0 };

    // The stored values the base answers with.
    bool _isAttack { false };
    bool _displayControl { false };
    std::string _displayControlLabel;
    int64_t _rallyJobID { 0 };
    std::string _title;
    int64_t _march_id { 0 };
    int64_t _job_id { 0 };
    bool _isSpecial { false };
    int32_t _leftSlot { 0 };

    virtual int32_t GetTroopCount() const { return 0; }
    virtual int32_t GetCapacity() const { return 0; }
    virtual bool isAttack() const { return _isAttack; }
    virtual bool displayControl() const { return _displayControl; }
    virtual std::string displayControlLabel() { return _displayControlLabel; }
    virtual void SortMembers() { }
    virtual std::vector<AllianceWaryRallyItemPtr> Rally_Members() { return {}; }
    virtual int64_t rallyJobID() { return _rallyJobID; }
    virtual std::string title() const { return _title; }
    virtual bool isInRally() const { return false; }
    virtual int64_t march_id() const { return _march_id; }
    virtual int64_t job_id() const { return _job_id; }
    virtual bool isSpecial() const { return _isSpecial; }
    virtual int32_t leftSlot() const { return _leftSlot; }
    virtual void SeedUnlockSlot(const ZRServer::WarRallUnlockSlotResponseVO&) { }
    // Takes the stored entry of the record's own kind; anything else changes nothing.
    virtual void Seed(const std::any&) { }

    bool IsDestoryAllianceBuilding() const { return d_objtype == ALLIANCE_BUILDING; }
    // An alliance building being destroyed: no rally detail.
    bool NoDetails() const { return a_march_type == REINFORCE_RESIDE && d_objtype == ALLIANCE_BUILDING; }
    std::string midIcoName() const { return NoDetails() ? "rally_building_destroy" : "vs"; }
    // 1 on the way to the target, 2 returning, else 0 (gathering).
    int32_t rallyStatus() const { return a_march_type == RALLY_ATTACK_MASTER ? 1 : a_march_type == BACK ? 2 : 0; }

protected:
    // The fields attack and defence entries share.
    template <typename Entry>
    void SeedCommon(const Entry& e)
    {
        d_objtype = e.d_objtype;
        d_obj_typeid = e.d_obj_typeid;
        d_obj_id = e.d_obj_id;
        a_x = e.a_x;
        a_y = e.a_y;
        d_x = e.d_x;
        d_y = e.d_y;
        a_member_count = e.a_member_count;
        d_member_count = e.d_member_count;
        a_player_id = e.a_player_id;
        a_player_name = e.a_player_name;
        a_player_icon = e.a_player_icon;
        d_player_id = e.d_player_id;
        d_player_name = e.d_player_name;
        a_alliance_id = e.a_alliance_id;
        a_alliance_tag = e.a_alliance_tag;
        d_alliance_id = e.d_alliance_id;
        d_alliance_tag = e.d_alliance_tag;
        d_alliance_name = e.d_alliance_name;
        a_city_id = e.a_city_id;
        d_city_id = e.d_city_id;
        d_city_level = e.d_city_level;
        a_march_type = e.a_march_type;
        a_rally_start = e.a_rally_start;
        a_rally_end = e.a_rally_end;
        troops_num = e.troops_num;
        troops_capacity = e.troops_capacity;
    }
    // The player's id; 0 without a player.
    static int32_t PlayerId();
    // The counts of a member's troops, capped at the int range.
    template <typename Member>
    static int64_t TroopsOf(const Member& m)
    {
        int64_t sum = 0;
        for (const auto& [type, count] : m.troops)
            sum += count;
        return sum;
    }
    static int32_t Capped(int64_t value);
};
using AllianceWarItemPtr = std::shared_ptr<AllianceWarItemVO>;
