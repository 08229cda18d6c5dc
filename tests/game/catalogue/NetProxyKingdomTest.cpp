// The kingdom, map, travel, march and relocation requests through the devserver.
#include "tests/game/catalogue/CatalogueFixture.h"
#include "tests/game/catalogue/MoreJournal.h"
#include "core/records/ZRGameVO.h"
#include "core/scene/SearchMapNotification.h"
#include "core/time/Settings.h"
#include "game/alliance/EmbassyNotification.h"
#include "game/alliance/MarketNotification.h"
#include "game/city/Worker.h"
#include "game/map/MapCellVO.h"
#include "game/map/MapVO.h"
#include "game/map/UpdateMapNotication.h"
#include "game/mainscene/SceneProxy.h"
#include "game/march/MapFogProxy.h"
#include "game/march/MapViewPoint.h"
#include "game/march/MarchLineVO.h"
#include "game/march/MarchSubType.h"
#include "game/social/chat/ChatNotification.h"
#include "game/war/CrossKVKProxy.h"
#include "net/records/KingdomRecords.h"
#include "net/records/MapRecords.h"
#include "net/records/MarchRecords.h"
#include "net/transport/ScreenIndicatorCounter.h"
#include "net/transport/ScreenIndicatorNotification.h"
#include "net/transport/SocketProxy.h"

