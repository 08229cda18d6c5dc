/*
 * Checks a panel that joins a tab bar and a swap page and keeps a page list of its own beside
 * theirs. Adding, opening and removing go through the panel to both parts: the bar gets titles,
 * the swap page gets contents. A tap travels the other way, from the bar's event to the panel,
 * which then opens the page in all three lists. The journal shows the order, with the panel's own
 * line after those of the swap page.
 */
#include "engine/ui/UICamera.h"
#include "tests/ui/pages/PagesFixture.h"
#include "engine/Resources.h"
#include "ui/frame/WindowPage.h"

using namespace pagestest;

namespace {

using Lines = std::vector<std::string>;

// A panel as its object template has it: the bar and the swap page beside it.
class TabPanelTest : public PagesTest {
protected:
    // The panel stays inactive until its bar and swap page are assigned, because it needs both
    // when it wakes. The base call comes first to empty the journal.
    void SetUp() override
    {
        PagesTest::SetUp();
        std::shared_ptr<engine::SceneObject> o;
        panel = Inactive<TabPanel>("panel", o);
        bar = Bar(200, o);
        swap = Swap("swap", o);
        panel->tab = bar;
        panel->page = swap;
        o->SetActive(true);
        panel->TabPageOpenHandler.Add([](int i) { Journal().push_back("panel opened " + std::to_string(i)); });
    }
    // Ids start at "0" on each call, so the panel must be empty beforehand. The first page opens
    // itself and writes to the journal, which tests clear afterwards.
    void AddPages(int n)
    {
        for (int i = 0; i < n; ++i)
            panel->AddPage(std::to_string(i), "Tab " + std::to_string(i), Content("C" + std::to_string(i), true));
    }

    std::shared_ptr<TabPanel> panel;
    std::shared_ptr<TabNavigation> bar;
    std::shared_ptr<SwapPage> swap;
};

}

TEST_F(TabPanelTest, TheFirstPageOpensAtOnceInAllThreeLists)
{
    panel->AddPageWithData("0", "Lord", Content("C0", true), std::string("seed"));
    // The seed data reaches the content because this first page opens while it is being added.
    EXPECT_EQ(Journal(), (Lines { "swap opened 0 0", "show C0 seed", "panel opened 0" }));
    EXPECT_EQ(panel->CurrentPageIndex(), 0);
    EXPECT_EQ(bar->CurrentPageIndex(), 0);
    EXPECT_EQ(swap->CurrentPageIndex(), 0);
    EXPECT_EQ(bar->currentId, 0);
    EXPECT_TRUE(bar->tabs[0]->toggle.Get()->Value());
    // The title goes to the bar and the content to the swap page; the panel's own entry has the
    // title as well.
    EXPECT_EQ(bar->GetPageAt(0)->content.Get(), nullptr) << "the bar holds no content";
    EXPECT_EQ(swap->GetPageAt(0)->title, std::nullopt) << "the swap page holds no title";
    EXPECT_EQ(panel->GetPageAt(0)->title, "Lord");

    Journal().clear();
    panel->AddPage("1", "Two", Content("C1", true));
    EXPECT_TRUE(Journal().empty());
    EXPECT_EQ(bar->tabs.size(), 2u);
    EXPECT_EQ(swap->NumPages(), 2);
}

TEST_F(TabPanelTest, ATapOpensTheTappedPageWithNoData)
{
    AddPages(3);
    Journal().clear();
    engine::UICamera::Notify(bar->tabs[2]->Object(), "OnClick");
    EXPECT_EQ(Journal(), (Lines { "swap opened 2 2", "hide C0", "swap closed", "show C2 -", "panel opened 2" }));
    EXPECT_EQ(panel->CurrentPageIndex(), 2);
    EXPECT_EQ(bar->currentId, 2);
    EXPECT_TRUE(bar->tabs[2]->toggle.Get()->Value());
    EXPECT_FALSE(bar->tabs[0]->toggle.Get()->Value());

    // A dialog replaces the panel's handler with its own.
    bar->ToggleSelected.Remove(panel->ToggleSelectedToken());
    std::vector<int> own;
    bar->ToggleSelected.Add([&](int i, const TabNavigation::PageId&) { own.push_back(i); });
    Journal().clear();
    engine::UICamera::Notify(bar->tabs[1]->Object(), "OnClick");
    EXPECT_EQ(own, std::vector<int> { 1 });
    // With the panel's listener gone, a tap reaches the dialog alone and no page changes.
    EXPECT_TRUE(Journal().empty());
    EXPECT_EQ(panel->CurrentPageIndex(), 2);
}

