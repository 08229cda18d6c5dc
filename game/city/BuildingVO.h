#pragma once
#include "core/records/ZRClientVO.h"
#include <cstdint>
#include <memory>
#include <string>

namespace ZRServer {
struct ApiBuildingVO;
}

namespace ZRClient {

// One building of the city. So far the fields the catalogue sends and the city model
// seeds; its views bring the rest.
struct BuildingVO : ZRClientVO {
    int64_t id { 0 };
    int32_t type_id { 0 };
    int32_t level { 0 };
    int32_t slot { 0 };
    int32_t status { 0 };
    int32_t collect_time { 0 };
    int32_t last_collect_count { 0 };
    // Set by the last seed that came from collecting its resources.
    bool collected { false };
    // The type's name in text keys ("building." + type_name + ".name"), lower case.
    std::string type_name;

    void Seed(const ZRServer::ApiBuildingVO& building, bool fromCollect);
};

using BuildingPtr = std::shared_ptr<BuildingVO>;

}
