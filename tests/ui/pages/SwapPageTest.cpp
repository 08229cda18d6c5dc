/*
 * Checks how a swap page adds, opens, hides and removes contents, mostly by comparing journal
 * lines with the exact order of events. Being hidden is a matter of position: a content out of
 * view stays active and stays a child of the swap page. The tests therefore compare local
 * positions with two fixed points as well as reading the journal. Adding the first page opens it,
 * so several tests clear the journal after their setup.
 */
#include "tests/ui/pages/PagesFixture.h"

using namespace pagestest;

namespace {

using Lines = std::vector<std::string>;
const engine::Vector3 kShown { 0, 0, 0 };
// Far above the origin on y; contents are moved between these two points.
const engine::Vector3 kHidden { 0, 10000, 0 };

class SwapPageTest : public PagesTest { };

}

TEST_F(SwapPageTest, TheFirstPageOpensAtOnceWithItsDataAndLaterDataIsUnused)
{
    auto swap = Swap("outer");
    auto a = Content("A", true);
    auto b = Content("B", true);
    // Values unlike the defaults, to tell apart what adding keeps (the scale) and what it resets
    // (the position).
    a->SetLocalScale({ 2, 2, 1 });
    a->SetLocalPosition({ 5, 6, 7 });
    swap->AddPageAt(0, "a", a, std::string("first"));
    EXPECT_EQ(Journal(), (Lines { "outer opened 0 a", "show A first" }));
    EXPECT_EQ(a->Parent(), swap->Object());
    EXPECT_EQ(a->LocalScale(), (engine::Vector3 { 2, 2, 1 })) << "re-parented keeping its local scale";
    EXPECT_EQ(a->LocalPosition(), kShown);
    EXPECT_EQ(swap->currentContent.Get(), a);
    EXPECT_EQ(swap->previousPageIndex, -1);
    EXPECT_EQ(swap->CurrentUIPageContent(), a->GetComponent<ZRContent>());

    Journal().clear();
    swap->AddPageAt(1, "b", b, std::string("second"));
    EXPECT_TRUE(Journal().empty());
    EXPECT_EQ(b->LocalPosition(), kHidden);
    EXPECT_TRUE(b->ActiveSelf()) << "hidden by moving it away, not by deactivating it";

    // The order is fixed: the opened event comes first, then the old content hides, the closed
    // event follows, and the new content shows last. The page gets "now"; the "second" given when
    // it was added never appears.
    swap->OpenPageAt(1, std::string("now"));
    EXPECT_EQ(Journal(), (Lines { "outer opened 1 b", "hide A", "outer closed", "show B now" }));
    EXPECT_EQ(a->LocalPosition(), kHidden);
    EXPECT_EQ(b->LocalPosition(), kShown);
    EXPECT_EQ(swap->previousPageIndex, 0);

    Journal().clear();
    swap->OpenPageAt(1, std::string("again"));
    EXPECT_TRUE(Journal().empty()) << "the open page: no event, nothing shown or hidden";
    // Going back passes no data, so A shows "-" and not the "first" it was added with.
    swap->OpenPreviousPage();
    EXPECT_EQ(Journal(), (Lines { "outer opened 0 a", "hide B", "outer closed", "show A -" }));
}

TEST_F(SwapPageTest, PlainContentsStayActiveOutOfViewAndASharedContentStaysInView)
{
    auto swap = Swap("outer");
    auto shared = Content("shared");
    auto other = Content("other");
    swap->AddPage("0", shared);
    swap->AddPage("1", shared);
    swap->AddPage("2", other);
    // Adding page 0 opened the content, then adding page 1 with the same object moved it away
    // again.
    EXPECT_EQ(shared->LocalPosition(), kHidden) << "every added content is hidden, the open one too";
    std::vector<engine::Vector3> atClose;
    swap->PreviousContentClosed.Add([&](SwapPage&) { atClose.push_back(shared->LocalPosition()); });
    swap->OpenPageAt(1, {});
    swap->OpenPageAt(0, {});
    // On the first switch the content is still away from the second add when the close event
    // fires, and is shown after it. On the second switch it is already in view and is not moved
    // away in between.
    EXPECT_EQ(atClose, (std::vector<engine::Vector3> { kHidden, kShown })) << "switching between its pages leaves it in view";
    EXPECT_EQ(shared->LocalPosition(), kShown);
    swap->OpenPageAt(2, {});
    EXPECT_EQ(shared->LocalPosition(), kHidden);
    EXPECT_TRUE(shared->ActiveSelf());
    EXPECT_EQ(other->LocalPosition(), kShown);

    SwapPage::SetContentVisible(other, false);
    EXPECT_EQ(other->LocalPosition(), kHidden);
    SwapPage::SetContentVisible(other, true);
    EXPECT_EQ(other->LocalPosition(), kShown);
    // A null content is accepted; the call just has to return.
    SwapPage::SetContentVisible(nullptr, true);
}

