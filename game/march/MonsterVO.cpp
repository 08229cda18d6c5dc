/*
 * Ties a map object's id to its type's row in the monster table and reads the row's columns.
 * Setting the type looks the row up at once, and later reads use the shared row held here. The
 * build cost is parsed on first request into two caches, which the type setter clears when it
 * takes a new row. Missing rows and unreadable cells turn into defaults instead of exceptions.
 */
#include "game/march/MonsterVO.h"
#include "core/logging/LoggedOnce.h"
#include "content/GDSManager.h"
#include "content/tables/TroopTables.h"
#include "core/logging/ZRLog.h"
#include "core/time/Settings.h"
#include "game/march/MonsterConstants.h"
#include "game/march/MonsterProxy.h"
#include <algorithm>
#include <climits>
#include <exception>
#include <string>

namespace ZRClient {

namespace {

// The map reads every shown monster each second: a type id is reported once.
std::shared_ptr<MonsterGDS> FindRow(int32_t typeId)
{
    // Without a table manager the result is null and nothing is logged here; the callers report
    // the missing row.
    const auto gds = GDSManager::Instance();
    if (!gds)
        return nullptr;
    try {
        if (const auto* row = gds->monsterGDS().Find(typeId))
            return *row;
    } catch (const std::exception& e) {
        static LoggedOnce<int32_t> reported;
        if (reported.First(typeId))
            ZRLog::PrintfError("Monster: the monster table for type " + std::to_string(typeId) + ": " + e.what());
    }
    return nullptr;
}

// BUILD_COST into either form; none when it does not read.
template <typename Cost>
void ParseCost(const MonsterGDS* row, int32_t typeId, Cost& cost)
{
    if (!row)
        return;
    try {
        row->ParseCost(cost);
    } catch (const std::exception& e) {
        ZRLog::PrintfError("Monster type " + std::to_string(typeId) + ": " + e.what());
        // Drops whatever a parse that failed halfway had already written, so callers see a full
        // cost or none.
        cost = {};
    }
}

}

MonsterVO::MonsterVO(int64_t id, int32_t typeId) { Seed(id, typeId); }

void MonsterVO::Seed(int64_t objectId, int32_t type)
{
    id = objectId;
    typeId(type);
}

void MonsterVO::typeId(int32_t value)
{
    // A fresh record already has type 0, so seeding it with 0 returns here without a lookup. As
    // _typeId is stored before the search, repeating a type that was not found does not search
    // again either.
    if (value == _typeId)
        return;
    _typeId = value;
    if (auto row = FindRow(value)) {
        _monsterGDS = std::move(row);
        // Both caches were parsed from the previous row. Resetting them also ends the life of any
        // reference that cost() or costDic() handed out before.
        _cost.reset();
        _costDic.reset();
        return;
    }
    static LoggedOnce<int32_t> reported;
    if (reported.First(value))
        ZRLog::PrintfError("Monster: " + std::to_string(id) + ",typeid:" + std::to_string(value) + " not found in GDS!");
}

const MonsterGDS* MonsterVO::Row() const
{
    if (_monsterGDS)
        return _monsterGDS.get();
    // Shared by all records, but separate from the set in the type setter, so one missing type can
    // be logged once by each.
    static LoggedOnce<int32_t> reported;
    if (reported.First(_typeId))
        ZRLog::PrintfError("Monster id: " + std::to_string(id) + ", type: " + std::to_string(_typeId) + " GDS not found!");
    return nullptr;
}

// Taking the column as a member pointer lets the plain accessors share one null check and one
// default of 0.
int32_t MonsterVO::Column(int32_t MonsterGDS::*column) const
{
    const auto* row = Row();
    return row ? row->*column : 0;
}

int32_t MonsterVO::level() const { return Column(&MonsterGDS::LEVEL); }
int32_t MonsterVO::type() const { return Column(&MonsterGDS::TYPE); }
int32_t MonsterVO::maxHP() const { return Column(&MonsterGDS::HP_MAX); }
int32_t MonsterVO::lifeTime() const { return Column(&MonsterGDS::LIFE_TIME); }
int32_t MonsterVO::defense() const { return Column(&MonsterGDS::DEFENSE); }
int32_t MonsterVO::staminaCost() const { return Column(&MonsterGDS::STAMINA_COST); }
int32_t MonsterVO::materialID() const { return Column(&MonsterGDS::MATERIAL_ID); }

// Reads the held row directly instead of through Row(), so a missing row gives an empty name
// without a log entry. The kind checks at the end do the same.
std::string MonsterVO::name() const { return MonsterProxy::getMonsterName(_monsterGDS.get()); }

IntArray MonsterVO::itemDrop() const
{
    const auto* row = Row();
    // An empty cell simply means no drops and is not logged, unlike a malformed one.
    if (!row || row->ITEM_DROP.empty())
        return {};
    try {
        return csv::ReadJsonIntArray(row->ITEM_DROP, "ITEM_DROP");
    } catch (const std::exception& e) {
        ZRLog::PrintfError("Monster type " + std::to_string(_typeId) + ": " + e.what());
        return {};
    }
}

int32_t MonsterVO::avatar() const
{
    const auto* row = Row();
    return row ? row->AVATAR : MonsterProxy::AVATAR_DEFAULT;
}

int32_t MonsterVO::getLeftTime(int32_t startTime, int32_t endTime) const
{
    // With start 1000, end 0 and a life time of 600 the end is 1600, so at server time 1200 there
    // are 400 seconds left. A nonzero endTime overrides the life time.
    const int64_t end = endTime != 0 ? int64_t { endTime } : int64_t { startTime } + lifeTime();
    return static_cast<int32_t>(std::clamp<int64_t>(end - Settings::ServerTime(), 0, INT32_MAX));
}

const Int64Arrays& MonsterVO::cost() const
{
    // The cache is filled with an empty value before parsing, so a cell that fails is parsed and
    // logged once, not on every call. costDic() has its own cache and parses separately.
    if (!_cost)
        ParseCost(Row(), _typeId, _cost.emplace());
    return *_cost;
}

const CostMap64& MonsterVO::costDic() const
{
    if (!_costDic)
        ParseCost(Row(), _typeId, _costDic.emplace());
    return *_costDic;
}

bool MonsterVO::isMonster() const { return _monsterGDS && _monsterGDS->TYPE == MonsterConstants::COMMON_MONSTER; }
bool MonsterVO::isFogTower() const { return _monsterGDS && _monsterGDS->TYPE == MonsterConstants::TOWER_MONSTER; }
bool MonsterVO::isMerchant() const { return _monsterGDS && _monsterGDS->TYPE == MonsterConstants::MERCHANT; }
bool MonsterVO::isMerchantStation() const { return _monsterGDS && _monsterGDS->TYPE == MonsterConstants::MERCHANT_STATION; }

}
