/*
 * Checks the tab bar: how it copies its template into tabs, computes their widths and positions,
 * styles them by distance from the selected one, and reacts to taps. Adding or removing a page
 * lays the bar out at once, while a flag changed later takes effect at the next layout or opening.
 * Two states are kept apart: the selected tab in currentId and the open page in
 * CurrentPageIndex(), which a tap can leave different. Layout arithmetic is mostly in whole
 * pixels, so halves and shares are cut down.
 */
#include "engine/ui/UICamera.h"
#include "tests/ui/pages/PagesFixture.h"
#include <cmath>

using namespace pagestest;

namespace {

class TabNavigationTest : public PagesTest {
protected:
    // Ids are "0", "1" and so on, equal to the starting indexes. A null content is fine here
    // because the bar itself shows none.
    std::shared_ptr<TabNavigation> BarWithPages(int pages, int tabWidth = 200)
    {
        auto bar = Bar(tabWidth);
        for (int i = 0; i < pages; ++i)
            bar->AddPage(std::to_string(i), "Tab " + std::to_string(i), nullptr);
        return bar;
    }
    static engine::Vector3 At(const std::shared_ptr<TabButton>& tab) { return tab->Object()->LocalPosition(); }
    static engine::Vector3 TitleAt(const std::shared_ptr<TabButton>& tab) { return tab->lblTitle.Get()->Object()->LocalPosition(); }
    // Sends the click message straight to the tab's object, so no pointer position is involved.
    static void Tap(const std::shared_ptr<TabButton>& tab) { engine::UICamera::Notify(tab->Object(), "OnClick"); }
};

// For positions with fractions such as 265.7, where float sums need not match exactly. The text
// names the tab in a failure.
void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, const std::string& what)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-3) << what;
}

}

TEST_F(TabNavigationTest, FirstActiveTheFlagsTakeTheirDefaultsAndTheTemplateHides)
{
    std::shared_ptr<engine::SceneObject> o;
    auto bar = Inactive<TabNavigation>("bar", o);
    auto tmpl = TabTemplate(o, 200);
    bar->tabTemplate = tmpl;
    // These three are set against the defaults on purpose; waking has to overwrite them.
    bar->isOverlay = false;
    bar->colorType = 2;
    bar->isCenter = true;
    EXPECT_TRUE(tmpl->Object()->ActiveSelf());
    o->SetActive(true);
    EXPECT_TRUE(bar->isOverlay);
    EXPECT_FALSE(bar->isCenter);
    EXPECT_TRUE(bar->isScale);
    EXPECT_TRUE(bar->isHorizontal);
    EXPECT_TRUE(bar->isColor);
    EXPECT_TRUE(bar->isUnselectDown);
    EXPECT_EQ(bar->colorType, 1);
    EXPECT_EQ(bar->Width, 1000);
    EXPECT_EQ(bar->Height, 0);
    // -1 stands for no selected tab.
    EXPECT_EQ(bar->currentId, -1);
    // The template is a pattern for copies and must not show beside them.
    EXPECT_FALSE(tmpl->Object()->ActiveSelf());

    // The layout tests below rest on these values: neighbours overlap by 28 + 40 = 68 across and
    // by 6 down, and an overlaid tab counts as 64 high.
    EXPECT_EQ(TabButton::BLANK_LEFT, 28);
    EXPECT_EQ(TabButton::BLANK_RIGHT, 40);
    EXPECT_EQ(TabButton::BLANK_V, 6);
    EXPECT_EQ(TabButton::OVERLAY_HEIGHT, 64);
    EXPECT_EQ(TabNavigation::OVERLAY_DEPTH_MAX, 11);
    EXPECT_EQ(TabNavigation::BG_WIDTH, 1000);
    EXPECT_EQ(TabNavigation::TOTAL_WIDTH, 1000);
    EXPECT_EQ(TabNavigation::TOTAL_HEIGHT, 556);
}

