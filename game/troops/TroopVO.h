#pragma once
#include "content/csv/ListCell.h"
#include "content/tables/CostRecords.h"
#include "content/tables/TroopTypeConstants.h"
#include "core/records/ZRClientVO.h"
#include "core/utils/LazyBox.h"
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

struct UnitsGDS;

namespace ZRClient {

struct CityVO;

// One troop or trap type with a count whose meaning is its maker's: in the city, on one
// march, wounded. Every statistic is read from the type's unit row, found on first use.
// A type the table lacks reads 0 everywhere (logged once per type id).
struct TroopVO : ZRClientVO {
    using Advantage = OrderedMap<TroopAdvantageType, IntArray>;

    TroopVO() = default;
    TroopVO(const TroopVO&) = default;
    TroopVO& operator=(const TroopVO&) = default;
    virtual ~TroopVO() = default;

    // Never filled by the client.
    int32_t player_id { 0 };
    int32_t type_id { 0 };
    // The player's city for the city's, the marches' and the hospital's records; null on
    // bare records.
    CityVO* city { nullptr };
    // Kept once found.
    mutable std::shared_ptr<UnitsGDS> _unitGDS;
    // WOUNDED_STATUS: a record standing for wounded troops.
    static constexpr int32_t WOUNDED_STATUS = -999;
    int32_t status { 0 };
    int32_t count { 0 };
    // In the city plus away on marches; written by TroopProxy.FindTroopListByType.
    int32_t totalCount { 0 };
    // Written by the march troop selection.
    int32_t recommendMarchCount { 0 };
    int32_t settingCount { 0 };
    // Written by the training and trap screens each time a row shows.
    bool CanTrain { false };
    std::string TrainTip;
    // Built from the row on first use and never refreshed; apart, since most records are
    // seeded and never read for them.
    struct RowParts {
        std::optional<CostMap32> cost;
        std::optional<RequireVO> require;
        std::optional<RewardMap> reward;
        std::optional<Advantage> advantage;
    };
    ZR::LazyBox<RowParts> _parts;

    virtual int32_t Level() const;
    virtual int32_t Type() const;

    // The first row of the unit table with ID type_id; null while none matches.
    std::shared_ptr<UnitsGDS> unitGDS() const;
    TroopTypeConstants TroopType() const;
    float Attack() const;
    float Defsense() const;
    int32_t HP() const;
    float Speed() const;
    float Load() const;
    float Upkeep() const;
    int32_t Range() const;
    int32_t Power() const;
    int32_t instantTrain() const;
    // Time and resources of training and healing (those of the row at 0 or more), and
    // always the stone counts COST_ITEM and COST_ITEM_HEAL.
    const CostMap32& cost() const;
    const RequireVO& require() const;
    const RewardMap& reward() const;
    const Advantage& advantage() const;

    std::string name() const;
    std::string desc() const;
    std::string getTroopIcoPath() const;
    std::string getTroopAvatarPath() const;

    // How many one training job may hold: the configured volume and the military tents,
    // with the family's (traps: the general) training volume bonus.
    int32_t MaxTrainNum() const;
    // Seconds for trainNum troops with the family's training speed bonus.
    int32_t GetTrainTime(int32_t trainNum) const;
    float getTroopLoad() const;
    // 1 for the weakest tier of the family up to 10 for the strongest; 1 when the family
    // has no span, 0 without a row.
    int32_t getAttackStars() const;
    int32_t getDefenseStars() const;
    int32_t getHPStars() const;
};

using TroopPtr = std::shared_ptr<TroopVO>;

}
