/*
 * Tests the tweens that live as components on scene objects, from the shared UITweener behaviour
 * to the classes for position, scale, rotation, colour, alpha, size and plain values. A tween is
 * added with its fields set by hand, or set up through Begin, and then advances as the application
 * steps frames on a manual clock. UITweener::Current() is set only while finish callbacks run, so
 * it is read from inside them. The last test plays a group of tweens through UIPlayTween.
 */
#include "engine/Application.h"
#include "engine/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenColor.h"
#include "engine/tween/TweenHeight.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/TweenRotation.h"
#include "engine/tween/TweenScale.h"
#include "engine/tween/TweenValue.h"
#include "engine/tween/TweenWidth.h"
#include "engine/tween/UIPlayTween.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"
#include <gtest/gtest.h>

using namespace engine;

namespace {
constexpr double kFrame = 0.125;

// Each test gets its own application and one object to put tweens on. With 1/8 s frames and a
// duration of 1 s, the expected positions can be counted in frames.
struct ToolkitTween : ::testing::Test {
    Application app { Clock::Mode::Manual };
    std::shared_ptr<SceneObject> obj = SceneObject::Create("obj");
    void SetUp() override
    {
        app.GetClock().SetFrameLength(kFrame);
        app.Step(); // an application's first frame has no length
    }
    // A once tween from x 0 to 8 over 1 s: one frame moves it by 1.
    std::shared_ptr<TweenPosition> Move(UITweener::Style style = UITweener::Style::Once)
    {
        // The new component is already enabled, so it plays from the next frame without a call to
        // PlayForward. Its duration is left at the default.
        auto t = obj->AddComponent<TweenPosition>();
        t->From = { 0, 0, 0 };
        t->To = { 8, 0, 0 };
        t->TweenStyle = style;
        return t;
    }
    float X() const { return obj->LocalPosition().x; }
};

// Receives the finish notice by method name, both from a delegate and from the message sent to
// EventReceiver.
class Listener final : public Component {
public:
    int finished { 0 };
    // What UITweener::Current() returned during the last call. It is a plain pointer that owns
    // nothing and is only compared.
    UITweener* current { nullptr };
    void OnFinish()
    {
        ++finished;
        current = UITweener::Current();
    }
    const MethodTable& Methods() const override
    {
        static const MethodTable t = MethodTable::Of<Listener>(Component::Methods(), { { "OnFinish", &Listener::OnFinish } });
        return t;
    }
};
}

TEST_F(ToolkitTween, OnceRunsFromStartToEndThenStops)
{
    auto t = Move();
    // (frames stepped, x after them): the first frame moves already.
    const std::pair<int, float> table[] = { { 1, 1 }, { 3, 4 }, { 4, 8 }, { 4, 8 } };
    // The frames add up over the rows to 1, 4, 8 and 12, so the last row runs four frames past the
    // end and x must stay at 8.
    for (auto [frames, x] : table) {
        app.StepFrames(frames);
        EXPECT_FLOAT_EQ(X(), x) << "at " << Time::TimeSinceStart();
    }
    // A finished once tween switches itself off; its factor stays at the end value 1.
    EXPECT_FALSE(t->Enabled());
    EXPECT_FLOAT_EQ(t->TweenFactor(), 1);
}

TEST_F(ToolkitTween, FinishedCallbacksRunExactlyOnce)
{
    auto listener = obj->AddComponent<Listener>();
    auto t = Move();
    int byFunction = 0, oneShot = 0;
    t->AddOnFinished([&] { ++byFunction; });
    // The extra true makes this entry one-shot: it is dropped after its first call.
    t->AddOnFinished([&] { ++oneShot; }, true);
    t->AddOnFinished(listener, "OnFinish");
    // A second way to the same method: the receiver gets CallWhenFinished as a message, besides
    // the delegate added above. That is why the listener counts two calls for one finish.
    t->EventReceiver = obj;
    t->CallWhenFinished = "OnFinish";
    app.StepFrames(20);
    EXPECT_EQ(byFunction, 1);
    EXPECT_EQ(oneShot, 1);
    EXPECT_EQ(listener->finished, 2); // the delegate and the receiver's message
    EXPECT_EQ(listener->current, t.get());
    EXPECT_EQ(UITweener::Current(), nullptr);

    // Played again: the lasting callbacks run again, the one-shot is gone.
    t->PlayReverse();
    app.StepFrames(20);
    EXPECT_EQ(byFunction, 2);
    EXPECT_EQ(oneShot, 1);
}

