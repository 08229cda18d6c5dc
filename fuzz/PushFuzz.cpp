// A push body as the game server sends it: read as the common change block and handed to
// every owner by the broadcast handler (its notice to the notice command), and read as a
// map object's state change. The player's models are registered, the catalogue is not (so
// nothing is sent).
#include "fuzz/FuzzTarget.h"
#include "content/GDSManager.h"
#include "content/tables/GDS.h"
#include "core/json/Json.h"
#include "core/mvc/Facade.h"
#include "core/records/ZRGameVO.h"
#include "core/time/Settings.h"
#include "game/alliance/AllianceHelpProxy.h"
#include "game/alliance/AllianceProxy.h"
#include "game/alliance/AllianceResearchProxy.h"
#include "game/alliance/AllianceTipProxy.h"
#include "game/catalogue/CheckPushNoticeCommand.h"
#include "game/catalogue/NetProxy.h"
#include "game/catalogue/PushNoticeNotication.h"
#include "game/city/CityProxy.h"
#include "game/dragon/DragonProxy.h"
#include "game/equip/EquipProxy.h"
#include "game/events/activity/ActivityProxy.h"
#include "game/items/ItemProxy.h"
#include "game/map/MapProxy.h"
#include "game/march/MapFogProxy.h"
#include "game/march/MapMerchantProxy.h"
#include "game/march/MarchProxy.h"
#include "game/player/PlayerProxy.h"
#include "game/property/BuffProxy.h"
#include "game/property/ResearchProxy.h"
#include "game/quest/TaskProxy.h"
#include "game/social/chat/BroadcastProxy.h"
#include "game/social/chat/ChatProxy.h"
#include "game/troops/HospitalProxy.h"
#include "game/war/ThroneBattleProxy.h"
#include "net/records/ServerResponseVO.h"
#include <boost/json/parse.hpp>
#include <memory>

namespace {

// Registers the models of one player once per process, then sends each input that is valid JSON
// down two routes: read into a response record for the broadcast handler, and, if it is an object,
// raw to the map proxy. There are no property checks, so a run fails only by crashing or by an
// exception that escapes. The models live on between inputs and keep what earlier pushes changed,
// so a failure can depend on the inputs before it.
void MakeWorld()
{
    auto& facade = ZR::MVC::Facade::Instance();
    auto gds = std::make_shared<GDSManager>();
    gds->SetGDSText(GDS::GDS_buildings, "ID,TYPE,LOCATION,ORDER,MAX_AMOUNT,MAX_LEVEL\n1,Castle,0,1,1,25\n");
    facade.RegisterProxy(gds);
    auto player = std::make_shared<PlayerProxy>();
    player->playerVO->id = 7;
    player->playerVO->setAllianceID(70);
    player->playerVO->fte_step = PlayerProxy::FTE_DONE_STEP;
    // The models are registered in list order with the player first and already filled in, so one
    // that looks the player up while registering finds it. The element type is spelled out because
    // the pointers are of different classes and a plain braced list would not deduce a common one.
    for (const ZR::MVC::ProxyPtr& model : std::initializer_list<ZR::MVC::ProxyPtr> { player, std::make_shared<CityProxy>(),
             std::make_shared<DragonProxy>(), std::make_shared<ItemProxy>(), std::make_shared<MapProxy>(), std::make_shared<MapFogProxy>(),
             std::make_shared<MapMerchantProxy>(), std::make_shared<MarchProxy>(), std::make_shared<ChatProxy>(), std::make_shared<TaskProxy>(),
             std::make_shared<HospitalProxy>(), std::make_shared<ResearchProxy>(), std::make_shared<BuffProxy>(),
             std::make_shared<ThroneBattleProxy>(), std::make_shared<EquipProxy>(), std::make_shared<AllianceProxy>(),
             std::make_shared<AllianceResearchProxy>(), std::make_shared<AllianceTipProxy>(), std::make_shared<AllianceHelpProxy>(),
             std::make_shared<BroadcastProxy>() })
        facade.RegisterProxy(model);
    // Registered as a factory, so the command object is made when it is asked for, not here.
    facade.RegisterCommand(PushNoticeNotication::PUSH_NOTICE, [] { return std::make_shared<CheckPushNoticeCommand>(); });
    ZRGameVO::kid = ZRGameVO::CurrentKid = 1;
    Settings::SetServerTime(1'700'000'000);
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The static's initialiser builds the world on the first input; registering again each time
    // would replace models that the later inputs are meant to meet.
    static const bool world = (MakeWorld(), true);
    (void)world;
    // With an error code, malformed text is reported through ec instead of an exception, and the
    // run ends before the models are touched.
    boost::json::error_code ec;
    const auto body = boost::json::parse(fuzz::Text(data, size), ec);
    if (ec)
        return 0;
    ZRServer::ServerResponseVO push;
    ZR::Json::ReadContext ctx;
    // What the context gathers is not consulted: the record is broadcast even when the body is an
    // array or a bare number, so the handler must cope with fields left at their defaults.
    ZR::Json::Read(body, push, ctx);
    NetProxy::OnServerBroadCast(push);
    // if_object gives null for an array, string, number or null, which skips this route. It runs
    // after the broadcast, so the map proxy meets the state that the first route left.
    if (const auto* states = body.if_object())
        MapProxy::Instance()->SeedUpdateObjStates(*states);
    return 0;
}
