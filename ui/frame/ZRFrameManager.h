#pragma once
#include "core/mvc/Proxy.h"
#include "core/services/IZRFrameManager.h"
#include "core/services/IZRFrameShow.h"
#include "engine/SceneObject.h"
#include "ui/frame/WindowStyle.h"
#include <any>
#include <memory>
#include <string>

class ZRFrame;

// The one way features open and close dialogs: by window id, content id, data and style.
class ZRFrameManager final : public ZR::MVC::Proxy, public IZRFrameManager, public IZRFrameShow {
public:
    static constexpr std::string_view NAME = IZRFrameManager::NAME;
    ZRFrameManager() : Proxy(NAME) { }
    static std::shared_ptr<ZRFrameManager> Instance() { return FindRegistered<ZRFrameManager>(NAME); }

    // Note the order: data before the style.
    void Show(const std::string& windowId, const std::string& contentId, std::any data, const std::string& styleId) override;
    // Show through the registered manager; nothing while there is none.
    static void Open(std::string_view window, std::string_view content, std::any data = {}, std::string_view style = WindowStyle::POP_BIG_WINDOW);
    void Hide(const std::string& windowId) override;
    // The frame of the registered frame mediator; null before it registers.
    std::shared_ptr<::ZRFrame> ZRFrame();

private:
    engine::Weak<::ZRFrame> m_frame;
};
