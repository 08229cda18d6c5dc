#pragma once
#include <cstdint>
#include <vector>

// Constants of the events: the top-up event's id and where a staged bar puts its marks.
class ACTIVITY_STAGE final {
public:
    ACTIVITY_STAGE() = delete;

    static constexpr int32_t TOP_UP_ID = 133001;

    // One bar fraction per stage mark: the table for 5 to 8 stages, equal shares for more,
    // else the table for 4.
    static std::vector<float> GetSegments(int32_t count);
};
