#pragma once

// What the lower layers read of the main screen's root (ZRScreen, subsystem 4), installed
// as Service<IZRScreen>.
class IZRScreen {
public:
    virtual ~IZRScreen() = default;
    // The full-screen busy indicator's mask is showing.
    virtual bool isShowFullIndicator() const = 0;
};
