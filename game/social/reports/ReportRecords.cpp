/*
 * Looks up a troop's level and icon path by its type, giving 0 and an empty path for an unknown
 * type.
 */
#include "game/social/reports/ReportRecords.h"
#include "game/troops/TroopProxy.h"

namespace ZRClient {

int32_t ReportTroop::troopLevel() const
{
    auto troop = TroopProxy::GetTroopVOById(type);
    return troop ? troop->Level() : 0;
}

std::string ReportTroop::troopico() const
{
    auto troop = TroopProxy::GetTroopVOById(type);
    return troop ? troop->getTroopIcoPath() : std::string();
}

}
