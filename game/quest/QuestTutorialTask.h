#pragma once
#include "game/quest/TutorialTaskVO.h"
#include "net/records/TaskGDS.h"

// A quest hint: the HUD's quest label first unless skipped; the subclasses add the rest.
class QuestTutorialTask : public TutorialTaskVO {
public:
    QuestTutorialTask(const TaskGDS& taskGDS, bool skipQuestHUDHighlight);

    TaskGDS m_taskGDS;
};
