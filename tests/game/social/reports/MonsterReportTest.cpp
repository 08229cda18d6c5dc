// The monster report mail: its record's texts and numbers, the template's rows and heights,
// the report row and the invalid-attack row as the mailbox makes them.
#include "content/GDSManager.h"
#include "content/bundles/Bundles.h"
#include "content/tables/GDS.h"
#include "core/mvc/Facade.h"
#include "core/services/II18n.h"
#include "core/services/Service.h"
#include "core/time/Settings.h"
#include "engine/Application.h"
#include "engine/Layers.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "game/alliance/AllianceProxy.h"
#include "game/city/CityProxy.h"
#include "game/items/ItemProxy.h"
#include "game/mainscene/SceneProxy.h"
#include "game/march/MonsterProxy.h"
#include "game/player/PlayerProxy.h"
#include "game/social/mail/MailTemplates.h"
#include "game/social/mail/MessageContentFactory.h"
#include "game/social/mail/MessageContentType.h"
#include "game/social/mail/MessageHeadItem.h"
#include "game/social/mail/MessageList.h"
#include "game/social/mail/MessageSummaryVO.h"
#include "game/social/reports/MonsterContent.h"
#include "game/social/reports/MonsterListItem.h"
#include "game/social/reports/MonsterTemplate.h"
#include "game/social/reports/NoMonsterListItem.h"
#include "tests/game/GameFakes.h"
#include "tests/support/EmptyFacade.h"
#include "tests/support/LogCapture.h"
#include "tests/support/OutsideTexts.h"
#include "ui/list/LinkButton.h"
#include "ui/list/ZRListView.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace ZRClient;

// Two monsters: 101 is the row that unknown types fall back to, and 201 is a level 7 troll used by
// most reports here. NAME becomes the end of the text key, as in monster.name.troll, and AVATAR is
// the number that ico() gives. The level must stay 7, as several expected texts take it from this
// row and not from the report.
const std::string MONSTERS = "ID,TYPE,LEVEL,AVATAR,NAME,BUY_RADIUS,HP_MAX,LIFE_TIME,DEFENSE,STAMINA_COST,HP_PERCENT_H,HP_PERCENT_L,EXP_H,EXP_L,"
                             "BUILD_COST,ITEM_DROP,RANDOM_DROP,H_NUM_DROP1,L_NUM_DROP1,H_PER_DROP1,L_PER_DROP1,MATERIAL_ID,MATERIAL_NUM,"
                             "MATERIAL_RANDOM,ALLIANCE_GIFT\n"
                             "101,1,1,10,goblin,0,1000,3600,50,5,0,0,0,0,,,,,,0,0,0,0,0,\n"
                             "201,1,7,11,troll,0,5000,3600,50,5,0,0,0,0,,,,,,0,0,0,0,0,\n";
// Only 4001 and 4002 exist, so a looted id such as 9999 has no row and is skipped by the report
// row.
const std::string ITEMS = "ID,TYPE,VALUE,NAME,ICON_NAME,ICON_BG,ORG,STORE,ALLIANCE,UNLOCK,USEABLE,MULTI,LINK,LINK_NUM,HIDE\n"
                          "4001,401,1,item.a,icon_a,,,,,1,1,0,,0,0\n4002,401,1,item.b,icon_b,,,,,1,1,0,,0,0\n";

