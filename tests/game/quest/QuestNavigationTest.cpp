// Where a quest's goal leads beyond the city: the nearest map object of its kind asked of
// the server, the map, the store on the item's tab, the buff and wish goals, the notice.
#include "core/mvc/Facade.h"
#include "core/mvc/Mediator.h"
#include "core/scene/SearchMapNotification.h"
#include "core/services/IQuickWindow.h"
#include "core/services/Service.h"
#include "game/catalogue/NetProxy.h"
#include "game/mainscene/SceneProxy.h"
#include "game/quest/TaskProxy.h"
#include "game/quest/TaskType.h"
#include "tests/game/catalogue/CatalogueFixture.h"
#include <gtest/gtest.h>
#include <any>
#include <string>
#include <vector>

namespace {

using cataloguetest::CatalogueTest;

// The map jumps and scene switches asked for, the wishing tree move, the quick window.
struct Leads final : ZR::MVC::Mediator {
    // Writes into the journal's own list, so jumps, quick windows and dialogs stand in one
    // sequence and a test can compare everything a goal caused at once.
    explicit Leads(std::vector<std::string>& lines) : Mediator("QuestLeads"), m_lines(lines) { }
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        ZR::MVC::NotificationInterests interests;
        for (std::string_view name : { SearchMapNotification::SEARCH_MAP, SearchMapNotification::MAP_COMMAND })
            interests.push_back({ name, [this](const ZR::MVC::NotificationPtr& n) {
                                     // The cast is unchecked, so both names must be sent as a
                                     // SearchMapNotification.
                                     auto s = std::static_pointer_cast<SearchMapNotification>(n);
                                     // Gives lines such as "mapCommand 100,200", with " menu"
                                     // added when the jump also asks for the cell's menu.
                                     m_lines.push_back(std::string(n->Name()) + " " + std::to_string(s->localX) + "," + std::to_string(s->localY)
                                         + (s->isShowMenu ? " menu" : ""));
                                 } });
        interests.push_back({ std::string_view("move_to_wishtree"), [this](const ZR::MVC::NotificationPtr&) { m_lines.push_back("move_to_wishtree"); } });
        return interests;
    }

private:
    std::vector<std::string>& m_lines;
};

struct QuickWindows final : IQuickWindow {
    explicit QuickWindows(std::vector<std::string>& lines) : m_lines(lines) { }
    void Show(const std::string& contentId, std::any data) override
    {
        // Data of another type is written as "?", so a wrong type fails the comparison instead of
        // throwing.
        const auto* target = std::any_cast<int32_t>(&data);
        m_lines.push_back("quick " + contentId + " " + (target ? std::to_string(*target) : "?"));
    }
    std::vector<std::string>& m_lines;
};

class QuestNavigationTest : public CatalogueTest {
protected:
    void SetUp() override
    {
        CatalogueTest::SetUp();
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(std::make_shared<SceneProxy>());
        facade.RegisterProxy(std::make_shared<NetProxy>());
        facade.RegisterMediator(std::make_shared<Leads>(journal->lines));
        // The service is shared by the whole process. The previous one is kept here, and TearDown
        // installs it again.
        m_savedQuick = Service<IQuickWindow>::Get();
        Service<IQuickWindow>::Install(std::make_shared<QuickWindows>(journal->lines));
        // Item 4001 has rows on tab 0 and tab 3, item 4002 one row on tab 2, and 4003 none. The
        // store test needs these three cases: several rows, one row, no row.
        gds->SetGDSText(GDS::GDS_store, "TAB,ID,ORDER,ORG_PRICE,STORE_PRICE,HOT_NUM\n0,4001,1,10,10,1\n3,4001,2,10,10,0\n2,4002,1,10,10,0\n");
        journal->lines.clear();
    }
    void TearDown() override
    {
        Service<IQuickWindow>::Install(m_savedQuick);
        CatalogueTest::TearDown();
    }
    // The lines a goal leaves once the server answered what it asked.
    std::vector<std::string> Lead(TaskType type, int32_t target)
    {
        journal->lines.clear();
        // Running the goal inside SentBy lets the server's answer arrive first, so lines caused by
        // the reply are included and not just those from the call.
        SentBy([&] { tasks->taskGoto(static_cast<int32_t>(type), target); });
        // Returned by value, so the next call's clear does not change a result a test still holds.
        return journal->lines;
    }

private:
    std::shared_ptr<IQuickWindow> m_savedQuick;
};

using Lines = std::vector<std::string>;

