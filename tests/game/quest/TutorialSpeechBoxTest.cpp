// The speech box in the quick window: its button, typing, finishing and completing, and
// keeping or hiding the box between steps.
#include "core/utils/Utf16Length.h"
#include "engine/input/Collider.h"
#include "tests/game/quest/TutorialFixture.h"

namespace {

using namespace tutorialtest;

class TutorialSpeechBoxTest : public TutorialFixture {
protected:
    std::shared_ptr<TutorialSpeechBoxQuickWindow> Box() { return TutorialSpeechBox::QuickWindowSpeechBox(); }
    std::string Shown() { return Box()->Label.Get()->Text(); }
    bool ButtonShown() { return Box()->Button.Get()->Object()->ActiveSelf(); }
};

TEST_F(TutorialSpeechBoxTest, AClickableTargetHidesTheButtonAndOnlyItsTapCompletes)
{
    Target("t", 200, 100);
    Start({ Targets({ On("t") }, "Tap the farm"), Targets({ On("t", false) }, "Look"), Speech("Done") });
    Settle();
    ASSERT_TRUE(Box());
    EXPECT_FALSE(ButtonShown());
    EXPECT_EQ(Shown(), "Tap the farm");
    Tap(Screen(-300, -200));
    EXPECT_EQ(proxy->GetCurrentStepIndex(), 0);
    Tap(Screen(200, 100));
    Settle();
    EXPECT_EQ(proxy->GetCurrentStepIndex(), 1);
    EXPECT_TRUE(ButtonShown()) << "no clickable highlight: the button";
}

TEST_F(TutorialSpeechBoxTest, TheTextTypesACharacterEvery30MsTheFirstTapFinishesItTheSecondCompletes)
{
    Start({ Speech("Welcome, lord"), Speech("Next") });
    Frames(1);
    ASSERT_TRUE(Box());
    EXPECT_TRUE(ButtonShown());
    EXPECT_EQ(Box()->lblOk.Get()->Text(), "common.ok");
    EXPECT_EQ(Box()->pressAnywhereLabel.Get()->Text(), "common.tap.anywhere");
    const std::string first = Shown();
    app.StepFor(0.095);
    EXPECT_EQ(Shown().size(), first.size() + 3) << "one more every 0.03 s";
    Box()->ClickButton();
    EXPECT_EQ(Shown(), "Welcome, lord") << "the first tap shows it all";
    EXPECT_FALSE(Box()->IsInvoking("ShowText"));
    EXPECT_EQ(proxy->GetCurrentStepIndex(), 0);
    Box()->ClickButton();
    Box()->ClickButton();
    Frames(3);
    EXPECT_EQ(proxy->GetCurrentStepIndex(), 1) << "completed once";
    EXPECT_EQ(journal->lines.back(), "TriggerTutorialStep Next");
}

TEST_F(TutorialSpeechBoxTest, TwoSpeechStepsKeepOneBoxAndAStepWithoutTextHidesItAFrameLater)
{
    Start({ Speech("One"), Speech("Two"), Targets({}) });
    Settle();
    auto box = Box();
    Box()->ClickButton();
    Frames(1);
    Settle();
    EXPECT_TRUE(quick->IsShowUI());
    EXPECT_EQ(Box(), box) << "the same box";
    EXPECT_EQ(Shown(), "Two");
    Box()->ClickButton();
    Frames(1);
    EXPECT_EQ(proxy->GetCurrentStepIndex(), 2);
    EXPECT_TRUE(quick->IsShowUI());
    Frames(1);
    EXPECT_FALSE(quick->IsShowUI()) << "hidden one frame after the speech step";
    EXPECT_FALSE(Box());
}

TEST_F(TutorialSpeechBoxTest, TypingCutsBetweenWholeCharactersAndKeepsASurrogatePairWhole)
{
    // "a", e acute (2 bytes), a snowman (3 bytes), a smiley (4 bytes, two UTF-16 units).
    const std::string text = "a\xC3\xA9\xE2\x98\x83\xF0\x9F\x98\x80z";
    const Lines expected { "a", "a\xC3\xA9", "a\xC3\xA9\xE2\x98\x83", "a\xC3\xA9\xE2\x98\x83\xF0\x9F\x98\x80", "a\xC3\xA9\xE2\x98\x83\xF0\x9F\x98\x80", text };
    for (int units = 1; units <= 6; ++units)
        EXPECT_EQ(ZR::Utf16Prefix(text, units), expected[static_cast<size_t>(units - 1)]) << units;
    EXPECT_EQ(ZR::Utf16Prefix(text, 0), "");
    EXPECT_EQ(ZR::Utf16Prefix(text, 99), text);
    EXPECT_EQ(ZR::Utf16Prefix("\xFF\xFE" "b", 1), "\xFF") << "a stray byte is one unit";
    Start({ Speech(text) });
    app.StepFor(0.5);
    EXPECT_EQ(Shown(), text);
}

// A change of scene closes every window, the quick window too: a speech step's box is the
// one control its blocking step leaves, so it comes back, and its tap ends the step.
TEST_F(TutorialSpeechBoxTest, ABoxTheClosingOfEveryWindowTookComesBackAndItsTapEndsTheBlock)
{
    auto other = Target("other", 200, 0)->Object()->GetComponent<engine::Collider>();
    Start({ Speech("One") });
    Settle();
    ASSERT_TRUE(Box());
    ASSERT_FALSE(other->Enabled()) << "the step blocks the rest";
    quick->Hide();
    Settle();
    ASSERT_TRUE(quick->IsShowUI()) << "the box is shown again";
    ASSERT_TRUE(Box());
    Frames(10);
    EXPECT_EQ(Shown(), "One");
    Tap(Screen(-300, -200));
    Settle();
    EXPECT_FALSE(proxy->CurrentTask()) << "the tap ended the task";
    EXPECT_TRUE(other->Enabled()) << "nothing stays blocked";
    Settle();
    EXPECT_FALSE(quick->IsShowUI()) << "and the box goes for good once its step is done";
}

// The window slides away when a step without text follows; the box it shows again is
// made while the window is away, and its button must still cover the screen.
TEST_F(TutorialSpeechBoxTest, ABoxShownAgainAfterTheWindowSlidAwayStillTakesTheTap)
{
    Target("t", 200, 100);
    Start({ Speech("One"), Targets({ On("t") }), Speech("Two"), Speech("Three") });
    Settle();
    Tap(Screen(-300, -200));
    Settle();
    ASSERT_EQ(proxy->GetCurrentStepIndex(), 1);
    EXPECT_FALSE(quick->IsShowUI());
    Tap(Screen(200, 100));
    Settle();
    ASSERT_EQ(proxy->GetCurrentStepIndex(), 2);
    ASSERT_TRUE(quick->IsShowUI());
    Tap(Screen(-300, -200));
    EXPECT_EQ(proxy->GetCurrentStepIndex(), 3) << "the new box's button is on screen";
}

// The window's slide-in starts where the window is away; the box made in that frame gets
// its first late update a frame later, and its button covers the screen before that.
TEST_F(TutorialSpeechBoxTest, TheButtonCoversTheScreenInTheFrameTheWindowStartsSlidingIn)
{
    Start({ Speech("Welcome, lord"), Speech("Next") });
    ASSERT_TRUE(Box());
    ASSERT_TRUE(ButtonShown());
    const auto at = Box()->Button.Get()->Object()->Position();
    EXPECT_NEAR(at.x, uiRoot->Position().x, 1e-4f);
    EXPECT_NEAR(at.y, uiRoot->Position().y, 1e-4f) << "over the middle, not where the window slides in from";
    Tap(Screen(-600, 330));
    EXPECT_EQ(Shown(), "Welcome, lord") << "a tap near the corner at once takes the button";
}

}
