/*
 * Drives the widget helpers against a live engine scene and checks the positions, sizes, texts and
 * states they leave behind. The WidgetScene fixture gives each test its own application with a
 * hand-driven clock, and its Widget template makes placed and sized widgets to start from.
 * Language direction, the HUD and the in-game flag reach the helpers through process-wide holders,
 * so a test installs an object such as Rtl or RecordingChrome first and TearDown takes it out
 * again. Expected numbers are worked out from the sizes chosen in the test. Several tests also
 * pass null, which the helpers must tolerate.
 */
#include "core/utils/ExtraMethods.h"
#include "core/time/Settings.h"
#include "core/constants/ColorConstants.h"
#include "core/services/IChrome.h"
#include "core/services/ILanguageManager.h"
#include "core/services/Service.h"
#include "core/widgets/ButtonState.h"
#include "core/widgets/CollectionEffects.h"
#include "core/widgets/DoingText.h"
#include "core/widgets/FloatingNumber.h"
#include "core/widgets/LabelLayout.h"
#include "core/widgets/SceneUtilities.h"
#include "core/widgets/WidgetHelpers.h"
#include "core/widgets/WindowPaper.h"
#include "engine/Application.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/input/Collider.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/platform/Files.h"
#include "tests/support/CoreTempFolder.h"
#include "engine/render/Texture.h"
#include "engine/ui/HUDText.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <algorithm>

namespace {

struct WidgetScene : ::testing::Test {
    // With a manual clock, time moves only when a test calls Step or StepFor, so timed results do
    // not depend on the speed of the machine.
    engine::Application app { engine::Clock::Mode::Manual };

    void SetUp() override
    {
        // The screen size belongs to the Camera class, not to one camera, and
        // AdjustHeightOnlyInGame changes it; setting it here gives every test the same 1280 x 720
        // start.
        engine::Camera::SetScreenSize(1280, 720);
        app.GetClock().SetFrameLength(0.1f);
    }
    void TearDown() override
    {
        // These three outlive the fixture. A right-to-left language manager or a recording HUD
        // left installed would change the results of whichever test runs next.
        Service<ILanguageManager>::Install(nullptr);
        Service<IChrome>::Install(nullptr);
        Settings::InitDone = false;
    }

