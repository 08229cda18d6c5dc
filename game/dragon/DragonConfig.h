#pragma once
#include "core/logging/ZRLog.h"
#include <exception>
#include <string>

namespace DragonConfig {

// A game configuration value that does not read falls back to its default, logged: the
// dragon screens read these every second and must not stop on a bad row.
template <typename T>
T Read(T (*read)(), T fallback, const char* what)
{
    try {
        return read();
    } catch (const std::exception& e) {
        ZRLog::PrintfError(std::string("dragon configuration, ") + what + ": " + e.what());
        return fallback;
    }
}

}
