/*
 * Runs the first-time tutorial from start-up to its recorded end. A run under a name that Execute
 * does not know registers StartFTE; StartFTE registers the helper notifications and starts the
 * script, and StopTutorial sends the completion and removes those helpers. Requests for the camera
 * or the city in between are answered with notifications once the work is done. Nothing is kept in
 * the command object: what must outlast a run sits in static flags, in the proxies or in a shared
 * CompleteAttempt.
 */
#include "game/quest/FTECommand.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/Facade.h"
#include "core/records/ZRGameVO.h"
#include "core/time/RetryDelay.h"
#include "engine/Application.h"
#include "engine/SceneObject.h"
#include "game/catalogue/NetProxy.h"
#include "game/city/City.h"
#include "game/city/CityProxy.h"
#include "game/city/GotoSlotNotication.h"
#include "game/items/ItemProxy.h"
#include "game/mainscene/MainGame.h"
#include "game/map/HexCell.h"
#include "game/map/HexLayer.h"
#include "game/map/Map.h"
#include "game/map/MapCellVO.h"
#include "game/map/MapMediator.h"
#include "game/player/PlayerProxy.h"
#include "game/quest/NewFTETutorialTask.h"
#include "game/quest/TutorialProxy.h"
#include "game/quest/TutorialSlotTargetMarker.h"
#include "game/quest/TutorialView.h"
#include "net/records/BookmarkRecords.h"
#include "net/records/InitRecords.h"
#include "net/transport/NetAPI.h"
#include "net/transport/ZRNet.h"
#include "platform/facade/ZRPlatform.h"
#include <algorithm>
#include <memory>
#include <string>

namespace {

std::shared_ptr<ZR::MVC::ICommand> MakeCommand() { return std::make_shared<FTECommand>(); }

// The map layer of the map mediator's view; null (logged) when the map is not built.
std::shared_ptr<HexLayer> MapLayer(std::string_view why)
{
    // Mediator, view and layer can each be absent, so every link is checked before the next is
    // followed.
    auto mediator = std::dynamic_pointer_cast<MapMediator>(ZR::MVC::Facade::Instance().RetrieveMediator(MapMediator::NAME));
    auto map = mediator ? mediator->MapView() : nullptr;
    auto layer = map ? map->hexLayer.Get() : nullptr;
    if (!layer)
        ZRLog::PrintfWarning(std::string("FTECommand: no map layer; ") + std::string(why) + " does nothing");
    return layer;
}

std::shared_ptr<City> CityView()
{
    auto game = MainGame::Instance();
    return game ? game->city.Get() : nullptr;
}

void SendSlot(int32_t slot) { ZR::MVC::Facade::Instance().SendNotification(std::make_shared<GotoSlotNotication>(slot)); }

// After the camera reached the fogged cell: the marker on its displayed cell, then the answer.
void MarkFogCell(const std::weak_ptr<HexLayer>& weakLayer, int32_t x, int32_t y)
{
    // The layer is held weakly during the camera move, so it may be gone by now; then no marker is
    // placed.
    auto layer = weakLayer.lock();
    auto cell = layer ? layer->FindCell(x, y) : nullptr;
    if (auto object = cell ? cell->Object() : nullptr) {
        auto marker = object->AddComponent<TutorialSlotTargetMarker>();
        marker->ID = std::string(FTECommand::HighlightMarkerID::SMOG_TO_EXPLORE_CELL);
    } else {
        ZRLog::PrintfWarning("FTECommand: the fogged cell " + std::to_string(x) + "," + std::to_string(y) + " is not displayed; no marker");
    }
    // Sent with or without a marker, so that a listener waiting for the answer can go on.
    DefaultNotication::Send(FTECommand::NotificationNames::GOTO_EXPLORE_FOG_CELL_OK);
}

}

void FTECommand::FindCellCallBack(const ZRServer::FindGPSListVO& reply)
{
    // The candidates are taken in reply order. The first fogged one ends the search, so the code
    // after the loop runs only when none is fogged.
    for (const auto& pos : reply.gps_pos) {
        const ZRClient::MapCellVO cell(pos.x, pos.y, ZRGameVO::CurrentKid);
        if (!cell.IsFog())
            continue;
        auto layer = MapLayer("the fogged cell's camera move");
        if (!layer)
            return;
        // Copied because the tween's callback runs later, when the reply may no longer exist.
        const int32_t x = pos.x, y = pos.y;
        layer->TweenCameraToCoords(cell.worldx(), cell.worldy(), [weak = std::weak_ptr<HexLayer>(layer), x, y] { MarkFogCell(weak, x, y); },
            FTECommand::CAMERA_TWEEN_TIME);
        return;
    }
    if (PlayerProxy::FTEComplete())
        return;
    // Nothing left to explore: the tutorial ends here and counts as complete.
    if (auto tutorial = TutorialProxy::Instance())
        tutorial->StopCurrentTask();
    if (auto view = TutorialView::instance.Get())
        view->Clear();
}

