// Item use and purchase through the devserver: the warnings before a use, the request each
// item is routed to with its keys, who hears of a refusal, and the success toasts.
#include "tests/game/catalogue/CatalogueFixture.h"
#include "content/HardCodeSystem.h"
#include "content/I18n.h"
#include "core/scene/SearchMapNotification.h"
#include "core/time/Settings.h"
#include "game/mainscene/SceneProxy.h"
#include "game/city/Worker.h"
#include "game/dragon/DragonVO.h"
#include "game/events/loginchest/ActivityLoginProxy.h"
#include "game/war/AllianceBuildingVO.h"
#include "game/war/AllianceTerritoryProxy.h"
#include "game/war/CrossKVKProxy.h"
#include "game/war/RallyAttackLockedItem.h"
#include "net/records/WheelRecords.h"
#include "ui/alert/AlertVO.h"

namespace cataloguetest {
namespace {

using Lines = std::vector<std::string>;

// One item of each routed type (5001 ..), the teleports and the other routed ids, a
// stamina item worth 10, a food boost, a plain item (4001) and a choose box (4013).
constexpr const char* USE_ITEMS = "ID,TYPE,VALUE,NAME,ICON_NAME,ICON_BG,ORG,STORE,ALLIANCE,UNLOCK,USEABLE,MULTI,LINK,LINK_NUM,HIDE\n"
                                  "4001,401,1,item.a,icon_a,,,,,1,1,0,,0,0\n"
                                  "4013,13,\"[[1,40101,1],[2,1,50000]]\",item.box,icon_box,,,,,1,1,0,,0,0\n"
                                  "5001,400,5,item.speed,icon_speed,,,,,1,1,0,,0,0\n"
                                  "5002,201,1,item.march_speed,i,,,,,1,1,0,,0,0\n"
                                  "5003,202,1,item.recall,i,,,,,1,1,0,,0,0\n"
                                  "5004,204,1,item.reset1,i,,,,,1,1,0,,0,0\n"
                                  "5005,204,1,item.reset2,i,,,,,1,1,0,,0,0\n"
                                  "5006,206,1,item.dragon_exp,i,,,,,1,1,0,,0,0\n"
                                  "5007,207,1,item.dragon_soul,i,,,,,1,1,0,,0,0\n"
                                  "5008,413,10,item.dragon_love,i,,,,,1,1,0,,0,0\n"
                                  "5009,405,1,item.bag,i,,,,,1,1,0,,0,0\n"
                                  "40601,406,1,item.rally,i,,,,,1,1,0,,0,0\n"
                                  "40602,406,1,item.dominion,i,,,,,1,1,0,,0,0\n"
                                  "5010,407,1,item.vip_point,i,,,,,1,1,0,,0,0\n"
                                  "5011,408,1,item.vip_active,i,,,,,1,1,0,,0,0\n"
                                  "5012,409,1,item.key,i,,,,,1,1,0,,0,0\n"
                                  "5013,412,1,item.speaker,i,,,,,1,1,0,,0,0\n"
                                  "5014,440,1,item.lucky,i,,,,,1,1,0,,0,0\n"
                                  "5015,4111,1,item.refresh,i,,,,,1,1,0,,0,0\n"
                                  "5016,4115,1,item.jackpot,i,,,,,1,1,0,,0,0\n"
                                  "5017,4116,10,item.defence,i,,,,,1,1,0,,0,0\n"
                                  "5018,4401,1,item.remove,i,,,,,1,1,0,,0,0\n"
                                  "5019,4402,1,item.socket,i,,,,,1,1,0,,0,0\n"
                                  "5020,203,10,item.stamina,i,,,,,1,1,0,,0,0\n"
                                  "5021,311,1,item.food_boost,i,,,,,1,1,0,,0,0\n"
                                  "5022,401,1,item.buffed,i,,,,,1,1,0,,0,0\n"
                                  "20001,200,1,item.random_teleport,i,,,,,1,1,0,,0,0\n"
                                  "20002,200,1,item.advanced_teleport,i,,,,,1,1,0,,0,0\n"
                                  "20003,200,1,item.beginner_teleport,i,,,,,1,1,0,,0,0\n"
                                  "20004,200,1,item.alliance_teleport,i,,,,,1,1,0,,0,0\n"
                                  "20005,200,1,item.cross_teleport,i,,,,,1,1,0,,0,0\n"
                                  "20006,200,1,item.alliance_city,i,,,,,1,1,0,,0,0\n"
                                  "40102,401,1,item.avatar,i,,,,,1,1,0,,0,0\n"
                                  "40301,401,1,item.durability,i,,,,,1,1,0,,0,0\n"
                                  "40302,401,1,item.defense,i,,,,,1,1,0,,0,0\n";
// STORE_PRICE is what a purchase costs, not ORG_PRICE: two of 5001 send 2 x 50 = 100 gold, and
// three of 4001 cost 3 x 200 = 600.
constexpr const char* STORE = "TAB,ID,ORDER,ORG_PRICE,STORE_PRICE,HOT_NUM\n"
                              "1,4001,1,300,200,0\n"
                              "1,5001,2,100,50,0\n"
                              "1,5015,3,100,40,0\n";
// Item 5022 is the buff of type 4.
constexpr const char* BUFFS = "ID,NAME,TYPE,SUBTYPE,LIFETIME,EFFECT_1,EFFECT_1_VALUE,EFFECT_2,EFFECT_2_VALUE,EFFECT_3,EFFECT_3_VALUE,"
                              "EFFECT_4,EFFECT_4_VALUE,EFFECT_5,EFFECT_5_VALUE,EFFECTS\n"
                              "5022,b,4,0,3600,3010010,5,0,0,0,0,0,0,0,0,\n";
// The row for level 5 gives a STAMINA_MAX of 100, the limit against which the stamina warnings are
// worked out.
constexpr const char* HERO5 = "LEVEL,XP_REQUIRED,POWER_GAIN,STAMINA_MAX,ATTACK_DAMAGE,CRITICAL_CHANCE,CRITICAL_MULTIPLIER,MARCH_SPEED,"
                              "SKILL_POINT,MONSTER_SKILL_POINT,REWARD_1,VALUE1,REWARD_2,VALUE2,REWARD_3,VALUE3,REWARD_4,VALUE4\n"
                              "5,90000,0,100,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n";

// The windows asked to hide.
class Hides final : public ZR::MVC::Mediator {
public:
    Hides() : Mediator("ItemUseHides") { }
    // Window ids in the order in which they were asked to hide; the alliance city test compares
    // that order too.
    Lines ids;
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        return { { HideFrameNotication::NAME, [this](const ZR::MVC::NotificationPtr& n) {
                      if (auto h = std::dynamic_pointer_cast<HideFrameNotication>(n))
                          ids.push_back(h->ID);
                  } } };
    }
};

// Tests call the item model and watch the requests at the devserver, the journal of callbacks and
// toasts, and the alert shown last. The members are public because the lambdas in the case tables
// reach them through an ItemUseTest reference, which protected access from a TEST_F class would
// not allow.
class ItemUseTest : public CatalogueTest {
public:
    void SetUp() override
    {
        CatalogueTest::SetUp();
        // The alerts' built-in button texts stay untranslated ("@@" + key) whatever an
        // earlier test of the process loaded.
        ZR::I18N::I18n::ResetForTests();
        HardCodeSystem::ResetForTests();
        // The same preparation that the table tests repeat before each case, so a test without a
        // table starts from the same state.
        Reset();
    }
    void Reset()
    {
        // Runs before everything else here, so that the player, the tables and the stamina set
        // below are not undone by it.
        ResetModels();
        // The world's player, as the replies of the items used describe him.
        player->playerVO->setAllianceID(77);
        gds->SetGDSText(GDS::GDS_items, USE_ITEMS);
        gds->SetGDSText(GDS::GDS_store, STORE);
        gds->SetGDSText(GDS::GDS_buffs, BUFFS);
        gds->SetGDSText(GDS::GDS_hero, HERO5);
        auto& facade = ZR::MVC::Facade::Instance();
        // These three models are made once per test and only registered again, while the hide
        // recorder below is made anew. A case that changes one of them should not count on Reset
        // to undo it.
        facade.RegisterProxy(chests);
        facade.RegisterProxy(cross);
        facade.RegisterProxy(territory);
        facade.RegisterProxy(std::make_shared<NetProxy>());
        hides = std::make_shared<Hides>();
        facade.RegisterMediator(hides);
        // 50 of 100 leaves room for the stamina item's 10, so no stamina warning appears unless a
        // case sets another value.
        player->playerVO->stamina = 50;
        player->playerVO->staminaTime = Settings::ServerTime();
        // Last step: whatever the preparation wrote is dropped, and the journal then holds only
        // what the case itself causes.
        journal->lines.clear();
    }
    // The codes sent by call and by the replies' own follow-ups, the marker left out.
    std::vector<int32_t> Sends(const std::function<void()>& call)
    {
        // Requests of earlier calls are forgotten first, so the result holds only what this call
        // leads to.
        server.ClearReceived();
        call();
        Settle();
        Settle();
        auto codes = Sent();
        std::erase(codes, MARKER);
        return codes;
    }
    // Writes into the same journal as the toasts, so a test can check their order as well as their
    // number. The journal is looked up when the callback runs, not when it is made.
    ItemProxy::Action Callback()
    {
        return [this] { journal->lines.push_back("callback"); };
    }
    // The counterpart for refusals. A separate word lets a test see which of the two callbacks
    // ran.
    ItemProxy::Action Error()
    {
        return [this] { journal->lines.push_back("error"); };
    }
    // "text | title | level | flag | continue / cancel" of the alert shown last.
    std::string AlertText() const
    {
        auto a = Alert();
        // "none" stands for no alert, so the tables can expect its absence with the same
        // comparison.
        if (!a)
            return "none";
        // Level and flag are printed as plain numbers. A teleport warning reads
        // "alert.notice.use.teleport.within | common.warning | 2 | 6 | common.continue /
        // common.cancel".
        return a->desc + " | " + a->title + " | " + std::to_string(static_cast<int>(a->level)) + " | " + std::to_string(a->flag) + " | "
            + a->confirmLabel + " / " + a->cancelLabel;
    }

