// The kingdom list: seeding from the 11006 reply, lookups by id and by world coordinate
// with their different answers for "none", neighbours and the block walks, and the
// texts a kingdom shows.
#include "core/mvc/DefaultNotication.h"
#include "core/json/JsonUtil.h"
#include "core/records/ZRGameVO.h"
#include "core/mvc/Facade.h"
#include "core/mvc/Mediator.h"
#include "core/services/II18n.h"
#include "content/LanguageManager.h"
#include "engine/platform/PlayerPrefs.h"
#include "core/services/Service.h"
#include "game/catalogue/ServerProxy.h"
#include "net/records/KingdomRecords.h"
#include "net/records/ServerResponseVO.h"
#include "net/transport/NetAPI.h"
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace {

using ZRClient::ServerVO;

// Returns the key in brackets, so an expected text names the key that was asked for:
// "common.kingdom" becomes "<common.kingdom>".
struct Brackets final : II18n {
    std::string T(std::string_view key, const std::map<std::string, std::string>&) override { return "<" + std::string(key) + ">"; }
    bool Contain(std::string_view) override { return true; }
};

// Counts the flag notifications, so a test can tell one announcement from none or several.
struct FlagWatch final : ZR::MVC::Mediator {
    FlagWatch() : Mediator("ServerFlagWatch") { }
    int updates { 0 };
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        return { { DefaultNotication::UPDATE_SERVER_FLAG, [this](const ZR::MVC::NotificationPtr&) { ++updates; } } };
    }
};

// One kingdom of a reply as JSON text.
std::string Kingdom(int id, int xMin, int yMin, int xMax, int yMax)
{
    return "{\"world_id\":" + std::to_string(id) + ",\"x_min\":" + std::to_string(xMin) + ",\"y_min\":" + std::to_string(yMin)
        + ",\"x_max\":" + std::to_string(xMax) + ",\"y_max\":" + std::to_string(yMax) + "}";
}
// Builds the same shape as the server's list. An empty vector gives {"servers":[]}, two entries
// are joined by one comma.
std::string Reply(const std::vector<std::string>& kingdoms)
{
    std::string list;
    for (const auto& k : kingdoms)
        list += (list.empty() ? "" : ",") + k;
    return "{\"servers\":[" + list + "]}";
}

// Kingdom 1 with 2 to its east and 3 to its south; 9 overlaps 3 and is listed last.
const std::string WORLD = Reply({ Kingdom(1, 0, 0, 799, 799), Kingdom(2, 800, 0, 1599, 799), Kingdom(3, 0, 800, 799, 1599),
    Kingdom(9, 700, 900, 900, 1000) });

// The proxy is registered with the facade and not just created, because the block walks of a
// ServerVO (minX, maxX and so on) find the other kingdoms through the registered list.
class ServerProxyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The service that was installed before is kept and put back in TearDown, so the bracket
        // texts do not leak into other tests.
        m_i18n = Service<II18n>::Get();
        Service<II18n>::Install(std::make_shared<Brackets>());
        engine::PlayerPrefs::ResetForTests();
        // Own and current kingdom are both 2, which is why 2 appears below as the answer of the
        // lookups that fall back to the own kingdom.
        ZRGameVO::kid = ZRGameVO::CurrentKid = 2;
        ZR::MVC::Facade::Instance().RegisterProxy(proxy);
    }
    void TearDown() override
    {
        ZR::MVC::Facade::Instance().RemoveProxy(ServerProxy::NAME);
        Service<II18n>::Install(m_i18n);
        engine::PlayerPrefs::ResetForTests();
        ZRGameVO::kid = ZRGameVO::CurrentKid = 1;
        NetAPI::Reset();
    }

    // The result of FillObject is ignored on purpose of the garbled replies: whatever could be
    // read is seeded, and the tests look at what is left.
    void Seed(const std::string& json)
    {
        ZRServer::ReceiveKingDomVO reply;
        JsonUtil::FillObject(json, reply, "ServerProxyTest");
        proxy->SeedServers(reply);
    }
    // Ids in list order with duplicates kept, so order and count are compared together.
    std::vector<int32_t> Ids() const
    {
        std::vector<int32_t> out;
        for (const auto& s : proxy->servers)
            out.push_back(s->world_id);
        return out;
    }

    std::shared_ptr<ServerProxy> proxy { std::make_shared<ServerProxy>() };

