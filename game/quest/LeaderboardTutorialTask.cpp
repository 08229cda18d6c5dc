/*
 * Builds a script of one step that shows the translated leaderboard text.
 */
#include "game/quest/LeaderboardTutorialTask.h"
#include "core/utils/Translate.h"
#include "game/quest/ScriptSteps.h"

LeaderboardTutorialTask::LeaderboardTutorialTask() { push_back(ScriptStep().Text(ZR::Translate("fte.unlock.dialogue.leaderboard"))); }
