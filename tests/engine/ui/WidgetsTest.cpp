/*
 * Exercises the smaller interface parts: animation curves, progress bar and slider, popup list,
 * floating text, immediate labels, and sprites and textures. The curve tests are plain
 * calculations, whereas the widget tests build objects under the UIScene root and, where time or
 * touch matters, advance it in steps of 0.1 s. Curves also drive the floating text, so its
 * expected heights and alphas follow from curve time once the stay has passed. Callbacks record
 * what the bar and the popup report, which shows both the changes announced and the calls that
 * announce nothing.
 */
#include "tests/engine/ui/TestScene.h"
#include "engine/render/Texture.h"
#include "engine/ui/AnimationCurve.h"
#include "engine/ui/HUDText.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPopupList.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include <cmath>

using namespace engine;

namespace {

using UiWidgets = UIScene;

struct CurveCase {
    float time;
    float value;
};

TEST(UiAnimationCurve, EvaluatesHermiteSegmentsAndHoldsTheEnds)
{
    // The slope is 10 / 2 = 5, so time 0.5 reads 2.5. Times before the first key or after the last
    // read that key's value and don't extend the line.
    AnimationCurve linear = AnimationCurve::Linear(0, 0, 2, 10);
    const CurveCase linearCases[] { { -1, 0 }, { 0, 0 }, { 0.5f, 2.5f }, { 1, 5 }, { 2, 10 }, { 3, 10 } };
    for (const auto& c : linearCases)
        EXPECT_NEAR(linear.Evaluate(c.time), c.value, 1e-5) << c.time;

    // Both tangents are flat, so the segment is 3t^2 - 2t^3: at 0.25 that is 0.1875 - 0.03125 =
    // 0.15625.
    AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    const CurveCase easeCases[] { { 0.25f, 0.15625f }, { 0.5f, 0.5f }, { 0.75f, 0.84375f } };
    for (const auto& c : easeCases)
        EXPECT_NEAR(ease.Evaluate(c.time), c.value, 1e-5) << c.time;
    EXPECT_EQ(AnimationCurve().Evaluate(1), 0) << "no keys reads 0";
}

TEST(UiAnimationCurve, KeysCanBeAddedMovedAndSmoothed)
{
    AnimationCurve c = AnimationCurve::Linear(0, 0, 1, 1);
    // AddKey returns the index at which the key was sorted in. A time already taken gives -1 and
    // leaves the existing key alone, so the curve still reads 0.15 there.
    EXPECT_EQ(c.AddKey(0.5f, 0.15f), 1);
    EXPECT_EQ(c.AddKey(0.5f, 0.9f), -1) << "one key a time";
    EXPECT_EQ(c.Length(), 3);
    EXPECT_EQ(c.Evaluate(0.5f), 0.15f);
    c.SmoothTangents(1, 0.5f);
    // Slopes 0.3 in and 1.7 out average to 1.0.
    EXPECT_FLOAT_EQ(c.Key(1).inTangent, 1.0f);
    EXPECT_FLOAT_EQ(c.Key(1).outTangent, 1.0f);
    // Moving the key from 0.5 to 2 carries it past the key at 1, so an index held from before the
    // call no longer refers to it; the returned one does.
    EXPECT_EQ(c.MoveKey(1, { 2, 5 }), 2) << "re-sorted by time";
    EXPECT_EQ(c.Key(2).value, 5);
    c.RemoveKey(0);
    EXPECT_EQ(c.Key(0).time, 1);
    // An index out of range gives a default key.
    EXPECT_EQ(c.Key(9), (Keyframe {}));
}

TEST_F(UiWidgets, AProgressBarShowsItsValueAndReportsChangesOnly)
{
    auto barObject = Make("bar");
    auto bar = barObject->AddComponent<UIProgressBar>();
    auto fill = Make("fill", {}, barObject)->AddComponent<UISprite>();
    // A filled sprite shows the value through its fill amount, while the plain widget used later
    // shows it through its draw region.
    fill->SetType(UISprite::Type::Filled);
    auto plain = Make("plain", {}, barObject)->AddComponent<UIWidget>();
    bar->Foreground = std::static_pointer_cast<UIWidget>(fill);
    int changes = 0;
    EventDelegate::Add(bar->OnChange, [&] { ++changes; });
    bar->SetValue(0.62f);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.62f);
    bar->SetValue(0.62f);
    // Values are limited to 1, so 7 is stored as 1. Together with the first 0.62 that makes two
    // changes; the repeated 0.62 adds none.
    bar->SetValue(7);
    EXPECT_EQ(bar->Value(), 1);
    EXPECT_EQ(changes, 2) << "the same value is no change";