TEST_F(TabPanelTest, OpeningRaisesTheHandlerEvenForTheOpenPage)
{
    AddPages(2);
    Journal().clear();
    panel->OpenPageAt(1, std::string("d"));
    EXPECT_EQ(Journal(), (Lines { "swap opened 1 1", "hide C0", "swap closed", "show C1 d", "panel opened 1" }));
    Journal().clear();
    panel->OpenPageAt(1, std::string("again"));
    // The swap page stays silent for a page that is already open, yet the panel still reports it.
    EXPECT_EQ(Journal(), Lines { "panel opened 1" });
    EXPECT_EQ(ErrorOf([&] { panel->OpenPageAt(2, {}); }), "range out of range|id");
    // The count is still 1: an index out of range fails before anything is raised.
    EXPECT_EQ(Journal().size(), 1u);
}

TEST_F(TabPanelTest, AddingChecksTheTitleThenTheContent)
{
    // Title and content are both missing here, and the title is the one reported.
    EXPECT_EQ(ErrorOf([&] { panel->AddPage("0", std::nullopt, nullptr); }), "argument title|");
    EXPECT_EQ(ErrorOf([&] { panel->AddPage("0", "t", nullptr); }), "argument content|");
    EXPECT_EQ(panel->NumPages(), 0);
    EXPECT_EQ(bar->NumPages(), 0);
    // The checks come before any list is touched, so a refused page leaves no trace in the three.
    EXPECT_EQ(swap->NumPages(), 0);
    EXPECT_TRUE(Journal().empty());
}

TEST_F(TabPanelTest, RemovingTakesThePageOutOfAllThreeLists)
{
    AddPages(3);
    auto tab = bar->tabs[1];
    panel->RemovePage("1");
    EXPECT_EQ(panel->NumPages(), 2);
    EXPECT_EQ(bar->NumPages(), 2);
    EXPECT_EQ(swap->NumPages(), 2);
    EXPECT_EQ(bar->GetTabById("1"), nullptr);
    // Two pages are left, so index 2 is past the end; the error carries the index in its
    // parameter, and the other lists keep their pages.
    EXPECT_EQ(ErrorOf([&] { panel->RemovePageAt(2); }), "range out of range|index:2");
    EXPECT_EQ(bar->NumPages(), 2);
    EXPECT_EQ(swap->NumPages(), 2);
}

