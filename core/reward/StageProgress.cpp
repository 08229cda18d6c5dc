/*
 * Maps a count to a bar position by linear interpolation between stage marks; the shorter overload
 * fetches the marks from the activity service and hands them to the first.
 */
#include "core/reward/StageProgress.h"
#include "core/services/IActivityStage.h"
#include "core/services/Service.h"

namespace Utils {

float calculateStage(std::span<const int32_t> requirement, int32_t num, std::span<const float> segments)
{
    const size_t n = requirement.size();
    if (n == 0 || segments.size() < n)
        return 0;
    // Up to the first requirement the bar grows from 0 to the first mark; the zero test avoids a
    // division by zero.
    if (num <= requirement[0])
        return requirement[0] == 0 ? segments[0] : static_cast<float>(num) / static_cast<float>(requirement[0]) * segments[0];
    if (num > requirement[n - 1])
        return 1;
    for (size_t i = 0; i + 1 < n; ++i) {
        if (requirement[i + 1] >= num) {
            // Requirements 10 and 30 with marks 0.2 and 1 put 20 halfway, at 0.6. Two large
            // neighbouring requirements can round to the same float, which makes span 0.
            const float span = static_cast<float>(requirement[i + 1]) - static_cast<float>(requirement[i]);
            const float part = span == 0 ? 1.0f : (static_cast<float>(num) - static_cast<float>(requirement[i])) / span;
            return segments[i] + (segments[i + 1] - segments[i]) * part;
        }
    }
    return 1;
}

float calculateStage(std::span<const int32_t> requirement, int32_t num)
{
    const auto stage = Service<IActivityStage>::Get();
    if (!stage)
        return 0;
    const auto segments = stage->GetSegments(static_cast<int32_t>(requirement.size()));
    return calculateStage(requirement, num, segments);
}

}
