/*
 * Checks how StartUpProgress turns loading steps into the percentage of the bar: the login steps
 * share 60, the dynamic steps share 40, and the whole run completes once at 100. Bar takes the
 * place of the screen by recording what the two callbacks deliver.
 */
#include "app/startup/StartUpProgress.h"
#include <gtest/gtest.h>
#include <vector>

namespace {

struct Bar {
    std::vector<int32_t> shown;
    int completed { 0 };
    // Both callbacks hold this Bar's address, so it must stay in place while p reports.
    void Attach(StartUpProgress& p)
    {
        p.SetProgress = [this](int32_t v) { shown.push_back(v); };
        p.OnComplete = [this] { ++completed; };
    }
};

TEST(StartUpProgress, LoginStepsRoundHalfToEven)
{
    StartUpProgress p([] { return 0; });
    Bar bar;
    bar.Attach(p);
    p.SetCurrentLoadingStep(LoadingStep::CONNECT_LINESERVER);
    p.SetCurrentLoadingStep(LoadingStep::VERIFY_LINESERVER);
    EXPECT_EQ(bar.shown, (std::vector<int32_t> { 5, 9 })) << "60/13 and 120/13";
    EXPECT_EQ(bar.completed, 0);
}

TEST(StartUpProgress, DynamicStepsShareFortyAndTheWholeReachesAHundred)
{
    struct Case {
        int32_t tables;
        float share;
    };
    // Two steps come on top of the tables: 4 tables give 40/6 each, while 0 and -3 both leave 40/2
    // = 20.
    for (const Case c : { Case { 0, 20.0f }, Case { 4, 40.0f / 6 }, Case { -3, 20.0f } }) {
        SCOPED_TRACE(c.tables);
        int asked = 0;
        StartUpProgress p([&] { ++asked; return c.tables; });
        Bar bar;
        bar.Attach(p);
        for (int s = 0; s <= static_cast<int>(LoadingStep::INIT_TROOPS_INFO); ++s)
            p.SetCurrentLoadingStep(static_cast<LoadingStep>(s));
        int dynamicSteps = (c.tables > 0 ? c.tables : 0) + 2;
        for (int i = 0; i < dynamicSteps; ++i)
            p.ProcessDynamicStep();
        EXPECT_FLOAT_EQ(p.stepCount_dynamic(), c.share);
        EXPECT_EQ(asked, 1) << "the share is fixed at the first dynamic step";
        for (int s = static_cast<int>(LoadingStep::INIT_BUILDING_INFO); s <= static_cast<int>(LoadingStep::LOADING_OK); ++s)
            p.SetCurrentLoadingStep(static_cast<LoadingStep>(s));
        // Adding fractions such as 60/13 leaves a small float error, hence the tolerance here; the
        // bar gets a rounded integer.
        EXPECT_NEAR(p.count, 100.0f, 1e-3f);
        EXPECT_EQ(bar.shown.back(), 100);
        EXPECT_EQ(bar.completed, 1);
    }
}

}
