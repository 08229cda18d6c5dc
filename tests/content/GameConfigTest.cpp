/*
 * Checks what the accessors of the configuration table return: their defaults, the values read
 * from the table's text, and the errors or fallbacks that bad text leads to. The list kDefaults
 * pairs a key with its accessor and default, and two tests walk it, once without usable rows and
 * once with a generated row per key. The accessors are static and find the table through the
 * GDSManager that the fixture registers in the facade. A store builds its map once, so a test that
 * needs a second table after a read has to call Reload.
 */
#include "content/GDSManager.h"
#include "content/GDSVersionController.h"
#include "content/GameConfigGDS.h"
#include "content/csv/ListCell.h"
#include "content/tables/GDS.h"
#include "core/mvc/Facade.h"
#include "engine/Resources.h"
#include "tests/support/LogCapture.h"
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <variant>

namespace {

using G = GameConfigGDS;
using Value = std::variant<int32_t, int64_t, float, std::string>;

// Comparing two Values also compares which type they hold: an accessor returning int64_t where the
// row lists an int32_t fails even when the numbers are equal.
struct Default {
    int32_t id;
    // Called anew at each check, so one row can be read with no text, with an empty table and with
    // no store.
    std::function<Value()> read;
    Value fallback;
};

// The type of the fallback picks the alternative of Value: 10 is held as int32_t, 10.0f as float.
// A default that is an int64_t or a text therefore has to be spelled out as one.
#define ROW(id, accessor, fallback) { id, [] { return Value(G::accessor()); }, Value(fallback) }

// Every key of the configuration table with the default the client falls back to.
const std::vector<Default> kDefaults {
    ROW(15000, use_server_translation, 0), ROW(101004, alliance_first_join_gold, 200), ROW(101008, training_volume, 10),
    ROW(101009, stamina_recovery, 0.0694f), ROW(101013, bookmark_max, 100), ROW(102001, wall_repair_raise, 10),
    ROW(102002, wall_repair_time, 10), ROW(102005, wall_fire_time, 10.0f), ROW(102006, wall_out_fire_gold, std::string("50")),
    ROW(104007, alliance_members_max, 50), ROW(104009, wishtree_unlock_Level, 4), ROW(104010, leaderboard_unlock_level, 6),
    ROW(104011, app_rate_count, 0), ROW(104016, wheelgame_unlock_level, 8), ROW(104017, rune_unlock_level, 20),
    ROW(104018, equip_set_unlock_level, 15), ROW(104019, create_alliance_min_level, 6), ROW(104020, chat_wait_time, 5),
    ROW(106001, broadcast_loopTime, 3), ROW(107001, wishtree_fte_level, 4), ROW(107003, market_fte_level, 4),
    ROW(107004, embassy_fte_level, 4), ROW(107005, blacksmith_fte_level, 4), ROW(107006, hallofwar_fte_level, 4),
    ROW(107007, leaderboard_fte_level, 6), ROW(120001, req_alliance_member_count, 60), ROW(120002, req_alliance_power, int64_t { 10000000 }),
    ROW(120003, req_alliance_tech_level, 20), ROW(120007, unlock_flag_num, std::string("[{1,6}]")), ROW(120008, gold_donation_castle_level, 10),
    ROW(120009, time_cool_down_gold, 10), ROW(120017, req_alliance_tower_tech_level, 20), ROW(130001, gold_formula_first, 190),
    ROW(130002, gold_formula_second, -0.16f), ROW(130003, gold_formula_percent_limit, 40), ROW(140012, silver_chest_must_get_times, 10),
    ROW(140013, gold_chest_must_get_times, 10), ROW(150001, dragon_love_time, 0.0025f), ROW(150002, dragon_traval_love_time, 0.0075f),
    ROW(150006, dragon_traval_item_1, std::string()), ROW(150009, dragon_traval_item_2, std::string()),
    ROW(150010, dragon_traval_item_3, std::string()), ROW(150012, dragon_traval_item_4, std::string()),
    ROW(150013, dragon_traval_item_5, std::string()), ROW(151001, dragon_feed_begin_item, 1), ROW(151002, dragon_feed_begin_gold, 10),
    ROW(151004, dragon_feed_must_crit_time, 10), ROW(151005, second_dragon_unlock_condition, std::string("[{0,10},{20702,10}]")),
    ROW(151006, third_dragon_unlock_condition, std::string("[{1,20},{20703,20}]")),
    ROW(151007, dragon_could_campaign_need_close_percent, 50), ROW(151008, dragon_level_up_exp_base, 100),
    ROW(151009, dragon_feed_crit_multiple_upper, 100), ROW(151012, fourth_dragon_unlock_condition, std::string("[{2,10},{20704,10}]")),
    ROW(151013, fifth_dragon_unlock_condition, std::string("[{3,20},{20705,20}]")), ROW(160002, sliver_chest_gold, 2147483647),
    ROW(160003, gold_chest_gold, 2147483647), ROW(160004, growth_fund_multy, 5), ROW(160005, growth_fund_available_level, 20),
    ROW(160006, growth_fund_gold, 4600), ROW(170001, gem_composite_probability, std::string()), ROW(190001, action_total, 600),
    ROW(190002, action_recovery, 0.05f), ROW(190004, attack_campsite_rate, 3.0f), ROW(190006, alliance_campsite_attack_max, 5),
    ROW(192001, UnlockMiracleLevel, 25), ROW(193001, attacker_lost_troops_min, 10000), ROW(210001, special_equip_lord_level_1, 1),
    ROW(210002, special_equip_lord_level_2, 99),
};
#undef ROW

// Turns an expected GDSError into its message so that tests can compare it. An exception of
// another type is not caught here and leaves through the calling test.
std::string ErrorOf(const std::function<void()>& touch)
{
    try {
        touch();
    } catch (const GDSError& e) {
        return e.what();
    }
    return "no error";
}

// A registered store without built-in tables; the configuration text is handed in.
class GameConfigTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The root is shared by the whole process, so it has to be saved before the next line
        // replaces it; TearDown puts it back.
        m_savedRoot = engine::Resources::Root();
        engine::Resources::SetRoot(std::filesystem::temp_directory_path() / "zr-no-builtin-tables");
        GDSVersionController::Clear();
        ZR::MVC::Facade::Instance().RegisterProxy(gds);
    }
    void TearDown() override
    {
        ZR::MVC::Facade::Instance().RemoveProxy(GDSManager::NAME);
        // TheSpecialRules stores lambdas in this static hook. Without the reset they would still
        // answer in the tests that run afterwards.
        G::castleLevel = nullptr;
        GDSVersionController::Clear();
        engine::Resources::SetRoot(m_savedRoot);
    }
    void Table(const std::string& rows) { gds->SetGDSText(GDS::GDS_gameconfig, "ID,KEY,CONTENT\n" + rows); }
    // A fresh store with this table: the map is built once per store.
    void Reload(const std::string& rows)
    {
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RemoveProxy(GDSManager::NAME);
        gds = std::make_shared<GDSManager>();
        facade.RegisterProxy(gds);
        // Table writes through gds, so this has to come after gds points to the new store.
        Table(rows);
    }

    std::shared_ptr<GDSManager> gds { std::make_shared<GDSManager>() };
    LogCapture log;

