/*
 * Requests an alliance from the devserver and checks where the reply ends up: in the player's
 * model when the id is that of his own alliance, otherwise in a separate record given to the
 * callback. Fetch sends the request and pumps until the callback has run, so a test can compare
 * the returned pointer with the model's. The player's alliance id must be set before Fetch, since
 * it decides between the two paths.
 */
#include "tests/support/GameServerFixture.h"
#include "game/alliance/AllianceProxy.h"
#include "game/player/PlayerProxy.h"
#include "game/catalogue/NetProxy.h"
#include "net/records/AllianceRecords.h"
#include <optional>

namespace {

constexpr int32_t CODE = 16002;

class AllianceInfoTest : public nettest::GameServerFixture {
protected:
    void SetUp() override
    {
        GameServerFixture::SetUp();
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(alliance);
        facade.RegisterProxy(player);
    }
    void TearDown() override
    {
        auto& facade = ZR::MVC::Facade::Instance();
        // The facade is shared between tests, so the models registered in SetUp are taken out
        // before the server side is torn down.
        facade.RemoveProxy(AllianceProxy::NAME);
        facade.RemoveProxy(PlayerProxy::NAME);
        GameServerFixture::TearDown();
    }

    // Asks for an alliance and waits for the callback; the record it handed back.
    NetProxy::AlliancePtr Fetch(int64_t allianceId)
    {
        // Kept apart from got because the callback may hand back null, as it does for a reply
        // without an alliance. Waiting for got to be set would miss that answer.
        bool called = false;
        NetProxy::AlliancePtr got;
        NetProxy().OnGetAllianceInfo(allianceId, [&](const NetProxy::AlliancePtr& record) {
            called = true;
            got = record;
        });
        EXPECT_TRUE(Pump([&] { return called; }));
        return got;
    }

    std::shared_ptr<AllianceProxy> alliance = std::make_shared<AllianceProxy>();
    std::shared_ptr<PlayerProxy> player = std::make_shared<PlayerProxy>();
};

// The counts and the title list stand beside the alliance object and not inside it, so they reach
// the record only if the reply's handler copies them over.
constexpr const char* REPLY = R"({"alliance":{"id":42,"name":"Wolves","tag":"WLF"},"apply_count":3,
    "title_list":[{"tid":1,"pid":7,"name":"Ann","avatar":2}],"comment_count":9})";

TEST_F(AllianceInfoTest, ThePlayersOwnAllianceSeedsTheModelWithTitlesAndCounts)
{
    player->playerVO->setAllianceID(42);
    server.SetReply(CODE, REPLY);
    const auto back = Fetch(42);
    EXPECT_EQ(back, alliance->alliance) << "the model's own record is handed back";
    const auto& seeded = *alliance->alliance;
    EXPECT_EQ(seeded.Id, 42);
    EXPECT_EQ(seeded.Name.Raw(), "Wolves");
    ASSERT_TRUE(seeded.titles);
    ASSERT_EQ(seeded.titles->size(), 1u);
    EXPECT_EQ(seeded.titles->front().name.Raw(), "Ann");
    EXPECT_EQ(seeded.apply_count, 3);
    EXPECT_EQ(seeded.comment_count, 9);
    // Other packets may have been received as well, so the request is looked up by its code
    // instead of by position.
    auto got = server.ReceivedPackets();
    auto it = std::find_if(got.begin(), got.end(), [](const devserver::Received& r) { return r.cmd == CODE; });
    ASSERT_NE(it, got.end());
    EXPECT_EQ(it->body, R"({"alliance_id":42})");
}

TEST_F(AllianceInfoTest, AnotherAllianceOrAReplyWithoutOneLeavesThePlayersAllianceAlone)
{
    struct Case {
        const char* name;
        const char* reply;
        // Also selects the expectation: 0 means a record is handed back, 1 means null and one
        // logged warning.
        int warnings;
    };
    for (const Case& c : { Case { "another alliance", REPLY, 0 }, Case { "no alliance", R"({"apply_count":3})", 1 } }) {
        SCOPED_TRACE(c.name);
        // The player's alliance is 5 while 42 is asked for, so the reply must not touch the model.
        player->playerVO->setAllianceID(5);
        server.SetReply(CODE, c.reply);
        // The log keeps counting across the cases, so each one compares against the count before
        // its own request.
        const int before = log.Count("alliance info reply without its alliance");
        const auto back = Fetch(42);
        if (c.warnings == 0) {
            ASSERT_TRUE(back);
            EXPECT_NE(back, alliance->alliance);
            EXPECT_EQ(back->Id, 42);
            ASSERT_TRUE(back->titles);
            EXPECT_EQ(back->titles->front().name.Raw(), "Ann");
            // The reply says 3 and 9, but those counts are applied to the player's own alliance
            // only, and this record stays at 0.
            EXPECT_EQ(back->apply_count, 0) << "-1 keeps the new record's counters";
            EXPECT_EQ(back->comment_count, 0);
        } else {
            EXPECT_FALSE(back);
        }
        // The model still has its defaults. Both cases share it, so anything written to it by the
        // first would show in the second too.
        EXPECT_EQ(alliance->alliance->Id, 0);
        EXPECT_TRUE(alliance->alliance->Name.empty());
        EXPECT_EQ(log.Count("alliance info reply without its alliance") - before, c.warnings);
    }
}

}
