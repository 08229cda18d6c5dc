#pragma once
#include <cstdint>

// When a list whose sale time has run out is asked for again: once when the end comes;
// while the answer still says ended, again after 5 s, then twice as long each time up to
// 5 min. A time ahead arms it for the next end. A countdown ticking each second through
// an ended window so asks once, not once a tick.
class ExpiryRefresh final {
public:
    static constexpr double FIRST_RETRY = 5;
    static constexpr double MAX_RETRY = 300;

    // left: the seconds still shown; now: the frame clock's seconds. True when to ask.
    bool Due(int64_t left, double now);

private:
    // When the next ask may go; below 0 while nothing was asked since a time was ahead.
    double m_retryAt { -1 };
    double m_wait { FIRST_RETRY };
};
