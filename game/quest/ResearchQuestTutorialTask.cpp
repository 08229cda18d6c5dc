/*
 * Builds the four research steps from the quest row's type_target, which serves both as the
 * research id and as the key for looking up its category.
 */
#include "game/quest/ResearchQuestTutorialTask.h"
#include "content/GDSManager.h"
#include "content/tables/GDS.h"
#include "core/logging/ZRLog.h"
#include "game/quest/ScriptSteps.h"
#include <exception>
#include <string>

namespace {

// The research row's TYPE as text; empty (logged) without a row.
std::string ResearchType(int32_t id)
{
    // A throw and a missing row both end in an empty string, so the step list keeps its length and
    // the category target is then just "ResearchCat".
    try {
        if (auto gds = GDSManager::Instance()) {
            const auto* row = gds->researchGDS().Find(std::to_string(id));
            if (row && *row)
                return std::to_string((*row)->TYPE);
        }
    } catch (const std::exception& e) {
        ZRLog::PrintfWarning("ResearchQuestTutorialTask: research " + std::to_string(id) + ": " + e.what());
        return {};
    }
    ZRLog::PrintfWarning("ResearchQuestTutorialTask: no research row " + std::to_string(id));
    return {};
}

}

ResearchQuestTutorialTask::ResearchQuestTutorialTask(const TaskGDS& taskGDS, bool skipQuestHUDHighlight)
    : QuestTutorialTask(taskGDS, skipQuestHUDHighlight)
{
    push_back(ScriptStep().Target("CircleMenu_slot2").Waits("MenuListShowComplete"));
    push_back(ScriptStep().Target("ResearchCat" + ResearchType(m_taskGDS.type_target)));
    // For a type_target of 1203 whose row has TYPE 2, the targets are "ResearchCat2" and then
    // "ResearchItem_1203"; only the item's has an underscore.
    push_back(ScriptStep().Target("ResearchItem_" + std::to_string(m_taskGDS.type_target)));
    push_back(ScriptStep().Target("DoResearch"));
}