TEST_F(SwapPageTest, NestedSwapPagesCloseInsideOutAndOpenOutsideIn)
{
    auto outer = Swap("outer");
    auto a = Content("A", true);
    auto holder = engine::SceneObject::Create("holder", a);
    auto inner = Swap("inner", holder);
    auto a1 = Content("A1", true);
    auto a2 = Content("A2", true);
    inner->AddPage("a1", a1);
    inner->AddPage("a2", a2);
    // Opens the second inner page, so reopening the outer page can prove that it brings back A2
    // and not the first inner page.
    inner->OpenPageAt(1, {});
    // The search goes deeper than direct children: the inner swap page sits under "holder", which
    // sits under A.
    EXPECT_EQ(SwapPage::FindChildComponent<SwapPage>(*a), inner);
    auto b = Content("B", true);
    outer->AddPageAt(0, "a", a, std::string("data"));
    outer->AddPage("b", b);
    EXPECT_EQ(outer->CurrentContentChildSwapPage(), inner);

    Journal().clear();
    outer->OpenPageAt(1, std::string("to-b"));
    // The inner page has to hide while its outer page is still in place, so A2 goes before A. On
    // the way back A shows before A2.
    EXPECT_EQ(Journal(), (Lines { "outer opened 1 b", "hide A2", "inner closed", "hide A", "outer closed", "show B to-b" }));

    Journal().clear();
    outer->OpenPageAt(0, std::string("to-a"));
    EXPECT_EQ(Journal(), (Lines { "outer opened 0 a", "hide B", "outer closed", "show A to-a", "show A2 -" })) << "inner pages get no data";
    EXPECT_EQ(a2->LocalPosition(), kShown);
    EXPECT_EQ(a1->LocalPosition(), kHidden);
}

TEST_F(SwapPageTest, AddingAPageChecksTheContentAndTheListFirst)
{
    auto swap = Swap("outer");
    EXPECT_EQ(ErrorOf([&] { swap->AddPage("0", nullptr); }), "argument content|");
    EXPECT_EQ(ErrorOf([&] { swap->AddPage("0", swap->ObjectPtr()); }), "argument content|") << "a content holding the swap page itself";
    auto a = Content("A");
    swap->AddPage("0", a);
    auto b = Content("B");
    // A position of its own and no parent, so a failed add that had already moved the content
    // would be noticed below.
    b->SetLocalPosition({ 1, 2, 3 });
    EXPECT_EQ(ErrorOf([&] { swap->AddPage("0", b); }), "argument repate page|id");
    // The list holds one page, so index 5 lies past its end.
    EXPECT_EQ(ErrorOf([&] { swap->AddPageAt(5, "1", b, {}); }), "range must grater than 0|index");
    EXPECT_EQ(b->Parent(), nullptr) << "a failed add moves nothing";
    EXPECT_EQ(b->LocalPosition(), (engine::Vector3 { 1, 2, 3 }));
    EXPECT_EQ(ErrorOf([&] { swap->OpenPageAt(3, {}); }), "range out of range|id");
    EXPECT_EQ(swap->previousPageIndex, -1) << "a failed switch changes nothing";
    EXPECT_EQ(swap->NumPages(), 1);
    EXPECT_EQ(swap->GetPageAt(0)->title, std::nullopt);
}

TEST_F(SwapPageTest, RemovingAPageLeavesItsContentWhereItIs)
{
    auto swap = Swap("outer");
    auto a = Content("A");
    auto b = Content("B");
    swap->AddPage("a", a);
    swap->AddPage("b", b);
    // The page removed here is not the open one. Its content is neither destroyed nor handed back:
    // it remains a hidden child, and the caller still holds it.
    swap->RemovePage("b");
    EXPECT_EQ(b->Parent(), swap->Object());
    EXPECT_EQ(b->LocalPosition(), kHidden);
    EXPECT_FALSE(b->IsDestroyed());
    EXPECT_EQ(swap->NumPages(), 1);
}
