/*
 * Drives a PagedListView through arrow taps, point taps and drags, and checks the current page,
 * the page points and the arrows. Make builds a pager from a template and Show fills it in a fixed
 * order: clear, set the count, load the list, make the points, refresh. A move sets isPageMoving
 * at once, while currentIndex, points and arrows follow in a later refresh. The tests therefore
 * advance the manual clock with Run to just before and just after that refresh.
 */
#include "engine/Template.h"
#include "engine/input/Collider.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/UIWidget.h"
#include "tests/ui/list/ListFixture.h"
#include "ui/list/PagedListView.h"

using namespace listtest;

namespace {

// A pager of a set number of pages, each page one row of the shared test row.
class TestPager final : public PagedListView {
public:
    // Answers both the list's row count and the pager's page count, so the two agree; Show sets it
    // before anything asks.
    int32_t pages { 0 };
    int GetTotalNum(ZRListView&) override { return pages; }
    std::string_view TypeName() const override { return "TestPager"; }

private:
    int32_t PageCount() const override { return pages; }
};

// A pager built as the dialogs' templates build theirs: rows 800 wide along a horizontal
// list, the template point at x 100 with its "off" and "on" parts, swaying arrows.
struct Pager : ListFixture {
    // Gives the template its size before Make copies it. At 800 the row is as wide as the clip
    // region, so one row fills the view and counts as one page.
    void SetUp() override
    {
        ListFixture::SetUp();
        auto widget = rowTemplate->Object()->AddComponent<engine::UIWidget>();
        widget->SetRawPivot(engine::UIWidget::Pivot::TopLeft);
        widget->SetDimensions(800, 100);
        rowTemplate->Object()->AddComponent<engine::BoxCollider>()->SetSize({ 800, 100, 0 });
    }

    std::shared_ptr<TestPager> Make(int32_t pages)
    {
        engine::Template t { "pager", [&](const std::shared_ptr<SceneObject>& o) {
                                auto view = o->AddComponent<TestPager>();
                                auto list = SceneObject::Create("list", o)->AddComponent<ZRListView>();
                                list->movement = Movement::Horizontal;
                                view->listView = list;
                                view->listItem = std::static_pointer_cast<ViewListItem>(rowTemplate);
                                view->pagePointsParent = SceneObject::Create("points", o);
                                // The template point hangs beside the points' parent, not under
                                // it, so Points lists the copies alone.
                                auto point = SceneObject::Create("point", o);
                                point->SetLocalPosition({ 100, -300, 0 });
                                SceneObject::Create("off", point);
                                SceneObject::Create("on", point);
                                view->pagePointTemp = point;
                                // Walks the two arrow fields by address, so one body creates each
                                // object and stores it in the matching field.
                                for (auto* arrow : { &view->leftArrow, &view->rightArrow }) {
                                    auto a = SceneObject::Create(arrow == &view->leftArrow ? "left" : "right", o);
                                    // The tween starts disabled, so a running one later shows that
                                    // the pager itself started the sway.
                                    a->AddComponent<engine::TweenPosition>()->SetEnabled(false);
                                    *arrow = a;
                                }
                            } };
        auto view = SceneObject::Instantiate(t, root)->template GetComponent<TestPager>();
        Show(*view, pages);
        return view;
    }
    // As a dialog fills its pages.
    static void Show(TestPager& view, int32_t pages)
    {
        // Clearing drops the points and the pending refresh of an earlier fill, which lets a test
        // call Show again on the same pager.
        view.clearData();
        // The count must be in place before the reload and before the points are made, since both
        // depend on it.
        view.pages = pages;
        view.initUI();
        view.listView.Get()->ResetPosition();
        view.listView.Get()->ReloadData();
        view.initPagePoints();
        // The refresh comes last because it lights one of the points made just above and sets the
        // arrows to match.
        view.setPageUI();
    }
    // Each point as name@x, "*" where it is lit.
    static std::vector<std::string> Points(const PagedListView& view)
    {
        // A "!" is appended when "on" and "off" are both active or both inactive, so an expected
        // text without it also proves that exactly one part shows. The x is cut to a whole number.
        std::vector<std::string> out;
        for (const auto& p : view.pagePointsParent.Get()->Children())
            out.push_back(p->Name() + "@" + std::to_string(static_cast<int>(p->LocalPosition().x)) + (p->Find("on")->ActiveSelf() ? "*" : "")
                + (p->Find("off")->ActiveSelf() == p->Find("on")->ActiveSelf() ? "!" : ""));
        return out;
    }
    // Which arrows show: "", "L", "R" or "LR".
    static std::string Arrows(const PagedListView& view)
    {
        return std::string(view.leftArrow.Get()->ActiveSelf() ? "L" : "") + (view.rightArrow.Get()->ActiveSelf() ? "R" : "");
    }
    static bool Swaying(const engine::Weak<SceneObject>& arrow) { return arrow.Get()->GetComponent<engine::TweenPosition>()->IsRunning(); }
    // Uses frames of 0.02 s, because the fixture's 0.1 s is too coarse to check both sides of the
    // 0.52 s refresh. The shorter frame stays set for the rest of the test.
    void Run(double seconds)
    {
        app.GetClock().SetFrameLength(0.02);
        app.StepFor(seconds);
    }
};

}

