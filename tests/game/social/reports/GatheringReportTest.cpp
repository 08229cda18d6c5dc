// The gathering report mail: its record's texts and items, the template's pages from the
// mail store, the resource line, the item strip and its cells.
#include "content/GDSManager.h"
#include "content/LanguageManager.h"
#include "content/tables/GDS.h"
#include "core/services/II18n.h"
#include "core/services/Service.h"
#include "core/time/Settings.h"
#include "engine/Application.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/ui/SpringPanel.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/items/ItemProxy.h"
#include "game/mainscene/SceneProxy.h"
#include "game/social/mail/MailTemplates.h"
#include "game/social/mail/MessageContentFactory.h"
#include "game/social/mail/MessageContentType.h"
#include "game/social/mail/MessageHeadItem.h"
#include "game/social/mail/MessageList.h"
#include "game/social/mail/MessageSummaryVO.h"
#include "game/social/reports/GatheringContent.h"
#include "game/social/reports/GatheringItem.h"
#include "game/social/reports/GatheringListItem.h"
#include "game/social/reports/GatheringTemplate.h"
#include "tests/game/GameFakes.h"
#include "tests/game/social/mail/MailStoreFixture.h"
#include "ui/list/ListViewItemMoreLoading.h"
#include "ui/list/ZRListView.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace mailtest {
namespace {

using namespace ZRClient;
using T = MessageContentType;

// Cells belong to columns by position, so the runs of commas matter: each row needs as many fields
// as the header. The ids run without gaps from 4001 to 4005 because ItemsJson counts up from 4001.
const std::string ITEMS = "ID,TYPE,VALUE,NAME,ICON_NAME,ICON_BG,ORG,STORE,ALLIANCE,UNLOCK,USEABLE,MULTI,LINK,LINK_NUM,HIDE\n"
                          "4001,401,1,item.a,icon_a,,,,,1,1,0,,0,0\n4002,401,1,item.b,icon_b,,,,,1,1,0,,0,0\n"
                          "4003,401,1,item.c,icon_c,,,,,1,1,0,,0,0\n4004,401,1,item.d,icon_d,,,,,1,1,0,,0,0\n"
                          "4005,401,1,item.e,icon_e,,,,,1,1,0,,0,0\n";
const std::string LEVELS = "ID,TYPE,RESOURCE_TYPE,LEVEL,AMOUNT,RESOURCE_VALUE,ITEMID,RATE,ITEMNUMMIN,ITEMNUMMAX,MONSTER_ID\n"
                           "1,food,1,3,50000,1,,0,0,0,0\n";

// Tests the gathering mail from its parsed record up to the drawn row, on top of the mail store
// fixture, which supplies the mailbox and the log. Records come either from Report, which parses a
// JSON text directly, or from the mailbox when paging is tested. Group wraps them for the
// template, and ShownRow makes the template, shows one record and returns its row. Item and level
// tables are loaded in SetUp before any record is built. TearDown undoes the global settings and
// ends with the base fixture, the reverse of the order in which they were set up.
class GatheringReportTest : public MailStoreTest {
protected:
    void SetUp() override
    {
        MailStoreTest::SetUp();
        engine::Resources::Clear();
        Service<II18n>::Install(std::make_shared<gametest::EchoI18n>());
        Settings::SetServerTime(1'767'100'000);
        MailTemplates::Register();
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(gds);
        facade.RegisterProxy(std::make_shared<ItemProxy>());
        facade.RegisterProxy(std::make_shared<SceneProxy>());
        // The tables go into the registered manager after the proxies are in place, through the
        // same object that the gds field holds, so later lookups by item id find these rows.
        gds->SetGDSText(GDS::GDS_items, ITEMS);
        gds->SetGDSText(GDS::GDS_resource_levels, LEVELS);
    }
    void TearDown() override
    {
        // The right-to-left test switches this global setting to Arabic. Resetting it here covers
        // that test even when one of its assertions ends it early, and keeps mirrored layouts out
        // of later tests.
        LanguageManager::SetCurrentLanguage(LanguageConstants::en);
        auto& facade = ZR::MVC::Facade::Instance();
        // Proxies are taken out by name, in reverse order of registration, before the base fixture
        // is torn down.
        facade.RemoveProxy(SceneProxy::NAME);
        facade.RemoveProxy(ItemProxy::NAME);
        facade.RemoveProxy(GDSManager::NAME);
        Service<II18n>::Install(nullptr);
        Settings::SetServerTime(0);
        engine::Resources::Clear();
        MailStoreTest::TearDown();
    }
    // Takes the whole JSON object, braces included, so a test can also pass broken text such as a
    // lone "{" and look at the failed parse. The cast fits because the factory is asked for the
    // gathering type.
    static std::shared_ptr<GatheringContent> Report(const std::string& json, int64_t id = 1)
    {
        auto vo = std::dynamic_pointer_cast<GatheringContent>(MessageContentFactory::Create(T::GATHERING));
        vo->id = id;
        vo->type = T::GATHERING;
        // 120 seconds before the server time from SetUp, giving the "time=2" minutes text in the
        // row test.
        vo->created_at = 1'767'100'000 - 120;
        vo->content(json);
        return vo;
    }
    std::shared_ptr<GatheringTemplate> Make()
    {
        auto made = engine::Resources::LoadTemplate(std::string(MessageList::TEMPLATE_ROOT) + std::string(T::TemplatePath(T::GATHERING)));
        EXPECT_TRUE(made);
        if (!made)
            return nullptr;
        // Kept in a field so the instantiated object outlives this function, as the returned
        // component belongs to it.
        root = engine::SceneObject::Instantiate(*made);
        app.Step();
        return root->GetComponent<GatheringTemplate>();
    }
    // An empty vector is allowed and gives a group without mails, the case used to check that the
    // list stays unloaded.
    static MessageSummaryPtr Group(std::vector<MessageContentPtr> contents)
    {
        auto row = std::make_shared<MessageSummaryVO>();
        row->SetContent(std::move(contents));
        return row;
    }
    // Filters twice: by row class, since head, report and load-more rows share one list, and by
    // the row's own Visible flag, so a row that is held but hidden is not counted.
    template <typename Row>
    static std::vector<std::shared_ptr<Row>> Visible(const GatheringTemplate& tmpl)
    {
        std::vector<std::shared_ptr<Row>> out;
        for (const auto& item : tmpl.listView.Get()->VisibleItems())
            if (auto row = std::dynamic_pointer_cast<Row>(item); row && row->Visible())
                out.push_back(row);
        return out;
    }
    // Returns the first gathering row, or null when the template can't be made or no such row is
    // visible. The template stays in tmpl, which the drag test needs to reach the list's panel.
    std::shared_ptr<GatheringListItem> ShownRow(const std::shared_ptr<GatheringContent>& vo)
    {
        tmpl = Make();
        if (!tmpl)
            return nullptr;
        tmpl->Show(Group({ vo }));
        app.Step();
        auto rows = Visible<GatheringListItem>(*tmpl);
        return rows.empty() ? nullptr : rows.front();
    }
    // The row keeps its cells when it is refilled with fewer items, so the size of itemList is not
    // the number shown; only active cells count.
    static std::vector<std::shared_ptr<GatheringItem>> ShownCells(const GatheringListItem& row)
    {
        std::vector<std::shared_ptr<GatheringItem>> out;
        for (const auto& cell : row.itemList)
            if (cell && cell->Object()->ActiveSelf())
                out.push_back(cell);
        return out;
    }
    // Builds ids from 4001 up with counts from 1 up: n = 2 gives {"4001":1,"4002":2}, and 0 gives
    // {}. Beyond 5 the ids would have no row in ITEMS.
    static std::string ItemsJson(int n)
    {
        std::string out = "{";
        for (int i = 0; i < n; ++i)
            out += std::string(i ? "," : "") + "\"" + std::to_string(4001 + i) + "\":" + std::to_string(i + 1);
        return out + "}";
    }

    // Declared before root and tmpl, so both references are released before the application is
    // destroyed.
    engine::Application app { engine::Clock::Mode::Manual };
    std::shared_ptr<GDSManager> gds { std::make_shared<GDSManager>() };
    std::shared_ptr<engine::SceneObject> root;
    std::shared_ptr<GatheringTemplate> tmpl;
};

TEST_F(GatheringReportTest, TheSummaryNamesTheSiteWithTheGuardAndLevelOrTheAllianceSite)
{
    auto field = Report(R"({"x":1,"y":2,"resource_kind":1,"resource_type":4,"resource_level":3,"gathered_amount":12000})");
    // The guard's name is empty but its separating space remains, hence the leading blank before
    // the level text.
    EXPECT_EQ(field->summary(), " common.lv3 dialogs.message.gathering.summarydesc type=common.food.name") << "no guard: an empty name";
    EXPECT_EQ(field->title(), field->summary());
    EXPECT_EQ(field->resType() + " " + field->resDesc() + " " + field->resIco() + " " + field->level(), "FOOD common.food.name ico_food 3");
    EXPECT_EQ(field->msgIco() + " " + field->headbg() + " " + field->SummaryTitle(), "ico_mail_gether msg_2 dialogs.message.gathering.title");
    // Kind 2 is the alliance site: its summary has neither guard nor level, so there is no leading
    // blank and no "lv0".
    auto site = Report(R"({"resource_kind":2,"resource_type":5,"resource_level":0})");
    EXPECT_EQ(site->summary(), "dialogs.message.gathering.summarydesc type=building.allianceresource.sawmill");
    // After a failed parse the getters must still answer, with an empty item list and an empty
    // icon name.
    auto failed = Report("{");
    EXPECT_TRUE(failed->parseFail());
    EXPECT_TRUE(failed->items().empty());
    EXPECT_EQ(failed->resIco(), "");
}

TEST_F(GatheringReportTest, ItemsComeFromAnObjectInItsOrderAndAnythingElseIsNone)
{
    // Two of the four entries survive. "x" is no item id and "many" is no count, so both are
    // dropped, and "x" is logged. The others keep the order of the text, 4003 before 4001, not the
    // order of their ids.
    auto vo = Report(R"({"items":{"4003":2,"4001":7,"x":1,"4002":"many"}})");
    const auto& items = vo->items();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->id(), 4003);
    EXPECT_EQ(items[1]->count, 7);
    EXPECT_EQ(&vo->items(), &items) << "built once";
    EXPECT_TRUE(log.Has(engine::LogType::Error, "item \"x\""));
    // An array, a number, null and an absent member all read as no items.
    for (const char* json : { R"({"items":[]})", R"({"items":5})", R"({"items":null})", "{}" })
        EXPECT_TRUE(Report(json)->items().empty()) << json;
}

TEST_F(GatheringReportTest, TwentyFiveStoredWithTenLoadedShowTwelveRowsAndTwoTapsLoadThemAll)
{
    std::vector<ZRServer::ApiMessageVO> mails;
    for (int64_t id = 1; id <= 25; ++id)
        mails.push_back(At(id, T::GATHERING, static_cast<int32_t>(1000 + id)));
    ASSERT_TRUE(mailbox->InsertMessages(mails));
    auto group = Group(mailbox->GetGroupedMessageListByType(T::GATHERING, 1));
    ASSERT_EQ(group->contentList().size(), 10u);
    tmpl = Make();
    ASSERT_TRUE(tmpl);
    tmpl->Show(group);
    auto& list = *tmpl->listView.Get();
    EXPECT_EQ(tmpl->totalCount, 25);
    // One head, ten loaded mails and one load-more row: 1 + 10 + 1 = 12. The total of 25 counts
    // stored mails, not rows.
    EXPECT_EQ(tmpl->GetTotalNum(list), 12);
    EXPECT_EQ(tmpl->GetHeight(0), MessageHeadItem::HEIGHT);
    // Index 10 is the last loaded report and index 11 the load-more row, so the two heights meet
    // at the page's end.
    EXPECT_EQ(tmpl->GetHeight(10), 175);
    EXPECT_EQ(tmpl->GetHeight(11), 130);
    // Asked from the template directly, so the check doesn't depend on row 11 being scrolled into
    // view.
    auto more = std::dynamic_pointer_cast<ListViewItemMoreLoading>(tmpl->ItemForRowAtIndexPath(list, 11));
    ASSERT_TRUE(more);
    EXPECT_EQ(more->loading.Get()->LocalPosition().x, 524);
    ASSERT_TRUE(more->clickItemHandler);
    // The first tap brings the mails to 20, so 1 + 20 + 1 = 22 rows. The second adds the last 5,
    // and the load-more row disappears: 1 + 25 = 26.
    more->clickItemHandler(more, nullptr);
    EXPECT_EQ(tmpl->GetTotalNum(list), 22);
    more->clickItemHandler(more, nullptr);
    EXPECT_EQ(tmpl->contents.size(), 25u);
    EXPECT_EQ(tmpl->GetTotalNum(list), 26) << "all loaded: no load-more row";
    EXPECT_EQ(group->contentList().size(), 25u) << "the pages stay with the mail entry";
    EXPECT_EQ(tmpl->contents.back()->id, 1);
}

TEST_F(GatheringReportTest, AnEmptyGroupLeavesTheListUnloaded)
{
    tmpl = Make();
    ASSERT_TRUE(tmpl);
    auto& list = *tmpl->listView.Get();
    // Before Show there is not even a head row. An empty group then leaves the list with nothing
    // visible.
    EXPECT_EQ(tmpl->GetTotalNum(list), 0) << "without a list no rows";
    tmpl->Show(Group({}));
    app.Step();
    EXPECT_TRUE(list.VisibleItems().empty());
}

TEST_F(GatheringReportTest, MoreThanFourItemsScrollFromTheLeftAndFourAreCentred)
{
    struct Case {
        int items;
        bool scrolls;
        float gridX;
    };
    // Five is the first count that scrolls: the strip is pinned by its left edge at -190. Four
    // still fit, so scrolling is off and the grid is centred at 0.
    const Case cases[] = { { 5, true, -190 }, { 4, false, 0 } };
    for (const Case& c : cases) {
        auto row = ShownRow(Report(R"({"resource_type":4,"resource_level":1,"items":)" + ItemsJson(c.items) + "}"));
        ASSERT_TRUE(row) << c.items;
        EXPECT_EQ(ShownCells(*row).size(), static_cast<size_t>(c.items));
        EXPECT_EQ(row->scroll.Get()->Enabled(), c.scrolls) << c.items;
        EXPECT_EQ(row->grid.Get()->Object()->LocalPosition().x, c.gridX) << c.items;
        EXPECT_EQ(row->grid.Get()->Pivot, c.scrolls ? engine::UIWidget::Pivot::Left : engine::UIWidget::Pivot::Center);
        EXPECT_FALSE(row->lblNoItems.Get()->Object()->ActiveSelf());
        // Refilled with fewer: the pooled cells beyond them hide.
        row->SetData(Report(R"({"items":{"4001":1}})"));
        EXPECT_EQ(ShownCells(*row).size(), 1u);
        row->SetData(Report(R"({"items":[]})"));
        EXPECT_TRUE(ShownCells(*row).empty());
        EXPECT_EQ(row->lblNoItems.Get()->Text(), "common.noitems");
    }
}

TEST_F(GatheringReportTest, TheRowShowsItsTextsAndTheResourceLineCentred)
{
    auto row = ShownRow(Report(R"({"x":7,"y":8,"resource_type":4,"resource_level":2,"gathered_amount":12000})"));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->lblTime.Get()->Text(), "common.ago.minutes time=2");
    EXPECT_TRUE(row->newFlagObj.Get()->ActiveSelf());
    EXPECT_EQ(row->newFlag.Get()->Text(), "common.new");
    EXPECT_EQ(row->lblResTitle.Get()->Text() + "|" + row->lblItemTitle.Get()->Text(), "common.resourcegathered|common.itemsfound");
    EXPECT_EQ(row->lblResNumber.Get()->Text(), " +12,000");
    auto sprite = row->resIco.Get();
    auto name = row->lblResDesc.Get();
    EXPECT_EQ(sprite->SpriteName(), "ico_food");
    const float I = static_cast<float>(sprite->Width());
    const float D = static_cast<float>(name->Width());
    // Icon and name are centred as one block in a width of 520, and the icon is placed by its
    // middle. With an icon 40 wide and a name 100 wide, the margin is (520 - 140) / 2 = 190 and
    // the icon's x is 190 + 20 = 210.
    EXPECT_FLOAT_EQ(sprite->Object()->LocalPosition().x, (520 - I - D) * 0.5f + I * 0.5f);
    // The name starts 10 past the icon's right edge: 210 + 20 + 10 = 240 with the same widths.
    // That gap is not part of the centred width.
    EXPECT_FLOAT_EQ(name->Object()->LocalPosition().x, sprite->Object()->LocalPosition().x + I * 0.5f + 10);
}

