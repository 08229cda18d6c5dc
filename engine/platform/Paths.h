#pragma once
#include <string>

namespace engine {

// The folders the game reads and writes. Paths come back without a trailing slash,
// so game code can append "/name".
class Paths final {
public:
    // What must survive restarts: $XDG_DATA_HOME/zrclient, else ~/.local/share/zrclient,
    // unless the executable's --data-dir says otherwise. Created on first use.
    static std::string PersistentDataPath();
    // Empty goes back to the default.
    static void SetPersistentDataPath(const std::string& path);

    // Built-in, read-only data (the assets folder the build points at).
    static std::string AppDataPath();
    static void SetAppDataPath(const std::string& path);

    // Scratch space the engine may empty at any time (its download cache lives here):
    // $XDG_CACHE_HOME/zrclient, else ~/.cache/zrclient. Created on first use.
    static std::string TemporaryCachePath();
    static void SetTemporaryCachePath(const std::string& path);

    // The defaults, from the environment as it is now.
    static std::string DefaultPersistentDataPath();
    static std::string DefaultTemporaryCachePath();
};

}
