/*
 * Queues the forge steps in play order: a text, a menu slot that sends a notification and waits
 * for another, then three plain targets.
 */
#include "game/quest/ForgeTutorialTask.h"
#include "core/utils/Translate.h"
#include "game/quest/ScriptSteps.h"

ForgeTutorialTask::ForgeTutorialTask()
{
    push_back(ScriptStep().Text(ZR::Translate("fte.blacksmith.tips")));
    push_back(ScriptStep().Target("CircleMenu_slot2").Sends("OPEN_BLACKSMITH").Waits("MenuListShowComplete"));
    for (const char* target : { "ForgeWeaponButton", "FlangedButton", "DoResearch" })
        push_back(ScriptStep().Target(target));
}