TEST_F(TabNavigationTest, TheColourTable)
{
    struct Row {
        engine::Color color;
        int r, g, b;
    };
    for (const auto& row : std::vector<Row> {
             { TabNavigation::COLOR_SELECT_TEXT_1, 252, 255, 204 },
             { TabNavigation::COLOR_SELECT_EFFECT_1, 67, 36, 0 },
             { TabNavigation::COLOR_UNSELECT_TEXT_1, 143, 175, 193 },
             { TabNavigation::COLOR_UNSELECT_EFFECT_1, 7, 27, 39 },
             { TabNavigation::COLOR_SELECT_TEXT_2, 235, 233, 229 },
             { TabNavigation::COLOR_SELECT_EFFECT_2, 0, 0, 0 },
             { TabNavigation::COLOR_UNSELECT_TEXT_2, 153, 153, 153 },
             { TabNavigation::COLOR_UNSELECT_EFFECT_2, 63, 63, 63 },
         }) {
        // Channels are floats from 0 to 1. Scaling back may land just beside the whole number, so
        // it is rounded and not cut.
        EXPECT_EQ(std::lround(row.color.r * 255), row.r);
        EXPECT_EQ(std::lround(row.color.g * 255), row.g);
        EXPECT_EQ(std::lround(row.color.b * 255), row.b);
        EXPECT_EQ(row.color.a, 1);
    }
}

TEST_F(TabNavigationTest, AddingATabCopiesTheTemplateUnderTheBar)
{
    auto bar = Bar(200);
    bar->isOverlay = false;
    bar->Height = 50;
    // Scale and rotation are both changed, because a copy keeps the first and drops the second.
    bar->tabTemplate.Get()->Object()->SetLocalScale({ 2, 1, 1 });
    bar->tabTemplate.Get()->Object()->SetLocalEulerAngles({ 0, 0, 30 });
    bar->AddPage("0", "Lord", nullptr);
    ASSERT_EQ(bar->tabs.size(), 1u);
    auto tab = bar->tabs[0];
    EXPECT_TRUE(tab->Object()->ActiveSelf());
    EXPECT_EQ(tab->Object()->Parent(), bar->Object());
    EXPECT_EQ(tab->Object()->LocalScale(), (engine::Vector3 { 2, 1, 1 }));
    EXPECT_EQ(tab->Object()->LocalRotation(), engine::Quaternion {});
    EXPECT_EQ(tab->lblTitle.Get()->Text(), "Lord");
    EXPECT_FALSE(tab->toggle.Get()->Value());
    // The copy gets its toggle group and, below, its overlay flag, direction and height from the
    // bar, since the template does not know them.
    EXPECT_EQ(tab->toggle.Get()->Group, 1);
    EXPECT_FALSE(tab->isOverlay);
    EXPECT_TRUE(tab->isHorizontal);
    EXPECT_EQ(tab->height, 50);
    EXPECT_EQ(bar->GetTabById("0"), tab);
    EXPECT_NE(tab.get(), bar->tabTemplate.Get().get());

    bar->Height = 0;
    bar->AddPage("1", "Two", nullptr);
    EXPECT_EQ(bar->tabs[1]->Height(), 70) << "0 keeps the tab's own height";

    // The title is checked before the page is stored, so the count stays at 2.
    EXPECT_EQ(ErrorOf([&] { bar->AddPage("2", std::nullopt, nullptr); }), "null|title");
    EXPECT_EQ(bar->NumPages(), 2);
    EXPECT_EQ(ErrorOf([&] { bar->AddPage("1", "again", nullptr); }), "argument repate page|id");
    // The refused duplicate left no extra tab, so tabs and pages still match one to one.
    EXPECT_EQ(bar->tabs.size(), 2u);
}

