// Item use, buying and the peddler's shop through the devserver.
#include "tests/game/catalogue/CatalogueFixture.h"
#include "game/items/ObtainViewVO.h"
#include "net/records/ItemRecords.h"

namespace cataloguetest {
namespace {

using Lines = std::vector<std::string>;

// Fixture for the item and peddler requests. The base's models are enough here, so it adds only a
// journal callback and a state line over all that an item's use can change.
class NetProxyItemTest : public CatalogueTest {
public:
    // Writes the line at once and does not return a function, so the rows wrap it in a lambda of
    // the signature their request wants.
    void Callback() { journal->lines.push_back("callback"); }
    // One line over items, gold, swords, wish level, number of buffs and workers. With no items
    // held it begins with a space and a bar, as the peddler rows expect.
    std::string State() const
    {
        return Items() + " | gold " + std::to_string(player->playerVO->gold) + " | swords " + std::to_string(smallGame->swords) + " | wish level "
            + std::to_string(wish->wishVO->wish_level) + " | buffs " + std::to_string(buffs->playBuffs.size()) + " | " + Workers();
    }
};

TEST_F(NetProxyItemTest, EachRequestSendsItsKeysAndItsReplySeedsTheModelsInOrder)
{
    using Case = RequestCase<NetProxyItemTest>;
    // The first two rows get the same reply and differ in one journal line: without a callback
    // given, the list simply ends after "update_chip_balance 10". An empty function must therefore
    // be accepted.
    const Case cases[] = {
        { "use a plain item: its ten steps", 13041, [](auto& t) { t.net.OnUseItem(4001, 1, [&t] { t.Callback(); }, {}, 2); },
            R"({"item_id":4001,"item_count":1})",
            { "resource_change", "player_item_change 4001=1", "buff_item_change", "player_status_change", "update_wishing_tree", "show obtain_dialog obtain_content transformwindow", "player_item_change 4002=19", "player_item_change 4003=1", "resource_change", "update_chip_balance 10", "callback" },
            "4001=1, 4002=19, 4003=1 | gold 12500 | swords 3 | wish level 1 | buffs 1 | 5001_BUILDING_1 1767000000-1767000200" },
        { "use a choose box: the index goes along", 13041, [](auto& t) { t.net.OnUseItem(4013, 1, {}, {}, 2); },
            R"({"item_id":4013,"item_count":1,"index":2})",
            { "resource_change", "player_item_change 4001=1", "buff_item_change", "player_status_change", "update_wishing_tree", "show obtain_dialog obtain_content transformwindow", "player_item_change 4002=19", "player_item_change 4003=1", "resource_change", "update_chip_balance 10" },
            "4001=1, 4002=19, 4003=1 | gold 12500 | swords 3 | wish level 1 | buffs 1 | 5001_BUILDING_1 1767000000-1767000200" },
        { "buy and use: swords 0 still count, chips 0 do not", 13042, [](auto& t) { t.net.OnBuyAndUseItem(4013, 1, [&t] { t.Callback(); }, {}, 0); },
            R"({"item_id":4013,"item_count":1,"index":0})",
            { "resource_change", "player_item_change 4001=1", "show obtain_dialog obtain_content transformwindow", "player_item_change 4002=2", "resource_change", "callback" },
            "4001=1, 4002=2 | gold 12450 | swords 0 | wish level 0 | buffs 0 | " },
        { "buy", 13040, [](auto& t) { t.net.OnBuyItem(4001, 1, [&t] { t.Callback(); }); }, R"({"item_id":4001,"item_count":1})",
            { "player_item_change 4001=2", "resource_change", "callback" }, "4001=2 | gold 12400 | swords 0 | wish level 0 | buffs 0 | " },
        { "the peddler's shop", 13043,
            [](auto& t) {
                // Nothing is applied to the models for this request; the reply reaches the caller
                // only, so the callback itself writes what it read.
                t.net.GetPeddlerItems([&t](const ZRServer::GetPeddlerItemsVO& r) {
                    std::vector<std::vector<int32_t>> reward, price;
                    // Reward and price arrive as lists of number lists. Here reward row 0 is item
                    // 4001 and count 2, and the second number of price row 0 is 50, giving "offer
                    // 4001x2 for 50". The at() calls throw on a short list instead of reading past
                    // its end.
                    r.time_limit_shop->item_list.at(0).ParseItemReward(reward);
                    r.time_limit_shop->item_list.at(0).ParsePrice(price);
                    t.journal->lines.push_back("offer " + std::to_string(reward.at(0).at(0)) + "x" + std::to_string(reward.at(0).at(1)) + " for "
                        + std::to_string(price.at(0).at(1)));
                }, {}, t.Busy());
            },
            "{}", { "offer 4001x2 for 50" }, " | gold 500 | swords 0 | wish level 0 | buffs 0 | " },
        { "buy from the peddler: the rewards fly from where the player bought", 13044,
            [](auto& t) { t.net.BuyPeddlerItem(1, { 10, 20, 0 }, [&t](const ZRServer::BuyPeddlerItemVO&) { t.Callback(); }); }, R"({"item_id":1})",
            { "player_item_change 4001=3", "resource_change", "playRewardsEffect at 10,20,0 4001+3", "resource_change", "callback" }, "4001=3 | gold 12450 | swords 0 | wish level 0 | buffs 0 | " },
        { "refresh the peddler's shop", 13045, [](auto& t) { t.net.RefreshPeddlerItems([&t](const ZRServer::RefreshPeddlerItemsVO&) { t.Callback(); }); },
            "{}", { "resource_change", "callback" }, " | gold 12430 | swords 0 | wish level 0 | buffs 0 | " },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetModels();
        // The list has to be given its size before entry 0 is written. It is done inside the loop
        // because ResetModels runs again for each row.
        wish->wishVO->resource_list.resize(1);
        wish->wishVO->resource_list[0].type = 1;
        // Clearing inside the call leaves only the lines that come from the reply.
        ASSERT_TRUE(Handled(c.code, [&] {
            c.call(*this);
            journal->lines.clear();
        }));
        EXPECT_EQ(Body(c.code), c.body);
        EXPECT_EQ(journal->lines, c.journal);
        EXPECT_EQ(State(), c.state);
    }
}

// The index key is sent when two things hold: the table knows the item as a choose box, and an
// index was given. Each of the last three rows breaks one of these and expects a body without the
// key.
TEST_F(NetProxyItemTest, TheIndexGoesOnlyWithAChooseBoxAndIsNotReadOtherwise)
{
    struct Case {
        const char* name;
        int32_t item;
        // Optional, so that no index is distinct from index 0, which is a real choice and is sent
        // as "index":0.
        std::optional<int32_t> index;
        const char* body;
    };
    const Case cases[] = {
        { "a choose box", 4013, 1, R"({"item_id":4013,"item_count":2,"index":1})" },
        { "a plain item", 4001, 1, R"({"item_id":4001,"item_count":2})" },
        { "an item the table does not know", 9999, 1, R"({"item_id":9999,"item_count":2})" },
        { "a choose box without an index", 4013, std::nullopt, R"({"item_id":4013,"item_count":2})" },
    };
    // The models are not reset between these rows, since only the body sent is compared.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Handled(13042, [&] { net.OnBuyAndUseItem(c.item, 2, {}, {}, c.index); }));
        EXPECT_EQ(Body(13042), c.body);
    }
}

// Checks two things on one reply: an absent value must not overwrite the held one, and the dialog
// shows what was gained, not the new totals.
TEST_F(NetProxyItemTest, SwordsLeftOutLeaveTheSmallGameAloneAndTheChestListsOnlyItsGains)
{
    // A value other than 0, so that writing a default over it would be noticed.
    smallGame->swords = 7;
    // The reply gives totals. With one 4002 held and 3 in the reply the dialog must list 2, while
    // 4001 goes from none to 1 and is listed as 1.
    items->SeedPlayerItem(4002, 1);
    server.SetReply(13041, R"({"rewards":{"inventory":{"4002":3,"4001":1}}})");
    // Seeding the item may have written a line of its own, which does not belong to the reply.
    journal->lines.clear();
    ASSERT_TRUE(Handled(13041, [&] { net.OnUseItem(4001, 1); }));
    // The dialog has to come before the item changes: its gains are worked out against the held
    // counts, and once those are updated the differences would be zero.
    EXPECT_EQ(journal->lines, (Lines { "show obtain_dialog obtain_content transformwindow", "player_item_change 4001=1", "player_item_change 4002=3" }));
    EXPECT_EQ(smallGame->swords, 7);
    // The pointer form of any_cast gives null for another type instead of throwing. The check
    // below covers both that and an empty dialog pointer.
    const auto* dialog = std::any_cast<ObtainViewPtr>(&journal->lastShown);
    ASSERT_TRUE(dialog && *dialog);
    std::vector<std::pair<int32_t, int32_t>> listed;
    for (const auto& item : (*dialog)->items)
        listed.emplace_back(item->id(), item->count);
    EXPECT_EQ(listed, (std::vector<std::pair<int32_t, int32_t>> { { 4001, 1 }, { 4002, 2 } })) << "over the counts held before";
}

// With no inventory in the rewards there is nothing to fly, so no playRewardsEffect line appears.
// The player's configuration, resources and alliance are still applied, and the callback comes
// last with the rewards in hand.
TEST_F(NetProxyItemTest, APeddlerRewardWithoutItemsFliesNothingButAppliesTheRest)
{
    server.SetReply(13044, R"({"rewards":{"player_config":{"id":1001,"name":"DevLord"},"player_resource":{"gold":321},"alliance":{"id":77,"name":"Dev Guard"}}})");
    ASSERT_TRUE(Handled(13044, [&] {
        net.BuyPeddlerItem(1, { 1, 2, 3 }, [&](const ZRServer::BuyPeddlerItemVO& r) { journal->lines.push_back(r.rewards ? "callback with rewards" : "callback"); });
        journal->lines.clear();
    }));
    EXPECT_EQ(journal->lines, (Lines { "player_status_change", "resource_change", "update_alliance_info", "callback with rewards" }));
    EXPECT_EQ(player->playerVO->gold, 321);
    EXPECT_EQ(alliance->alliance->Name.Raw(), "Dev Guard");
}

// On an error the caller's error callback runs and its success callback does not, and the error
// still reaches the common handling.
TEST_F(NetProxyItemTest, AFailedReplyRunsThePlainErrorCallbackThenTheStandardHandling)
{
    server.SetError(13040, 55, "sold out", 1);
    std::vector<std::string> got;
    net.OnBuyItem(4001, 1, [&] { got.push_back("callback"); }, [&] { got.push_back("error"); });
    // Waits for the common handling, the later of the two steps, so the caller's callback has had
    // its turn when the list is compared.
    ASSERT_TRUE(Pump([&] { return !capture->netErrors.empty(); }));
    EXPECT_EQ(got, (std::vector<std::string> { "error" }));
}

}
}
