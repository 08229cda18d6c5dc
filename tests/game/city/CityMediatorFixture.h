/*
 * Sets up one small, fully known city for the mediator tests and records what leaves the mediator.
 * SetUp seeds the model first and then builds the scene from it, and the mediator comes out of a
 * component on the city object, so both must be ready before that component gets its frame. Tests
 * then act through view events, overlay flags or facade notifications, let time pass with Glide,
 * and read the results from the notes mediator, the journal and the overlay. TearDown also resets
 * statics that would outlive the scene.
 */
#pragma once
// The city scene as the main scene holds it, with its mediator made by the registration
// component: camera, building layer with visible slots, the overlay with its flag, bar and
// troop templates; the world's player in a city of one building of each kind the tests
// tap, the request catalogue against the devserver, and every notification the mediator
// sends in one list.
#include "content/tables/GDS.h"
#include "core/mvc/__RegisterMediator.h"
#include "core/scene/CloudNotication.h"
#include "core/scene/ScreenInfo.h"
#include "core/utils/Formatter.h"
#include "core/time/Settings.h"
#include "engine/input/Collider.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/alliance/AllianceHelpProxy.h"
#include "game/city/BaseBuilding.h"
#include "game/city/BuildingLayer.h"
#include "game/city/CastleFireFlag.h"
#include "game/city/City.h"
#include "game/city/CityFlag.h"
#include "game/city/CityMediator.h"
#include "game/city/CitySceneTemplate.h"
#include "game/city/CollectionFlag.h"
#include "game/city/FreeCollection.h"
#include "game/city/InCityUI.h"
#include "game/city/Slot.h"
#include "game/city/TouchCamera.h"
#include "game/equip/EquipProxy.h"
#include "game/hud/CircleMenuProxy.h"
#include "game/hud/CityWorkerBar.h"
#include "game/hud/MenuListNotifications.h"
#include "game/mainscene/MainGame.h"
#include "game/troops/TroopCollectAnimation.h"
#include "tests/game/catalogue/CatalogueFixture.h"
#include "tests/game/city/CitySlots.h"
#include "tools/devserver/DevServer.h"
#include <memory>
#include <string>
#include <vector>

namespace citytest {

// Type ids are the building kinds themselves.
inline constexpr const char* MEDIATOR_BUILDINGS = "ID,TYPE,LOCATION,ORDER,MAX_AMOUNT,MAX_LEVEL\n"
                                                  "1,Castle,0,1,1,25\n"
                                                  "2,Walls,0,2,1,25\n"
                                                  "5,Barracks,0,5,1,25\n"
                                                  "9,Market,0,9,1,25\n"
                                                  "11,Blacksmith,0,11,1,25\n"
                                                  "13,DrillGrounds,0,13,1,25\n"
                                                  "14,College,0,14,1,25\n"
                                                  "15,Hospital,0,15,1,25\n"
                                                  "16,Farm,1,16,20,25\n"
                                                  "22,MedicalTent,0,22,1,25\n";

// Notifications of the city's flow, as "name" or "name detail".
class CityNotes final : public ZR::MVC::Mediator {
public:
    CityNotes() : Mediator("CityNotes") { }
    std::vector<std::string> lines;
    // Stays set after the menu is hidden, so a test that must prove a new menu was shown has to
    // reset it first.
    std::shared_ptr<ZRView::MenuListItemVO> lastMenu;
    engine::Vector3 lastMenuAt {};

