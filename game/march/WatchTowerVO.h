#pragma once
#include "core/records/ZRViewVO.h"
#include "core/text/OutsideText.h"
#include "core/utils/ArrivalMap.h"
#include "game/march/MapTabVO.h"
#include "game/march/WatchTowerRallyPlayerVO.h"
#include "game/social/reports/ReportBonus.h"
#include <cstdint>
#include <string>
#include <vector>

namespace ZRServer {
struct ApiMarchInfo;
}

namespace ZRView {

// One march the watchtower sees coming. After seeding, index 0 of the four participant
// lists is the leader and the other participants follow in the server's order.
struct WatchTowerVO : ZRViewVO {
    int32_t attacker_id { 0 };
    ZR::OutsideText attacker_name;
    int32_t attacker_avatar { 0 };
    int32_t attack_type { 0 };
    int64_t attacker_alliance_id { 0 };
    ZR::OutsideText attacker_alliance_tag;
    int32_t target_objtype { 0 };
    int32_t target_objtypeid { 0 };
    int64_t target_objid { 0 };
    int32_t start_x { 0 }, start_y { 0 };
    int32_t start_time { 0 };
    int32_t arrive_time { 0 };
    int32_t troops_power { 0 };
    int32_t player_level { 0 };
    ZR::ArrivalIdCounts troops;
    std::vector<int32_t> troops_bonus;
    ZR::ArrivalMap<std::string, float> bonus;
    int32_t wood { 0 }, food { 0 }, stone { 0 }, ore { 0 };
    std::vector<int32_t> other_player_ids;
    std::vector<ZR::OutsideText> other_player_names;
    std::vector<int32_t> other_player_avatars;
    std::vector<ZR::ArrivalIdCounts> other_troops;
    int32_t ignore { 0 };
    std::vector<WatchTowerRallyPlayerVO> rally_playerlist;
    std::vector<int32_t> other_troopsPower;

    void Seed(const ZRServer::ApiMarchInfo& record);

    // "(tag)name", or the name alone without a tag.
    ZR::OutsideText lorder_name() const;
    int32_t march_type() const { return attack_type; }
    int32_t attacter_x() const { return start_x; }
    int32_t attacter_y() const { return start_y; }
    int32_t attacker_level() const { return player_level; }
    // Negative once the march has arrived.
    int32_t arrive_lefttime() const;
    // Above 1 once the march has arrived; 1 when it left and arrives at the same time.
    double arrive_progress() const;
    // The number of troops of all participants (not the server's power).
    int64_t troopsTotalPower() const;
    // Participant i's troops in the server's order; none for an index out of range.
    std::vector<MapTabVO> getMapTabListByOtherTroops(size_t index) const;
    // Every participant's troops, a type counted once where it first appears.
    std::vector<MapTabVO> getAllRallyTroops() const;
    std::vector<ZRClient::ReportBonus> Bonus() const;
};

}
