/*
 * Checks the UI widgets on scene objects under a manual clock that moves one set frame length per
 * Step, so timings and positions can be predicted. Each test builds its widget below the fixture's
 * root, sets the widget's fields, drives it by calls and frames, then reads back the labels,
 * sprites and transforms it changed. Derived fixtures prepare the bar, the counting label and the
 * scrolling text; they call the base SetUp first, because it sets a frame length that two of them
 * then replace. Expected positions follow from the label rule of 10 units a narrow glyph.
 */
#include "tests/ui/widgets/WidgetFixture.h"
#include "core/constants/ColorConstants.h"
#include "engine/render/Shader.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "ui/widgets/CircleProgress.h"
#include "ui/widgets/ExtProgressbar.h"
#include "ui/widgets/HeadTitle.h"
#include "ui/widgets/ImageEffect.h"
#include "ui/widgets/LoopText.h"
#include "ui/widgets/TweenNumber.h"
#include "ui/widgets/TweenShake.h"
#include <cmath>
#include <string>
#include <vector>

using namespace widgettest;

TEST_F(WidgetFixture, CircleProgressFillsRadiallyInvertedFromEmpty)
{
    auto o = SceneObject::Create("circle", root);
    // Inactive until circle is assigned, so that the widget has its sprite when activation sets it
    // up. The flip and the 0.7 fill are deliberately wrong values: the checks after
    // SetActive(true) show that both are overwritten.
    o->SetActive(false);
    auto progress = o->AddComponent<CircleProgress>();
    auto sprite = o->AddComponent<engine::UISprite>();
    sprite->SetFlip(engine::UISprite::Flip::Both);
    sprite->SetFillAmount(0.7f);
    progress->circle = sprite;
    o->SetActive(true);
    EXPECT_EQ(sprite->GetType(), engine::UISprite::Type::Filled);
    EXPECT_EQ(sprite->GetFillDirection(), engine::UISprite::FillDirection::Radial360);
    EXPECT_TRUE(sprite->Invert());
    EXPECT_EQ(sprite->GetFlip(), engine::UISprite::Flip::Nothing);
    EXPECT_EQ(sprite->FillAmount(), 0);

    // Pairs of input and expected fill: values outside 0 to 1 are clamped, so 1.5 gives 1 and -1
    // gives 0. NAN has to give 0, which a clamp made of plain comparisons could let through.
    const std::pair<float, float> cases[] = { { 0.25f, 0.25f }, { 1.5f, 1 }, { -1, 0 }, { 1, 1 }, { NAN, 0 } };
    for (const auto& [percent, fill] : cases) {
        SCOPED_TRACE(percent);
        progress->SetPercent(percent);
        EXPECT_EQ(sprite->FillAmount(), fill);
    }
}

namespace {
struct BarFixture : WidgetFixture {
    std::shared_ptr<ExtProgressbar> bar;
    std::shared_ptr<engine::UILabel> title, fixValue, value;
    std::shared_ptr<engine::UIProgressBar> fixed, current;

    void SetUp() override
    {
        WidgetFixture::SetUp();
        auto o = SceneObject::Create("bar", root);
        bar = o->AddComponent<ExtProgressbar>();
        fixed = SceneObject::Create("fixed", o)->AddComponent<engine::UIProgressBar>();
        current = SceneObject::Create("current", o)->AddComponent<engine::UIProgressBar>();
        title = MakeLabel(o, "title");
        title->Object()->SetLocalPosition({ -100, 20, 0 });
        fixValue = MakeLabel(o, "fixValue");
        fixValue->Object()->SetLocalPosition({ 0, 20, 3 });
        value = MakeLabel(o, "value");
        // A colour unlike the red one, so a test can tell whether SetValue touched it.
        value->SetColor({ 0.1f, 0.2f, 0.3f, 1 });
        bar->fixSlider = fixed;
        bar->slider = current;
        bar->lblTitle = title;
        bar->lblFixValue = fixValue;
        bar->lblValue = value;
    }
};
}

TEST_F(BarFixture, FillsBothLayersAndPutsTheFixedValueAfterTheTitle)
{
    // The two fractions differ so that swapped layers would show: the first goes to fixSlider, the
    // second to slider.
    bar->SetValue("Power", 0.25f, 0.5f, "1,000", "+200", false);
    EXPECT_EQ(title->Text(), "Power");
    EXPECT_EQ(fixed->Value(), 0.25f);
    EXPECT_EQ(current->Value(), 0.5f);
    EXPECT_EQ(fixValue->Text(), "1,000");
    EXPECT_EQ(value->Text(), "+200");
    EXPECT_EQ(value->GetColor(), (engine::Color { 0.1f, 0.2f, 0.3f, 1 }));
    // "Power" is five glyphs, 50 wide, so the value starts at -100 + 50 = -50. Its z of 3 is its
    // own and must survive; the title's is 0.
    EXPECT_EQ(fixValue->Object()->LocalPosition(), (Vector3 { -100 + 50, 20, 3 }));
}