namespace cataloguetest {
namespace {

// The cells of the development world's map reply around the player's city, in its order.
constexpr const char* kWorldMapCells = "update_map_data 100,200 104,196 95,207 112,188 113,211 87,212 86,188 110,210 97,193 106,214 113,203 89,214 114,190 92,190 96,184 106,191 102,205 98,212 108,195 93,201 107,186 90,186 99,207 111,197 108,190 88,205 103,193 98,199 103,203 398,400 400,402";


using Lines = std::vector<std::string>;

// Fixture for requests that move the player, the city or a march. It adds the fog, cross kingdom
// and scene proxies, a counter for the screen mask and a journal with formatters. Map jumps are
// caught and held back, so a test decides with Arrive when the map has moved. RunRows then
// compares body, journal and state for a table of requests.
class NetProxyKingdomTest : public CatalogueTest {
public:
    void SetUp() override
    {
        CatalogueTest::SetUp();
        Reset();
    }
    // The kingdom numbers and InitDone are static and outlive the fixture. A test that ends in
    // kingdom 2 or sets InitDone would otherwise change the start of the next one.
    void TearDown() override
    {
        ZRGameVO::kid = ZRGameVO::CurrentKid = 1;
        Settings::InitDone = false;
        CatalogueTest::TearDown();
    }
    void Reset()
    {
        ResetModels();
        // Puts both the player's kingdom and the one on view back to 1, since a travel row leaves
        // them at 2.
        ZRGameVO::kid = ZRGameVO::CurrentKid = 1;
        fog = std::make_shared<MapFogProxy>();
        cross = std::make_shared<CrossKVKProxy>();
        // The counter gets an empty scene object, so it keeps count of the masks without one to
        // show.
        counter = std::make_shared<ScreenIndicatorCounter>(engine::Weak<engine::SceneObject> {});
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(fog);
        facade.RegisterProxy(cross);
        facade.RegisterProxy(std::make_shared<SceneProxy>());
        // Writes a jump as kingdom and cell, with "menu" if a menu is to open and "then" if
        // something waits for the arrival: "mapCommand 2 300,310 then". The completion is stored
        // and not run.
        auto jump = [this](const ZR::MVC::NotificationPtr& n) {
            auto s = std::dynamic_pointer_cast<SearchMapNotification>(n);
            if (s)
                jumps.push_back(s->callback);
            return std::string(n->Name()) + (s ? " " + std::to_string(s->kid) + " " + std::to_string(s->localX) + "," + std::to_string(s->localY)
                                                        + (s->isShowMenu ? " menu" : "") + (s->callback ? " then" : "")
                                                  : "");
        };
        // Passes the notification on to the counter before writing it down, so Count follows the
        // same shows and hides that the journal lists.
        auto screen = [this](const ZR::MVC::NotificationPtr& n) {
            auto s = std::dynamic_pointer_cast<ScreenIndicatorNotification>(n);
            if (s)
                counter->Handle(*s);
            return std::string(n->Name()) + (s && s->isCount ? " counted" : "") + (s && s->isNet ? " net" : "");
        };
        // Lists the updated cells in the order of the notification. An update with no cells is
        // just "update_map_data", which the tile detail row expects.
        auto cells = [](const ZR::MVC::NotificationPtr& n) {
            std::string line(n->Name());
            if (auto u = std::dynamic_pointer_cast<UpdateMapNotication>(n))
                for (const auto& c : u->updateList)
                    line += " " + std::to_string(c->localX) + "," + std::to_string(c->localY);
            return line;
        };
        auto market = [](const ZR::MVC::NotificationPtr& n) {
            auto m = std::dynamic_pointer_cast<MarketNotification>(n);
            return std::string(n->Name()) + " " + (m ? m->name : "?");
        };
        // Writes the job's id, or -1 if the notification is of another type, so a wrong type shows
        // up as a wrong line and not as a crash.
        auto embassy = [](const ZR::MVC::NotificationPtr& n) {
            auto e = std::dynamic_pointer_cast<EmbassyNotification>(n);
            return std::string(n->Name()) + " " + std::to_string(e ? e->JobID : -1);
        };
        auto channel = [](const ZR::MVC::NotificationPtr& n) {
            auto c = std::dynamic_pointer_cast<ChatNotification>(n);
            return std::string(n->Name()) + (c && c->isFirstActive ? " first" : "");
        };
        // These lines go into the fixture's journal as well, so both sets can be compared as one
        // sequence.
        facade.RegisterMediator(std::make_shared<MoreJournal>(journal->lines,
            std::vector<std::pair<std::string_view, MoreJournal::Line>> { { DefaultNotication::LOAD_MAP_START, MoreJournal::Name() },
                { DefaultNotication::LOAD_MAP_END, MoreJournal::Name() }, { UpdateMapNotication::UPDATE_MAP_DATA, cells },
                { MapProxy::UPDATE_MARCH_LINE, MoreJournal::Name() }, { SearchMapNotification::SEARCH_MAP, jump },
                { SearchMapNotification::MAP_COMMAND, jump }, { HideFrameNotication::NAME, [](const ZR::MVC::NotificationPtr& n) {
                     auto h = std::dynamic_pointer_cast<HideFrameNotication>(n);
                     return "hide " + (h ? h->ID : std::string("?"));
                 } },
                { ScreenIndicatorNotification::SHOW_SCREEN_INDICATOR, screen }, { ScreenIndicatorNotification::HIDE_SCREEN_INDICATOR, screen },
                { MarketNotification::RESOURCE_HELP_NOTICE, market }, { std::string_view("build_tower_successed"), MoreJournal::Name() },
                { EmbassyNotification::RECALL_PLAYER_REINFORCE, embassy }, { DefaultNotication::UPDATE_VIEW_POINT, MoreJournal::Name() },
                { ChatNotification::ACTIVE_CROSS_CHANNEL, channel } }));
        // The player's castle view point and one more, which a fog reset empties.
        for (auto type : { MapViewPointType::CASTLE, MapViewPointType::CASTLE }) {
            // Both points keep their starting x of 0, so a state reads "fog 2 at 0" until
            // something moves them or empties the list.
            auto point = std::make_shared<MapViewPoint>();
            point->type = type;
            point->playerId = 1001;
            fog->viewpoints.push_back(point);
        }
        // Also drops completions that an earlier row never ran; they would otherwise fire at this
        // row's Arrive.
        jumps.clear();
        journal->lines.clear();
    }
    std::function<void()> Callback()
    {
        return [this] { journal->lines.push_back("callback"); };
    }
    // Runs the map jumps' completions, as the map does once it has moved.
    void Arrive()
    {
        // A jump without a completion is stored as an empty function, and calling that would
        // throw, hence the test.
        for (auto& done : jumps)
            if (done)
                done();
        // Cleared so that a second Arrive does not run the same completions again.
        jumps.clear();
    }
    // Looks up the worker with marchId and writes its uid and dragon, as in "5406_MARCH_1 dragon 3
    // L7". A worker without march data reads "dragon -1 L0", the same as one whose data says it
    // has no dragon.
    std::string March() const
    {
        for (const auto& w : city->City.workers)
            if (w->id == marchId)
                return w->uid() + " dragon " + std::to_string(w->marchWorker ? w->marchWorker->dragon_type : -1) + " L"
                    + std::to_string(w->marchWorker ? w->marchWorker->dragon_level : 0);
        return "no march";
    }
    // One line with the player's kingdom and the one on view, the city's cell, the resources, the
    // number of fog view points with the first one's x, and the march. An empty list of points
    // gives "fog 0 at -1".
    std::string State() const
    {
        return "kid " + std::to_string(ZRGameVO::kid) + "/" + std::to_string(ZRGameVO::CurrentKid) + " | city " + std::to_string(city->City.xCoord) + ","
            + std::to_string(city->City.yCoord) + " | " + Resources() + " | fog " + std::to_string(fog->viewpoints.size()) + " at "
            + std::to_string(fog->viewpoints.empty() ? -1 : fog->viewpoints.front()->x) + " | " + March();
    }

