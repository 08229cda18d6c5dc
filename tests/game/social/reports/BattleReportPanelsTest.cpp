// The panels of a battle report row, made from their templates and filled from a report:
// the player blocks, troop blocks, bonus panels, resource block and camp rewards.
#include "content/GDSManager.h"
#include "content/LanguageManager.h"
#include "content/text/ZRRTL.h"
#include "content/tables/GDS.h"
#include "core/constants/ColorConstants.h"
#include "core/mvc/Facade.h"
#include "core/services/II18n.h"
#include "core/services/Service.h"
#include "engine/Application.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/render/Texture.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/alliance/AllianceBadge.h"
#include "game/city/CityProxy.h"
#include "game/dragon/DragonReportItem.h"
#include "game/mainscene/SceneProxy.h"
#include "game/map/MapProxy.h"
#include "game/player/PlayerProxy.h"
#include "game/social/mail/MessageContentFactory.h"
#include "game/social/reports/AllianceReportTroopItem.h"
#include "game/social/reports/BonusReport.h"
#include "game/social/reports/PlayerInfoReport.h"
#include "game/social/reports/ReportBonusItem.h"
#include "game/social/reports/ReportCampsite.h"
#include "game/social/reports/ReportContent.h"
#include "game/social/reports/ReportPanelTemplates.h"
#include "game/social/reports/ReportResourceItem.h"
#include "game/social/reports/ReportTroopItem.h"
#include "game/social/reports/ResourceReport.h"
#include "game/social/reports/ScoutContent.h"
#include "game/social/reports/TransportContent.h"
#include "game/social/reports/TroopsReport.h"
#include "game/war/ThroneTitleIco.h"
#include "game/war/ThroneVO.h"
#include "net/records/CityRecords.h"
#include "tests/game/GameFakes.h"
#include "tests/support/EmptyFacade.h"
#include "tests/support/LogCapture.h"
#include "ui/list/LinkButton.h"
#include "ui/list/ZRListView.h"
#include "ui/widgets/RewardListItem.h"
#include "tests/support/OutsideTexts.h"
#include <boost/json/serialize.hpp>
#include <boost/json/value.hpp>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace ZRClient;
using T = PvPReportTypeConstants;

// Catches the throne badge's tap on its way up.
class ThroneCatcher final : public engine::Cloneable<ThroneCatcher> {
public:
    // Keeps a copy of each title received, in order of arrival, so a test can count the taps as
    // well as read what they carried.
    std::vector<ThroneTitleVO> seen;
    void ShowThroneBuf(const ThroneTitleVO& vo) { seen.push_back(vo); }
    // The method is entered under its text name on top of the base component's table. The name in
    // quotes must stay equal to the one the badge's tap asks for, as a mismatch compiles and would
    // show up just as an empty list of seen titles.
    const engine::MethodTable& Methods() const override
    {
        static const engine::MethodTable t = engine::MethodTable::Of<ThroneCatcher>(Component::Methods(), { { "ShowThroneBuf", &ThroneCatcher::ShowThroneBuf } });
        return t;
    }
};

