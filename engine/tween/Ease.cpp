/*
 * Turns an ease and a progress value into an eased value through one compile-time table of names
 * and formulas, indexed by the enum. Evaluate answers the two ends itself and calls a formula only
 * in between, while Name reads the same rows. A static_assert ties the row order to the enum,
 * because a misplaced row would silently give a different curve.
 */
#include "engine/tween/Ease.h"
#include <array>
#include <cmath>

namespace engine {

namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kBack = 1.70158f;            // overshoot of the back eases (10 %)
constexpr float kBackInOut = kBack * 1.525f;
constexpr float kElastic = 2 * kPi / 3;      // period 0.3 of the elastic eases
constexpr float kElasticInOut = 2 * kPi / 4.5f;

float OutBounce(float t)
{
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d)
        return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

using Fn = float (*)(float);
// The ease member repeats the row's index only so that InEnumOrder can check it. The names view
// string literals, so what Name returns stays valid for the whole run.
struct Entry {
    Ease ease;
    std::string_view name;
    Fn fn;
};

// In the enum's order; Evaluate indexes by the enum value.
constexpr std::array<Entry, 22> kEases { {
    { Ease::Linear, "Linear", [](float t) { return t; } },
    { Ease::InSine, "InSine", [](float t) { return 1 - std::cos(t * kPi / 2); } },
    { Ease::OutSine, "OutSine", [](float t) { return std::sin(t * kPi / 2); } },
    { Ease::InOutSine, "InOutSine", [](float t) { return -(std::cos(kPi * t) - 1) / 2; } },
    { Ease::InQuad, "InQuad", [](float t) { return t * t; } },
    { Ease::OutQuad, "OutQuad", [](float t) { return 1 - (1 - t) * (1 - t); } },
    { Ease::InOutQuad, "InOutQuad", [](float t) { return t < 0.5f ? 2 * t * t : 1 - (-2 * t + 2) * (-2 * t + 2) / 2; } },
    { Ease::InCubic, "InCubic", [](float t) { return t * t * t; } },
    { Ease::OutCubic, "OutCubic", [](float t) { float u = 1 - t; return 1 - u * u * u; } },
    { Ease::InOutCubic, "InOutCubic", [](float t) { float u = -2 * t + 2; return t < 0.5f ? 4 * t * t * t : 1 - u * u * u / 2; } },
    { Ease::InCirc, "InCirc", [](float t) { return 1 - std::sqrt(std::fmax(0.f, 1 - t * t)); } },
    { Ease::OutCirc, "OutCirc", [](float t) { return std::sqrt(std::fmax(0.f, 1 - (t - 1) * (t - 1))); } },
    { Ease::InOutCirc, "InOutCirc", [](float t) {
         // fmax keeps the argument of sqrt from dropping below zero through rounding, which would
         // give NaN.
         return t < 0.5f ? (1 - std::sqrt(std::fmax(0.f, 1 - 4 * t * t))) / 2
                         : (std::sqrt(std::fmax(0.f, 1 - (-2 * t + 2) * (-2 * t + 2))) + 1) / 2; } },
    { Ease::InBack, "InBack", [](float t) { return (kBack + 1) * t * t * t - kBack * t * t; } },
    { Ease::OutBack, "OutBack", [](float t) { float u = t - 1; return 1 + (kBack + 1) * u * u * u + kBack * u * u; } },
    { Ease::InOutBack, "InOutBack", [](float t) {
         float u = 2 * t, v = 2 * t - 2;
         // Both halves give 0.5 at t = 0.5, so the curve has no jump there. At t = 0.25 the value
         // is about -0.1, the pull back before the move.
         return t < 0.5f ? u * u * ((kBackInOut + 1) * u - kBackInOut) / 2 : (v * v * ((kBackInOut + 1) * v + kBackInOut) + 2) / 2; } },
    { Ease::InElastic, "InElastic", [](float t) {
         // The power grows from about 0.001 near t = 0 to 1 at t = 1, so the swings are tiny at
         // first and widest near the end.
         return t <= 0 ? 0.f : t >= 1 ? 1.f : -std::pow(2.f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * kElastic); } },
    { Ease::OutElastic, "OutElastic", [](float t) {
         return t <= 0 ? 0.f : t >= 1 ? 1.f : std::pow(2.f, -10 * t) * std::sin((t * 10 - 0.75f) * kElastic) + 1; } },
    { Ease::InOutElastic, "InOutElastic", [](float t) {
         if (t <= 0 || t >= 1)
             return t <= 0 ? 0.f : 1.f;
         float s = std::sin((20 * t - 11.125f) * kElasticInOut);
         // At t = 0.5 the power is 1 and s is -1, so both branches give 0.5 and join up.
         return t < 0.5f ? -(std::pow(2.f, 20 * t - 10) * s) / 2 : std::pow(2.f, -20 * t + 10) * s / 2 + 1; } },
    { Ease::InBounce, "InBounce", [](float t) { return 1 - OutBounce(1 - t); } },
    { Ease::OutBounce, "OutBounce", OutBounce },
    { Ease::InOutBounce, "InOutBounce", [](float t) { return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2; } },
} };

// A row left out would be zero-filled and read as Linear, which also fails this check.
constexpr bool InEnumOrder()
{
    for (size_t i = 0; i < kEases.size(); ++i)
        if (static_cast<size_t>(kEases[i].ease) != i)
            return false;
    return true;
}
static_assert(InEnumOrder(), "the ease table must follow the enum");
}

float Eases::Evaluate(Ease ease, float t)
{
    auto i = static_cast<size_t>(ease);
    // A value outside the table falls back to linear, with t returned unclamped. A negative enum
    // value becomes a huge size_t and is caught here as well.
    if (i >= kEases.size())
        return t;
    // Ends are exact whatever the formula's rounding.
    if (t <= 0)
        return 0;
    if (t >= 1)
        return 1;
    return kEases[i].fn(t);
}

std::string_view Eases::Name(Ease ease)
{
    auto i = static_cast<size_t>(ease);
    return i < kEases.size() ? kEases[i].name : std::string_view {};
}

}
