#pragma once
#include <cstdint>
#include <string>

// Map coordinates as the player reads them, in plain decimal integers. In a right-to-left
// game language the numbers come in reading order (Y first). The _U forms are underlined
// with the widget toolkit's markup, for coordinates that are links.
class CoordUtils final {
public:
    // "X:{x} Y:{y}"; right to left "Y:{y} X:{x}".
    static std::string FormatCoord2D(int32_t x, int32_t y);
    // "K:{kid} X:{x} Y:{y}"; right to left "Y:{y} X:{x} K:{kid}".
    static std::string FormatCoord3D(int32_t kid, int32_t x, int32_t y);
    // "[u]X:{x} Y:{y}[/u]"; right to left "[u] Y:{y} X:{x} [/u]".
    static std::string FormatCoord2D_U(int32_t x, int32_t y);
    // "[u]K:{kid} X:{x} Y:{y}[/u]"; right to left "[u] Y:{y} X:{x} K:{kid} [/u]".
    static std::string FormatCoord3D_U(int32_t kid, int32_t x, int32_t y);
};
