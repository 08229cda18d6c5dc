#pragma once

// The partner SDK bridge; every call is empty in this edition.
class ZRPormel final {
public:
    static void recycle() { }
    static void setEnterSence(bool isEnter) { }
    static void showFloatView() { }
    static void closeFloatView() { }
    static void setLogout() { }
};