    // Makes a scene object with one widget of type T on it. The tests reach the object again
    // through the widget's Object().
    template <typename T>
    std::shared_ptr<T> Widget(const std::string& name, int w, int h, engine::Vector3 at = {})
    {
        auto o = engine::SceneObject::Create(name);
        o->SetLocalPosition(at);
        auto widget = o->AddComponent<T>();
        widget->SetDimensions(w, h);
        return widget;
    }
};

// Overrides just the direction query, which is all the label helpers need from it here. Installing
// it switches them to right-to-left placement, and installing null switches them back.
class Rtl final : public ILanguageManager {
public:
    bool isGameLangRTL() const override { return true; }
};

TEST_F(WidgetScene, ResetTransform)
{
    // Every starting value differs from its reset value, so a Reset that skipped position, scale
    // or rotation would show. The rotation is a unit quaternion, since four times 0.25 is 1.
    auto o = engine::SceneObject::Create("o");
    o->SetLocalPosition({ 1, 2, 3 });
    o->SetLocalScale({ 2, 2, 2 });
    o->SetLocalRotation({ 0.5f, 0.5f, 0.5f, 0.5f });
    ExtraMethods::Reset(o.get());
    EXPECT_EQ(o->LocalPosition(), (engine::Vector3 { 0, 0, 0 }));
    EXPECT_EQ(o->LocalScale(), (engine::Vector3 { 1, 1, 1 }));
    EXPECT_EQ(o->LocalRotation(), engine::Quaternion::Identity());
    ExtraMethods::Reset(nullptr);
}

TEST_F(WidgetScene, ConnectLabels)
{
    // The width of 51 is odd on purpose of the sums below: it gives a half in the centred case and
    // shows rounding in the right-to-left one. The y and z values differ per label because only x
    // may change.
    auto left = Widget<engine::UILabel>("left", 100, 20, { 7, 3, 1 });
    auto right = Widget<engine::UILabel>("right", 51, 20, { 0, 9, 2 });
    EXPECT_EQ(Utils::GetUILabelScreenWidth(left.get()), 100.0f);
    EXPECT_EQ(Utils::GetUILabelScreenWidth(nullptr), 0.0f);

    // Without centring the left label stays and the right one follows it: 7 + 100 + 10 = 117,
    // keeping its own y of 9 and z of 2.
    Utils::ConnectLabel(left.get(), right.get(), 10, false, 0);
    EXPECT_EQ(left->Object()->LocalPosition(), (engine::Vector3 { 7, 3, 1 }));
    EXPECT_EQ(right->Object()->LocalPosition(), (engine::Vector3 { 117, 9, 2 }));

    Utils::ConnectLabel(left.get(), right.get(), 10, true, 300); // fits: centred
    EXPECT_EQ(left->Object()->LocalPosition().x, 69.5f);       // (300 - 100 - 51 - 10) / 2
    // The right label is placed from the left one's new x: 69.5 + 100 + 10 = 179.5.
    EXPECT_EQ(right->Object()->LocalPosition().x, 179.5f);

    // The pair needs 100 + 51 + 10 = 161, more than the 151 on offer. The left label therefore
    // keeps the 69.5 it got from the call before, so these calls depend on their order.
    Utils::ConnectLabel(left.get(), right.get(), 10, true, 151); // does not fit: left stays
    EXPECT_EQ(left->Object()->LocalPosition().x, 69.5f);

    Service<ILanguageManager>::Install(std::make_shared<Rtl>());
    Utils::ConnectLabel(left.get(), right.get(), 10, false, 0);
    // Right to left, half of each width is added instead of the whole left width: 51 / 2 counts as
    // 25, giving 154.5, where a fractional half would give 155.
    EXPECT_EQ(right->Object()->LocalPosition().x, 69.5f + 50 + 25 + 10); // whole-number halves

    auto sprite = Widget<engine::UISprite>("ico", 40, 40, { 0, 5, 0 });
    Service<ILanguageManager>::Install(nullptr);
    // The icon's x of -70 equals minus half of 40 + 100, the two widths without the gap of 6. The
    // 999 passed first leaves no trace in the result.
    Utils::ConnectLabelAndIco(999, sprite.get(), left.get(), 6);
    EXPECT_EQ(sprite->Object()->LocalPosition(), (engine::Vector3 { -70, 5, 0 }));
    EXPECT_EQ(left->Object()->LocalPosition().x, -24.0f); // -70 + 40 + 6
    Service<ILanguageManager>::Install(std::make_shared<Rtl>());
    // The icon stays at -70 and the label moves right by half its width of 100, from -24 to 26.
    Utils::ConnectLabelAndIco(999, sprite.get(), left.get(), 6);
    EXPECT_EQ(left->Object()->LocalPosition().x, 26.0f); // -70 + 40 + 50 + 6
}

TEST_F(WidgetScene, DisableAndEnableButtons)
{
    auto o = engine::SceneObject::Create("button");
    o->AddComponent<engine::UISprite>()->SetDimensions(50, 50);
    auto box = o->AddComponent<engine::BoxCollider>();
    auto button = o->AddComponent<engine::UIButton>();

    // With no DisabledSprite set, the button is greyed by tint. The collider goes off along with
    // the state, so the button also stops receiving input.
    Utils::disabledButton(button.get());
    EXPECT_EQ(button->DisabledColor, (engine::Color { 0.5f, 0.5f, 0.5f, 1 }));
    EXPECT_EQ(button->GetState(), engine::UIButton::State::Disabled);
    EXPECT_FALSE(box->Enabled());

    Utils::enabledButton(button.get());
    EXPECT_EQ(button->GetState(), engine::UIButton::State::Normal);
    EXPECT_TRUE(box->Enabled());

    // Once a disabled sprite is named, the colour passed by the caller is ignored in favour of
    // white, which leaves the sprite's own colours unchanged.
    button->DisabledSprite = "btn_grey";
    Utils::disabledButton(button.get(), { 0.1f, 0.2f, 0.3f, 1 });
    EXPECT_EQ(button->DisabledColor, (engine::Color { 1, 1, 1, 1 })); // the sprite shows it, not a tint
    EXPECT_FALSE(box->Enabled());
    Utils::disabledButton(nullptr);
    Utils::enabledButton(nullptr);
}

TEST_F(WidgetScene, WaitingDotsCycle)
{
    auto label = Widget<engine::UILabel>("wait", 10, 10);
    // The label's width has to follow its text, or the checks on the shift below would have no
    // change of width to measure.
    label->SetOverflow(engine::UILabel::Overflow::ResizeFreely);
    label->SetText("Wait");
    std::vector<std::string> seen;
    // Text without dots goes straight to three, and from then on the count runs 1, 2, 3 and starts
    // over at 1.
    for (int i = 0; i < 5; ++i) {
        Utils::updateDoingText(label.get());
        seen.push_back(label->Text());
    }
    EXPECT_EQ(seen, (std::vector<std::string> { "Wait...", "Wait.", "Wait..", "Wait...", "Wait." }));

    // A centred label keeps its left edge: it moves by half its change of width.
    label->SetText("Wait.");
    label->Object()->SetLocalPosition({ 100, 0, 0 });
    const int before = label->Width();
    Utils::updateDoingText(label.get());
    EXPECT_FLOAT_EQ(label->Object()->LocalPosition().x, 100 + (label->Width() - before) * 0.5f);
    // Guards the check above: if the width had not changed, a helper that never moved the label
    // would pass it too.
    EXPECT_NE(label->Width(), before);

    // A label with a left pivot grows to the right by itself, so its x must stay at 100; shifting
    // it as well would make the text jump.
    label->SetPivot(engine::UIWidget::Pivot::Left);
    label->Object()->SetLocalPosition({ 100, 0, 0 });
    Utils::updateDoingText(label.get());
    EXPECT_EQ(label->Object()->LocalPosition().x, 100.0f);

    Utils::resetDoingText(label.get(), "Loading", 12);
    EXPECT_EQ(label->Text(), "Loading");
    EXPECT_EQ(label->Object()->LocalPosition().x, 12.0f);
}

TEST_F(WidgetScene, FloatingNumbers)
{
    auto o = engine::SceneObject::Create("hud");
    auto hud = o->AddComponent<engine::HUDText>();
    // Zero sets up the font and outline but adds no number, so the HUD stays invisible.
    Utils::ShowHud(hud.get(), 0);
    EXPECT_EQ(hud->EffectStyle, engine::UILabel::Effect::Outline);
    EXPECT_EQ(hud->FontSize, 24);
    EXPECT_FALSE(hud->IsVisible());

    Utils::ShowHud(hud.get(), 25);
    ASSERT_EQ(hud->Labels().size(), 1u);
    EXPECT_EQ(hud->Labels()[0]->Text(), "+25");
    EXPECT_EQ(hud->EffectColor, ColorConstants::COST_GREEN_COLOR_OUTLINE);
    // The last key of the curve is where the number ends up: 40 for a gain, and -40 for the loss
    // below, so the two drift in opposite directions.
    EXPECT_EQ(hud->OffsetCurve.Key(hud->OffsetCurve.Length() - 1).value, 40.0f);

    Utils::ShowHud(hud.get(), -7);
    ASSERT_EQ(hud->Labels().size(), 2u);
    // The newest number comes first in Labels(), which puts -7 at index 0 and moves +25 behind it.
    EXPECT_EQ(hud->Labels()[0]->Text(), "-7");
    EXPECT_EQ(hud->EffectColor, ColorConstants::COST_RED_COLOR_OUTLINE);
    EXPECT_EQ(hud->OffsetCurve.Key(hud->OffsetCurve.Length() - 1).value, -40.0f);
}

TEST_F(WidgetScene, WindowPaperSizes)
{
    // One row is one helper run on a fresh paper of w x h, followed by the size and depth it must
    // leave.
    struct Case {
        void (*helper)(engine::UIWidget*);
        int w, h;
        int wantW, wantH, wantDepth;
    };
    // The horizontal helpers take 50 off the height and give it back (556 to 506, 612 to 562); the
    // vertical ones do the same with 135 of width (1000 to 865, 1100 to 965). They act on known
    // sizes only: 1000 x 500 keeps its size under the vertical helper, yet its depth still becomes
    // 10.
    const Case cases[] = {
        { Utils::setHNavigationWindowPaper, 1000, 556, 1000, 506, 10 },
        { Utils::setHNavigationWindowPaper, 1100, 612, 1100, 562, 10 },
        { Utils::setHNavigationWindowPaper, 900, 556, 900, 556, 10 }, // other widths: depth only
        { Utils::resumeHNavigationWindowPaper, 1000, 506, 1000, 556, 0 },
        { Utils::resumeHNavigationWindowPaper, 1100, 562, 1100, 612, 0 },
        { Utils::setVNavigationWindowPaper, 1000, 556, 865, 556, 10 },
        { Utils::setVNavigationWindowPaper, 1100, 612, 965, 612, 10 },
        { Utils::setVNavigationWindowPaper, 1000, 500, 1000, 500, 10 },
        { Utils::resumeVNavigationWindowPaper, 865, 556, 1000, 556, 0 },
        { Utils::resumeVNavigationWindowPaper, 965, 612, 1100, 612, 0 },
    };
    for (const auto& c : cases) {
        auto paper = Widget<engine::UISprite>("paper", c.w, c.h);
        // A depth of 5 is neither the 10 of the set helpers nor the 0 of the resume helpers, so
        // the result has to come from the call.
        paper->SetDepth(5);
        c.helper(paper.get());
        EXPECT_EQ(paper->Width(), c.wantW) << c.w << "x" << c.h;
        EXPECT_EQ(paper->Height(), c.wantH) << c.w << "x" << c.h;
        EXPECT_EQ(paper->Depth(), c.wantDepth) << c.w << "x" << c.h;
    }
    auto paper = Widget<engine::UISprite>("paper", 1000, 556);
    Utils::HideWindowPaper(paper.get());
    EXPECT_FALSE(paper->Object()->ActiveSelf());
    Utils::ShowWindowPaper(paper.get());
    EXPECT_TRUE(paper->Object()->ActiveSelf());
    Utils::setHNavigationWindowPaper(nullptr); // no paper: nothing
}

TEST_F(WidgetScene, ScrollBoundsAtLeastTheClip)
{
    auto o = engine::SceneObject::Create("scroll");
    auto panel = o->AddComponent<engine::UIPanel>();
    panel->SetBaseClipRegion({ 0, 0, 400, 300 });
    auto scroll = o->AddComponent<engine::UIScrollView>();
    // Each side takes the larger of content and clip: width max(100, 400) = 400, height max(900,
    // 300) = 900. The centre is (w / 2, -h / 2), so the content hangs right and down from the
    // origin.
    Utils::UpdateUIScrollViewBounds(scroll.get(), 100, 900);
    EXPECT_EQ(scroll->GetBounds(), engine::Bounds({ 200, -450, 0 }, { 400, 900, 0 }));
    Utils::UpdateUIScrollViewBounds(scroll.get(), 1000, 10);
    EXPECT_EQ(scroll->GetBounds(), engine::Bounds({ 500, -150, 0 }, { 1000, 300, 0 }));
    Utils::UpdateUIScrollViewBounds(nullptr, 1, 1);
}

TEST_F(WidgetScene, AdjustHeightOnlyInGame)
{
    auto sprite = Widget<engine::UISprite>("bg", 10, 10);
    // InitDone is still false here, so the sprite must keep its size of 10.
    Utils::AdjustHeight(sprite->Object());
    EXPECT_EQ(sprite->Width(), 10);
    Settings::InitDone = true;
    Utils::AdjustHeight(sprite->Object());
    EXPECT_EQ(sprite->Width(), 1334);
    EXPECT_EQ(sprite->Height(), 750); // 1334 / (1280 / 720) = 750.375
    // The width is 1334 whatever the screen, and the height follows the screen's aspect: 1334 /
    // (1334 / 1000) = 1000.
    engine::Camera::SetScreenSize(1334, 1000);
    Utils::AdjustHeight(sprite->Object());
    EXPECT_EQ(sprite->Height(), 1000);
    Utils::AdjustHeight(nullptr);
}

TEST_F(WidgetScene, VisibilityWithoutPanelAndClipLengths)
{
    auto loose = Widget<engine::UISprite>("loose", 10, 10);
    // A widget under no panel has nothing to clip it and counts as visible, while a null widget
    // does not.
    EXPECT_TRUE(Utils::IsInPanelClipVisible(loose.get()));
    EXPECT_FALSE(Utils::IsInPanelClipVisible(nullptr));
    EXPECT_TRUE(Utils::isMobile);

    auto o = engine::SceneObject::Create("animated");
    auto animator = o->AddComponent<engine::Animator>();
    EXPECT_EQ(Utils::GetClipLength(animator.get(), "idle"), 0.0f); // no controller
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddClip({ "idle", 1.5f, true });
    controller->AddClip({ "attack", 0.75f, false });
    controller->AddClip({ "attack", 9.0f, false });
    animator->SetController(controller);
    // Zero is the answer for every miss: no controller, no clip of that name, no animator. A
    // caller cannot tell these apart from a clip of zero length.
    EXPECT_EQ(Utils::GetClipLength(animator.get(), "attack"), 0.75f); // the first of that name
    EXPECT_EQ(Utils::GetClipLength(animator.get(), "run"), 0.0f);
    EXPECT_EQ(Utils::GetClipLength(animator.get(), ""), 0.0f);
    EXPECT_EQ(Utils::GetClipLength(nullptr, "idle"), 0.0f);
}

// One object plays the HUD and both of its effect interfaces, handing out itself for each, and
// writes every call into a list of strings. The wording differs per overload, so the list shows
// which overload a helper reached as well as the count and size it passed on. Positions are not
// recorded.
class RecordingChrome final : public IChrome, public IChrome::ICollectItemEffect, public IChrome::ICollectionEffect {
public:
    engine::SceneObject* Object() override { return hud.get(); }
    IChrome::ICollectItemEffect* collectItemEffect() override { return this; }
    IChrome::ICollectionEffect* collectionEffect() override { return this; }

