#pragma once
#include "core/records/ZRViewVO.h"
#include <memory>
#include <string>
#include <vector>

namespace ZRView {

// One row of a level table: its cell texts, left to right.
struct BuildingInfoDetailsVO : ZRViewVO {
    std::vector<std::string> cols;
};

using BuildingInfoDetailsPtr = std::shared_ptr<BuildingInfoDetailsVO>;

}
