#include "game/events/activity/ACTIVITY_STAGE.h"
#include <array>
#include <cstddef>

namespace {
// Early stages get more room than their thresholds would give them.
const std::array<std::vector<float>, 5> STAGES {
    std::vector<float> { 0.1f, 0.35f, 0.7f, 1.0f },
    std::vector<float> { 0.1f, 0.3f, 0.5f, 0.7f, 1.0f },
    std::vector<float> { 0.1f, 0.25f, 0.4f, 0.55f, 0.7f, 1.0f },
    std::vector<float> { 0.1f, 0.25f, 0.4f, 0.55f, 0.7f, 0.85f, 1.0f },
    std::vector<float> { 0.1f, 0.2f, 0.35f, 0.45f, 0.6f, 0.75f, 0.85f, 1.0f },
};
}

std::vector<float> ACTIVITY_STAGE::GetSegments(int32_t count)
{
    if (count >= 5 && count <= 8)
        return STAGES[static_cast<std::size_t>(count - 4)];
    if (count <= 8)
        return STAGES[0];
    // Past the tables every stage gets an equal share of the bar.
    std::vector<float> even(static_cast<std::size_t>(count));
    for (int32_t i = 0; i < count; ++i)
        even[static_cast<std::size_t>(i)] = static_cast<float>(i + 1) / static_cast<float>(count);
    return even;
}
