#pragma once
#include <cstdint>
#include <vector>

// The bar positions of staged progress bars (ACTIVITY_STAGE, game/events), for the
// shared progress helper (core/reward/StageProgress); installed as Service<IActivityStage>.
class IActivityStage {
public:
    virtual ~IActivityStage() = default;
    // One position per stage mark: the built-in list for 5 to 8 stages, equal shares for
    // more, else the list for 4.
    virtual std::vector<float> GetSegments(int32_t count) = 0;
};
