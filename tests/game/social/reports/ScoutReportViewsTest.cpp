// The scout, reside and resource-help mails as the mailbox makes them: the sections a
// watchtower level shows, stacked by their heights, the troop grids, the height a row
// reports and the list laid out again with it; a group of more reports than fit, scrolled.
#include "content/GDSManager.h"
#include "core/mvc/Facade.h"
#include "core/services/II18n.h"
#include "core/services/Service.h"
#include "core/time/Settings.h"
#include "engine/Application.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/input/Collider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/city/CityProxy.h"
#include "game/mainscene/SceneProxy.h"
#include "game/player/PlayerProxy.h"
#include "game/social/mail/BaseMessageContentTemplate.h"
#include "game/social/mail/MailTemplates.h"
#include "game/social/mail/MessageContentFactory.h"
#include "game/social/mail/MessageContentType.h"
#include "game/social/mail/MessageHeadItem.h"
#include "game/social/mail/MessageList.h"
#include "game/social/mail/MessageSummaryVO.h"
#include "game/social/reports/BonusReport.h"
#include "game/social/reports/ReportListItem.h"
#include "game/social/reports/ReportTemplate.h"
#include "game/social/reports/ResideListItem.h"
#include "game/social/reports/ResideTemplate.h"
#include "game/social/reports/ResourceReport.h"
#include "game/social/reports/ScoutContent.h"
#include "game/social/reports/ScoutDefenseDoubleTroopItem.h"
#include "game/social/reports/ScoutListItem.h"
#include "game/social/reports/ScoutPlayer.h"
#include "game/social/reports/ScoutReinforce.h"
#include "game/social/reports/ScoutResource.h"
#include "game/social/reports/ScoutTemplate.h"
#include "game/social/reports/ScoutTemplates.h"
#include "game/social/reports/ScoutTroopSections.h"
#include "game/social/reports/TransportContent.h"
#include "game/social/reports/TransportTemplate.h"
#include "game/social/reports/TroopsReport.h"
#include "tests/game/GameFakes.h"
#include "tests/support/EmptyFacade.h"
#include "tests/support/LogCapture.h"
#include "ui/list/LinkButton.h"
#include "ui/list/ZRListView.h"
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using namespace ZRClient;

// Three troops (two grid rows), one trap, one reinforcing player with one troop, two
// wounded, one rallying, one rallied and two bonus lines.
const std::string SEEN = R"("player_name":"Dora","alliance_name":"DVG","player_level":9,"defense_troops_rough_num":1200,)"
                         R"("defense_troops":{"10001":1000,"20001":150,"30001":50},"defense_buildings":{"50001":30},)"
                         R"("reinforce_troops_rough_num":40,"reinforce_players":[{"reinforce_player":{"player_id":5,"player_level":7,"player_name":"Ann"}}],)"
                         R"("reinforce_troops_list":[{"10001":40}],"wounded_troops":{"10001":3,"20001":4},"rallying_troops":{"10001":5},)"
                         R"("rallied_troops":{"10001":6},"troops_bonus":{"10150":5,"10151":2},"city_defense":900,"city_defense_total":1000)";

// Report i: at x = 10 + i, with i % 3 + 1 kinds of troops.
std::string Troops(int i)
{
    // Type ids go up in steps of 10000 and the counts carry the index: report 4 has 4 % 3 + 1 = 2
    // kinds and gives {"10001":104,"20001":104}.
    std::string out;
    for (int k = 0; k <= i % 3; ++k)
        out += std::string(k ? "," : "") + "\"" + std::to_string(10001 + 10000 * k) + "\":" + std::to_string(100 + i);
    return "{" + out + "}";
}

// A grid that is not bound counts as 999 lines, which no expectation matches, so the check fails
// with a readable number instead of crashing.
size_t Lines(const engine::Weak<engine::UIGrid>& grid) { return grid.Get() ? grid.Get()->ObjectPtr()->Children().size() : 999; }

// One kind of report for the scrolling test. body writes the mail text of report i, shown reads a
// filled row back as a short string, and expected works out the same string from i alone, so a row
// holding another report's data gives a mismatch.
struct Kind {
    const char* name;
    int64_t type;
    std::function<std::string(int i)> body;
    // What a row shows, in the words of expected.
    std::function<std::string(IListItem& row)> shown;
    std::function<std::string(int i)> expected;
};

