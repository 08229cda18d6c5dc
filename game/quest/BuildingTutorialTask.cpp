/*
 * Builds a two-step script: a text that also sends the slot marker notification with the building
 * type, then a camera move to the target slot.
 */
#include "game/quest/BuildingTutorialTask.h"
#include "content/tables/BuildingConstants.h"
#include "core/logging/ZRLog.h"
#include "core/utils/Translate.h"
#include "game/city/BaseBuilding.h"
#include "game/city/MoveSlotNotication.h"
#include "game/city/Slot.h"
#include "game/quest/ScriptSteps.h"
#include "game/quest/TaskProxy.h"
#include <memory>
#include <string>

namespace {

// Types other than these four give an empty key, which the constructor turns into an empty text
// without asking for a translation.
std::string_view SpeechKey(int32_t type)
{
    switch (static_cast<BuildingConstants>(type)) {
    case BuildingConstants::MARKET: return "fte.unlock.dialogue.market";
    case BuildingConstants::EMBASSY: return "fte.unlock.dialogue.embassy";
    case BuildingConstants::BLACKSMITH: return "fte.unlock.dialogue.blacksmith";
    case BuildingConstants::HALLOFWAR: return "fte.unlock.dialogue.hallofwall";
    default: return {};
    }
}

}

BuildingTutorialTask::BuildingTutorialTask(int32_t buildingType)
{
    const auto key = SpeechKey(buildingType);
    push_back(ScriptStep()
                  .Text(key.empty() ? std::string() : ZR::Translate(key))
                  .Sends(std::make_shared<ZR::MVC::Notification>(NotificationNames::INIT_BUILD_SLOT_MARKER_NAME, buildingType)));
    ScriptStep move;
    move.SlotTarget("SmallFTETutorialSlot").Waits("cityMoveToSlotComplete");
    // The slot is resolved now, not when the step runs. Without one the step is still added, only
    // with no move notification, and a warning is logged.
    if (auto slot = TaskProxy::GetTargetSlot(buildingType, false))
        move.Sends(std::make_shared<MoveSlotNotication>(slot->Id(), 1.0f));
    else
        ZRLog::PrintfWarning("BuildingTutorialTask: no slot for building type " + std::to_string(buildingType));
    push_back(move);
}
