#pragma once

// The Android surface's order; no effect in this edition.
class ZROther final {
public:
    static void SurfaceViewSetZOrderNotTop() { }
};