private:
    std::filesystem::path m_savedRoot;
};

}

TEST_F(GameConfigTest, EveryAccessorFallsBackToItsDefault)
{
    // The three accessors below the loop return an array or a bool, which Value does not hold. No
    // castle level is supplied in this test, and is_random_gift is then false; with a castle of
    // level 1 and no row it would be true, as TheSpecialRules shows.
    auto check = [](const char* when) {
        for (const auto& row : kDefaults)
            EXPECT_EQ(row.read(), row.fallback) << when << " " << row.id;
        EXPECT_EQ(G::wish_tree_ratio(), (IntArray { 1, 1, 1, 1, 1 })) << when;
        EXPECT_FALSE(G::daily_iap_switch()) << when;
        EXPECT_FALSE(G::is_random_gift()) << when;
    };
    check("with no text");
    Table("");
    check("with an empty table");
    // Goes last because the two checks before it need the store registered.
    ZR::MVC::Facade::Instance().RemoveProxy(GDSManager::NAME);
    check("with no store");
}

TEST_F(GameConfigTest, EveryAccessorReadsItsOwnKey)
{
    // No default in the list is 7, so a number that came from the fallback fails the comparison.
    // Each text carries its own id, so reading the text of another key fails too.
    std::string rows;
    for (const auto& row : kDefaults)
        rows += std::to_string(row.id) + ",K," + (std::holds_alternative<std::string>(row.fallback) ? "\"text " + std::to_string(row.id) + "\"" : "7") + "\n";
    Table(rows);
    for (const auto& row : kDefaults) {
        // The type held by the fallback decides the type expected back: 101009 must give the float
        // 7, 120002 the int64_t 7.
        const Value expected = std::visit(
            [&](auto v) -> Value {
                using T = decltype(v);
                if constexpr (std::is_same_v<T, std::string>)
                    return "text " + std::to_string(row.id);
                else
                    return T { 7 };
            },
            row.fallback);
        EXPECT_EQ(row.read(), expected) << row.id;
    }
}

