#include "game/quest/TutorialProxy.h"
#include "core/mvc/Notification.h"
#include <any>
#include <utility>

// Whether the player may leave the task is the tutorial view's to read.
void TutorialProxy::StartTask(std::shared_ptr<TutorialTaskVO> task, bool)
{
    currentTask = std::move(task);
    currentStepIndex = -1;
    if (!currentTask)
        return;
    if (currentTask->empty()) {
        StopCurrentTask();
        return;
    }
    currentStepIndex = 0;
}

void TutorialProxy::StopCurrentTask()
{
    auto task = std::move(currentTask);
    currentTask.reset();
    SendNotification(std::make_shared<ZR::MVC::Notification>(STOP_TUTORIAL, task ? std::any(std::move(task)) : std::any()));
}
