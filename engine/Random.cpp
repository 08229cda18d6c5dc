/*
 * Draws every number from one generator, created on first use, so InitState restarts the sequence
 * for all the Range and Value calls.
 */
#include "engine/Random.h"
#include <chrono>

namespace engine {

std::mt19937_64& Random::Engine()
{
    static std::mt19937_64 engine(static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return engine;
}

void Random::InitState(uint64_t seed) { Engine().seed(seed); }

int Random::Range(int min, int max)
{
    if (max <= min)
        return min;
    // The distribution includes both its ends, hence max - 1: Range(0, 3) gives 0, 1 or 2.
    return std::uniform_int_distribution<int>(min, max - 1)(Engine());
}

float Random::Range(float min, float max)
{
    if (max <= min)
        return min;
    // uniform_real_distribution excludes the top; stepping to the next float includes it.
    return std::uniform_real_distribution<float>(min, std::nextafter(max, max + 1.f))(Engine());
}

float Random::Value() { return Range(0.f, 1.f); }

}
