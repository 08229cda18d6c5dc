/*
 * Stores keys in time order and evaluates the curve between them. The constructor and SetKeys sort
 * the whole list, while AddKey and MoveKey place one key through Insert. Evaluate depends on that
 * order for its binary search, so code that changes m_keys must keep it.
 */
#include "engine/ui/AnimationCurve.h"
#include <algorithm>
#include <cmath>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : m_keys(std::move(keys))
{
    Sort();
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1)
{
    float dt = t1 - t0;
    // Giving both facing tangents the slope of the line makes the cubic a straight line: (0, 0) to
    // (2, 1) gives 0.5. The outer tangents stay 0, as Evaluate does not read them.
    float slope = dt == 0 ? 0 : (v1 - v0) / dt;
    return AnimationCurve({ { t0, v0, 0, slope }, { t1, v1, slope, 0 } });
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1)
{
    return AnimationCurve({ { t0, v0, 0, 0 }, { t1, v1, 0, 0 } });
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value)
{
    return AnimationCurve({ { t0, value, 0, 0 }, { t1, value, 0, 0 } });
}

void AnimationCurve::Sort()
{
    // Stable, so keys that share a time stay in the order given.
    std::stable_sort(m_keys.begin(), m_keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys)
{
    m_keys = std::move(keys);
    Sort();
}

Keyframe AnimationCurve::Key(int index) const
{
    if (index < 0 || index >= Length())
        return {};
    return m_keys[static_cast<size_t>(index)];
}

float AnimationCurve::Evaluate(float time) const
{
    if (m_keys.empty())
        return 0;
    if (time <= m_keys.front().time || m_keys.size() == 1)
        return m_keys.front().value;
    if (time >= m_keys.back().time)
        return m_keys.back().value;
    // Finds the first key later than time. The returns above leave a time strictly between the
    // first and last keys, so both next and next - 1 exist.
    auto next = std::upper_bound(m_keys.begin(), m_keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    float dt = b.time - a.time;
    if (dt <= 0)
        return b.value;
    float s = (time - a.time) / dt;
    float s2 = s * s, s3 = s2 * s;
    float h00 = 2 * s3 - 3 * s2 + 1;
    float h10 = s3 - 2 * s2 + s;
    float h01 = -2 * s3 + 3 * s2;
    float h11 = s3 - s2;
    // An infinite tangent would turn the sum below into infinity or NaN; instead the value holds
    // until the next key's time.
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent))
        return a.value; // a stepped key
    // Tangents are slopes per unit of time while s runs 0 to 1, hence the factor dt. With flat
    // keys (0, 0) and (2, 10), time 0.5 gives s = 0.25, h01 = 0.15625 and the value 1.5625.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

int AnimationCurve::AddKey(float time, float value)
{
    return AddKey(Keyframe { time, value, 0, 0 });
}

int AnimationCurve::AddKey(Keyframe key)
{
    for (auto& k : m_keys)
        if (k.time == key.time)
            return -1;
    return Insert(key);
}

int AnimationCurve::Insert(Keyframe key)
{
    // A key goes behind those with the same time. AddKey refuses such a key beforehand, but
    // MoveKey does not.
    auto at = std::upper_bound(m_keys.begin(), m_keys.end(), key.time, [](float t, const Keyframe& k) { return t < k.time; });
    auto inserted = m_keys.insert(at, key);
    return static_cast<int>(inserted - m_keys.begin());
}

int AnimationCurve::MoveKey(int index, Keyframe key)
{
    if (index < 0 || index >= Length())
        return -1;
    // Erased first so that the returned index counts without the old key: with times 0, 1, 2,
    // moving key 0 to time 3 returns 2.
    m_keys.erase(m_keys.begin() + index);
    return Insert(key);
}

void AnimationCurve::RemoveKey(int index)
{
    if (index >= 0 && index < Length())
        m_keys.erase(m_keys.begin() + index);
}

void AnimationCurve::SmoothTangents(int index, float weight)
{
    if (index < 0 || index >= Length() || m_keys.size() < 2)
        return;
    auto slope = [&](size_t i, size_t j) {
        float dt = m_keys[j].time - m_keys[i].time;
        return dt == 0 ? 0.f : (m_keys[j].value - m_keys[i].value) / dt;
    };
    size_t i = static_cast<size_t>(index);
    float t;
    if (i == 0)
        t = slope(0, 1);
    else if (i + 1 == m_keys.size())
        t = slope(i - 1, i);
    else
        t = (1 - weight) * slope(i - 1, i) + weight * slope(i, i + 1);
    m_keys[i].inTangent = t;
    m_keys[i].outTangent = t;
}

}
