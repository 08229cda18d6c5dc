/*
 * Checks how a text label turns text into a size, line breaks, a final font size and clickable
 * link areas, against fixed numbers. The fixture sets a known screen size, puts a UIRoot at the
 * top of the tree and hands out labels under it; each test then changes label settings and reads
 * the results back. Layout results are read straight after the setters, and the font test alone
 * advances a frame. The sums rest on a Latin character being half the font size wide, so 10 units
 * at size 20.
 */
#include "engine/Application.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIFont.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "engine/render/Camera.h"
#include <gtest/gtest.h>

using namespace engine;

namespace {

struct UiLabel : ::testing::Test {
    // Members initialise in declaration order and are destroyed in reverse, so the Application
    // exists before the root object is created and outlives this handle to it.
    Application app { Clock::Mode::Manual };
    std::shared_ptr<SceneObject> root = SceneObject::Create("UI Root");
    void SetUp() override
    {
        // The screen size is static state that outlives a test, and the root's scale follows it,
        // so it is set before the UIRoot is added.
        Camera::SetScreenSize(1280, 720);
        root->AddComponent<UIRoot>();
    }
    std::shared_ptr<UILabel> Label(UILabel::Overflow overflow, int fontSize = 20)
    {
        auto label = SceneObject::Create("label", root)->AddComponent<UILabel>();
        label->SetFontSize(fontSize);
        label->SetOverflow(overflow);
        return label;
    }
};

struct FreeCase {
    const char* text;
    int fontSize, spacingX, spacingY;
    int width, height;
};

TEST_F(UiLabel, ResizeFreelyTakesThePrintedSize)
{
    // Spacing goes between neighbours and not after the last character: "abc" at 20 with -6 gives
    // 3 * 10 - 2 * 6 = 18. At size 25 the half width of 12.5 counts as 13, hence 39. Markup tags
    // add no width. The two UTF-8 characters are a full 24 wide, and their literal ends before
    // "12" because a hex escape would otherwise swallow the digits.
    const FreeCase cases[] {
        { "Hello", 20, 0, 0, 50, 20 },
        { "[ff0000]Hello[-]", 20, 0, 0, 50, 20 },
        { "[u]Hello[/u] [url=x]you[/url]", 20, 0, 0, 90, 20 },
        { "ab\ncdef", 20, 0, 0, 40, 40 },
        { "ab\ncdef", 20, 0, 5, 40, 45 },
        { "abc", 25, 0, 0, 39, 25 },
        { "abc", 20, -6, 0, 18, 20 },
        { "\xE5\x90\x8D\xE5\xAD\x97" "12", 24, 2, 0, 24 + 2 + 24 + 2 + 12 + 2 + 12, 24 },
        { "", 20, 0, 0, 0, 0 },
    };
    for (const auto& c : cases) {
        auto label = Label(UILabel::Overflow::ResizeFreely, c.fontSize);
        label->SetSpacingX(c.spacingX);
        label->SetSpacingY(c.spacingY);
        label->SetText(c.text);
        EXPECT_EQ(label->Width(), c.width) << c.text;
        EXPECT_EQ(label->Height(), c.height) << c.text;
    }
}

TEST_F(UiLabel, ResizeHeightWrapsAtTheWidthAndComputesTheHeight)
{
    auto label = Label(UILabel::Overflow::ResizeHeight);
    // Six characters fit in 65 units, but "aaa bbb" needs 70, so each word gets its own line.
    label->SetWidth(65);
    label->SetText("aaa bbb ccc");
    EXPECT_EQ(label->Width(), 65);
    EXPECT_EQ(label->Height(), 60);
    EXPECT_EQ(label->ProcessedText(), "aaa\nbbb\nccc");

    label->SetSpacingY(4);
    EXPECT_EQ(label->Height(), 68) << "three lines of 20 and two gaps of 4";

    // The cap drops the third line together with its gap, 2 * 20 + 4 = 44, and the processed text
    // loses that word too.
    label->SetMaxLineCount(2);
    EXPECT_EQ(label->Height(), 44);
    EXPECT_EQ(label->ProcessedText(), "aaa\nbbb");

    // A maximum of zero does not mean zero lines: the text still gets its single line of 20.
    label->SetMaxLineCount(0);
    label->SetWidth(1000);
    EXPECT_EQ(label->Height(), 20) << "a wider label lays out again";
}

TEST_F(UiLabel, ShrinkContentLowersTheFontUntilTheTextFits)
{
    auto label = Label(UILabel::Overflow::ShrinkContent);
    label->SetDimensions(50, 20);
    label->SetText("abcdefghij"); // 100 wide at 20
    EXPECT_EQ(label->FinalFontSize(), 10);
    // The extra parentheses keep the preprocessor from splitting the macro argument at the comma
    // inside the braces.
    EXPECT_EQ(label->PrintedSize(), (Vector2 { 50, 10 }));
    EXPECT_EQ(label->Width(), 50);
    EXPECT_EQ(label->Height(), 20) << "the rectangle keeps its size";

    // The new text is 30 wide at size 20 and fits, so fitting starts from the configured size
    // again, not from the 10 reached before.
    label->SetText("abc");
    EXPECT_EQ(label->FinalFontSize(), 20);
}

TEST_F(UiLabel, ClampContentCutsWhatDoesNotFit)
{
    auto label = Label(UILabel::Overflow::ClampContent);
    // Three characters fit across 35 units, and two lines take 40 of the 45; a third line would
    // need 60.
    label->SetDimensions(35, 45);
    label->SetText("aaa bbb ccc");
    EXPECT_EQ(label->ProcessedText(), "aaa\nbbb");
    EXPECT_EQ(label->PrintedSize(), (Vector2 { 30, 40 }));
    EXPECT_FALSE(label->Layout().fits);

    std::string fitting;
    // A false result still fills the output with the part that fitted. The optional last argument
    // replaces the label's height, so 60 leaves room for three lines.
    EXPECT_FALSE(label->Wrap("aaa bbb ccc ddd", fitting));
    EXPECT_EQ(fitting, "aaa\nbbb");
    EXPECT_TRUE(label->Wrap("aaa bbb ccc", fitting, 60));
    EXPECT_EQ(fitting, "aaa\nbbb\nccc");
}

TEST_F(UiLabel, ACentredLabelGrowsBothWays)
{
    auto label = Label(UILabel::Overflow::ResizeFreely);
    label->SetText("ab");
    EXPECT_EQ(label->LocalRect().left, -10);
    label->SetText("abcd");
    EXPECT_EQ(label->LocalRect().left, -20);
    EXPECT_EQ(label->LocalRect().right, 20);
    // The alignment is not set here; the effective one follows the pivot.
    label->SetRawPivot(UIWidget::Pivot::Left);
    EXPECT_EQ(label->LocalRect().left, 0);
    EXPECT_EQ(label->EffectiveAlignment(), UILabel::Alignment::Left);
}

struct UrlCase {
    Vector2 local; // relative to the label's origin
    const char* url;
};

TEST_F(UiLabel, GetUrlAtPositionFindsTheLinkUnderAWorldPoint)
{
    // "go home now": "home" spans x 30..70 of the line, y 0..-20 from a top-left pivot.
    auto label = Label(UILabel::Overflow::ResizeFreely);
    label->SetRawPivot(UIWidget::Pivot::TopLeft);
    label->Object()->SetLocalPosition({ 100, 200, 0 });
    label->SetText("go [url=home]home[/url] now");
    // The hits include points just inside the link's edges. The misses fall on "go", on the space
    // after the link, below the line and above it.
    const UrlCase cases[] {
        { { 35, -10 }, "home" }, { { 30, -1 }, "home" }, { { 69.9f, -19.9f }, "home" },
        { { 15, -10 }, "" }, { { 75, -10 }, "" }, { { 35, -25 }, "" }, { { 35, 5 }, "" },
    };
    for (const auto& c : cases) {
        // The root is scaled to the screen, so the point must go through its transform to become a
        // world position.
        Vector3 world = root->TransformPoint({ 100 + c.local.x, 200 + c.local.y, 0 });
        EXPECT_EQ(label->GetUrlAtPosition(world), c.url) << c.local.x << ", " << c.local.y;
    }
}

TEST_F(UiLabel, LinkHitTestFollowsAlignmentPivotAndLines)
{
    auto centred = Label(UILabel::Overflow::ResizeFreely);
    centred->SetText("go [url=home]home[/url] now"); // 110 wide, centred: "home" at -25..15
    EXPECT_EQ(centred->GetUrlAtLocalPosition({ 0, 0 }), "home");
    EXPECT_EQ(centred->GetUrlAtLocalPosition({ -30, 0 }), "");

    auto wide = Label(UILabel::Overflow::ResizeHeight);
    wide->SetWidth(200);
    wide->SetAlignment(UILabel::Alignment::Right);
    wide->SetText("go [url=home]home[/url] now"); // right edge 100: "home" at 20..60
    EXPECT_EQ(wide->GetUrlAtLocalPosition({ 25, 0 }), "home");
    EXPECT_EQ(wide->GetUrlAtLocalPosition({ 0, 0 }), "");

    auto lines = Label(UILabel::Overflow::ResizeFreely);
    lines->SetRawPivot(UIWidget::Pivot::TopLeft);
    lines->SetSpacingY(10);
    lines->SetText("[url=a]aa[/url]\n[url=b]bb[/url]");
    // Line one runs from 0 to -20, and the spacing of 10 takes -20 to -30.
    EXPECT_EQ(lines->GetUrlAtLocalPosition({ 5, -10 }), "a");
    EXPECT_EQ(lines->GetUrlAtLocalPosition({ 5, -40 }), "b") << "line two runs from -30 to -50";
    EXPECT_EQ(lines->GetUrlAtLocalPosition({ 5, -25 }), "") << "the line gap has no link";
}

TEST_F(UiLabel, AFontChangeLaysTheTextOutAgain)
{
    auto font = UIFont::Bitmap("Emoji", 20);
    auto label = Label(UILabel::Overflow::ResizeFreely);
    label->SetFont(font);
    label->SetText("x#001");
    // Without a matching symbol, the five characters count separately, 5 * 10.
    EXPECT_EQ(label->Width(), 50);
    EXPECT_EQ(label->DefaultFontSize(), 20);
    font->AddSymbol({ "#001", "smile", 30, 30 });
    EXPECT_TRUE(font->HasSymbol("#001"));
    // The label is read again after a frame; "x" plus the 30 wide symbol makes 40.
    app.Step();
    EXPECT_EQ(label->Width(), 40);
}

}
