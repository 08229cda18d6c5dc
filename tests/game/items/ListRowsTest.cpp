/*
 * Drives a list view through a small page component on a manually stepped clock and checks where
 * the list's rows come from. The page is the list's source: it reports a row count and answers a
 * request for an index with a row from ShownRow, which is given the list and the page's hidden
 * template. Show sets the count, reloads and steps one frame; Shown then collects the addresses of
 * the visible rows, so a test can tell a reused row from a new copy.
 */
#include "engine/Application.h"
#include "engine/SceneObject.h"
#include "game/items/ListRows.h"
#include "ui/list/ViewListItem.h"
#include "ui/list/ZRListView.h"
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using engine::SceneObject;

class Row final : public engine::Cloneable<Row, ViewListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "ListRowsTestRow";
    std::string Type() const override { return std::string(TYPE_NAME); }
    std::string_view TypeName() const override { return TYPE_NAME; }
};

// A page feeding its list the way the dialogs do.
class Page final : public engine::Cloneable<Page> {
public:
    engine::Weak<ZRListView> listView;
    engine::Weak<Row> rowTemplate;
    int rows { 0 };

    void Awake() override { ListRows::Ask(listView, *this); }
    int GetTotalNum(ZRListView&) const { return rows; }
    std::shared_ptr<IListItem> ItemForRowAtIndexPath(ZRListView& list, int index)
    {
        // ShownRow may give null, as when the template is gone and no old row is left; the null
        // goes back to the list as it is.
        auto row = ShownRow(list, rowTemplate);
        if (row)
            row->SetData(index);
        return row;
    }
    std::string_view TypeName() const override { return "ListRowsTestPage"; }
};

struct ListRowsTest : ::testing::Test {
    engine::Application app { engine::Clock::Mode::Manual };
    std::shared_ptr<SceneObject> root = SceneObject::Create("root");
    std::shared_ptr<Row> rowTemplate;
    std::shared_ptr<ZRListView> list;
    std::shared_ptr<Page> page;

    void SetUp() override
    {
        app.GetClock().SetFrameLength(0.1);
        // The template waits hidden in the page, as the built-in pages keep it.
        auto templateObject = SceneObject::Create("rowTemplate", root);
        rowTemplate = templateObject->AddComponent<Row>();
        templateObject->SetActive(false);
        auto listObject = SceneObject::Create("list", root);
        listObject->SetActive(false);
        list = listObject->AddComponent<ZRListView>();
        listObject->SetActive(true);
        auto pageObject = SceneObject::Create("page", root);
        // The page stays inactive until both references are assigned, because Awake already uses
        // listView.
        pageObject->SetActive(false);
        page = pageObject->AddComponent<Page>();
        page->listView = list;
        page->rowTemplate = rowTemplate;
        pageObject->SetActive(true);
        app.Step();
    }

    void Show(int rows)
    {
        page->rows = rows;
        list->ReloadData();
        app.Step();
    }

    // Plain addresses, used for identity. Being a set, two results compare equal whatever the
    // order of the rows.
    std::set<const IListItem*> Shown() const
    {
        std::set<const IListItem*> out;
        for (const auto& row : list->VisibleItems())
            out.insert(row.get());
        return out;
    }
};

TEST_F(ListRowsTest, NewRowsAreShownCopiesOfTheHiddenTemplate)
{
    Show(2);
    const auto shown = Shown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown.count(rowTemplate.get()), 0u);
    for (const auto& row : list->VisibleItems()) {
        EXPECT_TRUE(row->Visible());
        EXPECT_TRUE(row->Object()->ActiveInHierarchy()) << row->Object()->Name();
    }
    EXPECT_FALSE(rowTemplate->Object()->ActiveSelf()) << "the template stays hidden";
}

TEST_F(ListRowsTest, RowsTheListLetGoOfComeBackBeforeNewCopies)
{
    Show(2);
    const auto first = Shown();
    Show(0);
    EXPECT_TRUE(Shown().empty());
    // The count went 2, 0, 2, so equal address sets mean that both old rows returned and no copy
    // was made.
    Show(2);
    EXPECT_EQ(Shown(), first);
}

TEST_F(ListRowsTest, WithoutTemplateOrLetGoRowTheListGetsNoRow)
{
    // Done before any row was shown, so there is no released row to fall back on either.
    SceneObject::Destroy(rowTemplate->ObjectPtr());
    app.Step();
    Show(2);
    EXPECT_TRUE(Shown().empty());
}

}
