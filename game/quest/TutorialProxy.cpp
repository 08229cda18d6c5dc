/*
 * Walks through a task's steps by index and announces the progress by notifications. StartTask
 * sends the start and calls TriggerNextStep; each further call of that passes a step, saves its
 * number and sends the next one. Once the index reaches the step count, StopCurrentTask ends the
 * task.
 */
#include "game/quest/TutorialProxy.h"
#include "core/mvc/Notification.h"
#include "game/quest/StartTutorialNotification.h"
#include "game/quest/TriggerTutorialStepNotification.h"
#include "net/records/RewardRecords.h"
#include "net/transport/NetAPI.h"
#include "net/transport/ZRNet.h"
#include <any>
#include <utility>

void TutorialProxy::StartTask(std::shared_ptr<TutorialTaskVO> task, bool isTaskAbordable)
{
    currentTask = std::move(task);
    // From -1 the increment in TriggerNextStep lands on step 0, and no step counts as passed.
    currentStepIndex = -1;
    SendNotification(std::make_shared<StartTutorialNotification>(isTaskAbordable));
    TriggerNextStep(false);
}

void TutorialProxy::TriggerNextStep(bool isPrevStepCompletedByNotification)
{
    // Held here: a handler of the notifications below may replace the task.
    const auto task = currentTask;
    if (!task)
        return;
    const int32_t count = static_cast<int32_t>(task->size());
    const int32_t passed = currentStepIndex;
    ++currentStepIndex;
    // With completion names A, A, B and step 0 completed by A, the index goes to 1, then to 2, and
    // the step waiting for B is shown.
    if (isPrevStepCompletedByNotification && passed >= 0 && passed < count) {
        const std::string name = (*task)[static_cast<size_t>(passed)].Notifications.CompleteStepIfReceived;
        while (currentStepIndex < count && (*task)[static_cast<size_t>(currentStepIndex)].Notifications.CompleteStepIfReceived == name)
            ++currentStepIndex;
    }
    // Only the last step passed is saved, here step 1 of that example. The index may equal count,
    // so the final step is saved too.
    if (currentStepIndex >= 1 && currentStepIndex <= count) {
        const int32_t number = (*task)[static_cast<size_t>(currentStepIndex - 1)].step;
        if (number > 0)
            SaveStep(number);
    }
    if (currentStepIndex >= count) {
        StopCurrentTask();
        return;
    }
    SendNotification(std::make_shared<TriggerTutorialStepNotification>((*task)[static_cast<size_t>(currentStepIndex)]));
}

void TutorialProxy::StopCurrentTask()
{
    // The field is emptied before the notification goes out, so a task started by a handler is not
    // cleared afterwards.
    auto task = std::move(currentTask);
    currentTask.reset();
    SendNotification(std::make_shared<ZR::MVC::Notification>(TutorialNotificationNames::STOP_TUTORIAL, task ? std::any(std::move(task)) : std::any()));
}

// Nobody reads the reply, and a failed save leaves the tutorial as it is.
void TutorialProxy::SaveStep(int32_t step)
{
    ZR::Net::ZRArgs args;
    args["step"] = step;
    ZR::Net::ZRNet::Instance().Send<ZRServer::ApiPlayerConfig>(NetAPI::GAME_SERVER, NetAPI::SendAPI::SAVE_FTE_STEP, std::move(args), [](const ZRServer::ApiPlayerConfig&) { });
}
