/*
 * Checks that quest, city and troop models can be reached through the facade under their
 * registration names and through their static Instance accessors. Each case pairs a proxy with a
 * name and a lookup closure, and one loop takes it through absent, registered and removed.
 * Compile-time assertions cover the command classes separately.
 */
#include "core/mvc/Facade.h"
#include "core/mvc/SimpleCommand.h"
#include "game/city/BuildingProxy.h"
#include "game/city/CheckUpgradeCommand.h"
#include "game/city/WorkerProxy.h"
#include "game/dragon/DragonFTECommand.h"
#include "game/hud/CircleMenuProxy.h"
#include "game/hud/CollectRewardsEffectCommand.h"
#include "game/quest/HelperProxy.h"
#include "game/quest/JoinAllianceFTECommand.h"
#include "game/quest/SmallGameFTECommand.h"
#include "game/quest/TaskProxy.h"
#include "game/quest/TutorialProxy.h"
#include "game/troops/TroopProxy.h"
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

namespace {

// These fail the build, not the run, if a command stops deriving from SimpleCommand.
static_assert(std::is_base_of_v<ZR::MVC::SimpleCommand, CheckUpgradeCommand>);
static_assert(std::is_base_of_v<ZR::MVC::SimpleCommand, CollectRewardsEffectCommand>);
static_assert(std::is_base_of_v<ZR::MVC::SimpleCommand, JoinAllianceFTECommand>);
static_assert(std::is_base_of_v<ZR::MVC::SimpleCommand, SmallGameFTECommand>);
static_assert(std::is_base_of_v<ZR::MVC::SimpleCommand, DragonFTECommand>);

// Hides the proxy's static type behind a plain bool function, so different classes fit in one
// table. It compares pointers, so another object of the same class does not count as found.
template <typename P>
std::function<bool()> FoundByInstance(const std::shared_ptr<P>& proxy)
{
    return [proxy] { return P::Instance() == proxy; };
}

TEST(QuestRegistrationTest, EachModelIsFoundByItsRegistrationNameAndItsInstance)
{
    struct Case {
        std::string name;
        ZR::MVC::ProxyPtr proxy;
        std::function<bool()> found;
    };
    auto worker = std::make_shared<WorkerProxy>();
    auto building = std::make_shared<BuildingProxy>();
    auto troop = std::make_shared<TroopProxy>();
    auto menu = std::make_shared<CircleMenuProxy>();
    auto tutorial = std::make_shared<TutorialProxy>();
    auto task = std::make_shared<TaskProxy>();
    auto helper = std::make_shared<HelperProxy>();
    const Case cases[] = {
        { "WorkerProxy", worker, FoundByInstance(worker) },
        { "BuildingProxy", building, FoundByInstance(building) },
        { "TroopProxy", troop, FoundByInstance(troop) },
        { "CircleMenuProxy", menu, FoundByInstance(menu) },
        { "Tutorial", tutorial, FoundByInstance(tutorial) },
        { "TaskProxy", task,
            [task] { return TaskProxy::Instance() == task; } },
        { "HelperProxy", helper, FoundByInstance(helper) },
    };
    auto& facade = ZR::MVC::Facade::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Guards against a proxy left registered by an earlier test, which would make the later
        // check meaningless.
        EXPECT_FALSE(c.found());
        facade.RegisterProxy(c.proxy);
        EXPECT_EQ(facade.RetrieveProxy(c.name), c.proxy);
        EXPECT_TRUE(c.found());
        // The facade is shared by the whole process, so the entry must go before other tests run.
        facade.RemoveProxy(c.name);
    }
}

}