const std::vector<Kind>& Kinds()
{
    // The scout and reside grids put two troops on a line, so n kinds need (n + 1) / 2 lines; with
    // n = i % 3 + 1 that is (i % 3 + 2) / 2, or 1, 1 and 2 lines for i = 0, 1 and 2. Battle rows
    // have one line per kind, and resource-help rows have no grid and are told apart by the
    // sender's name.
    static const std::vector<Kind> kinds {
        { "scout", 4,
            [](int i) {
                // Level 17 on a city shows the troop section opened, which the line count relies
                // on; at level 9 it is collapsed to its header.
                return R"({"succ":1,"x":)" + std::to_string(10 + i)
                    + R"(,"y":34,"info":{"self_watch_tower_level":17,"target_objtype":2,"player_name":"Dora","defense_troops":)" + Troops(i) + "}}";
            },
            [](IListItem& item) {
                // The cast is to a reference, so a row of the wrong class throws instead of
                // passing unnoticed. The other kinds do the same.
                auto& row = dynamic_cast<ScoutListItem&>(item);
                return std::to_string(row.player.Get()->linkCoord.Get()->x) + " " + std::to_string(Lines(row.troop.Get()->grid));
            },
            [](int i) { return std::to_string(10 + i) + " " + std::to_string((i % 3 + 2) / 2); } },
        { "reside", 5, [](int i) { return R"({"x":)" + std::to_string(10 + i) + R"(,"y":4,"troops_total":12000,"troops":)" + Troops(i) + "}"; },
            [](IListItem& item) {
                auto& row = dynamic_cast<ResideListItem&>(item);
                return std::to_string(row.linkCoord.Get()->x) + " " + std::to_string(Lines(row.grid));
            },
            [](int i) { return std::to_string(10 + i) + " " + std::to_string((i % 3 + 2) / 2); } },
        { "transport", 14,
            [](int i) { return R"({"sender_id":2002,"s_name":"P)" + std::to_string(i) + R"(","s_alliance_tag":"AA","wood":6000,"done_time":1767000000})"; },
            [](IListItem& item) { return dynamic_cast<TransportListItem&>(item).lblTitle.Get()->Text(); },
            [](int i) { return "message.summary.reinforcefrom.title player=(AA)P" + std::to_string(i); } },
        { "battle", 7,
            [](int i) {
                // The troops stand in an array with one map for the single attacker, who is the
                // player of the fixture. The row reads them back from the attacker's grid.
                return R"({"a_player_id":[1001],"a_player_name":["Alf"],"d_player_id":[2002],"d_player_name":["Dora"],"x":)" + std::to_string(10 + i)
                    + R"(,"y":34,"succ":1,"winner":1,"target_objtype":5,"a_detail_troops_rest":[)" + Troops(i) + "]}";
            },
            [](IListItem& item) {
                auto& row = dynamic_cast<ReportListItem&>(item);
                return std::to_string(row.linkCoord.Get()->x) + " " + std::to_string(Lines(row.attackerTroops.Get()->grid));
            },
            [](int i) { return std::to_string(10 + i) + " " + std::to_string(i % 3 + 1); } },
    };
    return kinds;
}

// Every report row in view shows the report of its index; the number checked.
size_t CheckRows(const Kind& kind, ZRListView& list, const std::string& when)
{
    size_t checked = 0;
    for (const auto& item : list.VisibleItems()) {
        // Item 0 is the head row of the mail, so report i is item i + 1; the head gives -1 and is
        // passed over.
        const int i = item->ItemIndex() - 1;
        if (i < 0)
            continue;
        EXPECT_EQ(kind.shown(*item), kind.expected(i)) << kind.name << " row " << i << " " << when;
        ++checked;
    }
    return checked;
}

