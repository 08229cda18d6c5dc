// The throne requests through the devserver: the reads by the kingdom on view, the
// grants into the own kingdom.
#include "tests/game/catalogue/CatalogueFixture.h"
#include "core/records/ZRGameVO.h"
#include "game/catalogue/ServerProxy.h"
#include "net/records/KingdomRecords.h"
#include "net/records/ThroneRecords.h"

namespace cataloguetest {
namespace {

using Lines = std::vector<std::string>;

class NetProxyThroneTest : public CatalogueTest {
public:
    void SetUp() override
    {
        CatalogueTest::SetUp();
        m_urlWs = NetAPI::URL_WS;
        NetAPI::URL_WS = "ws://";
    }
    void TearDown() override
    {
        ZRGameVO::kid = ZRGameVO::CurrentKid = 1;
        NetAPI::URL_WS = m_urlWs;
        CatalogueTest::TearDown();
    }

    // Kingdom 2 on view, served by the devserver on a guest socket of its own.
    void ViewKingdomTwo()
    {
        auto kingdoms = std::make_shared<ServerProxy>();
        ZR::MVC::Facade::Instance().RegisterProxy(kingdoms);
        ZRServer::ReceiveKingDomVO list;
        for (int32_t id : { 1, 2 }) {
            ZRServer::ApiKingdomVO kingdom;
            kingdom.world_id = id;
            kingdom.ip = "127.0.0.1";
            kingdom.port = server.Port();
            kingdom.x_min = (id - 1) * 800;
            kingdom.x_max = id * 800 - 1;
            kingdom.y_max = 799;
            list.servers.push_back(kingdom);
        }
        kingdoms->SeedServers(list);
        ZRGameVO::kid = 1;
        ZRGameVO::CurrentKid = 2;
        bool opened = false;
        ZR::Net::ZRNet::Instance().Open<std::map<std::string, std::string>>(kingdoms->GetCurrentServerVO()->Address(), [&](const auto&) { opened = true; }, true);
        ASSERT_TRUE(Pump([&] { return opened; }));
    }

