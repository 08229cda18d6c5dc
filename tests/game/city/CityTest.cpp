// The city scene: entering and leaving with their camera moves, moves to a slot, the
// slots' views, and the day tint's clock and blend.
#include "content/GDSManager.h"
#include "content/tables/GDS.h"
#include "core/time/Settings.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/city/BaseBuilding.h"
#include "game/city/BuildingElement.h"
#include "game/city/City.h"
#include "game/city/CityProxy.h"
#include "game/city/NightModeUtils.h"
#include "engine/ui/UILabel.h"
#include "game/player/PlayerProxy.h"
#include "game/property/PropertyProxy.h"
#include "net/records/CityRecords.h"
#include "tests/game/GameFakes.h"
#include "tests/game/city/CityCameraFixture.h"
#include "tests/game/city/CitySlots.h"
#include "tests/support/EmptyFacade.h"
#include <chrono>
#include <string>
#include <vector>

namespace {

using namespace std::chrono;
// Tolerance for values that reach their goal through a tween or float arithmetic. Values the city
// assigns outright, such as ENTER_FROM, are compared exactly instead.
constexpr float EPS = 1e-3f;
// Rows 16 and 17 differ in type but share LOCATION 1, which lets the rebuild test turn a farm into
// a logging camp in the same slot.
constexpr const char* TYPES = "ID,TYPE,LOCATION,ORDER,MAX_AMOUNT,MAX_LEVEL\n1,Castle,0,1,1,30\n16,Farm,1,16,5,30\n17,LoggingCamp,1,17,5,30\n";

// Gives each test a City over a layer of five slots, with the camera and touch control of the base
// fixture. The building and job records live in the proxy, and the city only points at them. A
// test that does not call Enter therefore sets city->city itself before it shows buildings or asks
// for their state.
class CityTest : public citytest::CityCameraFixture {
protected:
    void SetUp() override
    {
        // The facade is one instance for the whole process, so it is emptied here and again in
        // TearDown. Otherwise a proxy or mediator of one test would still be registered in the
        // next.
        testsupport::EmptyFacade();
        CityCameraFixture::SetUp();
        auto gds = std::make_shared<GDSManager>();
        gds->SetGDSText(GDS::GDS_buildings, TYPES);
        auto& facade = ZR::MVC::Facade::Instance();
        // The element type is written out because the three pointers have different types, and a
        // plain braced list could not deduce a common one.
        for (ZR::MVC::ProxyPtr p : std::initializer_list<ZR::MVC::ProxyPtr> { gds, std::make_shared<PropertyProxy>(), proxy })
            facade.RegisterProxy(p);
        facade.RegisterMediator(names);
        cityObject = engine::SceneObject::Create("City");
        city = cityObject->AddComponent<City>();
        city->cityCamera = touch;
        // Field area 1 is open, area 2 (105) is not.
        proxy->City.lockSlots = ZR::IdCounts { { "1", 1 } };
        // The names cover the cases of the slot lookup: "0" and "1" and "100" are ordinary
        // numbers, "x" is not a number, and "105" lies in the area that is not open.
        city->buildings = citytest::MakeLayer(cityObject, { "0", "1", "100", "x", "105" });
        app.StepFrames(1);
        // Noon in July: white, lights off.
        app.GetClock().SetUtcNow(sys_days(year_month_day { year(2026), month(7), day(1) }) + hours(12));
    }
    void TearDown() override
    {
        CityCameraFixture::TearDown();
        testsupport::EmptyFacade();
    }
    // Fills only the four fields the tests need. The slot is the number in the slot object's name,
    // so Record(12, 16, 2, 100) appears under the object "100".
    ZRServer::ApiBuildingVO Record(int64_t id, int32_t type, int32_t level, int32_t slot)
    {
        ZRServer::ApiBuildingVO b;
        b.building_id = id;
        b.type_id = type;
        b.level = level;
        b.slot = slot;
        return b;
    }
    // Finds the slot object by name and asks the city for its view. The result of Find is
    // dereferenced at once, so the name must be one of those made in SetUp. The view itself may be
    // null, hence the ASSERT_TRUE in the callers.
    std::shared_ptr<BaseBuilding> View(const char* slot) const { return City::ViewOf(*city->buildings.Get()->Object()->Find(slot)); }

