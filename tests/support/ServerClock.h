#pragma once
#include "core/time/Settings.h"

namespace testsupport {

// The server clock as a fresh process has it: following the device's clock. Setting it to 0
// instead leaves it near 0, which a later test in the same process then reads as "now".
inline void ResetServerClock()
{
    Settings::serverTime = 0;
    Settings::localTime = 0;
}

}