    // A template because Row is declared after this class and itself names the class in its call.
    // The body is only resolved when a test uses it, when Row is known.
    template <class Row>
    void RunRows(const std::vector<Row>& rows)
    {
        for (const Row& c : rows) {
            SCOPED_TRACE(c.name);
            Reset();
            // With no reply of its own a row gets the fixture's. RunRows does not take a reply
            // back, so in these tables the row that uses the fixture's reply stands before the one
            // that sets another for the same code.
            if (c.reply)
                server.SetReply(c.code, c.reply);
            // The journal is not cleared after the call here, unlike in the item and equipment
            // tables. Lines written while sending count too, such as "show_screen_indicator
            // counted".
            ASSERT_TRUE(Handled(c.code, [&] { c.call(*this); }));
            EXPECT_EQ(Body(c.code), c.body);
            // The completions run after the reply is handled and before the journal is compared.
            // What waits for the arrival, such as the callback of a travel, thus comes after its
            // mapCommand line.
            Arrive();
            EXPECT_EQ(journal->lines, c.journal);
            EXPECT_EQ(State(), c.state);
        }
    }

    // The march the state shows: the world sends a new one as 5406 and recalls its running 5401.
    int64_t marchId { 5406 };
    std::shared_ptr<MapFogProxy> fog;
    std::shared_ptr<CrossKVKProxy> cross;
    std::shared_ptr<ScreenIndicatorCounter> counter;
    // Completions of the jumps seen so far, in order, including empty ones.
    std::vector<std::function<void()>> jumps;
};

// One request with its expected outcome. Body and state are plain pointers, so text that is built
// at run time has to outlive the rows.
struct Row {
    const char* name;
    int32_t code;
    const char* reply; // the fixture's when null
    std::function<void(NetProxyKingdomTest&)> call;
    const char* body;
    Lines journal;
    const char* state;
};

// All six coordinates differ, so two of them swapped on the way to the body would be noticed.
ZRClient::MarchLineVO Line()
{
    ZRClient::MarchLineVO line;
    line.startX = 100, line.startY = 200, line.cornerX(105), line.cornerY(205), line.endX = 110, line.endY = 210;
    return line;
}

// The target's kind, type and id go into the march's body. Its player name is not sent; it serves
// the market notice after a resource help.
ZRClient::MapCellVO Target()
{
    ZRClient::MapCellVO cell;
    cell.kind = static_cast<ResourceKindConstants>(2);
    cell.obj_type = 2;
    cell.obj_id = 3001;
    cell.playerName("Raider");
    return cell;
}

// The march reply with the job's sub type and content.
std::string MarchReply(int32_t subType, const char* content)
{
    // The content is put in without quotes, so it must itself be a JSON object, such as "{}". The
    // job's id 5406 is the one March looks for unless a test changes marchId.
    return R"({"job":{"player_id":1001,"id":5406,"type":30,"sub_type":)" + std::to_string(subType)
        + R"(,"start_time":1767000000,"end_time":1767000300,"status":1,"content":)" + content + R"(},"troops":{"10001":90},
        "player_resource":{"id":1001,"food":50000,"wood":50000,"gold":500},"player_config":{"id":1001,"name":"DevLord","level":5}})";
}