TEST_F(GatheringReportTest, AVerticalDragOnACellSpringsTheMailListByFourTimesIt)
{
    auto row = ShownRow(Report(R"({"items":{"4001":1}})"));
    ASSERT_TRUE(row);
    auto cells = ShownCells(*row);
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_TRUE(cells[0]->UseSwipeMenu());
    auto panel = tmpl->listView.Get()->panel.Get();
    ASSERT_TRUE(panel);
    // Read before the drag, since the spring's target is measured from where the panel stood then.
    const auto at = panel->Object()->LocalPosition();
    // The vertical part is multiplied by four, 10 * 4 = 40, and added to the panel's y. The
    // sideways 3 is dropped, so the target keeps the old x.
    cells[0]->DragSwipMenu({ 3, 10 });
    auto spring = panel->Object()->GetComponent<engine::SpringPanel>();
    ASSERT_TRUE(spring);
    EXPECT_FLOAT_EQ(spring->Target.y, at.y + 40);
    EXPECT_FLOAT_EQ(spring->Target.x, at.x);
    EXPECT_FLOAT_EQ(spring->Strength, 8);
}

TEST_F(GatheringReportTest, RightToLeftMirrorsTheIconsAndMovesTheCounts)
{
    // Must be set before the row is made, because ShownRow builds and fills the cells in the same
    // call.
    LanguageManager::SetCurrentLanguage(LanguageConstants::ar);
    auto row = ShownRow(Report(R"({"items":{"4001":12,"4002":3}})"));
    ASSERT_TRUE(row);
    auto cells = ShownCells(*row);
    ASSERT_EQ(cells.size(), 2u);
    for (const auto& cell : cells) {
        // A scale of -1 mirrors the icon alone; the count is a label moved to x -40, so its digits
        // stay readable as "12".
        EXPECT_EQ(cell->ico_item.Get()->Object()->LocalScale().x, -1);
        EXPECT_EQ(cell->lblNumber.Get()->Object()->LocalPosition().x, -40);
    }
    EXPECT_EQ(cells[0]->lblNumber.Get()->Text(), "12");
    EXPECT_EQ(cells[0]->itemName, "item.a");
}

}
}
