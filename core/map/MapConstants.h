#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

// Sizes of a kingdom's map and the classes of terrain ids. A base terrain id is a plain
// id or, for the filled classes, class * 1000 + variant; a decoration id is a plain id up
// to 100 or class * 100 + variant above it. Each list says what it is compared with.
class MapConstants final {
public:
    static constexpr int32_t MAX_X = 799;
    static constexpr int32_t MAX_Y = 799;
    static constexpr int32_t CYCLE_X = 800;
    static constexpr int32_t CYCLE_Y = 800;
    // Cells per side of a grid, the unit in which cells are asked of the server.
    static constexpr int32_t GRID_LEN = 10;
    // Grids per side of the cell cache.
    static constexpr int32_t CELL_LEN = 3;
    // Side of a tile of the terrain library.
    static constexpr int32_t CHUNK_X = 80;
    static constexpr int32_t CHUNK_Y = 80;

    // base id
    static constexpr std::array<int32_t, 11> grassTypes { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 };
    // base id / 1000
    static constexpr std::array<int32_t, 6> snowTypes { 16, 17, 18, 19, 20, 27 };
    static constexpr std::array<int32_t, 4> sandTypes { 21, 22, 23, 24 };
    static constexpr std::array<int32_t, 1> watertypes { 26 };
    // base id / 1000: classes drawn from a folder of numbered variants
    static constexpr std::array<int32_t, 11> needFillTypes { 16, 17, 18, 19, 20, 21, 22, 23, 24, 26, 27 };
    // base id / 1000: the folder of a filled class
    static constexpr std::array<std::pair<int32_t, std::string_view>, 3> dirDic { { { 16, "snow" }, { 21, "sand" }, { 26, "water" } } };
    // decoration id
    static constexpr std::array<int32_t, 21> treeTypes { 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51 };
    // decoration id, or decoration id / 100 above 100
    static constexpr std::array<int32_t, 8> stonetypes { 70, 71, 72, 73, 74, 75, 76, 77 };
    // base id: the throne area's terrain
    static constexpr std::array<int32_t, 19> iceTypes { 83, 88, 89, 90, 91, 92, 93, 94, 95, 96, 97, 98, 99, 100, 101, 102, 103, 104, 105 };
    static constexpr std::array<int32_t, 47> fireTypes { 78, 79, 80, 81, 82, 84, 85, 86, 87, 106, 107, 108, 109, 110, 111, 112, 113,
        114, 115, 116, 117, 118, 119, 120, 121, 122, 123, 124, 125, 126, 127, 128, 129, 130, 131, 132, 133, 134, 135, 136, 137, 138,
        139, 140, 141, 142, 143 };

    template <size_t N>
    static constexpr bool Contains(const std::array<int32_t, N>& list, int32_t id)
    {
        return std::find(list.begin(), list.end(), id) != list.end();
    }
    static constexpr bool IsIce(int32_t type) { return Contains(iceTypes, type); }
    static constexpr bool IsFire(int32_t type) { return Contains(fireTypes, type); }
};