// Runs the monster report against real proxies with two small content tables. Report() makes a
// bare record from JSON, Shown() puts records into a live template, and Visible() picks the rows
// of one class out of its list. The tests change the reader's name and alliance through the
// proxies held here, so those must be the same objects that the facade has.
class MonsterReportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::EmptyFacade();
        engine::Resources::Clear();
        ZR::AssetBundles::Bundles::Instance().ResetForTests();
        Service<II18n>::Install(std::make_shared<gametest::EchoI18n>());
        Settings::SetServerTime(1'767'100'000);
        MailTemplates::Register();
        auto& facade = ZR::MVC::Facade::Instance();
        // The list names ProxyPtr explicitly because its elements are shared pointers to different
        // classes, from which no common element type could be deduced.
        for (ZR::MVC::ProxyPtr proxy : std::initializer_list<ZR::MVC::ProxyPtr> { player, gds, city, alliance, std::make_shared<ItemProxy>(),
                 std::make_shared<SceneProxy>() })
            facade.RegisterProxy(proxy);
        // The tables are set before any record is made: names, levels and loot are looked up in
        // them when a record is read or shown.
        gds->SetGDSText(GDS::GDS_monster, MONSTERS);
        gds->SetGDSText(GDS::GDS_items, ITEMS);
        // The reader's name, which a report without a player_name shows as the attacker.
        player->playerVO->name = "Lord";
        city->City.xCoord = 55;
        city->City.yCoord = 66;
    }
    void TearDown() override
    {
        testsupport::EmptyFacade();
        ZR::AssetBundles::Bundles::Instance().ResetForTests();
        Service<II18n>::Install(nullptr);
        Settings::SetServerTime(0);
        engine::Resources::Clear();
    }
    // Makes a record as the factory does for the monster type and parses the JSON into it. Bad
    // JSON still returns a record, with parseFail() set, so tests can look at its defaults.
    static std::shared_ptr<MonsterContent> Report(const std::string& json)
    {
        auto vo = std::dynamic_pointer_cast<MonsterContent>(MessageContentFactory::Create(MessageContentType::MONSTER));
        vo->id = 9;
        vo->type = MessageContentType::MONSTER;
        vo->created_at = 1'767'100'000 - 120;
        vo->content(json);
        return vo;
    }
    // Instantiates the monster template, shows the given mails as one group and lets three frames
    // pass before a test reads the rows. Each call makes a new template object, so a test that
    // calls it in a loop has to destroy the earlier one.
    std::shared_ptr<MonsterTemplate> Shown(std::vector<MessageContentPtr> contents)
    {
        auto made = engine::Resources::LoadTemplate(std::string(MessageList::TEMPLATE_ROOT) + std::string(MessageContentType::TemplatePath(2)));
        // A non-void function can't use ASSERT, so the failure is recorded here and a null goes
        // back, which the callers assert on.
        EXPECT_TRUE(made);
        if (!made)
            return nullptr;
        auto o = engine::SceneObject::Instantiate(*made);
        app.Step();
        auto tmpl = o->GetComponent<MonsterTemplate>();
        auto group = std::make_shared<MessageSummaryVO>();
        group->SetContent(std::move(contents));
        tmpl->Show(group);
        for (int i = 0; i < 3; ++i)
            app.Step();
        return tmpl;
    }
    template <typename Row>
    static std::vector<std::shared_ptr<Row>> Visible(const MonsterTemplate& tmpl)
    {
        std::vector<std::shared_ptr<Row>> out;
        // Other row classes, such as the head row, fail the cast and are left out; the rest keep
        // the order of the list. An empty result therefore means that no such row is shown.
        for (const auto& item : tmpl.listView.Get()->VisibleItems())
            if (auto row = std::dynamic_pointer_cast<Row>(item); row && row->Visible())
                out.push_back(row);
        return out;
    }
    // A label that is gone reads as "?", so a comparison fails with a readable value where a null
    // would end the whole run.
    static std::string Text(const engine::Weak<engine::UILabel>& label) { return label.Get() ? label.Get()->Text() : "?"; }
    static std::string Link(const engine::Weak<LinkButton>& link) { return link.Get() ? Text(link.Get()->lblText) : "?"; }

    // The first member, hence the last destroyed: the proxies below go while the application still
    // exists.
    engine::Application app { engine::Clock::Mode::Manual };
    std::shared_ptr<PlayerProxy> player { std::make_shared<PlayerProxy>() };
    std::shared_ptr<GDSManager> gds { std::make_shared<GDSManager>() };
    std::shared_ptr<CityProxy> city { std::make_shared<CityProxy>() };
    std::shared_ptr<AllianceProxy> alliance { std::make_shared<AllianceProxy>() };
    LogCapture log;
};

