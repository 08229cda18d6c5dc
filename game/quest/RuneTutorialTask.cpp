/*
 * Scripts a speech, a menu step, three taps in fixed order and a closing speech.
 */
#include "game/quest/RuneTutorialTask.h"
#include "core/utils/Translate.h"
#include "game/quest/ScriptSteps.h"

RuneTutorialTask::RuneTutorialTask()
{
    push_back(ScriptStep().Text(ZR::Translate("fte.rune.speech_1")));
    // OPEN_RUNE goes out as the step starts, and SmallFTEMonitorMediator answers it with the
    // goddess's hit effect.
    push_back(ScriptStep().Target("CircleMenu_slot1").Sends("OPEN_RUNE").Waits("MenuListShowComplete"));
    for (const char* target : { "RuneItemListButton", "RuneItemButton", "RuneActiveButton" })
        push_back(ScriptStep().Target(target));
    push_back(ScriptStep().Text(ZR::Translate("fte.rune.speech_2")));
}
