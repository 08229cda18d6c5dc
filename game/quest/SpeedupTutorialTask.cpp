/*
 * Queues four steps: a tip text, the castle menu's first slot, the speed-up item and its use
 * button.
 */
#include "game/quest/SpeedupTutorialTask.h"
#include "core/logging/ZRLog.h"
#include "core/utils/Translate.h"
#include "game/items/ItemProxy.h"
#include "game/quest/ScriptSteps.h"
#include <string>

SpeedupTutorialTask::SpeedupTutorialTask()
{
    push_back(ScriptStep().Text(ZR::Translate("fte.speedup.tips")));
    push_back(ScriptStep().Target("CircleMenu_slot1").Sends("CLICK_CASTLE_FTE").Waits("MenuListShowComplete"));
    // Read once, at construction; an item id of 12 gives the target "SpeedupItem_12", and an empty
    // list gives the bare prefix.
    const auto items = ItemProxy::getSpeedupBuildingItem();
    if (items.empty())
        ZRLog::PrintfWarning("SpeedupTutorialTask: no building speed-up item");
    push_back(ScriptStep().Target("SpeedupItem_" + (items.empty() ? std::string() : std::to_string(items.front()))));
    push_back(ScriptStep().Target("useSpeedup", 90));
}
