// The staged bar: marks at the fixed fractions of their count, reused between calls, and
// the fill tweened to the points over one second.
#include "core/services/IActivityStage.h"
#include "core/services/Service.h"
#include "engine/Application.h"
#include "engine/SceneObject.h"
#include "engine/tween/TweenWidth.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/events/EventServices.h"
#include "game/events/activity/StageProgressTagUI.h"
#include "game/events/activity/StageProgressUI.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

class StageProgressUITest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InstallEventServices();
        root = engine::SceneObject::Create("bar");
        bar = root->AddComponent<StageProgressUI>();
        // The length that both the marks' places and the fill's width are fractions of.
        bar->Height = 330;
        body = engine::SceneObject::Create("body", root);
        tag = engine::SceneObject::Create("tag", root);
        // The fractional x shows the rounding: marks are placed from -165, not -165.4. The odd y
        // and z make it visible that both are carried over to the marks.
        tag->SetLocalPosition({ -165.4f, 12, 3 });
        auto label = engine::SceneObject::Create("point", tag)->AddComponent<engine::UILabel>();
        auto tagUI = tag->AddComponent<StageProgressTagUI>();
        tagUI->lblPoint = label;
        // The template stays hidden, so a mark made from it has to be switched on.
        tag->SetActive(false);
        fill = engine::SceneObject::Create("fg", root)->AddComponent<engine::UISprite>();
        // A width that no expected result has, which tells an untouched fill from one reset to 0.
        fill->SetWidth(50);
        bar->stageTag = tag;
        bar->m_body = body;
        bar->mFG = fill;
    }
    void TearDown() override { Service<IActivityStage>::Install(nullptr); }

    // The marks' x offsets from the template's rounded x, in child order.
    std::vector<int> Offsets() const
    {
        // The cast cuts off fractions, which is exact only because marks sit at whole positions: x
        // = -132 gives 33.
        std::vector<int> out;
        for (const auto& mark : body->Children())
            out.push_back(static_cast<int>(mark->LocalPosition().x) + 165);
        return out;
    }
    std::vector<std::string> Names() const
    {
        std::vector<std::string> out;
        for (const auto& mark : body->Children())
            out.push_back(mark->Name());
        return out;
    }
    int FillAfterTheTween()
    {
        // Slightly longer than the tween's one second, so that its end is surely passed.
        app.StepFor(1.1);
        return fill->Width();
    }

    // Declared before the scene objects, so it is built first and destroyed after they are
    // released.
    engine::Application app { engine::Clock::Mode::Manual };
    std::shared_ptr<engine::SceneObject> root, body, tag;
    std::shared_ptr<StageProgressUI> bar;
    std::shared_ptr<engine::UISprite> fill;
};

}

