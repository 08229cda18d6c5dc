#pragma once

// The platform facade and its partner bridges (ZRPlatform, ZRHuawei, ZRPormel, platform/)
// as the soft restart (net/transport/NetRTS) calls them, installed as Service<IZRPlatform>.
class IZRPlatform {
public:
    virtual ~IZRPlatform() = default;
    // ZRHuawei.restartGame: the store bridge restarts the game itself (never here).
    virtual bool StoreRestartsGame() { return false; }
    // ZRPormel.closeFloatView and ZRPormel.setEnterSence: the partner overlay (no effect here).
    virtual void closeFloatView() { }
    virtual void setEnterSence(bool entered) { }
    // The game restarts; pending purchases are dropped.
    virtual void RestartGameHandler() = 0;
    virtual void ClearPendingIapDic() = 0;
};