// Builds the world a panel needs before it can be filled: proxies in the facade, registered
// templates and icons, and a clock moved by hand. Tests then follow one pattern, making a panel,
// filling it with a parsed report and reading its widgets back.
class BattleReportPanelsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The facade, the resources and the text service are process-wide, so they are emptied
        // before a test as well as after it. Otherwise a proxy or texture from an earlier test
        // could answer in this one.
        testsupport::EmptyFacade();
        engine::Resources::Clear();
        // The echo service gives the key back as the text, which is why the expected labels below
        // are keys such as common.none and not sentences.
        Service<II18n>::Install(std::make_shared<gametest::EchoI18n>());
        // Has to come after the resources are cleared, because Make loads its templates from there
        // by path.
        ReportPanelTemplates::Register();
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(player);
        facade.RegisterProxy(gds);
        facade.RegisterProxy(city);
        facade.RegisterProxy(std::make_shared<SceneProxy>());
        facade.RegisterMediator(jumps);
        // 1001 is the attacker's id in the report built below, so unless a test calls Reader again
        // the report is read through the attacker's eyes.
        Reader(1001);
        // The two textures stand for the icons of boosts 3010010 and 3010020. Tests compare the
        // pointers, so the size of the images doesn't matter.
        engine::Resources::Register<engine::Texture2D>("Textures/buff/buff.attack", attack);
        engine::Resources::Register<engine::Texture2D>("Textures/buff/buff.defense", defense);
    }
    void TearDown() override
    {
        testsupport::EmptyFacade();
        Service<II18n>::Install(nullptr);
        engine::Resources::Clear();
    }
    // Changes who is reading. The resource panel picks its loss or loot form from this id, so call
    // it before SetData.
    void Reader(int32_t id) { player->playerVO->id = id; }

    // Parses a battle report from a fixed set of fields plus the caller's own. The extra text is
    // bare JSON members, with no braces and no leading comma. It is put after the fixed fields, so
    // a repeated key, such as target_objtype or a_player_id, relies on the later value winning.
    std::shared_ptr<ReportContent> Report(const std::string& extra)
    {
        // The cast checks that type 7 really yields a battle report. If it doesn't, the test is
        // marked as failed and an empty report is returned, so callers need no null check. The
        // fatal gtest assertions can't be used here, since they need a function returning void.
        auto vo = std::dynamic_pointer_cast<ReportContent>(MessageContentFactory::Create(7));
        EXPECT_TRUE(vo);
        if (!vo)
            return std::make_shared<ReportContent>();
        vo->type = 7;
        vo->content(R"({"a_player_id":[1001],"a_player_name":["Alf"],"a_alliance_tag":"A","d_player_id":[2002],"d_player_name":["Dora"],)"
                    R"("d_alliance_tag":"D","d_level":4,"target_objtype":2,"succ":1,"winner":1)"
            + (extra.empty() ? "" : "," + extra) + "}");
        // A slip in the extra JSON is reported here with its text, rather than later as puzzling
        // figures in a panel.
        EXPECT_FALSE(vo->parseFail()) << extra;
        return vo;
    }
    template <typename Panel>
    std::shared_ptr<Panel> Make(const std::string& name)
    {
        // The name is turned into the path under which Register stored the template. A missing
        // template gives null, so callers assert on the result before touching it.
        auto tmpl = engine::Resources::LoadTemplate(ReportPanelTemplates::PathOf(name));
        EXPECT_TRUE(tmpl) << name;
        if (!tmpl)
            return nullptr;
        auto o = engine::SceneObject::Instantiate(*tmpl);
        // One frame runs before the panel is handed out. The tests read the starting captions
        // straight after Make, without another step.
        app.Step();
        return o->GetComponentInChildren<Panel>(true);
    }
    static std::string Text(const engine::Weak<engine::UILabel>& label) { return label.Get() ? label.Get()->Text() : "<none>"; }
    // Looks at the object's own active flag. A null component counts as not shown, so a test for a
    // hidden widget also holds when the widget is absent.
    static bool Shown(const std::shared_ptr<engine::Component>& c) { return c && c->ObjectPtr()->ActiveSelf(); }
    template <typename W>
    static bool Shown(const engine::Weak<W>& w) { return Shown(std::static_pointer_cast<engine::Component>(w.Get())); }
    // The active lines a grid holds.
    template <typename Line>
    static std::vector<std::shared_ptr<Line>> Lines(const std::shared_ptr<engine::SceneObject>& parent)
    {
        // Looks at direct children, keeps their order and skips inactive ones, so an index into
        // the result is the position among the lines on display.
        std::vector<std::shared_ptr<Line>> lines;
        for (const auto& child : parent->Children())
            if (auto line = child->GetComponent<Line>(); line && child->ActiveSelf())
                lines.push_back(line);
        return lines;
    }
    // Sets the resource table and the city's castle level, which together decide which resources
    // appear. In the table food and wood unlock at 0, ore at 5 and stone at 10. Call it before
    // filling a resource panel.
    void Unlock(int32_t castleLevel)
    {
        gds->SetGDSText(GDS::GDS_resources, "ID,NAME,UNLOCK_LEVEL,WEIGHT,BASE_HOURLY_GETHERING_SPEED\n1,Food,0,1,0\n2,Wood,0,1,0\n3,Stone,10,1,0\n4,Ore,5,1,0\n");
        // Starts from an empty city, because tests call this in a loop and the castle of the
        // previous case would otherwise remain. Level 0 leaves the city without buildings.
        city->City = CityVO {};
        if (castleLevel > 0) {
            ZRServer::ApiBuildingVO castle;
            castle.building_id = 1;
            castle.type_id = 1;
            castle.level = castleLevel;
            castle.slot = 1;
            city->SeedBuildings({ castle });
        }
    }

    // With a manual clock, time passes just through Step and StepFor, so the tests can look at a
    // panel before and after a delay without real waiting. Being declared first, the application
    // is built before the other members and destroyed after them.
    engine::Application app { engine::Clock::Mode::Manual };
    std::shared_ptr<PlayerProxy> player { std::make_shared<PlayerProxy>() };
    std::shared_ptr<GDSManager> gds { std::make_shared<GDSManager>() };
    std::shared_ptr<CityProxy> city { std::make_shared<CityProxy>() };
    // Records map jumps as text, which lets a test check where a coordinate link leads without a
    // real scene.
    std::shared_ptr<gametest::Jumps> jumps { std::make_shared<gametest::Jumps>() };
    std::shared_ptr<engine::Texture2D> attack { std::make_shared<engine::Texture2D>(4, 4) };
    std::shared_ptr<engine::Texture2D> defense { std::make_shared<engine::Texture2D>(4, 4) };
    LogCapture log;
};

// Nothing is filled in here, so the captions must come from the panel's own start. The badge stays
// hidden until SetBadge asks for it.
TEST_F(BattleReportPanelsTest, APlayerBlockStartsWithItsCaptionsAndNoBadge)
{
    auto block = Make<PlayerInfoReport>("PlayerInfoReport");
    ASSERT_TRUE(block);
    EXPECT_EQ(Text(block->lblTroops), "dialogs.report.troops.title");
    EXPECT_EQ(Text(block->lblKilled), "dialogs.report.killed.title");
    EXPECT_EQ(Text(block->lblWounded), "dialogs.report.wounded.title");
    EXPECT_EQ(Text(block->lblSurvived), "dialogs.report.survived.title");
    EXPECT_EQ(Text(block->lblTrap), "dialogs.report.trap.title");
    EXPECT_EQ(Text(block->lblTroopBoost), "dialogs.report.boost.title");
    EXPECT_EQ(Text(block->lblTroopsLost), "dialogs.report.trooplost.title");
    EXPECT_FALSE(Shown(block->badge));
}

