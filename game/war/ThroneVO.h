#pragma once
#include "core/records/ZRClientVO.h"
#include "net/records/ThroneRecords.h"
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ZRClient {

// One title of the throne and who holds it (player id 0: nobody).
struct ThroneTitleVO : ZRClientVO {
    int32_t title_id { 0 };
    int32_t player_id { 0 };
    std::string player_name, alliance_tag;
    int32_t player_icon { 0 }, end_time { 0 };

    void Seed(const ZRServer::ApiThroneTitlesVO& row);
    // Held by nobody.
    void Reset();
};

// One past king.
struct ThroneKingVO : ZRClientVO {
    int32_t player_id { 0 };
    std::string player_name, alliance_tag;
    int32_t player_avatar { 0 }, time { 0 };
};

// One king's gift: how many are left, and got above 0 once taken.
struct ThroneGiftVO : ZRClientVO {
    int32_t gift_id { 0 }, left_num { 0 }, got { 0 };
};

// The throne of one kingdom: its details, guard towers by tower type, past kings, titles
// by title id and the king's gifts.
struct ThroneVO : ZRClientVO {
    int32_t kid { 0 };
    std::shared_ptr<ZRServer::ApiThroneDetailsVO> detail;
    std::map<int32_t, std::vector<ZRServer::ApiThroneTowerVO>> towers;
    std::vector<ThroneKingVO> kings;
    std::map<int32_t, std::shared_ptr<ThroneTitleVO>> titles;
    std::vector<ThroneGiftVO> gifts;
};

}