// The tests go the way the mailbox goes: load the template registered for a mail type, instantiate
// it, show it a group of mails and read the rows its list has made. Time moves only when a test
// steps the application, which makes the delayed height reports observable.
class ScoutReportViewsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::EmptyFacade();
        engine::Resources::Clear();
        Service<II18n>::Install(std::make_shared<gametest::EchoI18n>());
        Settings::SetServerTime(1'767'100'000);
        // The templates are registered after the resources have been cleared, since Make loads
        // them from there.
        MailTemplates::Register();
        auto& facade = ZR::MVC::Facade::Instance();
        // The fixture's own player proxy is the one registered, so the id set below is the one the
        // views compare against.
        for (ZR::MVC::ProxyPtr proxy : std::initializer_list<ZR::MVC::ProxyPtr> { player, std::make_shared<GDSManager>(), std::make_shared<CityProxy>(),
                 std::make_shared<SceneProxy>() })
            facade.RegisterProxy(proxy);
        player->playerVO->id = 1001;
    }
    void TearDown() override
    {
        testsupport::EmptyFacade();
        Service<II18n>::Install(nullptr);
        Settings::SetServerTime(0);
        engine::Resources::Clear();
    }
    // The component is looked up on the root of the instantiated template. The result is null when
    // the template does not load or has no such component, so callers assert on it before use.
    template <typename T>
    std::shared_ptr<T> Make(int64_t type)
    {
        auto tmpl = engine::Resources::LoadTemplate(std::string(MessageList::TEMPLATE_ROOT) + std::string(MessageContentType::TemplatePath(type)));
        EXPECT_TRUE(tmpl) << type;
        if (!tmpl)
            return nullptr;
        auto o = engine::SceneObject::Instantiate(*tmpl);
        app.Step();
        return o->GetComponent<T>();
    }
    // Dated two minutes before the server time set in SetUp. The id defaults to 50, which is
    // enough for a group of one; the scrolling test passes a different id per mail.
    static MessageContentPtr Mail(int64_t type, const std::string& json, int64_t id = 50)
    {
        auto vo = MessageContentFactory::Create(type);
        vo->id = id;
        vo->type = type;
        vo->created_at = 1'767'100'000 - 120;
        vo->content(json);
        return vo;
    }
    // The level and target are put in front of SEEN, so the data is the same in all scout mails
    // and what a row shows depends on level, target and outcome alone.
    static MessageContentPtr Scout(int level, int target, int succ = 1)
    {
        return Mail(4, R"({"succ":)" + std::to_string(succ) + R"(,"x":12,"y":34,"info":{"self_watch_tower_level":)" + std::to_string(level)
                + R"(,"target_objtype":)" + std::to_string(target) + "," + SEEN + "}}");
    }
    // Looks at the items the list currently shows. The cast leaves out the head row, which is of
    // another class, so a group of one mail gives one row.
    template <typename Row, typename Tmpl>
    std::vector<std::shared_ptr<Row>> Rows(const std::shared_ptr<Tmpl>& t)
    {
        std::vector<std::shared_ptr<Row>> out;
        for (const auto& item : t->listView.Get()->VisibleItems())
            if (auto r = std::dynamic_pointer_cast<Row>(item))
                out.push_back(r);
        return out;
    }
    // A single step fills the rows but is too short for a row's height to reach the template;
    // tests that need the final layout step on from here.
    template <typename Tmpl>
    void ShowGroup(const std::shared_ptr<Tmpl>& t, const std::vector<MessageContentPtr>& mails)
    {
        auto group = std::make_shared<MessageSummaryVO>();
        group->SetContent(mails);
        t->Show(group);
        app.Step();
    }
    // Each call builds a new template and replaces the one in scouts, so a row fetched earlier
    // belongs to a template no longer held there. Null means that the template or its row did not
    // come up.
    std::shared_ptr<ScoutListItem> Shown(const MessageContentPtr& mail)
    {
        scouts = Make<ScoutTemplate>(4);
        if (!scouts)
            return nullptr;
        ShowGroup(scouts, { mail });
        auto rows = Rows<ScoutListItem>(scouts);
        return rows.empty() ? nullptr : rows.front();
    }
    // Asks for the object's own flag and not for its parents', so a part inside a hidden section
    // can still count as active. An unbound reference counts as inactive. C may be a scene object
    // itself or a component on one, hence the two branches.
    template <typename C>
    static bool Active(const engine::Weak<C>& c)
    {
        if constexpr (std::is_base_of_v<engine::SceneObject, C>)
            return c.Get() && c.Get()->ActiveSelf();
        else
            return c.Get() && c.Get()->ObjectPtr()->ActiveSelf();
    }
    // Does not check the reference, unlike Active and Text, so use it for parts that are known to
    // be bound.
    template <typename C>
    static float Y(const engine::Weak<C>& c) { return c.Get()->ObjectPtr()->LocalPosition().y; }
    static std::string Text(const engine::Weak<engine::UILabel>& l) { return l.Get() ? l.Get()->Text() : "?"; }

    // With the manual clock no time passes between steps, so a delay can be checked just before
    // and just after it runs out.
    engine::Application app { engine::Clock::Mode::Manual };
    std::shared_ptr<PlayerProxy> player { std::make_shared<PlayerProxy>() };
    std::shared_ptr<ScoutTemplate> scouts;
    LogCapture log;
};