void FTECommand::Execute(const ZR::MVC::NotificationPtr& notification)
{
    // A null notification gives an empty name, which falls through to the last branch and
    // registers StartFTE. The stop name is compared by its position in m_NotificationInterests,
    // index 3, so reordering that array changes what ends the tutorial.
    const std::string_view name = notification ? std::string_view(notification->Name()) : std::string_view();
    if (name == NotificationNames::START_FTE)
        OnStartFTE();
    else if (name == NotificationNames::INIT_INTRO || name == CITY_ADJUST_CAMERA_COMPLETE)
        IntroSetup(name);
    else if (name == NotificationNames::HIDE_CITY_SMOKE) {
        if (auto city = CityView())
            city->HideSmoke();
    } else if (name == m_NotificationInterests[3])
        OnStopTutorial();
    else if (name == NotificationNames::GOTO_EXPLORE_FOG_CELL)
        GotoToExploreFogCell();
    else if (name == NotificationNames::GOTO_SELF_MAP_CASTLE)
        GotoSelfMapCastle();
    else if (name == NotificationNames::OPEN_CASTLE_MENU)
        OpenCastleMenu();
    else if (name == NotificationNames::OPEN_BARRACK)
        OpenBarrack();
    else if (name == NotificationNames::GOTO_EXPLORE_FOG_CELL_OK || name == EXPLORE_MAP_FOG_OK)
        return;
    else
        // The start-up macro command's run.
        ZR::MVC::Facade::Instance().RegisterCommand(NotificationNames::START_FTE, MakeCommand);
}

void FTECommand::OnStartFTE()
{
    const auto player = PlayerProxy::Instance();
    if (!player) {
        ZRLog::PrintfWarning("FTECommand: no player model; the first-time tutorial does not start");
        return;
    }
    // Complete, or skipped from the development login panel.
    if (PlayerProxy::FTEComplete())
        return;
    // Step 0 is reported to the server without waiting: the reply is ignored and the script starts
    // at once.
    ZR::Net::ZRArgs args;
    args["step"] = 0;
    ZR::Net::ZRNet::Instance().Send<ZRServer::ApiPlayerConfig>(NetAPI::GAME_SERVER, NetAPI::SendAPI::SAVE_FTE_STEP, std::move(args),
        [](const ZRServer::ApiPlayerConfig&) { });
    auto& facade = ZR::MVC::Facade::Instance();
    // Registered before the task starts, so that requests sent by its first steps already find a
    // handler.
    for (const auto interest : m_NotificationInterests)
        facade.RegisterCommand(interest, MakeCommand);
    if (auto tutorial = TutorialProxy::Instance())
        tutorial->StartTask(std::make_shared<NewFTETutorialTask>(), false);
    else
        ZRLog::PrintfWarning("FTECommand: no tutorial model; the first-time tutorial does not start");
}

void FTECommand::IntroSetup(std::string_view name)
{
    // The intro runs once. After introReady has gone out, the static flag makes both intro
    // notifications do nothing, also for later command objects.
    if (TutorialProxy::initFTE)
        return;
    // The first half shows the smoke and leaves the flag alone; the camera's completion is the
    // second half, which reports introReady and closes the intro.
    if (name == NotificationNames::INIT_INTRO) {
        if (auto city = CityView())
            city->ShowSmoke();
        return;
    }
    DefaultNotication::Send(NotificationNames::INTRO_READY);
    TutorialProxy::initFTE = true;
}

void FTECommand::GotoToExploreFogCell()
{
    auto net = NetProxy::Instance();
    if (!net) {
        ZRLog::PrintfWarning("FTECommand: no request catalogue; the fogged cell is not looked for");
        return;
    }
    // The callback is static and uses nothing of this command object, which may be gone when the
    // reply arrives.
    net->FindGPSList(1, 1, 1, &FTECommand::FindCellCallBack);
}

void FTECommand::GotoSelfMapCastle()
{
    const auto cities = CityProxy::Instance();
    if (!cities) {
        ZRLog::PrintfWarning("FTECommand: no city model; the camera stays");
        return;
    }
    auto layer = MapLayer("the move to the own castle");
    if (!layer)
        return;
    // The cell is built just to turn the city's map coordinates into a world position. The answer
    // goes out when the camera arrives, not when the move begins.
    const ZRClient::MapCellVO cell(cities->City.xCoord, cities->City.yCoord, ZRGameVO::CurrentKid);
    layer->TweenCameraToCoords(cell.worldx(), cell.worldy(), [] { DefaultNotication::Send(NotificationNames::GOTO_SELF_MAP_CASTLE_OK); },
        CAMERA_TWEEN_TIME);
}

void FTECommand::OpenCastleMenu() { SendSlot(0); }

