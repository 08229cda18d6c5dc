/*
 * Wraps one server buff record and derives remaining time and progress from the server clock;
 * constructor and setter both keep the record non-null, so readers dereference it unchecked.
 */
#include "game/property/BuffVO.h"
#include "core/time/Settings.h"
#include <algorithm>
#include <limits>

namespace ZRClient {

BuffVO::BuffVO(std::shared_ptr<ZRServer::ApiBuffVO> buff) : m_apiBuff(buff ? std::move(buff) : std::make_shared<ZRServer::ApiBuffVO>()) { }

void BuffVO::SetApiBuffVO(std::shared_ptr<ZRServer::ApiBuffVO> buff)
{
    if (buff)
        m_apiBuff = std::move(buff);
}

int32_t BuffVO::LeftTime() const
{
    // Subtracted in 64 bits and then clamped, so that times far apart saturate instead of wrapping
    // round.
    const int64_t left = static_cast<int64_t>(m_apiBuff->end_time) - Settings::ServerTime();
    return static_cast<int32_t>(std::clamp<int64_t>(left, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

float BuffVO::Percent() const
{
    if (m_apiBuff->end_time == m_apiBuff->start_time)
        return 1.0f;
    const auto elapsed = static_cast<float>(static_cast<int64_t>(Settings::ServerTime()) - m_apiBuff->start_time);
    const auto length = static_cast<float>(static_cast<int64_t>(m_apiBuff->end_time) - m_apiBuff->start_time);
    return elapsed / length;
}

}
