/*
 * Groups integer limits and counts as compile-time constants of a struct, so they are read through
 * its name without creating an instance.
 */
#pragma once
#include <cstdint>

struct CommonConstants {
    static constexpr int32_t NEW_CITY_LIMIT_LEVEL = 5;
    static constexpr int32_t RELOCATE_CITY_TIP = 6;
    // Quality grades run 1 to 6.
    static constexpr int32_t MAX_QUALITY = 6;
    static constexpr int32_t COMBINE_MATERIL_REQUIRED_COUNT = 4;
    static constexpr int32_t COMBINE_GEM_REQUIRED_COUNT = 2;
    static constexpr int32_t COMBINE_GEM_REQUIRED_MAX = 4;
    static constexpr int32_t FINISH_NEW_USER_PROTECT = 8;
};
