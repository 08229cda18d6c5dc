/*
 * Builds the whole first-time script in its constructor, one pushed step after another, and
 * numbers the steps at the end. The player is led through three buildings, troop training, a trip
 * to the world map, an upgrade in the castle's menu and the quest list. Steps are tied to the rest
 * of the game by strings: targets name interface elements, and the notifications named in Sends,
 * Waits and CompletesOn must match those used elsewhere exactly, or a step can stall.
 */
#include "game/quest/NewFTETutorialTask.h"
#include "core/utils/Translate.h"
#include "core/utils/WithoutArguments.h"
#include "game/city/MoveSlotNotication.h"
#include "game/quest/ScriptSteps.h"
#include <memory>
#include <string>

namespace {

// Translated once, formatted without arguments.
std::string Fte(std::string_view key) { return ZR::WithoutArguments(ZR::Translate(key)); }

constexpr int32_t BUILDING_JOB = 10;

}

// Pairs the request with its answer: the step's start sends the camera move, and the step becomes
// ready only once the arrival is notified.
TutorialStepVO::NotificationsVO NewFTETutorialTask::CreateMoveSlotStepNotificationsVO(int32_t targetSlot, float time)
{
    TutorialStepVO::NotificationsVO n;
    n.SendOnStepStart = std::make_shared<MoveSlotNotication>(targetSlot, time);
    n.WaitBeforeStepReady = "cityMoveToSlotComplete";
    return n;
}

NewFTETutorialTask::NewFTETutorialTask()
{
    // One call adds four steps: the slot, the list entry, the build button and the free finish,
    // which completes on "finishworker". The three calls below thus give 12 steps.
    auto build = [this](std::string_view slotTarget, int32_t slot, std::string_view listItem) {
        push_back(ScriptStep().SlotTarget(slotTarget).Notifications(CreateMoveSlotStepNotificationsVO(slot, 2.0f)));
        push_back(ScriptStep().Target(listItem).Waits("cityMoveToSlotComplete"));
        push_back(ScriptStep().Target("BuildButton"));
        push_back(ScriptStep().Target("FreeBuild", 0, true).Waits("show_free_noti").CompletesOn("finishworker"));
    };
    push_back(ScriptStep().Text(Fte("fte.1")).Sends("initializeIntro").Waits("introReady"));
    push_back(ScriptStep().Text(Fte("fte.2")));
    push_back(ScriptStep().Text(Fte("fte.3")).Sends("hideCitySmoke"));
    build("LoggingcampSlot", 101, "BuildListItem_loggingcamp");
    push_back(ScriptStep().Text(Fte("fte.4")));
    build("BarracksSlot", 6, "BuildListItem_barracks");
    push_back(ScriptStep().Text(Fte("fte.5")));
    build("FarmSlot", 102, "BuildListItem_farm");
    push_back(ScriptStep().Text(Fte("fte.6")));
    push_back(ScriptStep().Target("CircleMenu_slot2").Sends("OPEN_BARRACK").Waits("MenuListShowComplete"));
    push_back(ScriptStep().Target("TrainTroopsButton"));
    push_back(ScriptStep().Target("CollectTroopsButton", 0, true).Waits("reachendtime"));
    push_back(ScriptStep().Text(Fte("fte.7")));
    push_back(ScriptStep().Text(Fte("fte.8")));
    push_back(ScriptStep().Target("SwitchToWorldButton"));
    push_back(ScriptStep().Text(Fte("fte.9")).Waits("show_map_ready"));
    push_back(ScriptStep().Target("ExploreSmogCell").Sends("gotoExploreFogCell").Waits("gotoExploreFogCellOk"));
    push_back(ScriptStep().Target("CircleMenu_slot1").Waits("MenuListShowComplete"));
    push_back(ScriptStep().Text(Fte("fte.10")));
    push_back(ScriptStep().Target("ExploreSmogCell"));
    push_back(ScriptStep().Target("CircleMenu_slot1").Waits("MenuListShowComplete"));
    push_back(ScriptStep().Target("SendTroops"));
    push_back(ScriptStep().Text(Fte("fte.11")).Sends("GOTO_SELF_MAP_CASTLE").Waits("GOTO_SELF_MAP_CASTLE_OK"));
    push_back(ScriptStep().Target("SwitchToCityButton"));
    // Has neither text nor target; it holds the script until the city is reported ready.
    push_back(ScriptStep().CompletesOn("show_city_ready"));
    // From here on the texts come straight from Translate, without the formatting pass in Fte.
    push_back(ScriptStep().Text(ZR::Translate("fte.12")).Waits("cityAdjustCameraComplete"));
    push_back(ScriptStep().Target("CircleMenu_slot1").Sends("openCastleMenu").Waits("MenuListShowComplete"));
    push_back(ScriptStep().Target("BuildButton"));
    push_back(ScriptStep().Target("FreeBuild", 0, true).Waits("show_free_noti").CompletesOn("finishworker", BUILDING_JOB));
    for (const char* key : { "fte.13", "fte.14" })
        push_back(ScriptStep().Text(ZR::Translate(key)));
    push_back(ScriptStep().Target("QuestHUDPortrait"));
    push_back(ScriptStep().Target("RecommendedQuestItemButton"));
    push_back(ScriptStep().Target("DialogCloseButton", 180).Waits("taskViewClaimItemTransitionComplete"));
    push_back(ScriptStep().Text(ZR::Translate("fte.15")));
    // Numbers follow position: the first text is 1, the logging camp slot 4 and the last text 44.
    // Inserting or removing a step shifts every later number, and with it the meaning of progress
    // already saved.
    for (size_t i = 0; i < size(); ++i)
        (*this)[i].step = static_cast<int32_t>(i + 1);
}
