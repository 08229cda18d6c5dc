/*
 * Drives the UI event system with injected touches, mouse input and text, and checks which object
 * gets which messages and in what order. The scene fixture supplies helpers that place touchable
 * widgets and press, move, release or tap at a point. A Recorder component writes down the
 * messages its object receives, while buttons, toggles and input fields are checked by their state
 * and by their event lists. UICamera holds the shared pointer state, and Current() on a button or
 * toggle is read while its list runs.
 */
#include "tests/engine/ui/TestScene.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIButtonOffset.h"
#include "engine/ui/UIEventTrigger.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToggle.h"

using namespace engine;

namespace {

// Counts the event system's messages it gets, and one click method for binding by name.
class Recorder final : public Component {
public:
    // Messages in order of arrival, so a test can compare a whole gesture at once.
    std::vector<std::string> events;
    int clicked { 0 };
    // When set, the pending click is cancelled from inside the press handler, while the touch is
    // still down.
    bool cancelOnPress { false };
    void Press(bool down)
    {
        events.push_back(down ? "press" : "release");
        if (down && cancelOnPress)
            UICamera::CancelPendingClick();
    }
    void Click() { events.push_back("click"); }
    void DragStart() { events.push_back("dragstart"); }
    // Keeps only the horizontal part, cut to a whole number, so that a drag reads as plain text
    // such as "drag 60".
    void Drag(Vector2 d) { events.push_back("drag " + std::to_string(static_cast<int>(d.x))); }
    void DragEnd() { events.push_back("dragend"); }
    void Select(bool on) { events.push_back(on ? "select" : "deselect"); }
    // Not one of the event system's messages: it is bound by name in a button's click list.
    void OnButton() { ++clicked; }
    // The strings are the names under which messages arrive; they differ from the method names, so
    // a handler missing from this table would not be found by its name. The static table is built
    // on the first call.
    const MethodTable& Methods() const override
    {
        static const MethodTable t = MethodTable::Of<Recorder>(Component::Methods(), {
            { "OnPress", &Recorder::Press }, { "OnClick", &Recorder::Click }, { "OnDragStart", &Recorder::DragStart },
            { "OnDrag", &Recorder::Drag }, { "OnDragEnd", &Recorder::DragEnd }, { "OnSelect", &Recorder::Select },
            { "OnButton", &Recorder::OnButton },
        });
        return t;
    }
};

using UiEvents = UIScene;

TEST_F(UiEvents, ATapPressesReleasesAndClicksTheObjectUnderIt)
{
    auto sprite = Touchable<UISprite>("button", { 100, 50, 0 }, 80, 40);
    auto rec = sprite->Object()->AddComponent<Recorder>();
    Press(Screen(100, 50));
    EXPECT_EQ(UICamera::HoveredObject(), sprite->Object());
    EXPECT_TRUE(UICamera::PressBeganThisFrame());
    EXPECT_TRUE(UICamera::SinglePressThisFrame());
    EXPECT_EQ(UICamera::PressedObject(), sprite->Object());
    // The press has also selected the object, and the record below shows that the select message
    // comes before the press.
    EXPECT_EQ(UICamera::SelectedObject(), sprite->Object());
    Release();
    // The flag holds for the press frame only and is gone after the release.
    EXPECT_FALSE(UICamera::PressBeganThisFrame());
    EXPECT_EQ(rec->events, (std::vector<std::string> { "select", "press", "release", "click" }));
    EXPECT_EQ(UICamera::LastTouchPosition(), Screen(100, 50));
    // World units are interface units times the root's scale, so the touch at 100 is compared with
    // 100 * scale.
    EXPECT_NEAR(UICamera::LastWorldPosition().x, 100 * root->LocalScale().x, 1e-6);
}

TEST_F(UiEvents, ADragPastTheThresholdCancelsTheClick)
{
    auto target = Touchable<UIWidget>("target", {}, 400, 400);
    auto rec = target->Object()->AddComponent<Recorder>();
    Press(Screen(0, 0));
    // Too short to start a drag, so nothing is recorded. The next move is reported as 60, measured
    // from this point and not from where the finger went down.
    MoveTo(Screen(30, 0)); // within the 40 px touch threshold
    MoveTo(Screen(90, 0));
    EXPECT_TRUE(UICamera::IsDragging());
    MoveTo(Screen(0, 0)); // back over the target
    Release();
    // The finger is back over the target when it lifts, but a gesture that became a drag gives no
    // click. The drag ends before the release is sent.
    EXPECT_EQ(rec->events, (std::vector<std::string> { "select", "press", "dragstart", "drag 60", "drag -90", "dragend", "release" }));
    EXPECT_FALSE(UICamera::IsDragging());
}

TEST_F(UiEvents, AClickNeedsTheReleaseOverThePressedObject)
{
    auto a = Touchable<UIWidget>("a", { -100, 0, 0 }, 50, 50)->Object()->AddComponent<Recorder>();
    auto b = Touchable<UIWidget>("b", { 100, 0, 0 }, 50, 50)->Object()->AddComponent<Recorder>();
    a->cancelOnPress = false;
    Press(Screen(-100, 0));
    // Injects the move and the lift without a frame in between, so both reach the event system in
    // the same step.
    Input::InjectTouchMove(1, Screen(100, 0));
    Input::InjectTouchEnd(1);
    app.Step(); // moved and lifted in one frame
    app.Step();
    EXPECT_EQ(a->events.back(), "release");
    // The second widget lay under the finger at the lift, yet it gets nothing at all, not even a
    // selection.
    EXPECT_TRUE(b->events.empty()) << "the drag and release went to the pressed object";
}

TEST_F(UiEvents, CancellingThePendingClickDropsIt)
{
    auto rec = Touchable<UIWidget>("w", {}, 50, 50)->Object()->AddComponent<Recorder>();
    rec->cancelOnPress = true;
    Tap(Screen(0, 0));
    // Only the click is dropped; the release is still delivered.
    EXPECT_EQ(rec->events, (std::vector<std::string> { "select", "press", "release" }));
}

TEST_F(UiEvents, TheTopmostWidgetTakesTheTouchAndMissesFallThrough)
{
    // The first widget spans x from -100 to 100, the second from -50 to 150. Both cover 0, where
    // depth 5 wins over depth 1, while -80 hits only the first.
    auto low = Touchable<UIWidget>("low", {}, 200, 200, 1);
    auto high = Touchable<UIWidget>("high", { 50, 0, 0 }, 200, 200, 5);
    auto fall = Make("fall");
    UICamera::SetFallThrough(fall);
    Tap(Screen(0, 0));
    EXPECT_EQ(UICamera::HoveredObject(), high->Object());
    Tap(Screen(-80, 0));
    EXPECT_EQ(UICamera::HoveredObject(), low->Object());
    // No widget lies here, so the touch goes to the fall-through object.
    Tap(Screen(400, 300));
    EXPECT_EQ(UICamera::HoveredObject(), fall.get());
    EXPECT_EQ(UICamera::FallThrough(), fall.get());

    // A panel above lifts its widgets over deeper ones of a lower panel.
    auto front = Make("front");
    front->AddComponent<UIPanel>()->SetDepth(2);
    // Its own depth is 0, lower than both others, but its panel's depth of 2 counts first.
    auto covered = Touchable<UIWidget>("covered", {}, 100, 100, 0, front);
    Tap(Screen(0, 0));
    EXPECT_EQ(UICamera::HoveredObject(), covered->Object());

    // Only the event layers count.
    covered->Object()->SetLayer(Layers::Default);
    // With the two upper widgets off the event layers, the touch at the centre reaches the lowest
    // one.
    high->Object()->SetLayer(Layers::Default);
    Tap(Screen(0, 0));
    EXPECT_EQ(UICamera::HoveredObject(), low->Object());
}

// Scene with one button spanning x from 60 to 140, a recorder on the same object and three
// additions to the click list, of which two are the same. Tests compare the lambda's count with
// the recorder's to tell the two kinds of listener apart.
struct UiButton : UIScene {
    std::shared_ptr<UISprite> sprite;
    std::shared_ptr<UIButton> button;
    std::shared_ptr<Recorder> rec;
    int lambdaClicks { 0 };
    UIButton* clickedButton { nullptr };
    void SetUp() override
    {
        // The base fixture builds the scene that the helpers below depend on, so it has to run
        // first.
        UIScene::SetUp();
        sprite = Touchable<UISprite>("button", { 100, 50, 0 }, 80, 40);
        // Name and colour are given to the sprite before the button is added; the button takes
        // them as its normal look, to which it returns after a press or when enabled again.
        sprite->SetSpriteName("greenbtn");
        sprite->SetColor({ 0.2f, 0.4f, 0.6f, 1 });
        button = sprite->Object()->AddComponent<UIButton>();
        button->DisabledSprite = "graybtn";
        rec = sprite->Object()->AddComponent<Recorder>();
        EventDelegate::Add(button->OnClick, [this] {
            ++lambdaClicks;
            // Current is set only while the list runs, so the pointer is saved here for the test
            // to compare.
            clickedButton = UIButton::Current();
        });
        EventDelegate::Add(button->OnClick, { rec, "OnButton" });
        EventDelegate::Add(button->OnClick, { rec, "OnButton" }); // the same target and method once
        app.Step();
    }
};

TEST_F(UiButton, AClickRunsTheListenersAndTheMethodBoundByName)
{
    Tap(Screen(100, 50));
    EXPECT_EQ(lambdaClicks, 1);
    EXPECT_EQ(rec->clicked, 1);
    EXPECT_EQ(clickedButton, button.get()) << "the list runs with its button current";
    EXPECT_EQ(UIButton::Current(), nullptr);
    // Outside the button's right edge at 140, so no listener may run.
    Tap(Screen(300, 50));
    EXPECT_EQ(lambdaClicks, 1) << "a tap beside it";
}

TEST_F(UiButton, StatesShowAtOnceOnColourAndSprite)
{
    EXPECT_EQ(button->DefaultColor(), (Color { 0.2f, 0.4f, 0.6f, 1 }));
    EXPECT_EQ(button->NormalSprite(), "greenbtn");
    // No frame is stepped between the press and the checks: the pressed colour has to be there
    // without a fade.
    Press(Screen(100, 50));
    EXPECT_EQ(button->GetState(), UIButton::State::Pressed);
    EXPECT_EQ(sprite->GetColor(), button->PressedColor);
    Release();
    EXPECT_EQ(button->GetState(), UIButton::State::Normal);
    EXPECT_EQ(sprite->GetColor(), button->DefaultColor());

    // Disabling shows at once as well, in both the colour and the sprite name.
    button->SetIsEnabled(false);
    EXPECT_FALSE(button->IsEnabled());
    EXPECT_FALSE(sprite->Object()->GetComponent<BoxCollider>()->Enabled()) << "disabling switches the collider off";
    EXPECT_EQ(sprite->GetColor(), button->DisabledColor);
    EXPECT_EQ(sprite->SpriteName(), "graybtn");
    EXPECT_TRUE(button->HasDisabledSprite());
    EXPECT_EQ(lambdaClicks, 1) << "the press and release were a click";
    // The collider is off, so this tap cannot reach the button.
    Tap(Screen(100, 50));
    EXPECT_EQ(lambdaClicks, 1) << "not while disabled";

    button->SetIsEnabled(true);
    EXPECT_EQ(sprite->SpriteName(), "greenbtn");
    // Changing the normal sprite while the button is in its normal state shows immediately,
    // without waiting for the next state change.
    button->SetNormalSprite("bluebtn");
    EXPECT_EQ(sprite->SpriteName(), "bluebtn");
    Tap(Screen(100, 50));
    EXPECT_EQ(lambdaClicks, 2);
}

TEST_F(UiButton, AnInstantiatedButtonClicksLikeItsTemplate)
{
    // The copy takes over the lambda with its captured fixture pointer, so clicks on either button
    // raise the same counter. Only UIButton::Current() tells which of the two was clicked.
    auto copy = SceneObject::Instantiate(*sprite->Object(), root);
    // Moved away from the template, so that the tap below can hit only the copy.
    copy->SetLocalPosition({ -100, 50, 0 });
    app.Step();
    auto copied = copy->GetComponent<UIButton>();
    // Ends the test if the copy has no button, because the pointer is used further down.
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copy->GetComponent<UISprite>()->SpriteName(), "greenbtn");
    Tap(Screen(-100, 50));
    EXPECT_EQ(lambdaClicks, 1) << "the copied listener ran";
    EXPECT_EQ(clickedButton, copied.get());
    // One call for one tap on the copy: the delegate holds the template's recorder as its target,
    // and the duplicate entry was never added.
    EXPECT_EQ(rec->clicked, 1) << "a method bound by name still names the template's target";
    EXPECT_EQ(copy->GetComponent<Recorder>(), nullptr) << "the recorder class is not copyable";
}

