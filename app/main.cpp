/*
 * Runs the client from command line to exit code: parse, print the help or start, step frames
 * until something ends the loop, then shut down and print the optional dump. The loop ends on
 * SIGINT or SIGTERM, on the application's own quit request or at the time limit, and all of these
 * take the same way out. The exit code is 2 for a bad command line or a failed start, and 0 for
 * help or a normal stop.
 */
#include "app/Options.h"
#include "app/startup/ClientStart.h"
#include "app/startup/SceneSummary.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/SceneDump.h"
#include "engine/SceneObject.h"
#include "engine/platform/Paths.h"
#include "core/constants/ZRVersion.h"
#include "net/transport/HostSettings.h"
#include "ui/frame/ZRFrame.h"
#include <csignal>
#include <cstdio>
#include <iostream>

namespace {
// The handler only sets this flag, as little else is allowed inside a signal handler; the frame
// loop reads it between steps.
volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) { g_stop = 1; }
}

// The open dialogs of the window stack, bottom first.
static std::string DialogStackText(engine::SceneManager& scenes)
{
    // Only the first ZRFrame found is reported, even if its window list is empty.
    for (auto& scene : scenes.Scenes())
        for (auto& root : scene->RootObjects())
            if (auto frame = root->GetComponentInChildren<ZRFrame>(true)) {
                std::string text = "dialogs:";
                for (auto& id : frame->windowList)
                    text += " " + id;
                return frame->windowList.empty() ? text + " (none open)" : text;
            }
    return "dialogs: (no window stack in the scene)";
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
        if (!options.dataDir.empty())
            engine::Paths::SetPersistentDataPath(options.dataDir);
        // A release build has nothing to log in to until its hosts are configured.
        if (!ZRVersion::IsDev())
            if (auto missing = HostSettings::Missing(HostSettings::Load(), "prod"); !missing.empty()) {
                std::cout << "This release build has no production hosts configured yet:";
                for (const auto& key : missing)
                    std::cout << " hosts." << key;
                std::cout << "\n";
            }
        return 0;
    }

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    // Line buffering lets a reader behind a pipe see each log line as it ends. It has to be set
    // before the first write to stdout.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);

    engine::Log::OnMessage([](const std::string& message, const std::string& stack, engine::LogType type) {
        std::cout << message << "\n";
        if (type == engine::LogType::Exception && !stack.empty())
            std::cout << stack << "\n";
    });

    // Must exist before StartClient, which returns an error without a current application.
    engine::Application app(engine::Clock::Mode::Real);
    if (auto error = StartClient(options); !error.empty()) {
        std::cerr << "zrclient: " << error << "\n";
        return 2;
    }

    engine::Log::Info("zrclient: frame loop started");
    double start = app.GetClock().RealtimeSinceStartup();
    while (!g_stop && !app.QuitRequested()) {
        app.Step();
        // Checked after the step, so a tiny limit still lets one frame run. Time spent in
        // StartClient does not count, since start is read after it.
        if (options.seconds > 0 && app.GetClock().RealtimeSinceStartup() - start >= options.seconds)
            break;
    }
    // Read while the session's scene still stands.
    const std::string summary = options.dump ? CitySummaryText() + "\n" + HudSummaryText() + "\n" : std::string();
    app.NotifyQuit();
    StopClient();
    engine::Log::Info("zrclient: stopped after " + std::to_string(app.GetClock().FrameCount()) + " frames");
    if (options.dump) {
        std::cout << engine::DumpScenes(app.Scenes());
        std::cout << DialogStackText(app.Scenes()) << "\n";
        std::cout << summary;
    }
    return 0;
}