    // The job a speed-up or a recall is used on; its id 5401 comes back as jw_id in the request
    // bodies.
    static std::shared_ptr<ZRClient::Worker> Job()
    {
        auto w = std::make_shared<ZRClient::Worker>();
        w->id = 5401;
        w->type = WorkerType::BUILDING;
        return w;
    }
    // A dragon whose closeness follows from time: love 95 puts the end 95 x 400 = 38000 seconds
    // ahead. The end is fixed when the dragon is made, which in the case tables is when the table
    // is built. The ids 77 and 2 appear in the request bodies.
    static std::shared_ptr<DragonVO> Dragon(int32_t love = 0, int32_t maxLove = 100)
    {
        auto d = std::make_shared<DragonVO>();
        d->dragon_id = 77;
        d->dragon_type = 2;
        // At the default 0.0025 a second, 400 seconds make one love point.
        d->loveEndTime = Settings::ServerTime() + love * 400;
        d->_maxLoveValue = maxLove;
        return d;
    }
    // A rally to unlock a slot for. The target type decides the route of the dominion item: 13
    // goes to an alliance building, with 9001 as building_id, and 1 to an ordinary slot. A job or
    // march of -1 means there is none, and then no request is sent.
    static std::shared_ptr<RallyAttackLockedItem> Rally(int32_t objType, int64_t job, int64_t march)
    {
        auto r = std::make_shared<RallyAttackLockedItem>();
        r->rallyVO = std::make_shared<AllianceWarItemVO>();
        r->rallyVO->d_objtype = objType;
        r->rallyVO->d_obj_id = 9001;
        r->rallyVO->_job_id = job;
        r->rallyVO->_march_id = march;
        return r;
    }
    // A building for the defence item: 3301 is sent as building_objid, and type 2 matches the row
    // that the warning cases add to the building table. Its current value is left for those cases
    // to set.
    static ZRClient::AllianceBuildingPtr AllianceBuilding()
    {
        auto b = std::make_shared<ZRClient::AllianceBuildingVO>();
        b->id = 3301;
        b->typeId = 2;
        return b;
    }

