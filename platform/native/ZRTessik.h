#pragma once

// The partner SDK bridge; no effect in this edition.
class ZRTessik final {
public:
    static void init() { }
    static bool isInit() { return false; }
};