TEST_F(TabPanelTest, AfterTheOpenPageIsRemovedNoneShowsAndATapOnTheTabInItsPlaceOpensThatPage)
{
    // The tap is an index into the list after the removal; -1 means there is no tab left to tap,
    // and then the last two fields are unused.
    struct Case {
        const char* name;
        int pages, open, tap;
        const char* shown; // the tapped page's content
        Lines journal;
    };
    // In the middle case page "2" slides into slot 1, so the journal reads "opened 1 2", index 1
    // with id "2". No "hide" line is expected after a tap, since nothing was open.
    const Case cases[] = {
        { "the open last page, the new last tapped", 3, 2, 1, "C1", { "swap opened 1 1", "show C1 -", "panel opened 1" } },
        { "the open middle page, the page after it tapped", 3, 1, 1, "C2", { "swap opened 1 2", "show C2 -", "panel opened 1" } },
        { "the only page", 1, 0, -1, nullptr, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cases share one panel, and adding reuses the same ids, so leftovers would be refused as
        // duplicates.
        while (panel->NumPages() > 0)
            panel->RemovePageAt(0);
        AddPages(c.pages);
        panel->OpenPageAt(c.open, {});
        // Fetched before the removal, when the page can still be looked up by its index.
        auto removed = swap->GetPageAt(c.open)->content.Get();
        Journal().clear();
        panel->RemovePageAt(c.open);
        // The open content is hidden and closed like on a switch, but no other page is opened in
        // its place.
        EXPECT_EQ(Journal(), (Lines { "hide " + removed->Name(), "swap closed" }));
        EXPECT_EQ(removed->LocalPosition(), (engine::Vector3 { 0, 10000, 0 })) << "the removed page's content is gone from view";
        EXPECT_EQ(swap->currentContent.Get(), nullptr);
        for (const ZRPageViewContainer* list : { static_cast<ZRPageViewContainer*>(panel.get()), static_cast<ZRPageViewContainer*>(bar.get()),
                 static_cast<ZRPageViewContainer*>(swap.get()) })
            EXPECT_EQ(list->CurrentPageIndex(), -1);
        if (c.tap < 0)
            continue;
        Journal().clear();
        // The tab in the removed page's slot must not count as selected already, or the bar would
        // ignore this tap.
        engine::UICamera::Notify(bar->tabs[static_cast<size_t>(c.tap)]->Object(), "OnClick");
        EXPECT_EQ(Journal(), c.journal);
        EXPECT_EQ(swap->currentContent.Get()->Name(), c.shown);
        EXPECT_EQ(swap->currentContent.Get()->LocalPosition(), (engine::Vector3 { 0, 0, 0 }));
        EXPECT_EQ(panel->CurrentPageIndex(), c.tap);
        EXPECT_TRUE(bar->tabs[static_cast<size_t>(c.tap)]->toggle.Get()->Value());
    }
}

TEST_F(TabPanelTest, setTitleRenamesThePanelPageAndItsTab)
{
    AddPages(2);
    panel->setTitle("1", "Renamed");
    EXPECT_EQ(panel->GetPageByID("1")->title, "Renamed");
    EXPECT_EQ(bar->GetTabById("1")->lblTitle.Get()->Text(), "Renamed");
    // An id that is not in the panel is an error here, unlike a lookup of a tab by id in the bar,
    // which gives null.
    EXPECT_EQ(ErrorOf([&] { panel->setTitle("9", "x"); }), "argument id not found|id");
    panel->DrawLayout();
    EXPECT_EQ(bar->tabs[0]->Width(), 333);
}

TEST_F(TabPanelTest, ListsThatGotOutOfStepStaySo)
{
    AddPages(1);
    // The bar already has the next id: its add fails after the panel's list took the page.
    bar->AddPage("1", "stray", nullptr);
    // The page goes to the panel's list, then the bar's, then the swap page's. The bar refuses the
    // duplicate, so the swap page is never reached and the panel's entry is not taken back: 2, 2
    // and 1 pages.
    EXPECT_EQ(ErrorOf([&] { panel->AddPage("1", "Two", Content("C1")); }), "argument repate page|id");
    EXPECT_EQ(panel->NumPages(), 2);
    EXPECT_EQ(bar->NumPages(), 2);
    EXPECT_EQ(swap->NumPages(), 1);
}

TEST_F(TabPanelTest, AWindowsPagesOtherThanTheOpenOneWaitOutOfView)
{
    const std::string path = "Prefabs/UI/Content/tab_panel_test_page";
    // The template gives the created root a JournalPage, so it can serve as a dialog page.
    engine::Resources::RegisterTemplate(path, [](const std::shared_ptr<engine::SceneObject>& root) { root->AddComponent<JournalPage>(); });
    auto first = AddWindowPage(panel, path, {}, "0", "One", "test");
    auto second = AddWindowPage(panel, path, {}, "1", "Two", "test");
    // Stops the test here if a page was not created, because both are dereferenced next.
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->LocalPosition(), (engine::Vector3 { 0, 0, 0 })) << "the open page";
    EXPECT_EQ(second->LocalPosition(), (engine::Vector3 { 0, 10000, 0 })) << "where a tap on the open one cannot reach it";
    panel->OpenPageAt(1, {});
    // Opening the waiting page brings it from its place out of view to the origin.
    EXPECT_EQ(second->LocalPosition(), (engine::Vector3 { 0, 0, 0 }));
}