    // Declared before the city handles and so released after them, because city->city points into
    // this proxy's City.
    std::shared_ptr<CityProxy> proxy { std::make_shared<CityProxy>() };
    std::shared_ptr<gametest::Names> names { std::make_shared<gametest::Names>(std::vector<std::string> { "show_city_ready" }) };
    std::shared_ptr<engine::SceneObject> cityObject;
    std::shared_ptr<City> city;
};

// Slots() leaves out 105, whose area is closed, but FindSlot(105) still returns it, so the two
// answer different questions. A child without a number stays in the list and reports NO_SLOT.
TEST_F(CityTest, SlotsAreTheVisibleChildrenNamedByNumber)
{
    std::vector<int32_t> ids;
    for (const auto& slot : city->Slots())
        ids.push_back(City::SlotId(*slot));
    EXPECT_EQ(ids, (std::vector<int32_t> { 0, 1, 100, City::NO_SLOT }));
    EXPECT_TRUE(city->FindSlot(105));
    EXPECT_FALSE(city->FindSlot(7));
}

// The two kinds of entry send "show_city_ready" at different times: the first at once, while the
// camera is still gliding, a later one only when its zoom has ended. OnAdjustCameraComplete
// belongs to the glide alone, which is why the count is still 1 after the second entry.
TEST_F(CityTest, TheFirstEntryGlidesAndLaterOnesZoomFromTheLargestToTheNormalSize)
{
    int adjusted = 0;
    city->OnAdjustCameraComplete.Add([&] { ++adjusted; });
    city->Enter(proxy->City);
    EXPECT_EQ(Position(), City::ENTER_FROM);
    EXPECT_FALSE(engine::Tweens::IsTweening("CameraScale")) << "no zoom the first time";
    EXPECT_EQ(names->seen, std::vector<std::string> { "show_city_ready" });
    app.StepFor(1);
    EXPECT_EQ(adjusted, 0);
    // That makes 2.1 seconds in all, so the glide has to end between the two checks, later than 1
    // second.
    app.StepFor(1.1);
    EXPECT_EQ(adjusted, 1);
    EXPECT_NEAR(Position().x, City::CAMERA_HOME.x, EPS);
    EXPECT_NEAR(Position().z, City::CAMERA_HOME.z, EPS);

    // Past the tutorial a second entry places the camera and zooms.
    auto player = std::make_shared<PlayerProxy>();
    ZR::MVC::Facade::Instance().RegisterProxy(player);
    // The hook is static and would outlast this test, so it is put back on the last line. The
    // checks in between are EXPECTs, which carry on after a failure, so that line is still
    // reached.
    const auto saved = PlayerProxy::tutorialSkipped;
    PlayerProxy::tutorialSkipped = [] { return true; };
    names->seen.clear();
    // Stands for a pan that is still running out when the city is entered. Left on, it could carry
    // the camera away from CAMERA_HOME.
    touch->speedX = 2;
    touch->loop = true;
    city->Enter(proxy->City);
    EXPECT_EQ(Position(), City::CAMERA_HOME);
    EXPECT_FALSE(touch->loop) << "the inertia stops";
    EXPECT_TRUE(names->seen.empty()) << "ready once the zoom ends";
    app.StepFrames(1);
    // One frame of the zoom has already passed, so the size may have left 15 by a little. The wide
    // tolerance allows for that step towards 11.25.
    EXPECT_NEAR(camera->OrthographicSize(), 15, 0.6f);
    app.StepFor(0.4);
    EXPECT_NEAR(camera->OrthographicSize(), 11.25f, EPS);
    EXPECT_EQ(names->seen, std::vector<std::string> { "show_city_ready" });
    EXPECT_EQ(adjusted, 1);
    PlayerProxy::tutorialSkipped = saved;
}

// The callback and the switching off of the city object both wait for the end of the zoom, which
// falls between 0.2 and 0.4 seconds. Until then the city must stay active, or it would vanish
// while the camera is still moving.
TEST_F(CityTest, LeavingZoomsOutThenHandsOverToTheMap)
{
    int done = 0;
    city->Leave([&] { ++done; });
    app.StepFor(0.2);
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(cityObject->ActiveSelf());
    app.StepFor(0.2);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 15);
    EXPECT_FALSE(cityObject->ActiveSelf());
}

