#include "ui/widgets/TweenNumber.h"
#include "core/utils/TruncateToInt.h"
#include "engine/Application.h"
#include "engine/Math.h"
#include <cmath>
#include <limits>

namespace {
constexpr const char* STEP = "Step";
}

const engine::MethodTable& TweenNumber::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<TweenNumber>(Component::Methods(), {
        { STEP, &TweenNumber::Step },
        { "play", &TweenNumber::play },
    });
    return t;
}

void TweenNumber::set(int64_t fromValue, int64_t toValue, float seconds)
{
    from = fromValue;
    to = toValue;
    duration = seconds;
}

void TweenNumber::play()
{
    tweenTime = 0;
    // Without a positive duration the count is done at once (1 / 0 and below would either
    // never move or run backwards for ever).
    amountPerDelta = duration > 0 ? 1.f / duration : std::numeric_limits<float>::infinity();
    CancelInvoke(STEP);
    InvokeRepeating(STEP, 0, TIME_SPACE);
}

void TweenNumber::Step()
{
    const float delta = ignoreTimeScale ? engine::Time::UnscaledDeltaTime() : TIME_SPACE;
    tweenTime = std::isfinite(amountPerDelta) ? tweenTime + amountPerDelta * delta : 1.f;
    // Single precision, as the count has always shown: large numbers move in float steps.
    const float span = static_cast<float>(static_cast<double>(to) - static_cast<double>(from));
    const float now = static_cast<float>(from) + span * engine::Mathf::Clamp01(tweenTime);
    Value = ZR::TruncateToInt64(std::nearbyint(now));
    engine::EventDelegate::Execute(onChange);
    if (tweenTime >= 1) {
        Value = to;
        engine::EventDelegate::Execute(onFinish);
        CancelInvoke(STEP);
    }
}

void TweenNumber::RemapReferences(const engine::ReferenceMap& map)
{
    engine::EventDelegate::Remap(onChange, map);
    engine::EventDelegate::Remap(onFinish, map);
}