private:
    std::shared_ptr<II18n> m_i18n;
};

TEST_F(ServerProxyTest, TwoKingdomsSideBySideAreEachOthersNeighbours)
{
    Seed(Reply({ Kingdom(1, 0, 0, 799, 799), Kingdom(2, 800, 0, 1599, 799) }));
    auto first = proxy->GetServerById(1), second = proxy->GetServerById(2);
    ASSERT_TRUE(first && second);
    // Neighbours are stored as world ids with 0 for none. Kingdom 1 ends at 799 and kingdom 2
    // starts at 800, so they touch.
    EXPECT_EQ(first->right, 2);
    EXPECT_EQ(second->left, 1);
    for (const auto& s : { first, second }) {
        EXPECT_EQ(s->top, 0);
        EXPECT_EQ(s->bottom, 0);
    }
    EXPECT_EQ(first->left, 0);
    EXPECT_EQ(second->right, 0);
    // maxX is the edge of the whole row, not of the kingdom: from 1 the walk goes right to 2 and
    // takes its x_max, 1599. The kingdom's own edge is x_max.
    EXPECT_EQ(first->maxX(), 1599);
    EXPECT_EQ(second->minX(), 0);
}

TEST_F(ServerProxyTest, WorldCoordinatesFindTheirKingdomWithThreeKindsOfNone)
{
    Seed(WORLD);
    // Written out instead of using NO_KINGDOM, so the test also fixes the value itself. 0 and -1
    // would be easier to confuse with the other answers.
    constexpr int32_t NONE = std::numeric_limits<int32_t>::min();
    struct Case {
        int32_t x, y;
        int32_t kingId;    // GetKingIDByWorldCoord
        int32_t kingdom;   // GetKingDomByWorldCoord(x, y)
        int32_t orOwn;     // GetKingDomByWorldCoord1 and the MapCoord form
    };
    // The point 800,800 shows the three answers side by side: the smallest integer from
    // GetKingIDByWorldCoord, 0 from the x, y form, and 2, the own kingdom, from the last two. A
    // caller that checks for the wrong one takes "none" for a kingdom.
    const Case cases[] = {
        { 100, 200, 1, 1, 1 },
        { 0, 0, 1, 1, 1 },         // corner, inclusive
        { 799, 799, 1, 1, 1 },     // far corner, inclusive
        { 800, 0, 2, 2, 2 },       // first column of the next kingdom
        { 1599, 799, 2, 2, 2 },
        { 0, 1599, 3, 3, 3 },
        { 750, 950, 3, 3, 3 },     // also inside 9: the first listed wins
        { 850, 950, 9, 9, 9 },
        { 800, 800, NONE, 0, 2 },  // the gap south of 2
        { 1600, 0, NONE, 0, 2 },
        { -1, 0, NONE, 0, 2 },
        { 0, -1, NONE, 0, 2 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        EXPECT_EQ(proxy->GetKingIDByWorldCoord(c.x, c.y), c.kingId);
        EXPECT_EQ(proxy->GetKingDomByWorldCoord(c.x, c.y), c.kingdom);
        EXPECT_EQ(proxy->GetKingDomByWorldCoord1(c.x, c.y), c.orOwn);
        // The overload that takes a MapCoord answers like GetKingDomByWorldCoord1 and not like the
        // x, y form of the same name. Changing the argument type at a call therefore changes what
        // it gets outside the kingdoms.
        EXPECT_EQ(proxy->GetKingDomByWorldCoord(MapCoord(c.x, c.y)), c.orOwn);
        EXPECT_EQ(proxy->HaveKingDomByWorldCoord(c.x, c.y), c.kingId != NONE);
    }
}

TEST_F(ServerProxyTest, AnEmptyReplyEmptiesTheListAndEveryLookup)
{
    // A full list is seeded first, so the empty one below has to replace it and not merely add
    // nothing.
    Seed(WORLD);
    Seed("{\"servers\":[]}");
    EXPECT_TRUE(proxy->GetAllServers().empty());
    EXPECT_EQ(proxy->GetKingIDByWorldCoord(100, 200), ServerProxy::NO_KINGDOM);
    EXPECT_EQ(proxy->GetKingDomByWorldCoord(100, 200), 0);
    // The fallback id comes from ZRGameVO and not from the list, so it is given even when that
    // kingdom is not listed. GetSelfServerVO, which needs the entry, returns null.
    EXPECT_EQ(proxy->GetKingDomByWorldCoord1(100, 200), 2);
    EXPECT_FALSE(proxy->HasKingDom(1));
    EXPECT_EQ(proxy->GetSelfServerVO(), nullptr);
    EXPECT_EQ(proxy->GetCurrentServerVO(), nullptr);
}

TEST_F(ServerProxyTest, NeighboursAndBlockBoundsOfAnLShapedWorld)
{
    Seed(Reply({ Kingdom(1, 0, 0, 799, 799), Kingdom(2, 800, 0, 1599, 799), Kingdom(3, 0, 800, 799, 1599) }));
    struct Case {
        int32_t id;
        int32_t top, bottom, left, right;
        int32_t minX, maxX, minY, maxY;
    };
    // Each axis is walked on its own. Kingdom 2 reaches minX 0 through its neighbour 1, but its
    // maxY stays 799: that 1 has kingdom 3 to its south does not count for 2.
    const Case cases[] = {
        { 1, 0, 3, 0, 2, 0, 1599, 0, 1599 },
        { 2, 0, 0, 1, 0, 0, 1599, 0, 799 },  // nothing south of 2
        { 3, 1, 0, 0, 0, 0, 799, 0, 1599 },  // nothing east of 3
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        auto s = proxy->GetServerById(c.id);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(std::vector<int32_t>({ s->top, s->bottom, s->left, s->right }), std::vector<int32_t>({ c.top, c.bottom, c.left, c.right }));
        EXPECT_EQ(std::vector<int32_t>({ s->minX(), s->maxX(), s->minY(), s->maxY() }), std::vector<int32_t>({ c.minX, c.maxX, c.minY, c.maxY }));
    }
}

TEST_F(ServerProxyTest, BlockWalksEndOnOverlappingAndCyclicLists)
{
    struct Case {
        const char* name;
        std::string reply;
        int32_t id;
        int32_t minX, maxX;
    };
    // The walk looks neighbours up by id and gets the first entry with it. From 2 the right
    // neighbour is id 1, found as the entry ending at 799, whose own right neighbour is 2 again,
    // so the walk stops there. That is why maxX is 799, less than 2's own edge of 1599. Without
    // the stop it would circle forever.
    const Case cases[] = {
        // 2 overlaps 1: still one step each way.
        { "overlap", Reply({ Kingdom(1, 0, 0, 799, 799), Kingdom(2, 400, 0, 1199, 799) }), 1, 0, 1199 },
        { "overlap, from the other side", Reply({ Kingdom(1, 0, 0, 799, 799), Kingdom(2, 400, 0, 1199, 799) }), 2, 0, 1199 },
        // Kingdom 1 listed twice: 2's eastern neighbour is 1 again, a ring 1 -> 2 -> 1.
        { "ring", Reply({ Kingdom(1, 0, 0, 799, 799), Kingdom(2, 800, 0, 1599, 799), Kingdom(1, 1600, 0, 2399, 799) }), 1, 0, 1599 },
        { "ring, from 2", Reply({ Kingdom(1, 0, 0, 799, 799), Kingdom(2, 800, 0, 1599, 799), Kingdom(1, 1600, 0, 2399, 799) }), 2, 0, 799 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Seed(c.reply);
        auto s = proxy->GetServerById(c.id);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->minX(), c.minX);
        EXPECT_EQ(s->maxX(), c.maxX);
    }
}

TEST_F(ServerProxyTest, BlockWalksStopAtANeighbourThatIsNotListed)
{
    Seed(Reply({ Kingdom(1, 0, 0, 799, 799), Kingdom(2, 800, 0, 1599, 799) }));
    auto first = proxy->GetServerById(1);
    // Set by hand, since seeding links only kingdoms of the list. The walk finds no entry 42 and
    // ends at the kingdom's own edge.
    first->right = 42;
    EXPECT_EQ(first->maxX(), 799);
    // The copy keeps left = 1, so with the list registered its minX would be 0. Once the proxy is
    // removed there is nothing to look 1 up in, and its own x_min 800 is the answer.
    ServerVO loose = *proxy->GetServerById(2);
    ZR::MVC::Facade::Instance().RemoveProxy(ServerProxy::NAME);
    EXPECT_EQ(loose.minX(), 800) << "without a registered list the walk stays at home";
    EXPECT_EQ(ServerVO {}.maxY(), 0) << "not computed yet (-1) is no neighbour";
}

TEST_F(ServerProxyTest, SeedCopiesEveryFieldOfTheReply)
{
    // The four bounds are all different, and so are the two city coordinates, so a mix-up between
    // them would show.
    Seed(R"({"servers":[{"world_id":5,"ip":"10.0.0.5","port":8801,"x_min":1,"y_min":2,"x_max":3,"y_max":4,"world_name":"Five",
        "open_status":1,"population":2,"age":9,"maintaince_time":1767000000,"has_throne_contest":1,"kingdom_flag":6,
        "king_alliance_name":"Crown","king_alliance_tag":"CRW","king_player_name":"Rex","king_player_id":77,"king_city_x":399,"king_city_y":401}]})");
    ASSERT_EQ(proxy->servers.size(), 1u);
    const auto& s = *proxy->servers.front();
    EXPECT_EQ(s.world_id, 5);
    EXPECT_EQ(s.ip, "10.0.0.5");
    EXPECT_EQ(s.port, 8801);
    EXPECT_EQ(std::vector<int32_t>({ s.x_min, s.y_min, s.x_max, s.y_max }), std::vector<int32_t>({ 1, 2, 3, 4 }));
    EXPECT_EQ(s.world_name, "Five");
    EXPECT_EQ(s.open_status, 1);
    EXPECT_EQ(s.population, 2);
    EXPECT_EQ(s.age, 9);
    // The reply spells this key maintaince_time while the field is maintenance_time. The key has
    // to stay as the reply has it, or the value is not found.
    EXPECT_EQ(s.maintenance_time, 1767000000);
    EXPECT_EQ(s.has_throne_contest, 1);
    // Another pair of different names: kingdom_flag in the reply fills king_flag.
    EXPECT_EQ(s.king_flag, 6);
    EXPECT_EQ(s.king_alliance_name.Raw(), "Crown");
    EXPECT_EQ(s.king_alliance_tag.Raw(), "CRW");
    EXPECT_EQ(s.king_player_name.Raw(), "Rex");
    EXPECT_EQ(s.king_player_id, 77);
    EXPECT_EQ(s.king_city_x, 399);
    EXPECT_EQ(s.king_city_y, 401);
}

