#pragma once
#include "core/mvc/Proxy.h"
#include <any>
#include <memory>
#include <string>
#include <string_view>

// Opening a dialog, as the shared alliance button (core/reward) asks the frame manager
// (ui/frame). The frame manager implements it beside IZRFrameManager and is found under
// its name; it is registered in the main scene, so it is absent during start-up.
class IZRFrameShow {
public:
    static constexpr std::string_view NAME = "ZRFrameManager";
    virtual ~IZRFrameShow() = default;

    // ZRFrameManager.Show: the dialog windowId with content contentId, data and style.
    virtual void Show(const std::string& windowId, const std::string& contentId, std::any data, const std::string& windowStyleId) = 0;

    static std::shared_ptr<IZRFrameShow> Instance() { return ZR::MVC::Proxy::FindRegistered<IZRFrameShow>(NAME); }
};