TEST_F(TabNavigationTest, ThreeOverlaidTabsFillTheBarOverlapping)
{
    auto bar = BarWithPages(3);
    ASSERT_EQ(bar->tabs.size(), 3u);
    const float xs[] { 0.7f, 265.7f, 530.7f };
    for (size_t i = 0; i < 3; ++i) {
        // A tab is capped at a third of the bar: 1000 / 3 = 333. Less the overlap of 68, 265 stay
        // visible, which is also the step from one tab to the next.
        EXPECT_EQ(bar->tabs[i]->Width(), 333);
        EXPECT_EQ(bar->tabs[i]->OverlayWidth(), 265);
        ExpectNear(At(bar->tabs[i]), { xs[i], 0, 0 }, "tab " + std::to_string(i));
    }
    // Title at half the visible width past the left overlap, on the row of 64.
    ExpectNear(TitleAt(bar->tabs[0]), { 160, -32, 0 }, "title");
    auto collider = bar->tabs[0]->Object()->GetComponent<engine::BoxCollider>();
    // The collider covers the visible part alone. Its centre is 28 + 265 / 2 = 160, so it ends at
    // 292.5, just where the next tab's begins (265 + 160 - 132.5), and a tap belongs to one tab.
    EXPECT_EQ(collider->Size(), (engine::Vector3 { 265, 64, 0 }));
    EXPECT_EQ(collider->Center(), (engine::Vector3 { 160, -32, 0 }));
    auto warning = bar->tabs[0]->warning.Get();
    EXPECT_EQ(warning->Object()->LocalPosition(), (engine::Vector3 { 160, -45, 0 }));
    EXPECT_EQ(warning->Width(), 309);
    EXPECT_EQ(warning->Height(), 45);
}

TEST_F(TabNavigationTest, PlainTabsUseTheirOwnWidthWithoutScaling)
{
    auto bar = Bar(200);
    bar->isOverlay = false;
    bar->isScale = false;
    bar->isCenter = true;
    bar->AddPage("0", "a", nullptr);
    bar->AddPage("1", "b", nullptr);
    EXPECT_EQ(bar->tabs[0]->Width(), 200);
    EXPECT_EQ(bar->tabs[1]->Width(), 200);
    // Two tabs of 200 leave 600 of the 1000 free; half of that, 300, goes before the first tab.
    EXPECT_EQ(At(bar->tabs[0]), (engine::Vector3 { 300, 0, 0 }));
    EXPECT_EQ(At(bar->tabs[1]), (engine::Vector3 { 500, 0, 0 }));

    bar->isCenter = false;
    bar->isScale = true;
    // Changing the flags moves nothing until the layout is drawn again.
    bar->DrawLayout();
    EXPECT_EQ(bar->tabs[0]->Width(), 333) << "b = 500, capped at a third";
    EXPECT_EQ(At(bar->tabs[1]), (engine::Vector3 { 333, 0, 0 }));
    // A plain tab's title sits at half its background, on its own height.
    EXPECT_EQ(TitleAt(bar->tabs[0]), (engine::Vector3 { 166, -35, 0 }));
}

TEST_F(TabNavigationTest, VerticalBarsStepByTheTabHeight)
{
    auto bar = Bar(200);
    bar->isHorizontal = false;
    // Set before pages are added, so it reaches the template and through it the copies.
    bar->setTabButtonWidth(180);
    for (int i = 0; i < 3; ++i)
        bar->AddPage(std::to_string(i), "t", nullptr);
    // Overlaid: the template's height (70, from its background) less the overlap of 6.
    for (int i = 0; i < 3; ++i) {
        // The step is 64 while the tab itself stays 70 high, so each tab covers the last 6 of the
        // one above.
        EXPECT_EQ(At(bar->tabs[static_cast<size_t>(i)]), (engine::Vector3 { 0, -64.f * static_cast<float>(i), 0 }));
        EXPECT_EQ(bar->tabs[static_cast<size_t>(i)]->Width(), 180);
        EXPECT_EQ(bar->tabs[static_cast<size_t>(i)]->Height(), 70);
    }
    // The copies took the template's width of 180 and its title placed for a plain tab
    // of a vertical bar: half of 70 and 4 lower.
    EXPECT_EQ(TitleAt(bar->tabs[0]).y, -39);

    bar->isOverlay = false;
    bar->isCenter = true;
    bar->Height = 300;
    bar->setTabButtonHeight(50);
    // Without the overlay the step is the full height of 50, which puts the tabs at 75, 25 and
    // -25.
    bar->DrawLayout();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(At(bar->tabs[static_cast<size_t>(i)]), (engine::Vector3 { 0, 75.f - 50.f * static_cast<float>(i), 0 }));
}