TEST_F(BarFixture, RedColoursTheCurrentValue)
{
    bar->SetValue("Power", 0.25f, 0.5f, "1,000", "-200", true);
    EXPECT_EQ(value->GetColor(), RgbColor(0xFF6815));
    // Passing false does not bring the old colour back: red stays until something else sets the
    // colour.
    bar->SetValue("Power", 0.25f, 0.5f, "1,000", "+200", false);
    EXPECT_EQ(value->GetColor(), RgbColor(0xFF6815)) << "left as it is";
}

namespace {
// A counting label whose callbacks write down the value they see.
struct CountFixture : WidgetFixture {
    std::shared_ptr<TweenNumber> count;
    std::vector<int64_t> changes;
    std::vector<int64_t> finishes;

    void SetUp() override
    {
        WidgetFixture::SetUp();
        app.GetClock().SetFrameLength(0.011); // three frames a step
        auto o = SceneObject::Create("number", root);
        o->AddComponent<engine::UILabel>();
        count = o->AddComponent<TweenNumber>();
        // Both callbacks read Value at the moment they run, so the vectors hold the number as a
        // listener would see it, not the one at the end of the test.
        engine::EventDelegate::Add(count->onChange, [this] { changes.push_back(count->Value); });
        engine::EventDelegate::Add(count->onFinish, [this] { finishes.push_back(count->Value); });
    }
};
}

TEST_F(CountFixture, StartsFromZeroToTenOverTwoSeconds)
{
    EXPECT_EQ(count->from, 0);
    EXPECT_EQ(count->to, 10);
    EXPECT_EQ(count->duration, 2);
    EXPECT_FALSE(count->ignoreTimeScale);
    EXPECT_EQ(TweenNumber::TIME_SPACE, 0.033f);
}

TEST_F(CountFixture, CountsInFixedStepsToTheExactEnd)
{
    // A step covers 0.033 s of 2 s, so it adds 100 * 0.033 / 2 = 1.65.
    count->set(0, 100, 2);
    count->play();
    app.Step();
    ASSERT_EQ(changes.size(), 1u) << "the first step at once";
    EXPECT_EQ(changes[0], 2); // 1.65 rounded
    // 1 / 0.033 is about 30 steps, and the immediate first one makes 31; the margin of 1 allows
    // for where the frames fall.
    Run(1.0);
    EXPECT_NEAR(static_cast<double>(changes.size()), 31, 1) << "about 30 a second";
    Run(2.0);
    // 60 steps reach only 1.98 s; the 61st passes 2 s and lands on the end value, after which the
    // timer has to stop.
    EXPECT_EQ(changes.size(), 61u);
    EXPECT_EQ(changes.back(), 100);
    EXPECT_EQ(finishes, (std::vector<int64_t> { 100 }));
    EXPECT_FALSE(count->IsInvoking());
    for (size_t i = 1; i < changes.size(); ++i)
        EXPECT_LE(changes[i - 1], changes[i]);
}

TEST_F(CountFixture, LargeNumbersCountInSinglePrecisionAndEndExactly)
{
    // Between 2^26 and 2^27 neighbouring floats are 8 apart. 100000100 leaves a remainder of 4
    // when divided by 8, so no float step can hit it; the finish has to write the integer end
    // value itself.
    count->set(100000000, 100000100, 2);
    count->play();
    Run(3.0);
    ASSERT_EQ(finishes, (std::vector<int64_t> { 100000100 }));
    for (auto v : changes)
        EXPECT_EQ(v % 8, 0) << v; // floats are 8 apart up there
    EXPECT_NE(changes.back(), 100000100);
    EXPECT_EQ(count->Value, 100000100);
}

TEST_F(CountFixture, CountsDownAndBeyondInt32)
{
    // Both ends lie outside the 32-bit range. The first step covers 0.033 / 0.5 = 6.6% of the
    // 10000000000 between them, leaving about 4340000000, hence the bound of 4000000000 below.
    count->set(5000000000, -5000000000, 0.5f);
    count->play();
    Run(1.0);
    ASSERT_EQ(finishes, (std::vector<int64_t> { -5000000000 }));
    EXPECT_GT(changes.front(), 4000000000);
}

TEST_F(CountFixture, PlayingAgainHalfWayRestartsFromTheStart)
{
    count->set(0, 100, 2);
    count->play();
    Run(1.0);
    ASSERT_GT(changes.back(), 40);
    const size_t before = changes.size();
    // The second play must replace the running timer. Were both alive, the changes after this
    // point would outnumber the 61 of one full count, and the broken-off run could add a finish of
    // its own.
    count->play();
    app.Step();
    EXPECT_EQ(changes.back(), 2);
    Run(2.5);
    EXPECT_EQ(changes.size() - before, 61u) << "one step timer, at the normal speed";
    EXPECT_EQ(finishes.size(), 1u);
}

