#pragma once
#include "core/records/ZRClientVO.h"
#include "core/text/OutsideText.h"
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ZRClient {

// A player: the own player's record (PlayerProxy) and the players of lists (search
// results, block list, invitations, map residents), each filled with what its reply holds.
class PlayerVO final : public ZRClientVO {
public:
    // Titles 1..17 exist; 1 is the king.
    static constexpr int32_t KING_TITLE = 1;
    static constexpr int32_t LAST_TITLE = 17;

    int32_t id { 0 };
    ZR::OutsideText name;
    int32_t title { 0 };
    int32_t avatar { 0 };
    int32_t level { 0 };
    int64_t totalExp { 0 };
    int64_t power { 0 };
    int32_t vip { 0 };
    int32_t gold { 0 };
    int64_t food { 0 };
    int64_t wood { 0 };
    int64_t stone { 0 };
    int64_t ore { 0 };
    int32_t silver { 0 };
    int32_t status { 0 };
    int32_t monsterLevel { 0 };
    int32_t skillPointNormal { 0 };
    int32_t skillPointMonster { 0 };
    // Stored at staminaTime (server seconds).
    int32_t stamina { 0 };
    int32_t staminaTime { 0 };
    int32_t activeRuneID { 0 };
    int64_t dragonPower { 0 };

    // 0 or below: no alliance. Setting it across zero, either way, reloads the alliance
    // notice counters once start-up is done.
    int64_t allianceID() const { return m_allianceID; }
    void setAllianceID(int64_t value);

    int32_t createTime { 0 };
    int32_t levelupTime { 0 };
    int32_t alliancePos { 0 };
    int32_t loyalty { 0 };
    // 100 once the first-time tutorial is done.
    int32_t fte_step { 0 };
    int32_t attacks_won { 0 };
    int32_t attacks_lost { 0 };
    int32_t defenses_won { 0 };
    int32_t defenses_lost { 0 };
    int32_t scout_count { 0 };
    int32_t troops_killed { 0 };
    int32_t troops_lost { 0 };
    int32_t troops_healed { 0 };
    int32_t traps_detroyed { 0 };
    int32_t traps_lost { 0 };
    int32_t monsters_killed { 0 };
    int32_t vip_exp { 0 };
    int32_t vip_continu_day { 1 };
    int32_t currentViewPoint { 0 };
    int32_t last_view_update_time { 0 };
    // FIRST_ATTR values; absent until a reply lists them.
    std::optional<std::vector<int32_t>> states;
    int32_t equip_max_slot { 0 };
    // Other players in an invitation list only: invited from that list.
    bool haveInvite { false };
    // Stored at campsite_action_time (server seconds).
    int32_t campsite_action { 0 };
    int32_t campsite_atk_level { 0 };
    int32_t campsite_action_time { 0 };
    int32_t alliance_campsite_attack { 0 };

    bool IsKing() const { return title == KING_TITLE; }
    bool HasTitle() const { return title >= KING_TITLE && title <= LAST_TITLE; }

    // Back to a new record: everything zero or empty, vip_continu_day 1. The alliance id is
    // cleared without reloading anything.
    void Reset() { *this = PlayerVO(); }

private:
    int64_t m_allianceID { 0 };
};

}