    // Replaced by each Reset, so ids from an earlier case are not seen again.
    std::shared_ptr<Hides> hides;
    std::shared_ptr<ActivityLoginProxy> chests { std::make_shared<ActivityLoginProxy>() };
    std::shared_ptr<CrossKVKProxy> cross { std::make_shared<CrossKVKProxy>() };
    std::shared_ptr<AllianceTerritoryProxy> territory { std::make_shared<AllianceTerritoryProxy>() };
};

struct RouteCase {
    const char* name;
    // Takes the fixture as an argument instead of capturing it, so the whole table can be built
    // before a case runs.
    std::function<void(ItemUseTest&)> call;
    // All codes in the order sent, follow-ups included; an empty list means that the use must send
    // nothing.
    std::vector<int32_t> sent;
    // The body of the first request sent.
    const char* body;
};

// Calls setItem directly, past the warnings of useItem, so only the routing is tested. After the
// id, the count and the target come two flags: false and true use a held item, true and true buy
// and use it, true and false only buy it. The target's type depends on the item: a job, a dragon,
// a rally, a text, or a list of numbers.
TEST_F(ItemUseTest, EachItemGoesToTheRequestOfItsTypeThenOfItsIdElseToTheGenericUse)
{
    const RouteCase cases[] = {
        { "speed-up on its job", [](auto& t) { t.items->setItem(5001, 2, ItemUseTest::Job(), false, true, {}, {}); }, { 13050 },
            R"({"jw_id":5401,"item_id":5001,"item_count":2,"gold":0})" },
        { "march speed-up", [](auto& t) { t.items->setItem(5002, 1, ItemUseTest::Job(), false, true, {}, {}); }, { 13050 },
            R"({"jw_id":5401,"item_id":5002,"item_count":1,"gold":0})" },
        { "speed-up bought: the gold goes along", [](auto& t) { t.items->setItem(5001, 2, ItemUseTest::Job(), true, true, {}, {}); }, { 13050 },
            R"({"jw_id":5401,"item_id":5001,"item_count":2,"gold":100})" },
        { "speed-up without its job sends nothing", [](auto& t) { t.items->setItem(5001, 1, {}, false, true, {}, {}); }, {}, "none" },
        { "recall", [](auto& t) { t.items->setItem(5003, 1, ItemUseTest::Job(), false, true, {}, {}); }, { 13032 },
            R"({"jw_id":5401,"item_id":5003,"item_count":1,"gold":0})" },
        { "first skill reset row", [](auto& t) { t.items->setItem(5004, 1, {}, false, true, {}, {}); }, { 13112 }, R"({"type":1,"gold":0})" },
        { "second skill reset row", [](auto& t) { t.items->setItem(5005, 1, {}, false, true, {}, {}); }, { 13112 }, R"({"type":2,"gold":0})" },
        { "dragon experience", [](auto& t) { t.items->setItem(5006, 3, ItemUseTest::Dragon(), false, true, {}, {}); }, { 13409 },
            R"({"action":9,"item_type":5006,"item_count":3,"dragon_id":77,"dragon_type":2})" },
        { "dragon soul", [](auto& t) { t.items->setItem(5007, 1, ItemUseTest::Dragon(), false, true, {}, {}); }, { 13409 },
            R"({"action":10,"item_type":5007,"item_count":1,"dragon_id":77,"dragon_type":2})" },
        { "dragon closeness: no dragon id", [](auto& t) { t.items->setItem(5008, 2, ItemUseTest::Dragon(), false, true, {}, {}); }, { 13409 },
            R"({"action":6,"item_type":5008,"item_count":2,"dragon_type":2})" },
        { "equipment bag: one whatever the count", [](auto& t) { t.items->setItem(5009, 5, {}, false, true, {}, {}); }, { 13629 },
            R"({"item_id":5009,"item_count":1,"gold":0})" },
        { "rally slot", [](auto& t) { t.items->setItem(40601, 1, ItemUseTest::Rally(1, 61, 62), false, true, {}, {}); }, { 13036 },
            R"({"item_id":40601,"item_count":1,"jw_id":61,"march_id":62,"self_reserve":0,"gold":0})" },
        { "dominion rally on an alliance building", [](auto& t) { t.items->setItem(40602, 1, ItemUseTest::Rally(13, 61, 62), false, true, {}, {}); },
            { 13039 }, R"({"item_id":40602,"item_count":1,"gold":0,"self_reserve":0,"building_id":9001})" },
        { "dominion rally elsewhere is a rally slot", [](auto& t) { t.items->setItem(40602, 1, ItemUseTest::Rally(1, 61, 62), false, true, {}, {}); },
            { 13036 }, R"({"item_id":40602,"item_count":1,"jw_id":61,"march_id":62,"self_reserve":0,"gold":0})" },
        { "rally without a march sends nothing", [](auto& t) { t.items->setItem(40601, 1, ItemUseTest::Rally(1, 61, -1), false, true, t.Callback(), {}); },
            {}, "none" },
        { "VIP points", [](auto& t) { t.items->setItem(5010, 4, {}, false, true, {}, {}); }, { 13172 }, R"({"item_id":5010,"gold":0,"item_count":4})" },
        { "VIP activation", [](auto& t) { t.items->setItem(5011, 1, {}, false, true, {}, {}); }, { 13171 }, R"({"item_id":5011,"gold":0})" },
        { "chest key without a chest: the gold chest", [](auto& t) { t.items->setItem(5012, 1, {}, false, true, {}, {}); }, { 13312 },
            R"({"chest_type":3,"item_id":5012})" },
        { "chest key on the bronze chest", [](auto& t) { t.items->setItem(5012, 1, int32_t { 1 }, false, true, {}, {}); }, { 13312 },
            R"({"chest_type":1,"item_id":5012})" },
        { "speaker", [](auto& t) { t.items->setItem(5013, 1, std::string("hello"), false, true, {}, {}); }, { 12001 }, R"({"msg":"hello"})" },
        { "lucky stone", [](auto& t) { t.items->setItem(5014, 1, std::vector<int32_t> { 44001, 3 }, false, true, {}, {}); }, { 13633 },
            R"({"use_gem_type":44001,"gem_count":3,"item_type":5014,"gold":0})" },
        { "quest refresh", [](auto& t) { t.items->setItem(5015, 1, int32_t { 2 }, false, true, {}, {}); }, { 16093 }, R"({"type":2,"gold":0})" },
        { "quest refresh bought: the purchase first", [](auto& t) { t.items->setItem(5015, 1, int32_t { 2 }, true, true, {}, {}); }, { 13040, 16093 },
            R"({"item_id":5015,"item_count":1})" },
        { "jackpot", [](auto& t) { t.items->setItem(5016, 1, {}, false, true, {}, {}); }, { 13197 }, "{}" },
        { "alliance building value, then the alliance chat line", [](auto& t) { t.items->setItem(5017, 2, ItemUseTest::AllianceBuilding(), false, true, {}, {}); },
            { 16204, 12002 }, R"({"building_objid":3301,"item_id":5017,"item_count":2,"gold":0})" },
        { "gem removal", [](auto& t) { t.items->setItem(5018, 1, std::vector<int64_t> { 900, 2 }, false, true, {}, {}); }, { 13632 },
            R"({"equip_id":900,"hole_pos":2,"item_type":5018,"gold":0})" },
        { "socket", [](auto& t) { t.items->setItem(5019, 1, std::vector<int64_t> { 900, 3 }, false, true, {}, {}); }, { 13634 },
            R"({"equip_id":900,"hole_pos":3,"item_type":5019,"gold":0})" },
        { "random teleport: one item", [](auto& t) { t.items->setItem(20001, 3, {}, false, true, {}, {}); }, { 13081 },
            R"({"city_id":2001,"item_id":20001,"item_count":1,"gold":0})" },
        { "advanced teleport", [](auto& t) { t.items->setItem(20002, 1, std::vector<int32_t> { 120, 220, 1 }, false, true, {}, {}); }, { 13080 },
            R"({"city_id":2001,"to_x":120,"to_y":220,"item_id":20002,"item_count":1,"gold":0,"to_world":1})" },
        { "advanced teleport home while away", [](auto& t) {
             // The third number of a teleport target is the world. With the city from world 1 and
             // now at 2, a target in world 1 goes out as the return request 13522, which carries
             // no item id or count.
             t.city->City.from_world_id = 1;
             t.city->City.to_world_id = 2;
             t.items->setItem(20002, 1, std::vector<int32_t> { 120, 220, 1 }, false, true, {}, {});
         },
            { 13522 }, R"({"gold":0,"x":120,"y":220})" },
        { "beginner teleport", [](auto& t) { t.items->setItem(20003, 1, std::vector<int32_t> { 130, 230, 1 }, false, true, {}, {}); }, { 13080 },
            R"({"city_id":2001,"to_x":130,"to_y":230,"item_id":20003,"item_count":1,"gold":0,"to_world":1})" },
        { "alliance teleport to a place", [](auto& t) { t.items->setItem(20004, 1, std::vector<int32_t> { 140, 240, 1 }, false, true, {}, {}); },
            { 13080 }, R"({"city_id":2001,"to_x":140,"to_y":240,"item_id":20004,"item_count":1,"gold":0,"to_world":1})" },
        { "alliance teleport without a place asks for it", [](auto& t) { t.items->setItem(20004, 1, {}, false, true, {}, {}); }, { 16105 }, "{}" },
        { "cross-kingdom teleport", [](auto& t) { t.items->setItem(20005, 1, std::vector<int32_t> { 0, 0, 2 }, false, true, {}, {}); }, { 13521 },
            R"({"gold":0,"world_id":2})" },
        { "alliance city: placement, no request", [](auto& t) { t.items->setItem(20006, 1, {}, false, true, t.Callback(), {}); }, {}, "none" },
        { "avatar", [](auto& t) { t.items->setItem(40102, 1, int32_t { 3 }, false, true, {}, {}); }, { 13101 }, R"({"avatar":3,"gold":0})" },
        { "wall durability", [](auto& t) { t.items->setItem(40301, 1, {}, false, true, {}, {}); }, { 13083 }, R"({"city_id":2001,"gold":0})" },
        { "city defence", [](auto& t) { t.items->setItem(40302, 1, {}, false, true, {}, {}); }, { 13084 }, R"({"city_id":2001,"gold":0})" },
        { "a plain item", [](auto& t) { t.items->setItem(4001, 2, int32_t { 2 }, false, true, {}, {}); }, { 13041 }, R"({"item_id":4001,"item_count":2})" },
        { "a plain item bought and used", [](auto& t) { t.items->setItem(4001, 2, {}, true, true, {}, {}); }, { 13042 },
            R"({"item_id":4001,"item_count":2})" },
        { "a choose box: its index", [](auto& t) { t.items->setItem(4013, 3, int32_t { 2 }, false, true, {}, {}); }, { 13041 },
            R"({"item_id":4013,"item_count":3,"index":2})" },
        { "bought only", [](auto& t) { t.items->setItem(5001, 2, ItemUseTest::Job(), true, false, {}, {}); }, { 13040 },
            R"({"item_id":5001,"item_count":2})" },
    };
    for (const RouteCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs fresh models; the return teleport, for one, changes the city's worlds,
        // which would send the later teleports elsewhere.
        Reset();
        EXPECT_EQ(Sends([&] { c.call(*this); }), c.sent);
        // Only the first body is compared, as exact text including the order of the keys. Later
        // requests, such as 12002 after 16204, are checked by their code alone.
        EXPECT_EQ(c.sent.empty() ? std::string("none") : Body(c.sent.front()), c.body);
    }
}

// Runs the routes once more with the devserver refusing the request. Each refusal must reach the
// error callback once and leave the success callback alone, since the caller waits for one of them
// to release its button.
TEST_F(ItemUseTest, EveryRouteHandsARefusalToTheCallersErrorCallback)
{
    struct Case {
        const char* name;
        // Serves twice: as the request the devserver is told to refuse and as the only one
        // expected to arrive.
        int32_t code;
        std::function<void(ItemUseTest&)> call;
    };
    const Case cases[] = {
        { "speed-up", 13050, [](auto& t) { t.items->setItem(5001, 1, ItemUseTest::Job(), false, true, t.Callback(), t.Error()); } },
        { "recall", 13032, [](auto& t) { t.items->setItem(5003, 1, ItemUseTest::Job(), false, true, t.Callback(), t.Error()); } },
        { "skill reset", 13112, [](auto& t) { t.items->setItem(5004, 1, {}, false, true, t.Callback(), t.Error()); } },
        { "dragon experience", 13409, [](auto& t) { t.items->setItem(5006, 1, ItemUseTest::Dragon(), false, true, t.Callback(), t.Error()); } },
        { "dragon soul", 13409, [](auto& t) { t.items->setItem(5007, 1, ItemUseTest::Dragon(), false, true, t.Callback(), t.Error()); } },
        { "dragon closeness", 13409, [](auto& t) { t.items->setItem(5008, 1, ItemUseTest::Dragon(), false, true, t.Callback(), t.Error()); } },
        { "equipment bag", 13629, [](auto& t) { t.items->setItem(5009, 1, {}, false, true, t.Callback(), t.Error()); } },
        { "rally slot", 13036, [](auto& t) { t.items->setItem(40601, 1, ItemUseTest::Rally(1, 61, 62), false, true, t.Callback(), t.Error()); } },
        { "dominion rally", 13039, [](auto& t) { t.items->setItem(40602, 1, ItemUseTest::Rally(13, 61, 62), false, true, t.Callback(), t.Error()); } },
        { "VIP points", 13172, [](auto& t) { t.items->setItem(5010, 1, {}, false, true, t.Callback(), t.Error()); } },
        { "VIP activation", 13171, [](auto& t) { t.items->setItem(5011, 1, {}, false, true, t.Callback(), t.Error()); } },
        { "chest key", 13312, [](auto& t) { t.items->setItem(5012, 1, {}, false, true, t.Callback(), t.Error()); } },
        { "speaker", 12001, [](auto& t) { t.items->setItem(5013, 1, std::string("hi"), false, true, t.Callback(), t.Error()); } },
        { "lucky stone", 13633, [](auto& t) { t.items->setItem(5014, 1, std::vector<int32_t> { 44001, 3 }, false, true, t.Callback(), t.Error()); } },
        { "jackpot", 13197, [](auto& t) { t.items->setItem(5016, 1, {}, false, true, t.Callback(), t.Error()); } },
        { "quest refresh", 16093, [](auto& t) { t.items->setItem(5015, 1, int32_t { 2 }, false, true, t.Callback(), t.Error()); } },
        { "alliance building value", 16204,
            [](auto& t) { t.items->setItem(5017, 1, ItemUseTest::AllianceBuilding(), false, true, t.Callback(), t.Error()); } },
        { "gem removal", 13632, [](auto& t) { t.items->setItem(5018, 1, std::vector<int64_t> { 900, 2 }, false, true, t.Callback(), t.Error()); } },
        { "socket", 13634, [](auto& t) { t.items->setItem(5019, 1, std::vector<int64_t> { 900, 3 }, false, true, t.Callback(), t.Error()); } },
        { "random teleport", 13081, [](auto& t) { t.items->setItem(20001, 1, {}, false, true, t.Callback(), t.Error()); } },
        { "advanced teleport", 13080,
            [](auto& t) { t.items->setItem(20002, 1, std::vector<int32_t> { 120, 220, 1 }, false, true, t.Callback(), t.Error()); } },
        { "cross-kingdom teleport", 13521, [](auto& t) { t.items->setItem(20005, 1, std::vector<int32_t> { 0, 0, 2 }, false, true, t.Callback(), t.Error()); } },
        { "avatar", 13101, [](auto& t) { t.items->setItem(40102, 1, int32_t { 3 }, false, true, t.Callback(), t.Error()); } },
        { "wall durability", 13083, [](auto& t) { t.items->setItem(40301, 1, {}, false, true, t.Callback(), t.Error()); } },
        { "city defence", 13084, [](auto& t) { t.items->setItem(40302, 1, {}, false, true, t.Callback(), t.Error()); } },
        { "a plain item", 13041, [](auto& t) { t.items->setItem(4001, 1, {}, false, true, t.Callback(), t.Error()); } },
        { "bought and used", 13042, [](auto& t) { t.items->setItem(4001, 1, {}, true, true, t.Callback(), t.Error()); } },
        { "bought only", 13040, [](auto& t) { t.items->setItem(4001, 1, {}, true, false, t.Callback(), t.Error()); } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        server.SetError(c.code, 9, "no", 1);
        EXPECT_EQ(Sends([&] { c.call(*this); }), std::vector<int32_t> { c.code });
        // Cleared within the same pass, because several cases share a code, such as the three
        // dragon items with 13409, and each sets its own refusal.
        server.ClearError(c.code);
        const auto& lines = journal->lines;
        // Exactly one: 0 would leave the caller waiting, and 2 would mean that two places handle
        // the same refusal.
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "error"), 1) << "the pressed button never came back: " << testing::PrintToString(lines);
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "callback"), 0);
    }
}

