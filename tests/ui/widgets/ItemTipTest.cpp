/*
 * Checks the item tooltip and the help popup on small scenes built by hand. The first fixture
 * wires one tooltip under a dialog page and drives it through its static Show, which works on a
 * shared instance and a shared close callback; tests read back text, widths and place, or step
 * frames to see it close once the hovered control changes. Reposition is also called on its own to
 * check the limits set by the page's layout. The second fixture wires a help popup, and SetAttr
 * fills it, sizes its mask and colliders and feeds the edge shadows.
 */
#include "tests/support/CoreTempFolder.h"
#include "tests/support/LogCapture.h"
#include "tests/ui/widgets/WidgetFixture.h"
#include "content/LanguageManager.h"
#include "engine/input/Collider.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "ui/frame/ZRContent.h"
#include "ui/list/ZRListViewShadow.h"
#include "ui/widgets/UIHelpContent.h"
#include "ui/widgets/UIItemTip.h"

using namespace widgettest;

namespace {

// A 1024 x 1024 screen whose camera maps screen pixels one to one onto world units, a
// dialog page at the origin with a layout, and the tooltip under it, set up and hidden as
// its first frame leaves it. Halves of pixels are exact in this setup.
struct ItemTipFixture : WidgetFixture {
    CoreTempFolder folder;
    std::shared_ptr<engine::Camera> camera;
    std::shared_ptr<SceneObject> dialog;
    std::shared_ptr<Layout> layout;
    std::shared_ptr<UIItemTip> tip;
    std::shared_ptr<engine::UISprite> background;
    std::shared_ptr<engine::UISprite> titleBg;
    std::shared_ptr<engine::UILabel> title;
    std::shared_ptr<engine::UILabel> desc;
    // Stands for the touched control. The tooltip remembers it at Show and closes when the hovered
    // object is no longer this one.
    std::shared_ptr<SceneObject> hovered = SceneObject::Create("hovered");
    int closed { 0 };

    void SetUp() override
    {
        WidgetFixture::SetUp();
        engine::UICamera::ResetState();
        engine::Camera::SetScreenSize(1024, 1024);
        auto eye = SceneObject::Create("camera", root);
        // An orthographic size of 512 is half the visible height, so from 512, 512 the camera sees
        // 0 to 1024 both ways, as many units as pixels.
        eye->SetLocalPosition({ 512, 512, -10 });
        camera = eye->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(512);

        dialog = SceneObject::Create("dialog", root);
        dialog->AddComponent<ZRContent>();
        layout = dialog->AddComponent<Layout>();
        layout->width = 1100;

        auto o = SceneObject::Create("tip", dialog);
        // Inactive while it is put together, so the tooltip wakes with its labels and camera
        // already set.
        o->SetActive(false);
        tip = o->AddComponent<UIItemTip>();
        background = SceneObject::Create("bg", o)->AddComponent<engine::UISprite>();
        background->SetDimensions(100, 80);
        background->SetColor({ 0.5f, 0.5f, 0.5f, 1 });
        titleBg = SceneObject::Create("titleBg", o)->AddComponent<engine::UISprite>();
        title = MakeLabel(o, "title");
        desc = MakeLabel(o, "desc");
        tip->background = background;
        tip->titleBg = titleBg;
        tip->lbltitle = title;
        tip->lblDesc = desc;
        tip->uiCamera = camera;
        o->SetActive(true);
        // Runs the first frame, in which the tooltip hides itself; each test starts from there.
        app.Step();
        engine::UICamera::SetHoveredObject(hovered);
    }
    void TearDown() override
    {
        engine::PlayerPrefs::DeleteKey(LanguageManager::LAN_KEY);
        engine::UICamera::ResetState();
        // The callback is static and captures this fixture, so it must not outlive it.
        UIItemTip::closeCallback = nullptr;
        WidgetFixture::TearDown();
    }
    SceneObject* TipObject() const { return tip->Object(); }
    void Show(float x, float y, const std::string& text = "Text", bool isChangeWidth = false)
    {
        UIItemTip::Show("Sword", text, 0, x, y, 10, isChangeWidth, [this] { ++closed; });
    }
    // The tooltip at a local x inside the page, kept inside it.
    float Kept(float x)
    {
        TipObject()->SetLocalPosition({ x, 40, 0 });
        tip->Reposition();
        return TipObject()->LocalPosition().x;
    }
};

}