TEST_F(NetProxyKingdomTest, TheKingdomTravelAndDetailRequestsSendTheirKeysAndApplyTheirRepliesInOrder)
{
    // Kept in a variable of the test because the row stores only its c_str(), which is valid as
    // long as this string lives.
    const std::string marchState = "kid 1/1 | city 100,200 | food 850000 wood 720000 gold 12500 | fog 2 at 0 | 5406_MARCH_1 dragon -1 L0";
    // The two travel rows show the order to keep: the city and resources are applied first, then
    // the jump is sent, and the fog is emptied and the caller told on arrival. The reply's
    // to_world_id 2 goes with the state "kid 2/2", while coming back leaves "kid 1/1".
    const std::vector<Row> rows = {
        { "a kingdom's state: open at 2", 15006, nullptr, [](auto& t) { t.net.OnGetKingdomState(2, [&t](bool open) { t.journal->lines.push_back(open ? "open" : "closed"); }); },
            R"({"world_id":2})", { "open" }, "kid 1/1 | city 100,200 | food 0 wood 0 gold 500 | fog 2 at 0 | no march" },
        { "a kingdom in any other state is closed", 15006, R"({"world_id":2,"state":1})",
            [](auto& t) { t.net.OnGetKingdomState(2, [&t](bool open) { t.journal->lines.push_back(open ? "open" : "closed"); }); }, R"({"world_id":2})",
            { "closed" }, "kid 1/1 | city 100,200 | food 0 wood 0 gold 500 | fog 2 at 0 | no march" },
        { "travelling to the event's kingdom: the dialog, the city, items, resources, the kingdoms, the jump, the fog on arrival, the callback",
            13521,
            R"({"city":{"city_id":2001,"name":"DevCity","xCoord":300,"yCoord":310,"level":5,"from_world_id":1,"to_world_id":2},"item":{"4001":0},
                "player_resource":{"id":1001,"food":50000,"wood":50000,"gold":400}})",
            [](auto& t) { t.net.CrossToServer(100, 2, t.Callback()); }, R"({"gold":100,"world_id":2})",
            { "hide itemnavigationdialog", "update_city_defense", "cityStateUpdate", "resource_change", "mapCommand 2 300,310 then", "callback" },
            "kid 2/2 | city 300,310 | food 50000 wood 50000 gold 400 | fog 0 at -1 | no march" },
        { "coming back by request: the home kingdom is not sent, the jump goes there", 13522, nullptr,
            [](auto& t) { t.net.CrossBackServer(50, 100, 200, 1, t.Callback()); }, R"({"gold":50,"x":100,"y":200})",
            { "update_city_defense", "cityStateUpdate", "resource_change", "mapCommand 1 100,200 then", "callback" },
            "kid 1/1 | city 100,200 | food 850000 wood 720000 gold 12400 | fog 0 at -1 | no march" },
        { "the event's kingdoms, first time", 15007, nullptr, [](auto& t) { t.net.GetCrossServerList(true); }, "{}", { "ACTIVE_CROSS_CHANNEL first" },
            "kid 1/1 | city 100,200 | food 0 wood 0 gold 500 | fog 2 at 0 | no march" },
        { "a throne building's troops go to the caller only", 17008, nullptr,
            [](auto& t) {
                // The reply is handed to the caller and no model changes, so the callback's line
                // is the only one in the journal.
                t.net.OnGetThroneTroopInfo(9001, 13, [&t](const ZRServer::APiThroneTroopInfo& info) {
                    t.journal->lines.push_back("troops " + std::to_string(info.player_ids.size()) + " " + info.dragon_name);
                });
            },
            R"({"obj_id":9001,"obj_type":13})", { "troops 1 Ash" }, "kid 1/1 | city 100,200 | food 0 wood 0 gold 500 | fog 2 at 0 | no march" },
        { "a tile's detail for an object the cell does not hold: an empty update, then the callback", 15005, nullptr,
            [](auto& t) { t.net.OnGetSceneTileInfo(110, 210, t.Callback()); }, R"({"x":110,"y":210})", { "update_map_data", "callback" }, "kid 1/1 | city 100,200 | food 0 wood 0 gold 500 | fog 2 at 0 | no march" },
        { "a march: resources and configuration, the job, the troops, the callback with its id and type", 13031, nullptr,
            [](auto& t) {
                // The numbers after the callback can be traced in the body: 1 breaks the peace
                // shield, 0 is is_loop, then the resources, 60 as rally_time, 5402 as
                // target_job_id, 3 as tower_id and 77 as dragon_id. The last two, -1 and 0, are
                // the dragon's type and level, which are not sent.
                t.net.OnCreateMarch(7, MarchSubType::ATTACK, Line(), Target(), { { 10001, 10 } },
                    [&t](int64_t id, int32_t type) { t.journal->lines.push_back("march " + std::to_string(id) + " " + std::to_string(type)); }, 1, 0,
                    { { 1, 500 } }, 60, 5402, 3, 77, -1, 0);
            },
            R"({"jw_id":7,"march_type":1,"start_x":100,"start_y":200,"corner_x":105,"corner_y":205,"end_x":110,"end_y":210,"troops":{"10001":10},)"
            R"("resources":{"1":500},"kind":2,"target_objtype":2,"target_objid":3001,"is_loop":0,"do_break_peaceshield":1,"rally_time":60,)"
            R"("target_job_id":5402,"tower_id":3,"dragon_id":77})",
            { "resource_change", "player_status_change", "updateTroops", "march 5406 30" }, marchState.c_str() },
    };
    RunRows(rows);
}

