#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

// An animation by name and length; nothing moves headless.
struct AnimationClip final {
    std::string name;
    float length { 0 };
    bool loop { false };
};

// What an animator runs: its clips, states (each playing one clip) and transitions
// fired by a trigger or a bool parameter. The first state is the default. A state
// whose clip does not loop moves on to its exit state, if it has one, when it ends.
class AnimatorController final {
public:
    struct State {
        std::string name;
        std::string clip;
        std::string exitTo; // empty: stays at the end
    };
    struct Transition {
        std::string from;      // empty: from any state
        std::string parameter; // a trigger, or a bool that must be true
        std::string to;
    };

    explicit AnimatorController(std::string name = {}) : m_name(std::move(name)) { }
    const std::string& Name() const { return m_name; }

    void AddClip(AnimationClip clip) { m_clips.push_back(std::move(clip)); }
    const std::vector<AnimationClip>& AnimationClips() const { return m_clips; }
    const AnimationClip* FindClip(const std::string& name) const;

    void AddState(State state) { m_states.push_back(std::move(state)); }
    const std::vector<State>& States() const { return m_states; }
    const State* FindState(const std::string& name) const;

    void AddTransition(Transition t) { m_transitions.push_back(std::move(t)); }
    const std::vector<Transition>& Transitions() const { return m_transitions; }

private:
    std::string m_name;
    std::vector<AnimationClip> m_clips;
    std::vector<State> m_states;
    std::vector<Transition> m_transitions;
};

}
