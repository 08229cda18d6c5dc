#pragma once
#include <functional>
#include <vector>

// The first data requests of a start-up, one per frame while the main scene loads:
// items, buffs, skills, research, tasks, the time-task list, then the purchase set-up.
// Each reply seeds its feature's model; a failed one seeds nothing.
namespace InitialRequests {
const std::vector<std::function<void()>>& Steps();
}
