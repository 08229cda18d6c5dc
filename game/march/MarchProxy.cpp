#include "game/march/MarchProxy.h"
#include "core/time/Settings.h"
#include "core/utils/TruncateToInt.h"
#include <cmath>

int32_t MarchProxy::GetGethed(int32_t speed, int32_t startTime)
{
    const double elapsed = static_cast<double>(int64_t { Settings::ServerTime() } - startTime);
    return ZR::TruncateToInt(std::floor(static_cast<double>(speed) / 3600.0 * elapsed));
}
