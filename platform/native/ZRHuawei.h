#pragma once
#include <string>

// The Huawei store bridge and its partner pages; empty in this edition, and it never
// restarts the game itself.
class ZRHuawei final {
public:
    static void upLoadUserGameDataLevelUp() { }
    static void upLoadUserGameDataVIPLevelUp() { }
    static void upLoadUserGameDataCreateRole() { }
    static void upLoadUserGameDataStartGame() { }
    static bool restartGame() { return false; }
    static void showFloatView() { }
    static void closeFloatView() { }
    static void ResetHandler() { }
    static void openService() { }
    static void setScreenCapturerPath(const std::string& screenCapturerPath) { }
    // The partner SDK's VIP and forum pages: there is no such SDK here, unless a test
    // stands in for one.
    inline static bool supportYsdk { false };
    static bool isSupportYsdk() { return supportYsdk; }
    static void startYsdkVip() { }
    static void startYsdkBbs() { }
};