// The figures follow from three maps. Before is 5000 + 1000 = 6,000 and after is 3,000, so 3,000
// are lost. Of those 500 are wounded, which leaves 2,500 killed. Wounded troops thus count as lost
// but not as killed.
TEST_F(BattleReportPanelsTest, TheAttackersBlockShowsItsFiguresAndListsItsBoostsAfterTheDelay)
{
    auto block = Make<PlayerInfoReport>("PlayerInfoReport");
    ASSERT_TRUE(block);
    auto report = Report(R"("a_city_x":120,"a_city_y":340,"a_power_delta":12345,"a_troops_before":{"1":5000,"2":1000},"a_troops_after":{"1":3000},)"
                         R"("a_troops_wounded":{"1":500},"a_troop_boost":{"3010010":1,"3010020":1},"a_title_id":0)");
    block->SetData(report, true, report->GetPvPReportType());
    EXPECT_EQ(Text(block->lblTitle), "dialgos.report.attacker.title");
    EXPECT_EQ(Text(block->lblName), report->attackername().Markup());
    EXPECT_EQ(Text(block->lblPower), "common.power: 12,345");
    EXPECT_EQ(Text(block->lblTroopsNumber), "6,000");
    EXPECT_EQ(Text(block->lblSurvivedNumber), "3,000");
    EXPECT_EQ(Text(block->lblWoundedNumber), "500");
    EXPECT_EQ(Text(block->lblKilledNumber), "2,500");
    EXPECT_EQ(Text(block->lblTroopsLostNumber), "3,000");
    EXPECT_EQ(Text(block->lblTrapNumber), "0");
    // The report names no attacking dragon and gives title id 0, and both of these hide their
    // widgets.
    EXPECT_FALSE(Shown(block->dragon));
    EXPECT_FALSE(Shown(block->throneico));

    // The boosts are listed after a delay. At 0.1 seconds the list must still be empty and at 0.25
    // it must be filled, so the delay has to lie between the two.
    app.StepFor(0.1);
    EXPECT_TRUE(block->datas.empty());
    app.StepFor(0.15);
    ASSERT_EQ(block->datas.size(), 2u);
    EXPECT_EQ(block->datas[0], attack);
    EXPECT_EQ(block->datas[1], defense);
    EXPECT_EQ(Text(block->lblNone), "");
    EXPECT_EQ(block->listView.Get()->VisibleItems().size(), 2u);
    // An icon that arrives later stays in the map, unlisted.
    block->icoDic->insert_or_assign("7", attack);
    // Waits well past the delay to show that the listing happens once and isn't repeated when the
    // icon map grows.
    app.StepFor(0.5);
    EXPECT_EQ(block->datas.size(), 2u);

    // The link takes its target from a_city_x and a_city_y, as the recorded 120,340 shows.
    block->linkCoord.Get()->OnLink();
    EXPECT_EQ(jumps->seen, std::vector<std::string> { "1:120,340 menu" });
}

// Covers the text shown in place of the boosts, and the case where the defender's block is masked
// with question marks.
TEST_F(BattleReportPanelsTest, TheBoostListSaysWhatItLacks)
{
    struct Case {
        const char* name;
        std::string extra;
        bool attacker;
        std::string none;
        std::string troops;
    };
    // The attacker goes in with 9999 and has nobody left. The defender's troops and boost are in
    // the report all the same, so the question marks expected below come from the panel holding
    // them back, not from missing data.
    const std::string wiped = R"("a_troops_before":{"1":9999},"a_troops_after":{},"d_troops_before":{"1":700},"d_troop_boost":{"3010010":1})";
    // The first case also has no survivors, but it fills the attacker's own block, so its figures
    // stay visible. The last differs from the wipe-out in that 5 attackers survive, which is
    // enough to reveal the defender's 700 troops and the boost.
    const Case cases[] = {
        { "no boost or talent", R"("a_troops_before":{"1":10})", true, "common.none", "10" },
        { "the defender of a wipe-out", wiped, false, "???", "???" },
        { "the defender otherwise", R"("a_troops_before":{"1":10},"a_troops_after":{"1":5},"d_troops_before":{"1":700},"d_troop_boost":{"3010010":1})", false, "",
            "700" },
    };
    for (const auto& c : cases) {
        auto block = Make<PlayerInfoReport>("PlayerInfoReport");
        ASSERT_TRUE(block);
        auto report = Report(c.extra);
        block->SetData(report, c.attacker, report->GetSinglePVPReportType(true));
        // Longer than the delay before the boosts are listed. Checking sooner would find an empty
        // list in the last case too.
        app.StepFor(0.3);
        EXPECT_EQ(Text(block->lblNone), c.none) << c.name;
        // An empty message means the single boost is listed. In the masked case the list is empty
        // although the report holds a boost.
        EXPECT_EQ(block->datas.size(), c.none.empty() ? 1u : 0u) << c.name;
        for (const auto* number : { &block->lblTroopsNumber, &block->lblWoundedNumber, &block->lblKilledNumber, &block->lblSurvivedNumber,
                 &block->lblTrapNumber })
            if (c.troops == "???") {
                EXPECT_EQ(Text(*number), "???") << c.name;
            }
        EXPECT_EQ(Text(block->lblTroopsNumber), c.troops) << c.name;
        // The side being shown has no count of survivors in any case, so all its troops are lost
        // and the number equals the one before the battle, 10 or 700.
        EXPECT_EQ(Text(block->lblTroopsLostNumber), c.troops == "???" ? "???" : c.troops) << c.name;
    }
}

