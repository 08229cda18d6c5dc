/*
 * Translates between layer numbers and names by searching one small constant table. Names must
 * match exactly, including case.
 */
#include "engine/Layers.h"
#include <array>
#include <utility>

namespace engine {

namespace {
// Numbers of layers the game only knows by name are ours to choose.
constexpr std::array<std::pair<int, std::string_view>, 12> kLayers { {
    { 0, "Default" }, { 1, "TransparentFX" }, { 2, "Ignore Raycast" }, { 4, "Water" },
    { 5, "UI" }, { 8, "Map" }, { 9, "City" }, { 10, "Monster" }, { 11, "UI2" }, { 12, "InCityUI" }, { 13, "InMapUI" }, { 14, "Dragon" },
} };
}

int Layers::NameToLayer(std::string_view name)
{
    for (auto& [n, s] : kLayers)
        if (s == name)
            return n;
    return -1;
}

std::string_view Layers::LayerToName(int layer)
{
    for (auto& [n, s] : kLayers)
        if (n == layer)
            return s;
    // Gaps in the table end here: 3 is not listed, so it gives an empty view.
    return {};
}

}
