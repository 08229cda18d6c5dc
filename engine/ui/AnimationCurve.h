#pragma once
#include <vector>

namespace engine {

struct Keyframe {
    float time { 0 };
    float value { 0 };
    float inTangent { 0 };
    float outTangent { 0 };
    friend bool operator==(const Keyframe&, const Keyframe&) = default;
};

// A curve of keys joined by cubic Hermite segments (each key's tangents are slopes, value
// per unit of time). Before the first key and after the last the end values hold.
class AnimationCurve final {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    float Evaluate(float time) const;

    const std::vector<Keyframe>& Keys() const { return m_keys; }
    void SetKeys(std::vector<Keyframe> keys);
    int Length() const { return static_cast<int>(m_keys.size()); }
    // Null-safe access: an index out of range reads a default key.
    Keyframe Key(int index) const;
    // A key with flat tangents, kept in time order; -1 when a key already sits at that time.
    int AddKey(float time, float value);
    int AddKey(Keyframe key);
    // Replaces key index (re-sorted by time); returns its new index, -1 when out of range.
    int MoveKey(int index, Keyframe key);
    void RemoveKey(int index);
    // Sets both tangents of key index to the blend of the slopes to its neighbours:
    // (1 - weight) * incoming + weight * outgoing. An end key takes its one slope.
    void SmoothTangents(int index, float weight);

private:
    void Sort();
    int Insert(Keyframe key);
    std::vector<Keyframe> m_keys;
};

}
