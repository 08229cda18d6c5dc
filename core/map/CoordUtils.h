#pragma once
#include <cstdint>
#include <string>

// Map coordinates as the lists' coordinate links show them: underlined, and in a
// right-to-left game language with the numbers in reading order (Y first).
class CoordUtils final {
public:
    // "[u]X:{x} Y:{y}[/u]"; right to left "[u] Y:{y} X:{x} [/u]".
    static std::string FormatCoord2D_U(int32_t x, int32_t y);
    // "[u]K:{kid} X:{x} Y:{y}[/u]"; right to left "[u] Y:{y} X:{x} K:{kid} [/u]".
    static std::string FormatCoord3D_U(int32_t kid, int32_t x, int32_t y);
};