TEST_F(TabNavigationTest, SelectingATabStylesItsNeighboursDarkerAndLower)
{
    auto bar = BarWithPages(5);
    // The middle of five tabs, so that both sides have neighbours at distance 1 and 2.
    bar->OpenPageAt(2, {});
    struct Expected {
        std::string sprite;
        int bg, active, title, font;
        engine::Color text, effect;
    };
    // An unselected background lies at 11 - 2 * distance: 9 for the next tab, 7 for the one after.
    // The title goes one above it, so a nearer tab covers a farther one.
    const Expected unselected1 { "tab_dark_1", 9, 9, 10, 20, TabNavigation::COLOR_UNSELECT_TEXT_1, TabNavigation::COLOR_UNSELECT_EFFECT_1 };
    const Expected unselected2 { "tab_dark_2", 7, 7, 8, 20, TabNavigation::COLOR_UNSELECT_TEXT_1, TabNavigation::COLOR_UNSELECT_EFFECT_1 };
    // The selected tab keeps the template's background sprite. Its active sprite at 11 and title
    // at 12 lie above everything of its neighbours, whose titles reach 10 at most.
    const Expected selected { "tab_bg", 10, 11, 12, 28, TabNavigation::COLOR_SELECT_TEXT_1, TabNavigation::COLOR_SELECT_EFFECT_1 };
    const std::vector<Expected> expected { unselected2, unselected1, selected, unselected1, unselected2 };
    for (size_t i = 0; i < expected.size(); ++i) {
        auto& tab = *bar->tabs[i];
        const auto& e = expected[i];
        SCOPED_TRACE("tab " + std::to_string(i));
        EXPECT_EQ(tab.checkSprite.Get()->SpriteName(), e.sprite);
        EXPECT_EQ(tab.checkSprite.Get()->Depth(), e.bg);
        EXPECT_EQ(tab.ActiveSprite()->Depth(), e.active);
        EXPECT_EQ(tab.lblTitle.Get()->Depth(), e.title);
        EXPECT_EQ(tab.lblTitle.Get()->FontSize(), e.font);
        EXPECT_EQ(tab.lblTitle.Get()->GetColor(), e.text);
        EXPECT_EQ(tab.lblTitle.Get()->EffectColor(), e.effect);
        EXPECT_EQ(tab.toggle.Get()->Value(), i == 2);
    }
    EXPECT_EQ(bar->currentId, 2);
    // Tabs of 213 with 145 visible; titles at the collider centre, the unselected ones 4 lower.
    EXPECT_EQ(bar->tabs[2]->Width(), 213);
    EXPECT_EQ(TitleAt(bar->tabs[2]), (engine::Vector3 { 100, -32, 0 }));
    EXPECT_EQ(TitleAt(bar->tabs[0]), (engine::Vector3 { 100, -36, 0 }));

    bar->OpenPageAt(0, {});
    // Tab 4 is now four away from the selection, so its depth is 11 - 2 * 4 = 3.
    EXPECT_EQ(bar->tabs[4]->checkSprite.Get()->SpriteName(), "tab_dark_4");
    EXPECT_EQ(bar->tabs[4]->checkSprite.Get()->Depth(), 3);
    EXPECT_EQ(bar->tabs[1]->checkSprite.Get()->Depth(), 9);
}