    bar->Foreground = plain;
    bar->SetFillDirection(UIProgressBar::FillDirection::RightToLeft);
    bar->SetValue(0.25f);
    // Filling from the right keeps the right edge at 1 and puts the left one at 1 - 0.25.
    EXPECT_FLOAT_EQ(plain->DrawRegion().left, 0.75f);
    EXPECT_FLOAT_EQ(plain->DrawRegion().right, 1);

    bar->SetNumberOfSteps(5); // 0, .25, .5, .75, 1
    // Five steps make four intervals: 0.375 * 4 = 1.5 rounds to 2, and 0.6 * 4 = 2.4 also rounds
    // to 2, so both end at 2 / 4.
    bar->SetValue(0.375f);
    EXPECT_FLOAT_EQ(bar->Value(), 0.5f) << "halfway between steps rounds to the even step";
    bar->SetValue(0.6f);
    EXPECT_FLOAT_EQ(bar->Value(), 0.5f);
}

TEST_F(UiWidgets, ASliderTakesTheValueUnderTheTouch)
{
    auto track = Touchable<UISprite>("slider", { 0, 0, 0 }, 200, 20);
    auto slider = track->Object()->AddComponent<UISlider>();
    slider->Background = std::static_pointer_cast<UIWidget>(track);
    auto thumb = Make("thumb", {}, track->ObjectPtr());
    slider->Thumb = thumb;
    Press(Screen(50, 0));
    // The track spans x = -100 to 100, so a touch at 50 is (50 + 100) / 200 of the way along, and
    // the thumb moves under the finger.
    EXPECT_FLOAT_EQ(slider->Value(), 0.75f);
    EXPECT_NEAR(thumb->LocalPosition().x, 50, 1e-3);
    MoveTo(Screen(-100, 0));
    EXPECT_FLOAT_EQ(slider->Value(), 0);
    Release();
}

TEST_F(UiWidgets, APopupListChoosesItemsWithTheirData)
{
    auto o = Touchable<UISprite>("popup", {}, 100, 30);
    auto label = Make("text", {}, o->ObjectPtr())->AddComponent<UILabel>();
    auto popup = o->Object()->AddComponent<UIPopupList>();
    popup->TextLabel = label;
    // The data is passed as a std::string on purpose: std::any_cast needs the exact stored type,
    // and a bare literal would be held as a const char*.
    popup->AddItem("English", std::string("en"));
    popup->AddItem("Deutsch", std::string("de"));
    std::vector<std::string> chosen;
    // Current() gives the callback the popup that is reporting, as the callback itself takes no
    // arguments.
    EventDelegate::Add(popup->OnChange, [&] { chosen.push_back(UIPopupList::Current()->Value()); });
    app.Step();
    EXPECT_EQ(popup->Value(), "English") << "the first item until one is chosen";
    EXPECT_EQ(label->Text(), "English");
    Tap(Screen(0, 0));
    EXPECT_TRUE(popup->IsOpen());
    popup->Select(1);
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_EQ(std::any_cast<std::string>(popup->Data()), "de");
    EXPECT_EQ(popup->SelectedIndex(), 1);
    // There is no item 5, so the choice stays and nothing is reported. The list below also shows
    // that falling back to the first item was announced like a choice.
    popup->Select(5);
    EXPECT_EQ(chosen, (std::vector<std::string> { "English", "Deutsch" }));
}