// The template's sizes: the player header 80 + 160 + 5, the resources 180 (neither stone
// nor ore unlocked), the strips and collapsed sections 60, a troop cell 120, the bonus
// panel of two lines 180, the gap 5.
constexpr float HEAD = 245;

// Sections hang downwards from the row's top, so their y values are negative, and a section starts
// where the one before it ends plus the gap. At level 9 the resources are at -245, the city at
// -245 - 180 - 5 = -430 and the troops at -430 - 60 - 5 = -495.
TEST_F(ScoutReportViewsTest, ACityShowsTheSectionsOfTheWatchtowerLevelStackedByTheirHeights)
{
    struct Section {
        const char* name;
        bool shown;
        float y;
    };
    struct Case {
        int level;
        float height;
        std::vector<Section> sections;
    };
    // The row height adds up the header and the shown sections with two gaps of 5: at level 9 that
    // is 245 + 180 + 4 * 60 + 10 = 675. At 17 the troops, reinforcements and traps open to 335,
    // 271 and 215, giving 1316. The wounded come in above the bonus at 33 and push it from -1331
    // to -1551.
    const Case cases[] = {
        { 1, HEAD, { { "resource", false, 0 }, { "city", false, 0 }, { "troop", false, 0 }, { "trap", false, 0 }, { "bonus", false, 0 } } },
        { 9, 675, { { "resource", true, -245 }, { "city", true, -430 }, { "troop", true, -495 }, { "reinforce", true, -560 }, { "trap", true, -625 } } },
        { 17, 1316, { { "resource", true, -245 }, { "city", true, -430 }, { "troop", true, -495 }, { "reinforce", true, -835 }, { "trap", true, -1111 } } },
        { 29, 1496, { { "trap", true, -1111 }, { "bonus", true, -1331 }, { "wounded", false, 0 }, { "lastlogout", false, 0 } } },
        { 33, 1771, { { "trap", true, -1111 }, { "wounded", true, -1331 }, { "rallying", false, 0 }, { "bonus", true, -1551 }, { "lastlogout", true, -1736 } } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        auto row = Shown(Scout(c.level, 2));
        ASSERT_TRUE(row);
        EXPECT_EQ(row->itemHeight, c.height);
        const std::vector<std::pair<std::string, std::shared_ptr<engine::Component>>> parts = { { "resource", row->resource.Get() },
            { "city", row->city.Get() }, { "troop", row->troop.Get() }, { "reinforce", row->reinforce.Get() }, { "trap", row->trap.Get() },
            { "bonus", row->bonus.Get() }, { "wounded", row->wounded.Get() }, { "rallying", row->rallying.Get() }, { "rallied", row->rallied.Get() },
            { "lastlogout", row->lastlogout.Get() } };
        for (const auto& [name, part] : parts) {
            const auto expected = std::find_if(c.sections.begin(), c.sections.end(), [&](const Section& s) { return s.name == name; });
            // A section that a case does not name is not checked at that level; to pin one as
            // hidden it has to be listed with shown false.
            if (expected == c.sections.end())
                continue;
            const bool shown = expected->shown;
            EXPECT_EQ(part->ObjectPtr()->ActiveSelf(), shown) << name;
            // The y of a hidden section is a filler in the table, because hidden sections take no
            // part in the stacking.
            if (shown) {
                EXPECT_EQ(part->ObjectPtr()->LocalPosition().y, expected->y) << name;
            }
        }
        // The touch area covers the sections and the margin below them.
        auto box = row->ObjectPtr()->GetComponent<engine::BoxCollider>();
        // The box hangs from the row's top: at level 17 it is 1316 + 100 = 1416 high and centred
        // at -708, so it reaches from 0 to -1416.
        EXPECT_EQ(box->Center().y, -(c.height + 100) / 2);
        EXPECT_EQ(box->Size().y, c.height + 100);
    }
}

// Three levels show the three stages of the troop section: at 9 a header with a rough count, at 17
// the opened list still with rough counts, at 33 the list with exact ones. The rough and the exact
// total are both 1200, so the "~" alone tells them apart.
TEST_F(ScoutReportViewsTest, CountsAreApproximateOrExactByLevelAndHeadersCollapse)
{
    auto row = Shown(Scout(9, 2));
    ASSERT_TRUE(row);
    auto troop = row->troop.Get();
    EXPECT_EQ(Text(troop->lblCount), "~1,200");
    EXPECT_FALSE(Active(troop->body));
    EXPECT_FALSE(Active(troop->tab));
    EXPECT_EQ(troop->border.Get()->Height(), 60);
    // The text lists 30 traps but gives no rough number for them, and at this level the header
    // goes by the rough number.
    EXPECT_EQ(Text(row->trap.Get()->lblCount), "~0");
    EXPECT_EQ(Text(row->reinforce.Get()->lblCount), "~40");
    EXPECT_EQ(Text(troop->lblTitle), "common.scouttroops");
    EXPECT_EQ(troop->titleBg.Get()->Width(), troop->lblTitle.Get()->Width() + 73);

    row = Shown(Scout(17, 2));
    // The row now belongs to a new template, so the section has to be fetched again; the old
    // pointer would still show level 9.
    troop = row->troop.Get();
    EXPECT_EQ(Text(troop->lblCount), "~1,200");
    EXPECT_TRUE(Active(troop->body));
    EXPECT_TRUE(Active(troop->tab));
    // Three troops: two grid rows, the second without its right cell.
    const auto grid = troop->grid.Get()->ObjectPtr()->Children();
    ASSERT_EQ(grid.size(), 2u);
    auto second = grid[1]->GetComponent<ScoutDefenseDoubleTroopItem>();
    // Troops fill a line from the left, so the third one is the left cell of the second line.
    EXPECT_TRUE(Active(second->left));
    EXPECT_FALSE(Active(second->right));
    EXPECT_EQ(Text(second->left.Get()->lblCount), "~50");
    // A section with one line of troops is 215 high and a second line adds a cell of 120, which
    // makes 335. The background is one unit larger than the border, and height() follows the
    // border.
    EXPECT_EQ(troop->background.Get()->Height(), 120 + 216);
    EXPECT_EQ(troop->border.Get()->Height(), 120 + 215);
    EXPECT_EQ(troop->height(), 335);
    auto blocks = row->reinforce.Get()->blocks;
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_EQ(Text(blocks[0]->lblName), "(DVG)Ann");
    EXPECT_EQ(Text(blocks[0]->lblLevel), "common.lv 7");
    // The player's header of 60, one line of troops of 120 and 6 more make 186. The section adds
    // 85 to that and gets 271, the figure that puts the traps at -835 - 271 - 5 = -1111 in the
    // table of the test above.
    EXPECT_EQ(blocks[0]->itemHeight, 60 + 120 + 6);
    EXPECT_EQ(row->reinforce.Get()->height(), 186 + 5 + 80);

    row = Shown(Scout(33, 2));
    EXPECT_EQ(Text(row->troop.Get()->lblCount), "1,200");
    EXPECT_EQ(Text(row->wounded.Get()->lblTitle), "common.scout.wounded");
    // The wounded have no rough number in the text; 7 is the sum of 3 and 4 from the map.
    EXPECT_EQ(Text(row->wounded.Get()->lblCount), "7");
    EXPECT_EQ(Text(row->lastlogout.Get()->lblTitle), "dialogs.scout.lastonline.title");
    EXPECT_EQ(Text(row->city.Get()->lblNumber), "900/1,000");
    EXPECT_EQ(Text(row->resource.Get()->wood.Get()->lblHeld), "0+");
    EXPECT_FALSE(Active(row->resource.Get()->stone));

    // Rallying shows collapsed with its exact count at 35, as a list from 36.
    row = Shown(Scout(35, 2));
    EXPECT_TRUE(Active(row->rallying));
    EXPECT_EQ(Text(row->rallying.Get()->lblTitle), "common.scout.rallying");
    EXPECT_EQ(Text(row->rallying.Get()->lblCount), "5");
    EXPECT_FALSE(Active(row->rallying.Get()->body));
    EXPECT_FALSE(Active(row->rallied));
}

TEST_F(ScoutReportViewsTest, OtherTargetsShowTroopsAndOnlyThronesAndAllianceBuildingsTheirReinforcements)
{
    // The same data as for a city, so the traps and reinforcements are present in the text and it
    // is the target that keeps them hidden. The troops move up directly below the header.
    auto tile = Shown(Scout(25, 4));
    ASSERT_TRUE(tile);
    EXPECT_TRUE(Active(tile->troop));
    EXPECT_EQ(Y(tile->troop), -HEAD);
    EXPECT_EQ(Text(tile->troop.Get()->lblCount), "1,200");
    EXPECT_FALSE(Active(tile->reinforce));
    EXPECT_FALSE(Active(tile->trap));
    EXPECT_FALSE(Active(tile->resource));
    EXPECT_EQ(tile->itemHeight, HEAD + 335 + 5);

    auto throne = Shown(Scout(14, 11));
    ASSERT_TRUE(throne);
    // At level 14 the throne's troops are already listed but still rough, while the tile above was
    // scouted at 25 and has exact counts.
    EXPECT_EQ(Text(throne->troop.Get()->lblCount), "~1,200");
    EXPECT_TRUE(Active(throne->troop.Get()->body));
    EXPECT_TRUE(Active(throne->reinforce));
    // Below the header and the opened troops: -245 - 335 - 5 = -585. With the reinforcements of
    // 271 and their gap the row ends at 861.
    EXPECT_EQ(Y(throne->reinforce), -HEAD - 335 - 5);
    EXPECT_EQ(Text(throne->reinforce.Get()->lblCount), "~40");
    // The mark must reach the single cells as well as the section's header: first player, first
    // line, left cell.
    EXPECT_EQ(Text(throne->reinforce.Get()->blocks[0]->grid.Get()->ObjectPtr()->Children()[0]->GetComponent<ScoutDefenseDoubleTroopItem>()->left.Get()->lblCount),
        "~40");
    EXPECT_EQ(throne->itemHeight, HEAD + 335 + 5 + 271 + 5);
}

TEST_F(ScoutReportViewsTest, TheHeaderWordsSuccessAndEachFailure)
{
    struct Case {
        int succ, target;
        std::string name;
        bool level, link;
    };
    // The name label doubles as the place for the failure text: -1 and 0 differ in the item named,
    // and -2 goes by the target. The building name is asked from a content of the same target,
    // since SEEN gives no type id to write it out by.
    const Case cases[] = {
        { 1, 2, "(DVG)Dora", true, true },
        { -1, 2, "common.scout.faildesc itemname=buff.peace_shield player=(DVG)Dora", false, false },
        { 0, 2, "common.scout.faildesc itemname=buff.anti_scout player=(DVG)Dora", false, false },
        { -2, 11, "common.scoutthrone.faildesc", false, false },
        { -2, 13, "common.scoutalliancebuilding.faildesc typename=" + std::static_pointer_cast<ScoutContent>(Scout(1, 13))->BuildingName(), false, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.succ);
        // Level 40 is above the levels at which sections are checked to open, so whatever stays
        // hidden here is due to the outcome and not to the watchtower.
        auto row = Shown(Scout(40, c.target, c.succ));
        ASSERT_TRUE(row);
        auto head = row->player.Get();
        EXPECT_EQ(Text(head->lblName), c.name);
        EXPECT_EQ(Active(head->lblLevel), c.level);
        EXPECT_EQ(Active(head->linkCoord), c.link);
        EXPECT_EQ(Text(head->lblTime), row->content->formatTime());
        if (c.succ != 1) {
            // A failed scout shows the header alone.
            EXPECT_EQ(row->itemHeight, HEAD);
            EXPECT_FALSE(Active(row->troop));
        }
        // For an alliance building the link moves up to the title's line and starts 2 units after
        // the end of the title, so its x depends on the width of the title's text.
        if (c.succ == -2 && c.target == 13) {
            const auto title = head->lblTitle.Get();
            EXPECT_EQ(Y(head->linkCoord), ScoutPlayer::TITLE_LINE_Y);
            EXPECT_EQ(head->linkCoord.Get()->ObjectPtr()->LocalPosition().x, title->ObjectPtr()->LocalPosition().x + title->Width() + 2);
        }
    }
    EXPECT_EQ(Text(Shown(Scout(40, 2))->player.Get()->lblLevel), "common.lv 9");
}

// The list first lays the row out with the template's own height of 1456. The row's real height
// arrives after a delay and makes the list lay itself out again, which must reuse the row instead
// of filling it a second time.
TEST_F(ScoutReportViewsTest, TheRowsHeightReachesTheListLaterAndAReloadKeepsTheRowAsFilled)
{
    auto row = Shown(Scout(17, 2));
    ASSERT_TRUE(row);
    // The head row and one report.
    EXPECT_EQ(scouts->GetTotal(*scouts->listView.Get()), 2);
    EXPECT_EQ(scouts->GetHeight(0), MessageHeadItem::HEIGHT);
    EXPECT_EQ(scouts->GetHeight(1), 1456 + 100) << "until the row reports";
    EXPECT_TRUE(Active(row->shardBtn));
    // Kept for comparison after the new layout: a second fill that added to the grid would raise
    // the count above 2.
    const size_t troopRows = row->troop.Get()->grid.Get()->ObjectPtr()->Children().size();
    // After 0.1 seconds the report must still be outstanding; the next 0.15 seconds take the time
    // past the delay.
    app.StepFor(0.1);
    EXPECT_EQ(scouts->itemHeight, 1456);
    app.StepFor(0.15);
    EXPECT_EQ(scouts->itemHeight, 1316);
    EXPECT_EQ(scouts->GetHeight(1), 1316 + 100);
    // A further second leaves room for a refill or another height report to happen, so the checks
    // below see a settled list.
    app.StepFor(1.0);
    auto again = Rows<ScoutListItem>(scouts);
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0]->itemHeight, 1316) << "taken back from the pool, not filled again";
    EXPECT_EQ(again[0]->troop.Get()->grid.Get()->ObjectPtr()->Children().size(), troopRows);
    EXPECT_EQ(scouts->itemHeight, 1316);
    // A group without reports is the head row alone.
    ShowGroup(scouts, {});
    EXPECT_EQ(scouts->GetTotal(*scouts->listView.Get()), 1);
}