TEST_F(CountFixture, ADurationOfZeroOrBelowEndsOnTheFirstStep)
{
    for (float duration : { 0.f, -1.f }) {
        SCOPED_TRACE(duration);
        // The count object is shared by both rounds, so the results of the first are cleared
        // before the second.
        changes.clear();
        finishes.clear();
        count->set(3, 70, duration);
        count->play();
        Run(1.0);
        EXPECT_EQ(changes, (std::vector<int64_t> { 70 }));
        EXPECT_EQ(finishes, (std::vector<int64_t> { 70 }));
        EXPECT_FALSE(count->IsInvoking());
    }
}

TEST_F(CountFixture, IgnoringTheTimeScaleStepsByTheRealFrameTime)
{
    // 0.125 is exact in binary, so the sums carry no rounding error. Each frame advances the count
    // by its whole length: 80 * 0.125 = 10, where a fixed step of 0.033 would add 2.64.
    app.GetClock().SetFrameLength(0.125);
    app.Step();
    count->ignoreTimeScale = true;
    count->set(0, 80, 1);
    count->play();
    Run(2.0);
    EXPECT_EQ(changes, (std::vector<int64_t> { 10, 20, 30, 40, 50, 60, 70, 80 }));
    EXPECT_EQ(finishes.size(), 1u);
}

namespace {
// Turns an angle of 0 to 360 into -180 to 180, so that a tilt to the other side, 345, reads as -15
// and its size can be compared.
float AngleZ(const SceneObject& o)
{
    float z = o.LocalEulerAngles().z;
    return z > 180 ? z - 360 : z;
}
}

TEST_F(WidgetFixture, ShakesAfterEachPauseAndStaysUprightWhilePausing)
{
    auto o = SceneObject::Create("icon", root);
    // A tilt the widget has to clear: the first check expects 0 although the object starts at 30.
    o->SetLocalEulerAngles({ 0, 0, 30 });
    auto shake = o->AddComponent<TweenShake>();
    EXPECT_EQ(shake->delay, 5);
    shake->delay = 1;
    // Steps through the given time and returns the largest tilt seen on the way. Calls follow one
    // another without a gap, so with a delay of 1 the windows run from 0 to 0.9, 1.4, 1.9 and 2.7
    // s.
    auto maxAngle = [&](double seconds) {
        float most = 0;
        const double end = app.GetClock().TimeExact() + seconds;
        // The small margin keeps rounding in the summed time from adding a frame.
        while (app.GetClock().TimeExact() < end - 1e-9) {
            app.Step();
            most = std::max(most, std::abs(AngleZ(*o)));
        }
        return most;
    };
    EXPECT_EQ(maxAngle(0.9), 0) << "upright during the first pause";
    const float shaking = maxAngle(0.5);
    EXPECT_GT(shaking, 3);
    EXPECT_LE(shaking, 15.01f);
    EXPECT_EQ(maxAngle(0.5), 0) << "upright during the next pause";
    EXPECT_GT(maxAngle(0.8), 3) << "and shaking again";
    EXPECT_TRUE(engine::Tweens::IsTweening(o));
}

namespace {
struct LoopFixture : WidgetFixture {
    std::shared_ptr<LoopText> loop;
    std::shared_ptr<engine::UILabel> label;

    void SetUp() override
    {
        WidgetFixture::SetUp();
        app.GetClock().SetFrameLength(0.05);
        auto o = SceneObject::Create("banner", root);
        loop = o->AddComponent<LoopText>();
        label = MakeLabel(o, "text");
        label->SetText(std::string(30, 'x')); // 300 wide
        loop->label = label;
    }
    float X() const { return label->Object()->LocalPosition().x; }
    // Seconds until the label jumps back to the restart point.
    double UntilRestart()
    {
        // The label moves left, so x falls from frame to frame; the first rise is the jump back.
        // The limit of 1000 frames, 50 s here, ends the wait if no jump comes.
        const double start = app.GetClock().TimeExact();
        for (int frame = 0; frame < 1000; ++frame) {
            const float was = X();
            app.Step();
            if (X() > was)
                return app.GetClock().TimeExact() - start;
        }
        ADD_FAILURE() << "no restart";
        return 0;
    }
};
}

