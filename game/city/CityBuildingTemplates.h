#pragma once
#include <string>
#include <string_view>
#include <vector>

struct PrefabLib;

// The built-in views of the city's buildings, one a building type under its lower-case type
// name (the walls one a picture stage, the walls' path with "_1" to "_4"; "ground" for an
// empty slot):
// the picture with its tap box, the night lights, the flags, the name, the level badge and the
// upgrade mark, and each kind's own parts (training animation, depot shield, hospital lights,
// drill-ground troops, field workers, wall pieces).
struct CityBuildingTemplates final {
    static constexpr std::string_view ROOT = "Prefabs/City/Building/";

    // The templates' names: every building type, the walls' stages and the ground.
    static std::vector<std::string> Names();
    static std::string PathOf(std::string_view name) { return std::string(ROOT) + std::string(name); }
    static void Register();
    static void AddTo(PrefabLib& lib);
};
