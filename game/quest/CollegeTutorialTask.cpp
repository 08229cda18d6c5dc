/*
 * Builds a script of one text step, translated on construction.
 */
#include "game/quest/CollegeTutorialTask.h"
#include "core/utils/Translate.h"
#include "game/quest/ScriptSteps.h"

CollegeTutorialTask::CollegeTutorialTask() { push_back(ScriptStep().Text(ZR::Translate("fte.college.tips"))); }
