/*
 * Makes a script of a single step that shows the translated tent text.
 */
#include "game/quest/TentTutorialTask.h"
#include "core/utils/Translate.h"
#include "game/quest/ScriptSteps.h"

TentTutorialTask::TentTutorialTask() { push_back(ScriptStep().Text(ZR::Translate("fte.unlock.dialogue.tent"))); }
