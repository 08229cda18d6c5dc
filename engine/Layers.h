#pragma once
#include <string_view>

namespace engine {

// The project's render and ray-cast layers, by number and name.
struct Layers final {
    static constexpr int Default = 0;
    static constexpr int UI = 5;
    static constexpr int UI2 = 11;
    static int NameToLayer(std::string_view name); // -1 for an unknown name
    static std::string_view LayerToName(int layer); // "" for an unnamed layer
};

}