    // The g format drops trailing zeros, so a size of 7.0 reads as 7 while 5.5 stays 5.5.
    void collectionItems(engine::Vector3, std::shared_ptr<engine::Texture>, int32_t n, float size) override { calls.push_back(fmt::format("items tex {} {:g}", n, size)); }
    void collectionItems(engine::Vector3, engine::Vector3, std::shared_ptr<engine::Texture>, int32_t n, float size) override
    {
        calls.push_back(fmt::format("items tex target {} {:g}", n, size));
    }
    void collectionItems(engine::SceneObject*, int32_t n, float size) override { calls.push_back(fmt::format("items ico {} {:g}", n, size)); }
    void collectionItems(engine::SceneObject*, engine::Vector3, float size) override { calls.push_back(fmt::format("items ico target {:g}", size)); }
    void collectionItems(engine::Vector3, engine::Vector3, const std::string& sprite, int32_t n, float size) override
    {
        calls.push_back(fmt::format("items {} {} {:g}", sprite, n, size));
    }
    void collectionResItems(engine::Vector3, engine::Vector3, const std::string& sprite, int32_t n, float size) override
    {
        calls.push_back(fmt::format("res items {} {} {:g}", sprite, n, size));
    }
    void collectionBookMarkIco(engine::SceneObject*, float size) override { calls.push_back(fmt::format("bookmark {:g}", size)); }
    void collectionEquipment(engine::SceneObject*, int32_t quality, float size) override { calls.push_back(fmt::format("equip {} {:g}", quality, size)); }
    void collectionReses(engine::Vector3, engine::Vector3, const std::string& sprite) override { calls.push_back("reses " + sprite); }
    void collectionLove(engine::Vector3, engine::Vector3, const std::string& sprite) override { calls.push_back("love " + sprite); }

