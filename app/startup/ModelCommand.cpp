/*
 * Creates the game's model proxies and registers them with the facade, which is how the rest of
 * the program comes to find them. Proxies holds the order as a list of factories, and Execute
 * walks it, making and registering one proxy at a time. The login chain depends on the result:
 * LoginModels looks up the player, city, hospital, static data and bundle proxies made here, and
 * drops data or stops the login when they are absent. This command therefore has to run before the
 * first login reply is handled.
 */
#include "app/startup/ModelCommand.h"
#include "game/mainscene/SceneProxy.h"
#include "content/GDSManager.h"
#include "content/bundles/AssetBundleProxy.h"
#include "core/time/SimpleTimerInvokeProxy.h"
#include "core/mvc/Facade.h"
#include "game/alliance/AllianceGiftProxy.h"
#include "game/alliance/AllianceHelpProxy.h"
#include "game/alliance/AllianceProxy.h"
#include "game/alliance/AllianceResearchProxy.h"
#include "game/alliance/AllianceStoreProxy.h"
#include "game/alliance/AllianceTipProxy.h"
#include "game/city/BuildingProxy.h"
#include "game/city/CityProxy.h"
#include "game/city/WorkerProxy.h"
#include "game/dragon/DragonProxy.h"
#include "game/equip/EquipProxy.h"
#include "game/equip/RuneProxy.h"
#include "game/events/loginchest/ActivityLoginProxy.h"
#include "game/events/activity/ActivityProxy.h"
#include "game/events/evagift/EvaGiftProxy.h"
#include "game/events/rank/RankProxy.h"
#include "game/events/sevendays/SevenDaysLoginProxy.h"
#include "game/events/smallgame/SmallGameProxy.h"
#include "game/events/wishtree/WishingTreeProxy.h"
#include "game/hud/CircleMenuProxy.h"
#include "game/items/GameRewardsProxy.h"
#include "game/items/ItemProxy.h"
#include "game/items/StoreProxy.h"
#include "game/map/MapProxy.h"
#include "game/march/BookmarkProxy.h"
#include "game/march/MapFogProxy.h"
#include "game/march/MapMerchantProxy.h"
#include "game/march/MarchProxy.h"
#include "game/march/MonsterProxy.h"
#include "game/march/WatcherTowerProxy.h"
#include "game/player/AccountProxy.h"
#include "game/player/PlayerProxy.h"
#include "game/property/BuffProxy.h"
#include "game/property/PropertyProxy.h"
#include "game/property/ResearchProxy.h"
#include "game/property/SkillProxy.h"
#include "game/quest/TaskProxy.h"
#include "game/quest/TutorialProxy.h"
#include "game/social/chat/BlockListProxy.h"
#include "game/social/chat/BroadcastProxy.h"
#include "game/social/chat/ChatProxy.h"
#include "game/social/mail/MessageProxy.h"
#include "game/troops/HospitalProxy.h"
#include "game/troops/TroopProxy.h"
#include "game/war/AllianceTerritoryProxy.h"
#include "game/war/CrossKVKProxy.h"
#include "game/war/ThroneBattleProxy.h"
#include "game/catalogue/NetProxy.h"
#include "game/catalogue/ServerProxy.h"
#include "net/transport/SocketProxy.h"
#include "game/purchase/PaymentProxy.h"
#include "game/purchase/VIPProxy.h"
#include "ui/toast/ToasterProxy.h"
#include <functional>
#include <memory>

