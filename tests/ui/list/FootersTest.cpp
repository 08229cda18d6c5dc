/*
 * Drives the two footers that ask for more rows: one waits for a tap and cycles dots in its label,
 * the other also starts by itself once its marker is inside the clip region. Both report through
 * clickItemHandler and stay in the Loading state until setState puts them back to Normal. The
 * self-loading one asks only after its spinner has finished, so the tests step the clock to just
 * before and just past that moment.
 */
#include "content/I18n.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "tests/ui/list/ListFixture.h"
#include "ui/list/ListViewItemMore.h"
#include "ui/list/ListViewItemMoreLoading.h"

using namespace listtest;

namespace {

struct Footers : ListFixture {
    void SetUp() override
    {
        ListFixture::SetUp();
        // The strings must be in place before a footer is activated, since it takes its texts from
        // them.
        ZR::I18N::I18n::Init({ { "common.loadmore", "Load more" }, { "common.loading", "Loading" } });
    }
    void TearDown() override { ZR::I18N::I18n::ResetForTests(); }
};

TEST_F(Footers, TheLoadingDotsCycleEveryTwoSeconds)
{
    // At 0.25 s a frame, each of the four texts lasts two frames and the cycle starts again with
    // the ninth.
    app.GetClock().SetFrameLength(0.25);
    auto o = SceneObject::Create("more", root);
    // Kept inactive until the label is attached, so that the footer finds it when it wakes and can
    // fill in its text.
    o->SetActive(false);
    auto footer = o->AddComponent<ListViewItemMore>();
    footer->loadMoreLabel = SceneObject::Create("label", o)->AddComponent<engine::UILabel>();
    o->SetActive(true);
    EXPECT_EQ(footer->Type(), "ListViewItemMore");
    EXPECT_EQ(footer->loadingStr, "Loading");
    EXPECT_EQ(footer->loadMoreLabel.Get()->Text(), "Load more");
    int taps = 0;
    footer->clickItemHandler = [&](const std::shared_ptr<ViewListItem>& sender, const std::shared_ptr<ItemEventArgs>& args) {
        ++taps;
        EXPECT_EQ(sender, footer);
        EXPECT_EQ(args, nullptr);
    };
    o->SendMessage("OnClick");
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(footer->state(), ListViewItemMore::State::Loading);
    std::vector<std::string> seen;
    for (int i = 0; i < 10; ++i) {
        app.Step();
        seen.push_back(footer->loadMoreLabel.Get()->Text());
    }
    const std::vector<std::string> want { "Loading", "Loading", "Loading.", "Loading.", "Loading..", "Loading..", "Loading...", "Loading...",
        "Loading", "Loading" };
    EXPECT_EQ(seen, want);
    // The label is read only after the next frame has run.
    footer->setState(ListViewItemMore::State::Normal);
    app.Step();
    EXPECT_EQ(footer->loadMoreLabel.Get()->Text(), "Load more");
}

// A footer under a clipping panel 400 high from the origin down; its marker is a 50 x 50
// widget at the footer's origin.
struct SelfLoading : Footers {
    std::shared_ptr<engine::UIPanel> panel;
    std::shared_ptr<ListViewItemMoreLoading> footer;
    std::shared_ptr<SceneObject> spinner;
    int asks { 0 };

    void SetUp() override
    {
        Footers::SetUp();
        auto clip = SceneObject::Create("clip", root);
        panel = clip->AddComponent<engine::UIPanel>();
        panel->SetClipping(engine::UIPanel::Clipping::SoftClip);
        auto o = SceneObject::Create("footer", clip);
        // Starts far below the 400 high clip, so nothing loads until a test moves the footer up.
        // The footer's panel is left unset here: a test that wants loading on sight has to assign
        // it.
        o->SetLocalPosition({ 0, -1000, 0 });
        footer = o->AddComponent<ListViewItemMoreLoading>();
        footer->icoLoad = SceneObject::Create("ico", o)->AddComponent<engine::UIWidget>();
        footer->icoLoad.Get()->SetDimensions(50, 50);
        spinner = SceneObject::Create("spinner", o);
        footer->loading = spinner;
        footer->clickItemHandler = [this](const std::shared_ptr<ViewListItem>&, const std::shared_ptr<ItemEventArgs>&) { ++asks; };
    }
};

TEST_F(SelfLoading, ItLoadsWhenItsMarkerScrollsIntoViewAfterTheSpinner)
{
    EXPECT_EQ(footer->Type(), "ListViewItemMoreLoading");
    footer->panel = panel;
    app.StepFrames(3);
    EXPECT_EQ(footer->state(), ListViewItemMoreLoading::State::Normal) << "below the clip region";
    footer->Object()->SetLocalPosition({ 0, -100, 0 });
    app.Step();
    EXPECT_EQ(footer->state(), ListViewItemMoreLoading::State::Loading);
    EXPECT_TRUE(footer->showTween);
    // The spin takes 2 * 0.3 = 0.6 s, so 0.4 s is too early for the request and the further 0.2 s
    // completes it.
    app.StepFor(0.4);
    EXPECT_EQ(asks, 0);
    EXPECT_NE(spinner->LocalEulerAngles().z, 0) << "spinning";
    app.StepFor(0.2);
    EXPECT_EQ(asks, 1) << "two turns of 0.3 s";
    app.StepFor(2);
    EXPECT_EQ(asks, 1) << "once a loading phase";

    // Going back to Normal arms the footer again. As the marker is still in view it starts a new
    // spin without a tap, and 0.8 s covers its 0.6 s.
    footer->setState(ListViewItemMoreLoading::State::Normal);
    EXPECT_FALSE(footer->showTween);
    app.StepFor(0.8);
    EXPECT_EQ(asks, 2) << "still in view: the next phase";
}

TEST_F(SelfLoading, WithoutAPanelItWaitsForATap)
{
    app.StepFrames(3);
    // The same place that starts loading in the test above; without a panel to compare with, the
    // footer stays Normal.
    footer->Object()->SetLocalPosition({ 0, -100, 0 });
    app.StepFor(1);
    EXPECT_EQ(footer->state(), ListViewItemMoreLoading::State::Normal);
    EXPECT_EQ(asks, 0);
    footer->Object()->SendMessage("OnClick");
    app.StepFor(1);
    EXPECT_EQ(asks, 1);
}

TEST_F(SelfLoading, ASpinnerSetBackToNormalMidTurnDoesNotAsk)
{
    footer->OnClick();
    app.StepFor(0.3);
    // Half of the 0.6 s has passed, and the reset drops the pending request. With no panel set,
    // nothing starts a new phase in the second that follows.
    footer->setState(ListViewItemMoreLoading::State::Normal);
    app.StepFor(1);
    EXPECT_EQ(asks, 0);
    footer->SetLoadingPositionX(30);
    // Only x comes from the caller; the footer supplies the -65.
    EXPECT_EQ(spinner->LocalPosition(), (Vector3 { 30, -65, 0 }));
}

}
