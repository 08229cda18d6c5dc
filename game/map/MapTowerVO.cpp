/*
 * Gathers the numbers of a fog tower for one target cell. Make takes base values from the tower's
 * monster record and the view table, passes range, hit points and life through the player's
 * property bonuses, and copies the cost without a bonus. A missing fog proxy leaves the tower list
 * empty.
 */
#include "game/map/MapTowerVO.h"
#include "content/GDSManager.h"
#include "core/logging/ZRLog.h"
#include "core/utils/TruncateToInt.h"
#include "game/march/MapFogProxy.h"
#include "game/march/MonsterVO.h"
#include "game/property/PropertyProxy.h"
#include <exception>
#include <string>

namespace ZRClient {

namespace {

// VIEW of the first view row of the tower type; 0 (logged) without one.
int32_t TowerView(int32_t id)
{
    // The first matching row wins. A missing manager ends in the same warning and 0 as a missing
    // row, and an exception while reading is logged and gives 0 too, so Make can go on.
    const auto gds = GDSManager::Instance();
    try {
        if (gds)
            for (const auto& row : gds->viewPointsGDS())
                if (row && row->OWNER_TYPE == id)
                    return row->VIEW;
    } catch (const std::exception& e) {
        ZRLog::PrintfError(std::string("MapTowerVO: view row: ") + e.what());
        return 0;
    }
    ZRLog::PrintfWarning("MapTowerVO: no GDS_view_config row of owner type " + std::to_string(id) + ": range 0");
    return 0;
}

int32_t WithBonus(PropertyConstants property, int32_t base)
{
    // Without the property proxy the base value is used as it is.
    const auto properties = PropertyProxy::Instance();
    return ZR::TruncateToInt(properties ? properties->GetProperty1(property, static_cast<float>(base)) : static_cast<float>(base));
}

}

const std::shared_ptr<MonsterVO>& MapTowerVO::vo()
{
    // The record is tied to the id of the first call; changing id afterwards does not replace it.
    if (!_vo)
        _vo = std::make_shared<MonsterVO>(0, id);
    return _vo;
}

int64_t MapTowerVO::GetResource(CostConstants type) const
{
    const int64_t* amount = cost.Find(type);
    return amount ? *amount : 0;
}

std::shared_ptr<MapTowerVO> MapTowerVO::Make(int32_t x, int32_t y)
{
    auto tower = std::make_shared<MapTowerVO>();
    tower->pos = { x, y };
    if (const auto fog = MapFogProxy::Instance())
        tower->listTower = fog->GetSelfTowerList();
    tower->maxCount = MapFogProxy::MaxTowerCount();
    const auto& monster = tower->vo();
    tower->towerRange = WithBonus(PropertyConstants::FOG_TOWER_VIEWRANGE, TowerView(tower->id));
    tower->hp = WithBonus(PropertyConstants::FOG_TOWER_HP, monster->maxHP());
    tower->lifeTime = WithBonus(PropertyConstants::FOG_TOWER_LIFE, monster->lifeTime());
    tower->cost = monster->costDic();
    return tower;
}

}
