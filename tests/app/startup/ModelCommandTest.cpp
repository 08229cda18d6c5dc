/*
 * Pins the models of ModelCommand twice: the factory list must give exactly the names in ORDER, in
 * that sequence, and running the command must register each of them with the facade. Adding,
 * removing or moving a model therefore needs the same change in ORDER, and in the count of 57 when
 * the number changes.
 */
#include "app/startup/ModelCommand.h"
#include "core/mvc/Facade.h"
#include "engine/Application.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The start-up order of the models, under their registration names.
const std::vector<std::string> ORDER { "NetProxy", "GDSManager", "PlayerProxy", "CityProxy", "WorkerProxy", "ServerProxy",
    "SimpleTimerInvokeProxy", "BuildingProxy", "MapProxy", "ItemProxy", "StoreProxy", "BuffProxy", "BookmarkProxy", "HospitalProxy",
    "WatcherTowerProxy", "MonsterProxy", "TroopProxy", "MessageProxy", "SkillProxy", "ResearchProxy", "PropertyProxy", "MarchProxy",
    "AllianceProxy", "AllianceHelpProxy", "AllianceStoreProxy", "AllianceTipProxy", "ChatProxy", "SceneProxy", "Tutorial",
    "WishingTreeProxy", "TaskProxy", "ToasterProxy", "RankProxy", "SocketProxy", "VIPProxy", "BlockList", "AssetBundleProxy",
    "PaymentProxy", "ActivityProxy", "AllianceGiftProxy", "MapFogProxy", "AccountProxy", "CircleMenuProxy", "ActivityLoginProxy",
    "GameRewardsProxy", "ThroneBattleProxy", "EquipProxy", "SevenDaysLoginProxy", "MapMerchantProxy", "BroadcastProxy",
    "SmallGameProxy", "EvaGiftProxy", "AllianceTerritoryProxy", "AllianceResearchProxy", "DragonProxy", "RuneProxy",
    "CrossKVKProxy" };

TEST(ModelCommand, RegistersTheFiftySevenModelsInTheirOrderUnderTheirNames)
{
    engine::Application app(engine::Clock::Mode::Manual);
    ASSERT_EQ(ORDER.size(), 57u);
    std::vector<std::string> names;
    // Each factory makes a throwaway proxy from which only the name is kept. Comparing whole
    // vectors makes a swapped pair fail as well as a missing entry.
    for (const auto& make : ModelCommand::Proxies())
        names.push_back(make()->ProxyName());
    EXPECT_EQ(names, ORDER);

    auto& facade = ZR::MVC::Facade::Instance();
    // HasProxy tells nothing about sequence, so the order rests on the comparison above.
    ModelCommand().Execute(nullptr);
    for (const auto& name : ORDER)
        EXPECT_TRUE(facade.HasProxy(name)) << name;
    // The facade is shared by the whole process; it is emptied while the application still exists.
    facade.RemoveAllProxy();
}

}