void FTECommand::OpenBarrack()
{
    // Without a city model or a barracks the pointer is null and slot -1 is sent.
    const auto cities = CityProxy::Instance();
    const auto barracks = cities ? cities->City.FindBarracksBuilding() : nullptr;
    // The city ignores a negative slot.
    SendSlot(barracks ? barracks->slot : -1);
}

// State shared by the completion request, its callbacks and the waiting retries. The callbacks
// hold it by shared pointer, so it lives as long as an answer or a retry is pending. The player
// model is held weakly so that a pending retry does not keep an old session's model alive.
struct FTECommand::CompleteAttempt {
    // The session the tutorial ended in: a soft restart drops the retries.
    std::weak_ptr<PlayerProxy> player;
    // The waits run 2, 4, 8, 16 and 32 seconds, then stay at 60, since 64 would pass the cap.
    RetryDelay retryDelay { COMPLETE_RETRY_FIRST, COMPLETE_RETRY_MAX };
    bool hudShown { false };
};

void FTECommand::OnStopTutorial()
{
    auto attempt = std::make_shared<CompleteAttempt>();
    attempt->player = PlayerProxy::Instance();
    SendComplete(attempt);
    // At once: a second stop must not send the completion again.
    auto& facade = ZR::MVC::Facade::Instance();
    // StartFTE is not among the interests, so that command stays registered.
    for (const auto interest : m_NotificationInterests)
        facade.RemoveCommand(interest);
}

void FTECommand::SendComplete(const std::shared_ptr<CompleteAttempt>& attempt)
{
    ZR::Net::ZRNet::Instance().Send<ZRServer::FTEServerVO>(
        NetAPI::GAME_SERVER, NetAPI::SendAPI::SAVE_FTE_COMPLETE, ZR::Net::ZRArgs {},
        [attempt](const ZRServer::FTEServerVO& reply) {
            // Applied before the configuration is checked, so a reply that then counts as a
            // failure still updates the items.
            if (auto items = ItemProxy::Instance())
                items->ChangePlayerItems(reply.inventory);
            // Without the configuration nothing says the end was recorded: as a failure.
            if (!reply.player_config) {
                AskAgain(attempt, "its reply has no player configuration");
                return;
            }
            if (auto player = PlayerProxy::Instance())
                player->SeedConfig(reply.player_config);
            // Comes after the configuration is seeded, so that listeners to FINISH_FTE find the
            // new one in the player model.
            ShowHud(*attempt);
            ZRPlatform::Instance()->TrackTutorialCompletionEvent("1", std::to_string(reply.player_config->id));
        },
        [attempt](const ZR::Net::ServerPacket::Error& error) { AskAgain(attempt, "error " + std::to_string(error.error_no)); });
}

void FTECommand::ShowHud(CompleteAttempt& attempt)
{
    // Once: a retry that succeeds must not refresh the offers or ask for the throne again.
    if (attempt.hudShown)
        return;
    // Set before sending, so a nested call made while the notification is handled returns at the
    // check above.
    attempt.hudShown = true;
    DefaultNotication::Send(DefaultNotication::FINISH_FTE);
}

void FTECommand::AskAgain(const std::shared_ptr<CompleteAttempt>& attempt, const std::string& why)
{
    // Any stop ends the tutorial for the player: the HUD it held back shows now, while the
    // server is asked again until it records the end.
    if (!attempt->hudShown)
        ZRLog::PrintfWarning("FTECommand: the tutorial's completion failed (" + why + "); asking again");
    ShowHud(*attempt);
    // The retry needs the application's frame clock; without an application no further request is
    // made.
    auto* app = engine::Application::Current();
    if (!app)
        return;
    // Read before lengthening, so this retry uses the current wait and the next failure gets the
    // longer one.
    const auto delay = static_cast<float>(attempt->retryDelay.Wait());
    attempt->retryDelay.Lengthen();
    auto waited = std::make_shared<float>(0.0f);
    // Shared because the handler needs its own subscription id to unsubscribe, and that id is
    // known only after Subscribe returns.
    auto id = std::make_shared<engine::HeartbeatManager::Id>(0);
    *id = app->Heartbeat().Subscribe([attempt, waited, id, delay](float elapsed) {
        *waited += elapsed;
        // The small tolerance keeps rounding in the summed frame times from costing one more
        // frame.
        if (*waited + 1e-4f < delay)
            return;
        // Unsubscribed before the checks below, so that the handler acts once whether or not it
        // sends again.
        if (auto* current = engine::Application::Current())
            current->Heartbeat().Unsubscribe(*id);
        // Sends again only in the same session: a vanished or replaced player model drops the
        // retry, and so does a tutorial that has meanwhile become complete.
        const auto player = attempt->player.lock();
        if (!player || player != PlayerProxy::Instance() || PlayerProxy::FTEComplete())
            return;
        SendComplete(attempt);
    });
}