    // Each interest appends one line in the order of arrival, so comparing the whole list checks
    // both the set and the sequence of notifications.
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        ZR::MVC::NotificationInterests interests;
        // These carry no detail into the list; just the name is kept.
        for (std::string_view name : { std::string_view("check_upgrade_command"), std::string_view("collect_resource_ok"),
                 std::string_view("cityMoveToSlotComplete"), std::string_view("cityAdjustCameraComplete"),
                 std::string_view("MenuListShowComplete"), std::string_view("showCityNotification"), std::string_view("StartFTE") })
            interests.push_back({ name, [this](const ZR::MVC::NotificationPtr& n) { lines.push_back(std::string(n->Name())); } });
        // The slot is read from the payload as an int32_t. A payload of another type, or another
        // notification class under this name, gives "menu ?" instead of an exception.
        interests.push_back({ ShowMenuListNotification::NAME, [this](const ZR::MVC::NotificationPtr& n) {
                                 auto m = std::dynamic_pointer_cast<ShowMenuListNotification>(n);
                                 const auto* slot = m ? std::any_cast<int32_t>(&m->obj) : nullptr;
                                 lines.push_back("menu " + (slot ? std::to_string(*slot) : std::string("?")));
                                 if (m) {
                                     lastMenu = m->itemVO;
                                     lastMenuAt = m->pos;
                                 }
                             } });
        // A notification of another class is written as -99, which can't be mistaken for the real
        // value -1 that the tests expect in some places.
        interests.push_back({ HideMenuListNotification::NAME, [this](const ZR::MVC::NotificationPtr& n) {
                                 auto h = std::dynamic_pointer_cast<HideMenuListNotification>(n);
                                 lines.push_back("hide menu " + std::to_string(h ? h->slot : -99));
                             } });
        // The callback is stored and not run, so a test decides itself when the map has gone.
        interests.push_back({ CloudNotication::HIDE_MAP, [this](const ZR::MVC::NotificationPtr& n) {
                                 lines.push_back("hideMapNotification");
                                 if (auto c = std::dynamic_pointer_cast<CloudNotication>(n))
                                     mapLeft = c->callback;
                             } });
        return interests;
    }
    // The continuation the map would run once it has gone.
    std::function<void()> mapLeft;
};

// Slot ids and building ids are separate number ranges: the barracks is building 2 in slot 6, the
// farm building 4 in slot 100. Use the *_SLOT constants with SlotAt and taps, and the plain ones
// with B.
class CityMediatorFixture : public cataloguetest::CatalogueTest {
protected:
    // Visible slots by id and where they stand; slot 101 is an empty plot, slot 3 holds
    // no building of the model.
    static constexpr int32_t CASTLE_SLOT = 0, WALLS_SLOT = 1, BARRACKS_SLOT = 6, MARKET_SLOT = 7, SMITH_SLOT = 8, TENT_SLOT = 9,
                             COLLEGE_SLOT = 10, HOSPITAL_SLOT = 11, FARM_SLOT = 100, PLOT_SLOT = 101, DRILL_SLOT = 3;
    // Buildings by id.
    static constexpr int64_t CASTLE = 1, WALLS = 3, BARRACKS = 2, MARKET = 6, SMITH = 7, TENT = 5, COLLEGE = 9, HOSPITAL = 8, FARM = 4,
                             HIDDEN = 10;

