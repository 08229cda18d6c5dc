/*
 * Checks which of a list's four edge shadows light up as its content scrolls. The first test feeds
 * positions straight into the two update methods; the others let a list or a scroll view drive the
 * shadow and compare the outcome with Lit. A shadow under a list is updated by that list, while
 * one beside a scroll view attaches itself on its first frame and then follows the view's move
 * event.
 */
#include "engine/ui/UISprite.h"
#include "tests/support/LogCapture.h"
#include "tests/ui/list/ListFixture.h"
#include "ui/list/ZRListViewShadow.h"

using namespace listtest;
using ShadowType = ZRListViewShadow::ShadowType;

namespace {

// Which of top, bottom, left, right are lit: "TB.." and so on.
std::string Lit(const ZRListViewShadow& s)
{
    // A missing sprite and an inactive one both read as a dot. The sprite's own flag is used, so
    // hidden parents make no difference.
    auto on = [](const engine::Weak<engine::UISprite>& w, char c) {
        auto sprite = w.Get();
        return sprite && sprite->Object()->ActiveSelf() ? c : '.';
    };
    return { on(s.topshadow, 'T'), on(s.bottomshadow, 'B'), on(s.leftshadow, 'L'), on(s.rightshadow, 'R') };
}

struct Shadows : ListFixture {
    // The four sprites start active, so a new shadow reads "TBLR" until something hides them; that
    // is why tests call HideAll before an update.
    std::shared_ptr<ZRListViewShadow> MakeShadow(const std::shared_ptr<SceneObject>& parent, ShadowType type = ShadowType::SCALE)
    {
        auto o = SceneObject::Create("shadow", parent);
        auto s = o->AddComponent<ZRListViewShadow>();
        s->type = type;
        s->topshadow = SceneObject::Create("top", o)->AddComponent<engine::UISprite>();
        s->bottomshadow = SceneObject::Create("bottom", o)->AddComponent<engine::UISprite>();
        s->leftshadow = SceneObject::Create("left", o)->AddComponent<engine::UISprite>();
        s->rightshadow = SceneObject::Create("right", o)->AddComponent<engine::UISprite>();
        return s;
    }
};

TEST_F(Shadows, EdgeRulesOfBothTypes)
{
    struct Case {
        ShadowType type;
        // In the cases top is the distance scrolled and bottom is the clip's lower edge at -(top +
        // 400). The content ends at bottomItemY - bottomItemHeight, for example -900 - 100 =
        // -1000, so bottom = -700 leaves 300 below.
        float top, bottom, topItemY, bottomItemY, bottomItemHeight;
        std::string lit;
    };
    const Case cases[] = {
        // At the start, content below: only the lower edge (SCALE), the upper sprite (SIMPLE).
        { ShadowType::SCALE, 0, -400, 0, -900, 100, ".B.." },
        { ShadowType::SIMPLE, 0, -400, 0, -900, 100, "T..." },
        // At the end: only the upper edge.
        { ShadowType::SCALE, 600, -1000, 0, -900, 100, "T..." },
        { ShadowType::SIMPLE, 600, -1000, 0, -900, 100, ".B.." },
        // In between: both.
        { ShadowType::SCALE, 300, -700, 0, -900, 100, "TB.." },
        // Content shorter than the clip: none.
        { ShadowType::SCALE, 0, -400, 0, -200, 100, "...." },
        { ShadowType::SIMPLE, 0, -400, 0, -200, 100, "...." },
    };
    auto shadow = MakeShadow(root);
    for (const auto& c : cases) {
        shadow->type = c.type;
        // Clears what the previous case lit, so each result comes from its own update.
        shadow->HideAll();
        shadow->UpdateVerticallyShadow(c.top, c.bottom, c.topItemY, c.bottomItemY, c.bottomItemHeight);
        EXPECT_EQ(Lit(*shadow), c.lit) << static_cast<int>(c.type) << " top " << c.top;
    }
    shadow->type = ShadowType::SCALE;
    // The content runs to 1800 + 200 = 2000. A view from 0 to 800 leaves some on the right, while
    // the one from 1200 to 2000 below leaves some on the left.
    shadow->UpdateHorizontalShadow(0, 800, 0, 1800, 200);
    EXPECT_EQ(Lit(*shadow), "...R");
    shadow->UpdateHorizontalShadow(1200, 2000, 0, 1800, 200);
    EXPECT_EQ(Lit(*shadow), "..L.");
    shadow->type = ShadowType::SIMPLE;
    shadow->UpdateHorizontalShadow(0, 800, 0, 1800, 200);
    EXPECT_EQ(Lit(*shadow), "..L.");

    // The value is neither SCALE nor SIMPLE. Both updates must leave the sprites alone, so the
    // left one lit just before stays lit.
    shadow->type = static_cast<ShadowType>(0);
    shadow->UpdateVerticallyShadow(300, -700, 0, -900, 100);
    shadow->UpdateHorizontalShadow(1200, 2000, 0, 1800, 200);
    EXPECT_EQ(Lit(*shadow), "..L.") << "another type changes nothing";

    shadow->topshadow.Reset();
    shadow->leftshadow.Reset();
    shadow->type = ShadowType::SCALE;
    shadow->UpdateVerticallyShadow(300, -700, 0, -900, 100);
    // Both positions are midway and would light all four sprites; with top and left gone, B and R
    // remain.
    shadow->UpdateHorizontalShadow(300, 1100, 0, 1800, 200);
    EXPECT_EQ(Lit(*shadow), ".B.R") << "missing sprites are skipped";
}

TEST_F(Shadows, AListDrivesItsShadowFromItsGeometry)
{
    std::shared_ptr<ZRListViewShadow> shadow;
    rows = 10;
    // The shadow is assigned before the list wakes, so the list can hide it at the start, ahead of
    // the first reload.
    auto list = MakeList(Movement::Vertical, [&](ZRListView& l) {
        shadow = MakeShadow(l.ObjectPtr());
        l.shadow = shadow;
    });
    EXPECT_EQ(Lit(*shadow), "....") << "hidden at the start";
    list->ReloadData();
    EXPECT_EQ(Lit(*shadow), ".B..");
    // Ten rows are 1000 high in a clip of 400, which leaves 600 to scroll: this move stops halfway
    // and the next one reaches the end.
    Move(*list, 0, 300);
    EXPECT_EQ(Lit(*shadow), "TB..");
    Move(*list, 0, 300);
    EXPECT_EQ(Lit(*shadow), "T...") << "at the end";
    rows = 3;
    list->ReloadData();
    EXPECT_EQ(Lit(*shadow), "....") << "shorter than the clip";
    // Lit by hand because the short list has just hidden them; otherwise the check for zero rows
    // would pass without the list doing anything.
    for (auto* s : { &shadow->topshadow, &shadow->bottomshadow })
        s->Get()->Object()->SetActive(true);
    rows = 0;
    list->ReloadData();
    EXPECT_EQ(Lit(*shadow), "....") << "no rows hide all";
}

TEST_F(Shadows, AHorizontalListLightsLeftAndRight)
{
    std::shared_ptr<ZRListViewShadow> shadow;
    rows = 10;
    auto list = MakeList(Movement::Horizontal, [&](ZRListView& l) {
        l.cellWidth = 200;
        shadow = MakeShadow(l.ObjectPtr(), ShadowType::SIMPLE);
        l.shadow = shadow;
    });
    list->ReloadData();
    EXPECT_EQ(Lit(*shadow), "..L.") << "SIMPLE: the content beyond the right edge lights the left sprite";
    // Ten cells of 200 make 2000 in a clip 800 wide, so 1200 is the full way to the end. The
    // content moves left, hence the minus sign.
    Move(*list, -1200, 0);
    EXPECT_EQ(Lit(*shadow), "...R");
}

TEST_F(Shadows, AFreeStandingShadowFollowsTheScrollViewBesideIt)
{
    auto area = SceneObject::Create("area", root);
    auto view = SceneObject::Create("view", area);
    // An offset other than zero, so that the later check shows the shadow taking over the view's
    // position.
    view->SetLocalPosition({ 30, 40, 0 });
    auto panel = view->AddComponent<engine::UIPanel>();
    panel->SetClipping(engine::UIPanel::Clipping::SoftClip);
    panel->SetBaseClipRegion({ 200, -150, 400, 300 });
    panel->SetClipOffset({ 0, -20 });
    auto sv = view->AddComponent<engine::UIScrollView>();
    sv->SetMovement(Movement::Vertical);
    int earlier = 0;
    // Set before the shadow attaches, to prove that the shadow adds its listener and doesn't
    // replace this one.
    sv->OnMove = [&](Vector3) { ++earlier; };

    auto shadow = MakeShadow(area);
    // A shadow without a list has no rows to measure, so these callbacks supply the geometry: the
    // last item starts at -500 and is 100 high, which makes 600 of content.
    shadow->GetTopItemY = [] { return 0.f; };
    shadow->GetBottomItemY = [] { return -500.f; };
    shadow->GetBottomItemHeight = [] { return 100.f; };
    app.Step(); // Start attaches
    EXPECT_TRUE(shadow->isInitDragPanel);
    EXPECT_EQ(shadow->dragPanel.Get(), sv);
    EXPECT_EQ(shadow->Object()->LocalPosition(), (Vector3 { 30, 40, 0 }));
    EXPECT_EQ(shadow->listZeroOffsetY, -20);

    shadow->HideAll();
    shadow->UpdateShadow();
    EXPECT_EQ(Lit(*shadow), ".B..") << "600 of content in a clip of 300";
    // The content overhangs the clip by 300, so a move of 350 goes past the end and leaves nothing
    // below.
    sv->MoveRelative({ 0, 350, 0 });
    EXPECT_EQ(Lit(*shadow), "T...") << "the moving event updates it";
    EXPECT_EQ(earlier, 1) << "beside the scroll view's other listener";

    LogCapture log;
    // With one vertical callback missing the update logs an error and lights nothing, even though
    // the other two are still set.
    shadow->GetBottomItemHeight = nullptr;
    shadow->HideAll();
    shadow->UpdateShadow();
    EXPECT_EQ(Lit(*shadow), "....");
    EXPECT_TRUE(log.Has(engine::LogType::Error, "vertical edge callbacks"));
}

TEST_F(Shadows, OnlyAShadowBesideAScrollViewAttaches)
{
    // Under a list: the list drives it.
    rows = 10;
    std::shared_ptr<ZRListViewShadow> underList;
    auto list = MakeList(Movement::Vertical, [&](ZRListView& l) { underList = MakeShadow(l.ObjectPtr()); });
    app.Step();
    EXPECT_TRUE(underList->isInitDragPanel);
    // Attaching counts as done although no scroll view was taken, which leaves the updates to the
    // list.
    EXPECT_EQ(underList->dragPanel.Get(), nullptr);

    // Nothing to follow: marked done, and updates do nothing.
    auto lonely = MakeShadow(SceneObject::Create("empty", root));
    app.Step();
    EXPECT_TRUE(lonely->isInitDragPanel);
    lonely->UpdateShadow();
    // The sprites are still in their initial active state, so the update neither lit nor hid
    // anything.
    EXPECT_EQ(Lit(*lonely), "TBLR");
    // Adds a scroll view beside the shadow after the attempt. isInitDragPanel is already set, so
    // the next update doesn't search again.
    auto view = SceneObject::Create("late", lonely->Object()->ParentPtr());
    view->AddComponent<engine::UIPanel>();
    view->AddComponent<engine::UIScrollView>();
    lonely->UpdateShadow();
    EXPECT_EQ(lonely->dragPanel.Get(), nullptr) << "the attempt is made once";
}

}
