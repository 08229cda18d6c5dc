#pragma once
#include "core/text/OutsideText.h"
#include "core/utils/ArrivalMap.h"
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ZRClient {
class MapCellVO;
class PlayerVO;
struct TroopVO;
}
namespace ZRServer {
struct APiThroneTroopInfo;
}

namespace ZRView {

// The reside dialog's record: the players in display order, each one's troops and dragon.
struct MapResideVO {
    struct MapTroopInfo {
        int32_t playerId { 0 };
        ZR::OutsideText loadname;
        int64_t totalTroops { 0 };
        std::vector<std::shared_ptr<ZRClient::TroopVO>> troops;
    };
    // The name may be empty.
    struct Dragon {
        int32_t type { -1 };
        int32_t level { 0 };
        ZR::OutsideText name;
    };

    std::vector<std::shared_ptr<ZRClient::PlayerVO>> players;
    std::map<int32_t, MapTroopInfo> troopDic;
    std::map<int32_t, Dragon> dragonDic;

    // Null when the id has no entry.
    const MapTroopInfo* GetTroopInfoByPlayerId(int32_t id) const;
    const Dragon* GetDragonByPlayerId(int32_t id) const;

    // One troop record a map entry, in the map's order; a key that is no type id gives
    // type 0 and a warning naming `who`.
    static std::vector<std::shared_ptr<ZRClient::TroopVO>> MakeTroops(const ZR::ArrivalIdCounts& counts, std::string_view who);
    static int64_t Total(const std::vector<std::shared_ptr<ZRClient::TroopVO>>& troops);

    // One player, the local player's avatar; the dragon only with one on the cell.
    static std::shared_ptr<MapResideVO> FromCell(const ZRClient::MapCellVO& cell);
    // One player a garrison index; the dragon belongs to the first. A troop list shorter
    // than the ids ends the walk there.
    static std::shared_ptr<MapResideVO> FromThrone(const ZRServer::APiThroneTroopInfo& info);
};

}
