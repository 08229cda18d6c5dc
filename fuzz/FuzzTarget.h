#pragma once
// What every fuzz target defines, for libFuzzer (scripts/fuzz, clang) and for the corpus
// replay (FuzzReplay.cpp, the tests' compiler) alike.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace fuzz {

inline std::string_view Text(const uint8_t* data, size_t size) { return { reinterpret_cast<const char*>(data), size }; }

// A property the target checks beyond "no crash": a failure is a crash, so both libFuzzer
// and the replay stop on it with the input.
inline void Check(bool holds, const char* what)
{
    if (holds)
        return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

}
