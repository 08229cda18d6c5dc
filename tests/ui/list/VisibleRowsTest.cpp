// Finding a row on the screen by what it shows: only rows in view count, of the asked type,
// the first that the pick accepts; a list that is gone finds nothing.
#include "tests/ui/list/ListFixture.h"
#include "ui/list/VisibleRows.h"

using namespace listtest;

namespace {

// Rows 0 .. 999 show ids 100 .. 1099.
class IdRow : public engine::Cloneable<IdRow, ViewListItem> {
public:
    // Differs from the row's index by 100, so a lookup that mixed up the two would fail.
    int id { 0 };
    std::string Type() const override { return "IdRow"; }
    std::string_view TypeName() const override { return "IdRow"; }
};

struct VisibleRows : ListFixture {
    std::shared_ptr<IdRow> idTemplate;
    std::shared_ptr<ZRListView> list;

    void SetUp() override
    {
        ListFixture::SetUp();
        idTemplate = SceneObject::Create("idRow", shelf)->AddComponent<IdRow>();
        list = MakeList();
        // Replaces the row callback from MakeList; the count of 1000 rows still comes from the
        // fixture.
        list->itemForRowAtIndexPath = [this](ZRListView& l, int i) -> std::shared_ptr<IListItem> {
            auto row = std::dynamic_pointer_cast<IdRow>(l.DequeueReusableItem("IdRow"));
            if (!row)
                row = l.CreateNewItem(idTemplate);
            // Set for pooled rows as well as new ones, since a reused row still carries the id of
            // the index it showed before.
            row->id = 100 + i;
            return row;
        };
        list->ReloadData();
        // The tests call back() on the visible rows, which needs at least one; a failure here
        // keeps the test body from running.
        ASSERT_FALSE(list->VisibleItems().empty());
    }
    engine::Weak<ZRListView> Weak() const { return engine::Weak<ZRListView>(list); }
};

TEST_F(VisibleRows, OnlyAShownRowOfTheTypeWithTheIdIsFound)
{
    const int lastShown = list->VisibleItems().back()->ItemIndex();
    auto first = VisibleRowWithId(Weak(), &IdRow::id, 100);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->ItemIndex(), 0);
    ASSERT_TRUE(VisibleRowWithId(Weak(), &IdRow::id, 100 + lastShown));
    // The id belongs to the row just after the last one shown. It exists in the data, but the list
    // has no visible row for it.
    EXPECT_FALSE(VisibleRowWithId(Weak(), &IdRow::id, 101 + lastShown)) << "a row out of view";
    EXPECT_FALSE(VisibleRowWithId(Weak(), &IdRow::id, 5000));

    first->SetVisible(false);
    EXPECT_FALSE(VisibleRowWithId(Weak(), &IdRow::id, 100)) << "a hidden row";

    EXPECT_FALSE(PickVisible<TestRow>(Weak(), [](const auto& row) { return row; })) << "rows of another type";
}

// A null from the pick means "go on". Ids 100 and 101 are refused and 102 is accepted, so the
// later rows aren't offered, whereas ForEachVisible has no early end.
TEST_F(VisibleRows, ThePickSeesTheRowsInViewInOrderAndTheFirstItAcceptsWinsAndEachVisitsThemAll)
{
    std::vector<int> seen;
    auto found = PickVisible<IdRow>(Weak(), [&](const std::shared_ptr<IdRow>& row) {
        seen.push_back(row->id);
        return row->id >= 102 ? row : nullptr;
    });
    ASSERT_TRUE(found);
    EXPECT_EQ(found->id, 102);
    EXPECT_EQ(seen, (std::vector<int> { 100, 101, 102 }));

    std::vector<int> all;
    ForEachVisible<IdRow>(Weak(), [&](const auto& row) { all.push_back(row->id); });
    ASSERT_EQ(all.size(), list->VisibleItems().size());
    for (size_t i = 0; i < all.size(); ++i)
        EXPECT_EQ(all[i], 100 + static_cast<int>(i));
    int others = 0;
    ForEachVisible<TestRow>(Weak(), [&](const auto&) { ++others; });
    EXPECT_EQ(others, 0);
}

TEST_F(VisibleRows, AListThatIsGoneFindsNothing)
{
    auto weak = Weak();
    // Both steps matter: destroying the object ends the list in the scene, and the reset releases
    // the fixture's own pointer to it. The weak reference taken before is all that the lookups
    // get.
    SceneObject::DestroyImmediate(list->ObjectPtr());
    list.reset();
    EXPECT_FALSE(VisibleRowWithId(weak, &IdRow::id, 100));
    int visits = 0;
    ForEachVisible<IdRow>(weak, [&](const auto&) { ++visits; });
    EXPECT_EQ(visits, 0);
}

}
