/*
 * Fills the VIP tutorial in playing order: a translated text, then its two button targets.
 */
#include "game/quest/VipTutorialTask.h"
#include "core/utils/Translate.h"
#include "game/quest/ScriptSteps.h"

VipTutorialTask::VipTutorialTask()
{
    push_back(ScriptStep().Text(ZR::Translate("fte.vip.tips")));
    push_back(ScriptStep().Target("VipButton", -90, true));
    push_back(ScriptStep().Target("ActiveVipButton", 0, true));
}
