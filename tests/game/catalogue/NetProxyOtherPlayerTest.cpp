// Other players' profiles and a map cell's attack streak through the devserver.
#include "tests/game/catalogue/CatalogueFixture.h"
#include "game/map/MapCellVO.h"
#include "game/map/MapVO.h"
#include "net/records/MapRecords.h"
#include "net/records/OtherPlayerRecords.h"

namespace cataloguetest {
namespace {

using Lines = std::vector<std::string>;

// Checks the two-step profile fetch, the callback forms that hand over the raw record, and the
// attack streak written into a map cell. Profile turns the stored record into one line of text, so
// a table row can state the whole expected result.
class NetProxyOtherPlayerTest : public CatalogueTest {
public:
    std::string Profile() const
    {
        const auto& p = *player->otherPlayerInfo;
        // Power, kills, vip and loyalty are appended as they are because the model already holds
        // them as text, with separators such as 1,234,567. The other numbers are converted here.
        std::string text = std::to_string(p.id) + " " + p.name + " L" + std::to_string(p.level) + " exp " + std::to_string(p.currentEXP) + "/"
            + std::to_string(p.totalEXP) + " stamina " + std::to_string(p.currentStamina) + "/" + std::to_string(p.totalStamina) + " power "
            + p.power + " kills " + p.kills + " vip " + p.vip + " loyalty " + p.loyalty + " battles " + std::to_string(p.battles_won) + "/"
            + std::to_string(p.battles_lost) + " rate " + std::to_string(p.victory_rate) + " equipment";
        // Ids follow the word "equipment", so a cleared list ends the text right at that word.
        for (const auto& piece : p.equip_list)
            text += " " + std::to_string(piece.id);
        return text;
    }
};

TEST_F(NetProxyOtherPlayerTest, TheProfileDialogFetchesTheEquipmentWornFirstAndOpensWithIt)
{
    struct Case {
        const char* name;
        // Pasted into the reply as raw JSON, so "null" becomes a JSON null and not a string.
        const char* equipment; // the reply's equip_player_list
        std::vector<int32_t> sent;
        const char* profile;
    };
    // The battle figures are sums over attacks and defenses: 9 + 6 = 15 won and 1 + 4 = 5 lost,
    // which gives a rate of 15 out of 20, or 75. The exp and stamina totals, 90000 and 140, are
    // not in the reply, so the client has to find them itself.
    const Case cases[] = {
        { "equipment worn", R"({"1":9001})", { 13102, 13099 },
            "2002 DevKing L12 exp 5400/90000 stamina 80/140 power 1,234,567 kills 12,000 vip 2 loyalty 1,500 battles 15/5 rate 75 equipment 9001" },
        { "no equipment: at once, the list cleared", R"({})", { 13102 },
            "2002 DevKing L12 exp 5400/90000 stamina 80/140 power 1,234,567 kills 12,000 vip 2 loyalty 1,500 battles 15/5 rate 75 equipment" },
        { "no list at all", "null", { 13102 },
            "2002 DevKing L12 exp 5400/90000 stamina 80/140 power 1,234,567 kills 12,000 vip 2 loyalty 1,500 battles 15/5 rate 75 equipment" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetModels();
        // Two blank pieces stand in for an earlier profile. They must be gone in all three rows:
        // replaced by 9001 when equipment is worn, and cleared when the reply has none.
        player->otherPlayerInfo->equip_list.resize(2);
        server.SetReply(13102, std::string(R"({"player_id":2002,"player_name":"DevKing","level":12,"exp":5400,"stamina":80,"vip_level":2,)"
                                           R"("power":1234567,"clan_point":1500,"attacks_won":9,"attacks_lost":1,"defenses_won":6,"defenses_lost":4,)"
                                           R"("troops_killed":12000,"equip_player_list":)")
                + c.equipment + "}");
        // The sent codes are compared as a whole list, so traffic from before this row must not be
        // in it.
        server.ClearReceived();
        // The dialog opens after the last reply in the chain, so that is the one to wait for:
        // 13099 when equipment is worn, otherwise 13102.
        const int code = c.sent.back();
        ASSERT_TRUE(Handled(code, [&] { net.OnGetOtherPlayerInfo(2002, [&] { journal->lines.push_back("callback"); }); }));
        Settle();
        auto sent = Sent();
        // The marker is not part of the profile's own traffic, so it is dropped before the order
        // of requests is compared.
        std::erase(sent, MARKER);
        EXPECT_EQ(sent, c.sent);
        EXPECT_EQ(Body(13102), R"({"player_id":2002})");
        if (c.sent.size() == 2) {
            EXPECT_EQ(Body(13099), R"({"player_id":2002})");
        }
        // The dialog has to be shown before the callback runs, and once only.
        EXPECT_EQ(journal->lines, (Lines { "show playerinfoview_dialog player_info_view popbigwindow", "callback" }));
        EXPECT_EQ(Profile(), c.profile);
    }
}

// With a callback that takes the record, the same profile request opens no dialog, and the caller
// gets either the record or the error.
TEST_F(NetProxyOtherPlayerTest, TheLongFormAndTheEquipmentHandTheRecordToTheCaller)
{
    std::vector<std::string> got;
    ASSERT_TRUE(Handled(13102, [&] {
        net.OnGetOtherPlayerInfo(
            2002, [&](const ZRServer::ServerResponseOtherPlayerInfo& r) { got.push_back("info " + r.player_name); },
            [&](const NetProxy::Error& e) { got.push_back("error " + std::to_string(e.error_no)); });
    }));
    ASSERT_TRUE(Handled(13099, [&] {
        net.OnGetOtherPlayerEquipInfo(2002, [&](const ZRServer::OtherPlayerEquipInfo& r) { got.push_back("equipment " + std::to_string(r.equip_list->size())); });
    }));
    server.SetError(13102, 17, "no such player", 1);
    net.OnGetOtherPlayerInfo(2002, [&](const ZRServer::ServerResponseOtherPlayerInfo&) { got.push_back("info again"); },
        [&](const NetProxy::Error& e) { got.push_back("error " + std::to_string(e.error_no)); });
    // Both outcomes of the third request add an entry, so the wait also ends if the error is
    // wrongly taken as a success. The comparison below then fails on "info again".
    ASSERT_TRUE(Pump([&] { return got.size() == 3; }));
    EXPECT_EQ(got, (std::vector<std::string> { "info DevKing", "equipment 1", "error 17" }));
    EXPECT_TRUE(journal->lines.empty()) << "no dialog";
}

// The streak is stored only when the cell holds the object the reply is about. With 7001 on the
// cell it is taken; with 7002 the cell keeps its defaults, so a late reply cannot mark whatever
// has moved there since.
TEST_F(NetProxyOtherPlayerTest, TheAttackStreakGoesToTheLoadedCellOfTheSameObjectOnly)
{
    struct Case {
        const char* name;
        int64_t objectOnCell;
        bool loaded;
        const char* cell;
    };
    const Case cases[] = {
        { "the monster's cell", 7001, true, "type 3 attack 1767000000 streak 2" },
        { "another object on the cell", 7002, true, "type -1 attack 0 streak 0" },
        { "a cell not loaded", 7001, false, "type -1 attack 0 streak 0" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetModels();
        // In the unloaded row the test does not touch the cell before the request, and that row's
        // objectOnCell is not used.
        if (c.loaded)
            map->MapVO()->GetCell(110, 210)->obj_id = c.objectOnCell;
        ASSERT_TRUE(Handled(15005, [&] { net.OnGetHeroAttackStreakInfo(110, 210); }));
        EXPECT_EQ(Body(15005), R"({"x":110,"y":210})");
        // Looked up after the reply has been handled. For the unloaded row this is the test's
        // first access, and it must find default values: type -1 and zeros.
        auto cell = map->MapVO()->GetCell(110, 210);
        const std::string text = "type " + std::to_string(cell->obj_type) + " attack " + std::to_string(cell->extraInfo.attackTime)
            + " streak " + std::to_string(cell->extraInfo.streakLevel);
        EXPECT_EQ(text, c.cell);
    }
}

}
}