TEST_F(GameConfigTest, ValuesAreConvertedOnEveryCall)
{
    // 9000000000 does not fit in 32 bits, so it proves that the whole path is 64 bits wide. The
    // list is quoted because its commas would otherwise split the cell.
    Table("101009,STAMINA_RECOVERY,0.5\n120002,REQ_ALLIANCE_POWER,9000000000\n120007,UNLOCK_FLAG_NUM,\"[{1,6},{2,8}]\"\n");
    EXPECT_FLOAT_EQ(G::stamina_recovery(), 0.5f);
    EXPECT_EQ(G::req_alliance_power(), 9000000000);
    EXPECT_EQ(csv::ReadIntArrays(G::unlock_flag_num(), "unlock_flag_num"), (IntArrays { { 1, 6 }, { 2, 8 } }));
    // The default applies key by key: 130002 has no row here, although the table is loaded.
    EXPECT_FLOAT_EQ(G::gold_formula_second(), -0.16f);
}

TEST_F(GameConfigTest, TheDefaultFlagListReadsAsOnePair)
{
    EXPECT_EQ(csv::ReadIntArrays(G::unlock_flag_num(), "unlock_flag_num"), (IntArrays { { 1, 6 } }));
}

TEST_F(GameConfigTest, TheSpecialRules)
{
    struct Case {
        std::string rows;
        std::optional<int32_t> castle; // nothing: the city cannot be read
        bool randomGift;
        bool dailyIap;
    };
    // The gift needs a castle strictly above the value of 110002: with 5, level 5 gives false and
    // level 6 true. An absent row counts as 0, so level 1 is enough. The daily switch is on for
    // exactly 1; 0 and 2 both leave it off.
    const std::vector<Case> cases {
        { "110002,R,5\n", 5, false, false },
        { "110002,R,5\n", 6, true, false },
        { "110002,R,5\n", std::nullopt, false, false },
        { "", 1, true, false },                 // value 0 when absent
        { "160001,D,1\n", 1, true, true },
        { "160001,D,2\n", 1, true, false },
        { "160001,D,0\n", 1, true, false },
    };
    for (const auto& c : cases) {
        // Without a fresh store the map built for the first case would answer all the later ones.
        Reload(c.rows);
        if (c.castle)
            G::castleLevel = [level = *c.castle] { return level; };
        else
            G::castleLevel = []() -> int32_t { throw std::runtime_error("no castle yet"); };
        EXPECT_EQ(G::is_random_gift(), c.randomGift) << c.rows << " castle " << c.castle.value_or(-1);
        EXPECT_EQ(G::daily_iap_switch(), c.dailyIap) << c.rows;
    }
    // The exception of the third case does not reach the caller: the accessor returns false and
    // the message goes to the log.
    EXPECT_TRUE(log.Has(engine::LogType::Info, "no castle yet"));
}

