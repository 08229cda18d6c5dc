#pragma once
#include "core/time/RetryDelay.h"

// When a list whose end has come is asked for again: once when the end comes; while the
// answer still says ended, again after the first wait, then twice as long each time up to
// the cap. A time ahead arms it for the next end. A countdown ticking each second through
// an ended window so asks once, not once a tick.
class ExpiryRefresh final {
public:
    // The sale lists' schedule: 5, 10, 20 s ... up to 5 min.
    static constexpr double FIRST_RETRY = 5;
    static constexpr double MAX_RETRY = 300;

    constexpr ExpiryRefresh() : ExpiryRefresh(FIRST_RETRY, MAX_RETRY) { }
    constexpr ExpiryRefresh(double firstRetry, double maxRetry) : m_delay(firstRetry, maxRetry) { }

    // ended: whether the shown time has run out; now: seconds on the caller's clock. True
    // when to ask.
    bool Due(bool ended, double now);

private:
    RetryDelay m_delay;
    // When the next ask may go; below 0 while nothing was asked since a time was ahead.
    double m_retryAt { -1 };
};
