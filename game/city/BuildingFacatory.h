#pragma once
#include <cstdint>
#include <memory>

class BaseBuilding;

// Makes the view of a building type from the template library: "ground" for a type
// without a building row, and the walls' template by their level.
struct BuildingFacatory final {
    static std::shared_ptr<BaseBuilding> CreateBuilding(int32_t type_id, int32_t level);
};
