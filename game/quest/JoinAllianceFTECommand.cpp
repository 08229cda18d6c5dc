/*
 * Runs the join-alliance tutorial as a set of notification handlers. The start notification
 * registers the follow-up commands and starts the script; later notifications move the view to the
 * leader's cell, then to the recommended cell, where the teleport item is offered. Since each
 * notification gets a fresh command object, progress is carried by the registered commands and by
 * coroutines hosted on longer-lived objects, not by fields. A missing scene, map layer or view
 * ends its step with a logged warning.
 */
#include "game/quest/JoinAllianceFTECommand.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/Facade.h"
#include "core/records/ZRGameVO.h"
#include "core/services/IQuickWindow.h"
#include "core/services/Service.h"
#include "core/scene/CloudNotication.h"
#include "engine/Routine.h"
#include "game/alliance/AllianceProxy.h"
#include "game/items/GetAndUseItemData.h"
#include "game/items/ItemProxy.h"
#include "game/mainscene/MainGame.h"
#include "game/mainscene/SceneProxy.h"
#include "game/map/HexLayer.h"
#include "game/map/Map.h"
#include "game/map/MapCellVO.h"
#include "game/map/MapMediator.h"
#include "game/quest/JoinAllianceTutorialTask.h"
#include "game/quest/TutorialDefaultHighlight.h"
#include "game/quest/TutorialProxy.h"
#include "game/quest/TutorialView.h"
#include "ui/frame/ContentID.h"
#include <any>
#include <memory>
#include <string>
#include <vector>

namespace {

std::shared_ptr<ZR::MVC::ICommand> MakeCommand() { return std::make_shared<JoinAllianceFTECommand>(); }

// The coroutine keeps only a view of the name across the wait, so callers must pass text that
// outlives it, such as the NotificationNames constants.
engine::Routine SendLater(float seconds, std::string_view name)
{
    co_await engine::WaitSeconds(seconds);
    DefaultNotication::Send(name);
}

engine::Routine OfferTeleport(float seconds, int32_t x, int32_t y)
{
    co_await engine::WaitSeconds(seconds);
    // Looked up after the wait, not before, so the window service is the one present when the
    // offer is made.
    auto quick = Service<IQuickWindow>::Get();
    if (!quick) {
        ZRLog::PrintfWarning("JoinAllianceFTECommand: no quick window; the teleport is not offered");
        co_return;
    }
    quick->Show(std::string(ContentID::GETANDUSE_ITEM_CONTENT),
        std::any(std::make_shared<GetAndUseItemData>(std::vector<int32_t> { ItemProxy::ID_ALLIANCE_TELEPORT }, std::any(std::vector<int32_t> { x, y, 0 }),
            std::string(), nullptr, nullptr, nullptr)));
}

}

void JoinAllianceFTECommand::Execute(const ZR::MVC::NotificationPtr& notification)
{
    // A missing notification gives an empty name, which matches none of the branches.
    const std::string_view name = notification ? std::string_view(notification->Name()) : std::string_view();
    if (name == NotificationNames::START_JOINALLIANCE_FTE)
        StartJoinAllianceFTE();
    else if (name == NotificationNames::GOTO_ALLIANCE_LEADER_CELL)
        GotoAllianceLeaderCell();
    else if (name == CloudNotication::SHOW_MAP_READY)
        ReadyGOTORecommendCell();
    else if (name == NotificationNames::FIND_TELEPORT_CELL)
        FindTeleportCell();
}

void JoinAllianceFTECommand::StartJoinAllianceFTE()
{
    auto& facade = ZR::MVC::Facade::Instance();
    for (const auto interest : m_NotificationInterests)
        facade.RegisterCommand(interest, MakeCommand);
    // Whatever the tutorial view still shows is cleared before the new highlight and task are set
    // up.
    if (auto view = TutorialView::instance.Get())
        view->Clear();
    MakeDefaultHighlight("CircleDefault");
    if (auto tutorial = TutorialProxy::Instance())
        tutorial->StartTask(std::make_shared<JoinAllianceTutorialTask>(), false);
    else
        ZRLog::PrintfWarning("JoinAllianceFTECommand: no tutorial model; the join-alliance tutorial does not start");
}

void JoinAllianceFTECommand::GotoAllianceLeaderCell()
{
    const auto alliance = AllianceProxy::Instance();
    const auto scene = SceneProxy::Instance();
    if (!scene) {
        ZRLog::PrintfWarning("JoinAllianceFTECommand: no scene model; the leader's cell is not shown");
        return;
    }
    // Without an alliance model the target falls back to cell 0, 0 and the move still goes ahead.
    const int32_t x = alliance ? alliance->LeaderX : 0, y = alliance ? alliance->LeaderY : 0;
    // Outside the city the answer does not wait for the map-ready notification: it is sent
    // ANSWER_DELAY, 0.5 seconds, after the move is requested.
    if (!scene->inCity()) {
        scene->GoToMap(x, y, -1, false, nullptr);
        if (auto view = TutorialView::instance.Get())
            view->StartCoroutine(SendLater(ANSWER_DELAY, NotificationNames::GOTO_ALLIANCE_LEADER_CELL_OK));
        else
            ZRLog::PrintfWarning("JoinAllianceFTECommand: no tutorial view; the leader's cell is not answered");
        return;
    }
    // The map's arrival answers.
    ZR::MVC::Facade::Instance().RegisterCommand(CloudNotication::SHOW_MAP_READY, MakeCommand);
    // Comes after the registration, so an arrival reported during this very call is still
    // answered.
    scene->GoToMap(x, y, -1, false, nullptr);
}

void JoinAllianceFTECommand::ReadyGOTORecommendCell()
{
    // Removed on first use, so a later opening of the map does not send the answer again.
    ZR::MVC::Facade::Instance().RemoveCommand(CloudNotication::SHOW_MAP_READY);
    DefaultNotication::Send(NotificationNames::GOTO_ALLIANCE_LEADER_CELL_OK);
}

void JoinAllianceFTECommand::FindTeleportCell()
{
    // Sent before the lookups, so the tutorial is reported complete even when the map layer is
    // missing and the camera stays put.
    DefaultNotication::Send(NotificationNames::COMPLETE_TELEPORT_FTE);
    const auto alliance = AllianceProxy::Instance();
    const int32_t x = alliance ? alliance->RecommendX : 0, y = alliance ? alliance->RecommendY : 0;
    auto mediator = std::dynamic_pointer_cast<MapMediator>(ZR::MVC::Facade::Instance().RetrieveMediator(MapMediator::NAME));
    auto map = mediator ? mediator->MapView() : nullptr;
    auto layer = map ? map->hexLayer.Get() : nullptr;
    if (!layer) {
        ZRLog::PrintfWarning("JoinAllianceFTECommand: no map layer; the teleport cell is not shown");
        return;
    }
    // Used only to turn the cell's coordinates in the current kid into the world position the
    // camera needs.
    const ZRClient::MapCellVO cell(x, y, ZRGameVO::CurrentKid);
    // The callback copies x and y and does not capture this, because the command object may be
    // gone when it runs. The wait in OfferTeleport is then hosted by the main object.
    layer->TweenCameraToCoords(cell.worldx(), cell.worldy(),
        [x, y] {
            if (auto game = MainGame::Instance())
                game->StartCoroutine(OfferTeleport(ANSWER_DELAY, x, y));
            else
                ZRLog::PrintfWarning("JoinAllianceFTECommand: no main object; the teleport is not offered");
        },
        CAMERA_TWEEN_TIME);
}
