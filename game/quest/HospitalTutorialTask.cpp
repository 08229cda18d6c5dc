/*
 * Builds a script of one step that shows the translated hospital text.
 */
#include "game/quest/HospitalTutorialTask.h"
#include "core/utils/Translate.h"
#include "game/quest/ScriptSteps.h"

HospitalTutorialTask::HospitalTutorialTask() { push_back(ScriptStep().Text(ZR::Translate("fte.unlock.dialogue.hospital"))); }