TEST_F(ItemTipFixture, WakesAsTheInstanceWithAWhiteBackgroundAndHidesBeforeItsFirstFrame)
{
    EXPECT_EQ(UIItemTip::Instance(), tip);
    EXPECT_EQ(background->SpriteName(), "toaster_bg_1");
    EXPECT_EQ(background->GetColor(), engine::Color::White());
    EXPECT_FALSE(TipObject()->ActiveSelf());
}

TEST_F(ItemTipFixture, FindsTheCameraOfItsLayerWhenTheTemplateHasNone)
{
    auto o = SceneObject::Create("other", dialog);
    o->SetActive(false);
    auto other = o->AddComponent<UIItemTip>();
    o->SetActive(true);
    app.Step();
    EXPECT_EQ(other->uiCamera.Get(), camera);
    EXPECT_EQ(UIItemTip::Instance(), other); // the newest one
}

TEST_F(ItemTipFixture, FillsAndPlacesAboveThePoint)
{
    Show(300, 200);
    ASSERT_TRUE(TipObject()->ActiveSelf());
    EXPECT_EQ(title->Text(), "Sword");
    EXPECT_EQ(desc->Text(), "Text");
    EXPECT_EQ(tip->mHover.Get(), hovered);
    // Screen pixels are page units here; the background's height and 10 above the point.
    EXPECT_EQ(TipObject()->LocalPosition(), (Vector3 { 300, 200 + 80 + 10, 0 }));
    // Labels here measure 10 a letter and 20 a line. Sword is 50 wide and its background 222 more;
    // Text is 40 wide and the tooltip's background 20 more.
    EXPECT_EQ(titleBg->Width(), 50 + 222);
    EXPECT_EQ(background->Width(), 40 + 20);
    EXPECT_EQ(desc->EffectiveAlignment(), engine::UILabel::Alignment::Center);
}