TEST_F(UiButton, ThePressOffsetMovesFromTheRestPositionAndBack)
{
    auto offset = sprite->Object()->AddComponent<UIButtonOffset>();
    app.Step();
    EXPECT_EQ(offset->RestPosition(), (Vector3 { 100, 50, 0 }));
    Press(Screen(100, 50));
    // The default offset is 2 to the right and 2 down, counted from the rest position, so
    // releasing restores exactly 100, 50.
    EXPECT_EQ(sprite->Object()->LocalPosition(), (Vector3 { 102, 48, 0 }));
    Release();
    EXPECT_EQ(sprite->Object()->LocalPosition(), (Vector3 { 100, 50, 0 }));
}

TEST_F(UiButton, AnEventTriggerRunsEachOfItsListsOnce)
{
    auto trigger = sprite->Object()->AddComponent<UIEventTrigger>();
    int clicks = 0, presses = 0, releases = 0, once = 0;
    EventDelegate::Add(trigger->OnClick, [&] { ++clicks; });
    // The same kind of listener as the one above, but one-shot: after two taps the counts are 2
    // and 1.
    EventDelegate::Add(trigger->OnClick, [&] { ++once; }, true);
    EventDelegate::Add(trigger->OnPress, [&] { ++presses; });
    EventDelegate::Add(trigger->OnRelease, [&] { ++releases; });
    Tap(Screen(100, 50));
    Tap(Screen(100, 50));
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(once, 1) << "a one-shot entry leaves after its call";
    EXPECT_EQ(presses, 2);
    EXPECT_EQ(releases, 2);
}

