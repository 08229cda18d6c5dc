// The battle report mail as the mailbox makes it: its rows and heights, the sides placed
// for the reader, the rows of protected, wiped-out and camp attacks and the details that
// open and close.
#include "content/GDSManager.h"
#include "core/mvc/Facade.h"
#include "core/services/II18n.h"
#include "core/services/Service.h"
#include "core/time/Settings.h"
#include "engine/Application.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/city/CityProxy.h"
#include "game/mainscene/SceneProxy.h"
#include "game/player/PlayerProxy.h"
#include "game/social/mail/MailTemplates.h"
#include "game/social/mail/MessageContentFactory.h"
#include "game/social/mail/MessageContentType.h"
#include "game/social/mail/MessageHeadItem.h"
#include "game/social/mail/MessageList.h"
#include "game/social/reports/BonusReport.h"
#include "game/social/reports/NoMonsterListItem.h"
#include "game/social/reports/PlayerInfoReport.h"
#include "game/social/reports/ReportCampsite.h"
#include "game/social/reports/ReportContent.h"
#include "game/social/reports/ReportListItem.h"
#include "game/social/reports/ReportSingleDialog.h"
#include "game/social/reports/ReportSingleDialogMediator.h"
#include "game/social/reports/ReportTemplate.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/FrameTemplates.h"
#include "game/social/reports/TroopsReport.h"
#include "tests/game/GameFakes.h"
#include "tests/support/EmptyFacade.h"
#include "tests/support/LogCapture.h"
#include "ui/list/LinkButton.h"
#include "ui/list/ZRListView.h"
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace ZRClient;

// Drives real report templates through a manual clock and checks the row objects they produce.
// SetUp fills the shared facade and services, Report writes a battle record as JSON, Make
// instantiates the mail template, and Shown joins them: it wraps one record in a group, shows it,
// steps the application and hands back the report row. Tests then read positions, texts and active
// flags from that row, and heights from the template that Shown leaves in tmpl. The facade,
// resources, installed text service and server time are global, so SetUp must come before any
// template is made and TearDown resets them.
class BattleReportViewsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::EmptyFacade();
        engine::Resources::Clear();
        Service<II18n>::Install(std::make_shared<gametest::EchoI18n>());
        Settings::SetServerTime(1'767'100'000);
        MailTemplates::Register();
        auto& facade = ZR::MVC::Facade::Instance();
        // The list type is spelled out because the elements are shared pointers to different proxy
        // classes; a bare braced list in a range-for could not deduce one common type.
        for (ZR::MVC::ProxyPtr proxy : std::initializer_list<ZR::MVC::ProxyPtr> { player, std::make_shared<GDSManager>(), std::make_shared<CityProxy>(),
                 std::make_shared<SceneProxy>() })
            facade.RegisterProxy(proxy);
        // Matches a_player_id in Report, so the reader is the attacker unless a test changes this
        // id before calling Shown.
        player->playerVO->id = 1001;
    }
    void TearDown() override
    {
        testsupport::EmptyFacade();
        Service<II18n>::Install(nullptr);
        Settings::SetServerTime(0);
        engine::Resources::Clear();
    }
    // Returns null after a recorded failure, since the fatal ASSERT macros can't be used in a
    // function that returns a value; callers check the result themselves. The step after
    // instantiation lets the new object run a frame before anyone touches its component.
    std::shared_ptr<ReportTemplate> Make()
    {
        auto tmpl = engine::Resources::LoadTemplate(std::string(MessageList::TEMPLATE_ROOT) + std::string(MessageContentType::TemplatePath(7)));
        EXPECT_TRUE(tmpl);
        if (!tmpl)
            return nullptr;
        auto o = engine::SceneObject::Instantiate(*tmpl);
        app.Step();
        return o->GetComponent<ReportTemplate>();
    }
    // The fixed text ends in a comma and the closing brace is added after extra, so extra must be
    // a non-empty run of JSON members without outer braces. For example, "succ":1 becomes the last
    // member of the object.
    static MessageContentPtr Report(const std::string& extra, int64_t id = 123)
    {
        auto vo = MessageContentFactory::Create(7);
        vo->id = id;
        vo->type = 7;
        // Two minutes before the server time set in SetUp, which is where the expected "time=2"
        // comes from: 120 / 60 = 2.
        vo->created_at = 1'767'100'000 - 120;
        vo->content(R"({"a_player_id":[1001],"a_player_name":["Alf"],"a_alliance_tag":"A","d_player_id":[2002],"d_player_name":["Dora"],)"
                    R"("d_alliance_tag":"D","d_level":4,"x":12,"y":34,"a_troops_before":{"1":20000},"a_troops_after":{"1":100},)"
            + extra + "}");
        return vo;
    }
    // Each call replaces tmpl, so height checks made afterwards refer to the latest report shown.
    // The cast skips the head row and picks the first ReportListItem. Null comes back if the
    // template can't be made or if the record is shown with another kind of row.
    std::shared_ptr<ReportListItem> Shown(const MessageContentPtr& content)
    {
        tmpl = Make();
        if (!tmpl)
            return nullptr;
        auto group = std::make_shared<MessageSummaryVO>();
        group->SetContent({ content });
        tmpl->Show(group);
        app.Step();
        for (const auto& item : tmpl->listView.Get()->VisibleItems())
            if (auto row = std::dynamic_pointer_cast<ReportListItem>(item))
                return row;
        return nullptr;
    }
    static float X(const std::shared_ptr<engine::Component>& c) { return c->ObjectPtr()->LocalPosition().x; }
    // Reads the object's own flag, not whether its parents are active. A null object counts as
    // inactive, so a false result does not prove that the object exists.
    static bool Active(const std::shared_ptr<engine::SceneObject>& o) { return o && o->ActiveSelf(); }

    // With the manual clock, time moves only when a test calls Step or StepFor, which keeps the
    // opening and closing of details repeatable. Declared before tmpl, so the template reference
    // is released before the application is destroyed.
    engine::Application app { engine::Clock::Mode::Manual };
    std::shared_ptr<PlayerProxy> player { std::make_shared<PlayerProxy>() };
    std::shared_ptr<ReportTemplate> tmpl;
    LogCapture log;
};