    // Must stay declared before hud: members are initialised in this order, and hud is created as
    // a child of root.
    std::shared_ptr<engine::SceneObject> root = engine::SceneObject::Create("UIRoot");
    std::shared_ptr<engine::SceneObject> hud = engine::SceneObject::Create("Chrome", root);
    std::vector<std::string> calls;
};

TEST_F(WidgetScene, CollectionEffectsReachTheHud)
{
    // Nothing is installed yet, so the effect has to be dropped quietly and the scale falls back
    // to 1.
    Utils::collectionLove({}, {}, "heart"); // no HUD: nothing
    EXPECT_EQ(Utils::getChromeUIRootScale(), 1.0f);

    auto chrome = std::make_shared<RecordingChrome>();
    Service<IChrome>::Install(chrome);
    // The scale is set on the HUD's parent, not on the HUD object, and that is where the helper
    // has to read it.
    chrome->root->SetLocalScale({ 0.0025f, 0.0025f, 1 });
    EXPECT_EQ(Utils::getChromeUIRootScale(), 0.0025f);

    // Where the size is left out the HUD must receive 7; the second call passes 5.5 to show that a
    // given size wins.
    Utils::collectionItems(engine::Vector3 {}, nullptr, 3);
    Utils::collectionItems({}, {}, nullptr, 4, 5.5f);
    Utils::collectionItems(chrome->hud.get(), 2);
    Utils::collectionItems(chrome->hud.get(), engine::Vector3 {});
    Utils::collectionItems({}, {}, "ico_food", 6);
    Utils::collectionResItems({}, {}, "ico_wood", 7);
    Utils::collectionBookMarkIco(chrome->hud.get());
    Utils::collectionEquipment(chrome->hud.get(), 5);
    Utils::collectionReses({}, {}, "ico_ore");
    Utils::collectionLove({}, {}, "heart");
    EXPECT_EQ(chrome->calls, (std::vector<std::string> { "items tex 3 7", "items tex target 4 5.5", "items ico 2 7", "items ico target 7", "items ico_food 6 7",
                                 "res items ico_wood 7 7", "bookmark 7", "equip 5 7", "reses ico_ore", "love heart" }));
}

TEST_F(WidgetScene, GoldenRatioColoursAreSoft)
{
    // The hue may change from call to call, but the brightest channel is the value, 0.95, and the
    // dimmest is 0.95 x (1 - 0.5) = 0.475.
    for (int i = 0; i < 20; ++i) {
        const engine::Color c = Utils::GetGoldenRatioColor();
        const float hi = std::max({ c.r, c.g, c.b });
        const float lo = std::min({ c.r, c.g, c.b });
        EXPECT_NEAR(hi, 0.95f, 1e-5f);
        EXPECT_NEAR(lo, 0.475f, 1e-5f); // value x (1 - saturation)
    }
    EXPECT_EQ(Utils::HSVToRGB(0, 1, 1), (engine::Color { 1, 0, 0, 1 }));
    // Hue runs from 0 to 1 for the full circle, so a third of the way round is green.
    EXPECT_EQ(Utils::HSVToRGB(1.0f / 3, 1, 1).g, 1.0f);
}

// An empty component: a coroutine needs one to run on, and TypeName is the one thing it must
// supply.
class Host final : public engine::Component {
public:
    std::string_view TypeName() const override { return "Host"; }
};

TEST_F(WidgetScene, AssetCleanUpWaitsTwice)
{
    auto host = engine::SceneObject::Create("host")->AddComponent<Host>();
    // The count is kept for the whole process, so only the difference from this starting value
    // means anything.
    const int before = engine::Resources::UnloadCount();
    app.Step();
    host->StartCoroutine(Utils::UloadCollectAssets());
    // A frame is 0.1 s, so after 0.2 s the routine must still be waiting. Within the next 0.2 s it
    // has to unload exactly once.
    app.StepFor(0.2f);
    EXPECT_EQ(engine::Resources::UnloadCount(), before);
    app.StepFor(0.2f);
    EXPECT_EQ(engine::Resources::UnloadCount(), before + 1);
}

TEST_F(WidgetScene, CaptureCamera)
{
    auto o = engine::SceneObject::Create("cam");
    auto camera = o->AddComponent<engine::Camera>();
    // The texture takes whole pixels, so a width of 100.4 becomes 100.
    auto shot = Utils::CaptureCameraTexture(*camera, { 10, 20, 100.4f, 50 });
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->Width(), 100);
    EXPECT_EQ(shot->Height(), 50);
    EXPECT_EQ(shot->Format(), engine::TextureFormat::RGB24);
    // The camera must get its target back after the shot, or it would go on drawing into the
    // captured texture instead of the screen.
    EXPECT_EQ(camera->TargetTexture(), nullptr);

