/*
 * Builds the steps of a building quest's hint once, in the constructor, from the quest's row. Both
 * paths end at the build button.
 */
#include "game/quest/BuildingQuestTutorialTask.h"
#include "content/GDSManager.h"
#include "content/tables/GDS.h"
#include "core/logging/ZRLog.h"
#include "game/quest/ScriptSteps.h"
#include "game/quest/TaskType.h"
#include <algorithm>
#include <cctype>
#include <exception>

// A thrown lookup, a missing row and an empty TYPE all end as an empty name with a warning, never
// as an exception.
std::string BuildingQuestTutorialTask::GetBuildingNameFromGDS(int32_t buildingID)
{
    std::string name;
    try {
        if (auto gds = GDSManager::Instance())
            if (auto row = gds->GetBuildingGDS(buildingID))
                name = row->TYPE;
    } catch (const std::exception& e) {
        ZRLog::PrintfWarning("BuildingQuestTutorialTask: building " + std::to_string(buildingID) + ": " + e.what());
    }
    if (name.empty())
        ZRLog::PrintfWarning("BuildingQuestTutorialTask: no building row " + std::to_string(buildingID));
    // The cast to unsigned char matters, as tolower is undefined for negative char values.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

BuildingQuestTutorialTask::BuildingQuestTutorialTask(const TaskGDS& taskGDS, bool skipQuestHUDHighlight)
    : QuestTutorialTask(taskGDS, skipQuestHUDHighlight)
{
    // A BUILDING quest with count 1 asks for a first building and takes the construction path;
    // with count 2 it takes the radial menu path. BUILD_BUILDING constructs whatever its count.
    const bool construct = m_taskGDS.mission_type == static_cast<int32_t>(TaskType::BUILD_BUILDING)
        || (m_taskGDS.mission_type == static_cast<int32_t>(TaskType::BUILDING) && m_taskGDS.count == 1);
    if (construct) {
        push_back(ScriptStep().SlotTarget("QuestTutorialSlot").Sends(NotificationNames::INIT_BUILD_SLOT_MARKER_NOTE_NAME).Waits("cityMoveToSlotComplete"));
        push_back(ScriptStep().Target("BuildListItem_" + GetBuildingNameFromGDS(m_taskGDS.type_target)).Waits("cityMoveToSlotComplete"));
    } else {
        push_back(ScriptStep().Target("CircleMenu_slot1").Waits("MenuListShowComplete"));
    }
    push_back(ScriptStep().Target("BuildButton"));
}
