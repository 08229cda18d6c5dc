/*
 * Appends three steps to those of the base quest script: open the circle menu slot, pick the unit,
 * press the train button. Only the first depends on whether the unit is a trap.
 */
#include "game/quest/TroopQuestTutorialTask.h"
#include "content/GDSManager.h"
#include "content/tables/GDS.h"
#include "content/tables/TroopTypeConstants.h"
#include "core/logging/ZRLog.h"
#include "game/quest/ScriptSteps.h"
#include <algorithm>
#include <exception>
#include <string>

bool TroopQuestTutorialTask::isTrapTask(const TaskGDS& GDS)
{
    try {
        auto gds = GDSManager::Instance();
        if (!gds)
            return false;
        const auto& units = gds->unitsGDS();
        // The search stops at the first row with the target's ID and skips null rows.
        auto it = std::find_if(units.begin(), units.end(), [&](const auto& u) { return u && u->ID == GDS.type_target; });
        return it != units.end() && (*it)->TYPE == static_cast<int32_t>(TroopTypeConstants::TRAP);
    } catch (const std::exception& e) {
        ZRLog::PrintfWarning("TroopQuestTutorialTask: unit " + std::to_string(GDS.type_target) + ": " + e.what());
        // A failed table read counts as no trap, so the script is still built and points at slot2.
        return false;
    }
}

TroopQuestTutorialTask::TroopQuestTutorialTask(const TaskGDS& taskGDS, bool skipQuestHUDHighlight)
    : QuestTutorialTask(taskGDS, skipQuestHUDHighlight)
{
    push_back(ScriptStep().Target(isTrapTask(m_taskGDS) ? "CircleMenu_slot3" : "CircleMenu_slot2").Waits("MenuListShowComplete"));
    // A type_target of 12 gives "TroopItem_12".
    push_back(ScriptStep().Target("TroopItem_" + std::to_string(m_taskGDS.type_target)));
    push_back(ScriptStep().Target("TrainTroopsButton"));
}
