/*
 * Drives a one-row list whose row is the load-more footer, and checks that a reload hands back the
 * pooled footer in its Normal state with a new tap callback, and that without a template the list
 * stays empty. HostedList wires the row callback and each tap adds its page to asked, where the
 * tests read what was requested.
 */
#include "game/alliance/LoadMoreRow.h"
#include "tests/ui/list/ListFixture.h"
#include "ui/list/ListViewItemMore.h"

using namespace listtest;

namespace {

// A list of one row, the footer, whose tap asks for the page named when it was fetched.
struct LoadMoreRows : ListFixture {
    engine::Weak<ListViewItemMore> moreTemplate;
    std::string page { "page 2" };
    std::vector<std::string> asked;

    std::shared_ptr<ZRListView> HostedList()
    {
        rows = 1;
        auto list = MakeList();
        list->itemForRowAtIndexPath = [this](ZRListView& l, int) -> std::shared_ptr<IListItem> {
            // The callback copies page at the moment the row is fetched. Changing page afterwards
            // does not reach the footer until the next ReloadData fetches the row again.
            return LoadMoreRow(l, moreTemplate, [this, asking = page] { asked.push_back(asking); });
        };
        return list;
    }
};

TEST_F(LoadMoreRows, APooledFooterIsSetBackToLoadMoreAndAsksForThePageOfItsLastFetch)
{
    moreTemplate = SceneObject::Create("more", shelf)->AddComponent<ListViewItemMore>();
    auto list = HostedList();
    list->ReloadData();
    ASSERT_EQ(list->VisibleItems().size(), 1u);
    auto footer = std::dynamic_pointer_cast<ListViewItemMore>(list->VisibleItems()[0]);
    ASSERT_NE(footer, nullptr);
    footer->OnClick();
    EXPECT_EQ(footer->state(), ListViewItemMore::State::Loading);
    page = "page 3";
    list->ReloadData();
    ASSERT_EQ(list->VisibleItems().size(), 1u);
    EXPECT_EQ(list->VisibleItems()[0], footer) << "the pooled footer";
    EXPECT_EQ(footer->state(), ListViewItemMore::State::Normal);
    footer->OnClick();
    EXPECT_EQ(asked, (std::vector<std::string> { "page 2", "page 3" }));
}

TEST_F(LoadMoreRows, WithoutATemplateThereIsNoFooter)
{
    auto list = HostedList();
    list->ReloadData();
    EXPECT_TRUE(list->VisibleItems().empty());
    EXPECT_TRUE(asked.empty());
}

}
