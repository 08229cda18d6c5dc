#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Tween;

// Ticks every live tween once a frame, after routines (the frame loop's tween pass,
// hooked by a hidden object kept across scene loads and made with the first tween).
// Tweens created during a tick start with the next one.
class TweenManager final {
public:
    static TweenManager& Instance();

    void Add(const std::shared_ptr<Tween>& tween);
    void Update(float scaledDelta, float unscaledDelta);

    // Each returns how many top-level tweens it killed; with complete they jump to
    // their end first (their completion callbacks fire).
    int Kill(const void* target, bool complete = false);
    int Kill(const std::string& id, bool complete = false);
    int KillAll(bool complete = false);
    // A live, playing tween of the target or with the id.
    bool IsTweening(const void* target) const;
    bool IsTweening(const std::string& id) const;
    std::vector<std::shared_ptr<Tween>> TweensOf(const void* target) const;
    int ActiveCount() const;
    int PlayingCount() const;
    // Forgets every tween without callbacks (the application is going away).
    void Clear();

private:
    TweenManager() = default;
    void EnsureDriver();
    template <typename Pred>
    int KillWhere(Pred pred, bool complete);

    std::vector<std::shared_ptr<Tween>> m_tweens;
    bool m_updating { false };
};

}