TEST_F(BattleReportViewsTest, TheReadersSideIsOnTheLeft)
{
    struct Case {
        int32_t reader;
        float attackerX, defenderX;
    };
    // Reader 1001 is the attacker and 2002 the defender, so each finds their own column at x 0 and
    // the other at xcoord. Reader 3003 took no part and gets the attacker's layout.
    const Case cases[] = { { 1001, 0, ReportListItem::xcoord }, { 2002, ReportListItem::xcoord, 0 }, { 3003, 0, ReportListItem::xcoord } };
    for (const auto& c : cases) {
        player->playerVO->id = c.reader;
        auto row = Shown(Report(R"("succ":1,"winner":1,"target_objtype":5)"));
        ASSERT_TRUE(row) << c.reader;
        EXPECT_EQ(X(row->attacker.Get()), c.attackerX) << c.reader;
        EXPECT_EQ(X(row->attackerTroops.Get()), c.attackerX) << c.reader;
        EXPECT_EQ(X(row->attackerBonus.Get()), c.attackerX) << c.reader;
        EXPECT_EQ(X(row->defender.Get()), c.defenderX) << c.reader;
        EXPECT_EQ(X(row->defenderTroops.Get()), c.defenderX) << c.reader;
        EXPECT_EQ(X(row->defenderBonus.Get()), c.defenderX) << c.reader;
    }
}

TEST_F(BattleReportViewsTest, RowsAreTheHeadAndAReportEachWithTheirHeights)
{
    // With succ 0 the row carries the protection text in place of the resource and other groups,
    // and its contentHeight stays 0. The template answers with a fixed height of 300 for it.
    auto row = Shown(Report(R"("succ":0,"winner":0,"target_objtype":2)"));
    ASSERT_TRUE(row);
    auto& list = *tmpl->listView.Get();
    // Index 0 is the mail head and index 1 the single report.
    EXPECT_EQ(tmpl->GetTotal(list), 2);
    EXPECT_EQ(tmpl->GetHeight(0), MessageHeadItem::HEIGHT);
    EXPECT_EQ(tmpl->GetHeight(1), 300);
    EXPECT_TRUE(Active(row->playerInfo.Get()));
    EXPECT_FALSE(Active(row->resGroup.Get()));
    EXPECT_FALSE(Active(row->otherGroup.Get()));
    EXPECT_EQ(row->lblfailDesc.Get()->Text(), "dialogs.pvpreport.haveprotect");
    EXPECT_EQ(row->lblTitle.Get()->Text(), row->content->subTitle());
    EXPECT_EQ(row->lblTime.Get()->Text(), "common.ago.minutes time=2");
    EXPECT_EQ(row->contentHeight, 0);

    auto empty = Make();
    ASSERT_TRUE(empty);
    // A null group still leaves the head row, so the total is 1 and not 0.
    empty->Show(nullptr);
    EXPECT_EQ(empty->GetTotal(list), 1);
}