// Follows the same delayed height as a scout row, but GetHeight here is the bare height without
// the margin of 100.
TEST_F(ScoutReportViewsTest, AResideRowListsTheTroopsTwoARowAndReportsItsHeight)
{
    auto tmpl = Make<ResideTemplate>(5);
    ASSERT_TRUE(tmpl);
    EXPECT_EQ(tmpl->itemHeight, 310);
    ShowGroup(tmpl, { Mail(5, R"({"x":3,"y":4,"troops_total":12000,"troops":{"10001":100,"20001":50,"30001":7}})") });
    auto rows = Rows<ResideListItem>(tmpl);
    ASSERT_EQ(rows.size(), 1u);
    auto row = rows[0];
    EXPECT_EQ(Text(row->lblTitle), "common.residetitle");
    EXPECT_EQ(Text(row->lblTroopNumber), "12000");
    EXPECT_EQ(Text(row->lblTotal), "common.totaltroops");
    EXPECT_EQ(row->totalBg.Get()->Width(), row->lblTotal.Get()->Width() + 75);
    const auto title = row->lblTitle.Get();
    // The link is placed from the measured width of the title, 10 units after its end, so a longer
    // translation pushes it to the right.
    EXPECT_EQ(row->linkCoord.Get()->ObjectPtr()->LocalPosition().x, title->ObjectPtr()->LocalPosition().x + title->Width() + 10);
    EXPECT_EQ(row->linkCoord.Get()->x, 3);
    const auto grid = row->grid.Get()->ObjectPtr()->Children();
    ASSERT_EQ(grid.size(), 2u);
    EXPECT_FALSE(Active(grid[1]->GetComponent<ScoutDefenseDoubleTroopItem>()->right));
    EXPECT_EQ(Text(grid[0]->GetComponent<ScoutDefenseDoubleTroopItem>()->left.Get()->lblCount), "100") << "exact";
    EXPECT_EQ(row->background.Get()->Height(), 120 + 216);
    // The border is as high as the background here, whereas in the scout sections it is one unit
    // lower.
    EXPECT_EQ(row->border.Get()->Height(), 120 + 216);
    // Two lines of troops make 336, and 55 more give 391. The template keeps its initial 310 until
    // the row's report arrives.
    EXPECT_EQ(row->itemHeight, 120 + 216 + 55);
    EXPECT_EQ(tmpl->GetHeight(1), 310);
    app.StepFor(0.25);
    EXPECT_EQ(tmpl->itemHeight, 391);
    EXPECT_EQ(tmpl->GetHeight(1), 391);
    EXPECT_EQ(tmpl->GetTotal(*tmpl->listView.Get()), 2);
}