    const int blits = engine::Graphics::BlitCount();
    auto material = engine::Material::Create("Custom/Grey");
    // A rectangle that reaches exactly to the screen's edges is still accepted, and passing a
    // material costs one blit.
    EXPECT_TRUE(Utils::CaptureCameraTexture(*camera, { 0, 0, 1280, 720 }, material));
    EXPECT_EQ(engine::Graphics::BlitCount(), blits + 1);
    // 1200 + 100 = 1300 runs past the width of 1280, and the capture is refused as a whole, not
    // cropped.
    EXPECT_EQ(Utils::CaptureCameraTexture(*camera, { 1200, 0, 100, 10 }), nullptr); // past the screen
}


TEST_F(WidgetScene, CaptureCameraFileWritesThePngIntoTheDataFolder)
{
    CoreTempFolder folder;
    auto o = engine::SceneObject::Create("cam");
    auto camera = o->AddComponent<engine::Camera>();
    auto shot = Utils::CaptureCameraFile(*camera, { 0, 0, 64, 32 });
    ASSERT_TRUE(shot);
    const auto bytes = engine::Files::ReadAllBytes(engine::Paths::PersistentDataPath() + "/Screenshot.png");
    ASSERT_TRUE(bytes.has_value());
    // Starts as 1 x 1, so the 64 x 32 checked below can only come from the decoded file.
    engine::Texture2D read(1, 1);
    ASSERT_TRUE(read.LoadImage(*bytes));
    EXPECT_EQ(read.Width(), 64);
    EXPECT_EQ(read.Height(), 32);

    // A rectangle off the screen writes nothing.
    std::filesystem::remove(engine::Paths::PersistentDataPath() + "/Screenshot.png");
    // 1270 + 64 = 1334 is beyond 1280. The earlier screenshot was deleted just above, so a file
    // found afterwards could only come from this call.
    EXPECT_EQ(Utils::CaptureCameraFile(*camera, { 1270, 0, 64, 32 }), nullptr);
    EXPECT_FALSE(engine::Files::ReadAllBytes(engine::Paths::PersistentDataPath() + "/Screenshot.png").has_value());
}