TEST_F(Pager, APointAPageSpacedAboutTheTemplateWithTheFirstLitAndArrowsTowardsTheOtherPages)
{
    struct Case {
        int32_t pages;
        std::vector<std::string> points;
        std::string arrows;
    };
    // Neighbouring points lie 38 apart and the row is centred on the template's x of 100. Two
    // pages start at 100 - 19 = 81, three at 100 - 38 = 62.
    const std::vector<Case> cases {
        { 0, {}, "" },
        { 1, { "0@100*" }, "" },
        { 2, { "0@81*", "1@119" }, "R" },
        { 3, { "0@62*", "1@100", "2@138" }, "R" },
    };
    for (const auto& c : cases) {
        auto view = Make(c.pages);
        EXPECT_EQ(Points(*view), c.points) << c.pages << " pages";
        EXPECT_EQ(Arrows(*view), c.arrows) << c.pages << " pages";
        EXPECT_FALSE(view->pagePointTemp.Get()->ActiveSelf()) << "the template point stays hidden";
        EXPECT_EQ(view->currentIndex, 0);
        EXPECT_FALSE(view->isPageMoving);
        // Removes this pager from the root before the next case builds its own.
        SceneObject::DestroyImmediate(view->ObjectPtr());
    }
}

// Follows two moves right and one left, with refused taps at both ends and in mid-move. The waits
// of the first move add up to 0.2, 0.5 and 0.54 s, which brackets the refresh at 0.52 s.
TEST_F(Pager, AnArrowMovesOnePageRefreshingJustAfterTheMoveAndIgnoresTapsMeanwhile)
{
    auto view = Make(3);
    view->OnClickLeftArrow();
    EXPECT_FALSE(view->isPageMoving) << "nothing left of the first page";

    view->OnClickRightArrow();
    EXPECT_TRUE(view->isPageMoving);
    EXPECT_EQ(Arrows(*view), "") << "the arrows hide while a page moves";
    Run(0.2);
    view->OnClickRightArrow();
    // Had this tap counted, the pager would head for page 2 instead of settling on page 1.
    view->OnClickPagePoint(view->pagePointsParent.Get()->GetChild(2));
    Run(0.3);
    EXPECT_TRUE(view->isPageMoving) << "the refresh waits 0.52 s";
    Run(0.04);
    EXPECT_FALSE(view->isPageMoving);
    EXPECT_EQ(view->currentIndex, 1) << "the taps during the move were ignored";
    EXPECT_EQ(Points(*view), (std::vector<std::string> { "0@62", "1@100*", "2@138" }));
    EXPECT_EQ(Arrows(*view), "LR");
    EXPECT_TRUE(Swaying(view->leftArrow) && Swaying(view->rightArrow)) << "both arrows sway between the ends";

    view->OnClickRightArrow();
    Run(0.6);
    EXPECT_EQ(view->currentIndex, 2);
    EXPECT_EQ(Arrows(*view), "L");
    view->OnClickRightArrow();
    EXPECT_FALSE(view->isPageMoving) << "nothing right of the last page";
    view->OnClickLeftArrow();
    Run(0.6);
    EXPECT_EQ(view->currentIndex, 1);
}

// Raises the list's drag events directly instead of simulating a pointer, so the begin and end
// handling is tested apart from scrolling.
TEST_F(Pager, ADragHidesTheArrowsAndItsEndShowsThePageTheListSettledOn)
{
    auto view = Make(3);
    view->listView.Get()->onListViewDragBegin();
    EXPECT_TRUE(view->isPageMoving);
    EXPECT_EQ(Arrows(*view), "");
    view->OnClickRightArrow();
    // Waits longer than an arrow's 0.52 s refresh, so a tap that had been accepted would already
    // show in currentIndex.
    Run(0.6);
    EXPECT_EQ(view->currentIndex, 0) << "arrows wait while a drag runs";
    // Places the list on row 2 without telling the pager. The index of 2 after the drag's end must
    // therefore come from where the list stands.
    view->listView.Get()->Focus(2, 0, true);
    view->listView.Get()->onListViewDragFinished();
    EXPECT_FALSE(view->isPageMoving);
    EXPECT_EQ(view->currentIndex, 2);
    EXPECT_EQ(Points(*view), (std::vector<std::string> { "0@62", "1@100", "2@138*" }));
    EXPECT_EQ(Arrows(*view), "L");
}

