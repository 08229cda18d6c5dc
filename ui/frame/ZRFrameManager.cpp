/*
 * Turns calls to open or close a dialog into notifications, so the caller needs no reference to
 * the window stack; ZRFrameMediator receives them and acts on its ZRFrame. The ZRFrame method is
 * the direct way to the stack.
 */
#include "ui/frame/ZRFrameManager.h"
#include "core/mvc/Facade.h"
#include "ui/frame/FrameNotifications.h"
#include "ui/frame/ZRFrame.h"
#include "ui/frame/ZRFrameMediator.h"

void ZRFrameManager::Open(std::string_view window, std::string_view content, std::any data, std::string_view style)
{
    if (auto frames = Instance())
        frames->Show(std::string(window), std::string(content), std::move(data), std::string(style));
}

void ZRFrameManager::Show(const std::string& windowId, const std::string& contentId, std::any data, const std::string& styleId)
{
    SendNotification(std::make_shared<ShowFrameNotication>(windowId, contentId, std::move(data), styleId));
}

void ZRFrameManager::Hide(const std::string& windowId)
{
    SendNotification(std::make_shared<HideFrameNotication>(windowId));
}

std::shared_ptr<::ZRFrame> ZRFrameManager::ZRFrame()
{
    // The cache is weak: once the frame is gone, the mediator is asked again.
    if (auto cached = m_frame.Get())
        return cached;
    auto mediator = std::dynamic_pointer_cast<ZRFrameMediator>(Facade().RetrieveMediator(ZRFrameMediator::NAME));
    auto frame = mediator ? mediator->Frame() : nullptr;
    m_frame = frame;
    return frame;
}