    // The order matters: base state, then proxies and the notes mediator, then the city's
    // buildings, then the scene that draws them.
    void SetUp() override
    {
        CatalogueTest::SetUp();
        engine::Camera::SetScreenSize(1334, 750);
        ScreenInfo::ResetForTests();
        Settings::SetServerTime(NOW);
        gds->SetGDSText(GDS::GDS_buildings, MEDIATOR_BUILDINGS);
        player->playerVO->fte_step = PlayerProxy::FTE_DONE_STEP;
        auto& facade = ZR::MVC::Facade::Instance();
        for (const ZR::MVC::ProxyPtr& model : std::initializer_list<ZR::MVC::ProxyPtr> { std::make_shared<NetProxy>(),
                 std::make_shared<AllianceHelpProxy>(), std::make_shared<CircleMenuProxy>(), equip })
            facade.RegisterProxy(model);
        // Registered before the scene is built, so it also hears what the building of the scene
        // sends; those lines are dropped at the end of SetUp.
        facade.RegisterMediator(notes);
        // The catalogue's own two buildings go; the city gets one of each kind tapped.
        city->City.buildings.clear();
        // Arguments are id, type, level and slot. The market stands at level 25, the MAX_LEVEL of
        // its row, and so does the castle. The hidden drill grounds are in slot 50, for which the
        // layer gets no slot object.
        city->SeedBuildings({ Building(CASTLE, 1, 25, CASTLE_SLOT), Building(BARRACKS, 5, 3, BARRACKS_SLOT), Building(WALLS, 2, 4, WALLS_SLOT),
            Building(FARM, 16, 2, FARM_SLOT), Building(TENT, 22, 1, TENT_SLOT), Building(MARKET, 9, 25, MARKET_SLOT),
            Building(SMITH, 11, 2, SMITH_SLOT), Building(HOSPITAL, 15, 2, HOSPITAL_SLOT), Building(COLLEGE, 14, 2, COLLEGE_SLOT),
            Building(HIDDEN, 13, 2, 50) });
        // Every building starts without a pending level change, so no test begins in the middle of
        // one.
        for (const auto& b : city->City.buildings)
            b->IsLevelChange = false;
        BuildScene();
        // Whatever the setup itself logged is thrown away, so tests can compare complete lists.
        journal->lines.clear();
        notes->lines.clear();
    }
    void TearDown() override
    {
        // A test may have put a lambda here that refers to its own local variables, so the static
        // must not keep it beyond the test.
        CityMediator::collectionResource = nullptr;
        engine::SceneObject::DestroyImmediate(cityObject);
        engine::SceneObject::DestroyImmediate(cameraObject);
        // The cached camera is static too and would otherwise still refer to the object destroyed
        // just above.
        TouchCamera::cachedCamera.Reset();
        CatalogueTest::TearDown();
    }

    // Builds camera, overlay and layer first, hands them to the view, draws the buildings and only
    // then adds the registration component, so the mediator finds a complete view.
    void BuildScene()
    {
        cityObject = engine::SceneObject::Create("City");
        view = cityObject->AddComponent<City>();
        cameraObject = engine::SceneObject::Create("CityCamera");
        // The camera hangs 30 units up and is turned to look straight down, so its x and z are
        // those of the ground point it is centred on. The tests compare them directly with slot
        // positions.
        cameraObject->SetPosition({ 0, 30, 0 });
        cameraObject->SetLocalEulerAngles({ 90, 0, 0 });
        auto camera = cameraObject->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        // Set before the TouchCamera component is added, so the component meets this camera from
        // its start.
        TouchCamera::cachedCamera = camera;
        cameraObject->AddComponent<engine::BoxCollider>();
        auto touch = cameraObject->AddComponent<TouchCamera>();
        touch->mapWidth = 4000;
        touch->mapHeight = 2000;
        touch->pixelPerUnit = 0.02f;
        view->cityCamera = touch;

        overlay = CitySceneTemplate::BuildOverlay(cityObject, nullptr);
        holder = overlay->flag.Get();
        view->cityUI = overlay;

        // There is no "50" among the names, so the building in that slot has nothing to be drawn
        // on or tapped.
        layer = MakeLayer(cityObject, { "0", "1", "3", "6", "7", "8", "9", "10", "11", "100", "101" });
        for (const auto& slot : layer->slotList) {
            // Gives every slot its own place: slot 6 stands at (0.6, 0, 0.3) and slot 100 at (10,
            // 0, 5). Camera tests can therefore tell from the position which slot was aimed at.
            const float id = static_cast<float>(slot.Get()->Id());
            slot.Get()->Object()->SetPosition({ id / 10, 0, id / 20 });
        }
        view->buildings = layer;
        view->ShowBuildings(city->City.buildings);
        // The scene's registration component makes the mediator from the view.
        cityObject->AddComponent<__RegisterMediator>();
        // Gives the new component a frame to run in before the mediator is looked up below.
        app.StepFrames(1);
        // The field area of the farm is open; slot 3 shows drill grounds the model lacks.
        for (const int32_t id : { FARM_SLOT, PLOT_SLOT })
            layer->FindSlot(id)->SetVisible(true);
        // Drawn a second time because the farm's slot has only now been made visible.
        view->ShowBuildings(city->City.buildings);
        // Comes after the drawing from the model, as it shows something the model doesn't have
        // there: the one building of type 13 is in slot 50, so a lookup by slot 3 finds none.
        view->UpdateSlot(layer->FindSlot(DRILL_SLOT), 13, 1, ZRClient::BuildingState::NORMAL, false);
        // The pointer is null if the registration made no such mediator; the registration test
        // asserts on it. Holding it here also keeps the mediator alive after the facade has
        // dropped it.
        mediator = std::dynamic_pointer_cast<CityMediator>(ZR::MVC::Facade::Instance().RetrieveMediator(CityMediator::NAME));
    }

