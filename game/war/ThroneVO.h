#pragma once
#include "core/records/ZRClientVO.h"
#include "game/war/KingVO.h"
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
    // The translated name of the title's GDS_title row; empty without one.
    std::string titleName() const;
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

// One guard tower as the fog sees it: its local cell, holder and view radius (BUILDING_VIEW
// of its field-building row, 0 without one).
struct ThroneTower {
    int32_t localX { 0 }, localY { 0 };
    std::string alliance_tag;
    int32_t view_radius { 0 };
};
// The towers of one tower type, in the order seeded.
struct ThroneTowerType {
    int32_t obj_typeid { 0 };
    std::vector<ThroneTower> towers;
};

// The throne of one kingdom: its contest state, times and king, its details, guard towers
// by tower type, past kings, titles by title id and the king's gifts. A map cell of a
// throne or tower keeps one of its own with only the state, times and king.
struct ThroneVO : ZRClientVO {
    int32_t kid { 0 };
    // -1 the contest is not launched in this kingdom, 1 battle, any other value peace.
    int32_t state { 0 };
    // 1 before the kingdom's first contest: the peace is a preparation.
    int32_t isFirstOne { 0 };
    // When the next battle starts and when the current holding ends (server seconds).
    int32_t time { 0 };
    int32_t occupyEndTime { 0 };
    std::shared_ptr<KingVO> king;
    std::shared_ptr<ZRServer::ApiThroneDetailsVO> detail;
    std::map<int32_t, std::vector<ZRServer::ApiThroneTowerVO>> towers;
    std::vector<ThroneKingVO> kings;
    std::map<int32_t, std::shared_ptr<ThroneTitleVO>> titles;
    std::vector<ThroneGiftVO> gifts;

    // The details' state and times; a king when they name an alliance (id above 0).
    void SeedDetails(const ZRServer::ApiThroneDetailsVO& details);

    // The guard towers by type, in type order.
    std::vector<ThroneTowerType> towerTypes() const;

    bool IsPeace() const { return state != 1; }
    bool IsNotLaunched() const { return state == -1; }
    bool IsPrepare() const { return isFirstOne == 1 && state != 1; }
    // Seconds from now; negative once passed.
    int64_t nextBattleTime() const;
    int64_t occupyTime() const;
};

}