TEST_F(QuestNavigationTest, MapGoalsAskForTheNearestObjectOfTheirKindAndJumpToIt)
{
    // The same position answers all cases, so they differ only in the request's body and the jump
    // has to be the same.
    server.SetReply(13010, R"({"fte_pos":{"x":140,"y":250}})");
    struct Case {
        TaskType type;
        int32_t target;
        std::string body;
    };
    // For monsters and camps the target is the level: KILL_MONSTER with 5 asks for type 3, level
    // 5. For RESOURCE_COLLECT the target selects the type and the level stays 0: 2 becomes type 5,
    // 6 becomes type 8, and 5 becomes -1.
    for (const Case& c : {
             Case { TaskType::KILL_MONSTER, 5, R"({"obj_type":3,"obj_level":5})" },
             Case { TaskType::ATTACK_MONSTER, 2, R"({"obj_type":3,"obj_level":2})" },
             Case { TaskType::RESOURCE_COLLECT, 2, R"({"obj_type":5,"obj_level":0})" },
             Case { TaskType::RESOURCE_COLLECT, 6, R"({"obj_type":8,"obj_level":0})" },
             Case { TaskType::RESOURCE_COLLECT, 5, R"({"obj_type":-1,"obj_level":0})" },
             Case { TaskType::CAMP, 4, R"({"obj_type":14,"obj_level":4})" },
             Case { TaskType::ALLIANCE_CAMP, 3, R"({"obj_type":15,"obj_level":3})" },
         }) {
        SCOPED_TRACE(c.body);
        const Lines lines = Lead(c.type, c.target);
        EXPECT_EQ(Body(13010), c.body);
        ASSERT_EQ(lines.size(), 1u);
        // Cuts the notification's name off at the first blank and compares the place and the menu
        // flag alone.
        EXPECT_EQ(lines[0].substr(lines[0].find(' ')), " 140,250 menu");
    }
}

TEST_F(QuestNavigationTest, ASearchThatFindsNothingOpensTheMapAndOneWithoutAPairDoesNothing)
{
    // The pair -999,-999 is the server's sign that nothing was found. It must not be taken for a
    // place, so the map opens at the city's 100,200.
    server.SetReply(13010, R"({"fte_pos":{"x":-999,"y":-999}})");
    EXPECT_EQ(Lead(TaskType::KILL_MONSTER, 5), (Lines { "mapCommand 100,200" })) << "the map at the city";
    // Here the pair is missing altogether, which differs from finding nothing: no line may appear,
    // not even the map.
    server.SetReply(13010, R"({})");
    EXPECT_EQ(Lead(TaskType::KILL_MONSTER, 5), Lines {});
}

TEST_F(QuestNavigationTest, StoreBuffAndWishGoalsOpenTheirPlaces)
{
    EXPECT_EQ(Lead(TaskType::BUY_ITEM, 4001), (Lines { "show itemnavigationdialog item_navigation popbigtabwindow" }));
    // Checks the type through the pointer form first. The cast by value on the next line would
    // throw on a mismatch.
    ASSERT_NE(std::any_cast<int32_t>(&journal->lastShown), nullptr);
    EXPECT_EQ(std::any_cast<int32_t>(journal->lastShown), 0) << "the first store row's tab";

    EXPECT_EQ(Lead(TaskType::USE_ITEM, 4002), (Lines { "show itemnavigationdialog item_navigation popbigtabwindow" }));
    ASSERT_NE(std::any_cast<int32_t>(&journal->lastShown), nullptr);
    EXPECT_EQ(std::any_cast<int32_t>(journal->lastShown), 2) << "not held: on the row's tab";

    // Holding one piece changes the same goal: before, it carried tab 2, now the store opens
    // without data.
    items->SeedPlayerItem(4002, 1);
    journal->lines.clear();
    EXPECT_EQ(Lead(TaskType::USE_ITEM, 4002), (Lines { "show itemnavigationdialog item_navigation popbigtabwindow" }));
    EXPECT_FALSE(journal->lastShown.has_value()) << "held: the store without data";

    // An item without a row still opens the store. The data must be empty and not 0, because 0 is
    // a real tab, as with 4001 above.
    EXPECT_EQ(Lead(TaskType::BUY_ITEM, 4003), (Lines { "show itemnavigationdialog item_navigation popbigtabwindow" }));
    EXPECT_FALSE(journal->lastShown.has_value()) << "no store row: no tab";

    // The goal's target, 12, is handed to the quick window as its data.
    EXPECT_EQ(Lead(TaskType::USE_BUFF, 12), (Lines { "quick player_buff_sub 12" }));
    EXPECT_EQ(Lead(TaskType::WISH, 1), (Lines { "move_to_wishtree" }));
}

TEST_F(QuestNavigationTest, MapGoalsOpenTheMapAndTypesWithoutAGoalShowTheNotice)
{
    // This goal needs no search: the map opens at the city, and the target 3 does not appear in
    // the line.
    EXPECT_EQ(Lead(TaskType::SCOUT_TIMES, 3), (Lines { "mapCommand 100,200" }));
    const Lines notice = Lead(TaskType::ACTIVE_VIP, 1);
    // The notice itself is the one line left, so the goal led nowhere else besides.
    ASSERT_EQ(notice.size(), 1u);
    auto alert = Alert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->desc, "alert.notice.task.no.type");
    EXPECT_EQ(alert->title, "common.notice");
}

}
