#pragma once
#include <cstdint>
#include <span>

namespace Utils {

// The fill of a staged progress bar for num against the ascending requirements, with
// one bar position per stage mark. 0 for no requirements or a missing mark.
float calculateStage(std::span<const int32_t> requirement, int32_t num, std::span<const float> segments);
// The same with the marks of ACTIVITY_STAGE for that many stages (0 while it is absent).
float calculateStage(std::span<const int32_t> requirement, int32_t num);

}