TEST_F(ScoutReportViewsTest, AResourceHelpRowIsWordedForTheReaderAndDatedByTheDelivery)
{
    const std::string body = R"("s_name":"Alf","s_alliance_tag":"AA","r_name":"Bea","r_alliance_tag":"BB","food":5,"wood":6000,"done_time":1767000000)";
    std::vector<std::shared_ptr<TransportListItem>> rows;
    std::shared_ptr<TransportTemplate> tmpl;
    // The player is the sender in the first round and not in the second. The text has no receiver
    // id, so the wording depends on the sender's id alone.
    for (const char* sender : { "1001", "2002" }) {
        tmpl = Make<TransportTemplate>(14);
        ASSERT_TRUE(tmpl);
        ShowGroup(tmpl, { Mail(14, std::string(R"({"sender_id":)") + sender + "," + body + "}") });
        auto shown = Rows<TransportListItem>(tmpl);
        ASSERT_EQ(shown.size(), 1u);
        // tmpl is replaced in the second round; the collected pointers keep both rows readable for
        // the comparison below.
        rows.push_back(shown[0]);
    }
    EXPECT_EQ(Text(rows[0]->lblTitle), "message.summary.reinforceto.title player=(BB)Bea");
    EXPECT_EQ(Text(rows[1]->lblTitle), "message.summary.reinforcefrom.title player=(AA)Alf");
    EXPECT_FALSE(Active(rows[0]->linkCoord));
    // Built from the same done_time to supply the expected words. It has no sender id, which does
    // not matter for the two times.
    auto transport = std::static_pointer_cast<TransportContent>(Mail(14, "{" + body + "}"));
    EXPECT_EQ(Text(rows[0]->lblTime), transport->formatTransportTime());
    EXPECT_NE(Text(rows[0]->lblTime), transport->formatTime());
    EXPECT_EQ(tmpl->GetHeight(1), 400);
    EXPECT_EQ(tmpl->GetHeight(0), MessageHeadItem::HEIGHT);
}

