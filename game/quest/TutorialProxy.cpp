#include "game/quest/TutorialProxy.h"
#include "core/mvc/DefaultNotication.h"

void TutorialProxy::StopCurrentTask()
{
    currentTask.clear();
    DefaultNotication::Send(STOP_TUTORIAL);
}
