#pragma once
// What the catalogue's request tables share: the game-server socket to the devserver (its
// feature fixtures answer), the real models registered and seeded as the world's player,
// the notifications, toasts and dialogs in one journal, and the body each request sent.
#include "content/GDSManager.h"
#include "content/tables/GDS.h"
#include "core/mvc/DefaultNotication.h"
#include "core/services/II18n.h"
#include "core/services/Service.h"
#include "engine/SceneObject.h"
#include "game/alliance/AllianceProxy.h"
#include "game/catalogue/NetEntry.h"
#include "game/catalogue/NetProxy.h"
#include "game/city/CityProxy.h"
#include "game/city/WorkerNotication.h"
#include "game/dragon/DragonProxy.h"
#include "game/dragon/DragonUpgradeNotication.h"
#include "game/events/wheel/ChipBalanceNotification.h"
#include "game/events/smallgame/SmallGameProxy.h"
#include "game/events/wishtree/WishingTreeProxy.h"
#include "game/hud/OpenRewardsEffectNotication.h"
#include "game/items/GameRewardsProxy.h"
#include "game/items/ItemNotication.h"
#include "game/items/ItemProxy.h"
#include "game/map/MapProxy.h"
#include "game/player/PlayerProxy.h"
#include "game/property/BuffProxy.h"
#include "game/property/ResearchProxy.h"
#include "game/quest/TaskProxy.h"
#include "game/troops/HospitalProxy.h"
#include "game/troops/TroopProxy.h"
#include "game/war/ThroneBattleProxy.h"
#include "net/records/CityRecords.h"
#include "net/transport/NetIndicatorManager.h"
#include "net/transport/NetIndicatorVO.h"
#include "tests/game/GameFakes.h"
#include "tests/support/EmptyFacade.h"
#include "tests/support/GameServerFixture.h"
#include "tests/support/TempFolder.h"
#include "ui/alert/AlertVO.h"
#include "ui/frame/FrameNotifications.h"
#include "ui/frame/ZRFrameManager.h"
#include "ui/toast/ToasterNotification.h"
#include <boost/json.hpp>
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace cataloguetest {

// 4001..4004 plain items, 4013 a choose box (type 13).
inline constexpr const char* ITEMS = "ID,TYPE,VALUE,NAME,ICON_NAME,ICON_BG,ORG,STORE,ALLIANCE,UNLOCK,USEABLE,MULTI,LINK,LINK_NUM,HIDE\n"
                                     "4001,401,1,item.a,icon_a,,,,,1,1,0,,0,0\n"
                                     "4002,401,1,item.b,icon_b,,,,,1,1,0,,0,0\n"
                                     "4003,401,1,item.c,icon_c,,,,,1,1,0,,0,0\n"
                                     "4004,401,1,item.d,icon_d,,,,,1,1,0,,0,0\n"
                                     "4013,13,1,item.box,icon_box,,,,,1,1,0,,0,0\n";
inline constexpr const char* BUILDINGS = "ID,TYPE,LOCATION,ORDER,MAX_AMOUNT,MAX_LEVEL\n"
                                         "1001,Castle,0,1,1,40\n"
                                         "1002,Barracks,0,5,1,40\n"
                                         "1016,Farm,1,16,20,40\n";
inline constexpr const char* HERO = "LEVEL,XP_REQUIRED,POWER_GAIN,STAMINA_MAX,ATTACK_DAMAGE,CRITICAL_CHANCE,CRITICAL_MULTIPLIER,MARCH_SPEED,"
                                    "SKILL_POINT,MONSTER_SKILL_POINT,REWARD_1,VALUE1,REWARD_2,VALUE2,REWARD_3,VALUE3,REWARD_4,VALUE4\n"
                                    "12,90000,0,140,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n";

// Every notification a catalogue reply may send, toasts and dialogs too, in order.
class Journal final : public ZR::MVC::Mediator {
public:
    Journal() : Mediator("CatalogueJournal") { }
    std::vector<std::string> lines;
    // The data of the last dialog shown.
    std::any lastShown;

    ZR::MVC::NotificationInterests ListNotificationInterests() override;
};

// The world's player (1001, 500 gold) in his city (2001) with its two buildings, 100 troops
// of type 10001, and the models of the catalogue's replies.
class CatalogueTest : public nettest::GameServerFixture {
public:
    // The day the world's replies are written around (their "{now}").
    static constexpr int64_t WORLD_DAY = 1767000000;
    // Out of line, as every test source would otherwise compile the models' construction.
    CatalogueTest();
    ~CatalogueTest() override;
    void SetUp() override;
    // Fresh models, seeded as the world's player in his city, and an empty journal.
    void ResetModels();
    void TearDown() override;

    static ZRServer::ApiBuildingVO Building(int64_t id, int32_t type, int32_t level, int32_t slot)
    {
        ZRServer::ApiBuildingVO b;
        b.building_id = id;
        b.type_id = type;
        b.level = level;
        b.slot = slot;
        return b;
    }
    static ZRServer::ApiJobVO Job(int64_t id, WorkerType type, int32_t end = 0, ZR::Json::SharedObject content = {})
    {
        ZRServer::ApiJobVO job;
        job.player_id = 1001;
        job.id = id;
        job.type = static_cast<int32_t>(type);
        job.end_time = end;
        job.status = 1;
        job.content = std::move(content);
        return job;
    }

    // Runs the call and waits until the entry of code has handled one more reply.
    bool Handled(int32_t code, const std::function<void()>& call)
    {
        const int before = handled[code];
        call();
        return Pump([&] { return handled[code] > before; });
    }

    // The body of the last request of code the server got; "none" when it got none.
    std::string Body(int32_t code) const
    {
        std::string body = "none";
        for (const auto& r : server.ReceivedPackets())
            if (r.cmd == code)
                body = r.body;
        return body;
    }
    // The codes the server got, heartbeats aside.
    std::vector<int32_t> Sent() const
    {
        std::vector<int32_t> codes;
        for (const auto& r : server.ReceivedPackets())
            if (r.cmd != HEARTBEAT)
                codes.push_back(r.cmd);
        return codes;
    }
    // A marker request behind the others: once it is answered, whatever was sent before
    // it has arrived too.
    void Settle()
    {
        bool done = false;
        ZR::Net::ZRNet::Instance().Send<std::map<std::string, std::string>>(NetAPI::GAME_SERVER, MARKER, {}, [&](const auto&) { done = true; });
        ASSERT_TRUE(Pump([&] { return done; }));
    }
    // The codes sent by call, the markers left out. A reply may ask for more, sent after the
    // marker went out; a request sent just before a marker's reply may still be on its way to
    // the server, and only the next marker proves it arrived. So it settles until two settles
    // in a row bring nothing new.
    std::vector<int32_t> SentBy(const std::function<void()>& call)
    {
        server.ClearReceived();
        call();
        std::vector<int32_t> codes;
        for (int quiet = 0; quiet < 2;) {
            const size_t before = codes.size();
            Settle();
            codes = Sent();
            std::erase(codes, MARKER);
            quiet = codes.size() == before ? quiet + 1 : 0;
        }
        return codes;
    }

    std::string Resources() const
    {
        const auto& p = *player->playerVO;
        return "food " + std::to_string(p.food) + " wood " + std::to_string(p.wood) + " gold " + std::to_string(p.gold);
    }
    std::string Workers() const
    {
        std::string text;
        for (const auto& w : city->City.workers)
            text += (text.empty() ? "" : ", ") + w->uid() + " " + std::to_string(w->start_time) + "-" + std::to_string(w->end_time);
        return text;
    }
    std::string Buildings() const
    {
        std::string text;
        for (const auto& b : city->City.buildings)
            text += (text.empty() ? "" : ", ") + std::to_string(b->id) + ":" + b->type_name() + " L" + std::to_string(b->level);
        return text;
    }
    std::string Items() const
    {
        std::string text;
        for (const auto& [id, item] : items->getAllPlayerItems())
            text += (text.empty() ? "" : ", ") + std::to_string(id) + "=" + std::to_string(item->count);
        return text;
    }
    // The caller's indicator over a button of its own.
    NetProxy::Indicator Busy()
    {
        auto vo = std::make_shared<NetIndicatorVO>();
        vo->trigger = m_buttons.emplace_back(engine::SceneObject::Create("button"));
        return vo;
    }
    static bool Showing(int32_t code) { return NetIndicatorManager::Instance().IndicatorList.count(NetIndicatorManager::getMutexName(code)) != 0; }
    // The alert shown last; null when none was since the journal was cleared.
    std::shared_ptr<ZRClient::AlertVO> Alert() const
    {
        const auto* vo = std::any_cast<std::shared_ptr<ZRClient::AlertVO>>(&journal->lastShown);
        return vo ? *vo : nullptr;
    }

    // Item markers and other preferences stay in a folder of the test's own.
    PlatformTempFolder tempFolder;
    static constexpr int32_t HEARTBEAT = 11003;
    static constexpr int32_t MARKER = 19999;

    NetProxy net;
    std::map<int32_t, int> handled;
    std::shared_ptr<GDSManager> gds { std::make_shared<GDSManager>() };
    std::shared_ptr<PlayerProxy> player { std::make_shared<PlayerProxy>() };
    std::shared_ptr<CityProxy> city { std::make_shared<CityProxy>() };
    std::shared_ptr<ItemProxy> items { std::make_shared<ItemProxy>() };
    std::shared_ptr<HospitalProxy> hospital { std::make_shared<HospitalProxy>() };
    std::shared_ptr<TroopProxy> troops { std::make_shared<TroopProxy>() };
    std::shared_ptr<ResearchProxy> research { std::make_shared<ResearchProxy>() };
    std::shared_ptr<BuffProxy> buffs { std::make_shared<BuffProxy>() };
    std::shared_ptr<WishingTreeProxy> wish { std::make_shared<WishingTreeProxy>() };
    std::shared_ptr<SmallGameProxy> smallGame { std::make_shared<SmallGameProxy>() };
    std::shared_ptr<DragonProxy> dragons { std::make_shared<DragonProxy>() };
    std::shared_ptr<ThroneBattleProxy> throne { std::make_shared<ThroneBattleProxy>() };
    std::shared_ptr<MapProxy> map { std::make_shared<MapProxy>() };
    std::shared_ptr<AllianceProxy> alliance { std::make_shared<AllianceProxy>() };
    std::shared_ptr<TaskProxy> tasks { std::make_shared<TaskProxy>() };
    std::shared_ptr<Journal> journal { std::make_shared<Journal>() };

private:
    std::vector<std::shared_ptr<engine::SceneObject>> m_buttons;
};


// One row of a request table: the call, the body it sends, and the journal and the models'
// state its reply leaves.
template <class Test>
struct RequestCase {
    const char* name;
    int32_t code;
    std::function<void(Test&)> call;
    const char* body;
    std::vector<std::string> journal;
    const char* state;
};

}
