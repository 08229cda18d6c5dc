/*
 * Tests a map place with MapCellVO::IsInKingdom and builds the warning text only for a refused
 * one, so accepted places cost no string work.
 */
#include "game/map/MapPlaceCheck.h"
#include "core/logging/ZRLog.h"
#include "game/map/MapCellVO.h"
#include <string>

namespace ZRClient {

bool CheckMapPlace(int64_t localX, int64_t localY, int32_t kid, std::string_view what)
{
    if (MapCellVO::IsInKingdom(localX, localY, kid))
        return true;
    ZRLog::PrintfWarning(std::string(what) + " at (" + std::to_string(localX) + ", " + std::to_string(localY) + ") lies outside kingdom "
        + std::to_string(kid) + ", refused");
    return false;
}

}
