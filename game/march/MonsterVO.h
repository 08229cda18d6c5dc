#pragma once
#include "content/csv/ListCell.h"
#include "content/tables/CostRecords.h"
#include "core/records/ZRClientVO.h"
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

struct MonsterGDS;

namespace ZRClient {

// A map object of the monster table (a monster, a fog tower, a merchant, a merchant
// station) with its type's row. Made per use; only the cost caches live with the record.
struct MonsterVO : ZRClientVO {
    MonsterVO() = default;
    MonsterVO(int64_t id, int32_t typeId);
    // id, then typeId.
    void Seed(int64_t id, int32_t typeId);

    // The map object's id.
    int64_t id { 0 };
    int32_t typeId() const { return _typeId; }
    // A new type takes its row and empties the cost caches; a type the table lacks keeps
    // the row there was (logged once per type id).
    void typeId(int32_t value);
    // Null while no type with a row was set.
    const std::shared_ptr<MonsterGDS>& monsterGDS() const { return _monsterGDS; }

    // Translated; empty without a row.
    std::string name() const;
    // The row's columns; without a row 0 or none, logged once per type id.
    int32_t level() const;
    int32_t type() const;
    int32_t maxHP() const;
    int32_t lifeTime() const;
    int32_t defense() const;
    int32_t staminaCost() const;
    int32_t materialID() const;
    // The item ids of ITEM_DROP; none when the cell is no JSON array of integers.
    IntArray itemDrop() const;
    // AVATAR; MonsterProxy::AVATAR_DEFAULT without a row.
    int32_t avatar() const;
    // Seconds until endTime, or until startTime + LIFE_TIME for an end of 0; never below 0.
    int32_t getLeftTime(int32_t startTime, int32_t endTime) const;
    // BUILD_COST as [resource, amount] pairs and as a map, read on first use and kept;
    // empty when it does not read.
    const Int64Arrays& cost() const;
    const CostMap64& costDic() const;

    // The row's kind; false without a row.
    bool isMonster() const;
    bool isFogTower() const;
    bool isMerchant() const;
    bool isMerchantStation() const;

private:
    const MonsterGDS* Row() const;
    int32_t Column(int32_t MonsterGDS::*column) const;

    int32_t _typeId { 0 };
    std::shared_ptr<MonsterGDS> _monsterGDS;
    mutable std::optional<Int64Arrays> _cost;
    mutable std::optional<CostMap64> _costDic;
};

}
