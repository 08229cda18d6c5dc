/*
 * Answers one notification by starting the mini-game tutorial and then asking for a camera move to
 * its building. The move carries a callback that announces the arrival to the rest of the game.
 */
#include "game/quest/SmallGameFTECommand.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/Facade.h"
#include "engine/SceneObject.h"
#include "game/city/City.h"
#include "game/city/HoleBuilding.h"
#include "game/city/MovePosNotification.h"
#include "game/mainscene/MainGame.h"
#include "game/quest/SmallGameTutorialTask.h"
#include "game/quest/TutorialDefaultHighlight.h"
#include "game/quest/TutorialProxy.h"
#include "game/quest/TutorialView.h"
#include <memory>

void SmallGameFTECommand::Execute(const ZR::MVC::NotificationPtr& notification)
{
    if (notification && notification->Name() == NotificationNames::GOTO_SMALLGAME_POSITION_FTE)
        GotoSmallgamePositionFTE();
}

void SmallGameFTECommand::GotoSmallgamePositionFTE()
{
    // Clears what an earlier tutorial left on screen before the new highlight template and task
    // are set up.
    if (auto view = TutorialView::instance.Get())
        view->Clear();
    MakeDefaultHighlight("AbordableDefault");
    auto tutorial = TutorialProxy::Instance();
    if (!tutorial) {
        ZRLog::PrintfWarning("SmallGameFTECommand: no tutorial model; the mini-game tutorial does not start");
        return;
    }
    // Started before the move is requested, so the task is already current when the OK
    // notification goes out.
    tutorial->StartTask(std::make_shared<SmallGameTutorialTask>(), true);
    auto game = MainGame::Instance();
    auto city = game ? game->city.Get() : nullptr;
    auto hole = city ? city->holeBuilding.Get() : nullptr;
    auto* object = hole ? hole->Object() : nullptr;
    // The tutorial is already running at this point; without a building there is no move, and so
    // no OK notification from here.
    if (!object) {
        ZRLog::PrintfWarning("SmallGameFTECommand: no mini-game building; the camera stays");
        return;
    }
    ZR::MVC::Facade::Instance().SendNotification(std::make_shared<MovePosNotification>(object->LocalPosition(), MOVE_TIME,
        [] { DefaultNotication::Send(NotificationNames::GOTO_SMALLGAME_POSITION_FTE_OK); }));
}
