#pragma once
#include "content/csv/ListCell.h"
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The chance of each result quality 1..6 of a craft, from the materials placed and the
// lower piece given.
namespace EquipCraftChances {

// A filled material slot, in slot order.
struct Material {
    int32_t type { 0 };
    int32_t quality { 0 };
    int32_t count { 0 };
};
struct LowerPiece {
    int32_t quality { 0 };
    int32_t level { 0 };
};
// MATERIAL_WEIGHT of the first material row of (type, quality); 0 without one.
using WeightOf = std::function<int32_t(int32_t type, int32_t quality)>;
// The weight of the top quality after the player's bonus to it.
using TopWeight = std::function<double(double value)>;

// The texts of labels 1..6 ("0%" where a quality takes no part). Qualities outside 1..6
// take no part.
std::array<std::string, 6> Compute(const std::vector<Material>& materials, const std::optional<LowerPiece>& lower, const IntArrays& subEquip,
    const WeightOf& weightOf, const TopWeight& topWeight);

// A single-precision percentage as a decimal of at most seven significant digits,
// rounded to one place with halves away from zero: "62.5", "20", "16.7".
std::string DecimalText(float value, float* rounded);

}
