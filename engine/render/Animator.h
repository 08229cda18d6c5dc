#pragma once
#include "engine/Component.h"
#include "engine/render/AnimatorController.h"
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Runs a controller's states headless: parameters are plain values, triggers fire the
// controller's transitions at the next update, and the current state's clock runs
// with the frame time times Speed. Every parameter write is recorded in order.
class Animator final : public Cloneable<Animator> {
public:
    Animator() = default;
    Animator(const Animator& other);

    std::shared_ptr<AnimatorController> Controller() const { return m_controller; }
    // Starts in the controller's first state.
    void SetController(std::shared_ptr<AnimatorController> controller);

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool IsTriggerSet(const std::string& name) const;
    void SetBool(const std::string& name, bool v);
    bool GetBool(const std::string& name) const;
    void SetInteger(const std::string& name, int v);
    int GetInteger(const std::string& name) const;
    void SetFloat(const std::string& name, float v);
    float GetFloat(const std::string& name) const;

    // Switches to the state at once (CrossFade blends over the seconds; headless the
    // switch is immediate and the blend time only recorded). Unknown states log an error.
    void Play(const std::string& state, float normalizedTime = 0);
    void CrossFade(const std::string& state, float seconds);
    float Speed() const { return m_speed; }
    void SetSpeed(float s) { m_speed = s; }

    // The current state and its clip. The clip length is 0 when there is no controller,
    // state or clip.
    const std::string& CurrentStateName() const { return m_state; }
    const AnimationClip* CurrentClip() const;
    float CurrentClipLength() const;
    // Seconds into the current state, and that over the clip length.
    float StateTime() const { return m_stateTime; }
    float NormalizedTime() const;
    float LastCrossFadeSeconds() const { return m_lastFade; }

    struct Event {
        std::string kind; // "trigger", "bool", "int", "float", "play", "crossfade"
        std::string name;
        float value { 0 };
    };
    const std::vector<Event>& History() const { return m_history; }

    std::string_view TypeName() const override { return "Animator"; }
    void Update() override;

private:
    void Enter(const std::string& state, float normalizedTime);
    void Record(const char* kind, const std::string& name, float value);

    std::shared_ptr<AnimatorController> m_controller;
    std::map<std::string, float, std::less<>> m_numbers;
    std::map<std::string, bool, std::less<>> m_bools;
    std::vector<std::string> m_triggers;
    std::string m_state;
    float m_stateTime { 0 };
    float m_speed { 1 };
    float m_lastFade { 0 };
    std::vector<Event> m_history;
};

}
