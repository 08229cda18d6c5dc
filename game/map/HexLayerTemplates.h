#pragma once
#include <string_view>

// The world map's built-in templates: the cell view, the map objects the cell layers take
// from the pool, the water tile and the selection highlight.
struct HexLayerTemplates final {
    static constexpr std::string_view WATER_TILE = "Prefabs/Map/WaterTile";
    static constexpr std::string_view SELECT_HIGHLIGHT = "Prefabs/Map/SelectCell";
    // The layer the cells' colliders are on, which the map camera culls and casts against.
    static constexpr std::string_view CELL_LAYER = "Map";
    static void Register();
};