TEST_F(BattleReportPanelsTest, TheDefenderOfACampShowsTheCampAndTheThroneBadgeAnswersUpwards)
{
    // The catcher sits on the row above the block, so it gets the title just when the tap travels
    // up through the parents.
    auto holder = engine::SceneObject::Create("row");
    auto catcher = holder->AddComponent<ThroneCatcher>();
    auto block = ReportPanelTemplates::PlayerInfo(holder, "defender");
    app.Step();
    // The table needs a row with the id used as d_title_id below, and it has to be there before
    // SetData shows the badge.
    gds->SetGDSText(GDS::GDS_title, "ID,NAME,ICON_NAME,BUFF,CLASS\n3,title.3,ico_title_marshal,0,0\n");
    // Object type 14 replaces the default 2 and makes the target a camp. The link then takes x and
    // y, here 33 and 44, and the picture comes from the camp icon.
    auto camp = Report(R"("target_objtype":14,"x":33,"y":44,"d_title_id":3,"d_dragon_type":2,"d_dragon_level":7)");
    block->SetData(camp, false, camp->GetPvPReportType());
    EXPECT_EQ(Text(block->lblTitle), "dialogs.report.defender.title");
    EXPECT_EQ(Text(block->lblName), camp->defendername().Markup());
    EXPECT_EQ(block->playerIco.Get()->MainTexture(), MapProxy::MapCampsiteIco());
    EXPECT_EQ(block->linkCoord.Get()->x, 33);
    EXPECT_EQ(block->linkCoord.Get()->y, 44);
    EXPECT_TRUE(Shown(block->dragon));
    ASSERT_TRUE(Shown(block->throneico));
    EXPECT_EQ(block->throneico.Get()->title, 3);

    // The tap must arrive exactly once, carrying the defender's name and the title. The name is
    // compared in its raw form, not the marked-up one that the label shows.
    block->ClickThroneIcon();
    ASSERT_EQ(catcher->seen.size(), 1u);
    EXPECT_EQ(catcher->seen[0].titleType, 3);
    EXPECT_EQ(catcher->seen[0].playerName.Raw(), camp->defendername().Raw());

    block->SetBadge(true, "051203");
    EXPECT_TRUE(Shown(block->badge));
    block->SetBadge(false, "051203");
    EXPECT_FALSE(Shown(block->badge));
}

// The report has one defender whose troop maps are empty. The panel shows its message and still
// keeps room for one row, so the height is one cell plus the fixed margin of 80.
TEST_F(BattleReportPanelsTest, ASingleDefenderWithoutTroopsIsOneCellHighPlusTheMargin)
{
    auto block = Make<TroopsReport>("TroopsReport");
    ASSERT_TRUE(block);
    auto report = Report(R"("d_detail_troops_rest":[{}],"d_detail_troops_dead":[{}])");
    block->SetData(*report, false);
    EXPECT_EQ(Text(block->lblTitle), "dialogs.report.troopdetails.title");
    EXPECT_TRUE(Shown(block->lblNoTroop));
    EXPECT_EQ(Text(block->lblNoTroop), "common.nodefensetroops");
    EXPECT_FALSE(block->rallys.Get()->ActiveSelf());
    const int cell = static_cast<int>(block->grid.Get()->CellHeight);
    EXPECT_EQ(block->bodyBg.Get()->Height(), cell + 80);
    EXPECT_EQ(block->border.Get()->Height(), cell + 80);
}

// The lines are the union of the ids in the three maps: 5 and 2 from the survivors, then 7 from
// the dead. The order is that of the report and not by id, so id 5 comes first. A wounded count
// joins the existing line of its id and adds none.
TEST_F(BattleReportPanelsTest, ASinglePlayersTroopsAreGridLinesInTheirOrder)
{
    auto block = Make<TroopsReport>("TroopsReport");
    ASSERT_TRUE(block);
    auto report = Report(R"("a_detail_troops_rest":[{"5":1200,"2":3}],"a_detail_troops_dead":[{"7":4}],"a_detail_troops_wounded":[{"5":10}])");
    block->SetData(*report, true);
    EXPECT_FALSE(Shown(block->lblNoTroop));
    auto lines = Lines<ReportTroopItem>(block->grid.Get()->ObjectPtr());
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(Text(lines[0]->lblSurviedNumber), "1200");
    EXPECT_EQ(Text(lines[0]->lblWoundedNumber), "10");
    EXPECT_EQ(Text(lines[0]->lblWounded), "dialogs.report.wounded.title");
    EXPECT_EQ(Text(lines[2]->lblKilledNumber), "4");
    EXPECT_EQ(Text(lines[2]->lblLevel), "I");
    const int cell = static_cast<int>(block->grid.Get()->CellHeight);
    // Three lines give three cells, plus the same margin of 80 as in the empty panel.
    EXPECT_EQ(block->bodyBg.Get()->Height(), 3 * cell + 80);
}

