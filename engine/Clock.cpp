/*
 * Advances frame time once per BeginFrame and answers clock queries from a source fixed at
 * construction. Real mode sleeps until the next frame is due and measures the steady clock; Manual
 * mode takes the preset step instead. Both then feed the same scaled, unscaled and smoothed
 * totals.
 */
#include "engine/Clock.h"
#include <ctime>
#include <thread>

namespace engine {

Clock::Clock(Mode mode)
    : m_mode(mode)
    , m_start(std::chrono::steady_clock::now())
    , m_lastFrame(m_start)
    , m_manualUtc(std::chrono::sys_days { std::chrono::year { 2024 } / 1 / 1 })
{
    if (mode == Mode::Real) {
        std::time_t now = std::time(nullptr);
        std::tm local {};
        localtime_r(&now, &local);
        m_localOffset = std::chrono::seconds { local.tm_gmtoff };
    }
}

void Clock::BeginFrame()
{
    double dt;
    if (m_mode == Mode::Manual) {
        // In both modes the first frame has length zero, so the totals start at 0 and first move
        // on the second frame.
        dt = m_frameCount == 0 ? 0 : m_manualStep;
        m_manualReal += dt;
        m_manualUtc += std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(dt));
    } else {
        if (m_frameCount > 0 && m_targetFrameRate > 0) {
            // Counted from the previous frame's measured start, so a frame that is already late
            // goes on without sleeping.
            auto due = m_lastFrame + std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(1.0 / m_targetFrameRate));
            std::this_thread::sleep_until(due);
        }
        auto now = std::chrono::steady_clock::now();
        dt = m_frameCount == 0 ? 0 : std::chrono::duration<double>(now - m_lastFrame).count();
        m_lastFrame = now;
        // A long stall (debugger, suspended process) must not become one huge step.
        if (dt > 0.3333)
            dt = 0.3333;
    }
    m_unscaledDeltaTime = dt;
    m_deltaTime = dt * m_timeScale;
    // With 0.020 so far and a new delta of 0.030, this gives 0.022.
    m_smoothDeltaTime = m_frameCount == 0 ? m_deltaTime : m_smoothDeltaTime + (m_deltaTime - m_smoothDeltaTime) * 0.2;
    m_unscaledTime += dt;
    m_time += m_deltaTime;
    ++m_frameCount;
}

void Clock::AdvanceReal(double seconds)
{
    if (m_mode != Mode::Manual || seconds <= 0)
        return;
    m_manualReal += seconds;
    m_manualUtc += std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(seconds));
}

double Clock::RealtimeSinceStartup() const
{
    if (m_mode == Mode::Manual)
        return m_manualReal;
    // Stalls count in full here: after 5 s of blocking this is 5 s further, while m_unscaledTime
    // gains at most 0.3333.
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count();
}

Clock::WallTime Clock::UtcNow() const
{
    return m_mode == Mode::Manual ? m_manualUtc : std::chrono::system_clock::now();
}

void Clock::SetUtcNow(WallTime t)
{
    if (m_mode == Mode::Manual)
        m_manualUtc = t;
}

}
