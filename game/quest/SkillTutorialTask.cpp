/*
 * Queues a speech, then two highlights that both override the default angle and ask for widget
 * bounds.
 */
#include "game/quest/SkillTutorialTask.h"
#include "core/utils/Translate.h"
#include "game/quest/ScriptSteps.h"

SkillTutorialTask::SkillTutorialTask()
{
    push_back(ScriptStep().Text(ZR::Translate("fte.skill.tips")));
    push_back(ScriptStep().Target("AvatarButton", -90, true));
    push_back(ScriptStep().Target("SkillButton", -90, true));
}
