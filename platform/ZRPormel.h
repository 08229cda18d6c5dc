#pragma once

// The partner SDK bridge; releasing it is an empty operation here.
class ZRPormel final {
public:
    static void recycle() { }
};