TEST_F(ServerProxyTest, SeedTakesWhatAnAbsentOrGarbledReplyHolds)
{
    struct Case {
        const char* reply;
        std::vector<int32_t> ids;
    };
    // A list that is absent, null or of the wrong type counts as empty. Inside a proper list, a
    // bad value costs only its own field, so kingdom 4 is still listed.
    const Case cases[] = {
        { "{}", {} },
        { R"({"servers":null})", {} },
        { R"({"servers":"many"})", {} },
        { R"({"servers":{}})", {} },
        { R"({"servers":[{"world_id":4,"x_max":"wide","port":"x","extra":[1]},{"world_id":6}]})", { 4, 6 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        // Seeded before each case, so an empty result proves that the bad reply cleared the old
        // list.
        Seed(WORLD);
        Seed(c.reply);
        EXPECT_EQ(Ids(), c.ids);
    }
    // Reads what the last case left in the proxy, so that row has to stay the last one.
    auto four = proxy->GetServerById(4);
    ASSERT_NE(four, nullptr);
    EXPECT_EQ(four->x_max, 0) << "a garbled value stays at its default";
    EXPECT_EQ(four->port, 0);
}

TEST_F(ServerProxyTest, BoundsAtTheEndsOfTheIntegerRangeLinkWithoutOverflow)
{
    // Looking one step past an edge would overflow here: 2147483647 + 1 does not fit, and signed
    // overflow is undefined in C++. A kingdom that reaches the limit must simply have no neighbour
    // on that side.
    constexpr int32_t MAX = std::numeric_limits<int32_t>::max(), MIN = std::numeric_limits<int32_t>::min();
    Seed(Reply({ Kingdom(1, MIN, MIN, MAX, MAX) }));
    auto s = proxy->GetServerById(1);
    EXPECT_EQ(std::vector<int32_t>({ s->top, s->bottom, s->left, s->right }), std::vector<int32_t>({ 0, 0, 0, 0 }));
    EXPECT_EQ(proxy->GetKingIDByWorldCoord(MAX, MIN), 1);
}

TEST_F(ServerProxyTest, LookupsById)
{
    // Id 2 is listed twice on purpose. Lookups by id use the entry at 800, while the list itself
    // keeps both.
    Seed(Reply({ Kingdom(1, 0, 0, 799, 799), Kingdom(2, 800, 0, 1599, 799), Kingdom(2, 5000, 0, 5799, 799) }));
    EXPECT_EQ(proxy->GetServerById(2)->x_min, 800) << "the first entry with the id";
    EXPECT_EQ(proxy->GetServerById(7), nullptr);
    EXPECT_TRUE(proxy->HasKingDom(1));
    EXPECT_FALSE(proxy->HasKingDom(7));
    // The offset of a kingdom is its x_min, y_min corner. An unknown id gives zero, which is also
    // the true offset of a kingdom at the origin, so zero alone does not mean "not found".
    EXPECT_EQ(proxy->GetOffsetCoordByKid(2), MapCoord(800, 0));
    EXPECT_EQ(proxy->GetOffsetCoordByKid(7), MapCoord::zero);
    EXPECT_EQ(proxy->GetAddressByKid(7), "");
    auto others = proxy->getOtherServers(2);
    // Both entries with id 2 are left out, not just the first, so one of the three remains.
    ASSERT_EQ(others.size(), 1u);
    EXPECT_EQ(others.front()->world_id, 1);
    EXPECT_EQ(proxy->GetAllServers().size(), 3u);

    struct Case {
        int32_t kid, currentKid;
        int32_t self, current; // world_id of GetSelfServerVO / GetCurrentServerVO, 0 for null
    };
    // The current kingdom falls back to the own one when it is not listed: 2/7 gives 2. The own
    // kingdom has no fallback, so 7/1 gives null and 1, and 7/8 gives null for both.
    const Case cases[] = { { 2, 2, 2, 2 }, { 2, 1, 2, 1 }, { 2, 7, 2, 2 }, { 7, 1, 0, 1 }, { 7, 8, 0, 0 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.kid) + "/" + std::to_string(c.currentKid));
        ZRGameVO::kid = c.kid;
        ZRGameVO::CurrentKid = c.currentKid;
        auto self = proxy->GetSelfServerVO(), current = proxy->GetCurrentServerVO();
        EXPECT_EQ(self ? self->world_id : 0, c.self);
        EXPECT_EQ(current ? current->world_id : 0, c.current);
    }
}

TEST_F(ServerProxyTest, KingDataOfABroadcastPatchesTheOwnKingdomOnly)
{
    auto watch = std::make_shared<FlagWatch>();
    ZR::MVC::Facade::Instance().RegisterMediator(watch);
    // Seeded after the watcher is registered, so the single update counted below also shows that
    // seeding the list does not announce a flag.
    Seed(WORLD);
    ZRServer::ApiServerKingFlag flag;
    flag.alliance_name = "Crown";
    flag.alliance_tag = "CRW";
    flag.player_name = "Rex";
    flag.player_id = 77;
    flag.flag = 4;
    flag.x = 10;
    flag.y = 20;
    // The values filled in above name no kingdom. The proxy puts them on the own one, id 2 here.
    proxy->SeedServerFlag(flag);
    auto own = proxy->GetServerById(2);
    // Not one of the values set above: receiving king data marks the throne contest as launched,
    // and without that the king would not be shown.
    EXPECT_EQ(own->has_throne_contest, 1);
    EXPECT_EQ(own->king_flag, 4);
    EXPECT_EQ(own->king_alliance_name.Raw(), "Crown");
    EXPECT_EQ(own->king_alliance_tag.Raw(), "CRW");
    EXPECT_EQ(own->king_player_name.Raw(), "Rex");
    EXPECT_EQ(own->king_player_id, 77);
    EXPECT_EQ(own->king_city_x, 10);
    EXPECT_EQ(own->king_city_y, 20);
    EXPECT_EQ(proxy->GetServerById(1)->king_player_name.Raw(), "");
    EXPECT_EQ(watch->updates, 1);
    ZR::MVC::Facade::Instance().RemoveMediator("ServerFlagWatch");
}

TEST_F(ServerProxyTest, NameAndKingFollowTheThroneContest)
{
    struct Case {
        int32_t contest;
        const char* king;
        const char* worldName;
        const char* name;
        bool hasKing;
    };
    // Only contest 1 together with a king's name makes a king, and then the kingdom goes by the
    // name of his alliance. Otherwise the world name is used, and the general text if that is
    // empty too. Contest 2 counts as not launched.
    const Case cases[] = {
        { 1, "Rex", "North", "Crown", true },
        { 1, "", "North", "North", false },
        { 0, "Rex", "North", "North", false },
        { 2, "Rex", "North", "North", false },
        { 0, "", "", "<common.kingdom>", false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ServerVO s;
        s.has_throne_contest = c.contest;
        s.king_player_name = c.king;
        s.world_name = c.worldName;
        s.king_alliance_name = "Crown";
        EXPECT_EQ(s.kingdomName().Raw(), c.name);
        EXPECT_EQ(s.HasKing(), c.hasKing);
        EXPECT_EQ(s.IsThroneContestLaunched(), c.contest == 1);
    }
}

TEST_F(ServerProxyTest, FlagAgeAndOpenStatusTexts)
{
    // Flags below 1 are shown as 0, others as they are.
    const std::pair<int32_t, int32_t> flags[] = { { -1, 0 }, { 0, 0 }, { 1, 1 }, { 12, 12 } };
    for (auto [flag, shown] : flags) {
        ServerVO s;
        s.king_flag = flag;
        EXPECT_EQ(s.KingFlag(), shown) << flag;
    }
    EXPECT_EQ(ServerVO {}.KingFlag(), 0) << "no flag sent";
    // Only status 1 reads as public; 2 and the default 0 both read as protected.
    const std::pair<int32_t, const char*> statuses[] = { { 1, "<worldlist.public>" }, { 2, "<worldlist.protected>" }, { 0, "<worldlist.protected>" } };
    for (auto [status, text] : statuses) {
        ServerVO s;
        s.open_status = status;
        EXPECT_EQ(s.OpenStatus(), text) << status;
    }
    ServerVO s;
    s.age = 120;
    EXPECT_EQ(s.FormatAge(), "120");
}

TEST_F(ServerProxyTest, PopulationBandsHaveTheirColourOnTheReadingSide)
{
    struct Case {
        int32_t population;
        const char* leftToRight;
        const char* rightToLeft;
    };
    // In a right-to-left language the two marks change places: the closing [-] comes first and the
    // colour last. A population outside 0 to 3 reads as low, without any colour marks.
    const Case cases[] = {
        { 0, "[66ff71]<worldlist.low>", "[-]<worldlist.low>[66ff71]" },
        { 1, "[fff843]<worldlist.medium>", "[-]<worldlist.medium>[fff843]" },
        { 2, "[ff6815]<worldlist.high>", "[-]<worldlist.high>[ff6815]" },
        { 3, "[ff6815]<worldlist.veryhigh>", "[-]<worldlist.veryhigh>[ff6815]" },
        { 7, "<worldlist.low>", "<worldlist.low>" },
        { -1, "<worldlist.low>", "<worldlist.low>" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.population);
        ServerVO s;
        s.population = c.population;
        LanguageManager::SetCurrentLanguage(LanguageConstants::en);
        EXPECT_EQ(s.populationStatus(), c.leftToRight);
        // The same object is asked again after the switch, so the text has to be built at each
        // call and not kept from the first.
        LanguageManager::SetCurrentLanguage(LanguageConstants::ar);
        EXPECT_EQ(s.populationStatus(), c.rightToLeft);
    }
}

TEST_F(ServerProxyTest, AddressFollowsTheSocketScheme)
{
    Seed(R"({"servers":[{"world_id":4,"ip":"10.0.0.4","port":8801}]})");
    NetAPI::URL_WS = "ws://";
    EXPECT_EQ(proxy->GetAddressByKid(4), "ws://10.0.0.4:8801/websocket");
    NetAPI::URL_WS = "wss://";
    // The secure scheme adds 10000 to the listed port: 8801 becomes 18801. The list was seeded
    // before either scheme was set, so the address is worked out when asked for and follows a
    // later change.
    EXPECT_EQ(proxy->GetServerById(4)->Address(), "wss://10.0.0.4:18801/websocket");
}

}
