#pragma once
#include "engine/tween/Tween.h"
#include <memory>
#include <vector>

namespace engine {

// Tweens placed on one time line and run as one tween. A tween put in a sequence is
// no longer ticked on its own; its delay moves its place. A nested tween that loops
// forever runs once here. Children start (read their start values) when the time line
// first reaches them; going forward they are applied in order, going back in reverse
// order, so the earliest child decides the values at the start.
class Sequence final : public Tween {
public:
    Sequence() { SetEase(engine::Ease::Linear); }

    // At the end of the time line so far.
    Sequence& Append(const std::shared_ptr<Tween>& tween);
    // At the same place as the last appended or inserted tween.
    Sequence& Join(const std::shared_ptr<Tween>& tween);
    Sequence& Insert(float atPosition, const std::shared_ptr<Tween>& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(Callback callback);
    Sequence& InsertCallback(float atPosition, Callback callback);

    int ChildCount() const { return static_cast<int>(m_children.size()); }

protected:
    void ApplyLoop(float inLoop, int loop, bool mirrored) override;

private:
    struct Child {
        float start;
        std::shared_ptr<Tween> tween;
    };
    struct Cue {
        float at;
        Callback callback;
    };
    void Place(float start, const std::shared_ptr<Tween>& tween);
    void Grow(float end);
    void RunChildren(float time, bool forward);
    void Pass(float from, float to);

    std::vector<Child> m_children;
    std::vector<Cue> m_cues;
    float m_lastStart { 0 };
    float m_lastTime { 0 };
    bool m_lastApplied { false };
    int m_lastLoop { 0 };
};

}
