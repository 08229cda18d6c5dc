// The mail templates of the short reports and of the merchant station, as the mailbox
// makes them: their rows, heights, head row and what each row shows.
#include "core/services/II18n.h"
#include "core/services/Service.h"
#include "core/time/Settings.h"
#include "engine/Application.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "game/mainscene/SceneProxy.h"
#include "game/social/mail/MailTemplates.h"
#include "game/social/mail/MerchantStationIncomeTemplate.h"
#include "game/social/mail/MerchantStationItem.h"
#include "game/social/mail/MessageContentFactory.h"
#include "game/social/mail/MessageContentType.h"
#include "game/social/mail/MessageHeadItem.h"
#include "game/social/mail/MessageList.h"
#include "game/social/reports/ReportListTemplate.h"
#include "tests/game/GameFakes.h"
#include "tests/support/LogCapture.h"
#include "tests/support/OutsideTexts.h"
#include "ui/list/LinkButton.h"
#include "ui/list/ZRListView.h"
#include "ui/widgets/RewardListItem.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace ZRClient;

// Covers several mail types, so unlike a fixture with one ready template it only prepares the
// shared services and registrations; each test calls Make() with its type, then Show() with a
// group, then steps the application before it reads rows. The facade, the text service, the clock
// and the resources outlive a test, which is why TearDown resets all of them.
class ReportTemplatesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Resources::Clear();
        Service<II18n>::Install(std::make_shared<gametest::EchoI18n>());
        Settings::SetServerTime(1'767'100'000);
        // Has to come before any Make(), which finds its template under the path registered for
        // the type.
        MailTemplates::Register();
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(std::make_shared<SceneProxy>());
        facade.RegisterMediator(jumps);
    }
    void TearDown() override
    {
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RemoveAllMediator();
        facade.RemoveAllProxy();
        Service<II18n>::Install(nullptr);
        Settings::SetServerTime(0);
        engine::Resources::Clear();
    }
    // The template of the path, made as the mailbox makes it.
    template <typename T>
    std::shared_ptr<T> Make(int64_t type)
    {
        // The mail type alone picks the path, so T must be a component that this type's template
        // carries; otherwise the lookup at the end finds nothing and the caller's ASSERT stops the
        // test.
        auto tmpl = engine::Resources::LoadTemplate(std::string(MessageList::TEMPLATE_ROOT) + std::string(MessageContentType::TemplatePath(type)));
        EXPECT_TRUE(tmpl) << type;
        if (!tmpl)
            return nullptr;
        auto o = engine::SceneObject::Instantiate(*tmpl);
        app.Step();
        return o->GetComponent<T>();
    }
    // The mail is dated 120 seconds before the server time, so its age reads as 2 minutes. The
    // default status of 0 counts as unread.
    static MessageContentPtr Content(int64_t id, int64_t type, const std::string& json, int32_t status = 0)
    {
        auto vo = MessageContentFactory::Create(type);
        vo->id = id;
        vo->type = type;
        vo->created_at = 1'767'100'000 - 120;
        vo->status = status;
        vo->content(json);
        return vo;
    }
    // The first mail of the vector matters: a template whose head row shows a mail takes that one.
    static MessageSummaryPtr Group(std::vector<MessageContentPtr> contents)
    {
        auto row = std::make_shared<MessageSummaryVO>();
        row->SetContent(std::move(contents));
        return row;
    }
    // The list's visible rows of a kind.
    template <typename Row>
    static std::vector<std::shared_ptr<Row>> Visible(ZRListView& list)
    {
        std::vector<std::shared_ptr<Row>> out;
        // Items that are not visible are dropped even if their class fits, so a row left over from
        // a longer list doesn't count.
        for (const auto& item : list.VisibleItems())
            if (auto row = std::dynamic_pointer_cast<Row>(item); row && row->Visible())
                out.push_back(row);
        return out;
    }

    // Stays the first member so that it is destroyed last, after the mediator below.
    engine::Application app { engine::Clock::Mode::Manual };
    LogCapture log;
    std::shared_ptr<gametest::Jumps> jumps = std::make_shared<gametest::Jumps>();
};

