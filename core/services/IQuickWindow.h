#pragma once
#include <any>
#include <string>

// What the lower layers call of the slide-in quick window (QuickWindow, subsystem 4),
// installed as Service<IQuickWindow>.
class IQuickWindow {
public:
    virtual ~IQuickWindow() = default;
    // Opens the page contentId with its data.
    virtual void Show(const std::string& contentId, std::any data) = 0;
};