TEST_F(BattleReportViewsTest, AWipedOutAttackShowsNoReportAndNoDetailsButton)
{
    // Both troop keys were already written by Report, so the text holds each name twice. It
    // describes a wiped-out army, 9999 before and nothing after, only if the later values are the
    // ones read.
    auto row = Shown(Report(R"("succ":1,"winner":1,"target_objtype":5,"a_troops_before":{"1":9999},"a_troops_after":{})"));
    ASSERT_TRUE(row);
    EXPECT_TRUE(Active(row->noReportGroup.Get()));
    EXPECT_EQ(row->lblNoReportTip.Get()->Text(), "dialogs.pvpreport.noreport");
    EXPECT_FALSE(row->btnDetails.Get()->ObjectPtr()->ActiveSelf());
    EXPECT_EQ(row->otherGroup.Get()->LocalPosition().y, 124);
    EXPECT_EQ(tmpl->GetHeight(1), ReportTemplate::ITEM_DEFAULT_HEIGHT + 23);
}

TEST_F(BattleReportViewsTest, TheHeadlineLinkShowsForMapObjectsOnlyAndACampShowsItsRewards)
{
    auto tile = Shown(Report(R"("succ":1,"winner":0,"target_objtype":5)"));
    ASSERT_TRUE(tile);
    auto link = tile->linkCoord.Get();
    EXPECT_TRUE(link->ObjectPtr()->ActiveSelf());
    auto title = tile->lblTitle.Get();
    // The link follows the title's measured width: title x + width + 10. A longer headline
    // therefore pushes the link right.
    EXPECT_EQ(link->ObjectPtr()->LocalPosition().x, title->ObjectPtr()->LocalPosition().x + static_cast<float>(title->Width()) + 10);
    // These coordinates come from the x and y members in Report's fixed text.
    EXPECT_EQ(link->x, 12);
    EXPECT_EQ(link->y, 34);
    EXPECT_EQ(tile->otherGroup.Get()->LocalPosition().y, 124);

    auto city = Shown(Report(R"("succ":1,"winner":0,"target_objtype":2)"));
    ASSERT_TRUE(city);
    EXPECT_FALSE(city->linkCoord.Get()->ObjectPtr()->ActiveSelf());
    EXPECT_TRUE(Active(city->resGroup.Get()));
    // The lower group moves with the kind of target: 124 for type 5, -10 for the city report and
    // -72 for the camp. Changing one block above it means checking the offset of each case.
    EXPECT_EQ(city->otherGroup.Get()->LocalPosition().y, -10);

    auto camp = Shown(Report(R"("succ":1,"winner":0,"target_objtype":14)"));
    ASSERT_TRUE(camp);
    EXPECT_FALSE(camp->linkCoord.Get()->ObjectPtr()->ActiveSelf());
    EXPECT_TRUE(camp->campsite.Get()->ObjectPtr()->ActiveSelf());
    EXPECT_EQ(camp->otherGroup.Get()->LocalPosition().y, -72);
}

TEST_F(BattleReportViewsTest, TheDetailsOpenOnceForTwoQuickTapsAndTheRowFollows)
{
    auto row = Shown(Report(R"("succ":1,"winner":0,"target_objtype":5)"));
    ASSERT_TRUE(row);
    // Each column is the height of its troops border plus its bonus border plus 20, and the taller
    // column decides. With borders of 200 and 80 against 150 and 90, that gives max(300, 260) =
    // 300.
    const float measured = std::max(row->attackerTroops.Get()->border.Get()->Height() + row->attackerBonus.Get()->border.Get()->Height() + 20,
        row->defenderTroops.Get()->border.Get()->Height() + row->defenderBonus.Get()->border.Get()->Height() + 20);
    EXPECT_EQ(row->contentHeight, measured);
    EXPECT_EQ(row->details.Get()->LocalPosition().y, measured);

    // Overrides the measured height so the sums below are plain numbers that don't depend on the
    // borders: the open item is 800 + 600 = 1400, and the template adds 23 to reach 1423.
    row->contentHeight = 600;
    row->OnDetails();
    // Comes with no step in between, while the first opening is still under way, and must be
    // ignored. If it counted, the arrow would already be flipped back to 1.
    row->OnDetails();
    EXPECT_EQ(row->icoArrow.Get()->ObjectPtr()->LocalScale().y, -1);
    app.StepFor(1);
    EXPECT_TRUE(row->isOpen);
    EXPECT_EQ(tmpl->itemHeight, 1400);
    EXPECT_EQ(tmpl->GetHeight(1), 1423);

    // By now the first movement has finished, so this tap is accepted and closes the details; the
    // row returns to 800 + 23 = 823.
    row->OnDetails();
    EXPECT_EQ(row->icoArrow.Get()->ObjectPtr()->LocalScale().y, 1);
    app.StepFor(1);
    EXPECT_FALSE(row->isOpen);
    EXPECT_EQ(tmpl->GetHeight(1), 823);
}