// Several player ids switch the panel from the plain grid to one block per player. Player 8 has no
// troops and gets no block. Player 9 appears twice and gets one block, so four entries give two
// blocks.
TEST_F(BattleReportPanelsTest, ARallyStacksOneBlockPerPlayerWithTroopsAndPlacesEachIdOnce)
{
    auto holder = engine::SceneObject::Create("row");
    auto block = ReportPanelTemplates::Troops(holder, "attackerTroops", true);
    app.Step();
    auto report = Report(R"("a_player_id":[7,8,9,9],"a_player_name":["n7","n8","n9","n9b"],)"
                         R"("a_detail_troops_rest":[{"1":10,"2":5},{},{"3":4},{"2":6}],"a_detail_troops_dead":[{},{},{},{}])");
    block->SetData(*report, true);
    EXPECT_FALSE(block->grid.Get()->ObjectPtr()->ActiveSelf());
    EXPECT_FALSE(Shown(block->lblNoTroop));
    auto blocks = Lines<AllianceReportTroopItem>(block->rallys.Get());
    ASSERT_EQ(blocks.size(), 2u);
    // The second block is player 9's, so it carries the name at index 2. The first entry of a
    // repeated id gives the name, while the last one gives the troops.
    const auto names = report->GetPlayerNames(true);
    EXPECT_EQ(Text(blocks[0]->lblPlayerName), names[0].Markup());
    EXPECT_EQ(Text(blocks[1]->lblPlayerName), names[2].Markup());
    EXPECT_EQ(blocks[0]->bgPlayer.Get()->SpriteName(), "common_red_flag");
    const int cell = static_cast<int>(ReportPanelTemplates::TROOP_CELL_HEIGHT);
    // The gap between a block's top and its first line. Positions run downwards as negative
    // numbers, hence the absolute value.
    const int above = static_cast<int>(std::abs(blocks[0]->content.Get()->ObjectPtr()->LocalPosition().y));
    EXPECT_EQ(blocks[0]->cellHeight, 2 * cell);
    EXPECT_EQ(blocks[0]->ItemHeight(), 2 * cell + above);
    // The later id's lines replace the earlier ones of the same id.
    EXPECT_EQ(blocks[1]->cellHeight, cell);
    EXPECT_EQ(blocks[0]->ObjectPtr()->LocalPosition().y, 0);
    // Blocks are stacked by their heights. Player 7 has two lines, so the next block starts two
    // cells plus one heading gap lower.
    EXPECT_EQ(blocks[1]->ObjectPtr()->LocalPosition().y, -static_cast<float>(2 * cell + above));
    // The body adds up both blocks, with 2 + 1 cells and two heading gaps, and then the margin of
    // 80.
    EXPECT_EQ(block->bodyBg.Get()->Height(), 3 * cell + 2 * above + 80);
    EXPECT_EQ(block->border.Get()->Height(), block->bodyBg.Get()->Height());

    // The same panel for the other side: it reads the d_ fields, and the flag behind the names
    // turns from red to green.
    auto green = ReportPanelTemplates::Troops(holder, "defenderTroops", false);
    app.Step();
    auto defenders = Report(R"("d_player_id":[4,5],"d_player_name":["a","b"],"d_detail_troops_rest":[{"1":1},{"1":2}],"d_detail_troops_dead":[{},{}])");
    green->SetData(*defenders, false);
    auto greens = Lines<AllianceReportTroopItem>(green->rallys.Get());
    ASSERT_EQ(greens.size(), 2u);
    EXPECT_EQ(greens[0]->bgPlayer.Get()->SpriteName(), "common_green_flag");
}

// Traps are listed after the troops in the same grid. Of 30 traps none are left, so 30 count as
// killed and 0 as survived. Wounded has no meaning for a trap and shows a tilde instead of a
// number.
TEST_F(BattleReportPanelsTest, ATrapLineShowsATildeForItsWounded)
{
    auto holder = engine::SceneObject::Create("row");
    auto block = ReportPanelTemplates::Troops(holder, "defenderTroops", false);
    app.Step();
    auto report = Report(R"("d_detail_troops_rest":[{"1":5}],"d_detail_troops_dead":[{}],"d_traps_before":{"501":30},"d_traps_after":{})");
    block->SetData(*report, false);
    auto lines = Lines<ReportTroopItem>(block->grid.Get()->ObjectPtr());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(Text(lines[1]->lblWoundedNumber), "~");
    EXPECT_EQ(Text(lines[1]->lblKilledNumber), "30");
    EXPECT_EQ(Text(lines[1]->lblSurviedNumber), "0");
}