TEST_F(GameConfigTest, TheWishTreeRatioIsAJsonArray)
{
    Table("108001,WISH_TREE_RATIO,\"[2,3,4]\"\n");
    EXPECT_EQ(G::wish_tree_ratio(), (IntArray { 2, 3, 4 }));
    Reload("108001,WISH_TREE_RATIO,\"{2,3}\"\n"); // braces are no JSON array here
    // A cell that is present but cannot be parsed throws; it does not fall back to the default of
    // five ones.
    EXPECT_NE(ErrorOf([] { G::wish_tree_ratio(); }), "no error");
}

TEST_F(GameConfigTest, AValueOfTheWrongKindIsAnErrorOfTheCaller)
{
    // Conversion happens in the accessor and not while the map is built, so the two bad cells
    // leave bookmark_max readable.
    Table("104020,CHAT_WAIT_TIME,soon\n101009,STAMINA_RECOVERY,\"0,5\"\n");
    EXPECT_EQ(ErrorOf([] { G::chat_wait_time(); }), "GDS_gameconfig 104020: \"soon\" is not an int32");
    EXPECT_EQ(ErrorOf([] { G::stamina_recovery(); }), "GDS_gameconfig 101009: \"0,5\" is not a float"); // "." is the decimal point
    EXPECT_EQ(ErrorOf([] { G::bookmark_max(); }), "no error");
}

TEST_F(GameConfigTest, ARepeatedIdReadsAsNoTableSaidOnce)
{
    // The repeated 15000 is the third row and, with the header, the fourth line. Both the 9 before
    // it and the 7 after it are dropped, leaving the defaults 5 and 100.
    Table("15000,SERVER_TRANSLATION,1\n104020,CHAT_WAIT_TIME,9\n15000,SERVER_TRANSLATION,2\n101013,BOOKMARK_MAX,7\n");
    EXPECT_EQ(ErrorOf([] { G::use_server_translation(); }), "no error");
    EXPECT_EQ(G::use_server_translation(), 0);
    EXPECT_EQ(G::chat_wait_time(), 5) << "not half the table: the value before the error is not used";
    EXPECT_EQ(G::bookmark_max(), 100);
    // Four reads came before this, yet the message is there once: the failed build is not repeated
    // on each read.
    EXPECT_EQ(log.Count("GDS: GDS_gameconfig line 4 (row 3): duplicate key 15000; every setting takes its default"), 1);
}

TEST_F(GameConfigTest, WithoutTextNoMapIsKeptAndTheNextUseTriesAgain)
{
    EXPECT_EQ(G::chat_wait_time(), 5);
    EXPECT_TRUE(log.Has(engine::LogType::Info, "GDS: GDS_gameconfig not find!"));
    // The read above found no text and left no empty map behind, so this text still counts
    // although the store has already been used.
    Table("104020,CHAT_WAIT_TIME,8\n");
    EXPECT_EQ(G::chat_wait_time(), 8);
    EXPECT_EQ(gds->gameconfigGDS().size(), 1u);
}

TEST_F(GameConfigTest, AnIdThatIsNoNumberReadsAsNoTable)
{
    // One bad id discards the whole table: neither the 8 before it nor the 7 after it is used.
    Table("104020,CHAT_WAIT_TIME,8\nabc,X,1\n101013,BOOKMARK_MAX,7\n");
    EXPECT_EQ(ErrorOf([] { G::chat_wait_time(); }), "no error");
    EXPECT_EQ(G::chat_wait_time(), 5);
    EXPECT_EQ(G::bookmark_max(), 100);
}
