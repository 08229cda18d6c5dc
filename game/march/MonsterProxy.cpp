#include "game/march/MonsterProxy.h"
#include "content/GDSManager.h"
#include "core/logging/ZRLog.h"
#include "core/utils/Translate.h"
#include "game/march/MonsterVO.h"
#include <exception>
#include <optional>
#include <string>

namespace {
// The monster type's row; none when the static data has none.
const MonsterGDS* MonsterRow(int32_t typeId)
{
    const auto gds = GDSManager::Instance();
    if (!gds)
        return nullptr;
    try {
        if (const auto* row = gds->monsterGDS().Find(typeId); row && *row)
            return &**row;
    } catch (const std::exception& e) {
        ZRLog::PrintfError("MonsterProxy: monster " + std::to_string(typeId) + ": " + e.what());
    }
    return nullptr;
}

// The TYPE of the monster type's row; nothing when the static data has none.
std::optional<int32_t> MonsterKind(int32_t typeId)
{
    if (const auto* row = MonsterRow(typeId))
        return row->TYPE;
    return std::nullopt;
}
}

bool MonsterProxy::isFogTower(int32_t typeId)
{
    return MonsterKind(typeId) == TYPE_FOG_TOWER;
}

bool MonsterProxy::isMapMerchant(int32_t typeId)
{
    return MonsterKind(typeId) == TYPE_MERCHANT;
}

bool MonsterProxy::isMapMerchantStation(int32_t typeId)
{
    return MonsterKind(typeId) == TYPE_MERCHANT_STATION;
}

std::shared_ptr<ZRClient::MonsterVO> MonsterProxy::getMonster(int64_t id, int32_t typeId)
{
    auto monster = std::make_shared<ZRClient::MonsterVO>();
    monster->id = id;
    monster->typeId = typeId;
    if (const auto* row = MonsterRow(typeId)) {
        monster->isFogTower = row->TYPE == TYPE_FOG_TOWER;
        monster->name = ZR::Translate(row->NAME);
        monster->level = row->LEVEL;
    }
    return monster;
}
