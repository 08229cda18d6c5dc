/*
 * Works out the data and cache folders from an override or the environment and creates them when
 * they are asked for. A Folder starts unresolved: Resolve fills in its path through the fallback
 * and then tries to create it on each request until that has worked once. One mutex guards the
 * shared state, and ResolveLogged logs only after releasing it. Setting an override starts the
 * Folder afresh, so the next request creates it and may warn again.
 */
#include "engine/platform/Paths.h"
#include "engine/Log.h"
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <system_error>

namespace fs = std::filesystem;

namespace engine {

namespace {

struct Folder {
    std::string path; // empty: not resolved yet
    // Once set, later requests skip the file system.
    bool ensured { false };
    // Limits a folder that cannot be created to one warning, although creation is tried again at
    // each request.
    bool warned { false };
};

struct State {
    std::mutex mutex;
    Folder persistent;
    Folder cache;
    std::string appData { ZR_DEFAULT_ASSETS_DIR };
};

State& S()
{
    static State s;
    return s;
}

// Works on the text alone, so links are not resolved and the path need not exist.
// "/data/../save//" becomes "/save", while the root keeps its slash.
std::string Normalised(const std::string& path)
{
    std::error_code ec;
    fs::path p = fs::absolute(fs::path(path), ec);
    if (ec)
        p = fs::path(path);
    std::string out = p.lexically_normal().string();
    while (out.size() > 1 && out.back() == '/')
        out.pop_back();
    return out;
}

std::string Env(const char* name)
{
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

// XDG: a base-directory variable counts only when it holds an absolute path.
// Without a home the two folders still differ, so emptying the cache spares the data.
std::string XdgFolder(const char* variable, const char* homeRelative, const char* homeless)
{
    // With HOME=/home/u and no variable set, ".local/share" gives /home/u/.local/share/zrclient.
    // Without an absolute HOME, the homeless name goes under the system's temporary folder.
    std::string base = Env(variable);
    if (base.empty() || base.front() != '/') {
        std::string home = Env("HOME");
        if (home.empty() || home.front() != '/') {
            std::error_code ec;
            fs::path tmp = fs::temp_directory_path(ec);
            return Normalised(((ec ? fs::path("/tmp") : tmp) / homeless).string());
        }
        base = (fs::path(home) / homeRelative).string();
    }
    return Normalised((fs::path(base) / "zrclient").string());
}

// The warning is handed out rather than logged here: a log listener may ask for a path.
std::string Resolve(Folder& f, std::string (*fallback)(), std::string& warning)
{
    // An override has already filled the path, so the environment is read only for a default,
    // which is then remembered.
    if (f.path.empty())
        f.path = fallback();
    if (!f.ensured) {
        std::error_code ec;
        fs::create_directories(f.path, ec);
        // is_directory runs only when creation gave no error, so the creation error is still in ec
        // for the message.
        f.ensured = !ec && fs::is_directory(f.path, ec);
        if (!f.ensured && !f.warned) {
            f.warned = true;
            warning = "Paths: cannot create the folder " + f.path + (ec ? ": " + ec.message() : std::string());
        }
    }
    return f.path;
}

// An empty path leaves the Folder unresolved, and the next request falls back to the default.
void Override(Folder& f, const std::string& path)
{
    f = Folder {};
    if (!path.empty())
        f.path = Normalised(path);
}

// Takes a member pointer rather than a Folder reference, so the folder is reached only under the
// lock.
std::string ResolveLogged(Folder State::*which, std::string (*fallback)())
{
    auto& s = S();
    std::string warning, path;
    {
        std::lock_guard lock(s.mutex);
        path = Resolve(s.*which, fallback, warning);
    }
    if (!warning.empty())
        Log::Warning(warning);
    return path;
}

}

std::string Paths::DefaultPersistentDataPath() { return XdgFolder("XDG_DATA_HOME", ".local/share", "zrclient-data"); }
std::string Paths::DefaultTemporaryCachePath() { return XdgFolder("XDG_CACHE_HOME", ".cache", "zrclient-cache"); }

std::string Paths::PersistentDataPath() { return ResolveLogged(&State::persistent, &Paths::DefaultPersistentDataPath); }

void Paths::SetPersistentDataPath(const std::string& path)
{
    auto& s = S();
    std::lock_guard lock(s.mutex);
    Override(s.persistent, path);
}

std::string Paths::AppDataPath()
{
    auto& s = S();
    std::lock_guard lock(s.mutex);
    return s.appData;
}

void Paths::SetAppDataPath(const std::string& path)
{
    auto& s = S();
    std::lock_guard lock(s.mutex);
    // Unlike the other two folders, this one is neither created nor checked.
    s.appData = path.empty() ? std::string(ZR_DEFAULT_ASSETS_DIR) : Normalised(path);
}

std::string Paths::TemporaryCachePath() { return ResolveLogged(&State::cache, &Paths::DefaultTemporaryCachePath); }

void Paths::SetTemporaryCachePath(const std::string& path)
{
    auto& s = S();
    std::lock_guard lock(s.mutex);
    Override(s.cache, path);
}

}
