// The player's own record, avatar, name and skills through the devserver: the body each
// request sends, and what the world's reply does to the models, in order.
#include "tests/game/catalogue/SocialCatalogueFixture.h"

namespace cataloguetest {
namespace {

using Lines = std::vector<std::string>;

// Its 520 gold differs from the 500 the player holds when a reply changes nothing, so the state
// text shows whether the record was applied. It carries no skill points, and the row expects 0.
constexpr const char* PLAYER = R"({"player_id":1001,"player_name":"DevLord","avatar":1,"level":5,"exp":130,"gold":520,"power":4210,
    "food":50500,"wood":50000,"alliance_id":0})";

// Compares the request body, the journal and a text of the whole model state for the player's
// requests. Hold gives every table row the same items and skill, and State joins resources,
// player, items and skills into one line, so an unwanted change in any of them fails the row.
class NetProxyPlayerTest : public SocialCatalogueTest {
public:
    // Gives one of each item that a request may use up: 4001 goes with a new name, 4002 with a new
    // avatar and 4003 with a skill reset. Skill 1001 starts at level 2, so both a rise to 3 and a
    // withdrawal can be seen.
    void Hold()
    {
        for (int32_t id : { 4001, 4002, 4003 })
            items->SeedPlayerItem(id, 1);
        skills->SeedPlayerSkills({ { "1001", 2 } });
    }
    std::string Skills() const
    {
        std::string text;
        // The separator is written only once there is text before it, so no skills gives an empty
        // string and the state then ends in "| ".
        for (const auto& [id, level] : skills->getPlayerNormalSkills())
            text += (text.empty() ? "" : ", ") + id + ":" + std::to_string(level);
        return text;
    }
    std::string State() const
    {
        const auto& p = *player->playerVO;
        return Resources() + " | " + p.name + " avatar " + std::to_string(p.avatar) + " points " + std::to_string(p.skillPointNormal)
            + " | " + Items() + " | " + Skills();
    }
};