// The middle case sets the rate: 10 units in 0.75 seconds is 0.075 seconds a unit. At that rate 40
// units would take 3 seconds and 2 units 0.15, so the expected 2 and 0.3 are the upper and lower
// limits.
TEST_F(CityTest, DuringTheTutorialAMoveTakesItsGroundDistanceWithinLimits)
{
    touch->mapWidth = 8000; // room for 40 units
    // The bounds are worked out from mapWidth, so a new width counts only after this call.
    touch->CalculateMapBounds();
    struct Case {
        float from, to, seconds;
    };
    for (const Case& c : { Case { -20, 20, 2 }, Case { 0, 2, 0.3f }, Case { 0, 10, 0.75f } }) {
        SCOPED_TRACE(c.to - c.from);
        // The camera starts at height 30 and the target lies at height 0. Only the ground
        // coordinates of the target may be taken over.
        cameraObject->SetPosition({ c.from, 30, 0 });
        std::vector<std::string> order;
        // The city outlives each pass of the loop but the order vector does not. The id is kept to
        // remove the handler at the end of the pass; otherwise the next move would call a lambda
        // that refers to a destroyed vector.
        const uint64_t id = city->OnMoveCameraComplete.Add([&] { order.push_back("moved"); });
        city->MoveCameraToPos({ c.to, 0, 0 }, 0.3f, [&] { order.push_back("callback"); });
        // Looks 0.05 seconds before and 0.05 seconds after the expected end, so a move that is too
        // quick fails as surely as one that is too slow.
        app.StepFor(c.seconds - 0.05);
        EXPECT_TRUE(order.empty());
        EXPECT_LT(Position().x, c.to);
        app.StepFor(0.1);
        EXPECT_EQ(order, (std::vector<std::string> { "moved", "callback" }));
        EXPECT_NEAR(Position().x, c.to, EPS);
        EXPECT_NEAR(Position().y, 30, EPS) << "the camera keeps its height";
        city->OnMoveCameraComplete.Remove(id);
    }
}

TEST_F(CityTest, AMenuThatFitsLeavesTheCameraWhereItIs)
{
    // The radial menu at 0.01: 3.12 units wide.
    auto overlay = engine::SceneObject::Create("InCityUI", cityObject)->AddComponent<InCityUI>();
    auto menu = engine::SceneObject::Create("circleMenu", overlay->ObjectPtr());
    menu->SetLocalScale({ 0.01f, 0.01f, 0.01f });
    overlay->circleMenu = menu;
    city->cityUI = overlay;
    cameraObject->SetPosition({ 3, 30, 2 });
    // The slot is right under the camera, so the answer is the camera's own ground position. The
    // second call puts the slot 18 units to the right, and only x may change, since the menu does
    // not stick out along z.
    const auto at = city->GetMinCameraPosForVisibility({ 3, 0, 2 }, 0);
    EXPECT_NEAR(at.x, 3, EPS);
    EXPECT_NEAR(at.z, 2, EPS);
    // A slot at the right edge: the camera moves right by what the menu sticks out.
    const auto moved = city->GetMinCameraPosForVisibility({ 3 + 18, 0, 2 }, 0);
    EXPECT_GT(moved.x, 3);
    EXPECT_NEAR(moved.z, 2, EPS);
}