TEST_F(LoopFixture, ScrollsAtSixtyUnitsASecondThenRestartsFromTheTail)
{
    EXPECT_EQ(loop->offset, 5);
    EXPECT_EQ(loop->duration, 5);
    label->Object()->SetLocalPosition({ 0, 7, 1 });
    loop->Play();
    EXPECT_FLOAT_EQ(loop->duration, 5);
    // pos is where the scroll ends: the label's width of 300 to the left, with its own y and z.
    EXPECT_EQ(loop->pos, (Vector3 { -300, 7, 1 }));
    Run(2.5);
    // At 60 units a second a frame of 0.05 s moves 3 units, so the margin is one frame.
    EXPECT_NEAR(X(), -150, 3.1);
    EXPECT_NEAR(UntilRestart(), 2.5, 0.11);
    EXPECT_EQ(label->Object()->LocalPosition(), (Vector3 { 5, 7, 1 })) << "the tail plus the offset";
    // The first pass ran 300 units in 5 s; later ones start at 5 and run 305.
    EXPECT_FLOAT_EQ(loop->duration, 305.f / 60);
    EXPECT_NEAR(UntilRestart(), 305.0 / 60, 0.11);
    EXPECT_EQ(X(), 5);
    EXPECT_FLOAT_EQ(loop->duration, 305.f / 60);
}

TEST_F(LoopFixture, StopResetsAndEveryPlayRestartsTheSameWay)
{
    loop->Play();
    Run(1.0);
    loop->Stop();
    EXPECT_EQ(label->Object()->LocalPosition(), (Vector3 { 0, 0, 0 }));
    EXPECT_FALSE(engine::Tweens::IsTweening(label->ObjectPtr()));
    Run(1.0);
    EXPECT_EQ(X(), 0);

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // Stop comes first so that each round starts from x 0 and takes 5 s again.
        loop->Stop();
        loop->Play();
        loop->Play(); // twice: still one scroll
        EXPECT_NEAR(UntilRestart(), 5, 0.11);
        EXPECT_EQ(X(), 5);
        EXPECT_NEAR(UntilRestart(), 305.0 / 60, 0.11) << "however often Play was called";
    }
}

TEST_F(LoopFixture, ALabelStartingRightOfTheOriginScrollsLonger)
{
    label->Object()->SetLocalPosition({ 300, 0, 0 });
    loop->tail = 100;
    loop->Play();
    // From 300 to -300 is 600 units, 10 s at 60 a second. The restart point is then tail plus
    // offset, 105, and the next pass 405 units.
    EXPECT_FLOAT_EQ(loop->duration, 10);
    EXPECT_NEAR(UntilRestart(), 10, 0.11);
    EXPECT_EQ(X(), 105);
    EXPECT_FLOAT_EQ(loop->duration, 405.f / 60);
}

TEST_F(WidgetFixture, HeadTitleKeepsItsOrnamentsClearOfTheText)
{
    auto o = SceneObject::Create("head", root);
    o->SetActive(false);
    auto head = o->AddComponent<HeadTitle>();
    auto title = MakeLabel(o, "title");
    auto left = SceneObject::Create("left", o)->AddComponent<engine::UISprite>();
    auto right = SceneObject::Create("right", o)->AddComponent<engine::UISprite>();
    // Activation replaces the whole position, y and z included.
    left->Object()->SetLocalPosition({ 1, 2, 3 });
    head->lblTitle = title;
    head->left = left;
    head->right = right;
    o->SetActive(true);
    EXPECT_EQ(title->Text(), "ok");
    // "ok" is 20 wide: half of it, 10, plus the offset of 10 puts the left ornament at -20.
    EXPECT_EQ(left->Object()->LocalPosition(), (Vector3 { -10 - 10, 0, 0 }));

    head->SetTitle(std::string(20, 'x')); // 200 wide
    EXPECT_EQ(left->Object()->LocalPosition(), (Vector3 { -110, 0, 0 }));
    EXPECT_EQ(right->Object()->LocalPosition(), (Vector3 { 110, 0, 0 }));
    head->offset = 0;
    head->SetTitle("xxx"); // 30 wide
    EXPECT_EQ(right->Object()->LocalPosition(), (Vector3 { 15, 0, 0 }));
}

TEST_F(WidgetFixture, ImageEffectSwapsTheGreyAndNormalShaders)
{
    auto texture = SceneObject::Create("picture", root)->AddComponent<engine::UITexture>();
    ImageEffect::TurnGray(texture.get());
    // An assertion rather than an expectation, because the next line dereferences the shader.
    ASSERT_NE(texture->Shader(), nullptr);
    EXPECT_EQ(texture->Shader()->Name(), "Unlit/Transparent Colored (Gray)");
    ImageEffect::TurnNormal(texture.get());
    EXPECT_EQ(texture->Shader()->Name(), "Unlit/Transparent Colored");
    // A null texture has to be accepted; a crash here is what would fail the test.
    ImageEffect::TurnGray(nullptr);
}
