#pragma once
#include "core/mvc/Proxy.h"
#include <memory>
#include <string>
#include <string_view>

// The dialog frame manager (ui/frame) as the network errors (net/transport/NetRTS) close
// its windows. Its proxy implements it and is found through the facade under its
// registration name; it is registered in the main scene, so it is absent during start-up.
class IZRFrameManager {
public:
    static constexpr std::string_view NAME = "ZRFrameManager";
    virtual ~IZRFrameManager() = default;

    // Closes that dialog.
    virtual void Hide(const std::string& windowId) = 0;

    static std::shared_ptr<IZRFrameManager> Instance() { return ZR::MVC::Proxy::FindRegistered<IZRFrameManager>(NAME); }
};
