#include "app/startup/MainGameCommand.h"
#include "core/CoroutineSystem.h"
#include "core/Settings.h"
#include "core/ZRLog.h"
#include "core/mvc/Facade.h"
#include "engine/Application.h"
#include "engine/Scene.h"
#include "net/catalogue/LoadingNotication.h"
#include "net/records/InitRecords.h"
#include "net/transport/NetAPI.h"
#include "net/transport/ZRNet.h"
#include <boost/json/value.hpp>
#include <map>
#include <memory>
#include <string>

namespace {
using AnyReply = std::map<std::string, boost::json::value>;

// The initial requests' replies seed models that later subsystems own; until they
// exist, a reply is only read.
template <typename T>
void SendInit(int32_t code)
{
    ZR::Net::ZRNet::Instance().Send<T>(NetAPI::GAME_SERVER, code, ZR::Net::ZRArgs {}, [](const T&) { });
}
}

void MainGameCommand::Execute(const ZR::MVC::NotificationPtr&)
{
    ZRLog::Printf("---- main game");
    std::string name(MAIN_SCENE);
    if (!engine::SceneManager::IsRegistered(name))
        engine::SceneManager::Register(name, [](engine::Scene&) { });
    try {
        CoroutineSystem::Instance().StartCoroutine(LoadMainScene());
    } catch (const std::exception& e) {
        ZRLog::PrintfError(std::string("main scene not loaded: ") + e.what());
    }
}

engine::Routine MainGameCommand::LoadMainScene()
{
    auto* app = engine::Application::Current();
    if (!app)
        co_return;
    auto load = app->Scenes().LoadSceneAsync(std::string(MAIN_SCENE), engine::LoadSceneMode::Additive);
    if (!load)
        co_return;
    load->SetAllowSceneActivation(false);
    SendInit<AnyReply>(NetAPI::SendAPI::INIT_PLAYER_ITEM);
    co_await engine::NextFrame();
    SendInit<ZRServer::ReceiveInitBuffVO>(NetAPI::SendAPI::INIT_PLAYER_BUFF);
    co_await engine::NextFrame();
    SendInit<ZRServer::ReceiveInitSkillVO>(NetAPI::SendAPI::INIT_PLAYER_SKILL);
    co_await engine::NextFrame();
    SendInit<ZRServer::ReceiveInitResearchVO>(NetAPI::SendAPI::RESEARCH_INIT);
    co_await engine::NextFrame();
    SendInit<ZRServer::ReceiveInitTaskVO>(NetAPI::SendAPI::GET_TASK_LIST);
    co_await engine::NextFrame();
    SendInit<AnyReply>(NetAPI::SendAPI::INIT_ALL_TIME_QUEST);
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    while (!load->IsDone()) {
        if (load->Progress() >= 0.9f) {
            ZR::MVC::Facade::Instance().SendNotification(std::make_shared<LoadingNotication>(LoadingStep::LOADING_OK));
            Settings::InitDone = true;
            load->SetAllowSceneActivation(true);
        }
        co_await engine::NextFrame();
    }
    ZRLog::Printf("---- main scene active");
}
