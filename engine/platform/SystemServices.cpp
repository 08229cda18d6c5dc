/*
 * Answers the game's operating system requests from one process-wide Record. Setters store a value
 * or raise a counter under the mutex, and getters hand back copies, so callers never hold a
 * reference into the shared state. Two functions reach further: ClearDownloadCache works on the
 * disk and leaves the Record alone, and Quit also passes the request to the running application.
 */
#include "engine/platform/SystemServices.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/platform/Paths.h"
#include <filesystem>
#include <mutex>

namespace engine {

namespace {

struct Record {
    NetworkReachability reachability { NetworkReachability::ViaLocalArea };
    std::vector<std::string> urls;
    bool neverSleep { false };
    int unloads { 0 };
    int collections { 0 };
    bool quit { false };
};

struct State {
    std::mutex mutex;
    Record record;
};

State& S()
{
    static State s;
    return s;
}

// The plain auto return type yields a value, so the copy is finished before the lock is released.
// The mutex is not recursive: f must not call another function that locks it.
template <typename F>
auto Locked(F&& f)
{
    auto& s = S();
    std::lock_guard lock(s.mutex);
    return f(s.record);
}

}

NetworkReachability SystemServices::Reachability()
{
    return Locked([](Record& r) { return r.reachability; });
}

void SystemServices::SetReachability(NetworkReachability reachability)
{
    Locked([&](Record& r) { r.reachability = reachability; });
}

// The URL is not logged: game links carry account and device ids.
void SystemServices::OpenURL(const std::string& url)
{
    Locked([&](Record& r) { r.urls.push_back(url); });
}

std::vector<std::string> SystemServices::OpenedURLs()
{
    return Locked([](Record& r) { return r.urls; });
}

void SystemServices::SetNeverSleep(bool neverSleep)
{
    Locked([&](Record& r) { r.neverSleep = neverSleep; });
}

bool SystemServices::NeverSleep()
{
    return Locked([](Record& r) { return r.neverSleep; });
}

void SystemServices::UnloadUnusedAssets()
{
    Locked([](Record& r) { ++r.unloads; });
}

int SystemServices::UnloadUnusedAssetsCount()
{
    return Locked([](Record& r) { return r.unloads; });
}

void SystemServices::CollectGarbage()
{
    Locked([](Record& r) { ++r.collections; });
}

int SystemServices::GarbageCollectCount()
{
    return Locked([](Record& r) { return r.collections; });
}

bool SystemServices::ClearDownloadCache()
{
    namespace fs = std::filesystem;
    const fs::path cache = Paths::TemporaryCachePath();
    // Two codes, because a successful create_directories clears the one it is given and would hide
    // a failed removal.
    std::error_code removeEc, createEc;
    fs::remove_all(cache, removeEc);
    // Back as an empty folder, so whoever holds its path can go on using it.
    fs::create_directories(cache, createEc);
    if (removeEc || createEc) {
        Log::Warning("SystemServices: could not empty the download cache " + cache.string() + ": "
            + (removeEc ? removeEc : createEc).message());
        return false;
    }
    return true;
}

void SystemServices::Quit()
{
    Locked([](Record& r) { r.quit = true; });
    // The lock is already released here, so the application may call QuitRequested from its Quit.
    // With no application running, only the flag remains.
    if (auto* app = Application::Current())
        app->Quit();
}

bool SystemServices::QuitRequested()
{
    return Locked([](Record& r) { return r.quit; });
}

void SystemServices::ResetForTests()
{
    Locked([](Record& r) { r = Record {}; });
}

}
