#pragma once
#include "game/quest/QuestTutorialTask.h"

// A research quest's hint: the college's radial menu, the category, the research, its button.
class ResearchQuestTutorialTask final : public QuestTutorialTask {
public:
    ResearchQuestTutorialTask(const TaskGDS& taskGDS, bool skipQuestHUDHighlight);
};