TEST_F(BattleReportPanelsTest, ResourcesAreLostInRedByADefenderAndLootedInGreenByOthers)
{
    // Castle level 0 is enough here, because wood and food unlock at 0.
    Unlock(0);
    struct Case {
        int32_t reader;
        std::string title, wood, food, body, tab, border, gradient;
        engine::Color colour;
    };
    // The colours of the numbers and of the panel go opposite ways. A defender sees red numbers on
    // the green set of sprites, and the attacker sees green numbers on the red set. A zero keeps
    // the colour but gets no sign.
    const Case cases[] = {
        { 2002, "dialogs.report.resource.lost", "[9D1E0C]-1,200", "[9D1E0C]0", "common_in_bg", "common_messagetab_green", "common_out_bg", "msgbar",
            RgbColor(0xa9e5c8) },
        { 1001, "dialogs.report.resource.loot", "[2A5E2F]+1,200", "[2A5E2F]0", "common_redbg", "common_messagetab_red", "hongsediban", "msgbar_red",
            RgbColor(0xff6815) },
    };
    for (const auto& c : cases) {
        Reader(c.reader);
        auto block = Make<ResourceReport>("ResourceReport");
        ASSERT_TRUE(block);
        EXPECT_EQ(Text(block->lblTitle), "common.resource");
        // The label itself is white and the colour of the number comes from the code in brackets
        // at the start of its text.
        EXPECT_EQ(block->wood.Get()->lblNumber.Get()->GetColor(), (engine::Color { 1, 1, 1, 1 }));
        // The amounts are lists, and the expected 1,200 shows that the first entry is used and the
        // 7 is not added.
        block->SetData(Report(R"("wood_looted":[1200,7],"food_looted":[0])"));
        EXPECT_EQ(Text(block->lblTitle), c.title) << c.reader;
        EXPECT_EQ(Text(block->wood.Get()->lblNumber), c.wood) << c.reader;
        EXPECT_EQ(Text(block->food.Get()->lblNumber), c.food) << c.reader;
        EXPECT_EQ(Text(block->wood.Get()->lblTitle), "common.wood.name") << c.reader;
        EXPECT_EQ(block->bg.Get()->SpriteName(), c.body) << c.reader;
        EXPECT_EQ(block->bgTab.Get()->SpriteName(), c.tab) << c.reader;
        EXPECT_EQ(block->bgBorder.Get()->SpriteName(), c.border) << c.reader;
        EXPECT_EQ(block->lblTitle.Get()->GetColor(), c.colour) << c.reader;
        // The tab is fitted to its title, so it has to be measured after the title has changed.
        // The width is the new title's plus 68.
        EXPECT_EQ(block->bgTab.Get()->Width(), block->lblTitle.Get()->Width() + 68) << c.reader;
        // The gradient is found by name beside the tab, so renaming that object in the template
        // breaks this lookup.
        auto gradient = block->bgTab.Get()->ObjectPtr()->ParentPtr()->Find("title_gradient")->GetComponent<engine::UISprite>();
        EXPECT_EQ(gradient->SpriteName(), c.gradient) << c.reader;
    }
}

// The unlock level itself counts as unlocked. Castle 6 passes ore's 5 but not stone's 10, and
// castle 10 shows both. The height goes from 127 to 177 as soon as one of the two appears and
// doesn't grow again for the second, since they share a row.
TEST_F(BattleReportPanelsTest, StoneAndOreShowOnlyOnceTheCityShowsThem)
{
    struct Case {
        int32_t castle;
        bool stone, ore;
        int height;
    };
    const Case cases[] = { { 0, false, false, 127 }, { 6, false, true, 177 }, { 10, true, true, 177 } };
    for (const auto& c : cases) {
        Unlock(c.castle);
        auto block = Make<ResourceReport>("ResourceReport");
        ASSERT_TRUE(block);
        block->SetData(Report(""));
        EXPECT_TRUE(Shown(block->wood)) << c.castle;
        EXPECT_TRUE(Shown(block->food)) << c.castle;
        EXPECT_EQ(Shown(block->stone), c.stone) << c.castle;
        EXPECT_EQ(Shown(block->ore), c.ore) << c.castle;
        EXPECT_EQ(block->border.Get()->Height(), c.height) << c.castle;
        EXPECT_EQ(block->bgBorder.Get()->Height(), c.height) << c.castle;
    }
}

TEST_F(BattleReportPanelsTest, InARightToLeftLanguageTheLineShapesTheNumberItselfBehindThePrefix)
{
    Unlock(0);
    auto block = Make<ResourceReport>("ResourceReport");
    ASSERT_TRUE(block);
    auto number = block->wood.Get()->lblNumber.Get();
    // Switched on beforehand to prove that the line turns it off. If the label converted as well,
    // the digits would be converted twice and the colour prefix would be drawn into it.
    number->SetRtlConvert(true);
    LanguageManager::SetCurrentLanguage(LanguageConstants::ar);
    block->wood.Get()->SetData(ReportResourceVO(1200, "wood"), "[9D1E0C]-");
    // The language is global, so it is set back before the checks and can't leak into later tests.
    LanguageManager::SetCurrentLanguage(LanguageConstants::en);
    EXPECT_FALSE(number->RtlConvert());
    EXPECT_EQ(number->Text(), "[9D1E0C]-" + ZRRTL::Convert("1,200"));
    // Back in a left-to-right language the same line must print the plain number again.
    block->wood.Get()->SetData(ReportResourceVO(5, "wood"), "[2A5E2F]+");
    EXPECT_EQ(number->Text(), "[2A5E2F]+5");
}

TEST_F(BattleReportPanelsTest, ATransportIsGreenWithoutSignsAndKeepsItsTab)
{
    Unlock(0);
    auto block = Make<ResourceReport>("ResourceReport");
    ASSERT_TRUE(block);
    // Remembered before filling, because a transport leaves the tab as it was instead of fitting
    // it to a title.
    const int tab = block->bgTab.Get()->Width();
    TransportContent transport;
    // Just wood is set. Food still shows, as a green 0, and neither amount has a sign because
    // nothing was won or lost.
    transport.details.wood = 2500;
    block->SetData(transport);
    EXPECT_EQ(Text(block->lblTitle), "common.resource");
    EXPECT_EQ(Text(block->wood.Get()->lblNumber), "[2A5E2F]2,500");
    EXPECT_EQ(Text(block->food.Get()->lblNumber), "[2A5E2F]0");
    EXPECT_EQ(block->bg.Get()->SpriteName(), "common_in_bg");
    EXPECT_EQ(block->bgTab.Get()->Width(), tab);
}