TEST_F(ToolkitTween, PingPongTurnsAtEachEnd)
{
    auto t = Move(UITweener::Style::PingPong);
    // The turns come after frames 8 and 16. Frame 9 is on its way back at 7, and frame 17 goes
    // forward again at 1.
    const std::pair<int, float> table[] = { { 8, 8 }, { 1, 7 }, { 7, 0 }, { 1, 1 } };
    for (auto [frames, x] : table) {
        app.StepFrames(frames);
        EXPECT_FLOAT_EQ(X(), x) << "at " << Time::TimeSinceStart();
    }
    EXPECT_TRUE(t->Enabled());
    EXPECT_EQ(t->GetDirection(), UITweener::Direction::Forward);
}

TEST_F(ToolkitTween, LoopStartsOver)
{
    Move(UITweener::Style::Loop);
    app.StepFrames(8);
    // The end value is shown for one frame before the loop wraps; the count starts again from 0
    // after it, so two more frames give 2.
    EXPECT_FLOAT_EQ(X(), 8);
    app.StepFrames(2);
    EXPECT_FLOAT_EQ(X(), 2);
}

TEST_F(ToolkitTween, ReversePlayRunsBackToTheStart)
{
    auto t = Move();
    app.StepFrames(8);
    int finished = 0;
    // Set after the forward run has ended, so it sees the reverse run alone. The count checked
    // below also proves that the expectation inside the lambda was reached.
    t->SetOnFinished([&] { finished++; EXPECT_EQ(UITweener::Current()->GetDirection(), UITweener::Direction::Reverse); });
    t->PlayReverse();
    EXPECT_FLOAT_EQ(X(), 8); // Play applies at once, without moving
    app.StepFrames(2);
    EXPECT_FLOAT_EQ(X(), 6);
    app.StepFrames(6);
    EXPECT_FLOAT_EQ(X(), 0);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(t->Enabled());
}

TEST_F(ToolkitTween, DelayWaitsBeforeMoving)
{
    auto t = Move();
    // Two frames of delay and eight of movement make ten in all, matching the 2 + 1 + 7 frames
    // stepped below.
    t->Delay = 0.25f;
    app.StepFrames(2);
    EXPECT_EQ(X(), 0);
    app.Step();
    EXPECT_FLOAT_EQ(X(), 1);
    app.StepFrames(7);
    EXPECT_FLOAT_EQ(X(), 8);
}

TEST_F(ToolkitTween, ResetToBeginningAndReplay)
{
    auto t = Move();
    app.StepFrames(3);
    // Puts x back to 0 at once, without a frame. Playing on then gives 2 after two frames, where a
    // leftover factor would have given 5.
    t->ResetToBeginning();
    EXPECT_EQ(X(), 0);
    t->PlayForward();
    app.StepFrames(2);
    EXPECT_FLOAT_EQ(X(), 2);
}

TEST_F(ToolkitTween, TimeScaleOnlyWhenAsked)
{
    auto scaled = Move();
    // The other tween keeps its default and moves on through time scale 0; this one has to be told
    // to follow the scale.
    scaled->IgnoreTimeScale = false;
    auto other = SceneObject::Create("other");
    auto unscaled = other->AddComponent<TweenScale>();
    unscaled->From = { 0, 0, 0 };
    unscaled->To = { 8, 8, 8 };
    Time::SetTimeScale(0);
    app.StepFrames(4);
    EXPECT_EQ(X(), 0);
    EXPECT_FLOAT_EQ(other->LocalScale().x, 4);
}

