#pragma once
#include "game/war/AllianceBuildingVO.h"
#include <cstdint>
#include <functional>

// What the multi-site window is opened with: the resource-site entry and what to do with
// the count chosen.
struct AllianceTerritoryResourceSiteVO {
    ZRClient::AllianceBuildingPtr buildingvo;
    std::function<void(int32_t)> callback;
};