TEST_F(CityTest, SlotsKeepAViewOfTheSameTypeAndRebuildForAnother)
{
    proxy->SeedBuildings({ Record(11, 16, 3, 0) });
    city->city = &proxy->City;
    city->ShowBuildings(proxy->City.buildings);
    auto farm = View("0");
    ASSERT_TRUE(farm);
    EXPECT_EQ(farm->type_id, 16);
    EXPECT_EQ(View("1")->type_id, -1) << "an empty slot shows the ground";
    // The cast is unchecked and relies on a farm's view being a BuildingElement. Its level label
    // is unset here, so ShowBuildings has to cope with a view that has none.
    EXPECT_EQ(std::static_pointer_cast<BuildingElement>(farm)->lblLevel.Get(), nullptr);

    proxy->SeedBuildings({ Record(11, 16, 4, 0) });
    city->ShowBuildings(proxy->City.buildings);
    EXPECT_EQ(View("0"), farm) << "a new level keeps the view";

    // Changes the type on the held record itself. Id and slot stay the same, so the type alone
    // must cause the rebuild.
    proxy->City.buildings.front()->type_id = 17;
    city->ShowBuildings(proxy->City.buildings);
    ASSERT_TRUE(View("0"));
    // The farm variable still holds the old view, so its address cannot be reused and a different
    // pointer really means a new object.
    EXPECT_NE(View("0"), farm);
    EXPECT_EQ(View("0")->type_id, 17);
}

TEST_F(CityTest, DraggingTheCityShowsEveryBuildingsNameUntilTheFingerLifts)
{
    proxy->SeedBuildings({ Record(11, 16, 3, 0), Record(12, 16, 2, 100) });
    city->city = &proxy->City;
    city->ShowBuildings(proxy->City.buildings);
    std::vector<std::shared_ptr<engine::UILabel>> labels;
    for (const char* slot : { "0", "100" }) {
        auto view = View(slot);
        ASSERT_TRUE(view);
        // The label is made by hand and hidden, and then handed to the view, so the test can see
        // the drag switch it on and off.
        auto label = engine::SceneObject::Create("name", view->ObjectPtr())->AddComponent<engine::UILabel>();
        label->Object()->SetActive(false);
        view->lblBuildName = label;
        labels.push_back(label);
    }
    // Gives the text of each label that is switched on and "-" for one that is off, so a single
    // comparison checks both visibility and text.
    const auto shownNames = [&] {
        std::vector<std::string> names;
        for (const auto& label : labels)
            names.push_back(label->Object()->ActiveSelf() ? label->Text() : "-");
        return names;
    };
    engine::Input::InjectTouchBegin(0, { 600, 300 });
    app.StepFrames(1);
    // Five pixels from the start is still a tap. The next move, 40 pixels from the start, is a
    // drag, so the threshold lies between the two.
    engine::Input::InjectTouchMove(0, { 595, 300 });
    app.StepFrames(1);
    EXPECT_EQ(shownNames(), (std::vector<std::string> { "-", "-" })) << "not yet a drag";
    engine::Input::InjectTouchMove(0, { 560, 300 });
    app.StepFrames(1);
    EXPECT_EQ(shownNames(), (std::vector<std::string> { "building.farm.name", "building.farm.name" }));
    engine::Input::InjectTouchEnd(0);
    app.StepFrames(1);
    EXPECT_EQ(shownNames(), (std::vector<std::string> { "-", "-" }));

    // Switched off, on and off again, so that a drag handler left over from either active period
    // would show the names below. The 100 pixel move is well past the drag threshold, so being
    // disabled is the only reason for them to stay hidden.
    cityObject->SetActive(false);
    cityObject->SetActive(true);
    cityObject->SetActive(false);
    engine::Input::InjectTouchBegin(0, { 600, 300 });
    app.StepFrames(1);
    engine::Input::InjectTouchMove(0, { 500, 300 });
    app.StepFrames(1);
    EXPECT_EQ(shownNames(), (std::vector<std::string> { "-", "-" })) << "a disabled city follows no drag";
    engine::Input::InjectTouchEnd(0);
    app.StepFrames(1);
}

