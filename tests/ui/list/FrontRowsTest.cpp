// Rows put in front of row 0, as a chat's newest lines are: only their heights are read,
// the rows shown keep their records, and what the screen then shows is what a list
// reloaded whole at the same offset shows.
#include "tests/ui/list/ListFixture.h"
#include <any>
#include <deque>

using namespace listtest;

namespace {

struct FrontRows : ListFixture {
    // Row i shows records[i]; records 0 .. 999 are the old ones, new ones count on.
    std::deque<int> records;
    int nextRecord { 1000 };
    int heightReads { 0 };
    bool negativeHeights { false };

    void SetUp() override
    {
        ListFixture::SetUp();
        for (int r = 0; r < 1000; ++r)
            records.push_back(r);
    }
    float HeightOf(int record) const { return negativeHeights && record == 7 ? -40.f : 50.f + static_cast<float>(record % 3) * 25; }

    std::shared_ptr<ZRListView> Hosted(bool heights = true)
    {
        auto list = MakeList(Movement::Vertical, {}, heights);
        list->numOfRows = [this](ZRListView&) { return static_cast<int>(records.size()); };
        if (heights)
            list->heightForRowAtIndexPath = [this](ZRListView&, int i) {
                ++heightReads;
                return HeightOf(records[static_cast<size_t>(i)]);
            };
        list->itemForRowAtIndexPath = [this](ZRListView& l, int i) -> std::shared_ptr<IListItem> {
            auto row = std::dynamic_pointer_cast<TestRow>(l.DequeueReusableItem(std::string(TestRow::TYPE)));
            if (!row)
                row = l.CreateNewItem(rowTemplate);
            row->SetData(records[static_cast<size_t>(i)]);
            return row;
        };
        list->ReloadData();
        return list;
    }
    // New records in front of the old ones; the height they add.
    float Push(ZRListView& list, int count)
    {
        float added = 0;
        for (int k = 0; k < count; ++k) {
            records.push_front(nextRecord++);
            added += list.heightForRowAtIndexPath ? HeightOf(records.front()) : list.cellHeight;
        }
        list.InsertRowsAtFront(count);
        return added;
    }

    struct Shown {
        int record;
        // On the screen: the row's top in the content plus the content's position.
        float top;
        bool operator==(const Shown&) const = default;
    };
    // What the screen shows, checked against the host: each row holds its index's record
    // and starts where the one before it ends.
    std::vector<Shown> Screen(const ZRListView& list) const
    {
        std::vector<Shown> out;
        const float content = ContentAt(list).y;
        for (const auto& row : list.VisibleItems()) {
            const int record = std::any_cast<int>(row->Data());
            EXPECT_EQ(record, records[static_cast<size_t>(row->ItemIndex())]) << "row " << row->ItemIndex();
            EXPECT_TRUE(row->Visible());
            if (!out.empty()) {
                EXPECT_EQ(row->Position().y + content, out.back().top - (list.heightForRowAtIndexPath ? HeightOf(out.back().record) : list.cellHeight));
            }
            out.push_back({ record, row->Position().y + content });
        }
        return out;
    }
    // A list reloaded whole over the same records at the same offset.
    std::vector<Shown> Reloaded(const ZRListView& list, bool heights = true)
    {
        auto fresh = Hosted(heights);
        Move(*fresh, 0, list.OffsetY());
        EXPECT_EQ(fresh->getTotalHeight(), list.getTotalHeight());
        EXPECT_EQ(fresh->StartIndex(), list.StartIndex());
        auto shown = Screen(*fresh);
        SceneObject::DestroyImmediate(fresh->ObjectPtr());
        return shown;
    }
};

TEST_F(FrontRows, OnlyTheNewRowsAreMeasuredAndTheScreenIsWhatAReloadShows)
{
    struct Case {
        const char* name;
        float offset;
        int count;
        // The host moves the content by the added height, as a reader of older rows wants.
        bool keepInPlace;
    };
    const Case cases[] = {
        { "at the top: the new row shows first", 0, 1, false },
        { "at the top, several", 0, 3, false },
        { "in the history: kept in place", 5000, 1, true },
        { "in the history, several: kept in place", 5000.5f, 3, true },
        { "at the oldest rows: kept in place", 74500, 2, true },
        { "in the history, not kept: the rows move down", 5000, 2, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto list = Hosted();
        Move(*list, 0, c.offset);
        const auto before = Screen(*list);
        heightReads = 0;
        const float added = Push(*list, c.count);
        EXPECT_EQ(heightReads, c.count) << "the new rows only";
        if (c.keepInPlace)
            Move(*list, 0, added);
        list->LayOut();
        EXPECT_EQ(heightReads, c.count) << "laying out reads none again";
        const auto after = Screen(*list);
        if (c.keepInPlace) {
            EXPECT_EQ(after, before) << "the same records at the same places";
        }
        if (c.offset == 0) {
            EXPECT_EQ(after.front(), (Shown { nextRecord - 1, 0 })) << "the newest row at the top";
        }
        EXPECT_EQ(after, Reloaded(*list));
        SceneObject::DestroyImmediate(list->ObjectPtr());
        records.erase(records.begin(), records.begin() + c.count);
    }
}

TEST_F(FrontRows, RecycledRowsShowTheirRecordsWhenScrollingOnAfterAnInsert)
{
    auto list = Hosted();
    Move(*list, 0, 3000);
    for (int push = 0; push < 5; ++push) {
        Move(*list, 0, Push(*list, 1));
        // Without a layout in between: the passes find the rows where they belong.
        for (int step = 0; step < 40; ++step) {
            Move(*list, 0, step < 20 ? 130.f : -130.f);
            Screen(*list);
        }
    }
    list->LayOut();
    EXPECT_EQ(Screen(*list), Reloaded(*list));
    list->ResetPosition();
    const auto shown = Screen(*list);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), (Shown { nextRecord - 1, 0 })) << "back at the start: the newest row";
}

TEST_F(FrontRows, ListsWhoseHeightsCannotShiftAreReadAgainWhole)
{
    struct Case {
        const char* name;
        bool heights;
        bool negative;
        int readsAtInsert;
    };
    const Case cases[] = {
        { "a negative height among the rows", true, true, 1002 },
        { "rows of one height: nothing to read", false, false, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        negativeHeights = c.negative;
        auto list = Hosted(c.heights);
        Move(*list, 0, 2000);
        const auto before = Screen(*list);
        heightReads = 0;
        Move(*list, 0, Push(*list, 2));
        EXPECT_EQ(heightReads, c.readsAtInsert);
        list->LayOut();
        EXPECT_EQ(Screen(*list), before);
        EXPECT_EQ(Screen(*list), Reloaded(*list, c.heights));
        SceneObject::DestroyImmediate(list->ObjectPtr());
        records.erase(records.begin(), records.begin() + 2);
    }
}

}
