#pragma once
#include <any>
#include <string>

// The slide-in quick window (QuickWindow, ui/popup) as the network errors
// (net/transport/NetRTS) open it, installed as Service<IQuickWindow>.
class IQuickWindow {
public:
    virtual ~IQuickWindow() = default;
    // Opens the page contentId with its data.
    virtual void Show(const std::string& contentId, std::any data) = 0;
};
