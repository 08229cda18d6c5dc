#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/render/Renderer.h"

namespace engine {

// A particle emitter, headless: its play state and clock follow the engine's rules and
// its settings are plain values. Play, Stop, Pause and Clear reach the systems of child
// objects too unless told otherwise. A system that does not loop stops by itself once
// its delay, duration and particle lifetime have passed.
class ParticleSystem final : public Cloneable<ParticleSystem> {
public:
    ParticleSystem() = default;
    ParticleSystem(const ParticleSystem& other);

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);
    void Pause(bool withChildren = true);
    // Removes the live particles; a playing system keeps playing.
    void Clear(bool withChildren = true);

    bool IsPlaying() const { return m_state == State::Playing; }
    bool IsPaused() const { return m_state == State::Paused; }
    bool IsStopped() const { return m_state == State::Stopped; }
    // Playing, or particles emitted before a stop still live.
    bool IsAlive() const;
    // Seconds since Play, delay included.
    float Time() const { return m_time; }
    int PlayCount() const { return m_playCount; }
    int ClearCount() const { return m_clearCount; }

    Color StartColor() const { return m_startColor; }
    void SetStartColor(Color c) { m_startColor = c; }
    float StartSize() const { return m_startSize; }
    void SetStartSize(float s) { m_startSize = s; }
    float StartDelay() const { return m_startDelay; }
    void SetStartDelay(float s) { m_startDelay = s; }
    float StartLifetime() const { return m_startLifetime; }
    void SetStartLifetime(float s) { m_startLifetime = s; }
    float StartSpeed() const { return m_startSpeed; }
    void SetStartSpeed(float s) { m_startSpeed = s; }
    float Duration() const { return m_duration; }
    void SetDuration(float s) { m_duration = s; }
    bool Loop() const { return m_loop; }
    void SetLoop(bool on) { m_loop = on; }
    bool PlayOnAwake() const { return m_playOnAwake; }
    void SetPlayOnAwake(bool on) { m_playOnAwake = on; }
    bool EmissionEnabled() const { return m_emission; }
    void SetEmissionEnabled(bool on) { m_emission = on; }
    float SimulationSpeed() const { return m_speed; }
    void SetSimulationSpeed(float s) { m_speed = s; }

    std::string_view TypeName() const override { return "ParticleSystem"; }
    void OnEnable() override;
    // An object switched off loses its particles.
    void OnDisable() override;
    void Update() override;

private:
    enum class State { Stopped, Playing, Paused };
    template <typename F>
    void ForEach(bool withChildren, F&& f);

    State m_state { State::Stopped };
    float m_time { 0 };
    float m_stoppedAt { -1 }; // m_time at Stop while particles may still live
    int m_playCount { 0 };
    int m_clearCount { 0 };
    Color m_startColor {};
    float m_startSize { 1 };
    float m_startDelay { 0 };
    float m_startLifetime { 5 };
    float m_startSpeed { 5 };
    float m_duration { 5 };
    bool m_loop { true };
    bool m_playOnAwake { true };
    bool m_emission { true };
    float m_speed { 1 };
};

enum class ParticleSystemRenderMode { Billboard, Stretch, HorizontalBillboard, VerticalBillboard, Mesh };

// Draws a particle system; stretched particles use the length and velocity scales.
class ParticleSystemRenderer final : public Cloneable<ParticleSystemRenderer, Renderer> {
public:
    ParticleSystemRenderer() = default;
    ParticleSystemRenderer(const ParticleSystemRenderer&) = default;
    ParticleSystemRenderMode RenderMode() const { return m_mode; }
    void SetRenderMode(ParticleSystemRenderMode m) { m_mode = m; }
    float LengthScale() const { return m_lengthScale; }
    void SetLengthScale(float s) { m_lengthScale = s; }
    float VelocityScale() const { return m_velocityScale; }
    void SetVelocityScale(float s) { m_velocityScale = s; }
    std::string_view TypeName() const override { return "ParticleSystemRenderer"; }

private:
    ParticleSystemRenderMode m_mode { ParticleSystemRenderMode::Billboard };
    float m_lengthScale { 2 };
    float m_velocityScale { 0 };
};

}