// Summary and title are chosen separately. Health left gives the attack text for both, health 0
// gives the kill title, critical hits give their own summary, and a done_time of -1 gives the
// invalid-attack summary with the kill title.
TEST_F(MonsterReportTest, TheRecordReadsItsTextsByHitsHealthAndAttacker)
{
    struct Case {
        std::string json;
        std::string summary, title;
    };
    const Case cases[] = {
        { R"({"monster_level":7,"monster_hp_current":5,"typeid":201})", "dialogs.message.attackmonster level=7 name=monster.name.troll",
            "dialogs.message.attackmonster level=7 name=monster.name.troll" },
        { R"({"monster_level":7,"monster_hp_current":0,"critical_hits":2,"typeid":201})", "common.criticalmonster",
            "dialogs.message.killmonster level=7 name=monster.name.troll" },
        // Gone: the level of the monster's row, whatever the text says.
        { R"({"monster_level":3,"done_time":-1,"typeid":201})", "dialogs.message.monster.invalidattack",
            "dialogs.message.killmonster level=7 name=monster.name.troll" },
    };
    for (const Case& c : cases) {
        auto vo = Report(c.json);
        EXPECT_FALSE(vo->parseFail()) << c.json;
        EXPECT_EQ(vo->summary(), c.summary) << c.json;
        EXPECT_EQ(vo->title(), c.title) << c.json;
    }
    // Covers the number texts in one joined string; the bonus of 10 prints as "+10%
    // common.attack". This record has no typeid, which these texts don't need.
    auto vo = Report(R"({"normal_hits":3,"critical_hits":1,"streak_level":2,"attack_bonus":10,"player_name":"Bob","alliance_tag":"XY"})");
    EXPECT_EQ(vo->normalHit() + "|" + vo->criticalHit() + "|" + vo->attack() + "|" + vo->attackBuff(),
        "common.attackmonster.normal num=3|common.attackmonster.critial num=1|attack.monster.streak_level level=2|+10% common.attack");
    EXPECT_EQ(vo->PlayerName(), "(XY)Bob");
    EXPECT_EQ(vo->msgIco() + " " + vo->headbg() + " " + vo->SummaryTitle(), "ico_mail_monster msg_3 dialogs.message.monster.summarytitle");
    // Without a name: the reader, with the own alliance's tag.
    EXPECT_EQ(Report("{}")->PlayerName(), "Lord");
    // The own tag takes an alliance id as well as a tag on the alliance: before these two lines
    // the same empty report read just "Lord".
    player->playerVO->setAllianceID(77);
    alliance->alliance->tag = "OWN";
    EXPECT_EQ(Report("{}")->PlayerName(), "(OWN)Lord");
}

TEST_F(MonsterReportTest, AnUnknownOrMissingTypeReadsAsTheFallbackAndAFailedTextIsTheEmptyRecord)
{
    auto unknown = Report(R"({"typeid":999})");
    // Must be read before type_id(), because that call replaces the stored 999 with the fallback
    // 101, as the check after it shows.
    EXPECT_EQ(unknown->details.type_id, 999);
    EXPECT_EQ(unknown->type_id(), 101);
    EXPECT_EQ(unknown->details.type_id, 101) << "kept once read";
    EXPECT_EQ(unknown->monsterName(), "monster.name.goblin");
    // 10 is the AVATAR value of row 101, so the icon follows the fallback type too.
    EXPECT_EQ(unknown->ico(), 10);
    auto bad = Report("not json");
    EXPECT_TRUE(bad->parseFail());
    // The raw field keeps -1 after a failed parse; only the call to type_id() turns it into the
    // fallback.
    EXPECT_EQ(bad->details.type_id, -1);
    EXPECT_EQ(bad->type_id(), 101);
    EXPECT_FALSE(bad->hasLoot());
    // One field of the wrong kind discards the whole text: the valid exp of 5 is lost as well and
    // reads 0.
    EXPECT_EQ(Report(R"({"typeid":"x","exp":5})")->xp(), 0) << "a typeid of the wrong kind fails the text";
}

// The two fractions have different numerators over the same full health: 750 / 1000 = 0.75 is what
// remains and fills the bar, 250 / 1000 = 0.25 is what this attack took and prints with a minus
// sign. Integer division would give 0 for both.
TEST_F(MonsterReportTest, HealthFractionsAreFloatsAndAZeroFullHealthGivesZero)
{
    auto vo = Report(R"({"monster_hp_max":1000,"monster_hp_delta":250,"monster_hp_current":750,"typeid":201})");
    EXPECT_FLOAT_EQ(vo->hppercent(), 0.75f);
    EXPECT_FLOAT_EQ(vo->percent(), 0.25f);
    auto tmpl = Shown({ vo });
    ASSERT_TRUE(tmpl);
    auto rows = Visible<MonsterListItem>(*tmpl);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(Text(rows[0]->lblProgress), "common.hp: 75.00%");
    EXPECT_EQ(Text(rows[0]->lblPrecent), "-25.00%");
    EXPECT_FLOAT_EQ(rows[0]->progress.Get()->Value(), 0.75f);

    // A full health of 0 would make the division infinite, so both fractions are 0 whatever the
    // other two numbers are.
    auto empty = Report(R"({"monster_hp_max":0,"monster_hp_delta":250,"monster_hp_current":750,"typeid":201})");
    EXPECT_EQ(empty->hppercent(), 0.f);
    EXPECT_EQ(empty->percent(), 0.f);
    // Refills the row that showed 75%, so the zeros also prove that nothing of the former report
    // stays in the texts or the bar.
    rows[0]->SetData(empty);
    EXPECT_EQ(Text(rows[0]->lblProgress), "common.hp: 0.00%");
    EXPECT_EQ(Text(rows[0]->lblPrecent), "-0.00%");
    EXPECT_EQ(rows[0]->progress.Get()->Value(), 0.f);
}

