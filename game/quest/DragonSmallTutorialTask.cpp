/*
 * Builds the dragon tutorial as a fixed list of steps, from the travel button through the map to
 * the upgrade, skill and talent buttons. Whether the dragon can travel is checked once, during
 * construction.
 */
#include "game/quest/DragonSmallTutorialTask.h"
#include "core/logging/ZRLog.h"
#include "core/utils/Translate.h"
#include "game/dragon/DragonProxy.h"
#include "game/dragon/DragonVO.h"
#include "game/quest/ScriptSteps.h"

namespace {

// Travelling with time left, a reward to claim, too little love, or no dragon at all.
bool CannotTravel()
{
    auto proxy = DragonProxy::Instance();
    auto dragon = proxy ? proxy->getDefaultDragon() : nullptr;
    if (!dragon) {
        ZRLog::PrintfWarning("DragonSmallTutorialTask: no default dragon");
        return true;
    }
    // One reason is enough: a dragon at home with no reward pending but a loveValue of 0 still
    // cannot travel.
    return dragon->IsTravaling() || dragon->TravalRewardStatus() == DragonTravalRewardStatus::PENDING || dragon->loveValue() < 1;
}

}

DragonSmallTutorialTask::DragonSmallTutorialTask()
{
    push_back(ScriptStep().Text(ZR::Translate("fte.dragon_small_fte.speech_1")));
    push_back(ScriptStep().Target("BtnTravel"));
    // The later steps depend on a journey being started, so the script stops after the travel
    // button, with two steps in all.
    if (CannotTravel())
        return;
    // This step names netErrorNotification as a completing event, unlike the others here.
    push_back(ScriptStep().Target("ConfirmTravel").CompletesOn("netErrorNotification"));
    push_back(ScriptStep().Target("GotoMapBtn").Waits("ALREADY_DRAGON_EYE"));
    for (const char* key : { "fte.dragon_small_fte.speech_2", "fte.dragon_small_fte.speech_3" })
        push_back(ScriptStep().Text(ZR::Translate(key)));
    push_back(ScriptStep().Target("GoDragonDialog"));
    push_back(ScriptStep().Target("BtnUpgradeDragon"));
    push_back(ScriptStep().Text(ZR::Translate("fte.dragon_small_fte.speech_4")));
    push_back(ScriptStep().Target("SkillBtn"));
    push_back(ScriptStep().Text(ZR::Translate("fte.dragon_small_fte.speech_5")));
    push_back(ScriptStep().Target("TalentBtn"));
    push_back(ScriptStep().Text(ZR::Translate("fte.dragon_small_fte.speech_6")));
}
