#include "game/march/MonsterProxy.h"
#include "content/GDSManager.h"
#include "core/logging/ZRLog.h"
#include <exception>
#include <optional>
#include <string>

namespace {
// The TYPE of the monster type's row; nothing when the static data has none.
std::optional<int32_t> MonsterKind(int32_t typeId)
{
    const auto gds = GDSManager::Instance();
    if (!gds)
        return std::nullopt;
    try {
        if (const auto* row = gds->monsterGDS().Find(typeId); row && *row)
            return (*row)->TYPE;
    } catch (const std::exception& e) {
        ZRLog::PrintfError("MonsterProxy: monster " + std::to_string(typeId) + ": " + e.what());
    }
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