// Here the held city is still abroad when the reply shows it at home. Applying such a record first
// runs the return steps, with a jump of their own, and then the request's usual steps follow.
TEST_F(NetProxyKingdomTest, ACityRecordThatShowsTheCityHomeRunsTheReturnStepsBeforeItIsApplied)
{
    ZR::MVC::Facade::Instance().RegisterProxy(std::make_shared<NetProxy>());
    // The held record puts the city of kingdom 1 into kingdom 2. Without it the reply would bring
    // no change of kingdom, and the return steps would have no cause to run.
    ZRServer::ReceiveInitCityVO away;
    away.city_id = 2001;
    away.xCoord = 300;
    away.yCoord = 310;
    away.from_world_id = 1;
    away.to_world_id = 2;
    city->City.Seed(away);
    // The static numbers are set to match the seeded city, so the change back to 1 can only come
    // from the reply.
    ZRGameVO::kid = ZRGameVO::CurrentKid = 2;
    // A to_world_id of 0 together with from_world_id 1 is how the record says that the city stands
    // in its home kingdom.
    server.SetReply(13522, R"({"city":{"city_id":2001,"xCoord":140,"yCoord":240,"level":5,"from_world_id":1,"to_world_id":0},
        "player_resource":{"id":1001,"food":50000,"wood":50000,"gold":400}})");
    ASSERT_TRUE(Handled(13522, [&] { net.CrossBackServer(50, 140, 240, 1, Callback()); }));
    // Checked before Arrive, so the kingdom must have changed while the reply was handled and not
    // when the map arrived.
    EXPECT_EQ(ZRGameVO::kid, 1) << "the held city's home, before the record is applied";
    EXPECT_EQ(ZRGameVO::CurrentKid, 1);
    Arrive();
    // Two jumps to the same cell are expected: one from the return steps, ahead of the city's
    // update, and one from the request after the resources. Both have a completion, yet the
    // caller's callback runs once.
    EXPECT_EQ(journal->lines, (Lines { "mapCommand 1 140,240 then", "update_city_defense", "cityStateUpdate", "resource_change", "mapCommand 1 140,240 then",
                                  "callback" }));
    EXPECT_EQ(State(), "kid 1/1 | city 140,240 | food 50000 wood 50000 gold 400 | fog 0 at -1 | no march");
}