TEST_F(WidgetScene, IsVisibleFromTestsTheBoxAgainstTheFrustum)
{
    auto camObject = engine::SceneObject::Create("cam");
    auto camera = camObject->AddComponent<engine::Camera>(); // at the origin, looking along +z
    struct Case {
        engine::Vector3 at;
        bool visible;
    };
    // The box reaches 0.5 to each side. At x 10.7 its inner face is at 10.2, within the 10.26; at
    // 11.5 it is at 11.0, outside even at the box's back face, z 10.5, where the view is about
    // 10.78 wide.
    const Case cases[] = {
        { { 0, 0, 10 }, true },
        { { 0, 0, -10 }, false }, // behind
        { { 0, 0, 2000 }, false }, // past the far plane
        { { 100, 0, 10 }, false }, // far to the side
        // 1280 x 720 at 60 degrees: the view is about 10.26 wide each side at z 10.
        { { 10.7f, 0, 10 }, true }, // its centre is outside, its box reaches in
        { { 11.5f, 0, 10 }, false },
    };
    for (const auto& c : cases) {
        auto o = engine::SceneObject::Create("box");
        o->SetLocalPosition(c.at);
        auto renderer = o->AddComponent<engine::MeshRenderer>(); // a 1 x 1 x 1 box by default
        EXPECT_EQ(Utils::IsVisibleFrom(*renderer, *camera), c.visible) << c.at.x << " " << c.at.z;
        // Removes the box before the next row, so that the scene holds one at a time.
        engine::SceneObject::DestroyImmediate(o);
    }
}

}
