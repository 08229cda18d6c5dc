#pragma once

// The Huawei store bridge; empty on this platform, and it never restarts the game itself.
class ZRHuawei final {
public:
    static void showFloatView() { }
    static void closeFloatView() { }
    static void upLoadUserGameDataStartGame() { }
    static bool restartGame() { return false; }
};