TEST_F(NetProxyPlayerTest, EachRequestSendsItsKeysAndItsReplySeedsTheModelsInOrder)
{
    struct Case {
        const char* name;
        int32_t code;
        // When null, the devserver answers by itself.
        const char* reply; // replaces the world's
        std::function<void(NetProxyPlayerTest&)> call;
        std::string body;
        Lines journal;
        const char* state;
    };
    // Rows without "resource_change" in the journal keep the starting resources, food 0, wood 0
    // and gold 500. The record with player_id 0 shows why this matters: its gold of 1 must not
    // reach the model. The level-up call takes the current level, so 2 goes out as "to_level":3.
    const Case cases[] = {
        { "the player's own record", 13001, PLAYER, [](auto& t) { t.net.OnGetPlayerInfo([&t] { t.Callback("callback"); }); }, "{}",
            { "resource_change", "init_player_status", "callback" }, "food 50500 wood 50000 gold 520 | DevLord avatar 1 points 0 | 4001=1, 4002=1, 4003=1 | 1001:2" },
        { "a record without a player changes nothing and calls nobody back", 13001, R"({"player_id":0,"gold":1})",
            [](auto& t) { t.net.OnGetPlayerInfo([&t] { t.Callback("callback"); }); }, "{}", {},
            "food 0 wood 0 gold 500 | DevLord avatar 0 points 0 | 4001=1, 4002=1, 4003=1 | 1001:2" },
        { "a new avatar: configuration, its notification, resources, items, callback", 13101, nullptr,
            [](auto& t) { t.net.OnChangePlayerAvatar(7, 50, [&t] { t.Callback("callback"); }); }, R"({"avatar":7,"gold":50})",
            { "player_status_change", "player_avatar_change", "resource_change", "player_item_change 4002=0", "callback" },
            "food 850000 wood 720000 gold 12450 | DevLord avatar 7 points 3 | 4001=1, 4003=1 | 1001:2" },
        { "a new name: no callback", 13100, nullptr, [](auto& t) { t.net.OnChangePlayerName("DevKing", 0); }, R"({"name":"DevKing","gold":0})",
            { "player_status_change", "resource_change", "player_item_change 4001=0" }, "food 850000 wood 720000 gold 12400 | DevKing avatar 1 points 3 | 4002=1, 4003=1 | 1001:2" },
        { "a skill level: the id's number and the next level", 13111, nullptr,
            [](auto& t) { t.net.OnLevelUpSkill("1001", 2, [&t] { t.Callback("callback"); }); }, R"({"skill_id":1001,"to_level":3})",
            { "player_status_change", "player_skill_change", "callback" },
            "food 0 wood 0 gold 500 | DevLord avatar 1 points 1 | 4001=1, 4002=1, 4003=1 | 1001:3" },
        { "a reset: the skills the reply lacks withdrawn, the ones the player does not hold ignored", 13112, nullptr,
            [](auto& t) { t.net.OnResetSkill(SkillProxy::SKILLTYPE_NORMAL, 100, [&t] { t.Callback("callback"); }); }, R"({"type":1,"gold":100})",
            { "player_status_change", "resource_change", "player_item_change 4003=0", "player_skill_change", "callback" },
            "food 850000 wood 720000 gold 12300 | DevLord avatar 1 points 4 | 4001=1, 4002=1 | " },
        { "a reset reply without skills stops before them and calls nobody back", 13112,
            R"({"player_config":{"id":1001,"name":"DevLord","avatar":1,"hero_skill_point":4},"player_resource":{"gold":300},"item":{"4003":0}})",
            [](auto& t) { t.net.OnResetSkill(SkillProxy::SKILLTYPE_MONSTER, 100, [&t] { t.Callback("callback"); }); }, R"({"type":2,"gold":100})",
            { "player_status_change", "resource_change", "player_item_change 4003=0" }, "food 0 wood 0 gold 300 | DevLord avatar 1 points 4 | 4001=1, 4002=1 | 1001:2" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The reset has to come before Hold, or it would wipe the items and skill just seeded.
        Reset();
        Hold();
        if (c.reply)
            server.SetReply(c.code, c.reply);
        ASSERT_TRUE(Handled(c.code, [&] {
            c.call(*this);
            // Cleared inside the action, after the request has gone out, so the journal holds the
            // reply's work and not the lines left by resetting and seeding. Clearing it after
            // Handled returns would erase the very lines being tested.
            journal->lines.clear();
        }));
        EXPECT_EQ(Body(c.code), c.body);
        EXPECT_EQ(journal->lines, c.journal);
        EXPECT_EQ(State(), c.state);
    }
    // Counted over the whole table: the last row alone has a 13112 reply without skills, so the
    // line must be logged exactly once.
    EXPECT_EQ(log.Count("13112: the reply has no skills"), 1);
}

TEST_F(NetProxyPlayerTest, APriceAboveTheGoldSendsNothingAndOpensThePurchaseAPriceOfZeroAlwaysPasses)
{
    // The prices below are 11, one more than the player holds, which tests the edge of the check.
    player->playerVO->gold = 10;
    const std::vector<std::pair<const char*, std::function<void()>>> shortOf {
        { "avatar", [&] { net.OnChangePlayerAvatar(7, 11, [&] { Callback("callback"); }); } },
        { "name", [&] { net.OnChangePlayerName("DevKing", 11); } },
        { "reset", [&] { net.OnResetSkill(1, 11, [&] { Callback("callback"); }); } },
    };
    for (const auto& [name, call] : shortOf) {
        SCOPED_TRACE(name);
        journal->lines.clear();
        EXPECT_EQ(SentBy(call), std::vector<int32_t> {});
        // The whole journal is compared, so this also proves that the avatar and reset callbacks
        // did not run.
        EXPECT_EQ(journal->lines, (Lines { "gold_not_enough" }));
    }
    player->playerVO->gold = 0;
    // With no gold at all, a price of 0 must still be sent, since the item can pay for the change.
    EXPECT_EQ(SentBy([&] { net.OnChangePlayerName("DevKing", 0); }), std::vector<int32_t> { 13100 });
}

// The whole text has to be a number that fits: "10x" and "1001 " start with digits but have
// something after them, and the twenty nines are too large even for 64 bits. Sending the part that
// does parse would raise the wrong skill.
TEST_F(NetProxyPlayerTest, ASkillIdThatIsNoNumberIsNotSent)
{
    for (const char* id : { "", "10x", "1001 ", "99999999999999999999" }) {
        SCOPED_TRACE(id);
        EXPECT_EQ(SentBy([&] { net.OnLevelUpSkill(id, 1); }), std::vector<int32_t> {});
    }
}

}
}
