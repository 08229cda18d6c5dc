#pragma once
#include "game/quest/QuestTutorialTask.h"
#include <cstdint>
#include <string>
#include <string_view>

// A building quest's hint: through the empty slot and the build list for a new building,
// through the radial menu for an upgrade.
class BuildingQuestTutorialTask final : public QuestTutorialTask {
public:
    struct NotificationNames {
        static constexpr std::string_view INIT_BUILD_SLOT_MARKER_NOTE_NAME = "initBuildSlotMarker";
        static constexpr std::string_view INIT_UPGRADE_SLOT_MARKER_NOTE_NAME = "initUpgradeSlotMarker";
    };

    BuildingQuestTutorialTask(const TaskGDS& taskGDS, bool skipQuestHUDHighlight);
    // The lower-case TYPE of the building row; empty without one.
    static std::string GetBuildingNameFromGDS(int32_t buildingID);
};
