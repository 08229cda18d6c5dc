#pragma once
#include "game/quest/QuestTutorialTask.h"

// A training quest's hint: the training building's radial menu, the unit, the train button.
class TroopQuestTutorialTask final : public QuestTutorialTask {
public:
    TroopQuestTutorialTask(const TaskGDS& taskGDS, bool skipQuestHUDHighlight);
    // The first unit row of the target is a trap; no row means troops.
    static bool isTrapTask(const TaskGDS& GDS);
};