// When the target is missing or of the wrong type, no reply will come that could end the wait, so
// the item model has to run the error callback itself. The speaker case passes a number where a
// text is needed, and that counts as no text.
TEST_F(ItemUseTest, AUseThatSendsNothingRunsTheErrorCallback)
{
    struct Case {
        const char* name;
        std::function<void(ItemUseTest&)> call;
    };
    const Case cases[] = {
        { "speed-up without its job", [](auto& t) { t.items->setItem(5001, 1, {}, false, true, t.Callback(), t.Error()); } },
        { "recall without its job", [](auto& t) { t.items->setItem(5003, 1, {}, false, true, t.Callback(), t.Error()); } },
        { "a speaker without its text", [](auto& t) { t.items->setItem(5013, 1, int32_t { 4 }, false, true, t.Callback(), t.Error()); } },
        { "a gem removal without its hole", [](auto& t) { t.items->setItem(5018, 1, {}, false, true, t.Callback(), t.Error()); } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        // The empty list shows that the error callback was not set off by a refused request.
        EXPECT_EQ(Sends([&] { c.call(*this); }), std::vector<int32_t> {});
        const auto& lines = journal->lines;
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "error"), 1) << testing::PrintToString(lines);
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "callback"), 0);
    }
}

// Covers the checks that come before the routing: items that would overfill a gauge, boosts
// without their building, teleports, buffs already running and purchases beyond the gold. Where a
// question is asked, nothing is sent and neither callback runs until a button is pressed.
TEST_F(ItemUseTest, AUseWarnsBeforeWasteOrARiskyMoveAndOtherwiseGoesStraightOn)
{
    // The tail shared by the alerts with two buttons. The food boost has a single button and
    // another flag, so its case spells out the whole text.
    constexpr const char* CONTINUE = " | 6 | common.continue / common.cancel";
    struct Case {
        const char* name;
        // Runs after Reset and before the call, so it changes only its own case.
        std::function<void(ItemUseTest&)> setup;
        std::function<void(ItemUseTest&)> call;
        std::string alert;
        std::vector<int32_t> sent;
        // The callbacks and the notice of short gold, in order. An empty list next to an alert
        // means that the answer is still open.
        Lines heard;
    };
    const auto use = [](int32_t id, int32_t count, std::any target = {}) {
        // Captures by value, because the returned function outlives this call and the target must
        // still be there when the case runs.
        return [=](ItemUseTest& t) { t.items->useItem(id, count, target, t.Callback(), t.Error()); };
    };
    // Overfilling is current plus count x 10 against 100: 95 + 10 = 105 warns, 85 + 10 = 95 fits
    // and 85 + 2 x 10 = 105 warns again. A gauge already at 100 does not warn, and the use goes
    // straight on.
    const auto stamina = [](int32_t now) { return [now](ItemUseTest& t) { t.player->playerVO->stamina = now; }; };
    const auto nothing = [](ItemUseTest&) { };
    // The last three cases concern gold. Three of 4001 cost 600 against 500 gold, so nothing is
    // sent and the error callback runs, or the success callback if no error callback was given.
    // Two cost 400, and the purchase goes through as 13042.
    const Case cases[] = {
        { "stamina 95 of 100 and 10 more", stamina(95), use(5020, 1), std::string("alert.notice.add_stamina_over name=common.stamina | common.notice | 1") + CONTINUE,
            {}, {} },
        { "a full gauge warns nothing", stamina(100), use(5020, 1), "none", { 13041 }, { "callback" } },
        { "stamina 85 of 100 and 10 more fits", stamina(85), use(5020, 1), "none", { 13041 }, { "callback" } },
        { "stamina 85 of 100 and 2 x 10 more", stamina(85), use(5020, 2), std::string("alert.notice.add_stamina_over name=common.stamina | common.notice | 1") + CONTINUE,
            {}, {} },
        { "a food boost without a farm", nothing, use(5021, 1), "alert.notice.up.food.no.building | common.notice | 1 | 2 | @@common.ok / ", {}, { "error" } },
        { "a food boost with a farm", [](ItemUseTest& t) { t.city->SeedBuildings({ CatalogueTest::Building(3, 16, 1, 5) }); }, use(5021, 1), "none", { 13041 }, { "callback" } },
        { "random teleport", nothing, use(20001, 1), std::string("alert.notice.use.teleport.within | common.warning | 2") + CONTINUE, {}, {} },
        { "advanced teleport", nothing, use(20002, 1, std::vector<int32_t> { 1, 2, 1 }), std::string("alert.notice.use.teleport.within | common.warning | 2") + CONTINUE, {}, {} },
        { "beginner teleport", nothing, use(20003, 1, std::vector<int32_t> { 1, 2, 1 }), std::string("alert.notice.use.teleport.without | common.warning | 2") + CONTINUE, {}, {} },
        { "alliance teleport to a place", nothing, use(20004, 1, std::vector<int32_t> { 1, 2, 1 }), std::string("alert.notice.use.teleport.within | common.warning | 2") + CONTINUE, {}, {} },
        { "alliance teleport without a place asks nothing", nothing, use(20004, 1), "none", { 16105 }, {} },
        { "cross-kingdom teleport", nothing, use(20005, 1, std::vector<int32_t> { 0, 0, 2 }), std::string("redconfirm.warning.kvk.teleport | common.warning | 2") + CONTINUE, {}, {} },
        { "closeness 95 of 100 and 10 more", nothing, use(5008, 1, ItemUseTest::Dragon(95, 100)), std::string("alert.notice.add_dragonlove_over | common.notice | 1") + CONTINUE, {}, {} },
        { "full closeness", nothing, use(5008, 1, ItemUseTest::Dragon(100, 100)), "none", { 13409 }, { "callback" } },
        { "building defence 995 of 1000 and 10 more",
            [](ItemUseTest& t) { t.gds->SetGDSText(GDS::GDS_alliance_building, "ID,TYPE,LEVEL,BUILDING_VALUE,EFFECTS,DEBUFFS\n2,2,1,1000,,\n"); },
            [](ItemUseTest& t) {
                auto b = ItemUseTest::AllianceBuilding();
                // The table gives this building type a limit of 1000, and 995 + 10 = 1005 passes
                // it, so the use asks first.
                b->buildingValue = 995;
                t.items->useItem(5017, 1, b, t.Callback(), t.Error());
            },
            std::string("alert.notice.add_alliancebuilding_over | common.notice | 1") + CONTINUE, {}, {} },
        { "full building defence",
            [](ItemUseTest& t) { t.gds->SetGDSText(GDS::GDS_alliance_building, "ID,TYPE,LEVEL,BUILDING_VALUE,EFFECTS,DEBUFFS\n2,2,1,1000,,\n"); },
            [](ItemUseTest& t) {
                auto b = ItemUseTest::AllianceBuilding();
                // Already at the limit: as with stamina and closeness, a full value asks nothing
                // and the request is sent.
                b->buildingValue = 1000;
                t.items->useItem(5017, 1, b, t.Callback(), t.Error());
            },
            "none", { 16204, 12002 }, { "callback" } },
        { "its buff already active",
            [](ItemUseTest& t) {
                auto b = std::make_shared<ZRServer::ApiBuffVO>();
                b->buff_id = 1;
                // The same type as the buff row of item 5022. The match is made by type, since the
                // buff_id of 1 differs from the item's id.
                b->type = 4;
                b->status = 1;
                // Began 10 seconds ago and ends in 100, so the server time falls within the buff's
                // run and it counts as active.
                b->start_time = Settings::ServerTime() - 10;
                b->end_time = Settings::ServerTime() + 100;
                t.buffs->SeedPlayerBuff(b);
            },
            use(5022, 1), std::string("alert.notice.buff.effect.simu | common.notice | 1") + CONTINUE, {}, {} },
        { "its buff not active", nothing, use(5022, 1), "none", { 13041 }, { "callback" } },
        { "3 x 200 with 500 gold: the purchase view, nothing sent", nothing,
            [](ItemUseTest& t) { t.items->getAndUseItem(4001, 3, {}, t.Callback(), t.Error()); }, "none", {}, { "gold_not_enough", "error" } },
        { "short gold without an error callback runs the callback", nothing,
            [](ItemUseTest& t) { t.items->getAndUseItem(4001, 3, {}, t.Callback(), {}); }, "none", {}, { "gold_not_enough", "callback" } },
        { "2 x 200 with 500 gold", nothing, [](ItemUseTest& t) { t.items->getAndUseItem(4001, 2, {}, t.Callback(), t.Error()); }, "none", { 13042 },
            { "callback" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        c.setup(*this);
        // Forgets the last alert after the setup, so that AlertText can only report one raised by
        // this case.
        journal->lastShown.reset();
        EXPECT_EQ(Sends([&] { c.call(*this); }), c.sent);
        EXPECT_EQ(AlertText(), c.alert);
        Lines heard;
        // Keeps only the three words the table knows; toasts and other journal lines would make
        // each expected list longer without testing more.
        for (const auto& line : journal->lines)
            if (line == "callback" || line == "error" || line == "gold_not_enough")
                heard.push_back(line);
        EXPECT_EQ(heard, c.heard);
    }
}

// useItem returns with the alert open, and the caller's callbacks are carried along until a button
// is pressed. Cancelling counts as a finished use: nothing is sent and the success callback runs,
// not the error callback.
TEST_F(ItemUseTest, CancellingAWarningRunsTheCallbackAndContinuingSendsTheRequest)
{
    items->useItem(20001, 4, {}, Callback(), Error());
    auto alert = Alert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(Sends([&] { alert->cancelCallback(); }), std::vector<int32_t> {});
    EXPECT_EQ(journal->lines.back(), "callback");

    // The second half starts afresh, so the alert confirmed here is not the one cancelled above.
    Reset();
    items->useItem(20001, 4, {}, Callback(), Error());
    alert = Alert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(Sends([&] { alert->confirmCallBack(); }), std::vector<int32_t> { 13081 });
    // Four were asked for, but a random teleport uses one, so item_count is 1.
    EXPECT_EQ(Body(13081), R"({"city_id":2001,"item_id":20001,"item_count":1,"gold":0})");
    EXPECT_EQ(journal->lines.back(), "callback");

    // A refused confirmed use still reaches the caller's error callback.
    Reset();
    // Set after Reset, which puts stamina back to 50; at 95 the item's 10 would pass 100 and the
    // alert appears.
    player->playerVO->stamina = 95;
    items->useItem(5020, 1, {}, Callback(), Error());
    alert = Alert();
    ASSERT_TRUE(alert);
    // Set between the alert and its confirmation: the refusal has to travel from the delayed
    // request back to the error callback given at the start.
    server.SetError(13041, 9, "no", 1);
    EXPECT_EQ(Sends([&] { alert->confirmCallBack(); }), std::vector<int32_t> { 13041 });
    server.ClearError(13041);
    EXPECT_EQ(std::count(journal->lines.begin(), journal->lines.end(), "error"), 1);
    EXPECT_EQ(std::count(journal->lines.begin(), journal->lines.end(), "callback"), 0);
}

// The two success texts with their placeholders.
struct ToastTexts final : II18n {
    // Only the text for a used item has placeholders, so a toast shows whether name and count were
    // filled in. Other keys come back with their arguments in key order, as in
    // "toaster.item.purchase.successfully count=2 itemname=item.a".
    std::string T(std::string_view key, const std::map<std::string, std::string>& pair) override
    {
        if (key == "toaster.item.apply.successfully")
            return "Used {0} x{1}";
        std::string text(key);
        for (const auto& [k, v] : pair)
            text += " " + k + "=" + v;
        return text;
    }
    // Claims each key as translated, so no fallback for a missing text gets in the way.
    bool Contain(std::string_view) override { return true; }
};

// Two confirmations are open at once, and the older is pressed first. Each must use the item,
// count and target it was raised with; reading the latest request from the model would send item
// 20003 for the first alert.
TEST_F(ItemUseTest, EachConfirmationRoutesAndAnnouncesTheRequestItWasRaisedFor)
{
    Service<II18n>::Install(std::make_shared<ToastTexts>());
    items->useItem(20001, 1, {}, Callback(), Error());
    auto first = Alert();
    items->useItem(20003, 1, std::vector<int32_t> { 130, 230, 1 }, Callback(), Error());
    auto second = Alert();
    // Without two different alerts the rest would prove nothing, and both are used as pointers
    // below.
    ASSERT_TRUE(first && second && first != second);
    // The proxy still records the latest request.
    EXPECT_EQ(items->currentItemID(), 20003);

    // Drops what raising the two alerts wrote, so the lines that follow belong to the first
    // confirmation.
    journal->lines.clear();
    EXPECT_EQ(Sends([&] { first->confirmCallBack(); }), std::vector<int32_t> { 13081 });
    Lines seen;
    for (const auto& line : journal->lines)
        if (line == "callback" || line.starts_with("toast "))
            seen.push_back(line);
    // The toast names the random teleport although 20003 was requested later, and it comes before
    // the callback. The icon ends in "i" because that is the row's ICON_NAME.
    EXPECT_EQ(seen, (Lines { "toast Used item.random_teleport x1 | Textures/Item/i", "callback" }));
    EXPECT_EQ(Sends([&] { second->confirmCallBack(); }), std::vector<int32_t> { 13080 });
    // The target 130, 230 in world 1 was kept with the second alert while the first one was used.
    EXPECT_EQ(Body(13080), R"({"city_id":2001,"to_x":130,"to_y":230,"item_id":20003,"item_count":1,"gold":0,"to_world":1})");
}

// Using, buying with use and buying alone each show one toast with the item's icon and then run
// the callback. The order matters to callers that close their window in the callback.
TEST_F(ItemUseTest, ASuccessToastsTheItemWithItsIconThenRunsTheCallback)
{
    Service<II18n>::Install(std::make_shared<ToastTexts>());
    struct Case {
        const char* name;
        std::function<void(ItemUseTest&)> call;
        // The expected toast and callback lines in order. A toast line holds the text, a bar and
        // the icon path.
        Lines journal;
    };
    const Case cases[] = {
        { "used", [](auto& t) { t.items->useItem(4001, 2, {}, t.Callback(), {}); }, { "toast Used item.a x2 | Textures/Item/icon_a", "callback" } },
        { "bought and used", [](auto& t) { t.items->getAndUseItem(4001, 1, {}, t.Callback(), {}); }, { "toast Used item.a x1 | Textures/Item/icon_a", "callback" } },
        { "bought", [](auto& t) { t.items->buyItem(4001, 2, {}, t.Callback(), {}); },
            { "toast toaster.item.purchase.successfully count=2 itemname=item.a | Textures/Item/icon_a", "callback" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Renews the models but leaves the translator installed above in place, so it is set only
        // once.
        Reset();
        // The codes are ignored here; Sends is used because it waits for the reply, and the toast
        // appears only then.
        Sends([&] { c.call(*this); });
        Lines seen;
        for (const auto& line : journal->lines)
            if (line == "callback" || line.starts_with("toast "))
                seen.push_back(line);
        EXPECT_EQ(seen, c.journal);
    }
}

// A successful unlock is told twice: the rally record gets the reply itself, and the caller gets
// the plain callback.
TEST_F(ItemUseTest, TheRallyRecordTakesTheReplyAndARallyWithoutAMarchOnlyRunsTheCallback)
{
    auto rally = Rally(1, 61, 62);
    int replies = 0;
    // Counts by reference, so the counter must live until Sends has returned.
    rally->callback = [&](const ZRServer::WarRallUnlockSlotResponseVO&) { ++replies; };
    Sends([&] { items->useItem(40601, 1, rally, Callback(), {}); });
    EXPECT_EQ(replies, 1);
    EXPECT_EQ(std::count(journal->lines.begin(), journal->lines.end(), "callback"), 1);

    Reset();
    // The job is missing here, where the routing table leaves out the march; either one stops the
    // request. No error callback is given, and the caller's success callback is the one that runs.
    EXPECT_EQ(Sends([&] { items->useItem(40601, 1, Rally(1, -1, 62), Callback(), {}); }), std::vector<int32_t> {});
    // Compares the whole journal, so a toast for a use that did not happen would fail as well.
    EXPECT_EQ(journal->lines, Lines { "callback" });
}

TEST_F(ItemUseTest, TheJackpotReplyLandsInTheCallersSlotAndTheAllianceCityClosesItsDialogs)
{
    // The vector is shared with the item model, which is how the reply gets back to the caller: it
    // is written into this same object.
    auto slot = std::make_shared<std::vector<std::shared_ptr<ZRServer::ActiveWheelGame2ndJackpotVO>>>();
    // The empty entry is the place for the reply. The size must still be 1 afterwards, so the
    // entry is filled and none is added.
    slot->push_back(nullptr);
    Sends([&] { items->useItem(5016, 1, slot, Callback(), {}); });
    ASSERT_EQ(slot->size(), 1u);
    EXPECT_TRUE(slot->front());

    Reset();
    // Set after Reset so that it still holds when the item is used; without a rank that may place,
    // the placement below is not to be expected.
    player->setAlliancePos(4); // a rank that may place
    // Using the alliance city only starts the placement on the map, so no request goes out yet.
    EXPECT_EQ(Sends([&] { items->useItem(20006, 1, {}, Callback(), {}); }), std::vector<int32_t> {});
    EXPECT_TRUE(territory->placingBuilding);
    EXPECT_TRUE(territory->placingBuilding->IsCity());
    // Both windows are asked to close, the alliance window first, so that they do not cover the
    // map.
    EXPECT_EQ(hides->ids, (Lines { "alliance_dialog", "alliance_territory_dialog" }));
    // The caller's callback is not run when placement starts, since the item has not been used
    // yet.
    EXPECT_EQ(std::count(journal->lines.begin(), journal->lines.end(), "callback"), 0);
}

// The map moves asked for.
class MapMoves final : public ZR::MVC::Mediator {
public:
    MapMoves() : Mediator("ItemUseMapMoves") { }
    // Keeps the notifications themselves, because the test reads their target and runs the
    // callback they carry.
    std::vector<std::shared_ptr<SearchMapNotification>> moves;
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        ZR::MVC::NotificationInterests interests;
        // Both names feed one list, so a single expected move also rules out a second one sent
        // under the other name.
        for (auto name : { SearchMapNotification::SEARCH_MAP, SearchMapNotification::MAP_COMMAND })
            interests.push_back({ name, [this](const ZR::MVC::NotificationPtr& n) {
                                     // A notification of another class under one of these names is
                                     // passed over, not stored as a null entry.
                                     if (auto m = std::dynamic_pointer_cast<SearchMapNotification>(n))
                                         moves.push_back(m);
                                 } });
        return interests;
    }
};

// Follows the alliance teleport used without a target: the item model asks for a place with 16105,
// the reply's cell is stored in the alliance model, and the map is told to move there. The
// teleport itself is not sent.
TEST_F(ItemUseTest, AnAllianceTeleportWithoutAPlaceMovesTheMapToTheAlliancesRecommendedCell)
{
    auto moves = std::make_shared<MapMoves>();
    auto& facade = ZR::MVC::Facade::Instance();
    facade.RegisterProxy(std::make_shared<SceneProxy>());
    // Registered before the use, because the move is announced while the reply is handled and
    // would otherwise be missed.
    facade.RegisterMediator(moves);
    EXPECT_EQ(Sends([&] { items->useItem(ItemProxy::ID_ALLIANCE_TELEPORT, 1, {}, Callback(), Error()); }), std::vector<int32_t> { 16105 });
    // No teleport warning yet: without a place there is nothing to confirm.
    EXPECT_EQ(AlertText(), "none");
    // Stops the test if no move came, because the next line takes the first entry.
    ASSERT_EQ(moves->moves.size(), 1u);
    const auto& move = *moves->moves.front();
    // The devserver's recommended cell as the alliance model stored it; the same 121 and 211 must
    // appear in the move.
    EXPECT_EQ(alliance->RecommendX, 121);
    EXPECT_EQ(alliance->RecommendY, 211);
    EXPECT_EQ(move.localX, 121);
    EXPECT_EQ(move.localY, 211);
    // The cell belongs to the player's own kingdom, so the move carries that id.
    EXPECT_EQ(move.kid, ZRGameVO::kid);
    EXPECT_FALSE(move.isShowMenu);
    // Checked first because the callback is run below, and calling an empty function would throw.
    ASSERT_TRUE(move.callback);
    // Without a quick window the get-and-use window is only logged as missing.
    move.callback();
    // Reaching the cell does not complete the use, so the callback given to useItem must not have
    // run.
    EXPECT_EQ(std::count(journal->lines.begin(), journal->lines.end(), "callback"), 0);
}

}
}