// One group with both kinds of report: the row class and its height follow each mail's own state,
// so index 1 is the short invalid-attack row of 200 and index 2 the full report of 830.
TEST_F(MonsterReportTest, TheTemplateShowsTheHeadRowAndAReportRowOrTheInvalidAttackRow)
{
    // No monster_level is given, so the level=7 expected in the description can only come from row
    // 201 of the table.
    auto gone = Report(R"({"x":3,"y":4,"done_time":-1,"typeid":201})");
    // Two adjacent raw strings that join into one JSON object. The loot mixes two known items with
    // a key that is no number and an id without a row, and lists 4002 before 4001 to tell text
    // order from id order.
    auto hit = Report(R"({"x":12,"y":34,"exp":12345,"monster_level":7,"monster_hp_max":10,"monster_hp_current":4,"typeid":201,)"
                      R"("looted_items":{"4002":3,"x1":1,"9999":2,"4001":5}})");
    auto tmpl = Shown({ gone, hit });
    ASSERT_TRUE(tmpl);
    auto& list = *tmpl->listView.Get();
    EXPECT_EQ(tmpl->GetTotalNum(list), 3);
    EXPECT_EQ(tmpl->GetHeight(0), MessageHeadItem::HEIGHT);
    EXPECT_EQ(tmpl->GetHeight(1), 200);
    EXPECT_EQ(tmpl->GetHeight(2), 830);
    EXPECT_EQ(Visible<MessageHeadItem>(*tmpl).size(), 1u);
    auto invalid = Visible<NoMonsterListItem>(*tmpl);
    ASSERT_EQ(invalid.size(), 1u);
    EXPECT_EQ(Text(invalid[0]->lblResType), "dialogs.message.monster.invalidattack");
    EXPECT_EQ(Text(invalid[0]->lblDesc), "dialogs.message.monster.invaliddesc level=7 monster=monster.name.troll");
    // The record is dated 120 seconds before the fixed server time, which makes 2 minutes.
    EXPECT_EQ(Text(invalid[0]->lblTime), "common.ago.minutes time=2");
    EXPECT_NE(Link(invalid[0]->linkCoord), "");
    EXPECT_FALSE(invalid[0]->newFlag.Get()->ActiveSelf());
    auto rows = Visible<MonsterListItem>(*tmpl);
    ASSERT_EQ(rows.size(), 1u);
    auto& row = *rows[0];
    EXPECT_EQ(Text(row.lblResType), "dialogs.message.attackmonster level=7 name=monster.name.troll");
    auto headline = row.lblResType.Get();
    // The link sits 10 units behind the headline's end. The expected place is computed from the
    // label's real width, so it holds for any headline length.
    EXPECT_EQ(row.linkCoord.Get()->Object()->LocalPosition().x, headline->Object()->LocalPosition().x + static_cast<float>(headline->Width()) + 10);
    EXPECT_EQ(Text(row.lblXpNumber), "+12,345");
    EXPECT_EQ(Text(row.lblXp), "common.xp: ");
    EXPECT_EQ(Text(row.lblTrophies), "common.trophies");
    EXPECT_EQ(Text(row.lblHeroName), "Lord");
    // The loot in the text's order; a key that is no number and an id without a row skipped.
    std::vector<int32_t> counts;
    for (const auto& reward : row.rewardList)
        counts.push_back(reward->itemCount);
    // 4002 brings 3 and 4001 brings 5; sorted by id the counts would be 5, 3.
    EXPECT_EQ(counts, (std::vector<int32_t> { 3, 5 }));
    EXPECT_EQ(row.grid.Get()->Object()->Children().size(), 2u);
    EXPECT_TRUE(log.Has(engine::LogType::Error, "loot key \"x1\""));
    EXPECT_TRUE(log.Has(engine::LogType::Error, "loot key \"9999\""));
    // Refilled: the grid shows the new report's loot only, and an empty list shows no items.
    row.SetData(Report(R"({"typeid":201,"looted_items":[]})"));
    // No frame passes between SetData and this check, so the two old items must leave the grid at
    // once and not at the next step. An empty JSON array for the loot counts as no loot.
    EXPECT_TRUE(row.grid.Get()->Object()->Children().empty());
    EXPECT_FALSE(row.grid.Get()->Object()->ActiveSelf());
    EXPECT_EQ(Text(row.lblNoLoot), "common.noitems");
    EXPECT_TRUE(row.lblNoLoot.Get()->Object()->ActiveSelf());
}

