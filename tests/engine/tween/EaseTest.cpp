/*
 * Checks Eases::Evaluate in three ways: against a table of known values, at and beyond both ends
 * of the range, and by the symmetry inside each family of curves. Evaluate is called directly, so
 * no application or clock is needed. Failure messages carry Eases::Name, because the curves run
 * through shared loops.
 */
#include "engine/tween/Ease.h"
#include <gtest/gtest.h>

using namespace engine;

namespace {
// One row of the table. InQuad at 0.25 gives 0.25 * 0.25 = 0.0625, and OutQuad gives 1 - 0.75 *
// 0.75 = 0.4375.
struct Point {
    Ease ease;
    float t;
    float expected;
};

// Values of the standard curves (back overshoot 1.70158, elastic period 0.3).
const Point kPoints[] = {
    { Ease::Linear, 0.25f, 0.25f },       { Ease::Linear, 0.5f, 0.5f },
    { Ease::InSine, 0.5f, 0.2928932f },   { Ease::OutSine, 0.5f, 0.7071068f },  { Ease::InOutSine, 0.25f, 0.1464466f },
    { Ease::InQuad, 0.25f, 0.0625f },     { Ease::OutQuad, 0.25f, 0.4375f },    { Ease::InOutQuad, 0.25f, 0.125f },
    { Ease::InOutQuad, 0.75f, 0.875f },   { Ease::InCubic, 0.5f, 0.125f },      { Ease::OutCubic, 0.5f, 0.875f },
    { Ease::InOutCubic, 0.25f, 0.0625f }, { Ease::InCirc, 0.5f, 0.1339746f },   { Ease::OutCirc, 0.5f, 0.8660254f },
    { Ease::InOutCirc, 0.25f, 0.0669873f },
    { Ease::InBack, 0.5f, -0.0876975f },  { Ease::OutBack, 0.5f, 1.0876975f },  { Ease::InOutBack, 0.5f, 0.5f },
    { Ease::InElastic, 0.5f, -0.015625f }, { Ease::OutElastic, 0.5f, 1.015625f }, { Ease::InOutElastic, 0.5f, 0.5f },
    { Ease::InBounce, 0.5f, 0.234375f },  { Ease::OutBounce, 0.5f, 0.765625f }, { Ease::OutBounce, 0.25f, 0.47265625f },
    { Ease::InOutBounce, 0.5f, 0.5f },
};
}

TEST(TweenEase, KnownPoints)
{
    for (const auto& p : kPoints)
        EXPECT_NEAR(Eases::Evaluate(p.ease, p.t), p.expected, 1e-5f) << Eases::Name(p.ease) << " at " << p.t;
}

TEST(TweenEase, EveryCurveStartsAtZeroAndEndsAtOne)
{
    // Takes the enumerators as consecutive from 0 with InOutBounce last; one added behind it would
    // not be reached here.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        auto e = static_cast<Ease>(i);
        // Compared exactly, without a tolerance: curves that overshoot on the way, such as InBack,
        // must hit the ends too.
        EXPECT_EQ(Eases::Evaluate(e, 0), 0.f) << Eases::Name(e);
        EXPECT_EQ(Eases::Evaluate(e, 1), 1.f) << Eases::Name(e);
        // Outside 0..1 the progress is clamped.
        EXPECT_EQ(Eases::Evaluate(e, -0.5f), 0.f) << Eases::Name(e);
        EXPECT_EQ(Eases::Evaluate(e, 1.5f), 1.f) << Eases::Name(e);
    }
}

TEST(TweenEase, InIsOutMirrored)
{
    // In(t) = 1 - Out(1 - t) for each family; in-out is in for the first half.
    const Ease families[][3] = {
        { Ease::InSine, Ease::OutSine, Ease::InOutSine },       { Ease::InQuad, Ease::OutQuad, Ease::InOutQuad },
        { Ease::InCubic, Ease::OutCubic, Ease::InOutCubic },    { Ease::InCirc, Ease::OutCirc, Ease::InOutCirc },
        { Ease::InBack, Ease::OutBack, Ease::InOutBack },       { Ease::InElastic, Ease::OutElastic, Ease::InOutElastic },
        { Ease::InBounce, Ease::OutBounce, Ease::InOutBounce },
    };
    for (const auto& f : families)
        for (float t : { 0.1f, 0.3f, 0.5f, 0.8f }) {
            // InQuad at 0.3 is 0.09; OutQuad at 0.7 is 0.91, and 1 - 0.91 is 0.09 again.
            EXPECT_NEAR(Eases::Evaluate(f[0], t), 1 - Eases::Evaluate(f[1], 1 - t), 1e-5f) << Eases::Name(f[0]) << " at " << t;
            // An in-out curve is point symmetric about (0.5, 0.5): InOutQuad is 0.125 at 0.25 and
            // 0.875 at 0.75.
            EXPECT_NEAR(Eases::Evaluate(f[2], 1 - t), 1 - Eases::Evaluate(f[2], t), 1e-5f) << Eases::Name(f[2]) << " at " << t;
        }
}