struct UiToggle : UIScene {
    // Builds a touchable box with a check mark as its child. The mark's alpha shows the state, 0
    // for off and 1 for on. Toggles with group 0 are independent, while those sharing another
    // number exclude each other.
    std::shared_ptr<UIToggle> MakeToggle(const std::string& name, float x, int group)
    {
        auto box = Touchable<UISprite>(name, { x, 0, 0 }, 40, 40);
        auto check = Make(name + "check", {}, box->ObjectPtr())->AddComponent<UISprite>();
        auto toggle = box->Object()->AddComponent<UIToggle>();
        toggle->Group = group;
        toggle->ActiveSprite = std::static_pointer_cast<UIWidget>(check);
        return toggle;
    }
};

TEST_F(UiToggle, TappingFlipsTheValueAndRunsTheChangeList)
{
    auto toggle = MakeToggle("sound", 0, 0);
    std::vector<bool> seen;
    // Reads the value through Current() during the call, which shows that the new value is already
    // in place when the list runs.
    EventDelegate::Add(toggle->OnChange, [&] { seen.push_back(UIToggle::Current()->Value()); });
    app.Step();
    EXPECT_FALSE(toggle->Value());
    EXPECT_EQ(toggle->ActiveSprite.Get()->Alpha(), 0);
    Tap(Screen(0, 0));
    EXPECT_TRUE(toggle->Value());
    EXPECT_EQ(toggle->ActiveSprite.Get()->Alpha(), 1);
    Tap(Screen(0, 0));
    EXPECT_EQ(seen, (std::vector<bool> { true, false })) << "both on and off are changes";
    // The second tap has already switched it off, so setting false again must not run the list.
    toggle->SetValue(false);
    EXPECT_EQ(seen.size(), 2u) << "no change, no event";
}

