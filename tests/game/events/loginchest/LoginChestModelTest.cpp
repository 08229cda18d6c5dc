// The login chests' model: the list asked only while none is held, the derived values of a
// chest, and the types a short or odd list has no chest for.
#include "content/GDSManager.h"
#include "content/tables/GDS.h"
#include "game/events/loginchest/LoginChestRewardTable.h"
#include "net/records/LoginChestRecords.h"
#include "tests/game/events/loginchest/LoginChestFixture.h"
#include "tests/game/catalogue/MoreJournal.h"

namespace loginchesttest {
namespace {

using Codes = std::vector<int32_t>;

// Needs no dialog: chests are built straight from server records, and the proxy is called
// directly.
class LoginChestModelTest : public LoginChestDialogTest {
public:
    // Goes through the same Seed a server record takes. An endFromNow of 0 means the chest ends
    // this very second. Free opens are left at the record's default.
    static ZRClient::LoginChestVO Chest(int32_t type, int32_t endFromNow, int32_t opened, int32_t max = 5)
    {
        ZRServer::ApiLoginChestVO server;
        server.chest_type = type;
        server.end_time = Settings::ServerTime() + endFromNow;
        server.continu_count = opened;
        server.max_count = max;
        ZRClient::LoginChestVO chest;
        chest.Seed(server);
        return chest;
    }
    // The rows given are the whole table, so a key a test leaves out is a key that is missing.
    // Each row has to end with a line break.
    void Config(const std::string& rows) { gds->SetGDSText(GDS::GDS_gameconfig, "ID,KEY,CONTENT\n" + rows); }
};

TEST_F(LoginChestModelTest, TheListIsAskedOnlyWhileNoneIsHeldAndTheDailyResetAlwaysAsks)
{
    int called = 0;
    EXPECT_EQ(SentBy([&] { chests->GetLoginChestList([&] { ++called; }); }), Codes { 13310 });
    EXPECT_EQ(called, 1) << "the reply's callback";
    ASSERT_TRUE(chests->LoginChests());
    // No reply was set for 13310, so the three chests are the test server's own answer.
    EXPECT_EQ(chests->LoginChests()->size(), 3u);
    EXPECT_EQ(SentBy([&] { chests->GetLoginChestList([&] { ++called; }); }), Codes {});
    EXPECT_EQ(called, 2) << "at once, with the list held";
    // The callback may be left out.
    EXPECT_EQ(SentBy([&] { chests->GetLoginChestList(); }), Codes {});
    // The reset asks although a list is held, and it does not run the earlier callbacks again: the
    // count stays at 2.
    EXPECT_EQ(SentBy([&] { chests->CheckResetTime(); }), Codes { 13310 });
    EXPECT_EQ(called, 2);
}

TEST_F(LoginChestModelTest, AChestsValuesFollowTheServerClockAndTheConfiguration)
{
    // 140012 and 140013 are the opens to a guaranteed reward for silver and gold, and 160002 is
    // the silver price. There is no row 160003, which the gold price is read from.
    Config("140012,SILVER,10\n140013,GOLD,4\n160002,SILVER_GOLD,200\n");
    const auto atNow = Chest(LoginChestType::bronze, 0, 1, 3);
    EXPECT_EQ(atNow.LeftTime(), 0);
    EXPECT_TRUE(atNow.IsCanOpen()) << "openable from its end time on";
    // What is left is the maximum less the opens made: 3 - 1 = 2.
    EXPECT_EQ(atNow.leftCount, 2);
    EXPECT_FALSE(Chest(LoginChestType::bronze, 1, 1).IsCanOpen());
    // Three opens of three lock the chest even though its timer still has five seconds to run.
    EXPECT_TRUE(Chest(LoginChestType::bronze, 5, 3, 3).IsReachMaxOpenCount());
    EXPECT_TRUE(Chest(LoginChestType::bronze, 5, 3, 3).IsLock());

    struct Case {
        int32_t type, opened, left;
    };
    // The result is the step less the opens made since the last full step. Silver has a step of
    // 10: 9 opened leaves 1, 10 starts again at 10, and 23 leaves 10 - 3 = 7. Gold has 4: 5 opened
    // leaves 4 - 1 = 3. The unknown type 7 gives 4 - 0 = 4, which is gold's step and not silver's.
    for (const Case& c : { Case { 2, 0, 10 }, Case { 2, 9, 1 }, Case { 2, 10, 10 }, Case { 2, 23, 7 }, Case { 3, 5, 3 }, Case { 7, 4, 4 } }) {
        SCOPED_TRACE(std::to_string(c.type) + " opened " + std::to_string(c.opened));
        EXPECT_EQ(Chest(c.type, 0, c.opened).LeftMoreTimes(), c.left);
    }
    EXPECT_EQ(Chest(LoginChestType::silver, 0, 0).NeedGold(), 200);
    // A missing price reads as the largest int32, so a chest without a price is never cheap or
    // free.
    EXPECT_EQ(Chest(LoginChestType::gold, 0, 0).NeedGold(), 2147483647) << "the gold chest's price is missing";
    EXPECT_EQ(Chest(LoginChestType::bronze, 0, 0).ChestName(), "bronze");
    EXPECT_EQ(Chest(LoginChestType::gold, 0, 0).ChestName(), "gold");
    // A type without a name shows its number instead of an empty text.
    EXPECT_EQ(Chest(7, 0, 0).ChestName(), "7");
}

TEST_F(LoginChestModelTest, AMustGetCountBelowOneLeavesNoOpensToCountAndDividesNothing)
{
    // The step is the divisor of the opens made, so 0 would divide by zero. It and a negative step
    // both give 0.
    Config("140012,SILVER,0\n140013,GOLD,-3\n");
    EXPECT_EQ(Chest(LoginChestType::silver, 0, 4).LeftMoreTimes(), 0);
    EXPECT_EQ(Chest(LoginChestType::gold, 0, 4).LeftMoreTimes(), 0);
}

TEST_F(LoginChestModelTest, ATypeTheListHasNoChestForGivesNoneAndAnyChestUpdateIsAnnounced)
{
    std::vector<std::string> heard;
    // Writes the name of each list notification into heard, so the test can count the
    // announcements at its end.
    ZR::MVC::Facade::Instance().RegisterMediator(std::make_shared<cataloguetest::MoreJournal>(
        heard, std::vector<std::pair<std::string_view, cataloguetest::MoreJournal::Line>> { { ActivityLoginProxy::GET_LOGIN_CHEST_LIST, cataloguetest::MoreJournal::Name() } }));
    EXPECT_FALSE(chests->GetLoginBoxByType(LoginChestType::bronze)) << "no list yet";
    ZRServer::ApiLoginChestVO bronze, silver;
    bronze.chest_type = 1;
    silver.chest_type = 2;
    silver.free_opend_count = 1;
    chests->SeedChests({ bronze, silver });
    // Gold's 3 is asked for on purpose: the list holds two chests, so the type is valid but has no
    // entry. The others lie outside the known types on both sides.
    for (int32_t type : { 0, 3, 4, -1 })
        EXPECT_FALSE(chests->GetLoginBoxByType(type)) << type;
    const auto held = chests->GetLoginBoxByType(LoginChestType::silver);
    ASSERT_TRUE(held);
    EXPECT_TRUE(held->IsFreeOpen());

    ZRServer::ApiLoginChestVO odd;
    odd.chest_type = 7;
    // Type 7 matches no held chest, so nothing in the list changes, yet the update is still
    // announced.
    chests->SeedChest(odd);
    silver.free_opend_count = 0;
    // The held object is updated and not replaced, so a pointer taken earlier sees the free open
    // go from 1 to 0. Code that keeps a chest across replies relies on this.
    chests->SeedChest(silver);
    EXPECT_EQ(chests->GetLoginBoxByType(LoginChestType::silver), held) << "in place";
    EXPECT_FALSE(held->IsFreeOpen());
    // One for SeedChests and one for each SeedChest, the odd type included.
    EXPECT_EQ(heard, (std::vector<std::string> { "get_login_chest_list", "get_login_chest_list", "get_login_chest_list" }));

    // An empty list differs from no list: the pointer is set, lookups give none, and the next
    // GetLoginChestList sends nothing. Treating empty as missing would make each call ask again.
    chests->SeedChests({});
    ASSERT_TRUE(chests->LoginChests());
    EXPECT_TRUE(chests->LoginChests()->empty());
    EXPECT_FALSE(chests->GetLoginBoxByType(LoginChestType::bronze));
    EXPECT_EQ(SentBy([&] { chests->GetLoginChestList(); }), Codes {}) << "an empty list is a list held";
}

// The parser works on text alone, so this is a plain test without the fixture.
TEST(LoginChestRewardTable, EntriesOfTheRightShapeAreReadInOrderAndOthersSkipped)
{
    // Entries are kind, id, a, b and n, in that order. When reads is false, Parse gives no value
    // at all, which is not the same as an empty list.
    struct Case {
        const char* text;
        bool reads;
        std::vector<std::array<int32_t, 5>> entries;
        size_t skipped;
    };
    // Braces and brackets both read as lists, and 100.7 is cut to 100. In the fourth row only item
    // 4002 is kept; the four skipped are a pair with one number, a bare 7, a text for an id, and a
    // number too large for int32. An empty list reads, while an empty text, a list cut short and a
    // keyed object do not.
    const Case cases[] = {
        { "{{1,4001,{1,2},100},{2,3,{500,800},99}}", true, { { 1, 4001, 1, 2, 100 }, { 2, 3, 500, 800, 99 } }, 0 },
        { "[[1,4001,[1,2],100.7]]", true, { { 1, 4001, 1, 2, 100 } }, 0 },
        { "{{1,4001,1}}", true, {}, 1 },
        { "{{1,4001,{1},100},{1,4002,{1,1},5},7,{1,\"x\",{1,1},5},{1,4003,{1,99999999999},5}}", true, { { 1, 4002, 1, 1, 5 } }, 4 },
        { "{}", true, {}, 0 },
        { "", false, {}, 0 },
        { "{{1,2", false, {}, 0 },
        { "{\"a\":1}", false, {}, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Starts at a wrong value, so a Parse that left it alone would fail the rows expecting 0.
        size_t skipped = 9;
        const auto read = LoginChestRewardTable::Parse(c.text, skipped);
        ASSERT_EQ(read.has_value(), c.reads);
        if (!read)
            continue;
        std::vector<std::array<int32_t, 5>> got;
        for (const auto& e : *read)
            got.push_back({ e.kind, e.id, e.a, e.b, e.n });
        EXPECT_EQ(got, c.entries);
        EXPECT_EQ(skipped, c.skipped);
    }
    // The edge of the rule: at 99 an entry is still random, at 100 it is fixed.
    EXPECT_FALSE((LoginChestRewardEntry { 1, 1, 1, 1, 99 }).IsFixed());
    EXPECT_TRUE((LoginChestRewardEntry { 1, 1, 1, 1, 100 }).IsFixed());
}

}
}
