#include "game/equip/RuneProxy.h"
#include "content/GDSManager.h"
#include "content/csv/ListCell.h"
#include "core/logging/ZRLog.h"
#include <cmath>
#include <exception>
#include <string>

const std::vector<ZRClient::RuneSetPtr>& RuneProxy::runeSetList()
{
    if (m_built)
        return m_runeSets;
    auto gds = GDSManager::Instance();
    if (!gds)
        return m_runeSets;
    try {
        std::vector<ZRClient::RuneSetPtr> sets;
        for (const auto& row : gds->runeGDS()) {
            if (!row)
                continue;
            auto set = std::make_shared<ZRClient::RuneSet>();
            set->id = row->RUNE_ID;
            set->level = row->LEVEL;
            // One unreadable cell costs its own set's bonuses, not the list.
            try {
                for (const auto& pair : csv::ReadFloatArrays(row->BUFF, "BUFF", 2))
                    if (std::isfinite(pair[0]) && std::fabs(pair[0]) < 2.0e9f)
                        set->buffDic[static_cast<int32_t>(std::lround(pair[0]))] = pair[1];
            } catch (const std::exception& e) {
                ZRLog::PrintfError("RuneProxy: rune " + std::to_string(row->RUNE_ID) + ": " + e.what());
            }
            sets.push_back(std::move(set));
        }
        m_runeSets = std::move(sets);
        m_built = true;
    } catch (const std::exception& e) {
        ZRLog::PrintfError(std::string("RuneProxy: ") + e.what());
    }
    return m_runeSets;
}
