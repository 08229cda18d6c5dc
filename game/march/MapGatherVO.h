#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ZRClient {
class MapCellVO;
struct TroopVO;
}

namespace ZRView {

// A resource field the player's troops gather on, as its detail block tells it.
struct MapGatherVO {
    int32_t load { 0 };
    int32_t total { 0 };
    // An hour, before the bonus.
    int32_t speed { 0 };
    int32_t buff { 0 };
    int32_t start_time { 0 };
    int32_t end_time { 0 };
    int64_t totalTroops { 0 };
    std::string resSpriteName;
    std::vector<std::shared_ptr<ZRClient::TroopVO>> troops;
    int32_t res_amount { 0 };
    int32_t res_amount_got { 0 };
    int32_t res_amount_total { 0 };
    int32_t dragon_type { -1 };
    int32_t dragon_level { 0 };

    // None for a cell without a troop map.
    static std::optional<MapGatherVO> From(const ZRClient::MapCellVO& cell);

    int32_t leftTime() const;
    int32_t haveGethed() const;
    int32_t totalRes() const { return total; }
};

}
