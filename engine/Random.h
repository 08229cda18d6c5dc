#pragma once
#include <cstdint>
#include <random>

namespace engine {

// The engine's random numbers, seeded from the clock unless a test sets the seed.
class Random final {
public:
    static void InitState(uint64_t seed);
    // Integers in [min, max); min when the range is empty.
    static int Range(int min, int max);
    // Floats in [min, max], both ends included.
    static float Range(float min, float max);
    static float Value(); // [0, 1]

private:
    static std::mt19937_64& Engine();
};

}