// A positive value gets a plus and a space, a negative one keeps its own minus without a space,
// and zero has no sign but is red like a loss. A percent sign follows unless the number is a plain
// value, so 12.5 becomes + 12.5%.
TEST_F(BattleReportPanelsTest, ABonusLineIsSignedAndColouredByItsValue)
{
    struct Case {
        float value;
        bool isValue, arrow;
        std::string text;
        engine::Color colour, outline;
    };
    const Case cases[] = {
        { 0, false, false, "0%", ColorConstants::COST_RED_COLOR_TINT, ColorConstants::COST_RED_COLOR_OUTLINE },
        { 50, true, true, "+ 50", ColorConstants::COST_GREEN_COLOR_TINT, ColorConstants::COST_GREEN_COLOR_OUTLINE },
        { 12.5f, false, false, "+ 12.5%", ColorConstants::COST_GREEN_COLOR_TINT, ColorConstants::COST_GREEN_COLOR_OUTLINE },
        { -3, true, false, "-3", ColorConstants::COST_RED_COLOR_TINT, ColorConstants::COST_RED_COLOR_OUTLINE },
    };
    auto panel = Make<BonusReport>("BonusReport");
    ASSERT_TRUE(panel);
    // The line is copied from the panel's own template, which lets it be tested without a report.
    // The copy is switched on by hand.
    auto o = engine::SceneObject::Instantiate(*panel->bonusItem.Get()->ObjectPtr());
    o->SetActive(true);
    auto line = o->GetComponent<ReportBonusItem>();
    for (const auto& c : cases) {
        // The arrow flag comes before the value and the plain-value flag after it, the reverse of
        // the fields in Case. Both are booleans, so a swap would compile.
        line->SetData("attack", c.arrow, c.value, c.isValue);
        EXPECT_EQ(Text(line->lblBonus), "attack");
        EXPECT_EQ(Text(line->lblBonusValue), c.text) << c.value;
        EXPECT_EQ(line->lblBonusValue.Get()->GetColor(), c.colour) << c.value;
        EXPECT_EQ(line->lblBonusValue.Get()->EffectColor(), c.outline) << c.value;
        EXPECT_EQ(line->imgArrow.Get()->ObjectPtr()->ActiveSelf(), c.arrow) << c.value;
    }
    // With the value label gone, SetData must still write the name instead of failing on the empty
    // reference.
    line->lblBonusValue = {};
    line->SetData("defence", false, 9, true);
    EXPECT_EQ(Text(line->lblBonus), "defence");
}

// The panel hangs under the troop block and keeps room for at least one line. No bonus and one
// bonus both give 130, and a second line adds 50.
TEST_F(BattleReportPanelsTest, TheBonusPanelSitsBelowTheTroopBlockAndGrowsWithItsLines)
{
    struct Case {
        std::string bonus;
        size_t lines;
        int body;
    };
    const Case cases[] = {
        { "", 0, 130 },
        { R"("a_troop_bonus":{"3010011":50})", 1, 130 },
        { R"("a_troop_bonus":{"3010011":50,"3010020":12.5})", 2, 180 },
    };
    for (const auto& c : cases) {
        // A fresh row for each case, so that lines from the previous report can't be counted
        // again.
        auto holder = engine::SceneObject::Create("row");
        auto troops = ReportPanelTemplates::Troops(holder, "attackerTroops", true);
        auto panel = ReportPanelTemplates::Bonus(holder, "attackerBonus");
        app.Step();
        EXPECT_EQ(Text(panel->lblTitle), "dialogs.report.bonusdetails.title");
        EXPECT_EQ(panel->lblTitleBg.Get()->Width(), panel->lblTitle.Get()->Width() + 73);
        troops->ObjectPtr()->SetLocalPosition({ 0, -300, 0 });
        auto report = Report(c.bonus);
        // The troop block must be filled first, since the bonus panel reads its finished height to
        // find its own place.
        troops->SetData(*report, true);
        panel->SetData(*report, true, *troops);
        // The panel's top is the troop block's top at -300, less that block's height, less a gap
        // of 10.
        EXPECT_EQ(panel->ObjectPtr()->LocalPosition().y, -300.0f - static_cast<float>(troops->border.Get()->Height()) - 10) << c.bonus;
        EXPECT_EQ(Lines<ReportBonusItem>(panel->content.Get()->ObjectPtr()).size(), c.lines) << c.bonus;
        EXPECT_EQ(Shown(panel->lblNoBonus), c.lines == 0) << c.bonus;
        if (c.lines == 0) {
            EXPECT_EQ(Text(panel->lblNoBonus), "common.nobonus");
        }
        EXPECT_EQ(panel->bodyBg.Get()->Height(), c.body) << c.bonus;
        EXPECT_EQ(panel->border.Get()->Height(), c.body) << c.bonus;
        // This form sets the body's height but reports 0 from height(), so bottom() is the same as
        // the panel's own position. The scout form does measure itself, so the two can't be used
        // alike for stacking.
        EXPECT_EQ(panel->height(), 0.0f) << c.bonus;
        EXPECT_EQ(panel->bottom(), panel->ObjectPtr()->LocalPosition().y) << c.bonus;
    }
}

