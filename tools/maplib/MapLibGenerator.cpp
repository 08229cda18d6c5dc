/*
 * Fills a terrain library cell by cell: each cell of the four tiles gets a base code and a
 * decoration code, chosen from the lists in MapConstants by one pseudo-random sequence.
 * GenerateMapLib sizes both arrays, then runs FillTile over tiles 0 to 3 with the same Random
 * object. The result depends on the number and order of draws, so adding, removing or moving one
 * changes the cells that follow.
 */
#include "tools/maplib/MapLibGenerator.h"
#include "core/map/MapConstants.h"
#include "core/map/MapCoord.h"
#include <array>
#include <cstdint>

namespace {

constexpr int32_t SIDE = MapConstants::CHUNK_X;
constexpr int32_t TILE = SIDE * SIDE;
// The throne's cell within tile 2, which covers local 360..439 on both axes.
const MapCoord THRONE_IN_TILE { 399 - 360, 399 - 360 };
constexpr int32_t ICE_RADIUS = 17;
constexpr int32_t FIRE_RADIUS = 20;

// A fixed sequence (xorshift32), so the asset is reproducible.
class Random {
public:
    explicit Random(uint32_t seed) : m_state(seed) { }
    // A zero state would stay zero for good, since shifting and XORing zero gives zero, so the
    // seed must not be 0.
    uint32_t Next()
    {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return m_state;
    }
    // Gives 0 to n - 1; n must be positive, as zero would divide by zero.
    int32_t Below(int32_t n) { return static_cast<int32_t>(Next() % static_cast<uint32_t>(n)); }
    template <size_t N>
    int32_t Pick(const std::array<int32_t, N>& list) { return list[static_cast<size_t>(Below(static_cast<int32_t>(N)))]; }

private:
    uint32_t m_state;
};

// A round patch of a filled class (class * 1000 + variant) in tile cells.
struct Patch {
    int32_t cls;
    int32_t col, row, radius;
};

// Patches of each repeated tile: lakes, snow and sand.
constexpr std::array<std::array<Patch, 4>, 4> PATCHES { {
    { { { 26, 20, 22, 6 }, { 16, 60, 15, 8 }, { 21, 50, 60, 7 }, { 26, 12, 64, 4 } } },
    { { { 21, 25, 30, 9 }, { 26, 62, 48, 5 }, { 17, 14, 66, 5 }, { 24, 66, 12, 4 } } },
    {},
    { { { 16, 30, 40, 10 }, { 26, 65, 18, 6 }, { 22, 15, 12, 5 }, { 27, 62, 66, 6 } } },
} };
constexpr int32_t VARIANTS = 8;

void FillTile(MapLib& lib, int32_t tile, Random& random)
{
    for (int32_t row = 0; row < SIDE; ++row)
        for (int32_t col = 0; col < SIDE; ++col) {
            // Tiles lie one after another, and each is stored row by row.
            const auto at = static_cast<size_t>(tile * TILE + col + SIDE * row);
            const MapCoord cell(col, row);
            int32_t base = random.Pick(MapConstants::grassTypes);
            int32_t decoration = 0;
            bool open = true;
            if (tile == 2) {
                const int32_t distance = cell.Distance(THRONE_IN_TILE);
                if (distance <= ICE_RADIUS) {
                    base = random.Pick(MapConstants::iceTypes);
                    open = false;
                } else if (distance <= FIRE_RADIUS) {
                    base = random.Pick(MapConstants::fireTypes);
                    open = false;
                }
            }
            // Later patches win where two overlap. Unused slots are all zero, and without the
            // radius test they would match cell (0, 0) at distance 0.
            for (const Patch& patch : PATCHES[static_cast<size_t>(tile)])
                if (patch.radius > 0 && cell.Distance(MapCoord(patch.col, patch.row)) <= patch.radius) {
                    // Class 26 gives 26000 to 26007.
                    base = patch.cls * 1000 + random.Below(VARIANTS);
                    open = patch.cls != 26; // nothing grows in water
                }
            if (open) {
                // Of the 100 rolls, 0 to 7 give a tree, 8 a plain stone type, 9 a stone type times
                // 100 plus a variant, and 10 to 99 nothing.
                const int32_t roll = random.Below(100);
                if (roll < 8)
                    decoration = random.Pick(MapConstants::treeTypes);
                else if (roll < 9)
                    decoration = random.Pick(MapConstants::stonetypes);
                else if (roll < 10)
                    decoration = random.Pick(MapConstants::stonetypes) * 100 + random.Below(VARIANTS);
            }
            lib.rawData[at] = base;
            lib.rawDecData[at] = decoration;
        }
}

}

MapLib GenerateMapLib()
{
    MapLib lib;
    lib.rawData.assign(MapLib::ENTRIES, 0);
    lib.rawDecData.assign(MapLib::ENTRIES, 0);
    Random random(0x5A524D4Cu);
    for (int32_t tile = 0; tile < 4; ++tile)
        FillTile(lib, tile, random);
    return lib;
}
