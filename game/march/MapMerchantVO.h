#pragma once
#include <cstdint>

enum class MapMerchantStatus : int32_t {
    PREPARE = 0,
    OPEN = 1,
    CLOSE = 2,
};

// A travelling merchant or a merchant station on the map, as its cell describes it.
struct MapMerchantVO {
    // The merchant's id (the object's gen_id).
    int32_t id { 0 };
    int32_t coc_id { 0 };
    int64_t obj_id { 0 };
    MapMerchantStatus status { MapMerchantStatus::PREPARE };
    // Cells around the merchant where it trades.
    int32_t buyRadius { 0 };
    int32_t startTime { 0 };
    int32_t endTime { 0 };
};
