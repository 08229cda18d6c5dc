#pragma once
// The fuzz targets the replay program knows, by the name of their corpus folder.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace fuzz {

struct ReplayTarget {
    std::string name;
    int (*run)(const uint8_t* data, size_t size);
};

const std::vector<ReplayTarget>& ReplayTargets();

}