TEST_F(UiWidgets, FloatingTextStaysThenRisesFadesAndGoes)
{
    auto hud = Make("hud")->AddComponent<HUDText>();
    // The three curves run over one second counted from the end of the stay: up by 40, from opaque
    // to clear, with the scale held at 1.
    hud->OffsetCurve = AnimationCurve::Linear(0, 0, 1, 40);
    hud->AlphaCurve = AnimationCurve::Linear(0, 1, 1, 0);
    hud->ScaleCurve = AnimationCurve::Linear(0, 1, 1, 1);
    hud->Add("+100", { 1, 1, 0, 1 }, 0.3f);
    auto labels = hud->Labels();
    ASSERT_EQ(labels.size(), 1u);
    // Holding the pointer keeps the label object in memory, so it can still be asked whether it
    // was destroyed after the HUD has let it go.
    auto label = labels[0];
    EXPECT_EQ(label->Text(), "+100");
    EXPECT_EQ(label->FontSize(), 20);
    // Three frames use up the stay of 0.3 s. Five more bring the curves to 0.5, hence 40 * 0.5 =
    // 20 and half the alpha. The last six carry them past their end at 1.
    for (int i = 0; i < 3; ++i)
        app.Step();
    EXPECT_NEAR(label->Object()->LocalPosition().y, 0, 1e-4) << "still during its stay";
    for (int i = 0; i < 5; ++i)
        app.Step();
    EXPECT_NEAR(label->Object()->LocalPosition().y, 20, 1e-3) << "0.5 s into the rise";
    EXPECT_NEAR(label->Alpha(), 0.5f, 1e-4);
    for (int i = 0; i < 6; ++i)
        app.Step();
    EXPECT_FALSE(hud->IsVisible());
    EXPECT_TRUE(label->IsDestroyed());

    EXPECT_EQ(hud->OffsetCurve.Keys().back().value, 40) << "the curve's keys are the game's to edit";
}

TEST_F(UiWidgets, NewerFloatingTextPushesOlderUp)
{
    auto hud = Make("hud")->AddComponent<HUDText>();
    hud->ScaleCurve = AnimationCurve::Constant(0, 1, 1);
    hud->Add("one", Color::White(), 1);
    // The long stay keeps both texts from rising by themselves during the step. Labels() lists the
    // newest first, so the older one is at index 1, 20 higher.
    hud->Add("two", Color::White(), 1);
    auto labels = hud->Labels();
    ASSERT_EQ(labels.size(), 2u);
    app.Step();
    EXPECT_EQ(labels[0]->Text(), "two");
    EXPECT_EQ(labels[1]->Object()->LocalPosition().y, labels[0]->Object()->LocalPosition().y + 20);
}

TEST_F(UiWidgets, ImmediateLabelsAreRecordedForTheirFrame)
{
    ImmediateGui::Label({ 2, 2, 70, 20 }, "30 fps");
    auto drawn = ImmediateGui::DrawnThisFrame();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].text, "30 fps");
    EXPECT_EQ(drawn[0].screenRect, (Rect { 2, 2, 70, 20 }));
    EXPECT_EQ(drawn[0].background, Color::Black());
    // A label lasts for one frame, so code that wants it to stay has to draw it again in the next.
    app.Step();
    EXPECT_TRUE(ImmediateGui::DrawnThisFrame().empty()) << "not drawn again this frame";
}

TEST_F(UiWidgets, SpritesAndTexturesTakeTheirNaturalSize)
{
    auto atlas = std::make_shared<UIAtlas>("Atlas/kingflagref");
    atlas->AddSprite({ "flag", 0, 0, 80, 54 });
    auto sprite = Make("s")->AddComponent<UISprite>();
    sprite->SetAtlas(atlas);
    sprite->SetSpriteName("flag");
    EXPECT_TRUE(sprite->IsValid());
    sprite->MakePixelPerfect();
    EXPECT_EQ(sprite->LocalSize(), (Vector2 { 80, 54 }));
    sprite->SetSpriteName("missing");
    EXPECT_FALSE(sprite->IsValid());
    EXPECT_EQ(atlas->GetSprite("missing"), nullptr);
    sprite->SetType(UISprite::Type::Sliced);
    sprite->SetDimensions(300, 100);
    sprite->MakePixelPerfect();
    EXPECT_EQ(sprite->Width(), 300) << "sliced sprites keep their size";

    auto texture = Make("t")->AddComponent<UITexture>();
    texture->SetMainTexture(std::make_shared<Texture2D>(256, 128));
    // The natural size is the part of the texture that the rectangle shows: 256 * 0.5 by 128 *
    // 0.25.
    texture->SetUVRect({ 0, 0, 0.5f, 0.25f });
    texture->MakePixelPerfect();
    EXPECT_EQ(texture->LocalSize(), (Vector2 { 128, 32 }));
}

}
