/*
 * Keeps the quest row and queues the label step before a derived constructor appends its own.
 */
#include "game/quest/QuestTutorialTask.h"
#include "game/quest/ScriptSteps.h"

QuestTutorialTask::QuestTutorialTask(const TaskGDS& taskGDS, bool skipQuestHUDHighlight) : m_taskGDS(taskGDS)
{
    if (!skipQuestHUDHighlight)
        push_back(ScriptStep().Target("QuestHUDLabel"));
}