TEST_F(ToolkitTween, MethodAndEditedCurveShapeTheFactor)
{
    auto t = Move();
    t->TweenMethod = UITweener::Method::EaseIn;
    // Sample applies a factor directly, so the shaping can be checked without stepping frames.
    t->Sample(0.5f, false);
    // EaseIn at 0.5 is 1 - sin(pi / 4) = 0.2929, which puts x at about 2.343.
    EXPECT_NEAR(X(), 8 * (1 - std::sin(0.25f * 3.14159265f)), 1e-4);

    t->TweenMethod = UITweener::Method::Linear;
    // AddKey returns the new key's index, which SmoothTangents needs. The curve passes through the
    // key whatever its tangents are, so x at 0.5 is 8 * 0.15 = 1.2.
    int key = t->AnimationCurve.AddKey(0.5f, 0.15f);
    t->AnimationCurve.SmoothTangents(key, 0.5f);
    t->Sample(0.5f, false);
    EXPECT_NEAR(X(), 8 * 0.15f, 1e-4);
    t->AnimationCurve = AnimationCurve::Linear(0, 0, 1, 1);
    t->Sample(0.5f, false);
    EXPECT_NEAR(X(), 4, 1e-4);
}

TEST_F(ToolkitTween, BeginTakesTheCurrentValueAsTheStart)
{
    obj->SetLocalScale({ 3, 3, 1 });
    // Begin copies the present scale into From, so x runs from 3 to 1 over four frames and is 2
    // after two of them.
    auto t = TweenScale::Begin(obj, 0.5f, { 1, 1, 1 });
    EXPECT_EQ(t->From, (Vector3 { 3, 3, 1 }));
    app.StepFrames(2);
    EXPECT_FLOAT_EQ(obj->LocalScale().x, 2);
    app.StepFrames(2);
    EXPECT_FLOAT_EQ(obj->LocalScale().x, 1);
    EXPECT_EQ(TweenScale::Begin(obj, 0.5f, { 2, 2, 2 }), t); // the same component, set up again

    // A duration of 0 applies the target inside Begin, before any frame, and leaves the tween
    // switched off.
    auto instant = TweenPosition::Begin(obj, 0, { 5, 6, 0 });
    EXPECT_EQ(obj->LocalPosition(), (Vector3 { 5, 6, 0 }));
    EXPECT_FALSE(instant->Enabled());
}

TEST_F(ToolkitTween, WorldSpacePositionMovesInTheWorldUnderAMovedParent)
{
    auto parent = SceneObject::Create("parent");
    parent->SetLocalPosition({ 100, 0, 0 });
    obj->SetParent(parent);
    obj->SetLocalPosition({ 0, 0, 0 });
    // The last argument selects world space. The parent sits at 100, so the same path is 100 to
    // 108 in the world and 0 to 8 locally; without it the object would head for local 108.
    auto t = TweenPosition::Begin(obj, 1, { 108, 4, 0 }, true);
    EXPECT_EQ(t->From, (Vector3 { 100, 0, 0 })) << "the start is the world position";
    app.StepFrames(4);
    EXPECT_FLOAT_EQ(obj->Position().x, 104);
    EXPECT_FLOAT_EQ(obj->LocalPosition().x, 4);
    app.StepFrames(4);
    EXPECT_EQ(obj->Position(), (Vector3 { 108, 4, 0 }));
    EXPECT_EQ(obj->LocalPosition(), (Vector3 { 8, 4, 0 }));
}

TEST_F(ToolkitTween, WidgetAlphaColourAndSize)
{
    auto widget = obj->AddComponent<UIWidget>();
    widget->SetDimensions(100, 40);
    // Three tweens run side by side on one widget, each changing its own property. Halfway, the
    // width is 100 + 50 = 150 and the height 40 + 10 = 50.
    auto alpha = TweenAlpha::Begin(obj, 1, 0);
    auto width = TweenWidth::Begin(obj, 1, 200);
    auto height = TweenHeight::Begin(obj, 1, 60);
    app.StepFrames(4);
    EXPECT_FLOAT_EQ(widget->Alpha(), 0.5f);
    EXPECT_EQ(widget->Width(), 150);
    EXPECT_EQ(widget->Height(), 50);
    app.StepFrames(4);
    EXPECT_FLOAT_EQ(widget->Alpha(), 0);

    // Starts from the widget's colour as the alpha tween left it: white with alpha 0. Halfway to
    // opaque blue, red has fallen to 0.5 and alpha has risen to 0.5.
    auto color = TweenColor::Begin(obj, 1, Color { 0, 0, 1, 1 });
    app.StepFrames(4);
    EXPECT_FLOAT_EQ(widget->GetColor().r, 0.5f);
    EXPECT_FLOAT_EQ(widget->GetColor().a, 0.5f); // alpha 0 -> 1 as part of the colour
}

