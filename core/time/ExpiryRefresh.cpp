/*
 * Spaces out asks however often it is polled: waiting 5 first, at 0, 5, 15, 35.
 */
#include "core/time/ExpiryRefresh.h"

bool ExpiryRefresh::Due(bool ended, double now)
{
    if (!ended) {
        m_retryAt = -1;
        m_delay.Reset();
        return false;
    }
    if (m_retryAt >= 0 && now < m_retryAt)
        return false;
    if (m_retryAt >= 0)
        m_delay.Lengthen();
    m_retryAt = now + m_delay.Wait();
    return true;
}