TEST_F(ReportTemplatesTest, AHealingReportShowsOneRowWithItsTextsAndNoHeadRow)
{
    auto tmpl = Make<ReportHealingTemplate>(21);
    ASSERT_TRUE(tmpl);
    tmpl->Show(Group({ Content(5, 21, R"({"healed":1200,"died":3})") }));
    app.Step();
    auto& list = *tmpl->listView.Get();
    // Without a head row the count equals the number of mails, and index 0 is already a report
    // with the report height of 196.
    EXPECT_EQ(tmpl->GetTotal(list), 1);
    EXPECT_EQ(tmpl->GetHeight(0), 196);
    EXPECT_TRUE(Visible<MessageHeadItem>(list).empty());
    auto rows = Visible<ReportHealingListItem>(list);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->lblTitle.Get()->Text(), "dialogs.message.healingreport.summary");
    // Numbers are grouped by thousands before they go into the text: 1200 prints as 1,200.
    EXPECT_EQ(rows[0]->lblDesc.Get()->Text(), "dialogs.message.healingreport.content cured=1,200 died=3");
    EXPECT_EQ(rows[0]->lblTime.Get()->Text(), "common.ago.minutes time=2");
}

// Every case shows its own mail next to a healing mail in the same template. The table gives the
// type, the JSON and the one title that the JSON must lead to; in the type 23 case the mail has no
// coordinates and no player, so x and y print as 0 and the alliance stands as the player.
TEST_F(ReportTemplatesTest, EachShortReportTemplateShowsItsOwnKindAndNothingOfAnother)
{
    struct Case {
        int64_t type;
        std::string json, title;
    };
    const Case cases[] = {
        { 20, R"({"target_obj_type":11,"troops_total":4})", "dialogs.message.troopcapacityreport.summary" },
        { 22, R"({"building_type":1})", "dialogs.message.territoryunlockreport.summary typename=common.alliancecity.name" },
        { 23, R"({"building_typeid":1,"alliance_name":"Raiders"})",
            "dialogs.message.territorydestroyreport.summary player=Raiders typename=common.alliancecity.name x=0 y=0" },
        { 25, R"({"op_type":1,"title_type":2})", "dialogs.message.appointreport.summary" },
        { 15, R"({"player_name":"DevFriend"})", "message.summary.rallycancel player=DevFriend" },
    };
    for (const Case& c : cases) {
        auto tmpl = Make<ReportListTemplate>(c.type);
        ASSERT_TRUE(tmpl) << c.type;
        EXPECT_FALSE(tmpl->showHead) << c.type;
        // A healing content among them is another kind: its row shows nothing.
        tmpl->Show(Group({ Content(1, c.type, c.json), Content(2, 21, R"({"healed":1})") }));
        app.Step();
        auto& list = *tmpl->listView.Get();
        // The foreign mail still takes a row, so it counts towards the total although its row
        // stays blank.
        EXPECT_EQ(tmpl->GetTotal(list), 2) << c.type;
        auto rows = Visible<ReportContentListItem>(list);
        ASSERT_EQ(rows.size(), 2u) << c.type;
        EXPECT_EQ(rows[0]->lblTitle.Get()->Text(), c.title);
        EXPECT_EQ(rows[1]->lblTitle.Get()->Text(), "") << c.type;
        tmpl->Show(Group({}));
        // These templates have no head row, so an empty group leaves 0 rows and not 1.
        EXPECT_EQ(tmpl->GetTotal(list), 0) << "without mails no rows";
    }
}

