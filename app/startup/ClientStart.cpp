#include "app/startup/ClientStart.h"
#include "game/mainscene/MainScene.h"
#include "app/startup/AppServices.h"
#include "app/startup/DevLogin.h"
#include "app/startup/LoadingScene.h"
#include "content/ContentServices.h"
#include "core/logging/ZRLog.h"
#include "core/constants/ZRVersion.h"
#include "core/services/Service.h"
#include "engine/Application.h"
#include "engine/platform/Paths.h"
#include "engine/web/WebSocket.h"
#include "net/transport/HostSettings.h"
#include "net/transport/NetAPI.h"
#include "net/transport/ZRWebSocketManager.h"
#include "platform/purchase/DevStore.h"
#include <algorithm>
#include <memory>

namespace {
// Long enough for a close handshake on a live connection, short enough not to hold up
// an exit when the server is gone.
constexpr double CLOSE_GRACE_SECONDS = 0.5;

// The given line server wins over the chosen set's; its scheme is the sockets' scheme,
// so a ws:// line server leads to a ws:// game server.
void ApplyLineServer(const std::string& lineServer)
{
    if (lineServer.empty())
        return;
    NetAPI::URL_WS = lineServer.substr(0, lineServer.find("://") + 3);
    NetAPI::LINE_SERVER = lineServer;
    NetAPI::LINE_TEST_SERVER = lineServer;
}
}

std::string StartClient(const Options& options)
{
    auto* app = engine::Application::Current();
    if (!app)
        return "no application to run in";
    const auto& sets = DevLogin::SERVER_SETS;
    if (!options.env.empty() && std::find(sets.begin(), sets.end(), options.env) == sets.end())
        return "--env needs one of dev, beta, stage, prod";
    if (!options.lineServer.empty()) {
        const auto scheme = options.lineServer.find("://");
        const std::string prefix = scheme == std::string::npos ? std::string() : options.lineServer.substr(0, scheme);
        if (prefix != "ws" && prefix != "wss")
            return "--line-server needs a ws:// or wss:// URL";
    }

    // Before anything reads preferences or files.
    if (!options.dataDir.empty())
        engine::Paths::SetPersistentDataPath(options.dataDir);
    InstallAppServices();
    InstallContentServices();
    RegisterMainScene();
    RegisterLoadingScene();
    NetAPI::SetHostSettings(HostSettings::Load());

    // A development build talks to the development servers unless told otherwise; a
    // release build to production, whose hosts only the deployment knows.
    const std::string env = !options.env.empty() ? options.env : std::string(ZRVersion::IsDev() ? DevLogin::DEV : "prod");
    if (options.lineServer.empty())
        if (auto missing = HostSettings::Missing(NetAPI::HostSettings(), env); !missing.empty()) {
            std::string keys;
            for (const auto& key : missing)
                keys += (keys.empty() ? "" : ", ") + key;
            ZRLog::PrintfError("zrclient: no server hosts configured for \"" + env + "\" (" + keys + "): see zrclient --help");
        }
#if ZR_DEV_BUILD
    // The development servers check the development store's receipts; a store already
    // in place (a test's) stays.
    if (env == DevLogin::DEV && !Purchasing::HasService())
        InstallDevStore();
#endif
    if (ZRVersion::IsDev()) {
        // The login panel sets the server set when confirmed; a headless client confirms
        // it at once, every time the loading screen shows it (also after a soft restart).
        const std::string lineServer = options.lineServer;
        DevLogin::AutoConfirm = [env, lineServer](DevLogin& panel) {
            panel.SelectServer(env);
            if (auto confirmed = panel.callback)
                panel.callback = [confirmed, lineServer] {
                    ApplyLineServer(lineServer);
                    confirmed();
                };
            panel.DebugLogin();
        };
    } else {
        NetAPI::SetPort(env);
        ApplyLineServer(options.lineServer);
    }
    ZRLog::Printf("zrclient: line server " + (options.lineServer.empty() ? NetAPI::LINE_SERVER : options.lineServer));
    if (!app->Scenes().LoadScene(std::string(LOADING_SCENE_NAME)))
        return "the scene \"Loading\" could not be loaded";
    return {};
}

void StopClient()
{
    ZR::Net::ZRWebSocketManager::Instance().CloseAll();
    engine::WebSocket::Shutdown(CLOSE_GRACE_SECONDS);
}