TEST_F(UiToggle, AGroupKeepsExactlyOneOn)
{
    auto a = MakeToggle("a", -100, 1);
    auto b = MakeToggle("b", 100, 1);
    // Set before the first frame, so the toggle comes up switched on instead of being changed to
    // on.
    a->SetStartsActive(true);
    int changes = 0;
    for (auto& t : { a, b })
        EventDelegate::Add(t->OnChange, [&] { ++changes; });
    app.Step();
    EXPECT_TRUE(a->Value());
    EXPECT_EQ(changes, 0) << "the start value is no change";

    // One tap makes two changes: the second toggle goes on and the first goes off, and each runs
    // its own list.
    Tap(Screen(100, 0));
    EXPECT_TRUE(b->Value());
    EXPECT_FALSE(a->Value());
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(UIToggle::GetActiveToggle(1), b);

    Tap(Screen(100, 0));
    EXPECT_TRUE(b->Value()) << "the option that is on stays on";
    // Code is refused just like a tap: the group would be left with no option on.
    b->SetValue(false);
    EXPECT_TRUE(b->Value());
    // Lifts that rule, so the same call now succeeds and the group has no active toggle.
    b->OptionCanBeNone = true;
    b->SetValue(false);
    EXPECT_EQ(UIToggle::GetActiveToggle(1), nullptr);
}