TEST_F(StageProgressUITest, MarksSitAtTheFractionsOfTheirCountOrPastEightInEqualSharesAndShowTheirThresholds)
{
    EXPECT_EQ(bar->movement, StageProgressUI::GMovement::Vertical) << "as created";
    // Up to four thresholds use the places 0.1, 0.35, 0.7 and 1 of the bar, so three of them stop
    // at 231. Nine are spread evenly: the first lies at 330 / 9 = 36.67, rounded to 37.
    struct Case {
        std::vector<int32_t> thresholds;
        std::vector<int> offsets;
    };
    // 0.35 x 330 = 115.5 and 0.05 x 330 = 16.5 round to the even neighbour.
    const Case cases[] = {
        { { 100, 200, 300, 400 }, { 33, 116, 231, 330 } },
        { { 10, 20, 30 }, { 33, 116, 231 } },
        { { 1, 2, 3, 4, 5 }, { 33, 99, 165, 231, 330 } },
        { { 1, 2, 3, 4, 5, 6, 7, 8 }, { 33, 66, 116, 148, 198, 248, 280, 330 } },
        { { 1, 2, 3, 4, 5, 6, 7, 8, 9 }, { 37, 73, 110, 147, 183, 220, 257, 293, 330 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.thresholds.size());
        // One bar serves all cases, so marks kept from the previous case must be moved as well:
        // the second goes from 116 to 99 when five thresholds follow three.
        bar->InitProgress(c.thresholds, 1);
        EXPECT_EQ(Offsets(), c.offsets);
        for (const auto& mark : body->Children()) {
            EXPECT_TRUE(mark->ActiveSelf());
            EXPECT_EQ(mark->LocalPosition().y, 12);
            EXPECT_EQ(mark->LocalPosition().z, 3);
        }
    }
    // The second mark showed "2" in the last case, so a reused mark must get its new text, here
    // with a thousands separator. Points of 0 do not keep the texts from being set.
    bar->InitProgress({ 1500, 25000 }, 0);
    ASSERT_EQ(body->ChildCount(), 2);
    EXPECT_EQ(body->GetChild(1)->GetComponentInChildren<engine::UILabel>(true)->Text(), "25,000");
}

TEST_F(StageProgressUITest, MarksAreReusedOnlyTheMissingMadeAndTheSurplusDestroyed)
{
    bar->InitProgress({ 100, 200, 300, 400, 500 }, 50);
    // Kept to tell a reused mark from a new one that has the same name and place.
    const auto first = body->GetChild(0);
    EXPECT_EQ(Names(), (std::vector<std::string> { "0", "1", "2", "3", "4" }));
    // Surplus marks go from the end, and they must be gone from the children at once, since no
    // frame is stepped before the count is read.
    bar->InitProgress({ 100, 200 }, 50);
    EXPECT_EQ(Names(), (std::vector<std::string> { "0", "1" }));
    EXPECT_EQ(body->GetChild(0), first);
    // The new marks continue the numbering at 2, behind the two that were kept.
    bar->InitProgress({ 100, 200, 300, 400 }, 50);
    EXPECT_EQ(Names(), (std::vector<std::string> { "0", "1", "2", "3" }));
    EXPECT_EQ(body->GetChild(0), first);
    EXPECT_EQ(Offsets(), (std::vector<int> { 33, 116, 231, 330 }));
    bar->InitProgress({}, 50);
    EXPECT_EQ(body->ChildCount(), 0);
    EXPECT_FALSE(fill->Object()->ActiveSelf()) << "no thresholds: no fill";
}

TEST_F(StageProgressUITest, TheFillGrowsFromNothingToItsStageFractionInOneSecond)
{
    struct Case {
        int32_t point;
        int width;
    };
    // The fill moves evenly between neighbouring marks. 50 points are half of the first stage:
    // 0.05 x 330 = 16.5, rounded to 16. 150 lie midway between 0.1 and 0.35: 0.225 x 330 = 74.25,
    // so 74. Points above the last threshold stop at the full 330.
    for (const Case& c : { Case { 50, 16 }, Case { 150, 74 }, Case { 400, 330 }, Case { 401, 330 } }) {
        SCOPED_TRACE(c.point);
        bar->InitProgress({ 100, 200, 300, 400 }, c.point);
        EXPECT_TRUE(fill->Object()->ActiveSelf());
        // Checked before a step: each call starts again from 0, even though the previous case left
        // the fill at its final width.
        EXPECT_EQ(fill->Width(), 0);
        auto tween = fill->Object()->GetComponent<engine::TweenWidth>();
        ASSERT_TRUE(tween);
        EXPECT_EQ(tween->Duration, 1);
        EXPECT_EQ(tween->TweenStyle, engine::UITweener::Style::Once);
        app.StepFor(0.5);
        // Halfway through, the fill must not have overshot its target.
        EXPECT_LE(fill->Width(), c.width);
        EXPECT_EQ(FillAfterTheTween(), c.width);
    }
    // Ten stages share the bar: 530 points lie 30% of the way from the fifth to the sixth.
    bar->InitProgress({ 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000 }, 530);
    // Five full stages of a tenth and 30% of the next make 0.53, and 0.53 x 330 = 174.9 rounds to
    // 175.
    EXPECT_EQ(FillAfterTheTween(), 175);
    bar->InitProgress({ 100, 200, 300, 400 }, 0);
    EXPECT_FALSE(fill->Object()->ActiveSelf()) << "no points: the fill hidden";
    EXPECT_EQ(body->ChildCount(), 4) << "the marks laid out all the same";
}

TEST_F(StageProgressUITest, AnUnknownMovementDoesNothing)
{
    // Neither of the two directions. The call must return before it touches marks or fill, so the
    // fill keeps the 50 from SetUp.
    bar->movement = static_cast<StageProgressUI::GMovement>(2);
    bar->InitProgress({ 100, 200 }, 150);
    EXPECT_EQ(body->ChildCount(), 0);
    EXPECT_EQ(fill->Width(), 50);
    // Horizontal places the marks at the same x offsets as Vertical.
    bar->movement = StageProgressUI::GMovement::Horizontal;
    bar->InitProgress({ 100, 200 }, 150);
    EXPECT_EQ(Offsets(), (std::vector<int> { 33, 116 })) << "two marks take the first places of the table for four";
}