TEST_F(TabNavigationTest, FarTabsUseTheFifthDarkBackgroundAndStyleTwoItsColours)
{
    auto bar = BarWithPages(7);
    // Set after the tabs exist; the colours and title offset are applied when a page is opened.
    bar->colorType = 2;
    bar->isUnselectDown = false;
    const engine::Vector3 before = TitleAt(bar->tabs[6]);
    bar->OpenPageAt(0, {});
    // The sprite number follows the distance but stops at 5: tab 6 is six away and tab 5 is five
    // away, and both use the same one.
    EXPECT_EQ(bar->tabs[6]->checkSprite.Get()->SpriteName(), "tab_dark_5");
    EXPECT_EQ(bar->tabs[5]->checkSprite.Get()->SpriteName(), "tab_dark_5");
    EXPECT_EQ(bar->tabs[0]->lblTitle.Get()->GetColor(), TabNavigation::COLOR_SELECT_TEXT_2);
    EXPECT_EQ(bar->tabs[0]->lblTitle.Get()->EffectColor(), TabNavigation::COLOR_SELECT_EFFECT_2);
    EXPECT_EQ(bar->tabs[3]->lblTitle.Get()->GetColor(), TabNavigation::COLOR_UNSELECT_TEXT_2);
    EXPECT_EQ(bar->tabs[3]->lblTitle.Get()->EffectColor(), TabNavigation::COLOR_UNSELECT_EFFECT_2);
    EXPECT_EQ(TitleAt(bar->tabs[6]), before) << "titles stay where they are";

    bar->colorType = 3;
    // Tab 1 is unselected at this point, so it has to keep its unselected colour even once it is
    // opened, while its font still grows.
    const engine::Color kept = bar->tabs[1]->lblTitle.Get()->GetColor();
    bar->OpenPageAt(1, {});
    EXPECT_EQ(bar->tabs[1]->lblTitle.Get()->GetColor(), kept) << "another style keeps the colours";
    EXPECT_EQ(bar->tabs[1]->lblTitle.Get()->FontSize(), 28);
}

TEST_F(TabNavigationTest, OnePageOrNoColouringNeverRestyles)
{
    auto bar = BarWithPages(1);
    bar->OpenPageAt(0, {});
    auto& tab = *bar->tabs[0];
    // A lone tab keeps the template's font size and depth, but its toggle is still switched on.
    EXPECT_EQ(tab.lblTitle.Get()->FontSize(), 24);
    EXPECT_EQ(tab.checkSprite.Get()->Depth(), 0);
    EXPECT_TRUE(tab.toggle.Get()->Value());

    auto plain = BarWithPages(3);
    plain->isColor = false;
    plain->OpenPageAt(1, {});
    EXPECT_EQ(plain->tabs[0]->checkSprite.Get()->SpriteName(), "tab_bg");
    EXPECT_EQ(plain->tabs[1]->lblTitle.Get()->FontSize(), 24);
    // Turning the colouring off affects the looks alone; the selection is still tracked.
    EXPECT_EQ(plain->currentId, 1);
}

TEST_F(TabNavigationTest, OpeningTheOpenPageSetsTheTogglesAndRestylesAgain)
{
    auto bar = BarWithPages(3);
    std::vector<int> opened;
    bar->PageOpened.Add([&](int i, const TabNavigation::PageId&) { opened.push_back(i); });
    bar->OpenPageAt(1, {});
    // Spoils the toggle and the font by hand, so that opening the same page again has something to
    // repair.
    bar->tabs[1]->toggle.Get()->SetValue(false);
    bar->tabs[1]->lblTitle.Get()->SetFontSize(10);
    bar->OpenPageAt(1, {});
    // The second opening raised no event, although toggles and style were written again.
    EXPECT_EQ(opened, std::vector<int> { 1 });
    EXPECT_TRUE(bar->tabs[1]->toggle.Get()->Value());
    EXPECT_EQ(bar->tabs[1]->lblTitle.Get()->FontSize(), 28);
    EXPECT_EQ(ErrorOf([&] { bar->OpenPageAt(3, {}); }), "range out of range|id");
}

