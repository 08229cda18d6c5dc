/*
 * Checks the screen measurements: the notch margin of very wide screens, the UI size under a
 * UIRoot, the screen padding and the off-screen test. Each test sets a device size through
 * Screen(), which also resets ScreenInfo, because the margin is computed once and then kept. Sizes
 * that depend on the UI additionally need a root from MakeRoot.
 */
#include "tests/support/CoreTempFolder.h"
#include "core/scene/ScreenInfo.h"
#include "engine/Application.h"
#include "engine/SceneObject.h"
#include "engine/platform/Device.h"
#include "engine/ui/UIRoot.h"
#include <gtest/gtest.h>

namespace {

class ScreenInfoTest : public ::testing::Test {
protected:
    // The reset has to go with the new size; without it a margin computed for an earlier size
    // would still be returned.
    void Screen(int w, int h)
    {
        engine::Device::SetScreenSize(w, h);
        ScreenInfo::ResetForTests();
    }
    // Builds a root with a fixed UI height and hands it to ScreenInfo. The automatic flag decides
    // whether the width is taken from the notched or the whole screen.
    std::shared_ptr<engine::UIRoot> MakeRoot(int activeHeight, bool automatic)
    {
        auto o = engine::SceneObject::Create("UI Root");
        auto root = o->AddComponent<engine::UIRoot>();
        root->SetScalingStyle(engine::UIRoot::Scaling::Constrained);
        root->SetManualHeight(activeHeight);
        root->SetAutomatic(automatic);
        ScreenInfo::SetRoot(root);
        return root;
    }
    CoreTempFolder folder;
    engine::Application app { engine::Clock::Mode::Manual };
};

TEST_F(ScreenInfoTest, NotchMarginOfWideScreens)
{
    struct Case {
        int w, h, notch;
        float aspect;
    };
    // Width beyond 1.933 times the height is margin: 2340 - 1.933 * 1080 = 252.36, cut to 252,
    // which leaves 2088 pixels for the aspect.
    const Case cases[] = {
        { 2340, 1080, 252, 2088.0f / 1080.0f },
        { 1920, 1080, 0, 1920.0f / 1080.0f },
        { 1933, 1000, 0, 1.933f }, // exactly the widest aspect: no margin
        { 1934, 1000, 1, 1.933f },
        { 1334, 750, 0, 1334.0f / 750.0f },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.w);
        Screen(c.w, c.h);
        EXPECT_EQ(ScreenInfo::notchPixels(), c.notch);
        EXPECT_EQ(ScreenInfo::hasNotch(), c.notch > 0);
        EXPECT_FLOAT_EQ(ScreenInfo::notchedScreenAspect(), c.aspect);
    }
    EXPECT_TRUE(ScreenInfo::EnableNotch());
}

TEST_F(ScreenInfoTest, MarginIsComputedOncePerProcess)
{
    Screen(2340, 1080);
    EXPECT_EQ(ScreenInfo::notchPixels(), 252);
    // Changes the device directly, skipping the reset in Screen(), to show that the first margin
    // stays.
    engine::Device::SetScreenSize(1920, 1080);
    EXPECT_EQ(ScreenInfo::notchPixels(), 252);
}

TEST_F(ScreenInfoTest, ActiveSizesFollowTheUIRoot)
{
    Screen(2340, 1080);
    EXPECT_EQ(ScreenInfo::activeUIHeight(), 0); // no root yet
    EXPECT_EQ(ScreenInfo::activeUIWidth(), 0);
    auto root = MakeRoot(750, false);
    EXPECT_EQ(ScreenInfo::activeUIHeight(), 750);
    EXPECT_EQ(ScreenInfo::activeUIWidth(), 1450); // round(750 / 1080 * 2088)
    root->SetScalingStyle(engine::UIRoot::Scaling::Flexible);
    root->SetMaximumHeight(750);
    EXPECT_EQ(ScreenInfo::activeUIWidth(), 1625); // automatic: the whole width, round(1625.0)
}

TEST_F(ScreenInfoTest, PaddingPixels)
{
    Screen(1334, 750);
    MakeRoot(750, false);
    // Reference case: no margin and a scale of 1, so these are the base paddings.
    EXPECT_EQ(ScreenInfo::UIScreenPaddingPixels(), (std::array<float, 4> { 90, 130, 126, 70 }));
    Screen(2340, 1080);
    // d = 2088 / 1450 and k = 1080 / 750 are whole-number divisions: 1 each; h = 126.
    EXPECT_EQ(ScreenInfo::UIScreenPaddingPixels(), (std::array<float, 4> { 216, 256, 126, 70 }));
    // Twice the reference size without a margin, so both whole-number ratios are 2 and each
    // padding doubles.
    Screen(2668, 1500);
    EXPECT_EQ(ScreenInfo::UIScreenPaddingPixels(), (std::array<float, 4> { 180, 260, 252, 140 }));
}

TEST_F(ScreenInfoTest, PointsOnTheEdgeAreInside)
{
    Screen(1280, 720);
    struct Case {
        engine::Vector3 p;
        bool out;
    };
    // All four borders belong to the screen, and z plays no part: 5 and -100 are both accepted.
    const Case cases[] = {
        { { 0, 0, 0 }, false }, { { 1280, 720, 5 }, false }, { { 640, 360, -100 }, false },
        { { -0.01f, 10, 0 }, true }, { { 1280.5f, 10, 0 }, true }, { { 10, -1, 0 }, true }, { { 10, 721, 0 }, true },
    };
    for (const auto& c : cases)
        EXPECT_EQ(ScreenInfo::IsPointOutOfScreen(c.p), c.out) << c.p.x << "," << c.p.y;
}

}
