// The march panel of a route's radial menu: whose march, where to (by kind and target), the
// arrival countdown every second while shown, and the jump to the target of the player's own.
#include "content/LanguageManager.h"
#include "content/tables/GDS.h"
#include "engine/ui/UILabel.h"
#include "game/hud/MarchLineMenu.h"
#include "game/mainscene/SceneProxy.h"
#include "game/map/MapTypeConstants.h"
#include "game/march/MarchLineVO.h"
#include "game/march/MarchSubType.h"
#include "tests/game/map/MapFixture.h"
#include "tests/support/OutsideTexts.h"
#include "ui/frame/TemplateParts.h"

namespace {

using maptest::ME;
using maptest::NOW;
using S = MarchSubType;
using T = MapTypeConstants;

// An owner id other than ME, for marches whose target must stay plain and ignore taps.
constexpr int32_t OTHER = 8;

// Keys back as they are, but the level text with its place for the level.
struct LevelI18n final : II18n {
    // Echoing keys lets the expected texts be written as keys. The level text needs its {0}, or
    // the level put into it, as in "Lv.1", would not show.
    std::string T(std::string_view key, const std::map<std::string, std::string>&) override
    {
        return key == "common.level.value" ? "Lv.{0}" : std::string(key);
    }
    bool Contain(std::string_view) override { return true; }
};

class MarchLineMenuTest : public maptest::MapTest {
protected:
    void SetUp() override
    {
        MapTest::SetUp();
        // Installed after the base set-up, so that this is the text service in force during the
        // test.
        Service<II18n>::Install(std::make_shared<LevelI18n>());
        // Two campsites: 4001 at level 3 and 4002 at level 7, which the cases expect as common.lv3
        // and common.lv7. Id 5555 is left out on purpose, to try a target without a row.
        gds->SetGDSText(GDS::GDS_campsite, "ID,LEVEL,ACTION,TROOPS_SET,COMMON_REWARDS_CLIENT,FIRST_REWARDS,UNUSED_A,UNUSED_B,CLASS\n"
                                           "4001,3,10,[],[],[],,,0\n4002,7,10,[],[],[],,,1\n");
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(std::make_shared<SceneProxy>());
        // Records the jumps asked for, so a tap can be checked without moving a map.
        facade.RegisterMediator(jumps);
        panel = engine::SceneObject::Create("marchLineMenu");
        menu = panel->AddComponent<MarchLineMenu>();
        menu->lblDesc = TemplateParts::Label(panel, "lblDesc");
        // Starts hidden, so that the countdown test can show that UpdateData itself turns the
        // panel on.
        panel->SetActive(false);
    }
    void TearDown() override
    {
        // The current language outlives a test; without this the switch to Arabic would reach the
        // tests that follow.
        LanguageManager::SetCurrentLanguage(LanguageConstants::en);
        MapTest::TearDown();
    }
    // Owner and target get different names and tags, so a mix-up of the two shows in the text. The
    // march is under way: it began 10 seconds before NOW and ends 65 after.
    static std::shared_ptr<ZRClient::MarchLineVO> Line(int32_t owner, S type, T target, int32_t typeId = 0)
    {
        auto line = std::make_shared<ZRClient::MarchLineVO>();
        line->player_id = owner;
        line->player_name = ZR::OutsideText("Ann");
        line->alliance_tag = ZR::OutsideText("AB");
        line->march_type = static_cast<int32_t>(type);
        line->target_objtype = static_cast<int32_t>(target);
        line->target_objtypeid = typeId;
        line->target_player_name = ZR::OutsideText("Bob");
        line->target_alliance_tag = ZR::OutsideText("CD");
        line->endX = 12, line->endY = 34;
        line->start_time = NOW - 10;
        line->end_time = NOW + 65;
        return line;
    }
    std::string Text() const { return menu->lblDesc.Get()->Text(); }