TEST_F(TabNavigationTest, ATapRaisesToggleSelectedOnlyWithAListenerAndForAnotherTab)
{
    auto bar = BarWithPages(3);
    bar->OpenPageAt(0, {});
    // currentId moves along with a raised event; with nobody listening it has to stay, or the bar
    // would mark a tab whose page never opened.
    Tap(bar->tabs[1]);
    EXPECT_EQ(bar->currentId, 0) << "without a listener nothing changes";

    std::vector<std::string> selected;
    bar->ToggleSelected.Add([&](int i, const TabNavigation::PageId& id) { selected.push_back(std::to_string(i) + " " + id.value_or("-")); });
    Tap(bar->tabs[0]);
    EXPECT_TRUE(selected.empty()) << "the selected tab raises nothing";
    Tap(bar->tabs[2]);
    // Index and id, which happen to be equal here.
    EXPECT_EQ(selected, std::vector<std::string> { "2 2" });
    EXPECT_EQ(bar->currentId, 2);
    // The listener is expected to open the page; this one just records the call.
    EXPECT_EQ(bar->CurrentPageIndex(), 0) << "the bar switches no page by itself";
    // The comparison is with the selected tab and not with the open page, so a second tap is
    // silent even though page 0 is still open.
    Tap(bar->tabs[2]);
    EXPECT_EQ(selected.size(), 1u);
    // An object that is no tab of this bar, and null, are both ignored.
    bar->OnButtonClicked(engine::SceneObject::Create("stranger"));
    bar->OnButtonClicked(nullptr);
    EXPECT_EQ(selected.size(), 1u);
}

TEST_F(TabNavigationTest, RemovingAPageDestroysItsTabAndLaysOutAgain)
{
    auto bar = BarWithPages(3);
    // Held here so the tab can still be asked about its state after the bar has let go of it.
    auto removed = bar->tabs[1];
    bar->RemovePage("1");
    EXPECT_EQ(bar->tabs.size(), 2u);
    EXPECT_EQ(bar->GetTabById("1"), nullptr);
    // Destruction is checked after a frame has run, while the tab has left the list already.
    app.Step();
    EXPECT_TRUE(removed->IsDestroyed());
    // Two tabs would get 932 / 2 + 68 = 534, which the cap brings down to 333.
    const int b = (1000 - 68 * 2 + 68) / 2 + 68;
    EXPECT_EQ(bar->tabs[0]->Width(), std::min(b, 333));
    EXPECT_NEAR(At(bar->tabs[1]).x, 0.7f + 265.f, 1e-3);

    // A removed id is free again, and the page goes to the end of the list.
    bar->AddPage("1", "back", nullptr);
    ASSERT_NE(bar->GetTabById("1"), nullptr);
    EXPECT_EQ(bar->GetTabById("1"), bar->tabs[2]);
    EXPECT_EQ(ErrorOf([&] { bar->RemovePageAt(3); }), "range out of range|index:3");
    EXPECT_EQ(bar->tabs.size(), 3u);
    // A missing id finds no tab and raises no error.
    EXPECT_EQ(bar->GetTabById(std::nullopt), nullptr);
}

TEST_F(TabNavigationTest, TogglesByGroupAndIndex)
{
    auto bar = BarWithPages(2);
    bar->setButtonToggleGroup(4);
    // The group is written to tabs that already exist, so it can be changed after the pages are
    // added.
    EXPECT_EQ(bar->tabs[0]->toggle.Get()->Group, 4);
    EXPECT_EQ(bar->tabs[1]->toggle.Get()->Group, 4);
    bar->setButtonToggleValue(1, true);
    EXPECT_TRUE(bar->tabs[1]->toggle.Get()->Value());
    // Two tabs allow indexes 0 and 1.
    EXPECT_EQ(ErrorOf([&] { bar->setButtonToggleValue(2, true); }), "range out of range|index");
}

