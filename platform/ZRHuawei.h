#pragma once

// The Huawei store bridge and its partner pages; empty on this platform, and it never
// restarts the game itself.
class ZRHuawei final {
public:
    static void showFloatView() { }
    static void closeFloatView() { }
    static void upLoadUserGameDataStartGame() { }
    static bool restartGame() { return false; }
    // The partner SDK's VIP and forum pages: there is no such SDK here, unless a test
    // stands in for one.
    inline static bool supportYsdk { false };
    static bool isSupportYsdk() { return supportYsdk; }
    static void startYsdkVip() { }
    static void startYsdkBbs() { }
};