TEST_F(Pager, APointTapJumpsToItsPageTakingLongerTheFartherItIs)
{
    struct Case {
        int32_t pages;
        int32_t point;
        // The jump's time: 1.7 s over the whole row of pages, plus 0.3 s.
        double seconds;
    };
    // The time is 1.7 * distance / (pages - 1) + 0.3, starting from page 0. Five pages to point 1
    // take 1.7 * 1 / 4 + 0.3 = 0.725 s, and a row of two already spans its whole length, 2.0 s.
    for (const auto& c : { Case { 3, 2, 2.0 }, Case { 5, 1, 0.725 }, Case { 2, 1, 2.0 } }) {
        auto view = Make(c.pages);
        view->OnClickPagePoint(view->pagePointsParent.Get()->GetChild(c.point));
        EXPECT_TRUE(view->isPageMoving);
        EXPECT_EQ(Arrows(*view), "");
        // The two runs end 0.05 s before and 0.05 s after the expected time, so a jump that is too
        // short or too long fails.
        Run(c.seconds - 0.05);
        EXPECT_TRUE(view->isPageMoving) << c.pages << " pages to " << c.point;
        Run(0.1);
        EXPECT_FALSE(view->isPageMoving) << c.pages << " pages to " << c.point << ": the page shows once the list settles";
        EXPECT_EQ(view->currentIndex, c.point);
        SceneObject::DestroyImmediate(view->ObjectPtr());
    }
}

TEST_F(Pager, APointTapWithoutAPageOfItsNumberMovesNothing)
{
    auto view = Make(3);
    // The page number comes from the object's name: "x" is no number, "3" and "-1" lie outside
    // pages 0 to 2, and "0" is the page already shown.
    for (const std::string name : { "x", "3", "-1", "0" }) {
        auto stray = SceneObject::Create(name);
        view->OnClickPagePoint(stray);
        EXPECT_FALSE(view->isPageMoving) << name;
        SceneObject::DestroyImmediate(stray);
    }
    view->OnClickPagePoint();
    // An argument of another type counts as no point, even though its text is a valid page number.
    view->OnClickPagePoint(std::string("2"));
    EXPECT_FALSE(view->isPageMoving) << "no point given";
}

// Covers a pager without pages, then a clear in the middle of a move, then a second fill.
TEST_F(Pager, WithoutPagesNothingMovesAndClearingTakesThePointsAndTheRefreshAway)
{
    auto view = Make(0);
    view->onDragBegin();
    view->OnClickRightArrow();
    EXPECT_FALSE(view->isPageMoving);

    Show(*view, 3);
    view->OnClickRightArrow();
    // The move has queued its refresh by name; the clear below must cancel it, or it would run on
    // a pager without points.
    EXPECT_TRUE(view->IsInvoking("setPageUI"));
    view->clearData();
    EXPECT_TRUE(Points(*view).empty());
    // -1 stands for no page, as distinct from 0, the first one.
    EXPECT_EQ(view->currentIndex, -1);
    EXPECT_FALSE(view->IsInvoking("setPageUI"));
    Show(*view, 2);
    EXPECT_EQ(Points(*view), (std::vector<std::string> { "0@81*", "1@119" }));
}

TEST_F(Pager, UnderAHiddenParentNoPointsAreMadeAndTheArrowsStayOff)
{
    auto view = Make(0);
    // Hidden after a fill with zero pages, so no point exists yet and an empty result shows that
    // the second fill made none.
    view->pagePointsParent.Get()->SetActive(false);
    Show(*view, 3);
    EXPECT_TRUE(Points(*view).empty());
    EXPECT_EQ(Arrows(*view), "") << "the arrows follow the points";
}

// The handlers must be reachable by their text names, through Invoke for the arrows and through a
// message for the points, so renaming one breaks this test.
TEST_F(Pager, TheArrowsAndThePointsAnswerByName)
{
    auto view = Make(3);
    view->Invoke("OnClickRightArrow", 0);
    // A delay of 0 still leaves the call to the application's next frame, hence the step before
    // the check.
    app.Step();
    EXPECT_TRUE(view->isPageMoving);
    Run(0.6);
    EXPECT_EQ(view->currentIndex, 1);
    view->Invoke("OnClickLeftArrow", 0);
    Run(0.6);
    EXPECT_EQ(view->currentIndex, 0);
    // The message climbs from the point through its parent to the pager and runs the handler at
    // once, so no frame is needed before the check.
    view->pagePointsParent.Get()->GetChild(2)->SendMessageUpwards("OnClickPagePoint", view->pagePointsParent.Get()->GetChild(2));
    EXPECT_TRUE(view->isPageMoving);
}
