/*
 * Finds the static VIP row for a level by scanning the table each time the level is set.
 */
#include "game/purchase/VIPVO.h"
#include "content/GDSManager.h"
#include "content/tables/ResearchTables.h"
#include "core/logging/ZRLog.h"
#include <exception>
#include <string>

namespace ZRClient {

void VIPVO::setLevel(int32_t level)
{
    _level = level;
    // Cleared before the lookup, so an unknown level or a failed read never keeps the previous
    // level's row.
    _vipgds = nullptr;
    auto gds = GDSManager::Instance();
    if (!gds)
        return;
    try {
        for (const auto& row : gds->vipServiceGDS())
            if (row && row->VIP_LV == level) {
                _vipgds = row;
                return;
            }
    } catch (const std::exception& e) {
        ZRLog::PrintfError(std::string("VIPVO: the VIP table: ") + e.what());
    }
}

}
