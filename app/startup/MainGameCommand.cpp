/*
 * Takes the game from a finished login to its main scene. Execute registers the commands of
 * GAME_COMMANDS, then four proxies, and only then asks StartUp to load the scene, so code in that
 * scene can already send these notifications and find these proxies.
 */
#include "app/startup/MainGameCommand.h"
#include "app/startup/StartUp.h"
#include "content/resources/PrefabManager.h"
#include "core/time/HeartBeatProxy.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/Facade.h"
#include "game/catalogue/CheckPushNoticeCommand.h"
#include "game/catalogue/PushNoticeNotication.h"
#include "game/city/CheckUpgradeCommand.h"
#include "game/city/CityCommand.h"
#include "game/dragon/DragonFTECommand.h"
#include "game/hud/CollectRewardsEffectCommand.h"
#include "game/map/MapCommand.h"
#include "game/quest/HelperProxy.h"
#include "game/quest/JoinAllianceFTECommand.h"
#include "game/quest/SmallGameFTECommand.h"
#include "ui/frame/ZRFrameManager.h"
#include <functional>
#include <memory>
#include <string_view>
#include <utility>

namespace {
using ZR::MVC::CommandFactory;

// Gives the table a plain function per command type; each call makes a new command object.
template <typename T>
ZR::MVC::CommandPtr Make()
{
    return std::make_shared<T>();
}

// The game's commands by notification, in registration order.
const std::pair<std::string_view, CommandFactory> GAME_COMMANDS[] = {
    { "cityCommand", Make<CityCommand> },
    { "mapCommand", Make<MapCommand> },
    { "check_upgrade_command", Make<CheckUpgradeCommand> },
    { "worker_start", Make<CheckUpgradeCommand> },
    { "UpdateBuildingNotication", Make<CheckUpgradeCommand> },
    { "resource_change", Make<CheckUpgradeCommand> },
    { PushNoticeNotication::PUSH_NOTICE, Make<CheckPushNoticeCommand> },
    { "playRewardsEffect", Make<CollectRewardsEffectCommand> },
    { "start_join_alliance_fte", Make<JoinAllianceFTECommand> },
    { "goto_smallgame_position_fte", Make<SmallGameFTECommand> },
    { DragonFTECommand::NotificationNames::GOTO_DRAGON_POSITION_FTE, Make<DragonFTECommand> },
};
}

void MainGameCommand::Execute(const ZR::MVC::NotificationPtr&)
{
    ZRLog::Printf("---- main game");
    AddGameCommand();
    AddGameProxy();
    // StartUp::instance is null when no start-up object is alive. The load is then skipped with an
    // error, but the commands and proxies stay registered.
    if (auto* startUp = StartUp::instance)
        startUp->LoadMainScene();
    else
        ZRLog::PrintfError("main scene not loaded: no start-up object");
}

// Several names may share a command: CheckUpgradeCommand answers four of them. Names are matched
// as text, so the spelling in the table, "UpdateBuildingNotication" included, must equal the
// sender's.
void MainGameCommand::AddGameCommand()
{
    auto& facade = ZR::MVC::Facade::Instance();
    for (const auto& [name, factory] : GAME_COMMANDS)
        facade.RegisterCommand(name, factory);
}

// These proxies are not in ModelCommand's list, so they do not exist while the login chain is
// running.
void MainGameCommand::AddGameProxy()
{
    auto& facade = ZR::MVC::Facade::Instance();
    facade.RegisterProxy(std::make_shared<PrefabManager>());
    facade.RegisterProxy(std::make_shared<ZRFrameManager>());
    facade.RegisterProxy(std::make_shared<HeartBeatProxy>());
    facade.RegisterProxy(std::make_shared<HelperProxy>());
}