TEST_F(ItemTipFixture, RoundsThePlaceHalfToEven)
{
    struct Case {
        float x, y;
        Vector3 local;
    };
    // Halves go to the even neighbour: 300.5 becomes 300 but 301.5 becomes 302, where rounding up
    // would give 301 and 302. The 90 is the background's height of 80 plus the gap of 10.
    const Case cases[] = {
        { 300.5f, 200.5f, { 300, 200 + 90, 0 } },
        { 301.5f, 201.5f, { 302, 202 + 90, 0 } },
        { 300.25f, 200.75f, { 300, 201 + 90, 0 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        Show(c.x, c.y);
        EXPECT_EQ(TipObject()->LocalPosition(), c.local);
    }
}

TEST_F(ItemTipFixture, ClampsThePointToTheScreen)
{
    // Only the point is clamped, to 1024 each way; the 90 is added afterwards, so the tooltip may
    // stand above the top. Its half width of 30 reaches 1054, inside the page's 1100, so x stays.
    Show(5000, 5000);
    EXPECT_EQ(TipObject()->LocalPosition().y, 1024 + 90);
    EXPECT_EQ(TipObject()->LocalPosition().x, 1024); // the screen's right edge
    // The point becomes 0, 0. Then x moves in by half the width, 60 / 2 = 30, to keep the tooltip
    // inside the page.
    Show(-100, -100);
    EXPECT_EQ(TipObject()->LocalPosition(), (Vector3 { 30, 90, 0 }));
}

TEST_F(ItemTipFixture, ChangedWidthGivesTheTextTheTitleBackgroundsWidth)
{
    // In this mode the label keeps the width it is given. The text alone would be 130 wide and the
    // label starts at 100, so 272 can only come from the title's background.
    desc->SetOverflow(engine::UILabel::Overflow::ResizeHeight);
    desc->SetWidth(100);
    Show(500, 200, "A longer text", true);
    EXPECT_EQ(titleBg->Width(), 272);
    EXPECT_EQ(desc->Width(), 272);
    EXPECT_EQ(background->Width(), 292);
}

TEST_F(ItemTipFixture, RightAlignsTheTextInRightToLeftLanguages)
{
    LanguageManager::SetCurrentLanguage(LanguageConstants::ar);
    Show(500, 200);
    EXPECT_EQ(desc->GetAlignment(), engine::UILabel::Alignment::Right);
}

TEST_F(ItemTipFixture, AnEmptyTitleOrTextShowsNothing)
{
    bool replaced = false;
    // A callback from an earlier Show has to survive the refused ones; calling it at the end
    // proves that neither replacement took its place.
    UIItemTip::closeCallback = [] { };
    UIItemTip::Show("", "Text", 0, 300, 200, 10, false, [&] { replaced = true; });
    UIItemTip::Show("Sword", "", 0, 300, 200, 10, false, [&] { replaced = true; });
    EXPECT_FALSE(TipObject()->ActiveSelf());
    EXPECT_EQ(title->Text(), "");
    ASSERT_TRUE(UIItemTip::closeCallback);
    UIItemTip::closeCallback();
    EXPECT_FALSE(replaced);
}

TEST_F(ItemTipFixture, MissingLabelsShowNothing)
{
    tip->lblDesc = engine::Weak<engine::UILabel>();
    Show(300, 200);
    EXPECT_FALSE(TipObject()->ActiveSelf());
}

TEST_F(ItemTipFixture, ShowDoesNothingOnceTheTooltipIsDestroyed)
{
    SceneObject::DestroyImmediate(TipObject()->shared_from_this());
    EXPECT_EQ(UIItemTip::Instance(), nullptr);
    Show(300, 200); // no crash, nothing to fill
    EXPECT_EQ(closed, 0);
}

TEST_F(ItemTipFixture, ClosesOnceWhenTheTouchedControlChanges)
{
    Show(300, 200);
    app.StepFrames(3);
    EXPECT_TRUE(TipObject()->ActiveSelf());
    EXPECT_EQ(closed, 0);
    engine::UICamera::SetHoveredObject(SceneObject::Create("elsewhere", root));
    app.Step();
    EXPECT_FALSE(TipObject()->ActiveSelf());
    EXPECT_EQ(closed, 1);
    // The callback stays set after the close, so the hidden tooltip must not run it again on later
    // frames.
    app.StepFrames(3);
    EXPECT_EQ(closed, 1);
    ASSERT_TRUE(UIItemTip::closeCallback); // kept after closing
}

TEST_F(ItemTipFixture, TheSecondShowReplacesTextAndCallback)
{
    int first = 0;
    UIItemTip::Show("Sword", "First", 0, 300, 200, 10, false, [&] { ++first; });
    Show(400, 200, "Second");
    EXPECT_EQ(desc->Text(), "Second");
    // Hovering nothing counts as a change too. The replaced callback is dropped without being run.
    engine::UICamera::SetHoveredObject(nullptr);
    app.Step();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(closed, 1);
    UIItemTip::Show("Sword", "Third", 0, 300, 200, 10, false, nullptr);
    EXPECT_FALSE(UIItemTip::closeCallback); // none clears it
}

TEST_F(ItemTipFixture, KeepsInsideTheDialogsWidth)
{
    background->SetWidth(300);
    struct Case {
        int32_t layoutWidth;
        float x, kept;
    };
    // The tooltip's middle keeps 150, half its width, from either edge. A page of 1100 runs from 0
    // to 1100, so 20 becomes 150 and 1000 becomes 950. Below 1000 the left edge is (width - 1100)
    // / 2: for 900 it is -100, which gives 50, and an x of exactly 50 stays. The page of 1000
    // starts at 0 again, and 1300 ends at 1300, so 1200 becomes 1150.
    const Case cases[] = {
        { 1100, 20, 150 }, { 1100, 1000, 950 }, { 1100, 500, 500 },
        { 900, -200, 50 }, { 900, 900, 850 }, { 900, -100 + 150, -100 + 150 }, // bounds -100 .. 1000
        { 999, -200, 150 - 50 }, // (999 - 1100) / 2 truncates to -50
        { 1000, -200, 150 }, { 1300, 1200, 1150 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.layoutWidth) + " " + std::to_string(c.x));
        layout->width = c.layoutWidth;
        EXPECT_EQ(Kept(c.x), c.kept);
    }
}

TEST_F(ItemTipFixture, BoundsOfAPageWithoutLayoutAreThoseOfThePageAroundIt)
{
    background->SetWidth(300);
    layout->width = 900;
    auto inner = SceneObject::Create("inner", dialog);
    // A page without its own layout is passed over: the outer page supplies the bounds, -100 + 150
    // = 50, and becomes the tooltip's parent.
    inner->AddComponent<ZRContent>();
    TipObject()->SetParent(inner, false);
    EXPECT_EQ(Kept(-200), 50);
    EXPECT_EQ(TipObject()->Parent(), dialog.get());

    // A page with no layout and none around it: the design width.
    SceneObject::DestroyImmediate(dialog->GetComponent<Layout>());
    // The first Reposition moved the tooltip to the outer page, so it is put back. With no layout
    // left the left edge is 0 and the limit 150.
    TipObject()->SetParent(inner, false);
    EXPECT_EQ(Kept(-200), 150);
}

TEST_F(ItemTipFixture, MovesUnderThePageKeepingItsPlaceOnScreen)
{
    auto panel = SceneObject::Create("panel", dialog);
    // The panel's offset joins the tooltip's place when the parent changes: 200 + 300 = 500 and
    // 100 + 40 = 140. The background is 100 wide, so x is well within the limits.
    panel->SetLocalPosition({ 200, 100, 0 });
    TipObject()->SetParent(panel, false);
    TipObject()->SetLocalPosition({ 300, 40, 0 });
    tip->Reposition();
    EXPECT_EQ(TipObject()->Parent(), dialog.get());
    EXPECT_EQ(TipObject()->LocalPosition(), (Vector3 { 500, 140, 0 }));
}

TEST_F(ItemTipFixture, WithoutAPageAboveItIsLoggedAndLeftInPlace)
{
    LogCapture log;
    TipObject()->SetParent(root, false);
    // Far outside the page's bounds, so an unchanged x shows that no limits were applied.
    TipObject()->SetLocalPosition({ -5000, 40, 0 });
    tip->Reposition();
    EXPECT_EQ(TipObject()->Parent(), root.get());
    EXPECT_EQ(TipObject()->LocalPosition().x, -5000);
    EXPECT_EQ(log.Count("UIItemTip: no dialog content above"), 1);
}

namespace {

// The help popup as a dialog builds it: a title, a text with a collider, a mask with a
// collider, edge shadows beside a vertical scroll view.
struct HelpFixture : WidgetFixture {
    std::shared_ptr<UIHelpContent> help;
    std::shared_ptr<engine::UILabel> title;
    std::shared_ptr<engine::UILabel> desc;
    std::shared_ptr<engine::UISprite> titleBg;
    std::shared_ptr<engine::UISprite> mask;
    std::shared_ptr<ZRListViewShadow> shadow;

    void SetUp() override
    {
        WidgetFixture::SetUp();
        auto o = SceneObject::Create("help", root);
        help = o->AddComponent<UIHelpContent>();
        title = MakeLabel(o, "title");
        desc = MakeLabel(o, "desc");
        desc->Object()->SetLocalPosition({ -200, 120, 0 });
        desc->Object()->AddComponent<engine::BoxCollider>();
        titleBg = SceneObject::Create("titleBg", o)->AddComponent<engine::UISprite>();
        mask = SceneObject::Create("mask", o)->AddComponent<engine::UISprite>();
        mask->SetDimensions(800, 400);
        auto maskCollider = mask->Object()->AddComponent<engine::BoxCollider>();
        maskCollider->SetSize({ 800, 400, 3 });
        maskCollider->SetCenter({ 5, 6, 7 });
        help->lbltitle = title;
        help->lblDesc = desc;
        help->titleBg = titleBg;
        help->mask = mask;
    }
    engine::BoxCollider& MaskCollider() { return *mask->Object()->GetComponent<engine::BoxCollider>(); }
};

}

TEST_F(HelpFixture, FillsTitleTextAndTheTextsCollider)
{
    help->SetAttr("Help", "Line one\nLine 2", nullptr, false);
    EXPECT_EQ(title->Text(), "Help");
    EXPECT_EQ(desc->Text(), "Line one\nLine 2");
    EXPECT_EQ(titleBg->Width(), 40 + 222);
    // The text hangs from its top left corner, so the collider's centre is half the size to the
    // right and down: 80 x 40 gives 40, -20.
    auto collider = desc->Object()->GetComponent<engine::BoxCollider>();
    ASSERT_EQ(desc->Width(), 80);
    ASSERT_EQ(desc->Height(), 40);
    EXPECT_EQ(collider->Size(), (Vector3 { 80, 40, 0 }));
    EXPECT_EQ(collider->Center(), (Vector3 { 40, -20, 0 }));
}

TEST_F(HelpFixture, TheTextsColliderCentreUsesShiftedHalves)
{
    help->SetAttr("Help", "abc", nullptr, false); // 30 x 20
    auto collider = desc->Object()->GetComponent<engine::BoxCollider>();
    EXPECT_EQ(collider->Center(), (Vector3 { 15, -10, 0 }));
    help->SetAttr("Help", "a\nb\nc", nullptr, false); // 10 x 60
    EXPECT_EQ(collider->Center(), (Vector3 { 5, -30, 0 }));
}

TEST_F(HelpFixture, MaskSizeBySmallWindowGivenSizeOrTemplate)
{
    struct Case {
        const char* name;
        bool isSmallWin;
        std::optional<std::array<int32_t, 2>> size;
        int32_t w, h;
        Vector3 colliderSize, colliderCentre;
    };
    // The small window wins over a given size, and a given size over the template's. Both set the
    // collider's x and y and centre it on 0 but keep its z values, 3 and 7; the template case
    // leaves mask and collider as they were.
    const Case cases[] = {
        { "small window", true, std::nullopt, 1020, 575, { 1020, 575, 3 }, { 0, 0, 7 } },
        { "small window beats a size", true, std::array<int32_t, 2> { 1100, 630 }, 1020, 575, { 1020, 575, 3 }, { 0, 0, 7 } },
        { "given size", false, std::array<int32_t, 2> { 1100, 630 }, 1100, 630, { 1100, 630, 3 }, { 0, 0, 7 } },
        { "template", false, std::nullopt, 800, 400, { 800, 400, 3 }, { 5, 6, 7 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // SetAttr may resize the mask, so the template's values are put back; otherwise the last
        // case would find 1100 x 630.
        mask->SetDimensions(800, 400);
        MaskCollider().SetSize({ 800, 400, 3 });
        MaskCollider().SetCenter({ 5, 6, 7 });
        help->SetAttr("Help", "Text", nullptr, c.isSmallWin, c.size);
        EXPECT_EQ(mask->Width(), c.w);
        EXPECT_EQ(mask->Height(), c.h);
        EXPECT_EQ(MaskCollider().Size(), c.colliderSize);
        EXPECT_EQ(MaskCollider().Center(), c.colliderCentre);
    }
}

TEST_F(HelpFixture, TheMaskRunsTheCallbackWhenSet)
{
    help->OnClickMask(); // none yet
    int clicks = 0;
    help->SetAttr("Help", "Text", [&] { ++clicks; help->Hide(); }, false);
    help->Show();
    EXPECT_TRUE(help->Object()->ActiveSelf());
    help->CallByName("OnClickMask");
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(help->Object()->ActiveSelf());
}

TEST_F(HelpFixture, ShadowsFollowTheTextThenUpdate)
{
    auto area = SceneObject::Create("area", help->ObjectPtr());
    area->AddComponent<engine::UIPanel>()->SetBaseClipRegion({ 0, 0, 400, 100 });
    area->AddComponent<engine::UIScrollView>()->SetMovement(engine::UIScrollView::Movement::Vertical);
    auto edges = SceneObject::Create("shadow", help->ObjectPtr());
    shadow = edges->AddComponent<ZRListViewShadow>();
    shadow->dragPanel = area->GetComponent<engine::UIScrollView>();
    shadow->isInitDragPanel = true;
    shadow->listZeroOffsetY = 0;
    auto top = SceneObject::Create("top", edges)->AddComponent<engine::UISprite>();
    auto bottom = SceneObject::Create("bottom", edges)->AddComponent<engine::UISprite>();
    shadow->topshadow = top;
    shadow->bottomshadow = bottom;
    // Set before SetAttr, because that call is what gives the shadow its three callbacks.
    help->shadow = shadow;

    help->SetAttr("Help", "1\n2\n3\n4\n5\n6\n7\n8", nullptr, false); // 160 high, the area 100
    ASSERT_TRUE(shadow->GetTopItemY && shadow->GetBottomItemY && shadow->GetBottomItemHeight);
    // The whole text counts as a single list item: top and bottom share its local y of 120, and
    // its height is 8 lines of 20.
    EXPECT_EQ(shadow->GetTopItemY(), 120);
    EXPECT_EQ(shadow->GetBottomItemY(), 120);
    EXPECT_EQ(shadow->GetBottomItemHeight(), 160);

    // Without the text's collider, or without the text.
    SceneObject::DestroyImmediate(desc->Object()->GetComponent<engine::BoxCollider>());
    // The callbacks look the objects up when called: without the collider the height is 0, and
    // without the text the y falls to 0 as well.
    EXPECT_EQ(shadow->GetBottomItemHeight(), 0);
    SceneObject::DestroyImmediate(desc->ObjectPtr());
    EXPECT_EQ(shadow->GetTopItemY(), 0);
    EXPECT_EQ(shadow->GetBottomItemHeight(), 0);
}