// Names of both sides come from players, so title and description must print them literally. The
// title names only the side that rallied, the description also the target, each as
// "(alliance)player".
TEST_F(ReportTemplatesTest, ARallyDismissedRowPrintsBothSidesNamesAndAlliancesAsTyped)
{
    auto tmpl = Make<ReportListTemplate>(15);
    ASSERT_TRUE(tmpl);
    for (const std::string& typed : testsupport::OUTSIDE_TEXTS) {
        SCOPED_TRACE(typed);
        // The same template is refilled on each pass, so a text left from the pass before would
        // fail the check. The names go in unescaped and therefore have to be valid inside a JSON
        // string.
        tmpl->Show(Group({ Content(1, 15,
            R"({"player_name":")" + typed + R"(","alliance_name":")" + typed + R"(","target_player_name":")" + typed + R"(","target_alliance_name":")" + typed
                + R"("})") }));
        app.Step();
        auto rows = Visible<ReportContentListItem>(*tmpl->listView.Get());
        ASSERT_EQ(rows.size(), 1u);
        const std::string side = "(" + typed + ")" + typed;
        EXPECT_TRUE(testsupport::PrintsAsTyped(*rows[0]->lblTitle.Get(), "player=" + side)) << rows[0]->lblTitle.Get()->Text();
        EXPECT_TRUE(testsupport::PrintsAsTyped(*rows[0]->lblDesc.Get(), "player=" + side + " target=" + side)) << rows[0]->lblDesc.Get()->Text();
    }
}

TEST_F(ReportTemplatesTest, ABeScoutMailHasTheHeadRowWithItsFirstMailAndRefillsEveryRow)
{
    auto tmpl = Make<BeScoutTemplate>(3);
    ASSERT_TRUE(tmpl);
    // A fragment of JSON members without braces; each mail below puts its own fields before it and
    // closes the object.
    const std::string who = R"("player_name":"DevFriend","alliance_name":"Dev Guard","player_avatar":2)";
    // Kept in a variable because the head row is later compared with this very object, not with an
    // equal one.
    auto first = Content(9, 3, "{\"succ\":1,\"target_objtype\":2," + who + "}");
    tmpl->Show(Group({ first, Content(8, 3, "{\"succ\":0,\"target_objtype\":8," + who + "}") }));
    app.Step();
    auto& list = *tmpl->listView.Get();
    // 1 head row + 2 mails. The head is always index 0, which is why the heights at 0 and 1
    // differ.
    EXPECT_EQ(tmpl->GetTotal(list), 3);
    EXPECT_EQ(tmpl->GetHeight(0), 183);
    EXPECT_EQ(tmpl->GetHeight(1), 196);
    auto heads = Visible<MessageHeadItem>(list);
    ASSERT_EQ(heads.size(), 1u);
    EXPECT_EQ(heads[0]->head, "msg_0");
    EXPECT_EQ(heads[0]->vo, first);
    // The id label is filled and emptied on demand: ShowId() prints the mail's id 9 and HideId()
    // leaves an empty text.
    heads[0]->ShowId();
    EXPECT_EQ(heads[0]->lblId.Get()->Text(), "9");
    heads[0]->HideId();
    EXPECT_EQ(heads[0]->lblId.Get()->Text(), "");
    auto rows = Visible<BeScoutListItem>(list);
    ASSERT_EQ(rows.size(), 2u);
    // Both succ and target_objtype choose the text: succ 1 with type 2 gives the city description,
    // succ 0 with type 8 the failure with its item name, and further down succ 1 with type 11 the
    // throne summary.
    EXPECT_EQ(rows[0]->lblDesc.Get()->Text(), "dialogs.message.bescoutcity.desc player=(Dev Guard)DevFriend");
    EXPECT_EQ(rows[1]->lblDesc.Get()->Text(), "dialogs.message.bescoutfail itemname=buff.anti_scout player=(Dev Guard)DevFriend");

    // A reused row is filled again with the mail it now shows.
    tmpl->Show(Group({ Content(7, 3, "{\"succ\":1,\"target_objtype\":11," + who + "}") }));
    app.Step();
    rows = Visible<BeScoutListItem>(list);
    // The list shrank from two mails to one, so the second row must no longer be visible.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->lblTitle.Get()->Text(), "dialogs.message.bescoutthronesummary");
    tmpl->Show(Group({}));
    app.Step();
    EXPECT_EQ(tmpl->GetTotal(list), 1) << "the head row alone";
    ASSERT_EQ(Visible<MessageHeadItem>(list).size(), 1u);
    // The head row stays without mails, but it must let go of the mail it showed before.
    EXPECT_FALSE(Visible<MessageHeadItem>(list)[0]->vo);
}

// Follows one station mail through the whole row: place, link, new mark, times, items and the
// nested scroll view. The jump and the reload come last because the checks before them use the row
// as first filled.
TEST_F(ReportTemplatesTest, TheStationRowShowsThePlaceTimesAndItemsAndItsLinkJumpsOnce)
{
    auto tmpl = Make<MerchantStationIncomeTemplate>(24);
    ASSERT_TRUE(tmpl);
    // Three rewards but two items expected: the entry with key 0 gets no item. The times are
    // seconds since the epoch, and 1767090061 - 1767000000 = 90061 seconds.
    auto mail = Content(3, 24, R"({"x":160,"y":380,"rewards":{"0":5,"1001":2,"1002":1},"start_time":1767000000,"end_time":1767090061})");
    auto group = Group({ mail });
    tmpl->Show(group);
    app.Step();
    auto& list = *tmpl->listView.Get();
    EXPECT_EQ(tmpl->GetTotalNum(list), 2);
    EXPECT_EQ(tmpl->GetHeight(0), 183);
    EXPECT_EQ(tmpl->GetHeight(1), 350);
    ASSERT_EQ(Visible<MessageHeadItem>(list).size(), 1u);
    EXPECT_EQ(Visible<MessageHeadItem>(list)[0]->head, "msg_2");
    EXPECT_FALSE(Visible<MessageHeadItem>(list)[0]->vo) << "the head shows no mail";
    auto rows = Visible<MerchantStationItem>(list);
    ASSERT_EQ(rows.size(), 1u);
    auto& row = *rows[0];
    EXPECT_EQ(row.lblResType.Get()->Text(), "dialogs.message.station.summarydesc x=160 y=380");
    EXPECT_EQ(row.linkCoord.Get()->x, 160);
    // The link carries -1 for the kingdom and the jump recorded below goes to kingdom 1, so the
    // number is settled when the link is followed and not when the row is filled.
    EXPECT_EQ(row.linkCoord.Get()->kingdomId, -1);
    EXPECT_EQ(row.newFlag.Get()->Text(), "common.new");
    EXPECT_TRUE(row.newFlagObj.Get()->ActiveSelf());
    EXPECT_EQ(row.lblStartTime.Get()->Text(), "[242217]common.startedat: [00519D]2025-12-29 09:20:00");
    EXPECT_EQ(row.lblEndTime.Get()->Text(), "[242217]common.endedat: [00519D]2025-12-30 10:21:01");
    // 90061 seconds are 1 day, 1 hour, 1 minute and 1 second; the day adds 24 to the hours, which
    // gives 25:01:01.
    EXPECT_EQ(row.lblDuration.Get()->Text(), "[242217]common.duration: [00519D]25:01:01") << "days folded into hours";
    EXPECT_FALSE(row.lblNoItems.Get()->Object()->ActiveSelf());
    ASSERT_EQ(row.itemList.size(), 2u);
    // The counts 2 and 1 belong to 1001 and 1002, so the items keep the order of the rewards.
    EXPECT_EQ(row.itemList[0]->vo->itemCount, 2);
    EXPECT_EQ(row.itemList[1]->vo->itemCount, 1);
    // The item scroll view has its own panel inside the list's; one depth higher, it is drawn
    // above the row and not behind it.
    EXPECT_EQ(row.scroll.Get()->Panel()->Depth(), list.panel.Get()->Depth() + 1);

    row.linkCoord.Get()->OnLink();
    // The whole vector is compared, so a second jump from the single call would fail here.
    EXPECT_EQ(jumps->seen, (std::vector<std::string> { "1:160,380 menu" }));

    // Scrolled out and back, the pooled row still shows the same mail.
    tmpl->listView.Get()->ReloadData();
    app.Step();
    // Fetched again because a reload may hand out another row object. This also replaces the
    // pointers behind the reference row, so the checks below go through rows[0].
    rows = Visible<MerchantStationItem>(list);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->content, mail);
    EXPECT_EQ(rows[0]->lblResType.Get()->Text(), "dialogs.message.station.summarydesc x=160 y=380");
}

