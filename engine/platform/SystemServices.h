#pragma once
#include <string>
#include <vector>

namespace engine {

enum class NetworkReachability { NotReachable, ViaCarrier, ViaLocalArea };

// What the game asks of the operating system. Headless, so each request is recorded
// for tests to read instead of acting on a real device.
class SystemServices final {
public:
    // Default ViaLocalArea.
    static NetworkReachability Reachability();
    static void SetReachability(NetworkReachability reachability);

    static void OpenURL(const std::string& url);
    static std::vector<std::string> OpenedURLs();

    static void SetNeverSleep(bool neverSleep);
    static bool NeverSleep();

    static void UnloadUnusedAssets();
    static int UnloadUnusedAssetsCount();
    static void CollectGarbage();
    static int GarbageCollectCount();

    // Empties the engine's download cache (the temporary cache folder); false when
    // something could not be deleted.
    static bool ClearDownloadCache();

    // Asks the running application to stop after this frame.
    static void Quit();
    static bool QuitRequested();

    // Tests: back to the defaults, nothing recorded.
    static void ResetForTests();
};

}