// Rows are recycled while scrolling, so one that showed report 2 with three kinds of troops may
// next show report 3 with one. Lines left over from the earlier report, or a row not filled again,
// show up as a wrong line count, coordinate or name.
TEST_F(ScoutReportViewsTest, ARowScrolledBackShowsTheReportOfItsIndexWithThatReportsTroopsOnly)
{
    // Nine reports run through the three troop patterns three times and are more than the view
    // holds.
    constexpr int REPORTS = 9;
    for (const auto& kind : Kinds()) {
        auto tmpl = Make<BaseMessageContentTemplate>(kind.type);
        ASSERT_TRUE(tmpl) << kind.name;
        std::vector<MessageContentPtr> mails;
        for (int i = 0; i < REPORTS; ++i)
            mails.push_back(Mail(kind.type, kind.body(i), 100 + i));
        ShowGroup(tmpl, mails);
        // Half a second is longer than the delay of the height reports, so the first check sees
        // the list after it has been laid out again.
        app.StepFor(0.5);
        auto o = tmpl->ObjectPtr();
        // A plain pointer into the object o, valid until o is destroyed at the end of the round.
        auto* list = o->GetComponentInChildren<ZRListView>().get();
        ASSERT_TRUE(list) << kind.name;
        auto scroll = list->dragPanel.Get();
        ASSERT_TRUE(scroll) << kind.name;
        // A condition of the test itself: if all nine reports fitted, no row would have to change
        // its report and the scrolling would prove nothing.
        ASSERT_LT(CheckRows(kind, *list, "at the top"), static_cast<size_t>(REPORTS)) << kind.name << ": more reports than fit";
        std::vector<bool> seen(REPORTS, false);
        // Positive steps move towards the later reports, negative ones back. Eighty steps of 150
        // are 12,000 units in each direction.
        for (const float step : { 150.f, -150.f }) {
            for (int k = 0; k < 80; ++k) {
                scroll->MoveRelative({ 0, step, 0 });
                // Rows that have just come into view need their height report and the new layout
                // that follows, so 0.3 seconds pass before the check.
                app.StepFor(0.3);
                CheckRows(kind, *list, step > 0 ? "going down" : "coming back");
                for (const auto& item : list->VisibleItems())
                    if (item->ItemIndex() >= 1)
                        seen[static_cast<size_t>(item->ItemIndex() - 1)] = true;
            }
        }
        // Without this, a list that did not move at all would pass the row checks on its first few
        // reports.
        EXPECT_EQ(seen, std::vector<bool>(REPORTS, true)) << kind.name << ": every report came into view";
        EXPECT_EQ(list->StartIndex(), 0) << kind.name << ": back at the top";
        // Takes the whole template down before the next kind is built, so that one list at a time
        // is in the scene.
        engine::SceneObject::DestroyImmediate(o);
    }
}

}