TEST_F(ToolkitTween, PanelAlphaAndMaterialColour)
{
    auto panel = obj->AddComponent<UIPanel>();
    // The same call as for a widget, here acting on the object's panel.
    TweenAlpha::Begin(obj, 1, 0.5f);
    app.StepFrames(8);
    EXPECT_FLOAT_EQ(panel->Alpha(), 0.5f);

    auto box = SceneObject::Create("box");
    auto renderer = box->AddComponent<MeshRenderer>();
    auto shared = Material::Create("Unlit/Color");
    renderer->SetSharedMaterial(shared);
    TweenColor::Begin(box, 1, Color { 1, 0, 0, 1 });
    app.StepFrames(4);
    // From white to red, green falls from 1 to 0 and is 0.5 halfway.
    EXPECT_FLOAT_EQ(renderer->Material()->GetColor().g, 0.5f);
    EXPECT_EQ(shared->GetColor(), Color::White()); // the renderer's own copy changes
}

TEST_F(ToolkitTween, RotationAndValue)
{
    auto rot = obj->AddComponent<TweenRotation>();
    rot->To = { 0, 0, 90 };
    auto value = obj->AddComponent<TweenValue>();
    value->From = 10;
    value->To = 20;
    std::vector<float> seen;
    value->OnValue = [&](float v) { seen.push_back(v); };
    app.StepFrames(4);
    EXPECT_NEAR(obj->LocalEulerAngles().z, 45, 1e-3);
    // Halfway from 10 to 20; the callback must have received the same value on that frame.
    EXPECT_FLOAT_EQ(value->Value(), 15);
    EXPECT_EQ(seen.back(), 15);
}

TEST_F(ToolkitTween, PlayTweenPlaysItsGroupOnClick)
{
    auto target = SceneObject::Create("target");
    auto child = SceneObject::Create("child", target);
    auto inGroup = target->AddComponent<TweenScale>();
    inGroup->TweenGroup = 1;
    inGroup->To = { 2, 2, 2 };
    auto inChild = child->AddComponent<TweenAlpha>();
    inChild->TweenGroup = 1;
    // Half as long as the scale tween, so the group's members end at different times: this one
    // after four frames, the scale after eight.
    inChild->Duration = 0.5f;
    auto otherGroup = target->AddComponent<TweenPosition>();
    otherGroup->TweenGroup = 2;
    // Tweens start enabled, so they are switched off here; otherwise they would run before the
    // click and the checks after it would prove nothing.
    for (auto* t : std::initializer_list<UITweener*> { inGroup.get(), inChild.get(), otherGroup.get() })
        t->SetEnabled(false);

    auto button = SceneObject::Create("button");
    auto play = button->AddComponent<UIPlayTween>();
    play->TweenTarget = target;
    play->TweenGroup = 1;
    // The alpha tween sits on a child of the target and would not be reached without this.
    play->IncludeChildren = true;
    int finished = 0;
    EventDelegate::Add(play->OnFinished, [&] { ++finished; });

    // Sends the click as a message, so no camera, collider or touch is involved.
    button->SendMessage("OnClick");
    EXPECT_TRUE(inGroup->Enabled());
    EXPECT_TRUE(inChild->Enabled());
    EXPECT_FALSE(otherGroup->Enabled());
    app.StepFrames(4);
    EXPECT_EQ(finished, 0); // the alpha is done, the scale is not
    app.StepFrames(4);
    EXPECT_EQ(finished, 1);
    // More frames after the end show that the group reports its finish once only.
    app.StepFrames(8);
    EXPECT_EQ(finished, 1);
}
