/*
 * Checks what a fetched alliance does to the player's own alliance model. The test server answers
 * with a prepared reply, NetProxy handles it, and two fakes registered in the Facade stand in for
 * its neighbours: one says which alliance the player is in, the other records each seeding. A
 * seeding is expected only when the reply's alliance is the player's own.
 */
#include "GameServerFixture.h"
#include "core/services/IAllianceSeed.h"
#include "core/services/IPlayerAllianceId.h"
#include "net/catalogue/NetProxy.h"
#include "net/records/AllianceRecords.h"
#include <optional>

namespace {

constexpr int32_t CODE = 16002;

// What one seeding call carried, reduced to plain values. An empty titles means no list was
// passed, which differs from a list of size 0.
struct Seeded {
    int64_t id { 0 };
    std::optional<size_t> titles;
    int32_t applyCount { 0 }, commentCount { 0 };
};

class FakeAlliance final : public ZR::MVC::Proxy, public IAllianceSeed {
public:
    FakeAlliance() : Proxy(IAllianceSeed::NAME) { }
    std::vector<Seeded> seeds;
    void SeedAllianceVO(const std::shared_ptr<ZRServer::AllianceInfoVO>& info,
        const std::optional<std::vector<ZRServer::ApiAllianceTitleVO>>& titles, int32_t applyCount, int32_t commentCount) override
    {
        // A null info is recorded as -1 instead of being dereferenced.
        seeds.push_back({ info ? info->id : -1, titles ? std::optional<size_t>(titles->size()) : std::nullopt, applyCount, commentCount });
    }
};

class FakePlayer final : public ZR::MVC::Proxy, public IPlayerAllianceId {
public:
    FakePlayer() : Proxy(IPlayerAllianceId::NAME) { }
    int64_t id { 0 };
    int64_t allianceID() const override { return id; }
};

class AllianceInfoTest : public nettest::GameServerFixture {
protected:
    void SetUp() override
    {
        GameServerFixture::SetUp();
        auto& facade = ZR::MVC::Facade::Instance();
        // The Facade is shared by the whole process, so the fakes go in after the base set-up and
        // come out by name in TearDown; otherwise the next test would find them.
        facade.RegisterProxy(alliance);
        facade.RegisterProxy(player);
    }
    void TearDown() override
    {
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RemoveProxy(IAllianceSeed::NAME);
        facade.RemoveProxy(IPlayerAllianceId::NAME);
        GameServerFixture::TearDown();
    }

    // Asks for an alliance and waits for the callback.
    void Fetch(int64_t allianceId)
    {
        bool called = false;
        NetProxy().OnGetAllianceInfo(allianceId, [&] { called = true; });
        // A failed ASSERT leaves only Fetch, not the test that called it.
        ASSERT_TRUE(Pump([&] { return called; }));
    }

    std::shared_ptr<FakeAlliance> alliance = std::make_shared<FakeAlliance>();
    std::shared_ptr<FakePlayer> player = std::make_shared<FakePlayer>();
};

// One title, three applications and nine comments: different numbers, so swapped counts would be
// noticed.
constexpr const char* REPLY = R"({"alliance":{"id":42,"name":"Wolves","tag":"WLF"},"apply_count":3,
    "title_list":[{"tid":1,"pid":7,"name":"Ann","avatar":2}],"comment_count":9})";

TEST_F(AllianceInfoTest, ThePlayersOwnAllianceSeedsTheModelWithTitlesAndCounts)
{
    player->id = 42;
    server.SetReply(CODE, REPLY);
    Fetch(42);
    ASSERT_EQ(alliance->seeds.size(), 1u);
    EXPECT_EQ(alliance->seeds[0].id, 42);
    EXPECT_EQ(alliance->seeds[0].titles, std::optional<size_t>(1));
    EXPECT_EQ(alliance->seeds[0].applyCount, 3);
    EXPECT_EQ(alliance->seeds[0].commentCount, 9);
    // The request is checked too: it has to carry the id asked for and nothing else.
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
        int warnings;
    };
    // The player is in alliance 5 while 42 is fetched. The first reply is complete but foreign, so
    // no warning is due; the second has no alliance at all and must log one. Fetch also proves
    // that the callback fires in both cases.
    for (const Case& c : { Case { "another alliance", REPLY, 0 }, Case { "no alliance", R"({"apply_count":3})", 1 } }) {
        SCOPED_TRACE(c.name);
        player->id = 5;
        server.SetReply(CODE, c.reply);
        // The log keeps counting across cases, so only the increase since this point is compared.
        const int before = log.Count("alliance info reply without its alliance");
        Fetch(42);
        EXPECT_TRUE(alliance->seeds.empty());
        EXPECT_EQ(log.Count("alliance info reply without its alliance") - before, c.warnings);
    }
}

}
