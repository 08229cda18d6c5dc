/*
 * Builds a script of one step that shows the translated speech before the teleport.
 */
#include "game/quest/JoinAllianceTutorialTask.h"
#include "core/utils/Translate.h"
#include "game/quest/ScriptSteps.h"

JoinAllianceTutorialTask::JoinAllianceTutorialTask() { push_back(ScriptStep().Text(ZR::Translate("fte.alliance.teleport.speech1"))); }