TEST_F(BattleReportViewsTest, ATargetGoneBeforeTheAttackGetsTheInvalidAttackRow)
{
    tmpl = Make();
    ASSERT_TRUE(tmpl);
    auto group = std::make_shared<MessageSummaryVO>();
    // A done_time of -1 selects the other row class even though succ is 1. Shown would return null
    // here because it looks for ReportListItem, so the test does the same steps by hand.
    group->SetContent({ Report(R"("succ":1,"done_time":-1,"target_objtype":14)") });
    tmpl->Show(group);
    app.Step();
    std::shared_ptr<NoMonsterListItem> row;
    for (const auto& item : tmpl->listView.Get()->VisibleItems())
        if (auto r = std::dynamic_pointer_cast<NoMonsterListItem>(item))
            row = r;
    ASSERT_TRUE(row);
    EXPECT_EQ(row->lblResType.Get()->Text(), "dialogs.message.monster.invalidattack");
    // The level is d_level from Report's fixed text, and target type 14 picks the camp wording.
    EXPECT_EQ(row->lblDesc.Get()->Text(), "dialogs.message.barbariancamp.invaliddesc level=4");
    EXPECT_FALSE(row->newFlag.Get()->ActiveSelf());
    EXPECT_EQ(tmpl->GetHeight(1), ReportTemplate::ITEM_DEFAULT_HEIGHT + 23);
}

TEST_F(BattleReportViewsTest, TheSharedReportShowsTheSharersSideWithoutAShareButton)
{
    auto tmpl = engine::Resources::LoadTemplate(FrameTemplates::ContentPath(ContentID::REPORT_CONTENT));
    ASSERT_TRUE(tmpl);
    auto o = engine::SceneObject::Instantiate(*tmpl);
    app.Step();
    auto dialog = o->GetComponent<ReportSingleDialog>();
    ASSERT_TRUE(dialog);
    // The test registers no mediator itself, and SetUp emptied the facade, so finding one here
    // shows that creating the dialog registered it.
    auto mediator = std::dynamic_pointer_cast<ReportSingleDialogMediator>(ZR::MVC::Facade::Instance().RetrieveMediator(ReportSingleDialogMediator::NAME));
    ASSERT_TRUE(mediator);
    EXPECT_TRUE(mediator->ListNotificationInterests().empty());

    // The strings are the mail id, its type and the side that was shared. Two strings are too few
    // and "12x" is not a number; each is logged as an error, and the null answer after them must
    // leave the dialog without a record or rows.
    mediator->OnCreate(std::vector<std::string> { "123", "7" });
    EXPECT_TRUE(log.Has(engine::LogType::Error, "ReportSingleDialogMediator"));
    mediator->OnCreate(std::vector<std::string> { "12x", "7", "1" });
    EXPECT_TRUE(log.Has(engine::LogType::Error, "12x"));
    mediator->CallBack(nullptr);
    EXPECT_FALSE(dialog->vo);
    EXPECT_TRUE(dialog->listView.Get()->VisibleItems().empty());

    // An onlooker gets the attacker on the left in the mailbox, so the defender on the left below
    // can only come from the shared side "0", not from the reader's id.
    player->playerVO->id = 3003;
    mediator->OnCreate(std::vector<std::string> { "123", "7", "0" });
    mediator->CallBack(Report(R"("succ":1,"winner":0,"target_objtype":5)"));
    app.Step();
    ASSERT_TRUE(dialog->vo);
    EXPECT_FALSE(dialog->isAttacker);
    std::shared_ptr<ReportListItem> row;
    for (const auto& item : dialog->listView.Get()->VisibleItems())
        if (auto r = std::dynamic_pointer_cast<ReportListItem>(item))
            row = r;
    ASSERT_TRUE(row);
    EXPECT_FALSE(row->shardBtn.Get()->ObjectPtr()->ActiveSelf());
    EXPECT_EQ(row->lblTitle.Get()->Text(), dialog->vo->singleSubTitle(false));
    // The shared side, the defender's, on the left.
    EXPECT_EQ(X(row->defender.Get()), 0);
    EXPECT_EQ(X(row->attacker.Get()), ReportListItem::xcoord);
    EXPECT_EQ(dialog->GetTotal(*dialog->listView.Get()), 2);
    EXPECT_EQ(dialog->GetHeight(1), 823);
}

}