// Three bonuses are sent, but the one with id 0 gets no line. Two lines make 180, and with the
// panel at -40 the bottom is -40 - 180 = -220.
TEST_F(BattleReportPanelsTest, TheScoutFormMeasuresItsHeight)
{
    auto panel = Make<BonusReport>("BonusReport");
    ASSERT_TRUE(panel);
    panel->ObjectPtr()->SetLocalPosition({ 0, -40, 0 });
    auto scout = std::make_shared<ScoutContent>();
    scout->content(R"({"info":{"troops_bonus":{"0":5,"3010011":10,"3010020":2.5}}})");
    panel->SetData(*scout);
    EXPECT_EQ(Lines<ReportBonusItem>(panel->content.Get()->ObjectPtr()).size(), 2u);
    EXPECT_EQ(panel->height(), 180.0f);
    EXPECT_EQ(panel->bottom(), -220.0f);
}

TEST_F(BattleReportPanelsTest, FewRewardsAreCentredAndStillAndManyScroll)
{
    const auto rewards = [](size_t n) {
        std::vector<RewardPtr> list;
        for (size_t i = 0; i < n; ++i)
            list.push_back(std::make_shared<RewardVO>());
        return list;
    };
    auto empty = Make<ReportCampsite>("ReportCampsite");
    ASSERT_TRUE(empty);
    EXPECT_EQ(Text(empty->lblTitle), "common.trophies");
    // An empty list of rewards is taken as a lost battle and shows the failure text in place of
    // the list.
    empty->SetData({});
    EXPECT_TRUE(Shown(empty->lblFailed));
    EXPECT_EQ(Text(empty->lblFailed), "dialogs.barbariancamp.battlefailed.desc");

    auto few = Make<ReportCampsite>("ReportCampsite");
    ASSERT_TRUE(few);
    few->SetData(rewards(3));
    EXPECT_FALSE(Shown(few->lblFailed));
    auto list = few->listView.Get();
    const float W = ReportPanelTemplates::REWARD_CLIP_WIDTH, C = ReportPanelTemplates::REWARD_CELL_WIDTH;
    ASSERT_EQ(list->VisibleItems().size(), 3u);
    // Three rewards fit into the clip, so dragging is switched off and the row stays where it was
    // centred.
    EXPECT_FALSE(list->dragPanel.Get()->Enabled());
    const float y = few->itemTemplate.Get()->ObjectPtr()->LocalPosition().y;
    for (size_t i = 0; i < 3; ++i) {
        // Half of the space left over by three cells, plus 20, gives the first position, and each
        // further reward is one cell width along. The height is that of the item template.
        EXPECT_FLOAT_EQ(list->VisibleItems()[i]->Position().x, (W - C * 3) * 0.5f + 20 + C * static_cast<float>(i)) << i;
        EXPECT_FLOAT_EQ(list->VisibleItems()[i]->Position().y, y) << i;
    }

    auto many = Make<ReportCampsite>("ReportCampsite");
    ASSERT_TRUE(many);
    many->SetData(rewards(8));
    EXPECT_TRUE(many->listView.Get()->dragPanel.Get()->Enabled());
    // Eight rewards can be dragged and are not centred: the second one sits exactly one cell width
    // from the start.
    EXPECT_FLOAT_EQ(many->listView.Get()->VisibleItems()[1]->Position().x, C);
}


// Names and alliance tags come from players, so they may contain characters that the label would
// read as markup. The check is that the printed result equals what was typed.
TEST_F(BattleReportPanelsTest, ThePlayersNamesAndTagsPrintAsTypedInThePlayerAndRallyBlocks)
{
    auto info = Make<PlayerInfoReport>("PlayerInfoReport");
    ASSERT_TRUE(info);
    auto holder = engine::SceneObject::Create("row");
    auto troops = ReportPanelTemplates::Troops(holder, "attackerTroops", true);
    app.Step();
    for (const std::string& typed : testsupport::OUTSIDE_TEXTS) {
        SCOPED_TRACE(typed);
        // Serialising the text adds the quotes and escapes that JSON needs, so a quote or
        // backslash in a name can't break the report around it.
        const std::string json = boost::json::serialize(boost::json::value(typed));
        auto report = Report(R"("a_player_id":[7,8],"a_player_name":[)" + json + "," + json + R"(],"a_alliance_tag":)" + json
            + R"(,"d_player_name":[)" + json + R"(],"d_alliance_tag":)" + json
            + R"(,"a_detail_troops_rest":[{"1":10},{"2":5}],"a_detail_troops_dead":[{},{}])");
        // Both sides get the same name and tag, so one expected text serves the attacker and the
        // defender: the tag in brackets, then the name.
        for (bool attacker : { true, false }) {
            info->SetData(report, attacker, report->GetPvPReportType());
            const auto& name = *info->lblName.Get();
            EXPECT_TRUE(testsupport::PrintsAsTyped(name, "(" + typed + ")" + typed)) << name.Text();
        }
        troops->SetData(*report, true);
        const auto blocks = Lines<AllianceReportTroopItem>(troops->rallys.Get());
        // Both players were given troops so that both get a block. A player without any would be
        // left out and the name would go unchecked.
        ASSERT_EQ(blocks.size(), 2u);
        for (const auto& block : blocks)
            EXPECT_TRUE(testsupport::PrintsAsTyped(*block->lblPlayerName.Get(), "(" + typed + ")" + typed)) << block->lblPlayerName.Get()->Text();
    }
}
}
