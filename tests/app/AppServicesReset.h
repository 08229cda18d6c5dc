#pragma once
#include "core/services/IGameSupportManager.h"
#include "core/services/IQuickWindow.h"
#include "core/services/IZRAlert.h"
#include "core/services/IZRPlatform.h"
#include "core/services/IZRScreen.h"
#include "core/services/Service.h"
#include "ui/backkey/IQuitPromptPlatform.h"

namespace apptest {

// Takes back the services InstallAppServices installs itself: they are process-wide, and
// the next test expects none.
inline void UninstallAppServices()
{
    Service<IZRAlert>::Install(nullptr);
    Service<IZRScreen>::Install(nullptr);
    Service<IQuickWindow>::Install(nullptr);
    Service<IQuitPromptPlatform>::Install(nullptr);
    Service<IZRPlatform>::Install(nullptr);
    Service<IGameSupportManager>::Install(nullptr);
}

}