// The list holds factories, not proxies, so reading it creates nothing and has no side effects. To
// add a proxy, add a lambda that returns it, placed after every proxy that its constructor or
// OnRegister reads. For example, ItemProxy is tenth: when it is made, the nine from NetProxy to
// MapProxy are registered, but StoreProxy, the eleventh, is not. Moving an entry up can therefore
// take away something it relies on, and the compiler will not notice.
const std::vector<ModelCommand::Factory>& ModelCommand::Proxies()
{
    // Built on the first call and kept until the process ends; the language guarantees a single
    // initialisation even if two threads arrive together. The lambdas capture nothing, so they can
    // be called again at any time, and each one's concrete pointer is converted to ProxyPtr by the
    // Factory type.
    static const std::vector<Factory> proxies {
        [] { return std::make_shared<NetProxy>(); },
        [] { return std::make_shared<GDSManager>(); },
        [] { return std::make_shared<PlayerProxy>(); },
        [] { return std::make_shared<CityProxy>(); },
        [] { return std::make_shared<WorkerProxy>(); },
        [] { return std::make_shared<ServerProxy>(); },
        [] { return std::make_shared<SimpleTimerInvokeProxy>(); },
        [] { return std::make_shared<BuildingProxy>(); },
        [] { return std::make_shared<MapProxy>(); },
        [] { return std::make_shared<ItemProxy>(); },
        [] { return std::make_shared<StoreProxy>(); },
        [] { return std::make_shared<BuffProxy>(); },
        [] { return std::make_shared<BookmarkProxy>(); },
        [] { return std::make_shared<HospitalProxy>(); },
        [] { return std::make_shared<WatcherTowerProxy>(); },
        [] { return std::make_shared<MonsterProxy>(); },
        [] { return std::make_shared<TroopProxy>(); },
        [] { return std::make_shared<MessageProxy>(); },
        [] { return std::make_shared<SkillProxy>(); },
        [] { return std::make_shared<ResearchProxy>(); },
        [] { return std::make_shared<PropertyProxy>(); },
        [] { return std::make_shared<MarchProxy>(); },
        [] { return std::make_shared<AllianceProxy>(); },
        [] { return std::make_shared<AllianceHelpProxy>(); },
        [] { return std::make_shared<AllianceStoreProxy>(); },
        [] { return std::make_shared<AllianceTipProxy>(); },
        [] { return std::make_shared<ChatProxy>(); },
        [] { return std::make_shared<SceneProxy>(); },
        [] { return std::make_shared<TutorialProxy>(); },
        [] { return std::make_shared<WishingTreeProxy>(); },
        [] { return std::make_shared<TaskProxy>(); },
        [] { return std::make_shared<ToasterProxy>(); },
        [] { return std::make_shared<RankProxy>(); },
        [] { return std::make_shared<SocketProxy>(); },
        [] { return std::make_shared<VIPProxy>(); },
        [] { return std::make_shared<BlockListProxy>(); },
        [] { return std::make_shared<AssetBundleProxy>(); },
        [] { return std::make_shared<PaymentProxy>(); },
        [] { return std::make_shared<ActivityProxy>(); },
        [] { return std::make_shared<AllianceGiftProxy>(); },
        [] { return std::make_shared<MapFogProxy>(); },
        [] { return std::make_shared<AccountProxy>(); },
        [] { return std::make_shared<CircleMenuProxy>(); },
        [] { return std::make_shared<ActivityLoginProxy>(); },
        [] { return std::make_shared<GameRewardsProxy>(); },
        [] { return std::make_shared<ThroneBattleProxy>(); },
        [] { return std::make_shared<EquipProxy>(); },
        [] { return std::make_shared<SevenDaysLoginProxy>(); },
        [] { return std::make_shared<MapMerchantProxy>(); },
        [] { return std::make_shared<BroadcastProxy>(); },
        [] { return std::make_shared<SmallGameProxy>(); },
        [] { return std::make_shared<EvaGiftProxy>(); },
        [] { return std::make_shared<AllianceTerritoryProxy>(); },
        [] { return std::make_shared<AllianceResearchProxy>(); },
        [] { return std::make_shared<DragonProxy>(); },
        [] { return std::make_shared<RuneProxy>(); },
        [] { return std::make_shared<CrossKVKProxy>(); },
    };
    // The static outlives the call, so the caller may keep this reference, and no std::function is
    // copied.
    return proxies;
}

// The notification's content is not used. Every run calls all the factories again and so makes a
// complete new set of proxies: nothing seeded into an earlier set is carried over here.
void ModelCommand::Execute(const ZR::MVC::NotificationPtr&)
{
    // Making and registering share one step on purpose of the order: if all proxies were made
    // first and registered afterwards, a constructor could no longer count on the proxies ahead of
    // it. The command keeps no pointer of its own, so the facade's registration is what keeps a
    // proxy alive.
    for (const auto& make : Proxies())
        ZR::MVC::Facade::Instance().RegisterProxy(make());
}
