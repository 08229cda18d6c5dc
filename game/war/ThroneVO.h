#pragma once
#include "core/records/ZRClientVO.h"
#include "core/reward/RewardParseData.h"
#include "core/text/OutsideText.h"
#include "game/war/KingVO.h"
#include "net/records/ThroneRecords.h"
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct BuffGDS;
struct ChestGDS;
struct TitleGDS;

namespace ZRClient {

// The throne titles: 1 the king, 2 to 9 the reward titles, 10 to 17 the punishment titles.
enum class ThroneTitleType : int32_t {
    GW = 1, QW = 2, DG = 3, GJ = 4, HJ = 5, BJ = 6, ZJ = 7, NJ = 8, QS = 9,
    NW = 10, YJT = 11, YMR = 12, QD = 13, XC = 14, TJF = 15, BJZ = 16, LG = 17,
};

// One title of the throne and who holds it (playerId 0: nobody).
struct ThroneTitleVO : ZRClientVO {
    int32_t titleType { 0 };
    int32_t playerId { 0 };
    ZR::OutsideText playerName, allianceTag;
    int32_t avatar { 0 }, endTime { 0 };

    void Seed(const ZRServer::ApiThroneTitlesVO& row);
    // Held by nobody; the type stays.
    void Reset();
    // Seconds until the holder loses the title.
    int64_t LeftTime() const;
    // The translated name of the title's GDS_title row; empty without one.
    std::string titleName() const;
    // BUFF of the title's row, 0 without one.
    int32_t BuffId() const;
    // The buff row's effects above 0 as (id, value), in column order; built once.
    const std::vector<std::pair<int32_t, int32_t>>& buff() const;
    // LIFETIME of the buff row, 0 without one.
    int32_t Duration() const;
    std::string ico() const;
    bool is_gain() const;

private:
    mutable std::optional<std::vector<std::pair<int32_t, int32_t>>> m_buff;
};

// One guard tower. Its buff and view come from its GDS_field_building row (0 without one).
struct ThroneTower {
    static constexpr const char* ICO_PATH = "Textures/Map/thronetower";

    int32_t id { 0 }, localX { 0 }, localY { 0 }, state { 0 };
    int64_t alliance_id { 0 };
    ZR::OutsideText alliance_name, alliance_tag;
    std::string alliance_icon;
    int32_t obj_type_id { 0 };

    static ThroneTower From(const ZRServer::ApiThroneTowerVO& tower);
    int32_t buff_id() const;
    int32_t buff_value() const;
    int32_t view_radius() const;
    // The troop property the tower raises: its kind.
    int32_t Type() const;
    std::string icoPath() const { return ICO_PATH; }
    std::string Status() const;
};

// The towers of one kind: the troop property they raise.
struct ThroneTowerType {
    int32_t type { 0 };
    std::vector<ThroneTower> towers;

    std::string title() const;
    // Empty for an unknown kind; the value 0 without a tower.
    std::string desc() const;
};

// One kind of the king's gift chests.
struct ThroneGiftVO : ZRClientVO {
    int32_t id { 0 }, left { 0 }, got { 0 };

    // The GDS_chest row of the chest, looked up once; null without one.
    std::shared_ptr<ChestGDS> gds() const;
    // The chest's contents as reward records, built once.
    const std::vector<RewardParseData>& items() const;
    // CHEST_NUM of its GDS_king_chest row, 0 without one.
    int32_t total() const;
    std::string Title() const;

private:
    mutable std::optional<std::shared_ptr<ChestGDS>> m_gds;
    mutable std::optional<std::vector<RewardParseData>> m_items;
};

// The throne of one kingdom: its contest state, times and king, the guard towers by kind,
// past kings, the sixteen titles below the king's and the king's gifts. A map cell of a
// throne or tower keeps one of its own with only the state, times and king.
struct ThroneVO : ZRClientVO {
    static constexpr int32_t FIRST_TITLE = 2, LAST_TITLE = 17;

    ThroneVO();

    int32_t kid { 0 };
    // -1 the contest is not launched in this kingdom, 1 battle, any other value peace.
    int32_t state { 0 };
    // 1 before the kingdom's first contest: the peace is a preparation.
    int32_t isFirstOne { 0 };
    // When the next battle starts and when the current holding ends (server seconds).
    int32_t time { 0 };
    int32_t occupyEndTime { 0 };
    std::shared_ptr<KingVO> king;
    // The details last seeded through the proxy.
    std::shared_ptr<ZRServer::ApiThroneDetailsVO> detail;
    std::vector<KingVO> historyKings;
    // Exactly TROOP_ATTACK, TROOP_DEFENSE, TROOP_HP in that order.
    std::vector<ThroneTowerType> towerTypes;
    // Titles 2 to 17 in order; the records stay the same objects.
    std::vector<std::shared_ptr<ThroneTitleVO>> titles;
    std::vector<ThroneGiftVO> gifts;

    // The details' state and times; a king when they name an alliance (id above 0).
    void SeedDetails(const ZRServer::ApiThroneDetailsVO& details);
    void SeedDetails(const ThroneVO& other);

    // The record of a title 2 to 17, null for any other.
    std::shared_ptr<ThroneTitleVO> Title(int32_t titleType) const;

    bool IsPeace() const { return state != 1; }
    bool IsNotLaunched() const { return state == -1; }
    bool IsPrepare() const { return isFirstOne == 1 && state != 1; }
    // Seconds from now; negative once passed.
    int64_t nextBattleTime() const;
    int64_t occupyTime() const;
};

}
