#pragma once
#include "engine/Component.h"
#include "engine/ui/EventDelegate.h"
#include <cstdint>

// Counts a label's number from one value to another: about 30 steps a second (not every
// frame), each running onChange, the last also onFinish with Value exactly the end value.
// The callbacks read Value and write the label themselves.
class TweenNumber final : public engine::Cloneable<TweenNumber> {
public:
    static constexpr float TIME_SPACE = 0.033f;

    int64_t from { 0 };
    int64_t to { 10 };
    float duration { 2 };
    // Steps by the real frame time rather than the fixed step.
    bool ignoreTimeScale { false };
    engine::EventDelegate::List onChange;
    engine::EventDelegate::List onFinish;
    int64_t Value { 0 };
    float tweenTime { 0 };
    float amountPerDelta { 0 };

    void set(int64_t fromValue, int64_t toValue, float seconds);
    // From the start; a count already running is replaced. A duration of 0 or below ends
    // on the first step.
    void play();
    void Step();

    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "TweenNumber"; }
    bool WantsUpdate() const override { return false; }
};