TEST_F(UiEvents, AnInputFieldTakesTypedTextWhileSelected)
{
    auto field = Touchable<UIWidget>("field", {}, 200, 40);
    auto label = Make("label", {}, field->ObjectPtr())->AddComponent<UILabel>();
    // The label's text and colour are set before the first frame; the field takes them as its
    // placeholder and shows them again later.
    label->SetText("Enter a name");
    label->SetColor({ 0.5f, 0.5f, 0.5f, 1 });
    auto input = field->Object()->AddComponent<UIInput>();
    input->Label = label;
    input->SetCharacterLimit(5);
    int submitted = 0, changed = 0;
    EventDelegate::Add(input->OnSubmit, [&] { ++submitted; });
    EventDelegate::Add(input->OnChange, [&] { ++changed; });
    app.Step();
    EXPECT_TRUE(input->IsShowingPlaceholder());
    EXPECT_EQ(input->DefaultText(), "Enter a name");

    Tap(Screen(0, 0));
    ASSERT_TRUE(input->IsSelected());
    EXPECT_EQ(UIInput::Selection(), input.get());
    // Two letters, the emoji as two and one x make five, so y and z are cut off.
    Input::InjectText("ab\xF0\x9F\x98\x80xyz"); // the emoji counts two of the five
    app.Step();
    EXPECT_EQ(input->Value(), "ab\xF0\x9F\x98\x80x");
    EXPECT_EQ(label->Text(), input->Value());
    // The first backspace removes the x and the second the whole emoji, not half of it. The line
    // break submits, because the field is still single-line.
    Input::InjectText("\b\b\n");
    app.Step();
    EXPECT_EQ(input->Value(), "ab");
    EXPECT_EQ(submitted, 1);
    // Two changes for two injected texts: the list runs once per batch, not once per character.
    EXPECT_EQ(changed, 2);

    Tap(Screen(400, 300)); // elsewhere: deselected
    EXPECT_FALSE(input->IsSelected());
    input->SetValue("");
    EXPECT_EQ(label->Text(), "Enter a name");
    EXPECT_EQ(label->GetColor(), (Color { 0.5f, 0.5f, 0.5f, 1 }));

    // In a multi-line field the line break becomes part of the value and no longer submits, so the
    // submit count stays at 1.
    input->Lines = UIInput::LineType::MultiLine;
    input->SetCharacterLimit(0);
    input->Insert("a\nb");
    EXPECT_EQ(input->Value(), "a\nb");
    EXPECT_EQ(submitted, 1);
}

TEST_F(UiEvents, ThePointerHoversAndClicksLikeATouch)
{
    auto target = Touchable<UIWidget>("t", {}, 100, 100);
    auto button = target->Object()->AddComponent<UIButton>();
    auto rec = target->Object()->AddComponent<Recorder>();
    // Moving the pointer over the widget is enough for the hover state; no button is down yet.
    Input::InjectMousePosition(Screen(0, 0));
    app.Step();
    EXPECT_EQ(UICamera::HoveredObject(), target->Object());
    EXPECT_EQ(button->GetState(), UIButton::State::Hover);
    // Down and up are injected in separate frames, so the press and the release are each handled
    // in a step of their own.
    Input::InjectMouseButton(0, true);
    app.Step();
    Input::InjectMouseButton(0, false);
    app.Step();
    EXPECT_EQ(rec->events.back(), "click");
    Input::InjectMousePosition(Screen(300, 300));
    app.Step();
    EXPECT_EQ(button->GetState(), UIButton::State::Normal);

    // Switched off while the pointer is elsewhere; moving it back over the widget must then leave
    // the button in its normal state.
    ui->UseMouse = false;
    Input::InjectMousePosition(Screen(0, 0));
    app.Step();
    EXPECT_EQ(button->GetState(), UIButton::State::Normal) << "the camera's mouse switch is off";
}

}

TEST_F(UiEvents, TheCamerasTouchSwitchIgnoresTouches)
{
    auto target = Touchable<UIWidget>("t", {}, 100, 100);
    auto rec = target->Object()->AddComponent<Recorder>();
    // With the switch off, a tap must leave no message at all, not even a selection. The same tap
    // after switching it on again clicks, so the switch takes effect while the scene runs.
    ui->UseTouch = false;
    Tap(Screen(0, 0));
    EXPECT_TRUE(rec->events.empty()) << "the camera's touch switch is off";
    ui->UseTouch = true;
    Tap(Screen(0, 0));
    EXPECT_EQ(rec->events.back(), "click");
}
