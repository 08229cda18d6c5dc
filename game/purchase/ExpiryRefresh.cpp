/*
 * Decides from the seconds left and the current clock whether to ask now, spacing repeated asks
 * further apart.
 */
#include "game/purchase/ExpiryRefresh.h"
#include <algorithm>

bool ExpiryRefresh::Due(int64_t left, double now)
{
    if (left > 1) {
        m_retryAt = -1;
        m_wait = FIRST_RETRY;
        return false;
    }
    if (m_retryAt >= 0 && now < m_retryAt)
        return false;
    // First asked at 100, the next asks fall at 105, 115 and 135: the wait doubles only when an
    // ask is repeated.
    if (m_retryAt >= 0)
        m_wait = std::min(m_wait * 2, MAX_RETRY);
    m_retryAt = now + m_wait;
    return true;
}