    std::string Throne(int32_t kid) const
    {
        const auto* t = throne->FindThroneInfoByKid(kid);
        if (!t)
            return "none";
        std::string text = "detail " + (t->detail ? t->detail->alliance_tag : std::string("-")) + " kings";
        for (const auto& k : t->historyKings)
            text += " " + k.playerName;
        text += " titles";
        if (throne->kingTitle)
            text += " king:" + throne->kingTitle->playerName;
        for (const auto& title : t->titles)
            if (title->playerId)
                text += " " + std::to_string(title->titleType) + ":" + title->playerName;
        text += " gifts";
        for (const auto& g : t->gifts)
            text += " " + std::to_string(g.id) + "/" + std::to_string(g.left) + "/" + std::to_string(g.got);
        text += " towers";
        for (const auto& type : t->towerTypes)
            if (!type.towers.empty())
                text += " " + std::to_string(type.type) + "x" + std::to_string(type.towers.size());
        return text;
    }

private:
    std::string m_urlWs;
};

TEST_F(NetProxyThroneTest, InTheOwnKingdomEachReadSendsItsOwnCodeAndSeedsTheOwnThrone)
{
    struct Case {
        const char* name;
        int32_t code;
        std::function<void(NetProxyThroneTest&, std::function<void()>)> call;
        const char* body;
        const char* throne;
    };
    const Case cases[] = {
        { "towers", 17001, [](auto& t, auto) {
            t.gds->SetGDSText(GDS::GDS_field_building, "FIELD_BUILDING_ID,BUILDING_TYPE,TARGET_TYPE,TARGET_PARAM1,TARGET_BONUS,BUILDING_VIEW\n20,1,2,0,\"[[3010010,5]]\",3\n");
            t.net.OnGetThroneTowers();
        }, "{}", "detail - kings titles gifts towers 301001x2" },
        { "details", 17000, [](auto& t, auto cb) { t.net.OnGetThroneDetails(cb); }, "{}", "detail DVC kings titles gifts towers" },
        { "king list", 17002, [](auto& t, auto cb) { t.net.OnGetThroneKingList(cb, t.Busy()); }, "{}", "detail - kings DevKing titles gifts towers" },
        { "titles", 17003, [](auto& t, auto cb) { t.net.OnGetThroneTitles(cb, t.Busy()); }, "{}", "detail - kings titles king:DevKing 3:DevKnight 10:DevFool gifts towers" },
        { "gifts: with the player", 17004, [](auto& t, auto cb) { t.net.OnGetThroneGiftsByPlayer(1001, cb, t.Busy()); }, R"({"player_id":1001})",
            "detail - kings titles gifts 1/3/0 2/1/0 towers" },
        { "grant a title", 17005, [](auto& t, auto cb) { t.net.GrantPlayerThroneTitle(1001, 2, cb); }, R"({"player_id":1001,"title_id":2})",
            "detail - kings titles king:DevKing 2:DevLord gifts towers" },
        { "grant a gift: the others marked got", 17006, [](auto& t, auto cb) { t.net.GrantPlayerThroneGift(1001, 1, cb); },
            R"({"player_id":1001,"chest_id":1})", "detail - kings titles gifts 1/2/1 2/1/100 towers" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetModels();
        int calls = 0;
        ASSERT_TRUE(Handled(c.code, [&] { c.call(*this, [&] { ++calls; }); }));
        EXPECT_EQ(Body(c.code), c.body);
        EXPECT_EQ(Throne(1), c.throne);
        EXPECT_EQ(calls, c.code == 17001 ? 0 : 1);
    }
}

TEST_F(NetProxyThroneTest, WhileAnotherKingdomIsShownTheReadsGoTo11008OnItsSocketAndSeedIt)
{
    ViewKingdomTwo();
    struct Case {
        const char* name;
        std::function<void(NetProxyThroneTest&)> call;
        const char* body;
        bool busy;
        const char* throne;
    };
    const Case cases[] = {
        { "details", [](auto& t) { t.net.OnGetThroneDetails(); }, R"({"info_type":0})", false, "detail EAC kings titles gifts towers" },
        { "titles", [](auto& t) { t.net.OnGetThroneTitles({}, t.Busy()); }, R"({"info_type":1})", true,
            "detail EAC kings titles king:EastKing gifts towers" },
        { "king list", [](auto& t) { t.net.OnGetThroneKingList({}, t.Busy()); }, R"({"info_type":2})", true,
            "detail EAC kings EastKing titles king:EastKing gifts towers" },
        { "gifts: no player id", [](auto& t) { t.net.OnGetThroneGiftsByPlayer(1001, {}, t.Busy()); }, R"({"info_type":3})", true,
            "detail EAC kings EastKing titles king:EastKing gifts 5/4/0 towers" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.HoldReplies(11008);
        c.call(*this);
        ASSERT_TRUE(Pump([&] { return Body(11008) == c.body; }));
        EXPECT_EQ(Showing(11008), c.busy) << "the indicator of the code sent";
        EXPECT_FALSE(Showing(17002) || Showing(17003) || Showing(17004));
        ASSERT_TRUE(Handled(11008, [&] { server.ReleaseHeld(); }));
        EXPECT_EQ(Throne(2), c.throne);
    }
    EXPECT_EQ(Throne(1), "none");

    ASSERT_TRUE(Handled(17005, [&] { net.GrantPlayerThroneTitle(1001, 2, [] { }); }));
    EXPECT_EQ(Throne(1), "detail - kings titles king:DevKing 2:DevLord gifts towers") << "a grant seeds the own kingdom";
}

TEST_F(NetProxyThroneTest, ThePlayersTitleGoesToTheCallerAndATitleLeftOutIsReset)
{
    std::vector<std::string> got;
    ASSERT_TRUE(Handled(17007, [&] {
        net.GetThronePlayerTitleInfo(1001, [&](const ZRServer::ApiThroneTitleInfo& info) { got.push_back(info.player_name.Raw() + " " + std::to_string(info.title_id)); });
    }));
    server.SetReply(17007, "{}");
    ASSERT_TRUE(Handled(17007, [&] { net.GetThronePlayerTitleInfo(1001, [&](const ZRServer::ApiThroneTitleInfo&) { got.push_back("empty"); }); }));
    EXPECT_EQ(got, (std::vector<std::string> { "DevLord 2" })) << "no title, no callback";

    ASSERT_TRUE(Handled(17005, [&] { net.GrantPlayerThroneTitle(1001, 2, [] { }); }));
    server.SetReply(17003, R"({"titles":[{"title_id":2,"player_id":1001,"player_name":"DevLord"}]})");
    ASSERT_TRUE(Handled(17003, [&] { net.OnGetThroneTitles(); }));
    EXPECT_EQ(Throne(1), "detail - kings titles 2:DevLord gifts towers");
    EXPECT_EQ(throne->kingTitle, nullptr);
}

}
}
