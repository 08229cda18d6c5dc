#include "app/Options.h"
#include "content/ContentServices.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/platform/Paths.h"
#include "engine/SceneDump.h"
#include <csignal>
#include <cstdio>
#include <iostream>

namespace {
volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) { g_stop = 1; }
}

int main(int argc, char** argv)
{
    ParsedOptions parsed = ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.options) {
        std::cerr << "zrclient: " << parsed.error << "\n" << UsageText();
        return 2;
    }
    const Options& options = *parsed.options;
    if (options.help) {
        std::cout << UsageText();
        return 0;
    }

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);

    engine::Log::OnMessage([](const std::string& message, const std::string& stack, engine::LogType type) {
        std::cout << message << "\n";
        if (type == engine::LogType::Exception && !stack.empty())
            std::cout << stack << "\n";
    });

    // Before anything reads preferences or files.
    if (!options.dataDir.empty())
        engine::Paths::SetPersistentDataPath(options.dataDir);
    engine::Application app(engine::Clock::Mode::Real);
    InstallContentServices();
    if (!options.lineServer.empty() || !options.env.empty())
        engine::Log::Warning("zrclient: --line-server and --env are accepted, but this build has no login chain yet; they are not used");

    engine::Log::Info("zrclient: frame loop started");
    double start = app.GetClock().RealtimeSinceStartup();
    while (!g_stop && !app.QuitRequested()) {
        app.Step();
        if (options.seconds > 0 && app.GetClock().RealtimeSinceStartup() - start >= options.seconds)
            break;
    }
    app.NotifyQuit();
    engine::Log::Info("zrclient: stopped after " + std::to_string(app.GetClock().FrameCount()) + " frames");
    if (options.dump)
        std::cout << engine::DumpScenes(app.Scenes());
    return 0;
}
