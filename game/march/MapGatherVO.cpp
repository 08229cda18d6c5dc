/*
 * Turns a map cell's gathering details into plain values for a view, and computes from them,
 * against the server clock, the time left and the amount gathered so far. From copies the values
 * once, so they age until it runs again. Sums are done in 64 bits and clamped to 32.
 */
#include "game/march/MapGatherVO.h"
#include "core/time/Settings.h"
#include "game/map/MapCellVO.h"
#include "game/march/MapResideVO.h"
#include "game/march/MarchProxy.h"
#include <algorithm>
#include <limits>

namespace ZRView {

namespace {

int32_t Clamp(int64_t v)
{
    return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}

std::optional<MapGatherVO> MapGatherVO::From(const ZRClient::MapCellVO& cell)
{
    const auto& extra = cell.extraInfo;
    if (!extra.troops)
        return std::nullopt;
    MapGatherVO vo;
    vo.load = std::min(extra.load, extra.total);
    vo.total = extra.total;
    vo.speed = extra.speed_base;
    // The bonus is the surplus over the base: speed 1200 on base 1000 gives 200, and haveGethed
    // adds the two back to 1200.
    vo.buff = Clamp(int64_t { extra.speed } - extra.speed_base);
    vo.start_time = extra.start_time;
    vo.end_time = extra.end_time;
    vo.troops = MapResideVO::MakeTroops(*extra.troops, "gathering troops");
    vo.totalTroops = MapResideVO::Total(vo.troops);
    vo.resSpriteName = cell.objTypeSpriteName();
    vo.res_amount = extra.res_amount;
    vo.res_amount_got = extra.res_amount_got;
    vo.res_amount_total = extra.res_total();
    vo.dragon_type = extra.dragon_type;
    vo.dragon_level = extra.dragon_level;
    return vo;
}

// Goes negative once end_time has passed: an end at 5000 with the clock at 5010 gives -10.
int32_t MapGatherVO::leftTime() const { return Clamp(int64_t { end_time } - Settings::ServerTime()); }

int32_t MapGatherVO::haveGethed() const
{
    return Clamp(int64_t { res_amount_got } + MarchProxy::GetGethed(Clamp(int64_t { speed } + buff), start_time));
}

}