TEST_F(CityTest, ABuildingWithABusyConstructionJobIsBeingBuilt)
{
    proxy->SeedBuildings({ Record(11, 16, 3, 0) });
    city->city = &proxy->City;
    EXPECT_EQ(city->GetBuildingState(11), ZRClient::BuildingState::NORMAL);
    ZRServer::ApiJobVO job;
    job.id = 90;
    job.type = 10;
    job.status = 1;
    job.end_time = Settings::ServerTime() + 600;
    // The b_id entry ties the job to building 11. Building 12 has neither a record nor a job and
    // is reported as NORMAL.
    job.content = { { "b_id", 11 }, { "b_type", 16 }, { "to_level", 4 }, { "slot", 0 } };
    proxy->SeedWorker(job, false);
    EXPECT_EQ(city->GetBuildingState(11), ZRClient::BuildingState::Building);
    EXPECT_EQ(city->GetBuildingState(12), ZRClient::BuildingState::NORMAL);
}

TEST_F(CityTest, ANewHourBlendsOverFiveSecondsAndSwitchesTheLightsAtTheEnd)
{
    proxy->SeedBuildings({ Record(11, 16, 3, 0) });
    city->city = &proxy->City;
    city->ShowBuildings(proxy->City.buildings);
    // A view with a light and a flag in slot 1.
    auto slot = city->buildings.Get()->Object()->Find("1");
    // Loops over a copy, because destroying a child changes the slot's own list of children during
    // the loop.
    for (const auto& child : std::vector<std::shared_ptr<engine::SceneObject>>(slot->Children()))
        engine::SceneObject::DestroyImmediate(child);
    auto o = engine::SceneObject::Create("lit", slot);
    // Kept inactive until the children and type_id are in place. The test never assigns
    // lightsTransform, so the view has to find "lights" by itself, and it can do so only if the
    // object is complete when it becomes active.
    o->SetActive(false);
    engine::SceneObject::Create("lights", o);
    engine::SceneObject::Create("l", o->Find("lights"))->AddComponent<engine::SpriteRenderer>();
    auto flag = engine::SceneObject::Create("f", engine::SceneObject::Create("flags", o))->AddComponent<engine::SpriteRenderer>();
    auto view = o->AddComponent<BuildingElement>();
    // The same type the view of an empty slot has, since no building stands in slot 1.
    view->type_id = -1;
    o->SetActive(true);

    // Five minutes into the hour, so the blend and the 60 seconds stepped afterwards stay within
    // hour 19 and no second blend can start.
    app.GetClock().SetUtcNow(sys_days(year_month_day { year(2026), month(7), day(1) }) + hours(19) + minutes(5));
    const engine::Color night = NightModeUtils::GetNightModeColorByHour(19);
    city->initCityColor();
    app.GetClock().SetFrameLength(0.05);
    app.StepFor(0.12);
    EXPECT_EQ(city->currentHour, 19);
    // About halfway through the blend: red has left the white of noon but has not yet come down to
    // the night value.
    app.StepFor(2.5);
    EXPECT_GT(city->currColor.r, night.r);
    EXPECT_LT(city->currColor.r, 1);
    EXPECT_FALSE(view->lightsTransform.Get()->ActiveSelf()) << "the lights wait for the end";
    app.StepFor(2.6);
    // Compared exactly, because the blend has to finish on the target colour itself and not on a
    // value close to it.
    EXPECT_EQ(city->currColor, night);
    EXPECT_FALSE(city->IsInvoking("LerpCityColor"));
    EXPECT_TRUE(view->lightsTransform.Get()->ActiveSelf());
    const float m = NightModeUtils::GetSpriteColorMax(night);
    // The flag's blue is the night tint's blue divided by m, while alpha is not scaled and stays
    // 1.
    EXPECT_FLOAT_EQ(flag->GetColor().b, night.b / m) << "flags at full brightness";
    EXPECT_FLOAT_EQ(flag->GetColor().a, 1);

    // An hour unchanged changes nothing; an inactive city does not look.
    app.StepFor(60);
    EXPECT_FALSE(city->IsInvoking("LerpCityColor"));
    cityObject->SetActive(false);
    app.GetClock().SetUtcNow(sys_days(year_month_day { year(2026), month(7), day(1) }) + hours(21));
    // Called directly with the clock at 21. Were the inactive city to look, currentHour would
    // change from 19.
    city->setCityColorByHours();
    EXPECT_EQ(city->currentHour, 19);
}

}
