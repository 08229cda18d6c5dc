#pragma once
#include <chrono>
#include <cstdint>

namespace engine {

// The one source of time. Real: frames paced to a target rate, wall time from the
// system. Manual: tests say exactly how long each frame is and what the wall clock reads.
class Clock final {
public:
    enum class Mode { Real, Manual };
    using WallTime = std::chrono::system_clock::time_point;

    explicit Clock(Mode mode = Mode::Manual);

    Mode GetMode() const { return m_mode; }

    // Called by the frame loop at the start of a frame: measures (or takes) the frame's
    // unscaled length and advances the clocks. Real mode first waits out the target rate.
    void BeginFrame();

    // Manual mode: the unscaled length of the next frame(s).
    void SetFrameLength(double seconds) { m_manualStep = seconds < 0 ? 0 : seconds; }
    double FrameLength() const { return m_manualStep; }
    // Manual mode: moves real time (and wall time) on without a frame, as a blocked
    // main thread would.
    void AdvanceReal(double seconds);

    int TargetFrameRate() const { return m_targetFrameRate; }
    void SetTargetFrameRate(int fps) { m_targetFrameRate = fps; }

    float Time() const { return static_cast<float>(m_time); }
    // The scaled time unrounded, for scheduling: due times compare against it with
    // a small tolerance, so 4 frames of 0.025 s reach a 0.1 s delay.
    double TimeExact() const { return m_time; }
    static constexpr double kTolerance = 1e-6;
    float UnscaledTime() const { return static_cast<float>(m_unscaledTime); }
    double RealtimeSinceStartup() const;
    float DeltaTime() const { return static_cast<float>(m_deltaTime); }
    float UnscaledDeltaTime() const { return static_cast<float>(m_unscaledDeltaTime); }
    // The scaled frame length smoothed over the last frames (a fifth of each change
    // taken), the first frame's own length at first.
    float SmoothDeltaTime() const { return static_cast<float>(m_smoothDeltaTime); }
    float TimeScale() const { return static_cast<float>(m_timeScale); }
    void SetTimeScale(float s) { m_timeScale = s < 0 ? 0 : s; }
    int64_t FrameCount() const { return m_frameCount; }

    WallTime UtcNow() const;
    // Local time is UTC shifted by the zone offset; tests set both.
    WallTime LocalNow() const { return UtcNow() + m_localOffset; }
    std::chrono::seconds LocalOffset() const { return m_localOffset; }
    void SetLocalOffset(std::chrono::seconds offset) { m_localOffset = offset; }
    void SetUtcNow(WallTime t);

private:
    Mode m_mode;
    double m_manualStep { 1.0 / 30.0 };
    int m_targetFrameRate { 30 };
    double m_time { 0 }, m_unscaledTime { 0 };
    double m_deltaTime { 0 }, m_unscaledDeltaTime { 0 };
    double m_smoothDeltaTime { 0 };
    double m_timeScale { 1 };
    double m_manualReal { 0 };
    int64_t m_frameCount { 0 };
    std::chrono::steady_clock::time_point m_start;
    std::chrono::steady_clock::time_point m_lastFrame;
    WallTime m_manualUtc;
    std::chrono::seconds m_localOffset { 0 };
};

}
