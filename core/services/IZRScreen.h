#pragma once

// The main screen's root (ZRScreen, ui/screen) as the screen busy indicator
// (net/transport/SocketProxy) reads it, installed as Service<IZRScreen>.
class IZRScreen {
public:
    virtual ~IZRScreen() = default;
    // The full-screen busy indicator's mask is showing.
    virtual bool isShowFullIndicator() const = 0;
};
