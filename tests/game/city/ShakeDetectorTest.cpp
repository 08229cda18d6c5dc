// Shake-to-collect on the manual clock: the filter's set-up, what counts as a shake, when
// a shake collects (more than half an hour after the last collection) and when it may not.
#include "content/GDSManager.h"
#include "content/tables/GDS.h"
#include "core/mvc/Mediator.h"
#include "core/utils/ExtraMethods.h"
#include "engine/Application.h"
#include "engine/SceneObject.h"
#include "engine/input/Input.h"
#include "game/city/CityProxy.h"
#include "game/city/ResBuildingNotication.h"
#include "game/city/ShakeDetector.h"
#include "game/player/PlayerProxy.h"
#include "net/records/CityRecords.h"
#include "tests/support/EmptyFacade.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Any late time will do as long as it lies more than 1800 seconds past zero. RunTime starts at 0,
// so the first jolt at T passes the waiting time.
constexpr int32_t T = 1767000000;
// The acceleration the filter settles on. A jolt leaves 3 / 60 = 0.05 of its sideways part in the
// filter, so the rest frame after it differs by only about 0.05, and returning to rest is not a
// second shake.
const engine::Vector3 REST { 0, 0, -1 };
// 3 g sideways: (3 * 59 / 60)^2 is well past the squared threshold of 4.
const engine::Vector3 JOLT { 3, 0, -1 };
// 1.5 g: (1.5 * 59 / 60)^2 is about 2.2, below it.
const engine::Vector3 NUDGE { 1.5f, 0, -1 };

// The ID column matches the type_id values seeded in SetUp: 1, 16 and 18.
constexpr const char* TYPES = "ID,TYPE,LOCATION,ORDER,MAX_AMOUNT,MAX_LEVEL\n"
                              "1,Castle,0,1,1,3\n"
                              "16,Farm,1,16,4,3\n"
                              "18,Quarry,1,18,4,3\n";

ZRServer::ApiBuildingVO Building(int64_t id, int32_t type, int32_t slot)
{
    ZRServer::ApiBuildingVO b;
    b.building_id = id;
    b.type_id = type;
    b.level = 1;
    b.slot = slot;
    return b;
}

// The ids of the buildings each shake collected, one line a shake.
struct Collections final : ZR::MVC::Mediator {
    Collections() : Mediator("ShakeCollections") { }
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        // The handler captures this, so it may run only while this object lives. The fixture's
        // shared pointer holds it for the whole test.
        return { { ResBuildingNotication::RES_BUILDING_COLLECT, [this](const ZR::MVC::NotificationPtr& n) {
                      auto note = std::dynamic_pointer_cast<ResBuildingNotication>(n);
                      // A notification of another class, or one without a building, is recorded as
                      // -1, so it fails the comparison instead of going unnoticed.
                      ids.push_back(note && note->build ? note->build->id : -1);
                  } } };
    }
    std::vector<int64_t> ids;
};

class ShakeDetectorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::EmptyFacade();
        engine::Input::Reset();
        gds->SetGDSText(GDS::GDS_buildings, TYPES);
        auto& facade = ZR::MVC::Facade::Instance();
        for (const auto& proxy : std::vector<ZR::MVC::ProxyPtr> { gds, city, player })
            facade.RegisterProxy(proxy);
        facade.RegisterMediator(collections);
        // Past the tutorial. At step 40 a shake does nothing.
        player->playerVO->fte_step = 100;
        city->SeedBuildings({ Building(1, 1, 1), Building(10, 16, 100), Building(11, 16, 101), Building(20, 18, 110) });
        // The second farm has nothing to collect.
        for (int64_t id : { 10, 20 })
            city->City.FindBuildingById(id)->ShowCollectResource();
        // Clock and acceleration are set before the component exists, because its first frame
        // takes the present acceleration as the filter's start. Any other starting value would
        // leave a difference at rest.
        At(T);
        engine::Input::InjectAcceleration(REST);
        object = engine::SceneObject::Create("city");
        shake = object->AddComponent<ShakeDetector>();
        // Runs the component's first frame, so every test begins with the threshold already
        // squared and the filter settled.
        app.Step();
    }
    void TearDown() override
    {
        // The object goes while the application still exists. Input is static and would carry its
        // last acceleration into the next test, hence the reset.
        engine::SceneObject::DestroyImmediate(object);
        engine::Input::Reset();
        testsupport::EmptyFacade();
    }
    void At(int32_t seconds) { app.GetClock().SetUtcNow(ExtraMethods::ToDateTime(seconds)); }
    // One frame of the motion, then one at rest; the buildings collected.
    std::vector<int64_t> Shake(engine::Vector3 motion)
    {
        collections->ids.clear();
        engine::Input::InjectAcceleration(motion);
        app.Step();
        engine::Input::InjectAcceleration(REST);
        // Collections from this frame are returned too, so a jolt counted twice would show each id
        // twice.
        app.Step();
        return collections->ids;
    }

    // Declared first and therefore destroyed last, after the members that were used with it.
    engine::Application app { engine::Clock::Mode::Manual };
    std::shared_ptr<GDSManager> gds { std::make_shared<GDSManager>() };
    std::shared_ptr<CityProxy> city { std::make_shared<CityProxy>() };
    std::shared_ptr<PlayerProxy> player { std::make_shared<PlayerProxy>() };
    std::shared_ptr<Collections> collections { std::make_shared<Collections>() };
    std::shared_ptr<engine::SceneObject> object;
    std::shared_ptr<ShakeDetector> shake;
};

}

TEST_F(ShakeDetectorTest, TheFilterStartsFromThePresentAcceleration)
{
    EXPECT_FLOAT_EQ(shake->shakeDetectionThreshold, 4) << "squared when started";
    EXPECT_FLOAT_EQ(shake->lowPassFilterFactor, 1.0f / 60.0f);
    // Zero means that no shake has been counted yet.
    EXPECT_EQ(shake->RunTime, 0);
    // At rest from the start: no jolt.
    EXPECT_EQ(shake->deltaAcceleration.Magnitude(), 0);
    EXPECT_TRUE(Shake(NUDGE).empty()) << "below the threshold";
}

TEST_F(ShakeDetectorTest, AShakeCollectsMoreThanHalfAnHourAfterTheLastCollection)
{
    // In seeding order, without farm 11, whose collect sign was never shown.
    const std::vector<int64_t> shown { 10, 20 };
    struct Case {
        int32_t at;
        bool collects;
    };
    // The wait must be longer than 1800 seconds: a gap of exactly 1800 is refused and 1801 is
    // accepted. The last two rows repeat this from the second collection.
    const Case cases[] = {
        { T, true }, // the first shake always collects
        { T + 1, false },
        { T + 1800, false },
        { T + 1801, true },
        { T + 1801 + 1800, false },
        { T + 1801 + 1801, true },
    };
    int32_t last = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at - T);
        At(c.at);
        EXPECT_EQ(Shake(JOLT), c.collects ? shown : std::vector<int64_t> {});
        if (c.collects)
            last = c.at;
        // A refused shake must leave RunTime alone. Had the one at T + 1 moved it, T + 1801 would
        // be only 1800 seconds later and would be refused.
        EXPECT_EQ(shake->RunTime, last);
    }
}

TEST_F(ShakeDetectorTest, NoCollectionDuringTheTutorialWithoutAPlayerOrWithNothingToCollect)
{
    player->playerVO->fte_step = 40;
    EXPECT_TRUE(Shake(JOLT).empty());
    EXPECT_EQ(shake->RunTime, 0) << "the tutorial's shake is not counted";

    ZR::MVC::Facade::Instance().RemoveProxy(PlayerProxy::NAME);
    EXPECT_TRUE(Shake(JOLT).empty());
    // The same object returns, kept alive meanwhile by the fixture, so the step set next is the
    // one the detector reads.
    ZR::MVC::Facade::Instance().RegisterProxy(player);
    player->playerVO->fte_step = 100;

    for (int64_t id : { 10, 20 })
        city->City.FindBuildingById(id)->HideCollectResource();
    EXPECT_TRUE(Shake(JOLT).empty());
    // The clock has stood at T throughout, so a counted shake leaves exactly T here.
    EXPECT_EQ(shake->RunTime, T) << "the shake counts though nothing was collected";
}
