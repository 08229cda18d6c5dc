/*
 * Finds single rows of the equipment tables by walking them from the start until a key matches.
 * The four public lookups differ only in table and key, and share one search that turns a read
 * error into a log line and a null result. When there is no data manager they return null without
 * logging.
 */
#include "game/equip/EquipRows.h"
#include "content/GDSManager.h"
#include "core/logging/ZRLog.h"
#include <exception>
#include <string>

namespace EquipRows {

namespace {

// The table comes as a callable, not as a reference, so that the accessor itself runs inside the
// try block and an exception while it fetches the table is caught too. The row pointer is returned
// by value; null entries are skipped.
template <typename Table, typename Match>
auto First(Table&& table, Match match, const char* what) -> std::decay_t<decltype(*table().begin())>
{
    try {
        for (const auto& row : table())
            if (row && match(*row))
                return row;
    } catch (const std::exception& e) {
        ZRLog::PrintfError(std::string("EquipProxy: the ") + what + " table: " + e.what());
    }
    return nullptr;
}

}

std::shared_ptr<EquipGDS> Equip(int32_t equipId)
{
    const auto gds = GDSManager::Instance();
    if (!gds)
        return nullptr;
    // EquipGDS rows live in equipmentBuffGDS, while equipmentGDS holds the class rows that Class
    // reads. The auto& return type hands the table over without copying it.
    return First([&]() -> auto& { return gds->equipmentBuffGDS(); }, [&](const EquipGDS& row) { return row.EQUIP_ID == equipId; }, "equipment");
}

std::shared_ptr<EquipClassGDS> Class(int32_t equipClass)
{
    const auto gds = GDSManager::Instance();
    if (!gds)
        return nullptr;
    return First([&]() -> auto& { return gds->equipmentGDS(); }, [&](const EquipClassGDS& row) { return row.EQUIP_CLASS == equipClass; }, "class");
}

std::shared_ptr<EquipSetGDS> Set(int32_t setId)
{
    const auto gds = GDSManager::Instance();
    if (!gds)
        return nullptr;
    return First([&]() -> auto& { return gds->equipSetGDS(); }, [&](const EquipSetGDS& row) { return row.EQUIP_SET_ID == setId; }, "set");
}

std::shared_ptr<EquipGemGDS> Gem(int32_t itemId)
{
    const auto gds = GDSManager::Instance();
    if (!gds)
        return nullptr;
    return First([&]() -> auto& { return gds->equipGemGDS(); }, [&](const EquipGemGDS& row) { return row.GEM_ID == itemId; }, "gem");
}

}