TEST_F(TabNavigationTest, WideningATabScalesWhatItsSpritesCarry)
{
    std::shared_ptr<engine::SceneObject> holder = engine::SceneObject::Create("holder");
    auto tab = TabTemplate(holder, 150);
    // No bar hands down the flags here, so they are set by hand.
    tab->isOverlay = false;
    tab->isHorizontal = true;
    EXPECT_EQ(tab->Width(), 150) << "read from the background first";
    auto deco = tab->checkSprite.Get()->Object()->Find("deco")->GetComponent<engine::UISprite>();
    auto glow = tab->checkSprite.Get()->Object()->Find("glow");
    EXPECT_EQ(deco->Width(), 100);

    // The ratio 225 / 150 = 1.5 is applied to what hangs under the background: the sprite's width
    // goes from 100 to 150, and the plain child is scaled.
    tab->SetWidth(225);
    EXPECT_EQ(tab->checkSprite.Get()->Width(), 225);
    EXPECT_EQ(tab->ActiveSprite()->Width(), 225);
    EXPECT_EQ(deco->Width(), 150);
    EXPECT_FLOAT_EQ(glow->LocalScale().x, 1.5f);
    EXPECT_EQ(TitleAt(tab), (engine::Vector3 { 112, -35, 0 }));

    // The children are scaled by a ratio to the previous width, so applying it twice would take
    // the sprite to 225.
    tab->SetWidth(225);
    EXPECT_EQ(deco->Width(), 150) << "the same width again does nothing";
    EXPECT_FLOAT_EQ(glow->LocalScale().x, 1.5f);

    // 150 * 1.25 = 187.5 goes to the even 188; 101 * 1.25 = 126.25 to 126.
    auto odd = TabTemplate(holder, 120);
    odd->isOverlay = false;
    auto oddDeco = odd->checkSprite.Get()->Object()->Find("deco")->GetComponent<engine::UISprite>();
    oddDeco->SetWidth(150);
    // From 120 to 150 is a ratio of 1.25, chosen to make the child's new width end in exactly one
    // half.
    odd->SetWidth(150);
    EXPECT_EQ(oddDeco->Width(), 188);
}

TEST_F(TabNavigationTest, HeightsComeFromTheStyleOrTheBackground)
{
    auto holder = engine::SceneObject::Create("holder");
    auto overlaid = TabTemplate(holder, 200, 80);
    overlaid->isOverlay = true;
    // An overlaid tab reports the fixed row height, whatever its background measures.
    EXPECT_EQ(overlaid->Height(), 64);
    auto plain = TabTemplate(holder, 200, 80);
    EXPECT_EQ(plain->Height(), 80);
    plain->SetHeight(30);
    EXPECT_EQ(plain->Height(), 30);
    // Unlike a width, a new height is not passed on to the sprites.
    EXPECT_EQ(plain->checkSprite.Get()->Height(), 80) << "a height write only stores";
}

TEST_F(TabNavigationTest, TheBadgeSitsLeftOfTheTitleOrAtTheEndOfAVerticalTab)
{
    auto bar = BarWithPages(2);
    auto tab = bar->tabs[0];
    auto badge = tab->ext.Get();
    // Zero and negative counts hide the badge; a positive one shows it and becomes its text.
    tab->SetFlag(0);
    EXPECT_FALSE(badge->ActiveSelf());
    tab->SetFlag(12);
    EXPECT_TRUE(badge->ActiveSelf());
    EXPECT_EQ(badge->Find("num")->GetComponent<engine::UILabel>()->Text(), "12");
    tab->SetFlag(-3);
    EXPECT_FALSE(badge->ActiveSelf());

    tab->setFlagPosition();
    const auto title = tab->lblTitle.Get();
    // Both positions are centres, so half the badge's 30 plus half the title's width sets them
    // side by side. The sum is halved as a whole number, as in the layout.
    const float x = title->Object()->LocalPosition().x - static_cast<float>((30 + title->Width()) / 2);
    EXPECT_EQ(badge->LocalPosition(), (engine::Vector3 { x, -12, 0 }));

    tab->isHorizontal = false;
    tab->setFlagPosition();
    // In a vertical bar the title plays no part: the badge centre sits 12 in from the right edge
    // and 12 down.
    EXPECT_EQ(badge->LocalPosition(), (engine::Vector3 { static_cast<float>(tab->Width() - 12), -12, 0 }));

    auto bare = TabTemplate(engine::SceneObject::Create("holder"), 100);
    bare->ext.Reset();
    bare->SetFlag(3); // no badge: nothing
}