// Player and alliance names come from outside, so the label must print them literally and not act
// on anything in them that looks like markup. The report's own names and the reader's take
// different ways into the label, hence a named and an unnamed report for every text.
TEST_F(MonsterReportTest, TheAttackersOrTheReadersTagAndNamePrintAsTyped)
{
    // Without an alliance id the unnamed report would show no tag, and the expected "(tag)name"
    // would not match.
    player->playerVO->setAllianceID(77);
    for (const std::string& typed : testsupport::OUTSIDE_TEXTS) {
        SCOPED_TRACE(typed);
        // The reader's name and tag get the same text as the report's, so one expected string
        // serves both reports.
        player->playerVO->name = typed;
        alliance->alliance->tag = typed;
        // The text goes into the JSON unescaped, so an entry of OUTSIDE_TEXTS has to be valid
        // inside a JSON string; a bare quote would end the name early.
        auto named = Report(R"({"monster_level":7,"typeid":201,"player_name":")" + typed + R"(","alliance_tag":")" + typed + R"("})");
        auto unnamed = Report(R"({"monster_level":7,"typeid":201})");
        for (const auto& report : { named, unnamed }) {
            auto tmpl = Shown({ report });
            ASSERT_TRUE(tmpl);
            auto rows = Visible<MonsterListItem>(*tmpl);
            ASSERT_EQ(rows.size(), 1u);
            EXPECT_TRUE(testsupport::PrintsAsTyped(*rows[0]->lblHeroName.Get(), "(" + typed + ")" + typed)) << Text(rows[0]->lblHeroName);
            // Every pass makes a template of its own, so the checked one is removed and a frame
            // passes before the next is built.
            engine::SceneObject::Destroy(tmpl->ObjectPtr());
            app.Step();
        }
    }
}

// Starts without any model and registers one halfway, so the same row is seen first with an empty
// holder and then filled.
TEST_F(MonsterReportTest, TheModelIsCopiedUnderTheHolderAndAMissingModelClearsIt)
{
    auto vo = Report(R"({"typeid":201,"monster_hp_max":10})");
    // No model in the bundles and no built-in one.
    auto tmpl = Shown({ vo });
    ASSERT_TRUE(tmpl);
    auto rows = Visible<MonsterListItem>(*tmpl);
    ASSERT_EQ(rows.size(), 1u);
    auto holder = rows[0]->monsterAvatar.Get();
    EXPECT_TRUE(holder->Children().empty());

    // Registers a stand-alone model under the default path: a root with one child, which allows
    // the layers of the two to be checked apart.
    engine::Resources::RegisterTemplate(std::string(MonsterProxy::DEFAULT_MODEL), [](const std::shared_ptr<engine::SceneObject>& root) {
        engine::SceneObject::Create("sprite", root);
    });
    // The second fill with the same report has to replace the first model; if it only added one,
    // the holder would have two children.
    for (int i = 0; i < 2; ++i) {
        rows[0]->SetData(vo);
        for (int s = 0; s < 3; ++s)
            app.Step();
    }
    ASSERT_EQ(holder->Children().size(), 1u) << "one model after two fills";
    auto model = holder->Children().front();
    // The copied root and its child are put on different layers, and the scale of 1.5 is on the
    // child, not on the root.
    EXPECT_EQ(model->Layer(), engine::Layers::NameToLayer("Monster"));
    ASSERT_EQ(model->Children().size(), 1u);
    EXPECT_EQ(model->Children().front()->Layer(), engine::Layers::NameToLayer("UI"));
    EXPECT_FLOAT_EQ(model->Children().front()->LocalScale().x, 1.5f);
}

}