    std::shared_ptr<engine::SceneObject> panel;
    std::shared_ptr<MarchLineMenu> menu;
    std::shared_ptr<gametest::Jumps> jumps { std::make_shared<gametest::Jumps>() };
};

TEST_F(MarchLineMenuTest, WhereTheMarchGoesByKindAndTarget)
{
    const std::string coords = "X:12 Y:34";
    struct Case {
        S type;
        T target;
        int32_t typeId;
        std::string to;
    };
    // A monster or campsite id without a row leaves the caption with nothing after it, while a
    // resource or empty tile falls back to the coordinates. Types 4001 under RALLY_ATTACK_DONE and
    // RALLY_ATTACK_MASTER differ too: the former names the target player even when the target is a
    // campsite. The last three types have no text at all.
    const Case cases[] = {
        { S::ATTACK, T::MONSTER, 101, "common.attacking: Lv.1 monster.name.m101" },
        { S::ATTACK, T::MONSTER, 999, "common.attacking: " },
        { S::ATTACK, T::WOOD, 0, "common.occupying: " + coords },
        { S::ATTACK, T::NONE, 0, "common.occupying: " + coords },
        { S::ATTACK, T::CAMPSITE, 4001, "common.attacking: common.barbariancamp common.lv3" },
        { S::ATTACK, T::CAMPSITE, 5555, "common.attacking: " },
        { S::ATTACK, T::CITY, 0, "common.attacking: (CD)Bob" },
        { S::BACK, T::CITY, 0, "common.returning" },
        { S::REINFORCE, T::CITY, 0, "common.reinforcing: (CD)Bob" },
        { S::RESOURCEHELP, T::CITY, 0, "common.tradingto: (CD)Bob" },
        { S::SPY, T::CITY, 0, "common.scouting: (CD)Bob" },
        { S::RALLY_JOIN, T::CITY, 0, "common.rally_join: (CD)Bob" },
        { S::RALLY_ATTACK_MASTER, T::ALLIANCE_CAMPSITE, 4002, "common.rally_attack_master: common.barbariancamp common.lv7" },
        { S::RALLY_ATTACK_DONE, T::CAMPSITE, 4001, "common.rally_attack_master: (CD)Bob" },
        { S::RALLY_ATTACK_SLAVE, T::CITY, 0, "common.rally_attack_master: (CD)Bob" },
        { S::BUILD_FOG_TOWER, T::NONE, 0, "common.buildfogtower: " + coords },
        { S::GATHER, T::FOOD, 0, "" },
        { S::RESIDE, T::CITY, 0, "" },
        { S::RALLY_RESIDE, T::CITY, 0, "" },
    };
    // The same menu takes every row in turn, so the rows that expect an empty text also prove that
    // the previous target is cleared.
    for (const Case& c : cases) {
        menu->UpdateData(Line(OTHER, c.type, c.target, c.typeId));
        EXPECT_EQ(menu->to, c.to) << static_cast<int>(c.type) << "/" << static_cast<int>(c.target);
        EXPECT_EQ(menu->title, "(AB)Ann");
    }
}

TEST_F(MarchLineMenuTest, ThePlayersOwnTargetIsUnderlinedAndItsTapJumps)
{
    menu->UpdateData(Line(ME, S::ATTACK, T::CITY));
    EXPECT_EQ(menu->to, "common.attacking: [u][00519D](CD)Bob[-][/u]");
    menu->UpdateData(Line(ME, S::BACK, T::CITY));
    EXPECT_EQ(menu->to, "common.returning") << "no target to underline";
    // The record shown is the returning march, whose text has no target. The jump still works,
    // because it goes by the end point of the record, 12 and 34, and not by the text.
    menu->OnClickCoord();
    EXPECT_EQ(jumps->seen, std::vector<std::string> { "1:12,34 menu" }) << "in the player's own kingdom";

    menu->UpdateData(Line(OTHER, S::ATTACK, T::WOOD));
    EXPECT_EQ(menu->to, "common.occupying: X:12 Y:34") << "plain";
    menu->OnClickCoord();
    // The count stays at the one jump made before, so the second tap added none.
    EXPECT_EQ(jumps->seen.size(), 1u) << "another player's tap does nothing";
}

TEST_F(MarchLineMenuTest, TheCountdownRunsWhileShownAndReadsZeroAfterArrival)
{
    menu->UpdateData(Line(OTHER, S::REINFORCE, T::CITY));
    EXPECT_TRUE(panel->ActiveSelf());
    // UpdateData writes the first countdown at once, without waiting for the timer's first tick.
    EXPECT_EQ(Text(), "[8FAFC1](AB)Ann\ncommon.reinforcing: (CD)Bob\ncommon.arrivingin: 00:01:04");
    SetServerTime(NOW + 4);
    // A little over one second, so that the timer, which ticks once a second, is sure to fire
    // within the step.
    app.StepFor(1.05); // the server clock runs on with the frames: NOW + 5

    EXPECT_EQ(Text(), "[8FAFC1](AB)Ann\ncommon.reinforcing: (CD)Bob\ncommon.arrivingin: 00:00:59");
    // Far past the end at NOW + 65, where a plain subtraction would give a negative time; the text
    // must stop at 0S.
    SetServerTime(NOW + 200);
    app.StepFor(1);
    EXPECT_EQ(menu->time, "common.arrivingin: 0S");

    // Hiding the panel cancels the timer, so a hidden menu does no work each second.
    panel->SetActive(false);
    EXPECT_FALSE(menu->IsInvoking("UpdateTime"));
    panel->SetActive(true);
    EXPECT_FALSE(menu->IsInvoking("UpdateTime")) << "the timer restarts with the next record only";
    menu->UpdateData(Line(OTHER, S::REINFORCE, T::CITY));
    // A second record while the timer is already running must leave it running, not switch it off.
    menu->UpdateData(Line(OTHER, S::REINFORCE, T::CITY));
    EXPECT_TRUE(menu->IsInvoking("UpdateTime"));
}

TEST_F(MarchLineMenuTest, RightToLeftSetsThePrefixApart)
{
    LanguageManager::SetCurrentLanguage(LanguageConstants::ar);
    menu->UpdateData(Line(OTHER, S::BACK, T::CITY));
    // A search that may match only at position 0 tests the start of the text: the colour code must
    // be followed by a space, which the left-to-right texts do not have.
    EXPECT_EQ(Text().rfind("[8FAFC1] ", 0), 0u) << Text();
    // A null record is accepted and simply leaves the menu without one.
    menu->UpdateData(nullptr);
    EXPECT_EQ(menu->vo, nullptr);
}

TEST_F(MarchLineMenuTest, OwnersAndTargetsNamesAndTagsPrintAsTyped)
{
    // The same text goes into all four outside fields, so a field that let its markup take effect
    // would make the printed label differ from what was typed.
    for (const std::string& typed : testsupport::OUTSIDE_TEXTS) {
        SCOPED_TRACE(typed);
        auto line = Line(OTHER, S::ATTACK, T::CITY);
        line->player_name = ZR::OutsideText(typed);
        line->alliance_tag = ZR::OutsideText(typed);
        line->target_player_name = ZR::OutsideText(typed);
        line->target_alliance_tag = ZR::OutsideText(typed);
        menu->UpdateData(line);
        const auto& label = *menu->lblDesc.Get();
        // The expected text leaves out the colour code at the front, which is not printed, and
        // stops at the newline before the countdown, so the time does not matter here.
        EXPECT_TRUE(testsupport::PrintsAsTyped(label, "(" + typed + ")" + typed + "\ncommon.attacking: (" + typed + ")" + typed + "\n"))
            << label.Text();
    }
}

}
