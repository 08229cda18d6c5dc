/*
 * Derives a cell's current figures, such as resources left, time left and building value, from the
 * amounts and times the server sent. Sums and differences are taken in 64 bits before they return
 * to 32, so extreme input does not overflow on the way.
 */
#include "core/time/Settings.h"
#include "core/utils/TruncateToInt.h"
#include "game/map/MapCellVO.h"
#include "game/march/MarchProxy.h"

namespace ZRClient {

namespace {
int32_t Wrap(int64_t v) { return ZR::Hex::detail::Wrap(v); }
}

int32_t MapCellVO::ExtraInfo::res_total() const
{
    return Wrap(int64_t { res_amount } + res_amount_got);
}

int32_t MapCellVO::ExtraInfo::haveGethed() const
{
    return MarchProxy::GetGethed(speed, start_time);
}

int32_t MapCellVO::ExtraInfo::leftRes() const
{
    if (troops && !troops->empty())
        return Wrap(int64_t { total } - haveGethed());
    return total;
}

int32_t MapCellVO::ExtraInfo::leftTime() const
{
    return Wrap(int64_t { end_time } - Settings::ServerTime());
}

int32_t MapCellVO::ExtraInfo::leftBuildValue() const
{
    if (leftTime() < 1)
        return -1;
    const int64_t span = int64_t { end_time } - start_time;
    // A zero span has nothing to spread over: the value stands at its start.
    if (span == 0)
        return from_value;
    const float rate = static_cast<float>(int64_t { to_value } - from_value) / static_cast<float>(span);
    const float elapsed = static_cast<float>(int64_t { Settings::ServerTime() } - start_time);
    // From 100 to 400 over 60 seconds the rate is 5, so 20 seconds in the value is 5 * 20 + 100 =
    // 200.
    return ZR::TruncateToInt(rate * elapsed + static_cast<float>(from_value));
}

}
