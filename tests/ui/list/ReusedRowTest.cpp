/*
 * Checks how a list host gets its rows from ReusedRow and TemplateRow: from the list's pool if
 * possible, else as a copy of a template. Each test reloads a short list and compares the rows
 * shown, and for ReusedRow also the number of copies made.
 */
#include "ui/list/ReusedRow.h"
#include "tests/ui/list/ListFixture.h"

using namespace listtest;

namespace {

class PoolRow final : public engine::Cloneable<PoolRow, ViewListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "PoolRow";
    std::string Type() const override { return std::string(TYPE_NAME); }
    std::string_view TypeName() const override { return TYPE_NAME; }
};

// A list whose host takes each row through ReusedRow, counting the copies it makes.
struct ReusedRows : ListFixture {
    // Empty until a test fills it, which gives the case without a template for free.
    engine::Weak<PoolRow> poolTemplate;
    int made { 0 };

    std::shared_ptr<ZRListView> HostedList()
    {
        auto list = MakeList();
        // Replaces just the row callback from MakeList; the row count still comes from the
        // fixture's rows. The last argument runs for a new copy and not for a pooled row, so made
        // counts copies.
        list->itemForRowAtIndexPath = [this](ZRListView& l, int) -> std::shared_ptr<IListItem> {
            return ReusedRow(l, poolTemplate, [this](PoolRow&) { ++made; });
        };
        return list;
    }
};

TEST_F(ReusedRows, ACopyIsMadeOnceAndAfterThatTheListServesItFromItsPool)
{
    poolTemplate = SceneObject::Create("poolRow", shelf)->AddComponent<PoolRow>();
    // Three rows of 100 fit into the clip height of 400, so all three are requested at each
    // reload.
    rows = 3;
    auto list = HostedList();
    list->ReloadData();
    EXPECT_EQ(made, 3);
    list->ReloadData();
    EXPECT_EQ(made, 3) << "the second reload takes the pooled rows";
    EXPECT_EQ(list->VisibleItems().size(), 3u);
}

TEST_F(ReusedRows, WithoutAPooledRowOrATemplateThereIsNoRow)
{
    rows = 2;
    auto list = HostedList();
    list->ReloadData();
    EXPECT_EQ(made, 0);
    EXPECT_TRUE(list->VisibleItems().empty());
}

TEST_F(ReusedRows, AskedTemplateFirstThereIsNoRowOnceTheTemplateIsGoneThoughThePoolHoldsRows)
{
    poolTemplate = SceneObject::Create("poolRow", shelf)->AddComponent<PoolRow>();
    rows = 2;
    auto list = MakeList();
    list->itemForRowAtIndexPath = [this](ZRListView& l, int) -> std::shared_ptr<IListItem> { return TemplateRow(l, poolTemplate); };
    list->ReloadData();
    EXPECT_EQ(list->VisibleItems().size(), 2u);
    list->ReloadData();
    EXPECT_EQ(list->VisibleItems().size(), 2u) << "served from the pool";
    // Drops the template reference while the list still owns rows from the earlier loads.
    // TemplateRow checks the template first and so gives no row.
    poolTemplate = engine::Weak<PoolRow>();
    list->ReloadData();
    EXPECT_TRUE(list->VisibleItems().empty());
}

}
