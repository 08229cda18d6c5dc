/*
 * One command class handles both ends of the dragon tutorial, telling them apart by the
 * notification's name. It keeps no state between calls: what links start and stop is the
 * registration in the facade, which start adds and stop removes.
 */
#include "game/dragon/DragonFTECommand.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/Facade.h"
#include "game/dragon/DragonProxy.h"
#include "game/quest/DragonTutorialTask.h"
#include "game/quest/TutorialProxy.h"
#include "game/quest/TutorialView.h"
#include <memory>

namespace {
constexpr std::string_view DEFAULT_HIGHLIGHT = "AbordableDefault";
}

void DragonFTECommand::Execute(const ZR::MVC::NotificationPtr& notification)
{
    if (!notification)
        return;
    auto& facade = ZR::MVC::Facade::Instance();
    if (notification->Name() == NotificationNames::GOTO_DRAGON_POSITION_FTE) {
        const auto tutorial = TutorialProxy::Instance();
        if (!tutorial) {
            ZRLog::PrintfWarning("DragonFTECommand: no tutorial model; the dragon tutorial does not start");
            return;
        }
        if (auto view = TutorialView::instance.Get()) {
            view->Clear();
            // Sets the flag on every prefab, so an earlier default is cleared as well.
            for (auto& prefab : view->HighlightPrefabs)
                prefab.IsDefault = prefab.ID == DEFAULT_HIGHLIGHT;
        }
        tutorial->StartTask(std::make_shared<DragonTutorialTask>(), false);
        // Registered after the task starts, so a start that returned early leaves no stop command
        // behind.
        facade.RegisterCommand(TutorialNotificationNames::STOP_TUTORIAL, [] { return std::make_shared<DragonFTECommand>(); });
        return;
    }
    if (notification->Name() == TutorialNotificationNames::STOP_TUTORIAL) {
        facade.RemoveCommand(TutorialNotificationNames::STOP_TUTORIAL);
        facade.RemoveCommand(NotificationNames::GOTO_DRAGON_POSITION_FTE);
        if (auto dragons = DragonProxy::Instance())
            dragons->StartEgg(dragons->getFTEEggDragon());
    }
}