// The wrong kind for x fails the text, and the row still has to fill itself from the defaults:
// both times are 0, which prints as the first second of 1970, the duration is zero, and no rewards
// bring up the label that says so.
TEST_F(ReportTemplatesTest, AStationWithoutRewardsSaysSoAndABadTextShowsTheEpoch)
{
    auto tmpl = Make<MerchantStationIncomeTemplate>(24);
    ASSERT_TRUE(tmpl);
    // The last argument is the status: 2 counts as read here, so the new mark is off, while the 0
    // of the test above turns it on.
    tmpl->Show(Group({ Content(3, 24, "{\"x\":\"oops\"}", 2) }));
    app.Step();
    auto rows = Visible<MerchantStationItem>(*tmpl->listView.Get());
    ASSERT_EQ(rows.size(), 1u);
    auto& row = *rows[0];
    EXPECT_TRUE(row.lblNoItems.Get()->Object()->ActiveSelf());
    EXPECT_EQ(row.lblNoItems.Get()->Text(), "common.noitems");
    EXPECT_TRUE(row.itemList.empty());
    EXPECT_EQ(row.lblStartTime.Get()->Text(), "[242217]common.startedat: [00519D]1970-01-01 00:00:00");
    EXPECT_EQ(row.lblDuration.Get()->Text(), "[242217]common.duration: [00519D]00:00:00");
    EXPECT_FALSE(row.newFlagObj.Get()->ActiveSelf()) << "a read mail has no mark";
}

}