// The request knows the dragon's type and level, and the reply's job may not. They are filled in
// only if the job's content has a dragon type of -1 and the request names a dragon; a type the
// server gave is kept.
TEST_F(NetProxyKingdomTest, AMarchLearnsItsDragonOnlyWhenItsJobSaysNoneAndTheRequestHasOne)
{
    struct Case {
        const char* name;
        std::string reply;
        int32_t dragonType;
        const char* march;
        Lines journal;
    };
    // With 3 and level 7 in the request, a job saying -1 becomes "dragon 3 L7", while a job saying
    // type 2, level 4 stays "dragon 2 L4". A content with no dragon key is not the same as -1 and
    // gets nothing written in.
    const Case cases[] = {
        { "the job says -1, the request a dragon: written in before seeding", MarchReply(1, R"({"dragon_type":-1,"dragon_level":0})"), 3,
            "5406_MARCH_1 dragon 3 L7", { "resource_change", "player_status_change", "updateTroops", "march" } },
        { "the request has none: left", MarchReply(1, R"({"dragon_type":-1,"dragon_level":0})"), -1, "5406_MARCH_1 dragon -1 L0",
            { "resource_change", "player_status_change", "updateTroops", "march" } },
        { "the job knows its dragon: left", MarchReply(1, R"({"dragon_type":2,"dragon_level":4})"), 3, "5406_MARCH_1 dragon 2 L4",
            { "resource_change", "player_status_change", "updateTroops", "march" } },
        { "a content without a dragon is left alone", MarchReply(1, R"({"b_id":1})"), 3, "5406_MARCH_1 dragon -1 L0",
            { "resource_change", "player_status_change", "updateTroops", "march" } },
        { "a resource help tells the market the target's name", MarchReply(4, "{}"), -1, "5406_MARCH_4 dragon -1 L0",
            { "resource_change", "player_status_change", "updateTroops", "RESOURCE_HELP_NOTICE Raider", "march" } },
        { "a fog tower's march announces the tower", MarchReply(15, "{}"), -1, "5406_MARCH_15 dragon -1 L0",
            { "resource_change", "player_status_change", "updateTroops", "build_tower_successed", "march" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        server.SetReply(13031, c.reply);
        ASSERT_TRUE(Handled(13031, [&] {
            // Every row asks for an ATTACK march, while the reply's sub type varies. The market
            // notice for 4 and the tower's line for 15 therefore follow the job that came back,
            // not the type asked for.
            net.OnCreateMarch(7, MarchSubType::ATTACK, Line(), Target(), {}, [this](int64_t, int32_t) { journal->lines.push_back("march"); }, 0, 0, {}, 0, 0,
                0, 77, c.dragonType, 7);
        }));
        EXPECT_EQ(March(), c.march);
        EXPECT_EQ(journal->lines, c.journal);
    }
}

// The owner in the reply's job decides. For the player's own march the reply is applied; for
// another player's the embassy is told and the rest is left alone. The caller's callback runs in
// both cases.
TEST_F(NetProxyKingdomTest, ARecallOfAnotherPlayersMarchOnlyTellsTheEmbassy)
{
    // Only the id is filled in, which is sent as jw_id. The rows capture the shared pointer by
    // value, so each call has the same worker.
    auto worker = std::make_shared<ZRClient::Worker>();
    worker->id = 5401;
    // The recalled march has another id than a new one. Reset does not touch marchId, so setting
    // it once here holds for both rows.
    marchId = 5401;
    // The second reply also carries gold 1 and an item count. The state still shows gold 500,
    // which proves that these were passed over for a job of player 3003.
    const std::vector<Row> rows = {
        { "the player's own march: the job, then the items, then the callback", 13032, nullptr,
            [worker](auto& t) { t.net.OnMarchCallBack(worker, 4001, 1, 0, t.Callback()); }, R"({"jw_id":5401,"item_id":4001,"item_count":1,"gold":0})",
            { "callback" }, "kid 1/1 | city 100,200 | food 0 wood 0 gold 500 | fog 2 at 0 | 5401_MARCH_2 dragon -1 L0" },
        { "another player's march sent home: the embassy only, the callback still", 13032,
            R"({"job":{"player_id":3003,"id":6401,"type":30,"sub_type":2,"status":1},"player_resource":{"gold":1},"item":{"4001":0}})",
            [worker](auto& t) { t.net.OnMarchCallBack(worker, 0, 0, 0, t.Callback()); }, R"({"jw_id":5401,"item_id":0,"item_count":0,"gold":0})",
            { "RECALL_PLAYER_REINFORCE 6401", "callback" }, "kid 1/1 | city 100,200 | food 0 wood 0 gold 500 | fog 2 at 0 | no march" },
    };
    RunRows(rows);
    EXPECT_EQ(SentBy([&] { net.OnMarchCallBack(nullptr, 0, 0, 0, Callback()); }), std::vector<int32_t> {}) << "no march, nothing sent";
}

// Follows a relocation through its three outcomes: a random move that jumps to the new cell, a
// chosen cell with a mask but no jump, and a move to another kingdom that only restarts.
TEST_F(NetProxyKingdomTest, TheRelocationsFollowTheCityAndAMoveIntoAnotherKingdomRestartsWithNothingApplied)
{
    // A to_world of 0 and one of 1, the player's own kingdom, both count as staying, so the city
    // and the first view point move to 120. Only 2 is a move away, after which neither the city's
    // cell nor the callback may show a trace of the reply.
    const std::vector<Row> rows = {
        { "at random: resources, the city, items, the callback, the jump without completion, the castle's view point", 13081, nullptr,
            [](auto& t) { t.net.OnRandomRelocateCity(2001, 20001, 1, 0, t.Callback()); }, R"({"city_id":2001,"item_id":20001,"item_count":1,"gold":0})",
            { "resource_change", "update_city_defense", "cityStateUpdate", "callback", "mapCommand 1 150,250", "update_view_point" },
            "kid 1/1 | city 150,250 | food 850000 wood 720000 gold 12500 | fog 2 at 150 | no march" },
        { "to a cell of this kingdom: the counted mask up and down, then as at random but with no jump", 13080, nullptr,
            [](auto& t) { t.net.OnRelocateCity(2001, 120, 220, 20002, 1, 0, t.Callback(), 0); },
            R"({"city_id":2001,"to_x":120,"to_y":220,"item_id":20002,"item_count":1,"gold":0,"to_world":0})",
            { "show_screen_indicator counted", "hide_screen_indicator counted", "resource_change", "update_city_defense", "cityStateUpdate", "callback",
                "update_view_point" },
            "kid 1/1 | city 120,220 | food 850000 wood 720000 gold 12500 | fog 2 at 120 | no march" },
        { "naming the own kingdom is no move away", 13080, nullptr, [](auto& t) { t.net.OnRelocateCity(2001, 120, 220, 20002, 1, 0, t.Callback(), 1); },
            R"({"city_id":2001,"to_x":120,"to_y":220,"item_id":20002,"item_count":1,"gold":0,"to_world":1})",
            { "show_screen_indicator counted", "hide_screen_indicator counted", "resource_change", "update_city_defense", "cityStateUpdate", "callback",
                "update_view_point" },
            "kid 1/1 | city 120,220 | food 850000 wood 720000 gold 12500 | fog 2 at 120 | no march" },
        { "into another kingdom: the mask down, then the restart and nothing else", 13080, nullptr,
            [](auto& t) {
                // Set within the call because the restart is recognised by this flag going back to
                // false, and it has to be true for that to be seen.
                Settings::InitDone = true;
                t.net.OnRelocateCity(2001, 120, 220, 20002, 1, 0, t.Callback(), 2);
            },
            R"({"city_id":2001,"to_x":120,"to_y":220,"item_id":20002,"item_count":1,"gold":0,"to_world":2})",
            { "show_screen_indicator counted", "hide_screen_indicator counted" },
            "kid 1/1 | city 100,200 | food 0 wood 0 gold 0 | fog 2 at 0 | no march" }, // the restart emptied the player's record
    };
    RunRows(rows);
    // The row into the other kingdom is the one that set the flag, so it can only be false here if
    // the restart ran.
    EXPECT_FALSE(Settings::InitDone) << "the soft restart";
}

// All three calls ask for 501 gold with 500 held. The price has to be checked before the mask goes
// up, since with no request there is no reply to take it down.
TEST_F(NetProxyKingdomTest, ARelocationShortOfGoldSendsNothingAndShowsNoMask)
{
    struct Case {
        const char* name;
        int32_t code;
        std::function<void(NetProxyKingdomTest&)> call;
    };
    const Case cases[] = {
        { "to a cell", 13080, [](auto& t) { t.net.OnRelocateCity(2001, 120, 220, 0, 0, 501, t.Callback(), 0); } },
        { "at random", 13081, [](auto& t) { t.net.OnRandomRelocateCity(2001, 0, 0, 501, t.Callback()); } },
        { "a recall", 13032, [](auto& t) {
             auto worker = std::make_shared<ZRClient::Worker>();
             t.net.OnMarchCallBack(worker, 0, 0, 501, t.Callback());
         } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        EXPECT_EQ(SentBy([&] { c.call(*this); }), std::vector<int32_t> {});
        // The journal is compared whole, so a "show_screen_indicator counted" line or a callback
        // would fail the row as well.
        EXPECT_EQ(journal->lines, (Lines { "gold_not_enough" }));
    }
}

// A relocation puts up a counted mask, and each show needs one hide. The error path must do its
// own hide, for both error types, or the count stays at 1 and later pairs never bring it back to
// 0.
TEST_F(NetProxyKingdomTest, AFailedRelocationTakesTheCountedMaskDownSoThePurchasesMaskPairsUp)
{
    for (int32_t errorType : { 0, 1 }) {
        SCOPED_TRACE(errorType);
        Reset();
        // The errors of the first pass would otherwise satisfy the check of the second.
        capture->netErrors.clear();
        server.SetError(13080, 9, "cell taken", errorType);
        net.OnRelocateCity(2001, 120, 220, 20002, 1, 0, Callback(), 0);
        // Waits for exactly one hide. A second one would be as wrong as none, and Settle below
        // leaves time for it to arrive before the count is read.
        ASSERT_TRUE(Pump([&] { return std::count(journal->lines.begin(), journal->lines.end(), "hide_screen_indicator counted") == 1; }));
        Settle();
        EXPECT_EQ(counter->Count(), 0);
        EXPECT_FALSE(capture->netErrors.empty()) << "the server's alert still shows";
        EXPECT_EQ(std::count(journal->lines.begin(), journal->lines.end(), "callback"), 0);
        // The city is still in its old column, so nothing of the failed move was applied.
        EXPECT_EQ(city->City.xCoord, 100);

        // A purchase's counted show and hide afterwards leave no mask.
        SocketProxy::ShowScreenIndicator(true, false);
        SocketProxy::HideScreenIndicator(true);
        // The pair above returns the count to where it was. It can only be 0 here if the failed
        // relocation left 0 behind.
        EXPECT_EQ(counter->Count(), 0);
    }
}

// A map reply first clears, then seeds. With dirty grids only their objects go and the march lines
// stay; without them all old objects and lines go. If threaded, the work is put into the map's
// queue and nothing changes yet.
TEST_F(NetProxyKingdomTest, AMapReplyClearsTheDirtyGridsOrEverythingAndTheMarchLinesThenSeedsOrIsOnlyQueued)
{
    struct Case {
        const char* name;
        // No value means that everything is cleared, which is different from a list that names
        // certain grids.
        std::optional<NetProxy::Grids> dirty;
        bool isThread;
        int32_t kid;
        Lines journal;
        const char* cells;
        const char* lines;
        size_t queued;
    };
    const Case cases[] = {
        { "dirty grids: only their objects cleared; the old line kept", NetProxy::Grids { { 1, 2 } }, false, 1,
            { "loadMapStart", kWorldMapCells, "update_march_line", "loadMapEnd" }, "15,25 none | 305,305 obj 8802 | 100,200 obj 2001", "999 7701 7702 7703",
            0 },
        { "no dirty grids: every object and the march lines cleared", std::nullopt, false, 1,
            { "loadMapStart", kWorldMapCells, "update_march_line", "loadMapEnd" }, "15,25 none | 305,305 none | 100,200 obj 2001", "7701 7702 7703", 0 },
        { "threaded: the start and the objects only queued", std::nullopt, true, 1, {}, "15,25 obj 8801 | 305,305 obj 8802 | 100,200 none", "999", 2 },
        { "the objects go under the player's kingdom, not the one on view", std::nullopt, false, 2,
            { "loadMapStart", kWorldMapCells, "update_march_line", "loadMapEnd" }, "15,25 none | 305,305 none | 100,200 obj 2001", "7701 7702 7703", 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        // Differs from the player's kingdom in the last row only. The cells expected there equal
        // those of the second row, so the kingdom on view has no part in where the objects go.
        ZRGameVO::CurrentKid = c.kid;
        auto old = [](int64_t id, int32_t x, int32_t y) {
            ZRServer::ApiSceneObj o;
            o.obj_type = 1;
            o.obj_id = id;
            o.x = x;
            o.y = y;
            return o;
        };
        ZRServer::ApiSceneObj route;
        route.obj_type = static_cast<int32_t>(MapTypeConstants::MARCH_ROUTE);
        route.obj_id = 999;
        route.job_id = 5999;
        // The old state is seeded under kingdom 1, the player's, so that each row begins with two
        // objects and one line.
        map->SeedMap({ old(8801, 15, 25), old(8802, 305, 305), route }, 1);
        // Seeding the old objects can write lines as well, and they must not be taken for the
        // reply's.
        journal->lines.clear();
        ASSERT_TRUE(Handled(15001, [&] { net.OnGetMapData({ { 10, 20 } }, c.dirty, c.isThread); }));
        EXPECT_EQ(Body(15001), R"({"cells":[[10,20]]})");
        EXPECT_EQ(journal->lines, c.journal);
        std::string cells;
        for (auto [x, y] : { std::pair { 15, 25 }, std::pair { 305, 305 }, std::pair { 100, 200 } }) {
            // The three cells are one in the dirty grid, one outside it, and the city's cell,
            // which only the new reply fills.
            const auto cell = map->MapVO()->GetCell(x, y);
            cells += (cells.empty() ? "" : " | ") + std::to_string(x) + "," + std::to_string(y)
                + (cell->IsEmpty() ? std::string(" none") : " obj " + std::to_string(cell->obj_id));
        }
        EXPECT_EQ(cells, c.cells);
        std::string lines;
        for (const auto& [id, line] : map->marchLineLib)
            lines += (lines.empty() ? "" : " ") + std::to_string(id);
        EXPECT_EQ(lines, c.lines);
        // Two are expected for the threaded row, the start and the objects, and none where the
        // reply was seeded at once.
        EXPECT_EQ(map->messages.size(), c.queued);
    }
}

// The other half of the threaded case: running the queued messages must give the same lines and
// cells as a reply that was seeded directly.
TEST_F(NetProxyKingdomTest, AQueuedMapReplySeedsWhenItsTurnComes)
{
    ASSERT_TRUE(Handled(15001, [&] { net.OnGetMapData({ { 10, 20 } }, std::nullopt, true); }));
    ASSERT_EQ(map->messages.size(), 2u);
    // The messages are run in the order they were queued, since the first one writes
    // "loadMapStart" and the second seeds the objects.
    for (auto& message : map->messages)
        message();
    // The journal was not cleared after the request, so this also shows that nothing had been
    // written before the messages ran.
    EXPECT_EQ(journal->lines, (Lines { "loadMapStart", kWorldMapCells, "update_march_line", "loadMapEnd" }));
    EXPECT_EQ(map->MapVO()->GetCell(100, 200)->obj_id, 2001);
}

}
}

namespace cataloguetest {
namespace {

// A failed map reply ends the loading it began, queued or not: the HUD's mark goes again.
TEST_F(NetProxyKingdomTest, AFailedMapReplyEndsItsLoading)
{
    // The direct and the queued way are both tried, as the end of the loading reaches the journal
    // by a different path in each.
    for (bool isThread : { false, true }) {
        SCOPED_TRACE(isThread);
        Reset();
        server.SetError(15001, 9, "map busy", 0);
        net.OnGetMapData({ { 10, 20 } }, std::nullopt, isThread);
        // Each round of the pump also runs what is queued, as the map would. The queue is emptied
        // after that, or the same message would run again in the next round and the count of
        // "loadMapEnd" could pass 1.
        ASSERT_TRUE(Pump([&] {
            for (auto& message : map->messages)
                message();
            map->messages.clear();
            return std::count(journal->lines.begin(), journal->lines.end(), "loadMapEnd") == 1;
        })) << "the loading never ended";
        // The start has to be in the journal too: an end without its start would not be the pair
        // the loading mark needs.
        EXPECT_EQ(journal->lines.front(), "loadMapStart");
        EXPECT_TRUE(map->MapVO()->GetCell(100, 200)->IsEmpty()) << "nothing seeded";
    }
}

}
}
