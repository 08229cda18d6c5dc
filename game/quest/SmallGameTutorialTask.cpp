/*
 * Scripts a single step that waits for the camera's arrival notification.
 */
#include "game/quest/SmallGameTutorialTask.h"
#include "game/quest/ScriptSteps.h"

SmallGameTutorialTask::SmallGameTutorialTask() { push_back(ScriptStep().Target("5176235").Waits("goto_smallgame_position_fte_ok")); }
