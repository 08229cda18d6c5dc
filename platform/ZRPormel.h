#pragma once

// The partner SDK bridge; every call is empty on this platform.
class ZRPormel final {
public:
    static void recycle() { }
    static void setEnterSence(bool entered) { }
    static void showFloatView() { }
    static void closeFloatView() { }
};