    std::shared_ptr<Slot> SlotAt(int32_t id) const { return layer->FindSlot(id); }
    ZRClient::BuildingPtr B(int64_t id) const { return city->City.FindBuildingById(id); }

    // A job of the city; end relative to now.
    ZRClient::WorkerPtr AddJob(int64_t id, WorkerType type, int32_t endIn, WorkerStatus status = WorkerStatus::BUSY)
    {
        // The duration equals end minus start: endIn 200 gives 100 + 200 = 300 seconds, endIn -5
        // gives 95. A negative endIn makes a job that is past its end but still has the status
        // passed in, BUSY by default.
        auto job = std::make_shared<ZRClient::Worker>();
        job->id = id;
        job->type = type;
        job->start_time = NOW - 100;
        job->end_time = NOW + endIn;
        job->resDuration = 100 + endIn;
        job->setStatus(status);
        city->City.workers.push_back(job);
        return job;
    }
    // The job has run for 100 seconds and has 200 left. Type and slot are taken as given and not
    // checked against the building, so the caller must pass matching ones.
    ZRClient::WorkerPtr AddBuildJob(int64_t id, int64_t buildingId, int32_t type, int32_t toLevel, int32_t slot)
    {
        auto job = AddJob(id, WorkerType::BUILDING, 200);
        job->buildingWorker = std::make_shared<ZRClient::BuildingWorker>();
        job->buildingWorker->b_id = buildingId;
        job->buildingWorker->b_type = type;
        job->buildingWorker->to_level = toLevel;
        job->buildingWorker->slot = slot;
        return job;
    }

    // The entries of the menu shown last: "title sprite" each, "(off)" when disabled.
    std::vector<std::string> Entries() const
    {
        std::vector<std::string> out;
        // An empty list can mean that no menu was shown at all; assert on lastMenu where the
        // difference matters.
        if (!notes->lastMenu)
            return out;
        for (const auto& e : notes->lastMenu->menuList)
            out.push_back(e.title + " " + e.spriteName + (e.enable ? "" : " (off)"));
        return out;
    }
    // Runs the shown menu's entry of that sprite.
    void Press(std::string_view sprite)
    {
        // A failed assertion leaves this helper only; the calling test goes on.
        ASSERT_TRUE(notes->lastMenu);
        for (const auto& e : notes->lastMenu->menuList)
            if (e.spriteName == sprite) {
                ASSERT_TRUE(e.action);
                e.action();
                // Leaves the loop right after the action, since the action might show another menu
                // and so replace the list being walked.
                return;
            }
        FAIL() << "no entry " << sprite;
    }
    // Lets the camera move of a tap end.
    void Glide() { Advance(2.5, 0.05); }

    // The server time is set to this value and the jobs' start and end are counted from it, which
    // makes "past its end" independent of the real clock.
    static constexpr int32_t NOW = 1'800'000'000;
    std::shared_ptr<EquipProxy> equip { std::make_shared<EquipProxy>() };
    std::shared_ptr<CityNotes> notes { std::make_shared<CityNotes>() };
    std::shared_ptr<engine::SceneObject> cityObject, cameraObject;
    std::shared_ptr<City> view;
    std::shared_ptr<InCityUI> overlay;
    std::shared_ptr<CityFlag> holder;
    std::shared_ptr<BuildingLayer> layer;
    std::shared_ptr<CityMediator> mediator;
};

}
